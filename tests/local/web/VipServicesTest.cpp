// The VIP ladder on the servers: points reach levels and each level passed gives its gift, and a level's discounted
// gift sells once a day, only to a VIP of that level or above whose rights are not frozen.
#include "WebFixture.h"

#include "local/World.h"

namespace qx {

using local::Currency;
using local::theLedger;

using VipServicesTest = WebFixture;

namespace {

constexpr int OK = 200;
constexpr int LEVEL_3_GIFT = 31103;  // 180 VC
constexpr int ITEM_EGG = 1012;       // of the first level's gift
constexpr int ITEM_TOMATO = 1024;    // of the second's

}  // namespace

TEST_F(VipServicesTest, PointsPassingLevelsGiveEachLevelsGiftOnce) {
    const User user = loggedIn();
    ASSERT_TRUE(theLedger->addAristocratPoints(user.id, 720));
    EXPECT_EQ(theLedger->aristocrat(user.id)->level, 2);
    EXPECT_EQ(theLedger->items(user.id).at(ITEM_EGG).count, 5);
    EXPECT_EQ(theLedger->items(user.id).at(ITEM_TOMATO).count, 10);
    ASSERT_TRUE(theLedger->addAristocratPoints(user.id, 100));
    EXPECT_EQ(theLedger->aristocrat(user.id)->level, 2);
    EXPECT_EQ(theLedger->items(user.id).at(ITEM_TOMATO).count, 10);
}

TEST_F(VipServicesTest, ADiscountedGiftSellsOnceADayToAnUnfrozenVipOfItsLevel) {
    const User user = loggedIn();
    const auto buy = [&] {
        return micro({.method = "POST",
                      .path = "/mall/mall_item/" + std::to_string(LEVEL_3_GIFT),
                      .body = Json::object({{"price_type", "gold"},
                                            {"exchange_count", "1"},
                                            {"mall_inst_id", "31004"},
                                            {"aristocrat_scheme_id", 2}}),
                      .userId = user.id,
                      .sessionKey = user.sessionKey});
    };
    theLedger->setBalance(user.id, Currency::Gold, 1000);
    const auto record = [](int level, bool frozen) {
        return AristocratInfo{local::theWorld->aristocratLevelPoints[static_cast<std::size_t>(level - 1)], level,
                              frozen, std::nullopt};
    };
    theLedger->setAristocrat(user.id, record(2, false));
    EXPECT_NE(buy()["code"].asInt(), OK);
    theLedger->setAristocrat(user.id, record(5, true));
    EXPECT_NE(buy()["code"].asInt(), OK);
    EXPECT_EQ(theLedger->balance(user.id, Currency::Gold), 1000);
    theLedger->setAristocrat(user.id, record(3, false));
    EXPECT_EQ(buy()["code"].asInt(), OK);
    EXPECT_EQ(theLedger->balance(user.id, Currency::Gold), 820);
    EXPECT_NE(buy()["code"].asInt(), OK);
    EXPECT_EQ(theLedger->balance(user.id, Currency::Gold), 820);
}

}  // namespace qx
