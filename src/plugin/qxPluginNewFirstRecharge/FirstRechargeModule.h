// The first-recharge pack: a once-only mall item bought with VC after a top-up, with the rewards it shows. Its button
// turns into the way to the daily packs once the mall says that the pack can no longer be bought.
#pragma once

#include "base/Json.h"
#include "hall/config/RechargeItem.h"
#include "hall/mgrs/HallEvent.h"

#include <optional>
#include <string>
#include <vector>

namespace qx {

struct FirstRechargeReward {
    std::int64_t count = 0;
    std::string img;
    std::string name;
};

struct FirstRechargeConfig {
    int rechargeId = 0;  // the recharge that the purchase-count check asks about
    int mallId = 0;
    int mallInst = 0;
    std::int64_t vc = 0;
    std::optional<RechargeItem> topUp;  // "newRechargeId", paid when VC is short in place of the closest package
    std::string rechargeImg;
    std::vector<FirstRechargeReward> rewards;

    static FirstRechargeConfig fromJson(const Json& source);
};

// Kept for one login: whether the pack can no longer be bought (the daily packs are then offered), once learned.
struct FirstRechargeUse {
    std::optional<bool> used;
};

class FirstRechargeModule {
public:
    static constexpr const char* RES = "plugin/qxPluginNewFirstRecharge/res/";
    static constexpr const char* POP_UP_EVENT = "firstRecharge";

    void initModule();
    const FirstRechargeConfig& getFirstRechargeInfo() const { return _config; }
    int getFristRechargeId() const { return _config.rechargeId; }
    int getFristMallId() const { return _config.mallId; }
    int getFristMallInstId() const { return _config.mallInst; }
    const std::string& getFristRechargeImage() const { return _config.rechargeImg; }
    const std::vector<FirstRechargeReward>& getRechargeRewards() const { return _config.rewards; }
    // The pack was bought: the button turns to the daily packs.
    void saveFirstRechargeState();

    static std::optional<bool> firstRechargeUsed();
    static void setFirstRechargeUsed(bool used);

    void configure(const Json& source) { _config = FirstRechargeConfig::fromJson(source); }

private:
    bool _initialised = false;
    FirstRechargeConfig _config;
};

inline FirstRechargeModule theFirstRechargeModule;

}  // namespace qx
