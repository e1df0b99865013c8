// The mall's service: its list tells each user what first-buy gift is still his, and a purchase pays, delivers and
// gives that gift once, in one transaction; a purchase that the user cannot afford moves nothing.
#include "WebFixture.h"

namespace qx {

using local::Currency;
using local::theLedger;

using MallServicesTest = WebFixture;

namespace {

constexpr int OK = 200;
constexpr int SMALL_WEALTH_PACK = 30701;  // 60 VC for 60000 wealth, with 12000 more the first time

}  // namespace

TEST_F(MallServicesTest, GivesTheFirstBuyGiftOnceAndMovesNothingWhenVcIsShort) {
    const User user = loggedIn();
    const auto call = [&](std::string method, std::string path, Json body = Json::object()) {
        return micro({.method = std::move(method),
                      .path = std::move(path),
                      .body = std::move(body),
                      .userId = user.id,
                      .sessionKey = user.sessionKey});
    };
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

}  // namespace qx
