/*
 * Runs the sign-in calendars, piggy banks, ticket lotteries and digit sign-ins from rules in a
 * JSON resource and marks in the ledger. The constructor loads the rules once; callers look one up
 * by id and pass it back with a user. An action reads the user's mark, decides against the server
 * clock, then writes the new mark and the reward in one transaction. Nothing runs on a timer: a
 * lapsed cycle or a finished saving period is noticed when it is next read. The ledger, control,
 * world and clock must exist before construction.
 */
#include "local/SignIns.h"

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

// Months count from 1. February has 29 days in 2024 and 2000, but 28 in 1900, a century not
// divisible by 400.
int daysOfMonth(int year, int month) {
    static constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : DAYS[(month - 1) % 12];
}

bool sameMonth(UnixTime a, UnixTime b) {
    const LocalTime x = toLocalTime(a), y = toLocalTime(b);
    return x.year == y.year && x.month == y.month;
}

// The digits follow from the user and the slot, so that a play can be told in advance; the last one is never 0, so
// that the number keeps its five places.
int digitOf(UserId userId, int index) {
    constexpr int DIGITS = 10;
    const auto digit = static_cast<int>((userId * 7 + index * 3) % DIGITS);
    // For user 5 the slots 1 to 5 give 8, 1, 4, 7 and 0, and the last becomes 1. Later digits are
    // put in front, so the score reads 17418; a 0 in the fifth slot would be a leading zero and
    // vanish in the number.
    return index == DigitSlot::SLOTS && digit == 0 ? 1 : digit;
}

Json shipped() {
    auto source = Json::parse(thePaths->readResource("local/signin.json").value_or(""));
    // A missing file and a malformed one end alike: the error is logged and a default Json is
    // returned, so construction carries on.
    if (!source) log::error("local/signin.json is missing or is not JSON");
    return std::move(source).value_or(Json());
}

}  // namespace

SignIns::SignIns() {
    // Several inserts below give values without column names, so the column order here must match
    // them. IF NOT EXISTS leaves a table in an existing database as it is; editing a column here
    // does not change it there. The table lottery_draws must keep its rowid, because draws() sorts
    // by it.
    theLedger->db().define(
        "CREATE TABLE IF NOT EXISTS signin_records (user INTEGER, scheme INTEGER, last INTEGER, total INTEGER, "
        "flags TEXT, PRIMARY KEY (user, scheme)) WITHOUT ROWID;"
        "CREATE TABLE IF NOT EXISTS signin_banks (user INTEGER, bank INTEGER, saving INTEGER, waiting INTEGER, "
        "period_end INTEGER, PRIMARY KEY (user, bank)) WITHOUT ROWID;"
        "CREATE TABLE IF NOT EXISTS signin_dates (user INTEGER, scheme INTEGER, time INTEGER);"
        "CREATE TABLE IF NOT EXISTS lottery_draws (user INTEGER, lottery INTEGER, prize TEXT, time INTEGER);"
        "CREATE TABLE IF NOT EXISTS digit_slots (user INTEGER, slot INTEGER, score TEXT, last_draw INTEGER, "
        "rewarded INTEGER, PRIMARY KEY (user, slot)) WITHOUT ROWID");
    const Json source = shipped();
    for (const Json& entry : source["schemes"].items()) {
        _schemes.push_back(
            {.id = entry["id"].asInt(),
             .cycle = entry["cycle"].asString() == "month" ? SignInScheme::Cycle::Month : SignInScheme::Cycle::Days,
             .days = std::max(1, entry["days"].asInt(1)),
             .rewards = entry["rewards"].map([](const Json& day) { return theWorld->readPackage(day); }),
             .savesInto = entry["savesInto"].asInt(),
             .repairItem = entry["repairItem"].asInt()});
    }
    _banks = source["banks"].map([](const Json& bank) { return bank.asInt(); });
    for (const Json& entry : source["lotteries"].items())
        _lotteries.push_back(
            {.id = entry["id"].asInt(),
             .ticketItem = entry["ticket"].asInt(),
             .prizes = entry["prizes"].map([](const Json& prize) {
                 return SignInLottery::Prize{prize["name"].asString(), theWorld->readPackage(prize["gives"])};
             }),
             .seededRecords = entry["records"].map([](const Json& record) {
                 return std::pair{record[0].asString(), record[1].asString()};
             })});

    for (const Json& entry : source["digitSlots"].items())
        _digitSlots.push_back({entry["id"].asInt(), theWorld->readPackage(entry["dayReward"])});

    theControl->add("signin", "SCHEME DAYS", {this, [this](ControlArgs& args) {
                                                  const SignInScheme* found = scheme(args.integer());
                                                  const int days = args.integer();
                                                  if (!found || !args.ok()) return args.fail("no such sign-in scheme");
                                                  // The number of days needs no check here, because
                                                  // setSigned() clamps it to the cycle.
                                                  setSigned(args.user(), *found, days);
                                              }});
    theControl->add("digits", "SLOT DAYS", {this, [this](ControlArgs& args) {
                                                const DigitSlot* found = digitSlot(args.integer());
                                                const int days = args.integer();
                                                // setDigits() does not limit the days itself, so the
                                                // range 0 to 5 is enforced here.
                                                if (!found || !args.ok() || days < 0 || days > DigitSlot::SLOTS)
                                                    return args.fail("no such digit sign-in, or too many days");
                                                setDigits(args.user(), *found, days);
                                            }});
    theControl->add("piggy-bank", "BANK WAITING [SAVING]", {this, [this](ControlArgs& args) {
                                                                const int bank = args.integer();
                                                                const Money waiting = args.number();
                                                                const Money saving = args.done() ? 0 : args.number();
                                                                if (!isPiggyBank(bank) || !args.ok())
                                                                    return args.fail("no such piggy bank");
                                                                // The command takes waiting first and saving second,
                                                                // while PiggyBank holds them the other way round.
                                                                setPiggyBank(args.user(), bank, {saving, waiting});
                                                            }});
}

// The pointer leads into a vector that is filled in the constructor only, so it stays valid as
// long as this object. Null means an unknown id; the lookups for lotteries and digit slots work
// the same way.
const SignInScheme* SignIns::scheme(int schemeId) const {
    const auto found = std::ranges::find(_schemes, schemeId, &SignInScheme::id);
    return found == _schemes.end() ? nullptr : &*found;
}

bool SignIns::isPiggyBank(int bankId) const { return std::ranges::find(_banks, bankId) != _banks.end(); }

// A month's length follows the server clock, so the result can change from one call to the next
// when the month turns.
int SignIns::cycleDays(const SignInScheme& scheme) const {
    if (scheme.cycle == SignInScheme::Cycle::Days) return scheme.days;
    const LocalTime today = toLocalTime(theClock->serverNow());
    return daysOfMonth(today.year, today.month);
}

// A month's cycle is the calendar month; a cycle of days runs until all its days are signed, and the day after the
// last one a new cycle begins.
bool SignIns::inRunningCycle(const SignInScheme& scheme, const SignInRecord& record, UnixTime now) const {
    if (record.last == 0) return false;
    if (scheme.cycle == SignInScheme::Cycle::Month) return sameMonth(record.last, now);
    // Gaps do not end a cycle of days: with 3 of 7 signed, the fourth may come weeks later. With 7
    // of 7 the cycle still counts as running on the day of the last sign-in, so that the day shows
    // as signed and a second sign-in is refused.
    return record.total < scheme.days || isSameDay(record.last, now);
}

std::optional<SignInRecord> SignIns::record(UserId userId, const SignInScheme& scheme) {
    const auto row = theLedger->db().first(
        "SELECT last, total, flags FROM signin_records WHERE user = ? AND scheme = ?", userId, scheme.id);
    if (!row) return std::nullopt;
    SignInRecord record{row->int64(0), row->integer(1), row->text(2)};
    // A lapsed cycle reads as an empty record, while a user without a row gets nullopt. The old
    // row stays in the table until the next write replaces it.
    if (!inRunningCycle(scheme, record, theClock->serverNow())) return SignInRecord{};
    return record;
}

std::vector<UnixTime> SignIns::dates(UserId userId, const SignInScheme& scheme) {
    const auto running = record(userId, scheme);
    // The rows of signin_dates do not say which cycle they belong to, so the record decides
    // whether they count. Make-ups add no row, and the list can be shorter than the record's
    // total.
    if (!running || running->last == 0) return {};
    std::vector<UnixTime> times;
    for (const Row& row : theLedger->db().query(
             "SELECT time FROM signin_dates WHERE user = ? AND scheme = ? ORDER BY time", userId, scheme.id))
        times.push_back(row.int64(0));
    return times;
}

// Replaces the whole list by deleting and inserting, so it belongs inside the caller's
// transaction; a stop halfway would otherwise lose dates.
void SignIns::writeDates(UserId userId, int schemeId, const std::vector<UnixTime>& dates) {
    theLedger->db().run("DELETE FROM signin_dates WHERE user = ? AND scheme = ?", userId, schemeId);
    for (const UnixTime time : dates)
        theLedger->db().run("INSERT INTO signin_dates VALUES (?, ?, ?)", userId, schemeId, time);
}

void SignIns::write(UserId userId, int schemeId, const SignInRecord& record) {
    theLedger->db().run("INSERT OR REPLACE INTO signin_records VALUES (?, ?, ?, ?, ?)", userId, schemeId, record.last,
                        record.total, record.flags);
    // The user is touched here for all record writes, so callers of write() need not do it.
    theLedger->touch(userId);
}

// Counts sign-ins, not calendar days: the third sign-in of a month fills the third flag and earns
// the third reward, even on the 10th. The new record is prepared in memory first and written
// together with the dates and the reward.
SignInResult SignIns::signIn(UserId userId, const SignInScheme& scheme) {
    const UnixTime now = theClock->serverNow();
    SignInRecord record = this->record(userId, scheme).value_or(SignInRecord{});
    // A last of 0 means no sign-in and must not be compared as a date.
    if (record.last != 0 && isSameDay(record.last, now)) return SignInResult::AlreadyToday;
    const int days = cycleDays(scheme);
    if (record.total >= days) return SignInResult::Failed;
    // The check above keeps the total below the number of days, so the index below is in range
    // once the string has its full length. Days not yet signed are padded with 0.
    record.flags.resize(static_cast<std::size_t>(days), '0');
    record.flags[static_cast<std::size_t>(record.total)] = '1';
    ++record.total;
    record.last = now;
    const auto day = static_cast<std::size_t>(record.total - 1);
    // A day beyond the end of the reward list still counts as signed, with an empty package.
    const GivePackage reward = day < scheme.rewards.size() ? scheme.rewards[day] : GivePackage{};
    // A total of 1 means that a new cycle has just begun, so dates of the former one are dropped
    // instead of carried on.
    std::vector<UnixTime> times = record.total == 1 ? std::vector<UnixTime>{} : dates(userId, scheme);
    times.push_back(now);
    const bool done = theLedger->transact([&] {
        write(userId, scheme.id, record);
        writeDates(userId, scheme.id, times);
        if (!scheme.savesInto) return theLedger->give(userId, reward);
        // This call comes before the read of period_end because it closes a finished period and
        // sets its end to 0. Read earlier, the old end would be stored again with the new savings.
        PiggyBank bank = piggyBank(userId, scheme.savesInto);
        // The param1 of each item is added as an amount of beans, whatever kind of item it is, so
        // the rewards of a saving scheme must hold bean amounts there.
        for (const GiveItem& item : reward.giveItems) bank.saving += item.param1;
        const Money periodEnd = theLedger->db().number(
            "SELECT period_end FROM signin_banks WHERE user = ? AND bank = ?", userId, scheme.savesInto);
        theLedger->db().run("INSERT OR REPLACE INTO signin_banks VALUES (?, ?, ?, ?, ?)", userId, scheme.savesInto,
                            bank.saving, bank.waiting,
                            periodEnd > 0 ? periodEnd : startOfDay(now) + SAVING_PERIOD_DAYS * SECONDS_PER_DAY);
        return true;
    });
    return done ? SignInResult::Done : SignInResult::Failed;
}

SignInResult SignIns::repair(UserId userId, const SignInScheme& scheme, int day) {
    if (scheme.cycle != SignInScheme::Cycle::Month || scheme.repairItem == 0) return SignInResult::NothingToRepair;
    const UnixTime now = theClock->serverNow();
    SignInRecord record = this->record(userId, scheme).value_or(SignInRecord{});
    const bool signedToday = record.last != 0 && isSameDay(record.last, now);
    // The days of the month gone by that no sign-in has filled, since the user registered: the days before were not
    // his to sign.
    const UnixTime registered = theLedger->user(userId).value_or(UserProfile{}).registerTime;
    const int beforeJoining =
        registered > 0 && registered <= now && sameMonth(registered, now) ? toLocalTime(registered).day - 1 : 0;
    // Today is not missed while it can still be signed. On the 10th, for a user who joined on the
    // 4th and has 4 days filled, none of them today, this gives 10 - 3 - 4 - 1 = 2.
    const int missed = toLocalTime(now).day - beforeJoining - record.total - (signedToday ? 0 : 1);
    // Flags fill from the front, so the one day that can be made up is the next after the total. A
    // positive count of missed days also keeps the total below today's date, and so within the
    // flags.
    if (missed <= 0 || day != record.total + 1) return SignInResult::NothingToRepair;
    // Checked ahead to tell a missing card from other failures; the card is used up inside the
    // transaction.
    if (!theLedger->item(userId, scheme.repairItem)) return SignInResult::NoCard;
    record.flags.resize(static_cast<std::size_t>(cycleDays(scheme)), '0');
    record.flags[static_cast<std::size_t>(record.total)] = '2';
    ++record.total;
    // A month's record keeps the time of its last sign-in; a first make-up dates the record into this month.
    if (record.last == 0) {
        const LocalTime today = toLocalTime(now);
        record.last = toUnixTime({.year = today.year, .month = today.month, .day = 1});
    }
    const auto index = static_cast<std::size_t>(record.total - 1);
    const GivePackage reward = index < scheme.rewards.size() ? scheme.rewards[index] : GivePackage{};
    const bool done = theLedger->transact([&] {
        if (!theLedger->useItem(userId, scheme.repairItem)) return false;
        write(userId, scheme.id, record);
        return theLedger->give(userId, reward);
    });
    return done ? SignInResult::Done : SignInResult::Failed;
}

// A read that may write: the first look after the period's end moves the savings over. Saving 500
// and waiting 200 become 0 and 700. Setting period_end to 0 makes the move happen once and lets
// the next saving open a new period.
PiggyBank SignIns::piggyBank(UserId userId, int bankId) {
    const auto row = theLedger->db().first(
        "SELECT saving, waiting, period_end FROM signin_banks WHERE user = ? AND bank = ?", userId, bankId);
    if (!row) return {};
    PiggyBank bank{row->int64(0), row->int64(1)};
    const UnixTime periodEnd = row->int64(2);
    if (periodEnd > 0 && theClock->serverNow() >= periodEnd) {
        bank = {0, bank.waiting + bank.saving};
        theLedger->db().run(
            "UPDATE signin_banks SET saving = 0, waiting = ?, period_end = 0 WHERE user = ? AND bank = ?", bank.waiting,
            userId, bankId);
    }
    return bank;
}

SignInResult SignIns::takeOut(UserId userId, int bankId, Money& paid) {
    paid = 0;
    if (!isPiggyBank(bankId)) return SignInResult::UnknownScheme;
    const bool done = theLedger->transact([&] {
        // Reading through piggyBank() first includes a period that has just ended. Savings of a
        // running period are not paid.
        paid = piggyBank(userId, bankId).waiting;
        if (paid <= 0) return false;
        theLedger->db().run("UPDATE signin_banks SET waiting = 0 WHERE user = ? AND bank = ?", userId, bankId);
        return theLedger->add(userId, Currency::HappyBean, paid);
    });
    if (done) return SignInResult::Done;
    // The amount tells the two refusals apart. On Failed it still holds the sum that was not paid,
    // so callers should use it on Done only.
    return paid <= 0 ? SignInResult::NothingWaiting : SignInResult::Failed;
}

const SignInLottery* SignIns::lottery(int lotteryId) const {
    const auto found = std::ranges::find(_lotteries, lotteryId, &SignInLottery::id);
    return found == _lotteries.end() ? nullptr : &*found;
}

SignInResult SignIns::draw(UserId userId, const SignInLottery& lottery, const SignInLottery::Prize*& won) {
    won = nullptr;
    if (lottery.prizes.empty()) return SignInResult::Failed;
    const auto drawn =
        theLedger->db().number("SELECT COUNT(*) FROM lottery_draws WHERE user = ? AND lottery = ?", userId, lottery.id);
    // Prizes go round in list order by the user's number of earlier draws, with no chance
    // involved: after 4 draws from 3 prizes, 4 % 3 = 1 picks the second. The empty list was
    // refused above, which also keeps the divisor from being 0.
    const SignInLottery::Prize& prize = lottery.prizes[static_cast<std::size_t>(drawn) % lottery.prizes.size()];
    if (!theLedger->item(userId, lottery.ticketItem)) return SignInResult::NoTicket;
    const bool done = theLedger->transact([&] {
        if (!theLedger->useItem(userId, lottery.ticketItem)) return false;
        theLedger->db().run("INSERT INTO lottery_draws VALUES (?, ?, ?, ?)", userId, lottery.id, prize.name,
                            theClock->serverNow());
        return theLedger->give(userId, prize.gives);
    });
    if (!done) return SignInResult::Failed;
    // Points into the lottery passed in, and is set only after the transaction has succeeded.
    won = &prize;
    return SignInResult::Done;
}

std::vector<LotteryDraw> SignIns::draws(const SignInLottery& lottery) {
    constexpr int SHOWN = 20;
    std::vector<LotteryDraw> list;
    // Draws within the same second are told apart by rowid, newest first. The limit covers stored
    // draws only; the seeded ones are added after them in full.
    for (const Row& row : theLedger->db().query(
             "SELECT user, prize FROM lottery_draws WHERE lottery = ? ORDER BY time DESC, rowid DESC LIMIT ?",
             lottery.id, SHOWN)) {
        const auto profile = theLedger->user(row.int64(0));
        // A draw whose user is no longer found stays in the list with an empty nickname.
        list.push_back({profile ? profile->nickname : std::string(), row.text(1)});
    }
    for (const auto& [nickname, prize] : lottery.seededRecords) list.push_back({nickname, prize});
    return list;
}

const DigitSlot* SignIns::digitSlot(int slotId) const {
    const auto found = std::ranges::find(_digitSlots, slotId, &DigitSlot::id);
    return found == _digitSlots.end() ? nullptr : &*found;
}

// A user without a row gets an empty record, which drawDigit() takes as slot 1 being next.
DigitRecord SignIns::digits(UserId userId, const DigitSlot& slot) {
    const auto row = theLedger->db().first(
        "SELECT score, last_draw, rewarded FROM digit_slots WHERE user = ? AND slot = ?", userId, slot.id);
    if (!row) return {};
    return {row->text(0), row->int64(1), row->integer(2) != 0};
}

SignInResult SignIns::drawDigit(UserId userId, const DigitSlot& slot, int index, int& digit) {
    DigitRecord record = digits(userId, slot);
    const int drawn = static_cast<int>(record.score.size());
    // Slots count from 1 and the length of the score is the number drawn: with two digits only
    // index 3 is accepted. After five digits nothing more can be drawn.
    if (index != drawn + 1 || drawn >= DigitSlot::SLOTS) return SignInResult::WrongSlot;
    // Only a second draw on the same day is refused; skipped days do no harm.
    if (record.lastDraw != 0 && isSameDay(record.lastDraw, theClock->serverNow())) return SignInResult::AlreadyToday;
    digit = digitOf(userId, index);
    record.score = std::to_string(digit) + record.score;
    record.lastDraw = theClock->serverNow();
    const bool done = theLedger->transact([&] {
        theLedger->db().run("INSERT OR REPLACE INTO digit_slots VALUES (?, ?, ?, ?, ?)", userId, slot.id, record.score,
                            record.lastDraw, record.rewarded ? 1 : 0);
        return theLedger->give(userId, slot.dayReward);
    });
    return done ? SignInResult::Done : SignInResult::Failed;
}

SignInResult SignIns::takeDigitReward(UserId userId, const DigitSlot& slot, Money& wealth) {
    wealth = 0;
    const DigitRecord record = digits(userId, slot);
    if (record.rewarded) return SignInResult::AlreadyRewarded;
    if (static_cast<int>(record.score.size()) < DigitSlot::SLOTS) return SignInResult::NotFinished;
    // The digits are read as one decimal number, so a score of 17418 pays 17418 wealth.
    wealth = text::toInt64(record.score).value_or(0);
    const bool done = theLedger->transact([&] {
        // The mark and the payment share a transaction, which ties the single payout to the mark.
        theLedger->db().run("UPDATE digit_slots SET rewarded = 1 WHERE user = ? AND slot = ?", userId, slot.id);
        return theLedger->add(userId, Currency::Wealth, wealth);
    });
    return done ? SignInResult::Done : SignInResult::Failed;
}

void SignIns::setSigned(UserId userId, const SignInScheme& scheme, int days) {
    const int cycle = cycleDays(scheme);
    // Clamping also rules out a negative length for the flags.
    days = std::clamp(days, 0, cycle);
    // Half a day before today's midnight is about noon yesterday, well away from both day
    // boundaries, so today's sign-in remains open.
    const UnixTime yesterday = startOfDay(theClock->serverNow()) - SECONDS_PER_DAY / 2;
    SignInRecord record{days > 0 ? yesterday : 0, days, std::string(static_cast<std::size_t>(days), '1')};
    record.flags.resize(static_cast<std::size_t>(cycle), '0');
    std::vector<UnixTime> times;
    // Goes from the oldest to yesterday: for 3 days, two days before yesterday, one day before,
    // then yesterday itself.
    for (int day = days; day > 0; --day) times.push_back(yesterday - (day - 1) * SECONDS_PER_DAY);
    theLedger->transact([&] {
        write(userId, scheme.id, record);
        writeDates(userId, scheme.id, times);
        return true;
    });
}

void SignIns::setDigits(UserId userId, const DigitSlot& slot, int days) {
    std::string score;
    // Builds the score as daily draws would, with the same digits and the latest in front, so real
    // draws can continue from it.
    for (int index = 1; index <= days; ++index) score = std::to_string(digitOf(userId, index)) + score;
    const UnixTime yesterday = startOfDay(theClock->serverNow()) - SECONDS_PER_DAY / 2;
    theLedger->transact([&] {
        // The closing 0 clears the rewarded mark, so a full set of digits can be paid again. With
        // no days the last draw is 0, as for a user who never drew.
        theLedger->db().run("INSERT OR REPLACE INTO digit_slots VALUES (?, ?, ?, ?, 0)", userId, slot.id, score,
                            days > 0 ? yesterday : 0);
        theLedger->touch(userId);
        return true;
    });
}

// Overwrites both amounts and starts a fresh period of seven days from today's midnight, whatever
// was running before. The waiting amount can be taken out at once.
void SignIns::setPiggyBank(UserId userId, int bankId, const PiggyBank& bank) {
    theLedger->transact([&] {
        theLedger->db().run("INSERT OR REPLACE INTO signin_banks VALUES (?, ?, ?, ?, ?)", userId, bankId, bank.saving,
                            bank.waiting, startOfDay(theClock->serverNow()) + SAVING_PERIOD_DAYS * SECONDS_PER_DAY);
        theLedger->touch(userId);
        return true;
    });
}

}  // namespace qx::local
