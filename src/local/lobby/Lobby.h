// The local lobby server: keeps who is logged in, and pushes every change of the ledger to that user.
#pragma once

#include "host/PlazaSession.h"
#include "local/lobby/FriendTeams.h"
#include "local/lobby/Teams.h"

namespace qx::local {

class Connection;

class Lobby : public LobbyServer, public Owner {
public:
    Lobby();

    std::unique_ptr<LobbyConnection> connect(PlazaSession& session) override;

    // Null unless the user is logged in.
    PlazaSession* sessionOf(UserId userId) const;
    Connection* connectionOf(UserId userId) const;
    // The user's earlier connection, if any, is told that he logged in elsewhere.
    void admit(UserId userId, Connection& connection);
    // The user's connection has ended: he is no longer online, and leaves his teams.
    void drop(UserId userId, const Connection& connection);
    // The connection whose login waits for an account validation.
    Weak<Connection> validating;

    // Tells the user how many quest rewards wait for him: the whole count after a login, then each change.
    void tellRewardCount(UserId userId, bool afterLogin);

    // Tells everyone of a change made through theWorld->room().
    void roomChanged(int roomId);
    void broadcast(MsgType type, const std::string& text);

    // Set by the room servers: the room where a user's hand is running or 0, and the matches he is signed up for.
    Callback<int(UserId)> lockedRoomOf;
    Callback<std::vector<int>(UserId)> signedRoomsOf;
    // Tells the user his unread letters (his board's) and system mails.
    void tellUnreadMail(UserId userId, int letters, int mails);

    Teams teams;
    FriendTeams friendTeams;

    // Faults, for the control commands.
    bool reachable = true;
    std::optional<LoginResult> nextRefusal;
    std::optional<ValidateReason> nextValidation;

private:
    std::map<UserId, Weak<Connection>> _online;
    std::map<UserId, int> _rewardCounts;  // as last told
    Alias<LobbyServer> _name{theLobbyServer, *this};
};

inline Singleton<Lobby> theLobby;

UserSnapshot snapshotOf(UserId userId);
std::vector<GameBoxInfo> gameBoxesOf(UserId userId);
void addLobbyCommands(const Owner* owner);

// Lets the world's bots broadcast now and then, for as long as the lobby lives.
void startBotBroadcasts(Lobby& lobby);

}  // namespace qx::local
