// What the VIP button, its tips and the VIP panel share: whether the VIP was frozen when the lobby was entered, the
// once-a-day rule of the frozen tip, the gift list of a level rise, and which road sells the discounted gifts.
#pragma once

#include "base/Owner.h"
#include "hall/common/Rewards.h"
#include "host/UserRecords.h"

#include <optional>
#include <vector>

namespace qx {

class Node;

class AristocratModule {
public:
    static constexpr const char* FROZEN_TIP_DATE_KEY = "plugin.AristocratFrozenTipDate";
    // The first version whose lobby buys the discounted gifts through the mall service.
    static constexpr const char* MALL_ROAD_VERSION = "3.6.0";

    static AristocratModule& get();

    // A new lobby visit clears the frozen flag; another button made for the same visit, as the overflow strip
    // makes one, leaves it as it is.
    void initModule();
    void setFrozenState(bool isFrozen) { _isFrozen = isFrozen; }
    bool getFrozenState() const { return _isFrozen; }

    // True the first time it is asked on a day, for the user logged in.
    bool isShowFrozenTip();
    void setAristocratFrozenTipDate(std::string text);
    void saveData();

    // The badge and gift of the level reached, or nothing when the update is no rise to an unfrozen level.
    std::optional<RewardList> getAristocratReward(int schemeId, const std::vector<int>& packageIds,
                                                  const AristocratInfo& previous) const;
    // True for the mall road, false for the lobby server's.
    static bool compareVersion();
    static bool compareVersion(std::string_view hostVersion);

private:
    bool _isFrozen = false;
    Weak<Node> _visit;  // the lobby scene whose visit the flag belongs to
};

}  // namespace qx
