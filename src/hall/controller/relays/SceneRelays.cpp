// What the host asks of the screen: scene switches, the app's life, and the start, update and exit of games.
#include "engine/Audio.h"
#include "hall/config/ConfigMgr.h"
#include "hall/controller/LobbyStage.h"
#include "hall/controller/RoomEntry.h"
#include "hall/controller/relays/HostRelay.h"
#include "hall/core/ApplicationInfo.h"
#include "hall/core/QxClientLogic.h"
#include "hall/core/UpdateMgr.h"
#include "hall/mgrs/AnalyticsHelper.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/TimerCenter.h"
#include "hall/routes/LobbyRoutes.h"
#include "hall/routes/LoginRoutes.h"
#include "hall/routes/NoticeRoutes.h"
#include "hall/routes/ShopRoutes.h"
#include "host/AppDelegateBase.h"
#include "host/GameAppRuntime.h"
#include "host/PlazaController.h"

namespace qx {

using namespace HallEventType;

namespace {

constexpr double APP_URL_DELAY = 0.2;
constexpr int FULL_VOLUME = 100;

// The inner plaza takes precedence over an existing hall scene. The answer depends on a flag that
// onSwitchToHallScene rewrites, so it holds for the moment of the call only.
HallConstants::HallSceneOrigin hallSceneOrigin() {
    if (ApplicationInfo::innerPlazaShown().inInnerPlaza) return HallConstants::HALLSCENE_FROM_INNER;
    return LobbyStage::stage().hallSceneExist ? HallConstants::HALLSCENE_FROM_SELF : HallConstants::HALLSCENE_FROM_GAME;
}

void onSwitchToHallScene() {
    // Must come before inInnerPlaza is assigned below. Leaving an inner plaza with an empty stack
    // gives HALLSCENE_FROM_INNER here; asked after the flag turned false, it would give one of the
    // other two origins.
    const auto origin = hallSceneOrigin();
    const auto& stack = ApplicationInfo::innerPlaza().InnerPlaza;
    bool& inInnerPlaza = ApplicationInfo::innerPlazaShown().inInnerPlaza;
    // Written through the reference, so the shared flag changes before either route opens.
    inInnerPlaza = !stack.empty() && !theConfigMgr->IsOnlyGame();
    if (inInnerPlaza) {
        // A copy, because the route receives a bare pointer to the characters. They stay valid
        // even if opening the route changes the stack.
        const std::string entryModule = stack.back();
        InnerPlazaRoute{entryModule.c_str()}.open();
    } else {
        ROUTE_HALL_SCENE.open(origin);
    }
}

void onSwitchToLoginScene() {
    Node* scene = ROUTE_LOGIN_SCENE.open(true);
    // The login layer is added for user name logins only, and only if the route returned a scene.
    if (scene && thePlazaController->getLoginType() == LOGIN_T_USER_NAME) scene->addChild(ROUTE_LOGIN_LAYER.create());
}

void onAppDidEnterBackground() {
    if (theAudioMgr->isBGMStarted()) theAudioMgr->stopBGM();
}

void onAppWillEnterForeground() {
    if (theAudioMgr->isBGMStarted()) theAudioMgr->playBGM();
}

void onProcessUncatchAppUrlCallback(const std::string& url) {
    // Fires once. The address is captured by value, since the reference parameter is no longer
    // valid when the timer runs.
    theTimerCenter->addNewTimer(APP_URL_DELAY, 1,
                                {theQxClientLogic.get(), [url] { theQxClientLogic->processAppUrl(url); }});
}

// The screens are told first, so their handlers still see the previous lastRoomData. The record is
// replaced as a whole, also when started is false.
void onStartGameApp(bool started, int roomId, int gameId) {
    theHallEventMgr->sendUiHandler(EVENT_START_APP, started, roomId, gameId);
    RoomEntry::visits().lastRoomData = {.gameId = gameId, .roomId = roomId};
}

// The game may have changed the stored switches, and leaves the volumes as it liked them.
void onExitGameApp() {
    theAudio->stopAllEffects();
    theAudioMgr->preloadAudio();

    // Music and effects are handled independently, and each volume ends at one of two values: 100
    // when its switch is on, 0 when it is off. A volume of 40 left by a game does not survive.
    const bool music = theAudioMgr->getBGMSwitch();
    theAudioMgr->setBGMSwitch(music);
    theAudioMgr->setBGMVolume(music ? FULL_VOLUME : 0);
    const bool effects = theAudioMgr->getEffectSwitch();
    theAudioMgr->setEffectSwitch(effects);
    theAudioMgr->setEffectVolume(effects ? FULL_VOLUME : 0);
}

// Every status reaches the screens, but only error and success are logged. The detail text is used
// for the error alone.
void onGameAppUpdateStatusChanged(GameAppInfo* appInfo, const std::string& detail) {
    theHallEventMgr->sendUiHandler(EVENT_GAMEAPP_UPDATE_STATUS_CHANGED, appInfo);
    const AnalyticsHelper::App app{appInfo->GetGameId(), appInfo->app};
    if (appInfo->GetUpdateStatus() == GAMEAPP_UPDATE_STATUS_ERROR) theAnalyticsHelper->logGameUpdateError(app, detail);
    if (appInfo->GetUpdateStatus() == GAMEAPP_UPDATE_STATUS_SUCCESS) theAnalyticsHelper->logGameUpdateEnd(app);
}

// The update manager is brought up to date first, so a screen that asks it while handling the
// event gets the new status. The percentage goes to the screens only.
void onAppUpdateStatusChanged(const std::string& appName, UpdateStatus status, int percent) {
    theUpdateMgr->setUpdateChanged(appName, status);
    theHallEventMgr->sendUiHandler(EVENT_APP_UPDATE_STATUS_CHANGED, appName, status, percent);
}

}  // namespace

// One relay is built for each of the three host objects, which must therefore exist by now.
// Lambdas supply fixed route arguments, such as the shop page, that the host event does not carry.
void registSceneHandlers(const Owner* listener) {
    using Lobby = PlazaController::EventType;
    const HostRelay lobby(*thePlazaController, listener);
    lobby.on(Lobby::EVENT_SWITCH_HALL_SCENE, onSwitchToHallScene);
    lobby.on(Lobby::EVENT_SWITCH_LOGIN_SCENE, onSwitchToLoginScene);
    lobby.on(Lobby::EVENT_ADD_CLOSE_LAYER, [] { ROUTE_CLOSE_LAYER.open(); });
    lobby.on(Lobby::EVENT_ADD_RECHARGE_LAYER, [] { ROUTE_RECHARGE_SCENE.open(HallConstants::SHOP_WEALTH); });
    lobby.on(Lobby::EVENT_SHOW_TOAST_LAYER, showToast);
    lobby.on(Lobby::EVENT_GAMEAPP_UPDATE_STATUS_CHANGED, onGameAppUpdateStatusChanged);
    lobby.on(Lobby::EVENT_APP_UPDATE_STATUS_CHANGED, onAppUpdateStatusChanged);

    using App = AppDelegateBase::EventType;
    const HostRelay app(*theAppDelegateBase, listener);
    app.on(App::AppDidEnterBackground, onAppDidEnterBackground);
    app.on(App::AppWillEnterForeground, onAppWillEnterForeground);
    app.on(App::ProcessUncatchAppUrlCallback, onProcessUncatchAppUrlCallback);
    app.relay(App::GameReplayDownloaded, EVENT_GAME_REPLAY_DOWNLOADED);

    const HostRelay runtime(*theGameAppRuntime, listener);
    runtime.on(GameAppRuntime::EventType::EVENT_START_APP, onStartGameApp);
    runtime.on(GameAppRuntime::EventType::EVENT_EXIT_APP, onExitGameApp);
}

}  // namespace qx
