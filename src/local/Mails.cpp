/*
 * Stores users' mail in one table, lists and counts what has not expired, and pays attachments
 * into the ledger. Attached packages are kept as JSON text in the mail's row and turned back into
 * a package when it is read. Expired rows are not deleted here; the queries that list, find, count
 * or mark mail leave them out by comparing expires with the server clock. Changes that can alter
 * the unread counts end in tellUnread, which passes the new counts to the lobby. Receiving sets
 * the acquired mark and pays in one transaction, so neither happens without the other.
 */
#include "local/Mails.h"

#include "base/Clock.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Text.h"
#include "local/Control.h"
#include "local/Ledger.h"
#include "local/World.h"
#include "local/lobby/Lobby.h"

#include <ctime>

namespace qx::local {

namespace {

constexpr const char* SCHEMA = R"(
CREATE TABLE IF NOT EXISTS mailbox (id INTEGER PRIMARY KEY, user INTEGER, type INTEGER, title TEXT, body TEXT,
    sender INTEGER, created INTEGER, expires INTEGER, readed INTEGER, attachment INTEGER, gives TEXT,
    acquired INTEGER);
CREATE INDEX IF NOT EXISTS mailbox_of_user ON mailbox (user, type);
)";
// mailOf reads these columns by position, 0 to 10, so a change of order here needs the same change
// there.
constexpr const char* COLUMNS =
    "SELECT id, type, title, body, sender, created, expires, readed, attachment, gives, acquired FROM mailbox ";

// The four keys written here are the ones packageOf reads back; rows already stored depend on
// them.
std::string packageText(const GivePackage& package) {
    Json items = Json::array();
    for (const GiveItem& item : package.giveItems)
        items.push(Json::object(
            {{"type", item.giveItemType}, {"param1", item.param1}, {"param2", item.param2}, {"name", item.name}}));
    return items.dump();
}

// Text that doesn't parse gives an empty package, so the mail itself can still be listed.
GivePackage packageOf(const std::string& text) {
    GivePackage package;
    const Json items = Json::parse(text).value_or(Json::array());
    for (const Json& item : items.items())
        package.giveItems.push_back({static_cast<GiveItemType>(item["type"].asInt()), item["param1"].asInt64(),
                                     item["param2"].asInt64(), item["name"].asString()});
    return package;
}

Mail mailOf(const Row& row) {
    return {.id = row.int64(0),
            .type = row.integer(1),
            .title = row.text(2),
            .body = row.text(3),
            .sender = static_cast<UserId>(row.int64(4)),
            .created = row.int64(5),
            .expires = row.int64(6),
            .read = row.integer(7) != 0,
            .attachment = static_cast<MailAttachment>(row.integer(8)),
            .gives = packageOf(row.text(9)),
            .acquired = row.integer(10) != 0};
}

bool isItem(const GiveItem& item) { return item.giveItemType == GIVE_ITEM_TYPE_ITEM; }
// An item keeps its id in param1 and its count in param2, while other kinds keep their amount in
// param1. So {WEALTH, 500, 0} counts 500, and {ITEM, 12, 3} counts 3.
Money countOf(const GiveItem& item) { return isItem(item) ? item.param2 : item.param1; }

Json attachmentJson(const Mail& mail) {
    Json attachment = Json::object({{"type", static_cast<int>(mail.attachment)}, {"acquired", mail.acquired}});
    // A single item has a form of its own, item_present. A package, or an item mail whose contents
    // are empty, goes out as giftpkg with a list.
    if (mail.attachment == MailAttachment::Item && !mail.gives.giveItems.empty()) {
        const GiveItem& item = mail.gives.giveItems.front();
        attachment.set("item_present", Json::object({{"item_id", item.param1}, {"item_count", item.param2}}));
        return attachment;
    }
    Json items = Json::array();
    for (const GiveItem& item : mail.gives.giveItems)
        items.push(Json::object({{"give_item_type", item.giveItemType},
                                 {"give_item_param1", isItem(item) ? item.param1 : 0},
                                 {"give_item_name", item.name},
                                 {"give_item_count", countOf(item)}}));
    attachment.set("giftpkg", Json::object({{"items", items}}));
    return attachment;
}

// A welcome mail of the data file: a package in the world's form, or one item with its count.
Mail welcomeMail(const Json& source) {
    Mail mail{.title = source["title"].asString(), .body = source["body"].asString()};
    // A mail without "days" lives for one day.
    mail.expires = theClock->serverNow() + source["days"].asInt(1) * SECONDS_PER_DAY;
    // "item" is a pair of id and count, and wins over "gives" when both are there. With neither,
    // the mail has no attachment.
    if (source.has("item")) {
        const int itemId = source["item"][0].asInt();
        // An id the world doesn't know still makes an attachment, only with an empty name.
        const ItemPrototype* item = theWorld->item(itemId);
        mail.attachment = MailAttachment::Item;
        mail.gives.giveItems.push_back(
            {GIVE_ITEM_TYPE_ITEM, itemId, source["item"][1].asInt64(), item ? item->name : std::string()});
    } else if (source.has("gives")) {
        mail.attachment = MailAttachment::Package;
        mail.gives = theWorld->readPackage(source["gives"]);
    }
    return mail;
}

}  // namespace

Mails::Mails() {
    // The table must exist before any other method runs a query.
    theLedger->db().define(SCHEMA);
    addCommands();
}

// "mail SECONDS_LEFT [wealth AMOUNT | item ID COUNT] [read]" sends the current user a system mail.
void Mails::addCommands() {
    theControl->add(
        "mail", "SECONDS_LEFT [wealth AMOUNT|item ID COUNT] [read]",
        {this, [this](ControlArgs& args) {
             Mail mail{.title = "系统通知", .body = "这是一封系统邮件，请查收。"};
             mail.expires = theClock->serverNow() + args.number();
             // The options may come in any order; the loop ends when the words run out or one of
             // them can't be read.
             while (args.ok() && !args.done()) {
                 // The answer is the position in this list, so its order must match the branches
                 // below.
                 const int kind = args.choice({"wealth", "item", "read"});
                 if (kind == 0) {
                     mail.attachment = MailAttachment::Package;
                     mail.title = "金蛋奖励";
                     mail.gives.giveItems.push_back({GIVE_ITEM_TYPE_WEALTH, args.number(), 0, "金蛋"});
                 } else if (kind == 1) {
                     const int itemId = args.integer();
                     const ItemPrototype* item = theWorld->item(itemId);
                     if (!item) return args.fail("no such item");
                     mail.attachment = MailAttachment::Item;
                     mail.title = "道具奖励";
                     mail.gives.giveItems.push_back({GIVE_ITEM_TYPE_ITEM, itemId, args.number(), item->name});
                 } else if (kind == 2) {
                     mail.read = true;
                 }
             }
             // One bad argument stops the whole command, and nothing is sent.
             if (!args.ok()) return;
             // Taken before the move, which leaves the mail's contents unspecified. send stores
             // each mail as unread, so the read mark has to follow as a second step.
             const bool readed = mail.read;
             const std::int64_t id = send(args.user(), std::move(mail));
             if (readed) markRead(args.user(), id);
         }});
}

// Adds the zone's hours and then formats as UTC, so the host's own time zone plays no part. Time 0
// becomes "1970-01-01 08:00:00".
std::string Mails::serverTimeText(UnixTime time) {
    const std::time_t shifted = time + static_cast<UnixTime>(SERVER_ZONE_HOURS) * SECONDS_PER_HOUR;
    std::tm parts{};
    gmtime_r(&shifted, &parts);
    return format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
                  parts.tm_hour, parts.tm_min, parts.tm_sec);
}

void Mails::welcome(UserId userId) {
    const auto source = Json::parse(thePaths->readResource("local/mails.json").value_or(""));
    if (!source) return log::error("local/mails.json is missing or is not JSON");
    // Each entry has its own transaction, so one that fails doesn't hold back the rest.
    for (const Json& entry : (*source)["welcome"].items())
        theLedger->transact([&] {
            // The mark is made before the send, but a send that returns 0 gives up both, and a
            // later call tries again. The key identifies the mail: changing it in the data sends
            // that mail anew to users who have had it.
            return theLedger->once(format("mail:{}:{}", userId, entry["key"].asString())) &&
                   send(userId, welcomeMail(entry)) != 0;
        });
}

// Returns the new mail's id, or 0 if no row was written. The id, read and acquired fields of the
// given mail are ignored: a new row starts unread and not received.
std::int64_t Mails::send(UserId userId, Mail mail) {
    if (mail.created == 0) mail.created = theClock->serverNow();
    if (theLedger->db().run(
            "INSERT INTO mailbox (user, type, title, body, sender, created, expires, readed, attachment, "
            "gives, acquired) VALUES (?, ?, ?, ?, ?, ?, ?, 0, ?, ?, 0)",
            userId, mail.type, mail.title, mail.body, mail.sender, mail.created, mail.expires, mail.attachment,
            packageText(mail.gives)) != 1)
        return 0;
    // SQLite gives a new row an id above the largest in the table, so the user's largest id is the
    // one just inserted.
    const std::int64_t id = theLedger->db().number("SELECT max(id) FROM mailbox WHERE user = ?", userId);
    tellUnread(userId);
    return id;
}

std::vector<Mail> Mails::of(UserId userId, std::optional<int> type) {
    std::vector<Mail> mails;
    // A missing type is passed as -1, which makes ?2 < 0 true and lets all types through. The
    // parameters are numbered because ?2 is used twice.
    for (const Row& row : theLedger->db().query(
             std::string(COLUMNS) + "WHERE user = ?1 AND (?2 < 0 OR type = ?2) AND expires > ?3 ORDER BY id DESC",
             userId, type.value_or(-1), theClock->serverNow()))
        mails.push_back(mailOf(row));
    return mails;
}

// The user is part of the condition, so the id of another user's mail finds nothing.
std::optional<Mail> Mails::find(UserId userId, std::int64_t mailId) {
    const auto row = theLedger->db().first(std::string(COLUMNS) + "WHERE user = ? AND id = ? AND expires > ?", userId,
                                           mailId, theClock->serverNow());
    return row ? std::optional(mailOf(*row)) : std::nullopt;
}

int Mails::unreadCount(UserId userId, int type) {
    return static_cast<int>(theLedger->db().number(
        "SELECT count(*) FROM mailbox WHERE user = ? AND type = ? AND readed = 0 AND expires > ?", userId, type,
        theClock->serverNow()));
}

bool Mails::markRead(UserId userId, std::int64_t mailId) {
    // The condition doesn't ask whether the mail was unread, so marking a read one again also
    // counts as a change and answers true.
    const bool changed = theLedger->db().run("UPDATE mailbox SET readed = 1 WHERE user = ? AND id = ? AND expires > ?",
                                             userId, mailId, theClock->serverNow()) == 1;
    if (changed) tellUnread(userId);
    return changed;
}

// Works on expired mail too, and an attachment not yet received goes with the row.
bool Mails::remove(UserId userId, std::int64_t mailId) {
    const bool removed = theLedger->db().run("DELETE FROM mailbox WHERE user = ? AND id = ?", userId, mailId) == 1;
    if (removed) tellUnread(userId);
    return removed;
}

int Mails::removeAll(UserId userId, int type) {
    const int removed = theLedger->db().run("DELETE FROM mailbox WHERE user = ? AND type = ?", userId, type);
    tellUnread(userId);
    return removed;
}

// The result starts as Failed and is replaced inside the transaction, so a failed update or
// payment needs no code of its own. The other refusals set their reason and return false through
// the comma operator.
MailResult Mails::receive(UserId userId, std::int64_t mailId, GivePackage* paid) {
    MailResult result = MailResult::Failed;
    theLedger->transact([&] {
        const auto mail = find(userId, mailId);
        if (!mail) return (result = MailResult::Unknown), false;
        if (mail->attachment == MailAttachment::None) return (result = MailResult::NothingAttached), false;
        if (mail->acquired) return (result = MailResult::AlreadyReceived), false;
        // Testing acquired = 0 again in the update means only the call that changes the row goes
        // on to pay. The user needs no test here, as find has already matched the mail to him.
        if (theLedger->db().run("UPDATE mailbox SET acquired = 1, readed = 1 WHERE id = ? AND acquired = 0", mailId) !=
                1 ||
            !theLedger->give(userId, mail->gives))
            return false;
        // Filled in only after the payment has succeeded; on any other result the caller's package
        // stays untouched.
        if (paid) *paid = mail->gives;
        result = MailResult::Success;
        return true;
    });
    if (result == MailResult::Success) tellUnread(userId);
    return result;
}

// One mail that can't be paid undoes the whole batch. With two paid and the third failing, none is
// kept and the answer is empty, the same as when there was nothing to receive.
std::vector<GivePackage> Mails::receiveAll(UserId userId, int type) {
    std::vector<GivePackage> paid;
    const bool done = theLedger->transact([&] {
        for (const Mail& mail : of(userId, type)) {
            // Skipped rather than passed to receive, whose refusal would end the batch.
            if (mail.attachment == MailAttachment::None || mail.acquired) continue;
            GivePackage package;
            if (receive(userId, mail.id, &package) != MailResult::Success) return false;
            paid.push_back(std::move(package));
        }
        return true;
    });
    return done ? paid : std::vector<GivePackage>();
}

void Mails::tellUnread(UserId userId) {
    // Without a lobby there is nobody to tell. The board's count goes first, then the system's.
    if (theLobby) theLobby->tellUnreadMail(userId, unreadCount(userId, BOARD), unreadCount(userId, SYSTEM));
}

Json Mails::toJson(const Mail& mail) {
    Json record = Json::object({{"mail_id", mail.id},
                                {"mail_type", mail.type},
                                {"mail_title", mail.title},
                                {"mail_body", mail.body},
                                {"sender_id", mail.sender},
                                {"create_time", serverTimeText(mail.created)},
                                {"expire_time", serverTimeText(mail.expires)},
                                {"readed", mail.read}});
    // The key is left out altogether for a mail without an attachment.
    if (mail.attachment != MailAttachment::None) record.set("attachment", attachmentJson(mail));
    return record;
}

namespace mails {

std::int64_t send(UserId to, int type, UserId sender, const std::string& title, const std::string& body) {
    // The queries compare expires with the clock, so a board mail needs a date far ahead: 3650
    // days, or 315,360,000 seconds.
    constexpr UnixTime BOARD_LIFE = 3650 * SECONDS_PER_DAY;
    return theMails->send(
        to,
        {.type = type, .title = title, .body = body, .sender = sender, .expires = theClock->serverNow() + BOARD_LIFE});
}

}  // namespace mails

}  // namespace qx::local
