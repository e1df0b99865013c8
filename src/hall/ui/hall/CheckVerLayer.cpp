/*
 * Shows the installed versions and takes the player from a version check to the download. A click
 * on the check button sends a request, and the answer comes back through an event that leads to
 * one of three displays: newer, up to date or failed. A newer version is kept in the update state
 * of UpdateMgr, which outlives this dialog, and the update button reads the download path from
 * there.
 */
#include "hall/ui/hall/CheckVerLayer.h"

#include "base/Text.h"
#include "engine/Director.h"
#include "engine/ui/WebPage.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/common/Plugins.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/HallUIDefine.h"
#include "hall/config/QxAppHelper.h"
#include "hall/core/QxApiRequest.h"
#include "hall/core/UpdateMgr.h"
#include "hall/core/WebEvents.h"
#include "hall/routes/PopUpRoutes.h"
#include "host/AppDelegateBase.h"
#include "host/GameAppInfo.h"
#include "host/MessageBoxLayer.h"
#include "host/PlazaController.h"

namespace qx {

using namespace HallEventType;

namespace {

constexpr const char* WINDOWS_APP_VERSION = "4.0.0";
constexpr const char* CHECK_FAILED = "检查更新失败，请稍后再试";
constexpr Color NEWER_COLOUR = HallUIDefine::Color::ALERT_COLOR;
constexpr Color CURRENT_COLOUR = HallUIDefine::Color::LITE_GREEN_COLOR;

// The address comes from the server's answer: only web addresses are opened.
void startDownload(const std::string& path) {
    if (isWebAddress(path)) theQxAppHelper->statrDownloadApk(path);
}

}  // namespace

void CheckVerLayer::onInit() {
    loadRoot("ui/ui_3/checkver_layer.csb");
    const bool windows = theConfigMgr->GetPlatform() == Platform::Windows;
    const std::string app = windows ? WINDOWS_APP_VERSION : theAppDelegateBase->getVersion();
    setText("ver_info", format("App v{}\nPlaza v{}  Res v{}", app, thePlazaController->getVersion(),
                               thePlazaController->getPlazaAppInfo()->GetAppVersion()));
    setShown("update_btn", false);
    onClick("checkver_btn", [this] { onCheck(); });
    onClick("update_btn", [this] { onUpdate(); });
    onClick("current_btn", [this] { onClose(); });
    const auto& known = UpdateMgr::appUpdate().updateJson;
    // A version found earlier is offered at once, without a new request. The return also skips the
    // two lines below, which set up the dialog for a first check.
    if (known && !known->version.empty()) return showNewVersion();
    child<Button>("checkver_btn")->setEnabled(true);
    setShown("ver_tip", false);
}

void CheckVerLayer::onEnter() {
    showEnterAnimation(child("bg_img"));
    listen(EVENT_CHECK_UPDATE, [this](bool ok, const QxApiResult& answer) { onCheckAnswer(ok, answer); });
}

void CheckVerLayer::showNewVersion() {
    auto* tip = child<Text>("ver_tip");
    tip->setVisible(true);
    tip->setTextColor(NEWER_COLOUR);
    tip->setText(ClientString::STRING_NEW_VERSION);
    setShown("checkver_btn", false);
    setShown("update_btn", true);
}

void CheckVerLayer::showUpToDate() {
    auto* tip = child<Text>("ver_tip");
    tip->setVisible(true);
    tip->setTextColor(CURRENT_COLOUR);
    tip->setText(ClientString::STRING_CHECK_VERSION);
    // The button stays disabled after this result, unlike after a failed check, so this dialog
    // sends no further request.
    child<Button>("checkver_btn")->setEnabled(false);
}

// A check that did not get through says so and may be tried again.
void CheckVerLayer::showCheckFailed() {
    auto* tip = child<Text>("ver_tip");
    tip->setVisible(true);
    tip->setTextColor(HallUIDefine::Color::ALERT_COLOR);
    tip->setText(CHECK_FAILED);
    child<Button>("checkver_btn")->setEnabled(true);
}

void CheckVerLayer::onCheck() {
    // The plugin is asked first, and its own layer takes over only when it answers true. No answer
    // and an answer of false both go on to the ordinary request.
    if (const auto due = askPluginModule(UPDATE_PLUGIN, "UpdatedVersionModule"); due && *due) {
        theDirector->runningScene()->addChild(requirePlugin(UPDATE_PLUGIN, "UpdatedVersionLayer"));
        return;
    }
    // Disabled while the request is under way, so that a second click cannot send another one. A
    // failed check enables it again.
    child<Button>("checkver_btn")->setEnabled(false);
    theQxApiRequest->requestCheckAppUpdate();
}

void CheckVerLayer::onCheckAnswer(bool ok, const QxApiResult& answer) {
    // A failed request and a missing answer are not the same as an empty version: the first two
    // let the player retry, the last means that nothing newer is on offer.
    if (!ok || !answer.present()) return showCheckFailed();
    const std::string version = answer["version"].asString();
    if (version.empty()) return showUpToDate();
    // Stored before the update button appears, since onUpdate takes the path from here and not
    // from the answer.
    UpdateMgr::appUpdate().updateJson = AppUpdateInfo{version, answer["path"].asString()};
    showNewVersion();
}

void CheckVerLayer::onUpdate() {
    const std::string path =
        UpdateMgr::appUpdate().updateJson ? UpdateMgr::appUpdate().updateJson->path : std::string();
    // Outside Android the address goes to the browser, and a path that is not a web address does
    // nothing.
    if (theConfigMgr->GetPlatform() != Platform::Android) {
        if (isWebAddress(path)) GameClientLibUtil::openUrlInBrowser(path);
        return;
    }
    // On Wi-Fi the download starts without a question. With any other network status the player
    // has to confirm first.
    if (theAppDelegateBase->getNetWorkStatus() == NETWORK_WIFI) return startDownload(path);
    const std::string question =
        text::replaceAll(ClientString::STRING_NETWORK_STATE, "$NetworkStatus$", "3G/4G") + ",确认更新?";
    // The path is captured by value because this method has returned by the time the player
    // answers.
    MessageBoxLayer::show(question, MSGBOX_TYPE_OK_CANCEL, {this, [path](MessageBoxResult result) {
                                                                if (result == MSGBOX_RESULT_OK) startDownload(path);
                                                            }});
}

}  // namespace qx
