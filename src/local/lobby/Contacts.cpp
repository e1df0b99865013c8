#include "local/lobby/Contacts.h"

#include "local/Ledger.h"
#include "local/lobby/Lobby.h"

namespace qx::local::contacts {

namespace {

constexpr int MAX_CONTACTS = 100;

Database& db() { return theLedger->db(); }

bool isFull(UserId userId) {
    return db().number("SELECT count(*) FROM contacts WHERE user = ?", userId) >= MAX_CONTACTS;
}

}  // namespace

bool areFriends(UserId one, UserId other) {
    return db().first("SELECT 1 FROM contacts WHERE user = ? AND other = ?", one, other).has_value();
}

UserSearchResult cardOf(UserId userId) {
    const UserProfile user = theLedger->user(userId).value_or(UserProfile{});
    const int level = theLedger->aristocrat(userId).value_or(AristocratInfo{}).level;
    return {userId, user.nickname, level, user.signature, user.customFace, user.faceId};
}

std::map<UserId, Contact> of(UserId userId) {
    std::map<UserId, Contact> contacts;
    for (const Row& row :
         db().query("SELECT id, type, last_login FROM contacts JOIN users ON id = other WHERE user = ?", userId)) {
        const UserId other = row.integer(0);
        const bool online = row.integer(1) == UT_ROBOT || theLobby->sessionOf(other);
        contacts[other] = {.user = cardOf(other), .online = online, .logoutTime = online ? 0 : row.int64(2)};
    }
    return contacts;
}

std::vector<FriendApplication> applications(UserId userId) {
    std::vector<FriendApplication> waiting;
    for (const Row& row :
         db().query("SELECT applicant, message FROM applications WHERE user = ? ORDER BY rowid", userId))
        waiting.push_back({cardOf(row.integer(0)), row.text(1)});
    return waiting;
}

AddFriendResult apply(UserId applicant, UserId userId, const std::string& message) {
    const auto user = theLedger->user(userId);
    if (!user || userId == applicant || areFriends(applicant, userId)) return ADD_FRIEND_ERR_FAILED;
    if (isFull(applicant)) return ADD_FRIEND_ERR_FULL;
    if (isFull(userId)) return ADD_FRIEND_ERR_CONTACT_FULL;
    if (user->userType == UT_ROBOT) {
        befriend(applicant, userId);
        return ADD_FRIEND_ERR_SUCCESS;
    }
    db().run("INSERT OR REPLACE INTO applications VALUES (?, ?, ?)", userId, applicant, message);
    if (PlazaSession* session = theLobby->sessionOf(userId))
        session->push(PlazaSession::EventType::EVENT_CONTACT_USER_VERIFY, {cardOf(applicant), message});
    return ADD_FRIEND_ERR_VERIFING;
}

void answer(UserId userId, UserId applicant, ContactVerifyAnswer answer) {
    theLedger->transact([&] {
        if (db().run("DELETE FROM applications WHERE user = ? AND applicant = ?", userId, applicant) == 0) return false;
        if (answer != CONTACT_VERIFY_R_AGREED) return true;
        if (isFull(userId) || isFull(applicant)) return false;
        befriend(userId, applicant);
        return true;
    });
}

void befriend(UserId one, UserId other) {
    db().run("INSERT OR IGNORE INTO contacts VALUES (?1, ?2), (?2, ?1)", one, other);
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

}  // namespace qx::local::contacts
