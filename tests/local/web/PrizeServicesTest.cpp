// The prize services: the catalogue in pages, a purchase paid in tickets in one transaction with its stock and its
// shipping record, every refusal leaving the ledger as it was, and an owned prize claimed once, goods only with a
// whole address.
#include "WebFixture.h"

#include "local/Prizes.h"

namespace qx {

using local::Currency;
using local::theLedger;
using local::thePrizes;

class PrizeServicesTest : public WebFixture {
protected:
    static constexpr int WEALTH_10K = 101;  // 100 tickets
    static constexpr int HEADPHONES = 126;  // 12000 tickets, goods, 20 in stock
    static constexpr int SOLD_OUT = 139;
    static constexpr int NOT_NOW = 135;
    static constexpr int OWNED_PHONE = 1;
    static constexpr int OWNED_GOODS = 3;

    static Signed call(const User& user, std::string method, std::string path, Json body = Json::object()) {
        return {.method = std::move(method),
                .path = std::move(path),
                .body = std::move(body),
                .userId = user.id,
                .sessionKey = user.sessionKey};
    }
    static Json buy(const User& user, std::int64_t id, Json receiver = Json::object()) {
        return micro(call(user, "POST", format("/activity/prize/{}", id), std::move(receiver)));
    }
    static Json address() {
        return Json::object({{"receiver_address", "广东省深圳市南山区科技园路1号"},
                             {"receiver_name", "李明"},
                             {"receiver_phone_num", "13912345678"}});
    }
    static Json shipLog(const User& user) {
        return micro(call(user, "GET", "/activity/prize/ship_logs?page_index=1&page_size=20"))["data"];
    }
    static Money tickets(const User& user) { return theLedger->balance(user.id, Currency::AwardTicket); }
    static void bindMobile(const User& user) {
        auto profile = *theLedger->user(user.id);
        profile.mobile = "13800138000";
        theLedger->updateUser(profile);
    }

    Installed<local::Prizes> prizes{thePrizes};
};

TEST_F(PrizeServicesTest, theCatalogueComesInPagesThatCountEveryEntry) {
    const User user = loggedIn();
    // The prizes paid in an item are listed apart.
    const int total = static_cast<int>(
        std::ranges::count_if(thePrizes->templates(), [](const local::PrizeTemplate& p) { return !p.item; }));
    int listed = 0;
    for (int page = 1; page <= 3; ++page) {
        const Json data =
            micro(call(user, "GET", format("/activity/prize?price_type=0&page_index={}&page_size=20", page)))["data"];
        EXPECT_EQ(data["totalCount"].asInt(), total);
        listed += static_cast<int>(data["list"].size());
    }
    EXPECT_EQ(listed, total);
    EXPECT_GT(total, 40);
}

TEST_F(PrizeServicesTest, aPurchasePaysInTicketsAndLeavesItsRecord) {
    const User user = loggedIn();
    theLedger->setBalance(user.id, Currency::AwardTicket, 150);
    const Money wealth = theLedger->balance(user.id, Currency::Wealth);
    EXPECT_EQ(buy(user, WEALTH_10K)["code"].asInt(), 200);
    EXPECT_EQ(tickets(user), 50);
    EXPECT_EQ(theLedger->balance(user.id, Currency::Wealth), wealth + 10000);
    EXPECT_EQ(buy(user, WEALTH_10K)["msg"].asString(), "您的奖券不足");
    EXPECT_EQ(tickets(user), 50);
    const Json log = shipLog(user);
    ASSERT_EQ(log["list"].size(), 1U);
    EXPECT_EQ(log["list"][0]["prize_name"].asString(), "1万金蛋");
    EXPECT_EQ(log["list"][0]["ship_status"].asInt(), 2);
}

TEST_F(PrizeServicesTest, aRefusedPurchaseMovesNothing) {
    const User user = loggedIn();
    theLedger->setBalance(user.id, Currency::AwardTicket, 100000);
    EXPECT_EQ(buy(user, HEADPHONES, address())["msg"].asString(), "请先绑定手机号");
    bindMobile(user);
    const struct {
        int prize;
        Json receiver;
        const char* refusal;
    } cases[] = {{SOLD_OUT, address(), "奖品已兑完"},
                 {NOT_NOW, address(), "该奖品暂不可兑换"},
                 {HEADPHONES, Json::object({{"receiver_name", "李明"}, {"receiver_phone_num", "13912345678"}}),
                  "请填写完整的收货信息"},
                 {9999, Json::object(), "奖品不存在"}};
    for (const auto& refused : cases) {
        EXPECT_EQ(buy(user, refused.prize, refused.receiver)["msg"].asString(), refused.refusal) << refused.prize;
        EXPECT_EQ(tickets(user), 100000) << refused.prize;
    }
    EXPECT_TRUE(shipLog(user)["list"].empty());
}

TEST_F(PrizeServicesTest, goodsTakeTheirStockAndWaitForThePost) {
    const User user = loggedIn();
    theLedger->setBalance(user.id, Currency::AwardTicket, 12000);
    bindMobile(user);
    EXPECT_EQ(buy(user, HEADPHONES, address())["code"].asInt(), 200);
    EXPECT_EQ(tickets(user), 0);
    EXPECT_EQ(thePrizes->stockLeft(*thePrizes->findTemplate(HEADPHONES)), 19);
    EXPECT_EQ(shipLog(user)["list"][0]["ship_status"].asInt(), 1);
}

TEST_F(PrizeServicesTest, anOwnedPrizeIsClaimedOnceGoodsWithAnAddressPhoneFareWithAMobile) {
    const User user = loggedIn();
    const std::int64_t phone = thePrizes->give(user.id, OWNED_PHONE, std::nullopt);
    const std::int64_t goods = thePrizes->give(user.id, OWNED_GOODS, std::nullopt);
    const std::int64_t expired = thePrizes->give(user.id, OWNED_GOODS, theClock->serverNow() - 1);
    const Json owned = micro(call(user, "GET", "/activity/prize/instance?page_index=1&page_size=20"))["data"];
    EXPECT_EQ(owned["totalCount"].asInt(), 3);
    EXPECT_EQ(owned["list"][0]["prize_inst_id"].asInt(), OWNED_PHONE);

    const auto claim = [&](std::int64_t id) {
        return form("POST", "/v2/Prize/PrizeExchange",
                    format("Uid={}&Key={}&PrizeId={}", user.id, user.sessionKey, id));
    };
    EXPECT_EQ(claim(phone)["Message"].asString(), "请先绑定手机号");
    bindMobile(user);
    EXPECT_TRUE(claim(phone)["IsSuccess"].asBool());
    EXPECT_EQ(claim(phone)["Message"].asString(), "奖品不存在");
    EXPECT_EQ(buy(user, goods)["msg"].asString(), "请填写完整的收货信息");
    EXPECT_EQ(buy(user, goods, address())["code"].asInt(), 200);
    EXPECT_EQ(buy(user, expired, address())["msg"].asString(), "奖品已过期");

    const Json detail =
        form("POST", "/v2/Prize/PrizeDetail", format("Uid={}&Key={}&PrizeId={}", user.id, user.sessionKey, expired));
    EXPECT_EQ(detail["PrizeName"].asString(), "蓝牙耳机");
    EXPECT_EQ(detail["ExpireTime"].asInt64(), theClock->serverNow() - 1);
    EXPECT_EQ(shipLog(user)["totalCount"].asInt(), 2);
}

}  // namespace qx
