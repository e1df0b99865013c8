/*
 * Looks up a game's program by name and runs it on a room session, keeping the session and the
 * started flag while it plays. A start clears the previous game, publishes the new session and
 * then calls the program; leaving clears the same state and brings the lobby back through the
 * loop.
 */
#include "host/GameAppRuntime.h"

#include "base/Log.h"
#include "base/Loop.h"
#include "host/PlazaController.h"
#include "host/PlazaSession.h"
#include "host/room/RoomSession.h"

namespace qx {

const GameAppRuntime::Program* GameAppRuntime::findProgram(std::string_view name) const {
    const auto found = _programs.find(name);
    return found == _programs.end() ? nullptr : &found->second;
}

PlazaSession* GameAppRuntime::GetPlazaSession() const { return thePlazaSession.get(); }

bool GameAppRuntime::start(const GameAppInfo& appInfo, RoomSession* session, Run run) {
    Reset();
    _lastRun = run;
    const Program* program = findProgram(appInfo.app);
    const int roomId = session ? session->GetId() : 0;
    if (!program) log::error("no game program is called \"{}\"", appInfo.app);
    // A game whose download broke off has no program on the device yet.
    if (!appInfo.IsInstalled() && !appInfo.IsBuiltIn()) log::warn("the game {} is not installed", appInfo.gameId);
    // A refused start is still announced, with room id 0 when there is no session.
    if (!program || !session || (!appInfo.IsInstalled() && !appInfo.IsBuiltIn())) {
        raise(EventType::EVENT_START_APP, false, roomId, appInfo.gameId);
        return false;
    }
    // Both are set before the program's start runs, because the scene it shows already asks for
    // the session.
    _session = session;
    _started = true;
    if (!program->start()) Reset();
    // The flag is read again after the call: a program that fails, or that calls Exit() from
    // within its own start, is reported as false.
    raise(EventType::EVENT_START_APP, _started, roomId, appInfo.gameId);
    return _started;
}

void GameAppRuntime::prepare(const GameAppInfo& appInfo) const {
    const Program* program = findProgram(appInfo.app);
    if (program && program->prepare) program->prepare();
}

void GameAppRuntime::StartCustomRoomScene(const GameAppInfo* appInfo, GameTreeNode* node) {
    const Program* program = appInfo ? findProgram(appInfo->app) : nullptr;
    if (program && program->showRooms)
        program->showRooms(node);
    else
        log::error("the game {} has no room scene of its own", appInfo ? appInfo->gameId : 0);
}

void GameAppRuntime::StartReplay(const GameAppInfo* appInfo, const std::string& path) {
    const Program* program = appInfo ? findProgram(appInfo->app) : nullptr;
    if (program && program->replay)
        program->replay(path);
    else
        log::error("the game {} plays no replays", appInfo ? appInfo->gameId : 0);
}

// The game's own handlers are still running when it asks to leave, so the lobby comes back on the next frame.
void GameAppRuntime::Exit() {
    // The first call clears the flag, so a second one in the same frame posts nothing.
    if (!_started) return;
    // This must come before the post, since Reset() renews the owner under which the callback is
    // posted.
    Reset();
    theLoop->post(&_exit, [this] {
        raise(EventType::EVENT_EXIT_APP);
        if (thePlazaController) thePlazaController->swithToHallScene();
    });
}

void GameAppRuntime::Reset() {
    _exit.renew();
    _session.reset();
    _started = false;
}

}  // namespace qx
