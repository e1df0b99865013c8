// Where the lobby's money helpers lead: the VC package that covers a shortfall, the package that lifts the user to a
// VIP level, the mall's shortage dialogs, the half-hour window of the limited offer, a quick start that found no
// room, and wealth turned into happy beans before a bean room.
#include "support/AppTest.h"

#include "apisdk/MApiClient.h"
#include "base/Text.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/HallConstants.h"
#include "hall/routes/OfferRoutes.h"
#include "hall/routes/ShopRoutes.h"
#include "hall/tools/GameTreeHelper.h"
#include "host/Myself.h"
#include "host/ObjectMgr.h"
#include "host/WaitingLayer.h"

namespace qx {

namespace {

// Runs the money helpers for a logged-in user whose balances are set by server commands, and reads
// the outcome from return values, callbacks and the pages that were asked for. A route filled with
// a lambda that returns nullptr records the request without opening a page. Several tests set the
// balances again between steps, because the helpers decide by what the user holds at the moment of
// the call.
constexpr int BEAN_ROOM = 1102;  // happy beans from 5000

}  // namespace

class MoneyHelpersTest : public LoggedInTest {
protected:
    MoneyHelpersTest() { app.set("plugins.pay_result", "2"); }  // every payment is cancelled at once

    // VC goes by the name gold in the server's commands. The wait lets the new balances reach the
    // client before a helper reads them.
    void balances(std::string_view wealth, std::string_view beans, std::string_view vc) {
        app.server(format("wealth {}", wealth));
        app.server(format("beans {}", beans));
        app.server(format("gold {}", vc));
        app.wait(0.5);
    }
};

TEST_F(MoneyHelpersTest, theCheapestPackageThatCoversTheShortfallOrElseTheDearest) {
    struct Case {
        std::int64_t vc;
        int package;
    };
    // The first package covers up to 60, so 61 moves on to the next one. No package covers 99999,
    // and the dearest is chosen.
    const Case cases[] = {{1, 30601}, {60, 30601}, {61, 30602}, {180, 30603}, {3280, 30606}, {99999, 30606}};
    for (const Case& c : cases) EXPECT_EQ(GameClientLibUtil::fastRechargeVc(c.vc), c.package) << c.vc;

    // A new user has no VIP points: ten points to the yuan.
    const std::pair<int, int> levels[] = {{1, 30603}, {2, 30604}, {4, 30606}, {10, 30606}, {11, 30601}};
    for (const auto& [level, package] : levels) {
        const auto chosen = GameClientLibUtil::getAristocratRecharge(level);
        ASSERT_TRUE(chosen) << level;
        EXPECT_EQ(chosen->id, package) << "level " << level;
    }
}

TEST_F(MoneyHelpersTest, aPurchaseTheUserCannotAffordAsksFirstAndTopsUpOnlyTheShortfall) {
    balances("100", "0", "120");
    std::vector<PurchaseOutcome> outcomes;
    const auto agreed =
        Callback<void(const PurchaseOutcome&)>(this, [&](const PurchaseOutcome& o) { outcomes.push_back(o); });

    MallPurchase vcItem{.mallItemId = 30514, .mallInstId = 31003, .priceType = HallConstants::MALL_PAY_VC};
    // False means that the purchase did not go through to the mall. The price of 300 against 120
    // VC leaves 180 to top up, and the callback hears of it after the OK button.
    EXPECT_FALSE(thePUtil->shoppingInMall(vcItem, 300, agreed));
    app.tap("msgbox_ok_btn");
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_TRUE(outcomes[0].rechargeVC);
    EXPECT_EQ(outcomes[0].rechargeId, 30603);  // 180 VC are missing

    // Stays empty until the route is opened, which tells an unopened shop from any panel.
    std::optional<HallConstants::ShopPanel> shop;
    ROUTE_RECHARGE_SCENE.fill([&](HallConstants::ShopPanel panel) -> Node* {
        shop = panel;
        return nullptr;
    });
    MallPurchase wealthItem = vcItem;
    wealthItem.priceType = HallConstants::MALL_PAY_WEALTH;
    EXPECT_FALSE(thePUtil->shoppingInMall(wealthItem, 500, agreed));
    // Gives a shop that opened too early the time to show itself.
    app.wait(0.5);
    EXPECT_FALSE(shop) << "the shop opened before the user agreed";
    app.tap("msgbox_ok_btn");
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_TRUE(outcomes[1].rechargeWealth);
    EXPECT_EQ(shop, HallConstants::SHOP_WEALTH);

    // The price equals the 100 wealth held, so an exact balance is enough.
    EXPECT_TRUE(thePUtil->shoppingInMall(wealthItem, 100, agreed)) << "an affordable purchase goes to the mall";
}

TEST_F(MoneyHelpersTest, theLimitedOfferLastsHalfAnHourAndKnowsWhenItWasBought) {
    GameClientLibUtil::resetGameRechargeTime(7);
    EXPECT_EQ(GameClientLibUtil::getGameLimitId(), 7);
    auto state = GameClientLibUtil::getGameLimitRechargeBool();
    EXPECT_TRUE(state.active);
    EXPECT_FALSE(state.bought);

    // The switch holds the start time, the bought mark and the offer's id, joined by underscores.
    // Keeping the time and the id and writing 1 between them marks the running window as bought.
    theConfigMgr->_gameLimitRechargeSwitch = format("{}_1_7", GameClientLibUtil::getGameLimitTime());
    state = GameClientLibUtil::getGameLimitRechargeBool();
    EXPECT_TRUE(state.active);
    EXPECT_TRUE(state.bought);

    // The end is exclusive: at exactly the start plus the window's length the offer is no longer
    // active.
    theClock->setNow(GameClientLibUtil::getGameLimitTime() + GameClientLibUtil::LIMIT_OFFER_SECONDS);
    EXPECT_FALSE(GameClientLibUtil::getGameLimitRechargeBool().active);

    // An empty switch means that there is no window, and both the time and the id read as 0.
    theConfigMgr->_gameLimitRechargeSwitch.clear();
    EXPECT_EQ(GameClientLibUtil::getGameLimitTime(), 0);
    EXPECT_EQ(GameClientLibUtil::getGameLimitId(), 0);
}

TEST_F(MoneyHelpersTest, aQuickStartWithoutARoomOffersThePacksOnlyToTheNearlyBroke) {
    int offers = 0;
    ROUTE_PREFERENTIAL_RECHARGE.fill([&](const RechargeList&, bool, bool) -> Node* {
        ++offers;
        return nullptr;
    });
    const int game = theConfigMgr->GetGameId();
    // The limit lies between 499 and 500: at 499 wealth the packs are offered, at 500 the user
    // gets the no-room text instead.
    balances("499", "0", "0");
    thePUtil->fastQueryRoomError(ErrorDefine::QUERY_PASS_GAME_NOROOM, game, "hall");
    EXPECT_EQ(offers, 1);
    balances("500", "0", "0");
    thePUtil->fastQueryRoomError(ErrorDefine::QUERY_PASS_GAME_NOROOM, game, "hall");
    EXPECT_EQ(offers, 1);
    EXPECT_TRUE(shown(format("\"{}\"", ClientString::STRING_FASTSTART_NOROOM)));
    thePUtil->fastQueryRoomError(ErrorDefine::QUERY_PASS_GAME_SUCCESS, game, "hall");
    EXPECT_EQ(offers, 1);
}

TEST_F(MoneyHelpersTest, wealthTopsTheBeansUpForABeanRoomWhenItCoversTheNeed) {
    const RoomInfo* room = theObjectMgr->GetRoom(BEAN_ROOM);
    ASSERT_TRUE(room);
    // The target comes from the same helper that the conversion relies on, so the test follows the
    // room's settings.
    const std::int64_t target = GameTreeHelper::getRoomHpBeanTargetConvertNumByRoomInfo(room, room->GetGameId());

    std::vector<bool> answers;
    const auto answer = Callback<void(bool)>(this, [&](bool arrived) { answers.push_back(arrived); });
    balances("2500", "2000", "0");
    thePUtil->autoWealthToHpbeanInGame(answer, BEAN_ROOM);
    // The refusal comes within the call itself, without a wait and without the waiting layer.
    EXPECT_EQ(answers, std::vector{false}) << "3000 beans are missing and only 2500 wealth is there";
    EXPECT_FALSE(WaitingLayer::isShowing());

    answers.clear();
    balances("10000", "2000", "0");
    thePUtil->autoWealthToHpbeanInGame(answer, BEAN_ROOM);
    app.until([&] { return !answers.empty(); }, "the beans");
    // One wealth gives one bean. The amount is what the target lacks, but at least the 3000
    // missing to enter and at most the 10000 held. With a target of 8000, for example, 6000 would
    // be converted, leaving 8000 beans and 4000 wealth.
    const std::int64_t converted = std::clamp<std::int64_t>(target - 2000, 3000, 10000);
    EXPECT_EQ(answers, std::vector{true});
    EXPECT_EQ(theMyself->GetHpBeen(), 2000 + converted);
    EXPECT_EQ(theMyself->GetWealth(), 10000 - converted);
    EXPECT_FALSE(WaitingLayer::isShowing());

    // The conversion above left at least 2000 + 3000 = 5000 beans, which is the room's minimum.
    answers.clear();
    thePUtil->autoWealthToHpbeanInGame(answer, BEAN_ROOM);
    EXPECT_EQ(answers, std::vector{false}) << "beans at the minimum need no conversion";
}

}  // namespace qx
