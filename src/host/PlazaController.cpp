// Logging in to the lobby, keeping the session through lost connections, and installing games.
#include "host/PlazaController.h"

#include "base/Crypto.h"
#include "base/Log.h"
#include "base/Loop.h"
#include "base/Settings.h"
#include "base/Text.h"
#include "engine/KeyValueStore.h"
#include "host/Config.h"
#include "host/ConfigStore.h"
#include "host/GameAppRuntime.h"
#include "host/MessageBoxLayer.h"
#include "host/PlazaSession.h"
#include "host/WaitingLayer.h"
#include "host/channel/AnalyticsMgr.h"
#include "host/room/RoomController.h"

#include <algorithm>

namespace qx {

namespace {

constexpr std::string_view DEVICE_SECRET_KEY = "DeviceSecret";
constexpr std::size_t DEVICE_SECRET_BYTES = 16;
constexpr int RECONNECT_TRIES = 3;
constexpr double RECONNECT_PAUSE = 2;
constexpr double DOWNLOAD_STEP_SECONDS = 0.1;
constexpr int FULL = 100;
constexpr int HALF = 50;

constexpr const char* CANNOT_CONNECT = "无法连接服务器，请检查网络后重试！";
constexpr const char* GUEST_SERIAL_FORGOTTEN = "本机保存的游客身份已失效，将为您重新进入游客账号。";
constexpr const char* CONNECTION_LOST = "与服务器的连接已断开，请重新登录！";
constexpr const char* LOGGED_IN_ELSEWHERE = "您的账号已在其他地方登录，如非本人操作，请及时修改密码！";
constexpr const char* DOWNLOAD_FAILED = "下载中断";
constexpr const char* NO_PROGRAM = "本机没有这个游戏";

constexpr std::pair<LoginResult, const char*> LOGIN_TEXTS[]{
    {LOGIN_ERR_USER_NOT_EXIST, "账号不存在，请检查后重新登录！"},
    {LOGIN_ERR_PASS_WRONG, "密码错误，请重新输入！"},
    {LOGIN_ERR_FULL, "服务器人数已满，请稍后再试！"},
    {LOGIN_ERR_NO_RIGHT, "您没有登录的权限！"},
    {LOGIN_ERR_LOCKED, "登录账号被禁，请联系管理员。"},
    {LOGIN_ERR_CLIENT_MISMATCH, "您的版本过低，请更新后再登录！"},
    {LOGIN_ERR_NOT_ALLOWED, "服务器正在维护，请稍后再试！"},
    {LOGIN_ERR_USER_NOT_ALLOWED, "该账号暂时不能登录，详情请咨询客服！"},
    {LOGIN_ERR_IP_NOT_ALLOWED, "您所在的网络不允许登录！"},
    {LOGIN_ERR_GUEST_NOT_ALLOWED, "游客不能登录，请使用账号登录！"},
    {LOGIN_ERR_NOT_REAL_AUTH_NAME, "您没有实名认证，请先实名认证！"},
    {LOGIN_ERR_ACCESS_TOKEN_WRONG, "您的登录信息过时，请重新登录"},
    {LOGIN_ERR_ACCESS_TOKEN_EXPIRED, "您的登录信息过时，请重新登录"},
    {LOGIN_ERR_NEED_MOBILE, "请先绑定手机，再登录！"},
};

std::string loginErrorText(LoginResult code) {
    const auto row = std::ranges::find(LOGIN_TEXTS, code, &std::pair<LoginResult, const char*>::first);
    if (row != std::end(LOGIN_TEXTS)) return row->second;
    return format("登录失败，错误号：{}，详情请咨询客服！", static_cast<int>(code));
}

// Which versions of the downloaded games the device holds, by program name.
Config installedGames() { return Config(thePaths->data / "games.ini"); }

std::string installedKey(const std::string& app) { return "Installed." + app; }

}  // namespace

PlazaController::PlazaController() {
    _plazaAppInfo.gameId = theSettings->integer("app.game_id");
    _plazaAppInfo.app = theSettings->string("app.name");
    _plazaAppInfo.version = _plazaAppInfo.latestVersion = theSettings->string("app.resource_version");
    _plazaAppInfo.builtIn = _plazaAppInfo.updateChecked = true;
}

void PlazaController::setThirdPlatform(UserId userId, int thirdPlatformId, std::string accessToken) {
    _account.userId = userId;
    _account.thirdPlatformId = thirdPlatformId;
    _account.accessToken = std::move(accessToken);
}

LoginData PlazaController::loginData() const {
    return {.type = _currentLoginType,
            .userId = _account.userId,
            .userName = _account.userName,
            .password = _account.userPasswd,
            .guestSerial = _account.serialId,
            .accessToken = _account.accessToken,
            .platformId = _account.thirdPlatformId,
            .oauthToken = _account.oauthToken};
}

// A serial names the device, so it must not give the address back, nor be the serial of every other device with that
// address (a desktop's is always the same): it is keyed with a secret that this installation made at random and
// keeps sealed. The text is taken as it is: the lobby asks for the serial of the address in capitals too, as another
// device key.
std::string PlazaController::getSerialId(std::string_view macText) const {
    std::string secret = theProtectedStore->get(DEVICE_SECRET_KEY).asString();
    if (secret.empty()) {
        secret = text::toHex(crypto::randomBytes(DEVICE_SECRET_BYTES));
        theProtectedStore->set(DEVICE_SECRET_KEY, secret);
    }
    return crypto::md5Hex(format("dravelune-device:{}:{}", secret, macText));
}

void PlazaController::connectPlaza() {
    _initFinished = false;
    _lockedRoomTried = false;
    _reconnectTimes = -1;
    _retry.renew();
    thePlazaSession->open(loginData());
}

void PlazaController::loginPlaza(bool passwordMissing) {
    const bool held = _account.userId != 0 || !_account.userName.empty() || !_account.serialId.empty();
    if (!held) {
        const auto last = theConfigStore->GetLastLoginAccount();
        if (!last) return;
        _account = *last;
        _currentLoginType = last->loginType;
    }
    // Only a name needs its password; without one the token of the last login may still prove it.
    const bool passwordless = passwordMissing || _account.userPasswd.empty();
    if (_currentLoginType == LOGIN_T_USER_NAME && passwordless) {
        const bool tokenValid =
            !_account.oauthToken.empty() && _account.oauthTokenExpireTime > thePlazaSession->GetServerTime();
        if (!tokenValid) return;
        _currentLoginType = LOGIN_T_OAUTH_TOKEN;
    }
    connectPlaza();
}

void PlazaController::cancelConnectPlaza() {
    _retry.renew();
    _reconnectTimes = -1;
    if (!_initFinished) thePlazaSession->close();
}

void PlazaController::logout() {
    _retry.renew();
    thePlazaSession->close();
    thePlazaSession->forgetUser();
    if (theRoomController) theRoomController->Reset();
    if (theGameAppRuntime) theGameAppRuntime->Reset();
    _account = {};
    _currentLoginType = LOGIN_T_GUEST;
    _initFinished = _lockedRoomTried = false;
    _reconnectTimes = -1;
    _boxId = 0;
}

void PlazaController::saveAccount() {
    SavedAccount record = _account;
    record.userId = theMyself->GetId() != 0 ? theMyself->GetId() : _account.userId;
    if (record.userId == 0) return;
    if (!theMyself->GetAccount().empty()) record.userName = theMyself->GetAccount();
    record.faceId = theMyself->GetFaceId();
    record.customFaceId = theMyself->GetCustomFace();
    record.bankPasswd = theConfigStore->GetBoolConfig(CONFIG_BOOL_RECORD_BANK_PWD) ? theMyself->GetBankPasswd() : "";
    record.lastLoginTime = theClock->now();
    theConfigStore->SaveAccount(record);
}

void PlazaController::setUserInfoForPlugin() {
    if (theAnalyticsMgr && theMyself->GetId() != 0) theAnalyticsMgr->Login(std::to_string(theMyself->GetId()));
}

void PlazaController::swithToHallScene() {
    if (theGameAppRuntime && theGameAppRuntime->IsStarted()) return theGameAppRuntime->Exit();
    raise(EventType::EVENT_SWITCH_HALL_SCENE);
}

void PlazaController::sendQueryGameProfile(int gameId, std::string_view, UserId userId) {
    thePlazaSession->queryGameProfile(gameId, userId);
}

void PlazaController::tryEnterWealthLockedRoom() {
    if (std::exchange(_lockedRoomTried, true)) return;
    thePlazaSession->queryLockedRoom({this, [](int roomId) {
                                          if (theGameAppRuntime && theGameAppRuntime->IsStarted()) return;
                                          if (RoomInfo* room = theObjectMgr->GetRoom(roomId))
                                              theRoomController->EnterRoom(room);
                                      }});
}

void PlazaController::tryCreateGameBox(int gameId, int boxRound, Money baseScore, std::string options, int duration,
                                       int payRule, int reqChairCount, bool reqCanStart, int categoryId) {
    thePlazaSession->createGameBox({.gameId = gameId,
                                    .boxRound = boxRound,
                                    .baseScore = baseScore,
                                    .options = std::move(options),
                                    .duration = duration,
                                    .payRule = payRule,
                                    .reqChairCount = reqChairCount,
                                    .reqCanStart = reqCanStart,
                                    .categoryId = categoryId});
}

void PlazaController::tryEnterGameBox(int code) {
    _boxId = code;
    thePlazaSession->joinGameBox(code);
}

std::string PlazaController::getVersion() const { return theSettings->string("app.version"); }

// What the session reports on its way to the lobby's handlers.
void PlazaController::adopt(const LobbyWelcome& welcome) {
    const UserProfile& user = welcome.user.profile;
    _account.userId = user.id;
    if (!user.account.empty()) _account.userName = user.account;
    _account.oauthToken = welcome.oauthToken.text;
    _account.oauthTokenExpireTime = welcome.oauthToken.expireTime;
    _account.refreshOauthToken = welcome.refreshToken;
    _account.tokenExpireTime = welcome.accessTokenExpireTime;
}

void PlazaController::onInitFinished() {
    _initFinished = true;
    _reconnectTimes = -1;
    _retry.renew();
    saveAccount();
    WaitingLayer::show(false);  // shown by whoever started the login, or by a reconnection
}

void PlazaController::onLoginError(LoginResult result) {
    _retry.renew();
    // Kept, such a serial would be refused at every start.
    if (result == LOGIN_ERR_USER_NOT_EXIST && _currentLoginType == LOGIN_T_GUEST && _reconnectTimes < 0) {
        _initFinished = false;
        WaitingLayer::show(false);
        raise(EventType::EVENT_GUEST_SERIAL_REFUSED, std::string(GUEST_SERIAL_FORGOTTEN));
        return;
    }
    backToLogin(loginErrorText(result));
}

void PlazaController::onConnectFailed() {
    if (_reconnectTimes >= 0) return reconnect();
    backToLogin(CANNOT_CONNECT);
}

void PlazaController::onConnectClosed(bool loggedInElsewhere) {
    const bool wasInHall = std::exchange(_initFinished, false);
    if (loggedInElsewhere) return backToLogin(LOGGED_IN_ELSEWHERE, wasInHall);
    if (_reconnectTimes < 0) _reconnectTimes = 0;
    reconnect();
}

void PlazaController::reconnect() {
    if (++_reconnectTimes > RECONNECT_TRIES) return backToLogin(CONNECTION_LOST, true);
    WaitingLayer::show(true, false, 0);
    theLoop->after(&_retry, RECONNECT_PAUSE, [this] { thePlazaSession->open(loginData()); });
}

// A lobby without its session has nothing to show, so the user goes back to log in again.
void PlazaController::backToLogin(const std::string& message, bool leaveHall) {
    leaveHall = leaveHall || _reconnectTimes >= 0;
    _reconnectTimes = -1;
    _initFinished = false;
    WaitingLayer::show(false);
    if (leaveHall) {
        if (theGameAppRuntime && theGameAppRuntime->IsStarted()) theGameAppRuntime->Reset();
        if (theRoomController) theRoomController->Reset();
        raise(EventType::EVENT_SWITCH_LOGIN_SCENE);
    }
    // After the switch, so that the message goes on the login scene rather than with the lobby.
    MessageBoxLayer::show(message);
}

GameAppInfo* PlazaController::getGameAppInfo(int gameId) {
    if (const auto found = _gameApps.find(gameId); found != _gameApps.end()) return &found->second;
    const GameInfo* game = theObjectMgr->GetGame(gameId);
    if (!game) return nullptr;
    GameAppInfo& info = _gameApps[gameId];
    info.gameId = gameId;
    info.app = game->app;
    info.builtIn = game->builtIn;
    info.fastStart = game->fastStart;
    if (const GameAppRuntime::Program* program = theGameAppRuntime->findProgram(game->app)) {
        if (program->showRooms) info.roomEntry = game->app;
        if (program->replay) info.replayEntry = game->app;
    }
    checkUpdateGame(gameId);
    return &info;
}

// A built-in game is always current; another one is current once its latest version has been downloaded.
void PlazaController::checkUpdateGame(int gameId) {
    const auto found = _gameApps.find(gameId);
    const GameInfo* game = theObjectMgr->GetGame(gameId);
    if (found == _gameApps.end() || !game) return;
    GameAppInfo& info = found->second;
    info.latestVersion = game->version;
    const bool present = theGameAppRuntime->findProgram(info.app) != nullptr;
    if (info.builtIn && present)
        info.version = info.latestVersion;
    else if (present)
        info.version = installedGames().GetStringDefault(installedKey(info.app));
    info.updateChecked = true;
    const Weak<GameAppInfo> app = &info;
    theLoop->post(&info, [this, app, present] {
        raise(EventType::EVENT_GAMEAPP_UPDATE_STATUS_CHANGED, app.get(), std::string(present ? "" : NO_PROGRAM));
    });
}

void PlazaController::updateGameApp(GameAppInfo* appInfo) {
    if (!appInfo || appInfo->updateStatus == GAMEAPP_UPDATE_STATUS_UPDATING) return;
    const Weak<GameAppInfo> app = appInfo;
    if (!theGameAppRuntime->findProgram(appInfo->app)) {
        appInfo->updateStatus = GAMEAPP_UPDATE_STATUS_ERROR;
        theLoop->post(appInfo, [this, app] {
            raise(EventType::EVENT_GAMEAPP_UPDATE_STATUS_CHANGED, app.get(), std::string(NO_PROGRAM));
        });
        return;
    }
    download(appInfo, [this, app](UpdateStatus status, int percent) {
        GameAppInfo& info = *app.get();
        info.updateStatus = status;
        info.updatePercent = percent;
        if (status == GAMEAPP_UPDATE_STATUS_SUCCESS) {
            info.version = info.latestVersion;
            Config installed = installedGames();
            installed.SetString(installedKey(info.app), info.version);
            installed.Save();
        }
        raise(EventType::EVENT_GAMEAPP_UPDATE_STATUS_CHANGED, &info,
              std::string(status == GAMEAPP_UPDATE_STATUS_ERROR ? DOWNLOAD_FAILED : ""));
    });
}

void PlazaController::updateApplication(const std::string&, const std::string& name, const std::string&) {
    download(this, [this, name](UpdateStatus status, int percent) {
        raise(EventType::EVENT_APP_UPDATE_STATUS_CHANGED, name, status, percent);
    });
}

void PlazaController::resetRemoteAssets() {
    Config installed = installedGames();
    for (auto& [gameId, info] : _gameApps) {
        installed.SetString(installedKey(info.app), "");
        if (!info.builtIn) info.version.clear();
        info.updateChecked = false;
        info.updateStatus = GAMEAPP_UPDATE_STATUS_NONE;
        info.updatePercent = 0;
    }
    installed.Save();
    log::info("the downloaded games are reset; each is checked again before it starts");
}

// The programs are compiled in, so a download only takes the time that the settings give it.
void PlazaController::download(const Owner* owner, std::function<void(UpdateStatus, int percent)> report) {
    const double seconds = std::max(theSettings->number("downloads.seconds"), DOWNLOAD_STEP_SECONDS);
    const bool fails = theSettings->flag("downloads.fail");
    const auto timer = std::make_shared<TimerId>();
    const auto elapsed = std::make_shared<double>(0);
    report(GAMEAPP_UPDATE_STATUS_UPDATING, 0);
    *timer = theLoop->every(owner, DOWNLOAD_STEP_SECONDS, [=](double waited) {
        *elapsed += waited;
        const int percent = std::min(FULL, static_cast<int>(*elapsed / seconds * FULL));
        if (fails && percent >= HALF) {
            theLoop->cancel(*timer);
            return report(GAMEAPP_UPDATE_STATUS_ERROR, percent);
        }
        if (percent < FULL) return report(GAMEAPP_UPDATE_STATUS_UPDATING, percent);
        theLoop->cancel(*timer);
        report(GAMEAPP_UPDATE_STATUS_SUCCESS, FULL);
    });
}

}  // namespace qx
