// The purchase funnel's cache, the room ranges that the fast start reads, and the pick of discount packs: the room's
// pack beside two recommended by the user's largest payment.
#include "hall/common/GameClientLibHelper.h"
#include "hall/mgrs/HallCacheMgr.h"

#include <gtest/gtest.h>

namespace qx {

namespace {

// Five packs, 1 to 5 by list order, dearer down the list.
RechargeList fivePacks(std::optional<int> unrecommended = {}) {
    RechargeList packs;
    const double prices[] = {3, 8, 18, 50, 100};
    for (int i = 0; i < 5; ++i) {
        RechargeItem pack;
        pack.id = i + 1;
        pack.name = "pack";
        pack.price = prices[i];
        pack.recommend = pack.id != unrecommended;
        packs.push_back(pack);
    }
    return packs;
}

std::vector<int> idsOf(const RechargeList& packs) {
    std::vector<int> ids;
    for (const RechargeItem& pack : packs) ids.push_back(pack.id);
    return ids;
}

}  // namespace

TEST(DiscountPick, takesTheRoomsPackAndTwoThatTheLargestPaymentRecommends) {
    struct Case {
        int roomPosition;
        double largestPayment;
        std::optional<int> unrecommended;
        std::vector<int> picked;
    };
    const Case cases[] = {
        {1, 0, {}, {1, 1, 2}},    // every pack reaches a payment of 0: the first two
        {2, 0, {}, {1, 2, 2}},    //
        {2, 500, {}, {2, 4, 5}},  // none reaches it: the last two
        {2, 500, 5, {2, 3, 4}},   // of those that may be recommended
        {1, 60, {}, {1, 4, 5}},   // only the fifth reaches it: it and the one before
        {3, 20, {}, {3, 4, 5}},   // two or more: the first two
        {9, 0, {}, {1, 2}},       // a position beyond the list has no pack of its own
    };
    for (const Case& c : cases)
        EXPECT_EQ(idsOf(GameClientLibHelper::pickPacks(fivePacks(c.unrecommended), c.roomPosition, c.largestPayment)),
                  c.picked)
            << "room pack " << c.roomPosition << ", largest payment " << c.largestPayment;
    EXPECT_TRUE(GameClientLibHelper::pickPacks({}, 1, 0).empty());
}

TEST(PurchaseCache, aResetKeepsThePlatformAndTheRangesWidenByGame) {
    HallCacheMgr cache;
    EXPECT_EQ(cache.getPurchasePlatform(), "unknown");
    EXPECT_EQ(cache.getTriggerType(), "用户触发");
    cache.setPurchasePlatform("Alipay");
    cache.setPurchaseEnterType("hall");
    cache.setRechargeTriggerType("bankrupt");
    cache.resetPurchaseCache();
    EXPECT_EQ(cache.getPurchasePlatform(), "Alipay");
    EXPECT_EQ(cache.getPurchaseEnterType(), "");
    EXPECT_EQ(cache.getTriggerType(), "用户触发");

    EXPECT_FALSE(cache.getRoomLimitScore(5));
    cache.updateRoomScore(5, 1, 5000, 1000);
    cache.updateRoomScore(5, 2, 9000, 2000);
    const auto range = cache.getRoomLimitScore(5);
    ASSERT_TRUE(range);
    EXPECT_EQ(range->minScore, 1000);
    EXPECT_EQ(range->maxScore, 9000);
    EXPECT_FALSE(cache.getRoomLimitScore(6));
}

}  // namespace qx
