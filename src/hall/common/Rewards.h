// The entries that the reward dialog shows. thePUtil builds lists of them from the servers' give-packages.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qx {

struct RewardConfigItem {
    std::int64_t wealth = 0;  // the count
    std::string img;          // empty: the dialog keeps its template's picture
    std::string name;         // empty: the dialog keeps its template's text
    bool ignoreImg = false;
    std::optional<int> type;  // mail entries only: the give-item type
    int id = 0;               // mail entries only
    std::string instruction;  // shown on a long press of the entry's picture, as the VIP badge's privileges are
};

using RewardList = std::vector<RewardConfigItem>;

}  // namespace qx
