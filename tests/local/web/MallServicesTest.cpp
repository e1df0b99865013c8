// The mall's service: its list tells each user what first-buy gift is still his, and a purchase pays, delivers and
// gives that gift once, in one transaction; a purchase that the user cannot afford moves nothing.
#include "WebFixture.h"

namespace qx {

using local::Currency;
using local::theLedger;

using MallServicesTest = WebFixture;

namespace {

constexpr int OK = 200;
constexpr int SMALL_WEALTH_PACK = 30701;      // 60 VC for 60000 wealth, with 12000 more the first time
constexpr int FIRST_RECHARGE_PACK = 2400001;  // 60 VC, once in a lifetime, the first purchase of recharge 30601
constexpr int FIRST_RECHARGE = 30601;
constexpr int DAILY_PACK = 2400011;  // 60 VC, once a server day

}  // namespace

TEST_F(MallServicesTest, GivesTheFirstBuyGiftOnceAndMovesNothingWhenVcIsShort) {
    const User user = loggedIn();
    const auto call = [&](auto&&... request) { return microAs(user, std::forward<decltype(request)>(request)...); };
    const auto listed = [&] {
        const Json list = call("GET", "/mall/mall_inst/31003");
        for (const Json& item : list["data"].items())
            if (item["mall_item_id"].asInt() == SMALL_WEALTH_PACK) return item;
        return Json();
    };
    const auto buy = [&] {
        return call("POST", "/mall/mall_item/" + std::to_string(SMALL_WEALTH_PACK),
                    Json::object({{"price_type", "gold"}, {"exchange_count", "1"}, {"mall_inst_id", "31003"}}));
    };
    const Json first = listed();
    EXPECT_EQ(first["discountable_times"].asInt(), 1);
    EXPECT_EQ(first["givepkg_info_vo"]["givepkg_items"][std::size_t{0}]["give_item_param1"].asInt64(), 12000);

    theLedger->setBalance(user.id, Currency::Wealth, 0);
    theLedger->setBalance(user.id, Currency::Gold, 59);
    EXPECT_EQ(buy()["code"].asInt(), 1606041);
    EXPECT_EQ(theLedger->balance(user.id, Currency::Gold), 59);
    EXPECT_EQ(theLedger->balance(user.id, Currency::Wealth), 0);
    EXPECT_EQ(listed()["discountable_times"].asInt(), 1);

    theLedger->setBalance(user.id, Currency::Gold, 130);
    const Json bought = buy();
    ASSERT_EQ(bought["code"].asInt(), OK);
    EXPECT_EQ(bought["data"]["item_count"].asInt64(), 60000);
    EXPECT_EQ(theLedger->balance(user.id, Currency::Wealth), 72000);
    EXPECT_EQ(listed()["discountable_times"].asInt(), 0);
    ASSERT_EQ(buy()["code"].asInt(), OK);
    EXPECT_EQ(theLedger->balance(user.id, Currency::Wealth), 132000);
    EXPECT_EQ(theLedger->balance(user.id, Currency::Gold), 10);
}

// A once-only pack is bought once, and a daily one once a server day; a refused purchase moves no balance, and the
// purchase-count check says whether the first recharge's pack is still to be had.
TEST_F(MallServicesTest, KeepsOnceOnlyAndDailyLimitsAndAnswersTheFirstRechargeCheck) {
    const User user = loggedIn();
    const auto call = [&](auto&&... request) { return microAs(user, std::forward<decltype(request)>(request)...); };
    const auto left = [&](int mallItemId) {
        const Json list = call("GET", "/mall/mall_inst/31004");
        for (const Json& item : list["data"].items())
            if (item["mall_item_id"].asInt() == mallItemId) return item["purchasable_times"].asInt(-1);
        return -1;
    };
    const auto buy = [&](int mallItemId) {
        return call("POST", "/mall/mall_item/" + std::to_string(mallItemId),
                    Json::object({{"price_type", "gold"}, {"exchange_count", "1"}, {"mall_inst_id", "31004"}}))["code"]
            .asInt();
    };
    const auto firstRechargeLeft = [&] {
        return form("POST", "/v2/Recharge/UserPurchaseCountCheck",
                    userForm(user) + "&RechargeId=" + std::to_string(FIRST_RECHARGE))["IsSuccess"]
            .asBool();
    };
    theLedger->setBalance(user.id, Currency::Gold, 1000);
    EXPECT_EQ(left(FIRST_RECHARGE_PACK), 1);
    EXPECT_TRUE(firstRechargeLeft());
    EXPECT_EQ(buy(FIRST_RECHARGE_PACK), OK);
    EXPECT_EQ(left(FIRST_RECHARGE_PACK), 0);
    EXPECT_FALSE(firstRechargeLeft());
    EXPECT_NE(buy(FIRST_RECHARGE_PACK), OK);
    EXPECT_EQ(theLedger->balance(user.id, Currency::Gold), 940);

    EXPECT_EQ(buy(DAILY_PACK), OK);
    EXPECT_EQ(left(DAILY_PACK), 0);
    EXPECT_NE(buy(DAILY_PACK), OK);
    EXPECT_EQ(theLedger->balance(user.id, Currency::Gold), 880);
    theClock->setServerNow(theClock->serverNow() + SECONDS_PER_DAY);
    EXPECT_EQ(left(DAILY_PACK), 1);
    EXPECT_EQ(left(FIRST_RECHARGE_PACK), 0);
    EXPECT_EQ(buy(DAILY_PACK), OK);
}

}  // namespace qx
