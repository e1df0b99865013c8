// Keeps one match room reachable, on a room session of its own, while the user is in the lobby or plays elsewhere:
// logs in, follows the match instance that concerns the user, signs up and quits, and starts the game in time.
// theMatchRoomDaemons makes and owns the daemons.
#pragma once

#include "base/Owner.h"
#include "base/Singleton.h"
#include "host/Codes.h"
#include "host/room/RoomCodes.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qx {

class GameTreeNode;
class GameUser;
class Match;
class MatchInstance;
class Node;
class RoomSession;
struct RoomInfo;

class MatchRoomDaemon : public Owner {
public:
    // Until the last minute of the sign-up stage, or the match's own minutes, entry cannot be confirmed.
    static constexpr int DEFAULT_ENTRY_WINDOW_SECONDS = 60;

    explicit MatchRoomDaemon(RoomInfo& roomInfo);
    ~MatchRoomDaemon();

    RoomInfo* getRoomInfo() const { return _roomInfo; }
    RoomSession* getRoomSession() const;
    const std::string& getMatchName() const { return _matchName; }
    void setMatchName(std::string name) { _matchName = std::move(name); }
    int getSort() const { return _sort; }
    void setSort(int sort) { _sort = sort; }
    bool isConnected() const { return _isConnect; }
    bool isReConnect() const { return _isReConnect; }
    void setReConnect(bool reconnect) { _isReConnect = reconnect; }
    bool isRestartApp() const { return _isRestartApp; }
    bool isSigning() const { return _signing; }

    // The session's life
    void initRoomSession();
    void connect();
    // For a user whom the lobby server reports as signed up already.
    void reconnectAfterRestart() {
        _isReConnect = _isRestartApp = true;
        connect();
    }
    // Closes the session and stops listening.
    void reset();

    // Sign-up, quit and start
    void signMatch();
    // False when a sign-up is under way, or cannot be sent.
    bool sign();
    void quit();
    bool canSignMatch() const;
    bool isSignedMatch() const;
    bool isEnterRoom() const;
    bool confirmEntryMatch();
    void startApp();
    void openMatchInfoLayer();
    void openMatchPrepareLayer();

    MatchInstance* getCurrentInstance() const;
    Match* getMatch() const;
    const std::string& getRewardDetail() const;
    const std::string& getMatchDetail() const;
    int getMatchStage() const;
    int getMatchMode() const;
    // Seconds until the sign-up stage ends, or until the match opens when no instance is followed.
    int remainingSeconds() const;

    // The name of the floating countdown, while one is due.
    const std::optional<std::string>& getMatchTimer() const { return _matchTimerName; }
    void setMatchTimerName();
    void addMatchTimer();
    void removeMatchTimer();

private:
    void login();
    void registerSessionHandlers();
    void registerMatchHandlers();
    GameUser* me() const;
    bool isLoopMatch() const;
    bool gameRunsOnSession() const;

    void onConnectSuccess();
    void onConnectFailed(int code, const std::string& text);
    void onConnectClosed();
    void onLoginSuccess();
    void onLoginFailed(LoginResult code, const std::string& text, int detail);
    void onInfoInitFinished();
    void onLoginOtherWhere();
    void onMatchEnded(int value);

    void onSignMatch(SignMatchResult code);
    void onQuitMatch(QuitMatchResult code);
    void onMatchStatusUpdate(MatchInstance& instance);
    void onUserUpdate(GameUser& user);
    void onRoomMsg(MsgType type, unsigned flags, const std::string& text);
    void onRoomInfoUpdate();
    void onSwitchToHallScene();
    void onStartGameApp(bool started, int roomId, int gameId);

    Weak<RoomInfo> _roomInfo;
    Weak<RoomSession> _roomSession;
    Weak<MatchInstance> _currentInstance;
    bool _isConnect = false;
    bool _isReConnect = false;
    bool _isRestartApp = false;
    bool _signing = false;
    bool _isStarting = false;
    bool _isSwitchGameApp = false;
    std::string _deviceId;
    std::string _matchName;
    int _sort = 0;
    std::optional<std::string> _matchTimerName;
    Weak<Node> _timerLayer;
    int _gameId = 0;
    Owner _bus;  // the lobby-bus handlers, which reset() drops
};

// The match rooms that the server says the user signed up for in this login, until their daemons reconnect.
struct MatchSignedRecord {
    std::vector<int> matchRoomsSigned;
};

// Whether the match page is shown, for the whole run.
struct MatchSceneRecord {
    bool _inMatchScene = false;
};

// The daemons of this login, one per match room.
class MatchRoomDaemons : public Owner {
public:
    static MatchSignedRecord& signedRooms();
    static MatchSceneRecord& scene();

    // Closes the daemons' room sessions whenever the lobby's login state is cleaned.
    MatchRoomDaemons();
    ~MatchRoomDaemons();

    // The room's daemon, made if need be; null for anything but a match room.
    MatchRoomDaemon* addMatchRoomDaemon(RoomInfo* roomInfo, const GameTreeNode* treeNode = nullptr);
    MatchRoomDaemon* findMatchRoomDaemon(int roomId) const;
    // In the order of their making.
    std::vector<MatchRoomDaemon*> matchRoomDaemonList() const;
    // Reconnects the daemons of the lobby's matchRoomsSigned, and empties it.
    void loadMatchRoomSigned();
    // Shows the floating countdowns again, in a new scene.
    void checkMatchRoomTimerLayer();

private:
    struct RoomDaemon {
        int roomId;
        std::unique_ptr<MatchRoomDaemon> daemon;
    };

    void clean();

    std::vector<RoomDaemon> _daemons;
};

inline Singleton<MatchRoomDaemons> theMatchRoomDaemons;

}  // namespace qx
