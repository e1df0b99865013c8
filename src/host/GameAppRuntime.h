// Runs a game as a sub-application on a room session. Every game's program is compiled in and found by name.
#pragma once

#include "base/Singleton.h"
#include "host/EventSource.h"
#include "host/GameAppInfo.h"

#include <map>

namespace qx {

class GameTreeNode;
class PlazaSession;

class GameAppRuntime : public EventSource {
public:
    struct EventType {
        // Whether it started, room id, game id.
        static constexpr Event<bool, int, int> EVENT_START_APP{};
        static constexpr Event<> EVENT_EXIT_APP{};
    };

    struct Program {
        // Readies what the game's scene will need, while one of its rooms is being entered.
        Callback<void()> prepare;
        // Shows the game's scene; GetRoomSession() is valid by then. False when it cannot start.
        Callback<bool()> start;
        // Only for a game with a room scene, or replays, of its own.
        Callback<void(GameTreeNode*)> showRooms;
        Callback<void(const std::string& path)> replay;
    };

    void registerProgram(std::string name, Program program) { _programs[std::move(name)] = std::move(program); }
    const Program* findProgram(std::string_view name) const;

    PlazaSession* GetPlazaSession() const;
    // Null outside a game.
    RoomSession* GetRoomSession() const { return _session; }
    bool IsStarted() const { return _started; }

    // A replay runs as a game on the replay's own session.
    enum class Run { Game, Replay };
    bool start(const GameAppInfo& appInfo, RoomSession* session, Run run = Run::Game);
    // A room of the game is being entered: the game may ready its scene meanwhile.
    void prepare(const GameAppInfo& appInfo) const;
    // Whether the last game that started was a replay, also once it has ended: the lobby then goes back to where the
    // replay was chosen.
    bool WasReplay() const { return _lastRun == Run::Replay; }
    void StartCustomRoomScene(const GameAppInfo* appInfo, GameTreeNode* node);
    void StartReplay(const GameAppInfo* appInfo, const std::string& path);
    // Ends the game. On the next frame EVENT_EXIT_APP is raised and the lobby scene comes back.
    void Exit();
    // Forgets the game without an event or a change of scene, as before a move to another room.
    void Reset();

private:
    std::map<std::string, Program, std::less<>> _programs;
    Weak<RoomSession> _session;
    bool _started = false;
    Run _lastRun = Run::Game;
    Owner _exit;
};

inline Singleton<GameAppRuntime> theGameAppRuntime;

}  // namespace qx
