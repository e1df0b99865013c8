#include "local/Mails.h"

#include "base/Clock.h"
#include "local/Ledger.h"

namespace qx::local::mails {

namespace {

constexpr const char* SCHEMA = R"(
CREATE TABLE IF NOT EXISTS mails (id INTEGER PRIMARY KEY AUTOINCREMENT, user INTEGER, type INTEGER, sender INTEGER,
    title TEXT, body TEXT, created INTEGER, read INTEGER);
)";

Database& db() {
    theLedger->db().define(SCHEMA);
    return theLedger->db();
}

}  // namespace

std::int64_t send(UserId to, int type, UserId sender, const std::string& title, const std::string& body) {
    std::int64_t id = 0;
    theLedger->transact([&] {
        db().run("INSERT INTO mails (user, type, sender, title, body, created, read) VALUES (?, ?, ?, ?, ?, ?, 0)", to,
                 type, sender, title, body, theClock->serverNow());
        id = db().number("SELECT max(id) FROM mails WHERE user = ?", to);
        theLedger->touch(to);
        return true;
    });
    return id;
}

std::vector<Mail> of(UserId userId, std::optional<int> type) {
    std::vector<Mail> found;
    for (const Row& row : db().query("SELECT id, type, sender, title, body, created, read FROM mails WHERE user = ?1 "
                                     "AND (?2 < 0 OR type = ?2) ORDER BY id DESC",
                                     userId, type.value_or(-1)))
        found.push_back({row.int64(0), row.integer(1), row.integer(2), row.text(3), row.text(4), row.int64(5),
                         row.integer(6) != 0});
    return found;
}

bool markRead(UserId userId, std::int64_t mailId) {
    return db().run("UPDATE mails SET read = 1 WHERE id = ? AND user = ?", mailId, userId) > 0;
}

bool remove(UserId userId, std::int64_t mailId) {
    return db().run("DELETE FROM mails WHERE id = ? AND user = ?", mailId, userId) > 0;
}

Json toJson(const Mail& mail) {
    return Json::object({{"mail_id", mail.id},
                         {"mail_type", mail.type},
                         {"sender_id", mail.sender},
                         {"mail_title", mail.title},
                         {"mail_body", mail.body},
                         {"create_time", formatTime(mail.created)},
                         {"is_read", mail.read}});
}

}  // namespace qx::local::mails
