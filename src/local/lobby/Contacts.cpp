/*
 * Keeps friendships and applications in the ledger's database. An application enters through
 * apply, which either lets a bot settle it at once or stores it; answer later removes the stored
 * row and may end in befriend. A friendship is two rows, one for each direction, so a query by
 * user alone finds all his friends. After befriend or remove, both users are touched, so that
 * their sessions hear of the change.
 */
#include "local/lobby/Contacts.h"

#include "local/Ledger.h"
#include "local/Mails.h"
#include "local/People.h"
#include "local/Quests.h"
#include "local/lobby/Lobby.h"

namespace qx::local::contacts {

namespace {

constexpr int MAX_CONTACTS = 100;
constexpr int MAX_APPLICATIONS = 100;
constexpr const char* SCHEMA = "CREATE TABLE IF NOT EXISTS bot_answers (bot INTEGER PRIMARY KEY, answer INTEGER);";

Database& db() { return theLedger->db(); }

// A bot that was never instructed has no row and reads as Agree, so Agree has to stay the
// enumerator with value 0. The table is defined here as well because this can run before the first
// setBotAnswer.
BotAnswer botAnswer(UserId bot) {
    db().define(SCHEMA);
    return static_cast<BotAnswer>(db().number("SELECT answer FROM bot_answers WHERE bot = ?", bot));
}

bool isFull(UserId userId) {
    return db().number("SELECT count(*) FROM contacts WHERE user = ?", userId) >= MAX_CONTACTS;
}

}  // namespace

// One direction is enough to ask for, since befriend and remove write both rows together.
bool areFriends(UserId one, UserId other) {
    return db().first("SELECT 1 FROM contacts WHERE user = ? AND other = ?", one, other).has_value();
}

UserSearchResult cardOf(UserId userId) {
    const UserProfile user = theLedger->user(userId).value_or(UserProfile{});
    const int level = theLedger->aristocrat(userId).value_or(AristocratInfo{}).level;
    const std::string signature = user.signature.empty() ? thePeople->mottoOf(userId) : user.signature;
    return {userId, user.nickname, level, signature, user.customFace, user.faceId};
}

std::map<UserId, Contact> of(UserId userId) {
    std::map<UserId, Contact> contacts;
    for (const Row& row : db().query("SELECT other FROM contacts WHERE user = ?", userId)) {
        const UserId other = row.integer(0);
        const Presence presence = thePeople->presenceOf(other);
        Contact& contact =
            contacts[other] = {.user = cardOf(other), .online = presence.online, .logoutTime = presence.logoutTime};
        // A contact who is offline, or online in room 0, keeps an empty locations map.
        if (presence.online && presence.roomId != 0) contact.locations[presence.roomId] = {presence.roomId};
    }
    return contacts;
}

namespace {

FriendApplication applicationOf(UserId applicant, const std::string& message) {
    return {cardOf(applicant), message, thePeople->presenceOf(applicant).online};
}

}  // namespace

std::vector<FriendApplication> applications(UserId userId) {
    std::vector<FriendApplication> waiting;
    for (const Row& row :
         db().query("SELECT applicant, message FROM applications WHERE user = ? ORDER BY rowid", userId))
        waiting.push_back(applicationOf(row.integer(0), row.text(1)));
    return waiting;
}

AddFriendResult apply(UserId applicant, UserId userId, const std::string& message) {
    const auto user = theLedger->user(userId);
    // All refusals come before the first write, so a refused application changes nothing. An
    // unknown user, the applicant himself and an existing friend give the same result.
    if (!user || userId == applicant || areFriends(applicant, userId)) return ADD_FRIEND_ERR_FAILED;
    // The limit counts existing friends: with 99 the applicant passes, with 100 he is refused.
    // befriend checks no limit itself, so both sides are tested here.
    if (isFull(applicant)) return ADD_FRIEND_ERR_FULL;
    if (isFull(userId)) return ADD_FRIEND_ERR_CONTACT_FULL;
    if (db().number("SELECT count(*) FROM applications WHERE user = ?", userId) >= MAX_APPLICATIONS)
        return ADD_FRIEND_ERR_REQ_FULL;
    if (user->userType == UT_ROBOT && botAnswer(userId) != BotAnswer::Wait) {
        if (botAnswer(userId) == BotAnswer::Refuse) return ADD_FRIEND_ERR_DENIED;
        befriend(applicant, userId);
        return ADD_FRIEND_ERR_SUCCESS;
    }
    db().run("INSERT OR REPLACE INTO applications VALUES (?, ?, ?)", userId, applicant, message);
    // A user who is not logged in gets no event; the stored row still shows up in applications().
    if (PlazaSession* session = theLobby->sessionOf(userId))
        session->push(PlazaSession::EventType::EVENT_CONTACT_USER_VERIFY, applicationOf(applicant, message));
    return ADD_FRIEND_ERR_VERIFING;
}

void answer(UserId userId, UserId applicant, ContactVerifyAnswer answer) {
    theLedger->transact([&] {
        // Without a stored application there is nothing to answer, so a second answer to the same
        // one cannot create a friendship.
        if (db().run("DELETE FROM applications WHERE user = ? AND applicant = ?", userId, applicant) == 0) return false;
        if (answer != CONTACT_VERIFY_R_AGREED) return true;
        // Returning false undoes the delete above: the application stays and can be answered again
        // once there is room.
        if (isFull(userId) || isFull(applicant)) return false;
        befriend(userId, applicant);
        return true;
    });
}

void befriend(UserId one, UserId other) {
    theLedger->transact([&] {
        // No inserted row means the two were friends already; leaving here keeps the quest event
        // from being counted twice.
        if (db().run("INSERT OR IGNORE INTO contacts VALUES (?1, ?2), (?2, ?1)", one, other) == 0) return true;
        theQuests->count(one, quest_event::FRIEND);
        theQuests->count(other, quest_event::FRIEND);
        return true;
    });
    theLedger->touch(one);
    theLedger->touch(other);
}

bool remove(UserId one, UserId other) {
    if (db().run("DELETE FROM contacts WHERE (user, other) IN (VALUES (?1, ?2), (?2, ?1))", one, other) == 0)
        return false;
    theLedger->touch(one);
    theLedger->touch(other);
    return true;
}

void leaveOnBoard(UserId sender, UserId friendId, const std::string& text) {
    mails::send(friendId, mails::BOARD, sender, "留言", text);
    theQuests->count(sender, quest_event::BOARD);
}

void touchFriendsOf(UserId userId) {
    for (const Row& row : db().query("SELECT other FROM contacts WHERE user = ?", userId))
        theLedger->touch(row.integer(0));
}

void setBotAnswer(UserId bot, BotAnswer answer) {
    db().define(SCHEMA);
    db().run("INSERT OR REPLACE INTO bot_answers VALUES (?, ?)", bot, static_cast<int>(answer));
}

}  // namespace qx::local::contacts
