/*
 * Finds the picture and the name to show for a reward. Items are looked up among the item
 * prototypes and prizes in the prize file, while the other known types come from a fixed table.
 * Point boxes have their type translated first and then take the same path. Every lookup ends in a
 * default picture and a name, so callers always get something to show.
 */
#include "hall/config/GameClientLibRewards.h"

#include "base/Text.h"
#include "engine/FileUtils.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "host/ObjectMgr.h"

namespace qx {

namespace {

constexpr const char* DEFAULT_ICON = "images/Package3/default.png";

struct FixedReward {
    GiveItemType type;
    const char* icon;
    const char* name;
};

constexpr FixedReward FIXED_REWARDS[] = {
    {GIVE_ITEM_TYPE_WEALTH, "images/Task3/wealth.png", ClientString::STRING_SCORE_TYPE_WEALTH},
    {GIVE_ITEM_TYPE_HB, "images/Task3/happybeans.png", ClientString::STRING_HAPPYBEANS},
    {GIVE_ITEM_TYPE_AWDTICKET, "images/Task3/ticket.png", ClientString::STRING_SCORE_TYPE_TICKET},
    {GIVE_ITEM_TYPE_LOTTERIES, "lottery/lucky_bag_img.png", "福袋"},
    {GIVE_ITEM_TYPE_DIAMOND, "images/Task3/diamond.png", ClientString::STRING_SCORE_TYPE_DIAMOND},
    {GIVE_ITEM_TYPE_ACTIVE_SCORE, "images/Task3/star.png", ClientString::STRING_SCORE_TYPE_ACTIVITYSCORE},
    {GIVE_ITEM_TYPE_ARISTOCRAT_POINT, "images/Task3/aristocrat_point.png", "贵族点"},
};

// The achievement point boxes number their contents in their own way.
constexpr std::pair<int, GiveItemType> BOX_TYPES[] = {{0, GIVE_ITEM_TYPE_WEALTH},
                                                      {1, GIVE_ITEM_TYPE_ITEM},
                                                      {2, GIVE_ITEM_TYPE_AWDTICKET},
                                                      {4, GIVE_ITEM_TYPE_DIAMOND},
                                                      {6, GIVE_ITEM_TYPE_PRIZE}};

// Without a name the general word for a reward is used.
RewardIcon unknownReward(std::string_view name = {}) {
    return {DEFAULT_ICON, std::string(name.empty() ? ClientString::STRING_SCORE_TYPE_REWARD : name)};
}

// The picture's name is padded to three digits: an imageId of 7 gives items/img/007.png. If that
// file is missing, only the picture falls back and the item keeps its own name.
RewardIcon itemReward(int itemId) {
    const ItemPrototype* item = theObjectMgr->FindItemPrototype(itemId);
    if (!item) return unknownReward();
    const std::string icon = format("items/img/{:03}.png", item->imageId);
    return {theFileUtils->isFileExist(icon) ? icon : DEFAULT_ICON, item->name};
}

RewardIcon prizeReward(int prizeId) {
    const auto& prizes = theConfigMgr->getPrizeJson();
    const auto prize = std::ranges::find(prizes, prizeId, &PrizeEntry::prizeId);
    return prize == prizes.end() ? unknownReward() : RewardIcon{prize->img, prize->name};
}

}  // namespace

// Items and prizes are handled first because only they need the id. The fallback name serves
// unknown types alone; an unknown item or prize gets the general name.
RewardIcon GameClientLibRewards::getRewardIconPathAndName(int type, int id, std::string_view fallbackName) {
    if (type == GIVE_ITEM_TYPE_ITEM) return itemReward(id);
    if (type == GIVE_ITEM_TYPE_PRIZE) return prizeReward(id);
    for (const FixedReward& reward : FIXED_REWARDS) {
        if (reward.type == type) return {reward.icon, reward.name};
    }
    return unknownReward(fallbackName);
}

// Type 4 becomes GIVE_ITEM_TYPE_DIAMOND and so gets the diamond picture. A number not in the
// table, such as 3, gets the default picture with the fallback name.
RewardIcon GameClientLibRewards::getPackagesIconAndName(int type, int id, std::string_view fallbackName) {
    for (const auto& [boxType, giveType] : BOX_TYPES) {
        if (boxType == type) return getRewardIconPathAndName(giveType, id);
    }
    return unknownReward(fallbackName);
}

}  // namespace qx
