// The shop's and the bank's rules that need no screen: how rows of items are spread, how many cells a row of packages
// holds, how a bonus is written (its digits draw "/" as the per-cent sign), how the V币 exchange steps, and how the
// bank's split moves.
#include "support/BaseTest.h"

#include "hall/ui/bank/BankLayers.h"
#include "hall/ui/shop/RechargeCurrencyPanel.h"
#include "hall/ui/shop/RechargeExchangeGlod.h"
#include "hall/ui/shop/RechargeItemPanels.h"

namespace qx {

TEST(ShopRules, spreadsRowsAndCountsColumnsByTheScreen) {
    EXPECT_FLOAT_EQ(RechargeItemCell::gapFor(1000, 20, 200, 4), (1000.0f - 40 - 800) / 3);
    EXPECT_EQ(RechargeCurrencyPanel::columnsFor(1150), 3);
    EXPECT_EQ(RechargeCurrencyPanel::columnsFor(1151), 4);
    EXPECT_EQ(RechargeItemPanel::rowsFor(0, 4), 0);
    EXPECT_EQ(RechargeItemPanel::rowsFor(5, 4), 2);
    EXPECT_EQ(RechargeItemPanel::rowsFor(5, 3), 2);
}

// The full shop hides the rename card by either the switch or a WeChat login; the compact shop at the table hides it
// only for a WeChat login while the switch is off.
TEST(ShopRules, hidesTheRenameCardByEachShopsOwnRule) {
    struct Case {
        bool inGame, switchSet, wechat, hidden;
    };
    for (const Case c : {Case{false, false, false, false}, Case{false, true, false, true}, Case{false, false, true, true},
                         Case{false, true, true, true}, Case{true, false, false, false}, Case{true, true, false, false},
                         Case{true, false, true, true}, Case{true, true, true, false}})
        EXPECT_EQ(RechargeItemPanel::renameCardHidden(c.inGame, c.switchSet, c.wechat), c.hidden)
            << c.inGame << c.switchSet << c.wechat;
}

TEST(ShopRules, writesTheBonusAsPerCentOfThePackagesWorth) {
    RechargeItem money{.id = 1, .name = "6万金蛋", .price = 6};
    RechargeItem forVc = money;
    forVc.vc = 60;
    const MallBonusEntry bonus{{{GIVE_ITEM_TYPE_WEALTH, 12000, {}}}, 1};
    EXPECT_EQ(RechargeCurrencyPanel::bonusText(*bonus.percentOf(money, GIVE_ITEM_TYPE_WEALTH)), "20/");
    const MallBonusEntry small{{{GIVE_ITEM_TYPE_WEALTH, 6000, {}}}, 1};
    EXPECT_EQ(RechargeCurrencyPanel::bonusText(*small.percentOf(forVc, GIVE_ITEM_TYPE_WEALTH)), "10/");
    EXPECT_EQ(RechargeCurrencyPanel::bonusText(100.0 / 3), "33.3/");
    EXPECT_FALSE(bonus.percentOf(money, GIVE_ITEM_TYPE_HB));
    EXPECT_FALSE((MallBonusEntry{bonus.givepkg, 0}.percentOf(money, GIVE_ITEM_TYPE_WEALTH)));
}

TEST(ShopRules, theExchangeStepsByTenAndStopsAtTheBalance) {
    using Exchange = RechargeExchangeGlod;
    EXPECT_EQ(Exchange::initialAmount(0), 10);
    EXPECT_EQ(Exchange::initialAmount(7), 7);
    EXPECT_EQ(Exchange::initialAmount(25), 10);
    std::int64_t amount = 10;
    for (const std::int64_t expected : {20, 25, 35}) EXPECT_EQ(amount = Exchange::plus(amount, 25), expected);
    const std::pair<std::int64_t, bool> down[] = {{25, true}, {15, true}, {10, false}};
    for (const auto& expected : down) EXPECT_EQ(Exchange::minus(std::exchange(amount, expected.first), 25), expected);
    EXPECT_EQ(Exchange::plus(7, 7), 17);
    const std::pair<std::int64_t, bool> lowest{7, false};
    EXPECT_EQ(Exchange::minus(17, 7), lowest);
    EXPECT_EQ(Exchange::minus(10, 0).first, 10);
}

TEST(ShopRules, theBanksSplitMovesBySteps) {
    using Split = BankLayer::Split;
    const auto same = [](const Split& a, const Split& b) {
        return a.purse == b.purse && a.bank == b.bank && a.percent == b.percent;
    };
    EXPECT_EQ(BankLayer::reset(0, 5000).percent, 0);
    EXPECT_EQ(BankLayer::reset(5000, 0).percent, 100);
    EXPECT_EQ(BankLayer::reset(25000, 75000).percent, 25);
    EXPECT_TRUE(same(BankLayer::slide(37, 250000), {90000, 160000, 37}));
    EXPECT_TRUE(same(BankLayer::slide(37, 80000), {29600, 50400, 37}));
    EXPECT_TRUE(same(BankLayer::slide(100, 250000), {250000, 0, 100}));
    EXPECT_TRUE(same(BankLayer::plus({50000, 15000, 76}, 65000), {60000, 5000, 92}));
    EXPECT_TRUE(same(BankLayer::plus({57000, 8000, 87}, 65000), {63050, 1950, 97}));
    EXPECT_TRUE(same(BankLayer::plus({63050, 1950, 97}, 65000), {65000, 0, 100}));
    EXPECT_TRUE(same(BankLayer::minus({8000, 92000, 8}, 100000), {0, 100000, 0}));
    EXPECT_TRUE(same(BankLayer::minus({9000, 91000, 30}, 100000), {20000, 80000, 20}));
    EXPECT_TRUE(same(BankLayer::minus({30000, 70000, 30}, 100000), {20000, 80000, 20}));
}

}  // namespace qx
