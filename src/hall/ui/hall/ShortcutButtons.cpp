/*
 * Builds small buttons that plug-in bars create by name through the factories registered at the
 * end of the file. The base class loads the layout, sets the picture and plays the click sound,
 * then hands over to the subclass's onBtnClicked. Each subclass decides in isShowBtn whether it
 * appears. Buttons on the bottom layout also announce their click, while those on the top layouts
 * do not.
 */
#include "hall/ui/hall/ShortcutButtons.h"

#include "engine/Director.h"
#include "engine/Route.h"
#include "engine/Sprite.h"
#include "hall/common/Plugins.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/QxAppHelper.h"
#include "hall/controller/UrlCommand.h"
#include "hall/core/AppShare.h"
#include "hall/core/QxClientLogic.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/routes/LobbyRoutes.h"
#include "hall/ui/common/ShareSelectLayer.h"
#include "hall/ui/common/ToastLayer.h"
#include "hall/ui/common/WebViewLayer.h"
#include "hall/ui/hall/NoviceBootLayer.h"
#include "hall/ui/setting/SettingLayer.h"
#include "host/AppDelegateBase.h"
#include "host/PlazaSession.h"
#include "host/channel/SharePlugin.h"

namespace qx {

using namespace HallEventType;

namespace {

constexpr const char* BOTTOM_NORMAL = "plugin/ui/bottom_normal_ui.csb";
constexpr const char* TOP_NORMAL = "plugin/ui/top_normal_ui.csb";
constexpr const char* TOP_ANIMATED = "plugin/ui/top_ani_ui.csb";
constexpr AppChannel EXCLUDED_CHANNEL = AppChannel::XiaoMi;
constexpr AppChannel SHARE_CHANNEL = AppChannel::Release;
constexpr int APP_SHARE_ENTER_ID = 5;

void showShareResult(ShareResult result) { ToastLayer::show(AppShare::resultText(result)); }

// A share of the game counts toward the daily share quest, whose reward the table's quest panel pays.
void reportAppShare(ShareResult result) {
    // Every outcome gets a toast, but the quest is reported only for a successful share, and only
    // when the configured id is not 0.
    showShareResult(result);
    const int quest = theConfigMgr->getHallCfg().DailyShareTaskId;
    if (result == kShareSuccess && quest != 0) thePlazaSession->SendQuestShareWechat(quest);
}

}  // namespace

ShortcutBtnLayer::ShortcutBtnLayer(std::string_view layout, std::string picture, bool pictureSize)
    : QxBaseNode(layout), _picture(std::move(picture)), _pictureSize(pictureSize) {}

void ShortcutBtnLayer::onMemberAsigned() {
    _btn = child<Button>("btn");
    // An empty picture keeps the one from the layout, as WebActivityBtnLayer needs.
    if (!_picture.empty()) _btn->setPicture(_picture);
    if (!_pictureSize) _btn->setContentSize(_btn->contentSize());
    // Gives this node the size of its loaded root, so that a parent measuring it sees the real
    // extent of the button.
    setContentSize(_rootNode->contentSize());
}

// Subclasses supply only onBtnClicked; the sound comes first for all of them.
void ShortcutBtnLayer::onLinkBtnCallBack() {
    _btn->onClick({this, [this] {
                       theAudioMgr->playClick();
                       onBtnClicked();
                   }});
}

void ShortcutBtnLayer::announceClick() { theHallEventMgr->sendUiHandler(EVENT_MORE_BOTTOM_BTN_CLICK); }

GameHelpBtnLayer::GameHelpBtnLayer()
    : ShortcutBtnLayer(BOTTOM_NORMAL, "plugin/qxPluginGameHelp/res/game_help_btn.png", true) {}

void GameHelpBtnLayer::onBtnClicked() {
    // When show reports failure, no page covers the lobby and the click is not announced.
    if (!WebViewLayer::show(SettingLayer::helpAddress())) return;
    announceClick();
}

NoviceBootBtnLayer::NoviceBootBtnLayer()
    : ShortcutBtnLayer(BOTTOM_NORMAL, "plugin/qxPluginNoviceBoot/res/boot_btn.png", true) {}

// The switch works in reverse: setting it hides the button.
bool NoviceBootBtnLayer::isShowBtn() { return !theConfigMgr->HasSwitchOption(SWITCH_OPT_NOVICE_BOOT); }

void NoviceBootBtnLayer::onBtnClicked() {
    ROUTE_NOVICE_BOOT.open();
    announceClick();
}

ServiceBtnLayer::ServiceBtnLayer() : ShortcutBtnLayer(TOP_NORMAL, "plugin/qxPluginService/res/service_btn.png", true) {}

bool ServiceBtnLayer::isShowBtn() {
    // Either condition alone hides the button: the excluded channel, or the customer service
    // switch being set.
    return !theQxAppHelper->isAppChannel(EXCLUDED_CHANNEL) &&
           !theConfigMgr->HasSwitchOption(SWITCH_OPT_CUSTOMER_SERVICE);
}

void ServiceBtnLayer::onBtnClicked() { UrlCommand::gotoService(); }

ShareBtnLayer::ShareBtnLayer() : ShortcutBtnLayer(BOTTOM_NORMAL, "plugin/qxPluginShare/res/share_btn.png", false) {}

bool ShareBtnLayer::isShowBtn() {
    // Needs both the right channel and the config flag; the flag has no effect on other channels.
    return theQxAppHelper->isAppChannel(SHARE_CHANNEL) && theConfigMgr->GetBoolConfig(CONFIG_BOOL_SHOW_APP_SHARE);
}

// Returns a chooser that is not yet in any scene, so the caller has to add it. The callbacks are
// bound to the chooser and not to a button, which lets it be opened without a ShareBtnLayer.
Node* createAppShareChooser() {
    ShareInfo info = theConfigMgr->getShareInfo();
    info.enterName = "AppShare";
    info.enterId = APP_SHARE_ENTER_ID;
    auto* chooser = create<ShareSelectLayer>();
    // Both targets start from the same info, with the enter name and id already set, and differ
    // only in platform.
    ShareInfo friends = info;
    friends.platform = SharePlatform::Friend;
    ShareInfo moments = info;
    moments.platform = SharePlatform::Moments;
    chooser->setWechatShareInfo(friends, {chooser, reportAppShare});
    chooser->setWCMomentsShareInfo(moments, {chooser, reportAppShare});
    return chooser;
}

void ShareBtnLayer::onBtnClicked() {
    theDirector->runningScene()->addChild(createAppShareChooser());
    announceClick();
}

SettingBtnLayer::SettingBtnLayer()
    : ShortcutBtnLayer(TOP_NORMAL, "plugin/qxPluginSetting/res/setting_btn.png", false) {}

void SettingBtnLayer::onBtnClicked() { ROUTE_SETTING.open(); }

WebActivityBtnLayer::WebActivityBtnLayer() : ShortcutBtnLayer(TOP_ANIMATED, {}, false) {}

// More than a query: when all checks pass it also stores the address, loads the picture and starts
// the looping animation. It therefore needs the layout's children to be there, and must run before
// a click can open anything. If a check fails, nothing on the button changes.
bool WebActivityBtnLayer::isShowBtn() {
    if (!theConfigMgr->GetBoolConfig(CONFIG_BOOL_SHOW_EXTRA_ACTIVITY)) return false;
    const auto& entry = theConfigMgr->getExtraActivityJson();
    // An entry lacking either its picture or its address counts as no activity.
    if (!entry || entry->imgPath.empty() || entry->url.empty()) return false;
    _url = entry->url;
    auto* ani = child<Layout>("btn_ani");
    seek<ImageView>(ani, "img")->setPicture(entry->imgPath);
    ani->loop();
    return true;
}

void WebActivityBtnLayer::onBtnClicked() {
    // The address is still empty if isShowBtn has not succeeded, and the click then does nothing.
    // replaceUrl runs at each click on the stored address, which itself stays unchanged.
    if (!_url.empty()) WebViewLayer::show(theAppDelegateBase->replaceUrl(_url));
}

// The names are part of the lookup: "Share" is registered with the layer name "ShareBtnLayer", so
// a changed name here must match what the bars ask for.
void registerShortcutButtons() {
    registerShortcutButton<GameHelpBtnLayer>("GameHelp");
    registerShortcutButton<NoviceBootBtnLayer>("NoviceBoot");
    registerShortcutButton<ServiceBtnLayer>("Service");
    registerShortcutButton<SettingBtnLayer>("Setting");
    registerShortcutButton<ShareBtnLayer>("Share");
    registerShortcutButton<WebActivityBtnLayer>("WebActivity");
}

}  // namespace qx
