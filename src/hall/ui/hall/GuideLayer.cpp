#include "hall/ui/hall/GuideLayer.h"

#include "base/Text.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Route.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/HallConstants.h"
#include "hall/core/QxClientLogic.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/ui/common/WebViewLayer.h"

namespace qx {

using namespace HallConstants;

namespace {

// A number may come as a number or as text.
int eventCode(const Json& value) { return value.asInt(); }

GuideLayer::Action actionOf(const Json& entry) {
    return {eventCode(entry["event"]), entry["srcPath"].asString(), entry["url"].asString()};
}

bool exists(const std::string& path) { return !path.empty() && theFileUtils->isFileExist(path); }

}  // namespace

void GuideLayer::onCreate() {
    loadRoot("ui/ui_3/guide_layer.csb");
    const Json rules = GameClientLibUtil::readJsonToTable(_rules);
    const Vec2 centre = theDirector->visibleSize().center();
    for (const Json& page : rules["guideConfig"].items()) {
        const std::string picture = page["imgPath"].asString();
        if (!exists(picture)) continue;
        auto* image = create<ImageView>(picture);
        image->setName(format("guide_page_{}", page["page"].asInt()));
        image->setAnchorPoint({0.5F, 0.5F});
        image->setPosition(centre);
        image->setVisible(false);
        if (!page["event"].asString().empty()) {
            image->setTouchEnabled(true);
            image->onClick({this, [this, action = actionOf(page)] { act(action); }});
        }
        const Size size = image->contentSize();
        int number = 0;
        for (const Json& entry : page["btns"].items()) {
            const std::string btnPicture = entry["btnPath"].asString();
            ++number;
            if (!exists(btnPicture)) continue;
            auto* button = image->add<Button>(btnPicture);
            button->setName(format("guide_btn_{}", number));
            button->setAnchorPoint({0.5F, 0.5F});
            button->setPosition(static_cast<float>(entry["x"].asDouble()) * size.width,
                                static_cast<float>(entry["y"].asDouble()) * size.height);
            button->onClick({this, [this, action = actionOf(entry)] { act(action); }});
        }
        addChild(image);
        _pages[page["page"].asInt()] = image;
    }
}

// With no page to show there is nothing to walk through, so the queue goes on at once.
void GuideLayer::onEnter() {
    if (!_pages.contains(1)) return onClose();
    showPage(1);
}

void GuideLayer::showPage(int page) {
    if (Node* shown = _pages[_current]) shown->setVisible(false);
    _current = page;
    if (Node* next = _pages[_current]) next->setVisible(true);
}

void GuideLayer::act(const Action& action) {
    theAudioMgr->playClick();
    switch (action.event) {
        case GUIDE_BTN_CLICK_EVENT_CLOSE: return onClose();
        case GUIDE_BTN_CLICK_EVENT_NEXT_PAGE:
            if (_current < pageCount()) showPage(_current + 1);
            return;
        case GUIDE_BTN_CLICK_EVENT_PREVIOUS_PAGE:
            if (_current > 1) showPage(_current - 1);
            return;
        case GUIDE_BTN_CLICK_EVENT_LOAD_MODULE:
            if (Node* screen = Route<>{action.srcPath.c_str()}.create()) {
                theDirector->runningScene()->addChild(screen);
                onClose();
            }
            return;
        case GUIDE_BTN_CLICK_APP_URL:
            theQxClientLogic->processAppUrl(action.url);
            return onClose();
        case GUIDE_BTN_CLICK_GOTO_URL:
            WebViewLayer::show(action.url);
            return onClose();
        default: return;
    }
}

void GuideLayer::onClose() {
    if (std::exchange(_closed, true)) return;
    theHallEventMgr->removePopUpHandler(POP_EVENT);
    removeFromParent();
}

}  // namespace qx
