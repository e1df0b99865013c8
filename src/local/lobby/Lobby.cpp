/*
 * Maps each logged-in user to his connection and carries news from the ledger, the rooms and the
 * game boxes to his session. A connection enters through connect, becomes visible to the rest with
 * admit and leaves with drop. When the ledger reports a changed user, the whole snapshot is built
 * anew and sent, followed by any change in his reward count. Users without a session are passed
 * over silently.
 */
#include "local/lobby/Lobby.h"

#include "base/Lookup.h"
#include "local/Control.h"
#include "local/Ledger.h"
#include "local/People.h"
#include "local/Quests.h"
#include "local/World.h"
#include "local/lobby/Connection.h"
#include "local/lobby/Contacts.h"
#include "local/rooms/GameBoxes.h"

namespace qx::local {

namespace {

// Items and VIP periods run out, and days end, without any transaction.
constexpr double REFRESH_SECONDS = 60;

}  // namespace

UserSnapshot snapshotOf(UserId userId) {
    UserSnapshot user{.profile = theLedger->user(userId).value_or(UserProfile{}),
                      .items = theLedger->items(userId),
                      .equipSlots = theLedger->equipSlots(userId),
                      .games = theLedger->games(userId),
                      .quests = theQuests->of(userId),
                      .contacts = contacts::of(userId)};
    // The entry is left out for a user without a record.
    if (const auto vip = theLedger->aristocrat(userId)) user.aristocrat[theWorld->aristocratScheme] = *vip;
    // A game he has not played yet is a record of no rounds: a missing record reads as a player of long standing.
    for (const auto& [gameId, game] : theWorld->catalog().games)
        user.games.try_emplace(gameId, UserGameInfo{userId, gameId});
    return user;
}

Lobby::Lobby() {
    // Shared by the ledger event and the timer. The snapshot goes first, so the session has the
    // new quests before it hears that the reward count changed.
    const auto pushUser = [this](UserId userId) {
        if (PlazaSession* session = sessionOf(userId)) {
            session->receiveUser(snapshotOf(userId));
            tellRewardCount(userId, false);
        }
    };
    theLedger->events().on(Ledger::EVENT_USER_CHANGED, this, pushUser);
    theGameBoxes->onChange = {this, [this](UserId owner) {
                                  if (PlazaSession* session = sessionOf(owner))
                                      session->receiveGameBoxes(gameBoxesOf(owner));
                              }};
    theLoop->every(this, REFRESH_SECONDS, [this, pushUser] {
        for (const auto& [userId, connection] : _online) pushUser(userId);
    });
    addLobbyCommands(this);
    startBotBroadcasts(*this);
}

std::unique_ptr<LobbyConnection> Lobby::connect(PlazaSession& session) {
    // Null stands for a server that cannot be reached.
    return reachable ? std::make_unique<Connection>(session) : nullptr;
}

Connection* Lobby::connectionOf(UserId userId) const {
    const auto* connection = findIn(_online, userId);
    return connection ? connection->get() : nullptr;
}

PlazaSession* Lobby::sessionOf(UserId userId) const {
    const Connection* connection = connectionOf(userId);
    return connection ? &connection->session() : nullptr;
}

void Lobby::admit(UserId userId, Connection& connection) {
    // The earlier connection is hung up while it is still on record; the assignment below then
    // puts the new one in its place. Admitting the same connection again hangs nothing up.
    if (Connection* earlier = connectionOf(userId); earlier && earlier != &connection) earlier->hangUp(true);
    _online[userId] = &connection;
    theControl->currentUser = userId;
}

void Lobby::drop(UserId userId, const Connection& connection) {
    // If a user logs in a second time and his first connection ends later, the record names the
    // second, and he stays online and in his teams.
    if (connectionOf(userId) != &connection) return;
    // Erased first, so sessionOf gives null for him while friendTeams.exit runs and only the
    // remaining members are told.
    _online.erase(userId);
    thePeople->loggedOut(userId);
    teams.quit(userId);
    friendTeams.exit(userId);
}

void Lobby::tellRewardCount(UserId userId, bool afterLogin) {
    PlazaSession* session = sessionOf(userId);
    if (!session) return;
    const auto quests = theQuests->of(userId);
    const int count = static_cast<int>(std::ranges::count_if(
        quests, [](const auto& entry) { return entry.second.IsComplete() && !entry.second.progress.rewarded; }));
    // The new count is stored on both paths, so later changes are measured from what was last
    // told. Going from 2 to 3 sends 1, from 3 to 1 sends -2, and an equal count sends nothing. A
    // user not seen before starts from 0.
    const int before = std::exchange(_rewardCounts[userId], count);
    if (afterLogin)
        session->push(PlazaSession::EventType::EVENT_QUERY_QUEST_REWARD_COUNT, userId, count);
    else if (count != before)
        session->push(PlazaSession::EventType::EVENT_QUEST_REWARD_COUNT_CHANGE, userId, count - before);
}

void Lobby::tellUnreadMail(UserId userId, int letters, int mails) {
    if (PlazaSession* session = sessionOf(userId))
        session->push(PlazaSession::EventType::EVENT_UNREAD_LETTER_COUNT, letters, mails);
}

void Lobby::roomChanged(int roomId) {
    const RoomInfo* room = theWorld->room(roomId);
    // An unknown room id sends nothing, and entries whose connection is gone are skipped.
    for (const auto& [userId, connection] : _online)
        if (room && connection) connection->session().receiveRooms({*room});
}

void Lobby::broadcast(MsgType type, const std::string& text) {
    for (const auto& [userId, connection] : _online)
        if (connection)
            connection->session().push(PlazaSession::EventType::EVENT_PLAZA_MESSAGE, type, MSG_FLAG_SHOW_SCROLLER,
                                       text);
}

}  // namespace qx::local
