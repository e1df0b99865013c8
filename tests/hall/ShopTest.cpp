// The shop's rules that need no screen: how rows of items are spread, how many cells a row of packages holds, and how
// a bonus is written.
#include "support/BaseTest.h"

#include "hall/ui/shop/RechargeCurrencyPanel.h"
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

TEST(ShopRules, writesTheBonusAsPerCentOfThePackagesWorth) {
    RechargeItem money{.id = 1, .name = "6万金蛋", .price = 6};
    RechargeItem forVc = money;
    forVc.vc = 60;
    const MallBonusEntry bonus{{{GIVE_ITEM_TYPE_WEALTH, 12000, {}}}, 1};
    EXPECT_EQ(RechargeCurrencyPanel::bonusText(*bonus.percentOf(money, GIVE_ITEM_TYPE_WEALTH)), "20%");
    const MallBonusEntry small{{{GIVE_ITEM_TYPE_WEALTH, 6000, {}}}, 1};
    EXPECT_EQ(RechargeCurrencyPanel::bonusText(*small.percentOf(forVc, GIVE_ITEM_TYPE_WEALTH)), "10%");
    EXPECT_EQ(RechargeCurrencyPanel::bonusText(100.0 / 3), "33.3%");
    EXPECT_FALSE(bonus.percentOf(money, GIVE_ITEM_TYPE_HB));
    EXPECT_FALSE((MallBonusEntry{bonus.givepkg, 0}.percentOf(money, GIVE_ITEM_TYPE_WEALTH)));
}

}  // namespace qx
