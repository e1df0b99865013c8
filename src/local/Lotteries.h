// The prize wheels of the activity service: the free wheel, paid for with chances that quests and the day's first
// visit grant, and the paid wheels, paid for in wealth. Each draw picks a prize by its weight among those whose own
// daily cap is not reached, and pays it in one transaction with the chance or the fee and the row that records it.
// Days are the server clock's; the bots draw too, so that the winners' list is never only the user's.
#pragma once

#include "base/Clock.h"
#include "base/Owner.h"
#include "base/Random.h"
#include "base/Singleton.h"
#include "host/Items.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qx::local {

struct WheelPrize {
    int item = 0;  // the wheel's item id; the prize of no prize answers as 0
    std::string name;
    int weight = 0;
    std::optional<int> dailyCap;  // of all players together
    GivePackage gives;
    int prizeInstance = 0;  // a goods or phone-credit prize handed to the prize counter; 0 for none
    bool listed = false;    // shown in the winners' list
};

struct Wheel {
    // Chances: the user's lottery balance; Wealth: the fee; Quest: one draw a day once the wheel's quest is rewarded.
    enum class Pay { Chances, Wealth, Quest };

    int id = 0;
    Pay pay = Pay::Chances;
    Money fee = 1;                // chances or wealth a draw
    int feeType = 0;              // as the client shows the fee: 0 its own icon, 1 wealth
    std::optional<int> dailyCap;  // draws of one user a day
    int dailyFree = 0;            // chances granted by the first visit of a day
    int missItem = 0;             // the prize that stands for none
    int quest = 0;                // the quest whose reward brings a quest wheel's draw
    std::vector<WheelPrize> prizes;
};

struct WheelWin {
    std::string nickname;
    std::string prize;
};

enum class DrawResult { Done, NoChances, DailyCap, NoWealth, Failed };

struct WheelDraw {
    const WheelPrize* prize = nullptr;
    Money chancesLeft = 0;
};

class Lotteries : public Owner {
public:
    static constexpr int SHOWN_WINS = 20;
    static constexpr int SEEDED_WINS = 12;

    Lotteries();

    const Wheel* wheel(int id) const;
    // Chances for a free wheel, after the day's grant; draws left today for a paid one with a cap.
    Money chances(UserId userId, const Wheel& wheel);
    DrawResult draw(UserId userId, const Wheel& wheel, WheelDraw& result);
    // The newest wins of listed prizes, the bots' among them.
    std::vector<WheelWin> wins(const Wheel& wheel);
    int drawsToday(UserId userId, const Wheel& wheel);

    static std::string refusalText(DrawResult result);

private:
    void grantDaily(UserId userId, const Wheel& wheel);
    const WheelPrize* pick(const Wheel& wheel);
    bool record(UserId userId, const Wheel& wheel, const WheelPrize& prize);
    void botDraw(const Wheel& wheel);
    void seedWin(const Wheel& wheel);

    // Its own chance, so that the wheels' draws leave the tables' deals as they were.
    Random _random;
    std::vector<Wheel> _wheels;
    std::map<int, int> _nextPrize;  // by wheel: the prize that its next draw gives, as a control line asked
};

inline Singleton<Lotteries> theLotteries;

}  // namespace qx::local
