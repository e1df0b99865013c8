/*
 * Sells prizes for award tickets or items, and lets users claim prizes given to them, with offers
 * and giveable instances read from JSON at construction. buy() checks stock, funds, daily limit
 * and contact details, then pays, hands over the gifts and counts the sale, all within one ledger
 * transaction. give() creates an unclaimed row that owned() lists until claim() marks it. Both
 * buy() and claim() end in record(), which writes the entry that shipLog() shows.
 */
#include "local/Prizes.h"

#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Text.h"
#include "local/Control.h"
#include "local/Ledger.h"
#include "local/World.h"

#include <algorithm>

namespace qx::local {

namespace {

// prize_sold counts sales of a template over all users, while prize_daily counts them per user and
// day. Claimed prizes stay in prize_owned with their flag set.
constexpr const char* SCHEMA = R"(
CREATE TABLE IF NOT EXISTS prize_sold (template INTEGER PRIMARY KEY, sold INTEGER);
CREATE TABLE IF NOT EXISTS prize_owned (id INTEGER PRIMARY KEY, user INTEGER, instance INTEGER, name TEXT,
    count INTEGER, kind INTEGER, expires INTEGER, detail TEXT, claimed INTEGER);
CREATE TABLE IF NOT EXISTS prize_ship (id INTEGER PRIMARY KEY, user INTEGER, name TEXT, created INTEGER,
    shipped INTEGER, receiver TEXT);
CREATE TABLE IF NOT EXISTS prize_daily (user INTEGER, template INTEGER, day INTEGER, bought INTEGER,
    PRIMARY KEY (user, template, day));
CREATE INDEX IF NOT EXISTS prize_owned_of_user ON prize_owned (user);
CREATE INDEX IF NOT EXISTS prize_ship_of_user ON prize_ship (user);
)";
// ownedOf() reads these columns by number, so their order must match it. The trailing space lets
// callers append a WHERE clause directly.
constexpr const char* OWNED_COLUMNS = "SELECT id, instance, name, count, kind, expires, detail FROM prize_owned ";
// Stands in the expires column for a prize without a deadline; ownedOf() turns it back into an
// empty optional.
constexpr UnixTime NEVER = 0;

// Prices are in award tickets unless the entry names an item, in which case they are a count of
// that item. An entry without "allow" is for sale.
PrizeTemplate templateOf(const Json& source) {
    PrizeTemplate prize{.id = source["id"].asInt(),
                        .name = source["name"].asString(),
                        .kind = static_cast<PrizeKind>(source["type"].asInt()),
                        .price = source["price"].asInt64(),
                        .allowed = source["allow"].asBool(true),
                        .detail = source["detail"].asString(),
                        .gives = theWorld->readPackage(source["gives"])};
    // Absent and zero differ, hence the has() tests: no stock field means unlimited, while a stock
    // of 0 is sold out from the start. Likewise a missing daily field means no limit.
    if (source.has("stock")) prize.stock = source["stock"].asInt();
    if (source.has("item")) prize.item = source["item"].asInt();
    if (source.has("daily")) prize.dailyLimit = source["daily"].asInt();
    return prize;
}

OwnedPrize ownedOf(const Row& row) {
    OwnedPrize prize{.id = row.int64(0),
                     .instanceId = row.integer(1),
                     .name = row.text(2),
                     .count = row.integer(3),
                     .kind = static_cast<PrizeKind>(row.integer(4)),
                     .detail = row.text(6)};
    if (row.int64(5) != NEVER) prize.expires = row.int64(5);
    return prize;
}

// Goods wait for the post; phone fare and virtual prizes are handed over as they are bought.
bool shipsAtOnce(PrizeKind kind) { return kind != PrizeKind::Goods; }

// Pages count from 1, and total is the size of the whole list, even when the page is empty or
// invalid.
template <class T>
PrizePage<T> pageOf(std::vector<T> all, int page, int pageSize) {
    PrizePage<T> result{.total = static_cast<int>(all.size())};
    if (page < 1 || pageSize < 1) return result;
    // Both ends are clamped to the list. With 25 entries and 10 to a page, page 3 runs from 20 to
    // 25 and holds five; page 4 starts at 25 and is empty.
    const auto first = std::min(all.size(), static_cast<std::size_t>(page - 1) * static_cast<std::size_t>(pageSize));
    const auto last = std::min(all.size(), first + static_cast<std::size_t>(pageSize));
    result.entries.assign(std::make_move_iterator(all.begin() + static_cast<std::ptrdiff_t>(first)),
                          std::make_move_iterator(all.begin() + static_cast<std::ptrdiff_t>(last)));
    return result;
}

}  // namespace

// Without a readable file both lists stay empty, but the tables and the control command still
// exist, so earlier prizes can be listed and claimed.
Prizes::Prizes() {
    theLedger->db().define(SCHEMA);
    const auto source = Json::parse(thePaths->readResource("local/prizes.json").value_or(""));
    if (!source) {
        log::error("local/prizes.json is missing or is not JSON");
    } else {
        _templates = (*source)["templates"].map(templateOf);
        for (const Json& entry : (*source)["instances"].items())
            _instances.push_back({.instanceId = entry["id"].asInt(),
                                  .name = entry["name"].asString(),
                                  .count = entry["count"].asInt(1),
                                  .kind = static_cast<PrizeKind>(entry["type"].asInt()),
                                  .detail = entry["detail"].asString()});
    }
    addCommands();
}

// "prize INSTANCE [SECONDS_LEFT]" gives the user a prize to claim; "prize ship" sends every goods prize on its way.
void Prizes::addCommands() {
    theControl->add("prize", "INSTANCE [SECONDS_LEFT] | ship",
                    {this, [this](ControlArgs& args) {
                         // Read as a word because it may be either "ship" or a number; it is
                         // converted only after "ship" is ruled out.
                         const std::string first = args.word();
                         if (first == "ship") {
                             theLedger->db().run("UPDATE prize_ship SET shipped = 1 WHERE user = ?", args.user());
                             return;
                         }
                         std::optional<UnixTime> expires;
                         // The argument is a span from now, while the table keeps the moment
                         // itself. Left out, the prize has no deadline.
                         if (!args.done()) expires = theClock->serverNow() + args.number();
                         const auto instance = text::toInt(first);
                         if (!args.ok()) return;
                         // give() answers 0 for an unknown instance as well as for a failed
                         // insert, so both end in this message.
                         if (!instance || give(args.user(), *instance, expires) == 0) args.fail("no such prize");
                     }});
}

const PrizeTemplate* Prizes::findTemplate(int templateId) const {
    const auto found = std::ranges::find(_templates, templateId, &PrizeTemplate::id);
    return found == _templates.end() ? nullptr : &*found;
}

// An empty result means unlimited, which callers must tell apart from 0.
std::optional<int> Prizes::stockLeft(const PrizeTemplate& prize) {
    if (!prize.stock) return std::nullopt;
    const auto sold = theLedger->db().number("SELECT sold FROM prize_sold WHERE template = ?", prize.id);
    // The sold count outlives a change to the file: with 7 sold and the stock lowered to 5, this
    // gives 0 rather than -2.
    return std::max<int>(0, *prize.stock - static_cast<int>(sold));
}

// Each template is in exactly one of the two catalogues, depending on whether it names an item.
// Those not allowed for sale are listed too; buy() is what refuses them.
PrizePage<PrizeTemplate> Prizes::catalogue(int page, int pageSize) const {
    std::vector<PrizeTemplate> forTickets;
    std::ranges::copy_if(_templates, std::back_inserter(forTickets), [](const PrizeTemplate& p) { return !p.item; });
    return pageOf(std::move(forTickets), page, pageSize);
}

PrizePage<PrizeTemplate> Prizes::itemCatalogue(int page, int pageSize) const {
    std::vector<PrizeTemplate> forItems;
    std::ranges::copy_if(_templates, std::back_inserter(forItems),
                         [](const PrizeTemplate& p) { return p.item.has_value(); });
    return pageOf(std::move(forItems), page, pageSize);
}

bool Prizes::dailyLimitReached(UserId userId, const PrizeTemplate& prize) {
    if (!prize.dailyLimit) return false;
    // The day's start is part of the key, so the count begins anew each server day without any
    // cleanup. With a limit of 2, the second purchase brings bought to 2 and the third is refused.
    // buy() must write with the same startOfDay key.
    return theLedger->db().number("SELECT bought FROM prize_daily WHERE user = ? AND template = ? AND day = ?", userId,
                                  prize.id, startOfDay(theClock->serverNow())) >= *prize.dailyLimit;
}

PrizePage<OwnedPrize> Prizes::owned(UserId userId, int page, int pageSize) {
    std::vector<OwnedPrize> all;
    // Expired prizes remain in this list; only claim() looks at the deadline.
    for (const Row& row :
         theLedger->db().query(std::string(OWNED_COLUMNS) + "WHERE user = ? AND claimed = 0 ORDER BY id", userId))
        all.push_back(ownedOf(row));
    return pageOf(std::move(all), page, pageSize);
}

PrizePage<ShipRecord> Prizes::shipLog(UserId userId, int page, int pageSize) {
    std::vector<ShipRecord> all;
    // Ids grow with each insert, so descending order puts the newest first.
    for (const Row& row :
         theLedger->db().query("SELECT name, created, shipped FROM prize_ship WHERE user = ? ORDER BY id DESC", userId))
        all.push_back({row.text(0), row.int64(1), row.integer(2) != 0});
    return pageOf(std::move(all), page, pageSize);
}

std::optional<OwnedPrize> Prizes::findOwned(UserId userId, std::int64_t prizeId) {
    // Matching the user as well as the id keeps one user from claiming another's prize. A prize
    // already claimed is not found, so a second claim ends as Unknown.
    const auto row = theLedger->db().first(std::string(OWNED_COLUMNS) + "WHERE user = ? AND id = ? AND claimed = 0",
                                           userId, prizeId);
    return row ? std::optional(ownedOf(*row)) : std::nullopt;
}

// Wealth and diamond prizes need no phone. For the other kinds, a user without a profile counts as
// having no number.
bool Prizes::needsMobile(UserId userId, PrizeKind kind) {
    if (kind == PrizeKind::Wealth || kind == PrizeKind::Diamond) return false;
    const auto profile = theLedger->user(userId);
    return !profile || profile->mobile.empty();
}

// Called inside the transactions of buy() and claim(), so the log entry belongs to the same change
// as the purchase or claim. Goods start as not shipped, and the "ship" command marks them later.
void Prizes::record(UserId userId, const std::string& name, PrizeKind kind, const Receiver& receiver) {
    const Json whom = Json::object({{"address", receiver.address}, {"name", receiver.name}, {"phone", receiver.phone}});
    theLedger->db().run("INSERT INTO prize_ship (user, name, created, shipped, receiver) VALUES (?, ?, ?, ?, ?)",
                        userId, name, theClock->serverNow(), shipsAtOnce(kind) ? 1 : 0, whom.dump());
}

PrizeResult Prizes::buy(UserId userId, int templateId, const Receiver& receiver) {
    const PrizeTemplate* prize = findTemplate(templateId);
    if (!prize) return PrizeResult::Unknown;
    if (!prize->allowed) return PrizeResult::NotForSale;
    // Stays Failed unless a check or the end of the transaction body sets it, so a payment or gift
    // that fails needs no code of its own.
    PrizeResult result = PrizeResult::Failed;
    theLedger->transactDurably([&] {
        // The checks run inside the transaction, next to the writes that depend on them. In each
        // refusal the comma expression stores the reason and then yields false, which ends the
        // body before anything is taken.
        if (const auto left = stockLeft(*prize); left && *left <= 0) return (result = PrizeResult::SoldOut), false;
        // Holdings are read from the same source that is charged below, the item or the award
        // tickets. The two must agree, or the check would say nothing about the payment.
        const Money held = prize->item ? theLedger->item(userId, *prize->item).value_or(OwnedItem{}).count
                                       : theLedger->balance(userId, Currency::AwardTicket);
        if (held < prize->price)
            return (result = prize->item ? PrizeResult::TooFewPieces : PrizeResult::TooFewTickets), false;
        if (dailyLimitReached(userId, *prize)) return (result = PrizeResult::DailyLimit), false;
        if (needsMobile(userId, prize->kind)) return (result = PrizeResult::NeedsMobile), false;
        if (prize->kind == PrizeKind::Goods && !receiver.complete()) return (result = PrizeResult::NeedsAddress), false;
        const bool paid = prize->item ? theLedger->useItem(userId, *prize->item, static_cast<int>(prize->price))
                                      : theLedger->add(userId, Currency::AwardTicket, -prize->price);
        // The gifts are given only once the payment has gone through, as || stops at a failed one.
        if (!paid || !theLedger->give(userId, prize->gives)) return false;
        // The first purchase of the day inserts a row with 1, and later ones add to it. Templates
        // without a limit keep no count.
        if (prize->dailyLimit)
            theLedger->db().run(
                "INSERT INTO prize_daily (user, template, day, bought) VALUES (?, ?, ?, 1) ON CONFLICT (user, "
                "template, day) DO UPDATE SET bought = bought + 1",
                userId, prize->id, startOfDay(theClock->serverNow()));
        // Counted only where stock is limited, so prize_sold has no figures for unlimited
        // templates sold here.
        if (prize->stock)
            theLedger->db().run(
                "INSERT INTO prize_sold (template, sold) VALUES (?, 1) ON CONFLICT (template) DO UPDATE SET sold = "
                "sold + 1",
                prize->id);
        record(userId, prize->name, prize->kind, receiver);
        result = PrizeResult::Done;
        return true;
    });
    return result;
}

PrizeResult Prizes::claim(UserId userId, std::int64_t prizeId, const Receiver& receiver) {
    PrizeResult result = PrizeResult::Failed;
    theLedger->transact([&] {
        const auto prize = findOwned(userId, prizeId);
        if (!prize) return (result = PrizeResult::Unknown), false;
        // The deadline itself is already too late: a prize expiring at 1000 can be claimed at 999
        // but not at 1000.
        if (prize->expires && *prize->expires <= theClock->serverNow()) return (result = PrizeResult::Expired), false;
        if (needsMobile(userId, prize->kind)) return (result = PrizeResult::NeedsMobile), false;
        if (prize->kind == PrizeKind::Goods && !receiver.complete()) return (result = PrizeResult::NeedsAddress), false;
        // Repeating claimed = 0 in the update makes the change itself the proof of the claim; if
        // no row changes, nothing is recorded and the result stays Failed.
        if (theLedger->db().run("UPDATE prize_owned SET claimed = 1 WHERE id = ? AND claimed = 0", prizeId) != 1)
            return false;
        record(userId, prize->name, prize->kind, receiver);
        theLedger->touch(userId);
        result = PrizeResult::Done;
        return true;
    });
    return result;
}

// Returns the new prize's id, or 0 if none was made. Giving the same instance twice makes two
// separate prizes, each claimed by its own id.
std::int64_t Prizes::give(UserId userId, int instanceId, std::optional<UnixTime> expires) {
    const auto found = std::ranges::find(_instances, instanceId, &OwnedPrize::instanceId);
    if (found == _instances.end()) return 0;
    // The first prize takes FIRST_OWNED_ID and later ones the highest id plus one. Because claimed
    // rows are kept, their ids are not handed out again.
    const std::int64_t id =
        std::max(FIRST_OWNED_ID, theLedger->db().number("SELECT coalesce(max(id), 0) + 1 FROM prize_owned"));
    const bool added =
        theLedger->db().run(
            "INSERT INTO prize_owned (id, user, instance, name, count, kind, expires, detail, claimed) VALUES (?, ?, "
            "?, ?, ?, ?, ?, ?, 0)",
            id, userId, found->instanceId, found->name, found->count, found->kind, expires.value_or(NEVER),
            found->detail) == 1;
    return added ? id : 0;
}

// Done gives an empty text, so callers can tell success from a refusal by it. Failed leaves the
// switch for the general message at the end.
std::string Prizes::refusalText(PrizeResult result) {
    switch (result) {
    case PrizeResult::Done: return {};
    case PrizeResult::Unknown: return "奖品不存在";
    case PrizeResult::NotForSale: return "该奖品暂不可兑换";
    case PrizeResult::SoldOut: return "奖品已兑完";
    case PrizeResult::TooFewTickets: return "您的奖券不足";
    case PrizeResult::TooFewPieces: return "您的兑换券不足";
    case PrizeResult::DailyLimit: return "今日兑换次数已达上限";
    case PrizeResult::NeedsMobile: return "请先绑定手机号";
    case PrizeResult::NeedsAddress: return "请填写完整的收货信息";
    case PrizeResult::Expired: return "奖品已过期";
    case PrizeResult::Failed: break;
    }
    return "兑换失败，请稍后再试";
}

}  // namespace qx::local
