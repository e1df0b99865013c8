// Buying a VC-priced mall item for an offer dialog: at once with the VC held, after a top-up of the shortfall, and
// nothing later once the top-up was cancelled or failed; one request at a time, whose answer is never dropped.
#include "support/AppTest.h"

#include "apisdk/MApiOutput.h"
#include "base/Text.h"
#include "hall/config/ConfigMgr.h"
#include "hall/ui/common/VcMallPurchase.h"
#include "host/Myself.h"

namespace qx {

namespace {

constexpr int PACK_60 = 2300107;  // 60 VC for 72,000 wealth and two cards
constexpr int PACK_30 = 2300106;  // 30 VC for 36,000 wealth and one card

}  // namespace

class VcMallPurchaseTest : public LoggedInTest {
protected:
    VcMallPurchaseTest() { app.run("server gold 0\nserver wealth 0\nwait 0.5"); }

    VcOffer offer(int mallItemId, std::int64_t vc, int choice) const {
        return {.mallItemId = mallItemId, .mallInstId = theConfigMgr->getMallInstantId(), .vc = vc, .choice = choice};
    }

    std::vector<int> bought;  // the choices the mall answered 200 for
    std::vector<bool> requesting;
    VcMallPurchase purchase{
        {.bought = {this, [this](const VcOffer& offer, const MApiOutput&) { bought.push_back(offer.choice); }},
         .requesting = {this, [this](bool running) { requesting.push_back(running); }}}};
};

// With exactly the price held the pack is bought at once; a second tap while the request runs is ignored, and the
// answer of the first still buys once.
TEST_F(VcMallPurchaseTest, theVcHeldBuysAtOnceAndOneRequestRunsAtATime) {
    app.run("server gold 60\nwait 0.5");
    purchase.buy(offer(PACK_60, 60, 1));
    EXPECT_TRUE(purchase.requesting());
    purchase.buy(offer(PACK_30, 30, 2));
    app.until([this] { return !purchase.requesting(); }, "the mall's answer");
    app.wait(0.5);
    EXPECT_EQ(bought, std::vector<int>{1});
    EXPECT_EQ(requesting, (std::vector<bool>{true, false}));
    EXPECT_EQ(theMyself->GetGold(), 0);
    EXPECT_EQ(theMyself->GetWealth(), 72000);
    EXPECT_FALSE(purchase.toppingUp());
}

// 30 VC short: the closest VC package is paid, and the VC it brings buys the pack chosen at the tap.
TEST_F(VcMallPurchaseTest, aShortfallIsToppedUpAndThePackChosenAtTheTapIsBought) {
    app.run("set plugins.pay_result 0\nserver gold 30\nwait 0.5");
    purchase.buy(offer(PACK_60, 60, 7));
    EXPECT_TRUE(purchase.toppingUp());
    app.until([this] { return !bought.empty(); }, "the purchase after the top-up");
    app.wait(0.5);
    EXPECT_EQ(bought, std::vector<int>{7});
    EXPECT_FALSE(purchase.toppingUp());
    EXPECT_EQ(theMyself->GetWealth(), 72000);
    EXPECT_EQ(theMyself->GetGold(), 30);  // 30 held and the 60 of the smallest package that covers 30, less 60
}

// A cancelled or failed top-up ends the wait: VC that arrives afterwards buys nothing and stays.
TEST_F(VcMallPurchaseTest, aCancelledOrFailedTopUpBuysNothingLater) {
    for (const int result : {2, 1}) {
        app.run(format("set plugins.pay_result {}\nserver gold 0\nwait 0.5", result));
        purchase.buy(offer(PACK_30, 30, result));
        EXPECT_TRUE(purchase.toppingUp()) << result;
        app.run("until msgbox_ok_btn 10\ntap msgbox_ok_btn");
        EXPECT_FALSE(purchase.toppingUp()) << result;
        app.run("server gold 100\nwait 2");
        EXPECT_TRUE(bought.empty()) << result;
        EXPECT_EQ(theMyself->GetGold(), 100) << result;
    }
}

}  // namespace qx
