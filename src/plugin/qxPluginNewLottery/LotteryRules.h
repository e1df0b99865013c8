// The modules that the wheel's data names: a way to earn chances is started by the rule module of its id, and each
// kind of wheel has a text module with its rules. Which exist is the deployment's choice.
#pragma once

#include "base/Owner.h"

#include <functional>
#include <string>

namespace qx {

struct LotteryApproach;

struct LotteryApproachRule {
    // Starts the way; the owner ends what the rule still waits for, such as an advert's result.
    std::function<void(const LotteryApproach& approachInfo, const Owner* owner)> approachTo;
};
// The rule text of a kind.
using LotteryRuleText = std::function<std::string()>;

inline constexpr const char* APPROACH_RULE_PREFIX = "lottery.approach_rule_";
inline constexpr const char* NORMAL_RULE = "lottery.rule";
inline constexpr const char* COLLECTION_RULE = "lottery.collection_rule";
inline constexpr const char* SURPRISED_RULE = "lottery.surprised_rule";

// Ways 1 (a quick game) and 2 (a rewarded advert that advances the way's quest), and the three rule texts.
void registerLotteryRules();

}  // namespace qx
