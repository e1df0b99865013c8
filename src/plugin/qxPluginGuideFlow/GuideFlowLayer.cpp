/*
 * Reads a list of apps from a JSON file, keeps those that match this app's channel, and shows them
 * as rows with a panel for the chosen one. onInit fills _apps first, as onMemberAsigned builds the
 * rows from it and opens the first app. A download address is looked up at the tap, from the app's
 * channel entries. The lobby button finds the dialog by its registered module name, so
 * registerGuideFlow has to run before the button is used.
 */
#include "plugin/qxPluginGuideFlow/GuideFlowLayer.h"

#include "base/Json.h"
#include "engine/Desktop.h"
#include "engine/Director.h"
#include "engine/Route.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/common/Plugins.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/QxAppHelper.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"

#include <algorithm>

namespace qx {

namespace {

constexpr const char* PLUGIN = "GuideFlow";
constexpr const char* BUTTON_PICTURE = "plugin/qxPluginGuideFlow/res/guide_flow_btn.png";

// A case-sensitive search for part of a name: the entry "store" matches the channel "mystore2". An
// entry with an empty channel matches every channel.
bool listedFor(const GuideFlowChannel& entry, std::string_view channel) {
    return channel.find(entry.channel) != std::string_view::npos;
}

}  // namespace

GuideFlowApp GuideFlowApp::fromJson(const Json& source) {
    return {.name = source["name"].asString(),
            .icon = source["icon"].asString(),
            .maxIcon = source["maxIcon"].asString(),
            .detail = source["detail"].asString(),
            .enable = source["enable"].asBool(),
            .channels = source["channels"].map([](const Json& entry) {
                return GuideFlowChannel{entry["channel"].asString(), entry["url"].asString()};
            })};
}

std::vector<GuideFlowApp> GuideFlowLayer::appsFor(const std::vector<GuideFlowApp>& apps, std::string_view channel) {
    std::vector<GuideFlowApp> kept;
    // An app is kept once however many of its entries match, and an app without entries is
    // dropped.
    std::ranges::copy_if(apps, std::back_inserter(kept), [channel](const GuideFlowApp& app) {
        return std::ranges::any_of(app.channels,
                                   [channel](const GuideFlowChannel& entry) { return listedFor(entry, channel); });
    });
    return kept;
}

std::string GuideFlowLayer::downloadUrl(const GuideFlowApp& app, std::string_view channel) {
    std::string url;
    // The loop runs on after a match, so a later entry overrides an earlier one. For the channel
    // "mystore2", the entries "store" then "mystore" give the address of "mystore"; a special
    // entry must therefore stand behind a general one.
    for (const GuideFlowChannel& entry : app.channels)
        if (listedFor(entry, channel)) url = entry.url;
    return url;
}

void GuideFlowLayer::onInit() {
    const Json list = GameClientLibUtil::readJsonToTable(CONFIG);
    _apps = appsFor(list["guideFlow"].map(GuideFlowApp::fromJson), theQxAppHelper->getAppChannel());
}

void GuideFlowLayer::onMemberAsigned() {
    auto* list = child<ListView>("bg_img/game_listView");
    list->setScrollBarEnabled(false);
    // The example row is taken as the template before the real rows are added.
    _row = takeTemplate(child("bg_img/game_listView/example"));
    for (const GuideFlowApp& app : _apps) {
        Node* row = _row.make();
        // Mind the sense of enable: true means coming soon, so the row hides its icon and name,
        // shows the waiting picture and disables the download.
        seek<ImageView>(row, "icon_img")->setVisible(!app.enable);
        if (!app.enable) seek<ImageView>(row, "icon_img")->setPicture(app.icon);
        seek<Text>(row, "title")->setText(app.enable ? COMING_SOON : app.name);
        seek<Node>(row, "enable_icon_img")->setVisible(app.enable);
        auto* button = seek<Widget>(row, "download_btn");
        button->setEnabled(!app.enable);
        // The handlers hold their own copy of the app and do not depend on _apps.
        onClick(button, [this, app] { download(app); });
        // The cast is unchecked, so the root of the row template must be a Widget.
        onClick(static_cast<Widget*>(row), [this, app] { showApp(app); });
        list->addItem(row);
    }
    setShown("bg_img/empty_panel", _apps.empty());
    // The panel starts on the first app; with no apps, front() would be undefined, hence the test.
    if (!_apps.empty()) showApp(_apps.front());
}

void GuideFlowLayer::onLinkBtnCallBack() { onClick("bg_img/close_btn", [this] { onClose(); }); }

void GuideFlowLayer::onEnter() {
    // Entering the scene again must not replay the opening animation.
    if (std::exchange(_entered, true)) return;
    showEnterAnimation(child("bg_img"));
}

// A coming-soon app shows its own name and picture here; only its download waits.
void GuideFlowLayer::showApp(const GuideFlowApp& app) {
    const std::string panel = "bg_img/top_panel/";
    child<ImageView>(panel + "icon_img")->setPicture(app.maxIcon);
    setText(panel + "title", app.name);
    setText(panel + "detail", app.detail);
    auto* button = child<Widget>(panel + "download_btn");
    button->setVisible(true);
    button->setEnabled(!app.enable);
    // The handler carries the app now shown, so the panel's download follows the choice.
    onClick(button, [this, app] { download(app); });
}

void GuideFlowLayer::download(const GuideFlowApp& app) const {
    theDesktop->openUrl(downloadUrl(app, theQxAppHelper->getAppChannel()));
}

// The button

bool GuideFlowBtnLayer::isShowBtn() { return theConfigMgr->HasSwitchOption(SWITCH_OPT_GUIDE_FLOW); }

void GuideFlowBtnLayer::onMemberAsigned() {
    child<Button>("btn")->setPicture(BUTTON_PICTURE);
    setContentSize(_rootNode->contentSize());
}

void GuideFlowBtnLayer::onLinkBtnCallBack() {
    onClick("btn", [] {
        // requirePlugin may yield null, in which case no dialog is added; the click event goes out
        // either way.
        if (Node* list = requirePlugin(PLUGIN, "GuideFlowLayer")) theDirector->runningScene()->addChild(list);
        theHallEventMgr->sendUiHandler(HallEventType::EVENT_MORE_BOTTOM_BTN_CLICK);
    });
}

void registerGuideFlow() {
    // These names are the link to the lookup: the button above asks for "GuideFlowLayer" under the
    // same plugin name, so the two must change together.
    theModules->add<Route<>::Factory>(pluginModuleName(PLUGIN, "GuideFlowBtnLayer"),
                                      [] { return static_cast<Node*>(create<GuideFlowBtnLayer>()); });
    theModules->add<Route<>::Factory>(pluginModuleName(PLUGIN, "GuideFlowLayer"),
                                      [] { return static_cast<Node*>(create<GuideFlowLayer>()); });
    ConfigMgr::addPluginFile("plugin/qxPluginGuideFlow/res/plugin.json");
}

}  // namespace qx
