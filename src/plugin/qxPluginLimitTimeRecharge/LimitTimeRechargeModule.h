// The flash sale: a short ladder of VC-priced packs sold one step a day at a time, each step for two hours from the
// moment it opens. The day's progress is the player's own, in his store: how many steps he bought today and when the
// current step's window opened, by the device's clock and calendar.
#pragma once

#include "base/Clock.h"
#include "hall/common/Rewards.h"
#include "hall/mgrs/HallEvent.h"

#include <optional>
#include <string>
#include <vector>

namespace qx {

struct LimitTimeRechargeStep {
    std::string bg;  // the pack's picture
    std::int64_t vc = 0;
    double price = 0;  // yuan
    double priceOriginal = 0;
    std::optional<int> newRechargeId;  // the package that pays a shortfall of VC, in place of the closest one
    std::string name;
    int mallId = 0;
    int mallInst = 0;
    RewardList items;
};

// Between the flash sale's button and its dialogs: a step was bought (the new count), and a window began (none) or
// has so many seconds left.
inline constexpr HallEvent<int> EVENT_LIMIT_RECHARGE_PAY{1005000};
inline constexpr HallEvent<std::optional<std::int64_t>> EVENT_LIMIT_RECHARGE_RESET{1005001};

class LimitTimeRechargeModule {
public:
    static constexpr const char* PLUGIN = "LimitTimeRecharge";
    static constexpr const char* RES = "plugin/qxPluginLimitTimeRecharge/res/";
    static constexpr const char* COUNT_KEY = "Hall.LimitTimeRechargeCount";
    static constexpr const char* DATE_KEY = "Hall.LimitTimeRechargeDate";
    static constexpr std::int64_t WINDOW_SECONDS = 7200;

    // Reads the ladder again and runs the day check, which the caller saves.
    void initModule();

    int getLimitTimeRechargedCount() const;
    void setLimitTimeRechargeCount(int count);
    UnixTime getLimitTimeRechargeDate() const;
    void setLimitTimeRechargeDate(std::optional<UnixTime> time);
    // The step that follows so many bought ones; null past the end of the ladder.
    const LimitTimeRechargeStep* getRechargeInfo(int count) const;
    int getRechargeTotalCount() const { return static_cast<int>(_steps.size()); }
    // A new day (or the first) starts at step 1 with its window opening now; then whether a step is left today.
    bool hasRechargeChance();
    void saveData();

    // "01/30" for the button, "01/29/59" for the dialog: the digit fonts draw "/" as the separator.
    static std::string buttonTime(std::int64_t seconds);
    static std::string dialogTime(std::int64_t seconds);

private:
    std::vector<LimitTimeRechargeStep> _steps;
};

inline LimitTimeRechargeModule theLimitTimeRechargeModule;

}  // namespace qx
