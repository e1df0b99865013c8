// The four daily recharge packs: each a mall item bought with VC after a top-up, giving four rewards. Which can still
// be bought is learned from the mall for the login; the day on which all four were seen bought is stored, so that the
// way here hides itself until the next day.
#pragma once

#include "base/Json.h"
#include "hall/mgrs/HallEvent.h"

#include <map>
#include <string>
#include <vector>

namespace qx {

struct DailyRechargeReward {
    std::string image;
    std::string name;
    std::int64_t count = 0;
};

struct DailyRechargeTier {
    int mallId = 0;
    int mallInst = 0;
    std::int64_t vc = 0;
    double price = 0;  // yuan
    std::vector<DailyRechargeReward> rewards;
};

struct DailyRechargeConfig {
    int mallInst = 0;
    std::vector<DailyRechargeTier> rechargeList;

    static DailyRechargeConfig fromJson(const Json& source);
};

enum DailyRechargeState { RECHARGE_STATE_UNKOWN = 0, RECHARGE_STATE_ENABLED = 1, RECHARGE_STATE_DISABLED = 2 };

// Kept for one login: the state of each mall item that an answer named.
struct DailyRechargeData {
    std::map<int, DailyRechargeState> rechargeData;
};

class DailyRechargeModule {
public:
    static constexpr const char* RES = "plugin/qxPluginDailyRecharge/res/";
    static constexpr int MAX_RECHARGE = 4;
    static constexpr int MAX_REWARDS = 4;
    static constexpr HallEvent<> EVENT_TYPE_TODAYFINSHED{"DAILYRECHARGE_EVENT_TODAY_FIN"};
    static constexpr const char* FINISHED_KEY = "DailyRecharge.DailyRechargeFinished";

    void initModule();
    const DailyRechargeConfig& getFirstRechargeInfo() const { return _config; }
    const std::vector<DailyRechargeTier>& getRechargeList() const { return _config.rechargeList; }
    int getMallInst() const { return _config.mallInst; }

    DailyRechargeState checkRechargeStage(int mallId) const;
    void setRechargeState(int mallId, DailyRechargeState state);
    static DailyRechargeData& getPluginCacheData();

    // With every tier bought, today's date is stored as the day finished.
    void calculateTodayFinished() const;
    static bool isTodayFinished();

    void configure(const Json& source) { _config = DailyRechargeConfig::fromJson(source); }

private:
    bool _initialised = false;
    DailyRechargeConfig _config;
};

inline DailyRechargeModule theDailyRechargeModule;

}  // namespace qx
