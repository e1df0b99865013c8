/*
 * Loads the prize wheels from a JSON resource, charges users for draws, picks prizes by weight and
 * writes a row to wheel_draws for each draw. Daily limits, the quest wheel's single draw and the
 * winners' list are all worked out from those rows. A draw goes in order through the day's grant,
 * the limit and balance checks, the pick, one transaction for payment, row and prize, and last a
 * bot's draw. Wheels are filled in only by the constructor, so pointers to them and to their
 * prizes hold while the object lives.
 */
#include "local/Lotteries.h"

#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Text.h"
#include "local/Control.h"
#include "local/Ledger.h"
#include "local/Prizes.h"
#include "local/Quests.h"
#include "local/World.h"

#include <algorithm>

namespace qx::local {

namespace {

// The insert in record names no columns, so their order here must match its arguments.
constexpr const char* SCHEMA =
    "CREATE TABLE IF NOT EXISTS wheel_draws (user INTEGER, wheel INTEGER, item INTEGER, prize TEXT, listed INTEGER, "
    "time INTEGER);"
    "CREATE INDEX IF NOT EXISTS wheel_draws_by_user ON wheel_draws (user, wheel, time)";

// Null means no cap, which differs from 0: a prize with a cap of 0 is never open to a weighted
// pick, since a count of 0 already reaches it.
std::optional<int> optionalNumber(const Json& value) {
    if (value.isNull()) return std::nullopt;
    return value.asInt();
}

// A negative weight becomes 0, so it can't reduce the total that pick rolls against.
WheelPrize prizeOf(const Json& entry) {
    return {.item = entry["item"].asInt(),
            .name = entry["name"].asString(),
            .weight = std::max(0, entry["weight"].asInt()),
            .dailyCap = optionalNumber(entry["dailyCap"]),
            .gives = theWorld->readPackage(entry["gives"]),
            .prizeInstance = entry["prize"].asInt(),
            .listed = entry["listed"].asBool()};
}

// An unknown or absent name falls through to Chances.
Wheel::Pay payOf(const std::string& name) {
    if (name == "wealth") return Wheel::Pay::Wealth;
    if (name == "quest") return Wheel::Pay::Quest;
    return Wheel::Pay::Chances;
}

// The fee is at least 1, so a wheel paid for in chances or wealth can't be drawn for nothing or
// add to the balance.
Wheel wheelOf(const Json& entry) {
    return {.id = entry["id"].asInt(),
            .pay = payOf(entry["pay"].asString()),
            .fee = std::max<Money>(1, entry["fee"].asInt64(1)),
            .feeType = entry["feeType"].asInt(),
            .dailyCap = optionalNumber(entry["dailyCap"]),
            .dailyFree = entry["dailyFree"].asInt(),
            .missItem = entry["missItem"].asInt(),
            .quest = entry["quest"].asInt(),
            .prizes = entry["prizes"].map(prizeOf)};
}

UnixTime today() { return startOfDay(theClock->serverNow()); }

}  // namespace

// The cast to unsigned comes before the multiplication, so an overflow wraps instead of being
// undefined.
Lotteries::Lotteries() : _random(theClock ? static_cast<std::uint64_t>(theClock->now()) * 0x9E3779B97F4A7C15ULL : 1) {
    theLedger->db().define(SCHEMA);
    const auto source = Json::parse(thePaths->readResource("local/lottery.json").value_or(""));
    // On this return there are no wheels and no control command, and wheel() answers null for
    // every id.
    if (!source) {
        log::error("local/lottery.json is missing or is not JSON");
        return;
    }
    _wheels = (*source)["wheels"].map(wheelOf);
    theControl->add("wheel", "WHEEL ITEM", {this, [this](ControlArgs& args) {
                                                const Wheel* found = wheel(args.integer());
                                                const int item = args.integer();
                                                // pick dereferences its search for the forced item
                                                // without a check, so an item that is not on the
                                                // wheel must be refused here.
                                                if (!found || !args.ok() ||
                                                    std::ranges::find(found->prizes, item, &WheelPrize::item) ==
                                                        found->prizes.end())
                                                    return args.fail("no such wheel or prize");
                                                _nextPrize[found->id] = item;
                                            }});
    // The count is taken per wheel, so a wheel added to the data later gets its own seeded wins,
    // while one with any row is left alone.
    for (const Wheel& wheel : _wheels) {
        const auto drawn = theLedger->db().number("SELECT COUNT(*) FROM wheel_draws WHERE wheel = ?", wheel.id);
        for (int i = drawn == 0 ? SEEDED_WINS : 0; i > 0; --i) seedWin(wheel);
    }
}

const Wheel* Lotteries::wheel(int id) const {
    const auto found = std::ranges::find(_wheels, id, &Wheel::id);
    return found == _wheels.end() ? nullptr : &*found;
}

// Counts every row of the user since the server's midnight, draws that won the miss prize
// included.
int Lotteries::drawsToday(UserId userId, const Wheel& wheel) {
    return static_cast<int>(theLedger->db().number(
        "SELECT COUNT(*) FROM wheel_draws WHERE user = ? AND wheel = ? AND time >= ?", userId, wheel.id, today()));
}

// The day's first visit to a free wheel brings its free chances, once a server day.
void Lotteries::grantDaily(UserId userId, const Wheel& wheel) {
    if (wheel.pay != Wheel::Pay::Chances || wheel.dailyFree <= 0) return;
    theLedger->transact([&] {
        // The mark carries the day's start, so a new day makes a new key. It shares the
        // transaction with the credit, so a failed credit doesn't use up the day's grant.
        if (!theLedger->once(format("wheel-free:{}:{}:{}", userId, wheel.id, today()))) return false;
        return theLedger->add(userId, Currency::Lottery, wheel.dailyFree);
    });
}

// Not a plain query: on a free wheel it may credit the day's chances before it reads the balance.
Money Lotteries::chances(UserId userId, const Wheel& wheel) {
    if (wheel.pay == Wheel::Pay::Chances) {
        grantDaily(userId, wheel);
        return theLedger->balance(userId, Currency::Lottery);
    }
    if (wheel.pay == Wheel::Pay::Quest) {
        const auto quest = theQuests->find(userId, wheel.quest);
        // A rewarded quest gives 1 - 0 = 1 before the day's draw and 1 - 1 = 0 after it.
        return std::max(0, (quest && quest->IsRewarded() ? 1 : 0) - drawsToday(userId, wheel));
    }
    if (!wheel.dailyCap) return 0;
    return std::max(0, *wheel.dailyCap - drawsToday(userId, wheel));
}

// By weight among the prizes whose cap for the day is not reached; the prize of none when nothing is left.
const WheelPrize* Lotteries::pick(const Wheel& wheel) {
    // A forced prize is used once and passes over both weights and caps.
    if (const auto fixed = _nextPrize.find(wheel.id); fixed != _nextPrize.end()) {
        const int item = fixed->second;
        _nextPrize.erase(fixed);
        return &*std::ranges::find(wheel.prizes, item, &WheelPrize::item);
    }
    std::vector<const WheelPrize*> open;
    int total = 0;
    for (const WheelPrize& prize : wheel.prizes) {
        if (prize.weight <= 0) continue;
        // No user in the condition: the cap is shared, and the bots' rows count towards it.
        if (prize.dailyCap && theLedger->db().number("SELECT COUNT(*) FROM wheel_draws WHERE wheel = ? AND item = ? "
                                                     "AND time >= ?",
                                                     wheel.id, prize.item, today()) >= *prize.dailyCap)
            continue;
        open.push_back(&prize);
        total += prize.weight;
    }
    if (total > 0) {
        // With weights 50, 30 and 20, a roll of 60 goes to 10 and then to -20, which gives the
        // second prize; a roll of 50 reaches 0 at the first.
        int roll = _random.between(1, total);
        for (const WheelPrize* prize : open)
            if ((roll -= prize->weight) <= 0) return prize;
    }
    const auto miss = std::ranges::find(wheel.prizes, wheel.missItem, &WheelPrize::item);
    return miss == wheel.prizes.end() ? nullptr : &*miss;
}

// The constant true lets draw chain this call with the payment. The name and the listed flag are
// copied into the row, so later changes to the wheel data don't alter past wins.
bool Lotteries::record(UserId userId, const Wheel& wheel, const WheelPrize& prize) {
    theLedger->db().run("INSERT INTO wheel_draws VALUES (?, ?, ?, ?, ?, ?)", userId, wheel.id, prize.item, prize.name,
                        prize.listed ? 1 : 0, theClock->serverNow());
    return true;
}

// A fresh ledger's list starts with some bots' wins of the listed prizes.
void Lotteries::seedWin(const Wheel& wheel) {
    std::vector<const WheelPrize*> listed;
    for (const WheelPrize& prize : wheel.prizes)
        if (prize.listed) listed.push_back(&prize);
    if (theWorld->bots.empty() || listed.empty()) return;
    // Chosen evenly among the listed prizes, without weights or caps, and nothing is paid out.
    record(_random.pick(theWorld->bots).id, wheel, *_random.pick(listed));
}

// The bot pays nothing and receives nothing; only the row is written. It must come after the
// user's own pick, or it would take a forced prize.
void Lotteries::botDraw(const Wheel& wheel) {
    if (theWorld->bots.empty()) return;
    const UserProfile& bot = _random.pick(theWorld->bots);
    if (const WheelPrize* prize = pick(wheel)) record(bot.id, wheel, *prize);
}

DrawResult Lotteries::draw(UserId userId, const Wheel& wheel, WheelDraw& result) {
    // Granted here too, so a user who draws without first asking for his chances still has the
    // free ones.
    if (wheel.pay == Wheel::Pay::Chances) grantDaily(userId, wheel);
    if (wheel.dailyCap && drawsToday(userId, wheel) >= *wheel.dailyCap) return DrawResult::DailyCap;
    const bool byQuest = wheel.pay == Wheel::Pay::Quest;
    const Currency currency = wheel.pay == Wheel::Pay::Chances ? Currency::Lottery : Currency::Wealth;
    if (byQuest ? chances(userId, wheel) < 1 : theLedger->balance(userId, currency) < wheel.fee)
        return wheel.pay == Wheel::Pay::Wealth ? DrawResult::NoWealth : DrawResult::NoChances;
    const WheelPrize* prize = pick(wheel);
    if (!prize) return DrawResult::Failed;
    const bool done = theLedger->transact([&] {
        // The fee, the row, the counter prize and the package follow one another, and the first
        // failure ends the transaction with nothing kept.
        if ((!byQuest && !theLedger->add(userId, currency, -wheel.fee)) || !record(userId, wheel, *prize))
            return false;
        if (prize->prizeInstance != 0 && thePrizes->give(userId, prize->prizeInstance, std::nullopt) == 0)
            return false;
        return theLedger->give(userId, prize->gives);
    });
    if (!done) return DrawResult::Failed;
    botDraw(wheel);
    // Read after the transaction, so the count already includes this draw.
    result = {.prize = prize, .chancesLeft = chances(userId, wheel)};
    return DrawResult::Done;
}

std::vector<WheelWin> Lotteries::wins(const Wheel& wheel) {
    std::vector<WheelWin> list;
    // Rows can share a time, as seeded ones may, so rowid settles their order.
    for (const Row& row : theLedger->db().query("SELECT user, prize FROM wheel_draws WHERE wheel = ? AND listed = 1 "
                                                "ORDER BY time DESC, rowid DESC LIMIT ?",
                                                wheel.id, SHOWN_WINS)) {
        const auto profile = theLedger->user(row.int64(0));
        list.push_back({profile ? profile->nickname : std::string(), row.text(1)});
    }
    return list;
}

std::string Lotteries::refusalText(DrawResult result) {
    switch (result) {
    case DrawResult::NoChances: return "抽奖次数不足";
    case DrawResult::DailyCap: return "今日抽奖次数已达上限";
    case DrawResult::NoWealth: return "金蛋不足，无法抽奖";
    case DrawResult::Done:
    case DrawResult::Failed: break;
    }
    return "抽奖失败，请稍后再试";
}

}  // namespace qx::local
