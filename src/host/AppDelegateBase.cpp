// The application shell: the device, the app's life, faces, replays, links and the channel's login.
#include "host/AppDelegateBase.h"

#include "base/Crypto.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/Loop.h"
#include "base/Settings.h"
#include "base/Text.h"
#include "engine/Desktop.h"
#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/net/HttpClient.h"
#include "host/ConfigStore.h"
#include "host/MessageBoxLayer.h"
#include "host/PlazaController.h"
#include "host/PlazaSession.h"
#include "host/WaitingLayer.h"
#include "host/WebLoginLayer.h"
#include "host/channel/ChannelSdk.h"
#include "host/channel/UserPlugin.h"
#include "host/room/RoomController.h"

#include <algorithm>

namespace qx {

namespace {

constexpr std::size_t DEVICE_ID_BYTES = 16;
constexpr const char* THIRD_LOGIN_FAILED = "第三方账号登录失败，请稍后重试！";
constexpr const char* NO_THIRD_ACCOUNT = "请先登录第三方账号！";

constexpr std::pair<std::string_view, NetworkStatus> NETWORKS[]{
    {"wifi", NETWORK_WIFI}, {"mobile", NETWORK_MOBILE}, {"none", NETWORK_NONE}};

Path deviceIdFile() { return thePaths->data / "device.id"; }

// Names that come from outside never become paths of their own.
Path faceFile(const std::string& customFace) {
    return thePaths->data / "faces" / (crypto::md5Hex(customFace) + ".png");
}

std::string builtInFace(int faceId) { return format("images/Face/{}-1.png", std::max(faceId, 1)); }

}  // namespace

AppDelegateBase::AppDelegateBase() {
    listen(EVENT_ENTER_BACKGROUND, [this] { raise(EventType::AppDidEnterBackground); });
    listen(EVENT_ENTER_FOREGROUND, [this] { raise(EventType::AppWillEnterForeground); });
    if (UserPlugin* plugin = theChannelSdk ? theChannelSdk->getUserPlugin() : nullptr)
        plugin->setActionListener({this, [this](UserResult result) {
                                       if (result == UserResult::LoginSuccess) thirdPlatformLogin();
                                   }});
}

// Kept for the installation, so that the servers see one device across runs.
std::string AppDelegateBase::getDeviceId() const {
    if (!_deviceId.empty()) return _deviceId;
    _deviceId = theSettings->string("device.id");
    if (_deviceId.empty()) _deviceId = readFile(deviceIdFile()).value_or("");
    if (_deviceId.empty()) {
        _deviceId = text::toHex(crypto::randomBytes(DEVICE_ID_BYTES));
        if (!writeFile(deviceIdFile(), _deviceId)) log::warn("the device id could not be kept");
    }
    return _deviceId;
}

std::string AppDelegateBase::getVersion() const { return theSettings->string("app.version"); }

NetworkStatus AppDelegateBase::getNetWorkStatus() const {
    const std::string network = theSettings->string("device.network");
    const auto row = std::ranges::find(NETWORKS, network, &std::pair<std::string_view, NetworkStatus>::first);
    return row == std::end(NETWORKS) ? NETWORK_WIFI : row->second;
}

void AppDelegateBase::copyToClipboard(const std::string& text) const {
    if (theDesktop) theDesktop->setClipboard(text);
}

void AppDelegateBase::tryClose() {
    if (thePlazaController->raise(PlazaController::EventType::EVENT_ADD_CLOSE_LAYER)) return;
    raise(EventType::AppWillClose);
    theDirector->end();
}

void AppDelegateBase::login() {
    thePlazaSession->close();
    if (theRoomController) theRoomController->Reset();
}

void AppDelegateBase::logout() {
    thePlazaController->logout();
    if (UserPlugin* plugin = theChannelSdk ? theChannelSdk->getUserPlugin() : nullptr) plugin->logout();
}

// The lobby checks the channel's proof itself when it has said so; otherwise the account remembered for the
// channel logs in with its token.
void AppDelegateBase::thirdPlatformLogin() {
    UserPlugin* plugin = theChannelSdk ? theChannelSdk->getUserPlugin() : nullptr;
    if (!plugin || !plugin->isLogined()) return MessageBoxLayer::show(NO_THIRD_ACCOUNT), void();
    if (_verifyThirdLoginInScript) {
        ThirdPlatformLogin result{plugin->getUserID(), plugin->getAccessToken(), theSettings->string("phone.spm"),
                                  plugin->getPluginName(), theSettings->string("app.channel")};
        theLoop->post(this, [this, result] { raise(EventType::ThirdPlatformLoginedCallback, result); });
        return;
    }
    const auto account = theConfigStore->GetLastLoginAccountByType(LOGIN_T_THIRD_PLATFORM);
    if (!account || account->accessToken.empty()) return MessageBoxLayer::show(THIRD_LOGIN_FAILED), void();
    loginPlazaWithThirdPlatform(true, "", account->userId, account->thirdPlatformId, account->accessToken);
}

void AppDelegateBase::loginPlazaWithThirdPlatform(bool ok, const std::string& message, UserId userId, int platformId,
                                                  const std::string& accessToken) {
    if (!ok || userId == 0) {
        WaitingLayer::show(false);
        MessageBoxLayer::show(message.empty() ? THIRD_LOGIN_FAILED : message);
        return;
    }
    thePlazaController->setThirdPlatform(userId, platformId, accessToken);
    thePlazaController->setLoginType(LOGIN_T_THIRD_PLATFORM);
    login();
    thePlazaController->connectPlaza();
}

// A kept face is read once a run: one that no longer decodes, cut short or damaged on the disk, is thrown away and
// fetched again, the built-in face shown meanwhile.
std::string AppDelegateBase::loadFace(const std::string& customFace, int faceId) {
    if (customFace.empty()) return builtInFace(faceId);
    const Path file = faceFile(customFace);
    std::error_code failed;
    if (_soundFaces.contains(customFace) && std::filesystem::exists(file, failed)) return file.string();
    if (std::filesystem::exists(file, failed)) {
        // Judged by its chunks and their checksums: the frame that shows the face decodes it.
        if (Image::looksWhole(readFile(file).value_or(""))) {
            _soundFaces.insert(customFace);
            return file.string();
        }
        log::warn("the kept face {} is damaged; it is fetched again", file.filename().string());
        std::filesystem::remove(file, failed);
    }
    downloadFace(customFace);
    return builtInFace(faceId);
}

void AppDelegateBase::downloadFace(const std::string& customFace) {
    if (!theHttpClient || !_facesAskedFor.insert(customFace).second) return;
    const std::string url = theConfigStore->GetUrl(CONFIG_URL_CUSTOMFACE_DOWNLOAD) + customFace;
    theHttpClient->send({.url = url}, {this, [this, customFace](const HttpResponse& response) {
                                           if (!response.ok() || response.body.empty()) {
                                               _facesAskedFor.erase(customFace);  // asked again next time
                                               return;
                                           }
                                           // Not kept, nor asked for again in this run.
                                           if (!Image::decode(response.body))
                                               return log::warn("the face {} that came is no picture", customFace);
                                           if (!writeFile(faceFile(customFace), response.body)) return;
                                           _soundFaces.insert(customFace);
                                           raise(EventType::CustomFaceDownloaded, customFace);
                                       }});
}

std::string AppDelegateBase::convertImageToBase64(const std::string& path) const {
    const auto bytes = readFile(path);
    return bytes ? crypto::base64Encode(*bytes) : std::string();
}

bool AppDelegateBase::isItemEquiped(int itemId, int equipSlotId) const {
    return theMyself->IsItemEquiped(itemId, equipSlotId);
}

void AppDelegateBase::loadGameReplay(int gameId, const std::string& saveId) {
    const bool plain =
        !saveId.empty() && std::ranges::all_of(saveId, [](char c) { return std::isalnum(c) || c == '_'; });
    if (!plain || !theHttpClient) {
        theLoop->post(this, [this] { raise(EventType::GameReplayDownloaded, std::string()); });
        return;
    }
    // The service gives a replay only to a player of its room.
    const std::string url = format("{}{}?Uid={}&Key={}", theConfigStore->GetUrl(CONFIG_URL_GAMEREPLAY_DOWNLOAD), saveId,
                                   theMyself->GetId(), text::urlEncode(theMyself->GetSessionKey()));
    const Path file = replayFile(gameId, saveId);
    theHttpClient->send({.url = url}, {this, [this, file](const HttpResponse& response) {
                                           const bool saved = response.ok() && writeFile(file, response.body);
                                           raise(EventType::GameReplayDownloaded, saved ? file.string() : "");
                                       }});
}

std::string AppDelegateBase::replayFile(int gameId, std::string_view saveId) {
    return (thePaths->data / format("GameReplay/{}/{}.zrp", gameId, saveId)).string();
}

std::string AppDelegateBase::replaceUrl(std::string_view url) const {
    std::string text = theConfigStore->expandUrl(url);
    const std::pair<std::string_view, std::string> fields[]{
        {"$appId$", std::to_string(theConfigStore->GetAppId())},
        {"$gameId$", std::to_string(theConfigStore->GetGameId())},
        {"$userId$", std::to_string(theMyself->GetId())},
        {"$channel$", theConfigStore->GetChannel()},
    };
    for (const auto& [field, value] : fields) text = text::replaceAll(text, field, value);
    return text;
}

// The web login is the host's own account dialog; any other address is a page for the browser.
void AppDelegateBase::openWebDlg(const std::string& address, ConfigWebDlgType type) {
    if (type == WUIWEBDLG_TYPE_LOGIN && address.empty()) return WebLoginLayer::show(), void();
    if (!address.empty() && theDesktop) theDesktop->openUrl(replaceUrl(address));
}

void AppDelegateBase::addNewScheme() {
    if (std::exchange(_takesLinks, true)) return;
    std::string link = std::exchange(_pendingLink, {});
    if (link.empty()) link = theSettings->string("app.launch_url");
    if (!link.empty()) openAppUrl(std::move(link));
}

void AppDelegateBase::openAppUrl(std::string url) {
    if (!_takesLinks) {
        _pendingLink = std::move(url);
        return;
    }
    theLoop->post(this, [this, url = std::move(url)] { raise(EventType::ProcessUncatchAppUrlCallback, url); });
}

}  // namespace qx
