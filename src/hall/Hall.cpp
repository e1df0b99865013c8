/*
 * Builds the lobby's managers as one block of members, points the micro-service API at the
 * configured server and opens the login scene. Managers reach each other through global singletons
 * rather than constructor arguments, so the order of the fields in Members is the only statement
 * of who may use whom. The constructor's body runs once the whole block exists, and start() is a
 * separate, later step.
 */
#include "hall/Hall.h"

#include "hall/config/ConfigMgr.h"
#include "hall/config/GameHideListCfg.h"
#include "hall/config/QxAppHelper.h"
#include "hall/config/RoomConfig.h"
#include "hall/controller/GameClientLibUtilImp.h"
#include "hall/controller/RoomEntry.h"
#include "hall/controller/relays/HostRelay.h"
#include "hall/core/AppPushHelper.h"
#include "hall/core/MatchRoomDaemon.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/core/PayEventMgr.h"
#include "hall/core/PopUpMgr.h"
#include "hall/core/QxApiClient.h"
#include "hall/core/QxApiRequest.h"
#include "hall/core/QxClientLogic.h"
#include "hall/core/UpdateMgr.h"
#include "hall/mgrs/AnalyticsHelper.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallCacheMgr.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/PlazaQuestMgr.h"
#include "hall/mgrs/TimerCenter.h"
#include "hall/routes/LoginRoutes.h"
#include "hall/tools/LoginStateHelper.h"
#include "hall/ui/login/ConsentLayers.h"
#include "hall/ui/login/LoginScene.h"

namespace qx {

// A constructor may use only what stands above it.
struct Hall::Members {
    // Two type arguments, because GameClientLibUtil has pure virtual methods and cannot be made
    // itself; callers reach the overrides through the base type.
    Installed<GameClientLibUtil, GameClientLibUtilImp> util{theGameClientLibUtil};
    Installed<ConfigMgr> config{theConfigMgr};
    Installed<GameHideListCfg> hideRules{theGameHideListCfg};
    Installed<RoomConfig> roomConfig{theRoomConfig};
    Installed<AnalyticsHelper> analytics{theAnalyticsHelper};
    Installed<QxApiClient> apiClient{theQxApiClient};
    Installed<QxApiRequest> apiRequest{theQxApiRequest};
    Installed<QxClientLogic> clientLogic{theQxClientLogic};
    Installed<QxAppHelper> appHelper{theQxAppHelper};
    Installed<RoomEntry> roomEntry{theRoomEntry};
    Installed<AudioMgr> audio{theAudioMgr};
    Installed<TimerCenter> timers{theTimerCenter};
    Installed<HallDataMgr> data{theHallDataMgr};
    Installed<HallEventMgr> events{theHallEventMgr};
    Installed<MicroServiceApi> microServices{theMicroServiceApi};
    Installed<PayEventMgr> payment{thePayEventMgr};
    Installed<HallCacheMgr> caches{theHallCacheMgr};
    Installed<UpdateMgr> updates{theUpdateMgr};
    Installed<AppPushHelper> push{theAppPushHelper};
    Installed<PlazaQuestMgr> quests{thePlazaQuestMgr};
    Installed<LoginStateHelper> loginState{theLoginStateHelper};
    Installed<PopUpMgr> popUps{thePopUpMgr};
    Installed<MatchRoomDaemons> matchDaemons{theMatchRoomDaemons};
    // Last, as it registers the handlers of the managers above.
    Installed<HostRelays> relays{theHostRelays};
};

// make_unique finishes every field of Members before the body begins, so the body may use any
// manager, whatever its place in the list.
Hall::Hall() : _members(std::make_unique<Members>()) {
    // Must stay first: the domain and the stage set below are read from this manager.
    theConfigMgr->loadConfig();
    theMicroServiceApi->setApiDomain(theConfigMgr->GetUrl(CONFIG_URL_API_DOMAIN2));
    theMicroServiceApi->setApiStage(theConfigMgr->apiStage());
    theMicroServiceApi->updateAppProperties();
}

// Defined here, where Members is complete: unique_ptr needs the full type to delete it, and the
// header only declares it.
Hall::~Hall() = default;

void Hall::start() { ROUTE_LOGIN_SCENE.open(false); }

// Needs no Hall, as it is static and reads only the screens' own constants. A further layout for
// the first screen has to be added by hand.
std::vector<std::string> Hall::firstLayouts() {
    return {LoginScene::RESOURCE_FILENAME, LoginScene::BACKGROUND_ANIMATION, ConsentLayer::RESOURCE_FILENAME};
}

}  // namespace qx
