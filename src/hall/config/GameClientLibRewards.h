// The utility object's pictures and names of rewards. They stand on the bottom floor so that the managers can name a
// reward with them; GameClientLibUtil inherits them, and callers above name them through it.
#pragma once

#include <string>
#include <string_view>

namespace qx {

struct RewardIcon {
    std::string img;
    std::string name;
};

struct GameClientLibRewards {
    // The type is a give-item type; the id names the item or the prize.
    static RewardIcon getRewardIconPathAndName(int type, int id = 0, std::string_view fallbackName = {});
    // The same in the numbering of the achievement point boxes.
    static RewardIcon getPackagesIconAndName(int type, int id = 0, std::string_view fallbackName = {});
};

}  // namespace qx
