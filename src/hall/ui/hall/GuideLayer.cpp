/*
 * Reads a list of picture pages from JSON and walks the player through them. Pictures whose file
 * exists are built hidden at the start and kept in a map by page number, and showPage makes one
 * visible at a time. Taps on pages and clicks on buttons both end in act, which turns the page,
 * opens something else or closes the guide. Closing also takes the guide's handler off the pop-up
 * queue.
 */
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
GuideLayer::Action actionOf(const Json& entry) {
    return {entry["event"].asInt(), entry["srcPath"].asString(), entry["url"].asString()};
}

bool exists(const std::string& path) { return !path.empty() && theFileUtils->isFileExist(path); }

}  // namespace

std::vector<GuideLayer::GuidePage> GuideLayer::readPages(const Json& rules) {
    std::vector<GuidePage> pages;
    for (const Json& entry : rules["guideConfig"].items()) {
        GuidePage page{entry["page"].asInt(), entry["imgPath"].asString(), std::nullopt, {}};
        // The event is tested as text, so an absent one leaves the page without an action. Buttons
        // get an action in either case, and act ignores an event that it does not know.
        if (!entry["event"].asString().empty()) page.action = actionOf(entry);
        for (const Json& button : entry["btns"].items())
            page.btns.push_back(
                {button["btnPath"].asString(),
                 {static_cast<float>(button["x"].asDouble()), static_cast<float>(button["y"].asDouble())},
                 actionOf(button)});
        pages.push_back(std::move(page));
    }
    return pages;
}

void GuideLayer::onInit() {
    loadRoot("ui/ui_3/guide_layer.csb");
    // The template must be taken before the loop, as addPage makes each picture from it.
    _page = takeTemplate(child("page_example"));
    for (const GuidePage& page : readPages(GameClientLibUtil::readJsonToTable(_rules)))
        if (exists(page.imgPath)) addPage(page);
}

void GuideLayer::addPage(const GuidePage& page) {
    auto* image = _page.make<ImageView>();
    image->setPicture(page.imgPath);
    image->setName(format("guide_page_{}", page.page));
    image->setVisible(false);
    if (page.action) {
        image->setTouchEnabled(true);
        // The action is copied into the handler, because the list returned by readPages is gone
        // once onInit ends.
        image->onClick({this, [this, action = *page.action] { act(action); }});
    }
    const Size size = image->contentSize();
    int number = 0;
    for (const GuideButton& entry : page.btns) {
        // Counted before the file check, so names follow the place in the data: if the second of
        // three pictures is missing, the buttons are guide_btn_1 and guide_btn_3.
        ++number;
        if (!exists(entry.btnPath)) continue;
        auto* button = image->add<Button>(entry.btnPath);
        button->setName(format("guide_btn_{}", number));
        button->setAnchorPoint({0.5F, 0.5F});
        // The data holds fractions of the picture: x 0.5 and y 0.25 on a picture of 1280 x 720 put
        // the button's centre at 640, 180.
        button->setPosition(entry.at.x * size.width, entry.at.y * size.height);
        button->onClick({this, [this, action = entry.action] { act(action); }});
    }
    addChild(image);
    _pages[page.page] = image;
}

// With no page to show there is nothing to walk through, so the queue goes on at once.
void GuideLayer::onEnter() {
    if (!_pages.contains(1)) return onClose();
    showPage(1);
}

void GuideLayer::showPage(int page) {
    // Hiding comes before showing, because on the first call both numbers are 1 and the other
    // order would leave the page hidden.
    if (Node* shown = _pages[_current]) shown->setVisible(false);
    _current = page;
    if (Node* next = _pages[_current]) next->setVisible(true);
}

void GuideLayer::act(const Action& action) {
    theAudioMgr->playClick();
    switch (action.event) {
    case GUIDE_BTN_CLICK_EVENT_CLOSE: return onClose();
    case GUIDE_BTN_CLICK_EVENT_NEXT_PAGE:
        // The number of pages serves as the last page number, which holds only if the pages are
        // numbered from 1 without gaps.
        if (_current < pageCount()) showPage(_current + 1);
        return;
    case GUIDE_BTN_CLICK_EVENT_PREVIOUS_PAGE:
        if (_current > 1) showPage(_current - 1);
        return;
    case GUIDE_BTN_CLICK_EVENT_LOAD_MODULE:
        // The guide closes only if the route produced a screen. Otherwise the current page stays
        // and the player can go on from it.
        if (Node* screen = Route<>{action.srcPath.c_str()}.create()) {
            theDirector->runningScene()->addChild(screen);
            onClose();
        }
        return;
    case GUIDE_BTN_CLICK_APP_URL: theQxClientLogic->processAppUrl(action.url); return onClose();
    case GUIDE_BTN_CLICK_GOTO_URL: WebViewLayer::show(action.url); return onClose();
    default: return;
    }
}

void GuideLayer::onClose() {
    // The flag turns a second call into nothing, so the queue handler and the node are removed
    // only once.
    if (std::exchange(_closed, true)) return;
    theHallEventMgr->removePopUpHandler(POP_EVENT);
    removeFromParent();
}

}  // namespace qx
