// The utility object's operations on rewards and give-packages.
#include "apisdk/GivePkgItem.h"
#include "base/Text.h"
#include "engine/FileUtils.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/common/Plugins.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/routes/OfferRoutes.h"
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

RewardIcon unknownReward(std::string_view name = {}) {
    return {DEFAULT_ICON, std::string(name.empty() ? ClientString::STRING_SCORE_TYPE_REWARD : name)};
}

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

void GameClientLibUtil::rewardConfig(RewardList& list, std::int64_t count, std::string img, std::string name,
                                     bool ignoreImg) {
    list.push_back({count, std::move(img), std::move(name), ignoreImg});
}

void GameClientLibUtil::mailRewardConfig(RewardList& list, std::int64_t count, std::string img, std::string name,
                                         bool ignoreImg, int type, int id) {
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
        const bool hasId = item.give_item_param2 > 0 && item.give_item_type != GIVE_ITEM_TYPE_DIAMOND;
        const auto id = static_cast<int>(hasId ? item.give_item_param1 : item.give_item_param2);
        const auto [img, name] = getRewardIconPathAndName(item.give_item_type, id);
        rewardConfig(list, hasId ? item.give_item_param2 : item.give_item_param1, img, name);
    }
    return list;
}

RewardIcon GameClientLibUtil::getRewardIconPathAndName(int type, int id, std::string_view fallbackName) {
    if (type == GIVE_ITEM_TYPE_ITEM) return itemReward(id);
    if (type == GIVE_ITEM_TYPE_PRIZE) return prizeReward(id);
    for (const FixedReward& reward : FIXED_REWARDS) {
        if (reward.type == type) return {reward.icon, reward.name};
    }
    return unknownReward(fallbackName);
}

RewardIcon GameClientLibUtil::getPackagesIconAndName(int type, int id, std::string_view fallbackName) {
    for (const auto& [boxType, giveType] : BOX_TYPES) {
        if (boxType == type) return getRewardIconPathAndName(giveType, id);
    }
    return unknownReward(fallbackName);
}

std::string GameClientLibUtil::getAchievementImg(int id) { return format("achievement/icon/ac_{}.png", id); }

Node* GameClientLibUtil::requireLottery() { return requirePlugin("NewLottery", "NewLotteryLayer"); }

Node* GameClientLibUtil::requireSignIn() { return requirePlugin("LongSignIn", "LongSignInLayer"); }

Node* GameClientLibUtil::requireScoreRoomEnter() { return ROUTE_SCORE_ROOM_ENTER.create(); }

}  // namespace qx
