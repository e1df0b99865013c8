// The utility object's operations on rewards and give-packages.
#include "apisdk/GivePkgItem.h"
#include "base/Text.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/common/Plugins.h"
#include "hall/routes/OfferRoutes.h"

namespace qx {

void GameClientLibUtil::rewardConfig(RewardList& list, std::int64_t count, std::string img, std::string name,
                                     bool ignoreImg) {
    list.push_back({count, std::move(img), std::move(name), ignoreImg});
}

// Adds to the entry of the same kind if the list has one. Items 7 with counts 3 and 4 become one
// entry of 7, which keeps the picture, name and ignoreImg of the first.
void GameClientLibUtil::mailRewardConfig(RewardList& list, std::int64_t count, std::string img, std::string name,
                                         bool ignoreImg, int type, int id) {
    // Other types merge whatever their ids, so the id kept is that of the first entry.
    const bool idMatters = type == GIVE_ITEM_TYPE_ITEM || type == GIVE_ITEM_TYPE_PRIZE;
    const auto same = std::ranges::find_if(
        list, [&](const RewardConfigItem& entry) { return entry.type == type && (!idMatters || entry.id == id); });
    if (same != list.end()) {
        same->wealth += count;
    } else {
        list.push_back({count, std::move(img), std::move(name), ignoreImg, type, id});
    }
}

RewardList GameClientLibUtil::parsePackageItems(const std::vector<GivePkgItem>& items) {
    RewardList list;
    for (const GivePkgItem& item : items) {
        // With a positive param2 the pair reads as id and count, except for diamonds; otherwise
        // param1 is the count and param2 stands as the id. Params 1001 and 5 give five of id 1001,
        // while 800 and 0 give 800 with id 0.
        const bool hasId = item.give_item_param2 > 0 && item.give_item_type != GIVE_ITEM_TYPE_DIAMOND;
        const auto id = static_cast<int>(hasId ? item.give_item_param1 : item.give_item_param2);
        const auto [img, name] = getRewardIconPathAndName(item.give_item_type, id);
        // Nothing is merged here, so a package that lists an item twice gives two entries, in its
        // own order.
        rewardConfig(list, hasId ? item.give_item_param2 : item.give_item_param1, img, name);
    }
    return list;
}

std::string GameClientLibUtil::getAchievementImg(int id) { return format("achievement/icon/ac_{}.png", id); }

Node* GameClientLibUtil::requireLottery() { return requirePlugin("NewLottery", "NewLotteryLayer"); }

Node* GameClientLibUtil::requireSignIn() { return requirePlugin("LongSignIn", "LongSignInLayer"); }

Node* GameClientLibUtil::requireScoreRoomEnter() { return ROUTE_SCORE_ROOM_ENTER.create(); }

}  // namespace qx
