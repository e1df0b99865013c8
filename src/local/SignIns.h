// The sign-in calendars of the activity service: for each user and scheme the last sign-in, the sign-ins counted in
// the running cycle and one flag a day; and the piggy banks that saving schemes fill. Every day boundary is the
// server clock's, so that moving it walks the calendars on; every mark is a row of the ledger.
#pragma once

#include "base/Clock.h"
#include "base/Owner.h"
#include "base/Singleton.h"
#include "host/Items.h"

#include <optional>
#include <string>
#include <vector>

namespace qx::local {

struct SignInScheme {
    enum class Cycle { Month, Days };

    int id = 0;
    Cycle cycle = Cycle::Days;
    int days = 1;                      // of a cycle of days; a month's are the month's
    std::vector<GivePackage> rewards;  // day 1 first
    int savesInto = 0;                 // a piggy bank that keeps the day's happy beans instead of paying them
    int repairItem = 0;                // the make-up card, used up by a make-up; 0: no make-ups
};

struct SignInRecord {
    UnixTime last = 0;  // 0: never, or not in the running cycle
    int total = 0;
    std::string flags;  // "0" not signed, "1" signed, "2" made up; one digit a day of the cycle
};

struct PiggyBank {
    Money saving = 0;   // of the running period
    Money waiting = 0;  // of a finished one, to be taken out
};

// A month lottery: a ticket item, won on the calendar's lottery days, buys one draw of its prizes in turn.
struct SignInLottery {
    struct Prize {
        std::string name;
        GivePackage gives;
    };

    int id = 0;
    int ticketItem = 0;
    std::vector<Prize> prizes;
    std::vector<std::pair<std::string, std::string>> seededRecords;  // other players' draws: nickname, prize
};

struct LotteryDraw {
    std::string nickname;
    std::string prize;
};

// A five-day digit sign-in: a digit a day into the next of five slots, each draw paying the day's reward, and at the
// end the number that the digits make, in wealth.
struct DigitSlot {
    static constexpr int SLOTS = 5;

    int id = 0;
    GivePackage dayReward;
};

struct DigitRecord {
    std::string score;  // the latest day's digit first
    UnixTime lastDraw = 0;
    bool rewarded = false;
};

enum class SignInResult {
    Done,
    UnknownScheme,
    AlreadyToday,
    NothingToRepair,
    NoCard,
    NothingWaiting,
    NoTicket,
    WrongSlot,
    NotFinished,
    AlreadyRewarded,
    Failed
};

class SignIns : public Owner {
public:
    static constexpr int SAVING_PERIOD_DAYS = 7;

    SignIns();

    const SignInScheme* scheme(int schemeId) const;
    bool isPiggyBank(int bankId) const;
    // The days of the running cycle: the month's for a month scheme.
    int cycleDays(const SignInScheme& scheme) const;
    // As the running cycle stands now: nothing for a user who never signed in to it.
    std::optional<SignInRecord> record(UserId userId, const SignInScheme& scheme);
    // The times of the running cycle's sign-ins, oldest first.
    std::vector<UnixTime> dates(UserId userId, const SignInScheme& scheme);
    SignInResult signIn(UserId userId, const SignInScheme& scheme);
    // Fills the first missed day of the month with a make-up card. Today's sign-in is left as it was.
    SignInResult repair(UserId userId, const SignInScheme& scheme, int day);
    PiggyBank piggyBank(UserId userId, int bankId);
    // Pays the waiting happy beans; gives how many.
    SignInResult takeOut(UserId userId, int bankId, Money& paid);

    const SignInLottery* lottery(int lotteryId) const;
    // Uses a ticket for the next prize; gives what it was.
    SignInResult draw(UserId userId, const SignInLottery& lottery, const SignInLottery::Prize*& won);
    // The newest draws first, then the players' that the lottery was seeded with.
    std::vector<LotteryDraw> draws(const SignInLottery& lottery);

    const DigitSlot* digitSlot(int slotId) const;
    DigitRecord digits(UserId userId, const DigitSlot& slot);
    // Draws today's digit into the slot given, which must be the next; gives the digit.
    SignInResult drawDigit(UserId userId, const DigitSlot& slot, int index, int& digit);
    // Pays the number of the five digits once; gives it.
    SignInResult takeDigitReward(UserId userId, const DigitSlot& slot, Money& wealth);

    // For the control commands: so many days signed in this cycle, the last one yesterday.
    void setSigned(UserId userId, const SignInScheme& scheme, int days);
    void setPiggyBank(UserId userId, int bankId, const PiggyBank& bank);
    // So many digits drawn, the last one yesterday.
    void setDigits(UserId userId, const DigitSlot& slot, int days);

private:
    void write(UserId userId, int schemeId, const SignInRecord& record);
    void writeDates(UserId userId, int schemeId, const std::vector<UnixTime>& dates);
    bool inRunningCycle(const SignInScheme& scheme, const SignInRecord& record, UnixTime now) const;

    std::vector<SignInScheme> _schemes;
    std::vector<int> _banks;
    std::vector<SignInLottery> _lotteries;
    std::vector<DigitSlot> _digitSlots;
};

inline Singleton<SignIns> theSignIns;

}  // namespace qx::local
