// Changes of the user: profile, faces, items, VIP status, game records and the real-name prompts.
#include "base/Log.h"
#include "base/Settings.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "hall/config/Helpers.h"
#include "hall/controller/LobbyStage.h"
#include "hall/controller/relays/HostRelay.h"
#include "hall/core/ApplicationInfo.h"
#include "hall/core/AristocratHelper.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/tools/DressUpHelper.h"
#include "host/AppDelegateBase.h"
#include "host/Myself.h"
#include "host/PlazaSession.h"
#include "host/room/RoomController.h"

#include <ranges>

namespace qx {

using namespace HallEventType;

namespace {

// From this version on, the inner application asks for the user's game data by itself.
constexpr const char* NEWER_INNER_LOBBY_VERSION = "1.73.030405";

// The screens hear of each item change, but the dress-up check waits for plazaInited. Changes that
// arrive earlier are not checked by this handler.
void onItemUpdate(int itemId) {
    theHallEventMgr->sendUiHandler(EVENT_ITEM_UPDATE, itemId);
    if (LobbyStage::login().plazaInited) DressUpHelper::checkItem(itemId);
}

// The helper is updated before the event, so the screens read the new status from it and compare
// with the previous one in the arguments.
void onUpdateAristocratInfo(int schemeId, const std::vector<int>& givePackages, const AristocratInfo& previous) {
    AristocratHelper::aristocratUpdate(schemeId, previous);
    theHallEventMgr->sendUiHandler(EVENT_UPDATE_ARISTOCRAT_INFO, schemeId, givePackages, previous);
}

// The second half of a chain: each stage reply asks for the stage results of the same game, and
// that answer is relayed as EVENT_USER_QUERY_GAME_STAGE_RESULT.
void onUserQueryGameStage(const UserGameStageInfo& stage) {
    theHallEventMgr->sendUiHandler(EVENT_USER_QUERY_GAME_STAGE, stage);
    thePlazaSession->SendQueryGameStageResults(stage.GetGameId());
}

// Decides in two steps: a new enough version in the config file settles it as false, otherwise the
// scene is searched for the panel that marks the lobby.
bool showsOlderInnerLobby() {
    const Json config = theFileUtils->readJson(theSettings->string("inner.extend_data_app") + "/config.json");
    // Without a readable version the scene alone decides.
    const auto version = config["init_cfg"]["version"].toString();
    if (version && compareVersion(NEWER_INNER_LOBBY_VERSION, *version)) return false;
    // Only the first two children of the scene are searched. A scene with fewer is fine, and an
    // empty one gives false.
    return std::ranges::any_of(theDirector->runningScene()->children() | std::views::take(2),
                               [](Node* child) { return child->seekChildByName("panelBottom") != nullptr; });
}

void onUserGameProfile(const UserGameInfo& gameInfo, UserId userId) {
    theHallEventMgr->sendUiHandler(EVENT_USER_QUERY_GAME_PROFILE, gameInfo, userId);
    // The cheap tests come first, since showsOlderInnerLobby reads a file and searches the scene.
    // Another user's profile never gets that far and causes the first event only.
    if (ApplicationInfo::innerPlazaShown().inInnerPlaza && userId == theMyself->GetId() && showsOlderInnerLobby())
        theHallEventMgr->sendUiHandler(EVENT_GET_GAME_EXTEND_DATA, gameInfo);
}

// The tip is stored before the event, so a screen that misses the event can still find it. It is
// kept apart from the tip of the room.
void onRealAuthName(bool forceAuth) {
    MicroServiceApi::realName().plazaRealNameTipData = {.toTip = true, .bForceAuth = forceAuth};
    theHallEventMgr->sendUiHandler(EVENT_REALAUTH_NAME, forceAuth);
}

// The room's counterpart, which carries a message in place of the force flag.
void onRealAuthNameWithTip(const std::string& message) {
    MicroServiceApi::realName().roomRealNameTipData = {.toTip = true, .msg = message};
    theHallEventMgr->sendUiHandler(EVENT_REALAUTH_NAME_TIP, message);
}

// Only writes to the log; no screen is told.
void onUserThousandFaces(const std::string& profile) { log::info("onUserThousandFaces {}", profile); }

}  // namespace

void registUserHandlers(const Owner* listener) {
    using Plaza = PlazaSession::EventType;
    const HostRelay plaza(*thePlazaSession, listener);
    plaza.relay(Plaza::EVENT_USER_UPDATE, EVENT_USER_UPDATE);
    plaza.relay(Plaza::EVENT_MODIFY_PASSWORD, EVENT_MODIFY_PASSWORD);
    plaza.relay(Plaza::EVENT_MODIFY_NICKNAME, EVENT_MODIFY_NICKNAME);
    plaza.on(Plaza::EVENT_USER_THOUSAND_FACES, onUserThousandFaces);
    plaza.on(Plaza::EVENT_UPDATE_ARISTOCRAT_INFO, onUpdateAristocratInfo);
    plaza.on(Plaza::EVENT_REAL_AUTH_NAME, onRealAuthName);

    plaza.on(Plaza::EVENT_ITEM_UPDATE, onItemUpdate);
    plaza.relay(Plaza::EVENT_BUY_ITEM, EVENT_BUY_ITEM);
    plaza.relay(Plaza::EVENT_BUY_MALL, EVENT_BUY_MALL);
    plaza.relay(Plaza::EVENT_MALL_QUERY_MALL_ITEM_INFO, EVENT_MALL_QUERY_MALL_ITEM_INFO);
    plaza.relay(Plaza::EVENT_EQUIP_SLOT_EQUIP, EVENT_EQUIP_SLOT_EQUIP);
    plaza.relay(Plaza::EVENT_EQUIP_SLOT_UNWIELD, EVENT_EQUIP_SLOT_UNWIELD);

    plaza.on(Plaza::EVENT_USER_QUERY_GAME_PROFILE, onUserGameProfile);
    plaza.on(Plaza::EVENT_USER_QUERY_GAME_STAGE, onUserQueryGameStage);
    plaza.relay(Plaza::EVENT_USER_QUERY_GAME_STAGE_RESULT, EVENT_USER_QUERY_GAME_STAGE_RESULT);

    const HostRelay app(*theAppDelegateBase, listener);
    app.relay(AppDelegateBase::EventType::CustomFaceDownloaded, EVENT_CUSTOM_FACE_DOWNLOADED);
    app.relay(AppDelegateBase::EventType::CustomFaceChoosed, EVENT_CUSTOM_FACE_CHOOSED);

    const HostRelay room(*theRoomController, listener);
    // The room controller and the plaza session both have an event of this name, one delivering a
    // text and the other a bool. Each must stay bound to its own handler.
    room.on(RoomController::EventType::EVENT_REAL_AUTH_NAME, onRealAuthNameWithTip);
}

}  // namespace qx
