/*
 * Brings up the host's singletons as members of one struct and takes them down with it, then
 * applies a first setting.
 */
#include "host/Host.h"

#include "engine/Director.h"
#include "host/AppDelegateBase.h"
#include "host/Config.h"
#include "host/ConfigStore.h"
#include "host/GameAppRuntime.h"
#include "host/PlazaController.h"
#include "host/PlazaSession.h"
#include "host/channel/ChannelSdk.h"
#include "host/room/RoomController.h"
#include "host/room/SessionMgr.h"

namespace qx {

// Members are built from top to bottom and destroyed from bottom to top, so the order of these
// lines is the start-up order: an object may use those above it in its constructor and destructor,
// but not those below.
struct Host::Members {
    Installed<ConfigFiles> configFiles{theConfigFiles};
    Installed<ConfigStore> configStore{theConfigStore};
    Installed<ObjectMgr> objectMgr{theObjectMgr};
    Installed<ScriptMgr> scriptMgr{theScriptMgr};
    Installed<Myself> myself{theMyself};
    Installed<UserGameInfoMgr> userGameInfoMgr{theUserGameInfoMgr};
    Installed<ChannelSdk> channelSdk{theChannelSdk};
    Installed<PlazaSession> plazaSession{thePlazaSession};
    Installed<GameAppRuntime> gameAppRuntime{theGameAppRuntime};
    Installed<PlazaController> plazaController{thePlazaController};
    Installed<SessionMgr> sessionMgr{theSessionMgr};
    Installed<RoomController> roomController{theRoomController};
    Installed<AppDelegateBase> appDelegate{theAppDelegateBase};
};

Host::Host() : _members(std::make_unique<Members>()) {
    // The settings can be read here because the members are complete before the constructor's body
    // runs.
    theDirector->setDecorationsShown(theConfigStore->GetBoolConfig(CONFIG_BOOL_SHOW_ANIMATION));
}

// Defaulted here, where Members is a complete type, as unique_ptr needs to delete it.
Host::~Host() = default;

}  // namespace qx
