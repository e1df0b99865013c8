// The compact shop's item page against the shop scene's: only the compact one marks the items that the server flags
// as hot, and it keeps the wealth icon for a price in wealth where the happy-bean switch gives the scene's page beans.
// The shop scene's keeper speaks clear of its goods. Its balances are written as every screen writes an amount. A
// page of fewer items than a row keeps them in the row's first slots, and every dress-up item for sale has a picture
// of its own.
#include "support/AppTest.h"

#include "base/Files.h"
#include "base/Text.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "hall/config/HallConstants.h"
#include "hall/config/HallUIDefine.h"
#include "hall/routes/ShopRoutes.h"
#include "hall/tools/DressUpHelper.h"
#include "hall/ui/shop/RechargeItemPanels.h"
#include "hall/ui/shop/RechargeLayer.h"
#include "host/ObjectMgr.h"
#include "local/World.h"

#include <map>

namespace qx {

namespace {

// The rename card is flagged hot in the local world, the horn is not; the horn is priced in wealth.
constexpr const char* HOT_ITEM = "item_27";
constexpr const char* PLAIN_ITEM = "item_2";

}  // namespace

class InGameShopTest : public AppTest {
protected:
    InGameShopTest() {
        app.set("switches.show_hpbean", "true");
        app.restart();
        app.login();
    }

    // The world's catalogue with the horn at 15000 and the super double card at 250000000 in wealth.
    static void raisePrices() {
        std::string world = thePaths->readResource("local/world.json").value_or("");
        world = text::replaceAll(world, R"("price": 2000},)", R"("price": 15000},)");
        world = text::replaceAll(world, R"("price": 1000, "image": 5})", R"("price": 250000000, "image": 5})");
        theObjectMgr->load(local::World(Json::parse(world).value_or(Json())).catalog());
    }

    static std::string pictureOf(const std::string& path) {
        auto* picture = dynamic_cast<ImageView*>(Driver::find(path));
        return picture && picture->isVisible() ? picture->pictureName() : "";
    }

    static std::string currencyOf(std::string_view item) {
        auto* icon = dynamic_cast<ImageView*>(Driver::find(std::string(item) + "/currency_img"));
        return icon ? icon->pictureName() : "";
    }
};

// The shop's card faces are three, fewer than a row holds: they take the row's first three slots, each at its place
// in a full row, and the fourth slot stays hidden at the right.
TEST_F(LoggedInTest, aShopPageOfFewerItemsThanARowKeepsThemInTheRowsFirstSlots) {
    app.run("url rodive://goto_recharge?showLayer=cardframe\nwait 1.5\n");
    const Node* page = Driver::find("list_table");
    ASSERT_NE(page, nullptr);
    std::vector<Node*> slots = Driver::findAll("slot_btn");
    ASSERT_EQ(slots.size(), 3U);
    std::ranges::sort(slots, {}, [](const Node* slot) { return slot->worldBox().x; });
    const float width = slots[0]->worldBox().width;
    const float pitch = slots[1]->worldBox().x - slots[0]->worldBox().x;
    EXPECT_NEAR(slots[2]->worldBox().x - slots[1]->worldBox().x, pitch, 1);
    const float left = slots[0]->worldBox().x - page->worldBox().x;
    EXPECT_LT(left, 40);
    EXPECT_NEAR(page->worldBox().right() - slots[2]->worldBox().right(), left + pitch, 16);
    EXPECT_GT(pitch, width);
}

// Each head frame, card frame and table theme for sale shows a picture of its own, not one picture for them all.
TEST_F(LoggedInTest, everyDressUpItemHasAPictureOfItsOwn) {
    std::map<std::string, int> owners;
    for (const auto& [id, item] : theObjectMgr->GetItemPrototypeMap()) {
        if (!DressUpHelper::isDressUpItem(item.itemId)) continue;
        const std::string picture = RechargeItemPanel::iconOf(item);
        EXPECT_NE(picture, "images/Package3/default.png") << item.itemId;
        const auto [other, fresh] = owners.emplace(picture, item.itemId);
        EXPECT_TRUE(fresh) << item.itemId << " shows the picture of " << other->second;
    }
    EXPECT_GE(owners.size(), 15U);
}

TEST_F(InGameShopTest, onlyTheCompactShopMarksHotItemsAndItKeepsTheWealthIcon) {
    auto* shop = dynamic_cast<RechargeLayer*>(ROUTE_RECHARGE_LAYER.open());
    ASSERT_NE(shop, nullptr);
    shop->showWithProps();
    app.until(HOT_ITEM);
    EXPECT_TRUE(shown(std::string(HOT_ITEM) + "/hot_img"));
    EXPECT_FALSE(shown(std::string(PLAIN_ITEM) + "/hot_img"));
    EXPECT_EQ(currencyOf(PLAIN_ITEM), HallUIDefine::Images::PRICE_WEALTH_ICON);
    shop->removeFromParent();

    ROUTE_RECHARGE_SCENE.open(HallConstants::SHOP_ITEM);
    app.until(HOT_ITEM);
    EXPECT_FALSE(shown(std::string(HOT_ITEM) + "/hot_img"));
    EXPECT_EQ(currencyOf(PLAIN_ITEM), HallUIDefine::Images::PRICE_HPBEAN_ICON);
}

// A price reads as the short amount's number, 1.5 rather than 1.500, with the picture of its unit after it: the full
// shop's own, or the compact shop's.
TEST_F(InGameShopTest, anItemsPriceIsTheShortNumberFollowedByItsUnitsPicture) {
    raisePrices();
    const struct {
        const char* item;
        const char* text;
        const char* unit;
    } cases[] = {{"item_2", "1.5", "wan.png"}, {"item_34", "2.5", "yi.png"}, {"item_5", "10", ""}};
    const auto check = [&](const std::string& shop, const std::string& units) {
        for (const auto& [item, text, unit] : cases) {
            SCOPED_TRACE(std::string(item) + " " + units);
            const std::string slot = shop + item;
            auto* price = dynamic_cast<Text*>(Driver::find(slot + "/price_text"));
            ASSERT_NE(price, nullptr);
            EXPECT_EQ(price->text(), text);
            const std::string shown = pictureOf(slot + "/wan_img") + pictureOf(slot + "/yi_img");
            EXPECT_EQ(shown, *unit ? units + unit : "");
        }
    };
    ROUTE_RECHARGE_SCENE.open(HallConstants::SHOP_ITEM);
    app.until("item_34");
    check("RechargeScene/", "images/RechargeFull3/");
    auto* shop = dynamic_cast<RechargeLayer*>(ROUTE_RECHARGE_LAYER.open());
    ASSERT_NE(shop, nullptr);
    shop->showWithProps();
    app.until("RechargeLayer/item_34");
    check("RechargeLayer/", "images/Recharge3/gameRecharge/");
}

// A price line of the item's detail is brown while the balance covers it and pure red once it is more than the balance.
TEST_F(LoggedInTest, anItemsPriceLineTurnsPureRedPastTheBalance) {
    app.run("server gold 25\nwait 1\ntap wealth_panel/add_btn\nuntil RechargeWealthPanel\ntap tab_item\n"
            "tap item_5/slot_btn\nuntil PropDetailsLayer\nwait 1\n");
    const auto colour = [] {
        return static_cast<const Text*>(Driver::find("PropDetailsLayer/first_text"))->style().color;
    };
    EXPECT_EQ(colour(), (Color{162, 90, 44}));
    app.run("tap plus_btn\ntap plus_btn\nexpect first_text/\"30\"\n");
    EXPECT_EQ(colour(), (Color{255, 0, 0}));
}

// The bar tells that a page holds more than it shows: the packages' two rows stand whole in the page, which keeps
// still, and the items run past theirs.
TEST_F(InGameShopTest, aPageScrollsAndShowsItsBarOnlyWhereItsRowsRunPastIt) {
    ROUTE_RECHARGE_SCENE.open(HallConstants::SHOP_WEALTH);
    app.until("package_6");
    auto* packages = dynamic_cast<ScrollView*>(Driver::find("list_scroll"));
    ASSERT_NE(packages, nullptr);
    EXPECT_FALSE(packages->showsScrollBar());
    EXPECT_GE(Driver::find("package_6")->worldBox().y, packages->worldBox().y);

    ROUTE_RECHARGE_SCENE.open(HallConstants::SHOP_ITEM);
    app.until(PLAIN_ITEM);
    auto* items = dynamic_cast<ScrollView*>(Driver::find("list_table"));
    ASSERT_NE(items, nullptr);
    EXPECT_TRUE(items->showsScrollBar());
}

TEST_F(InGameShopTest, theBalanceReadsAsTheShortAmountWithItsUnitBesideIt) {
    struct Case {
        const char* beans;
        const char* digits;
        bool tenThousand;
    };
    for (const Case& c : {Case{"128000", "12.80", true}, Case{"9999", "9999", false}, Case{"300000", "30.00", true},
                          Case{"19999", "1.999", true}}) {
        SCOPED_TRACE(c.beans);
        app.server(std::string("beans ") + c.beans);
        app.wait(1);
        auto* shop = dynamic_cast<RechargeLayer*>(ROUTE_RECHARGE_LAYER.open());
        ASSERT_NE(shop, nullptr);
        shop->showWithHappyBeans();
        app.until("hb_box/amount_text");
        auto* amount = dynamic_cast<Text*>(Driver::find("hb_box/amount_text"));
        ASSERT_NE(amount, nullptr);
        EXPECT_EQ(amount->text(), c.digits);
        EXPECT_EQ(shown("hb_box/wan_img"), c.tenThousand);
        EXPECT_FALSE(shown("hb_box/yi_img"));
        shop->removeFromParent();
        app.wait(0.1);
    }
}

// With every tab shown the keeper stands low beside the last one, and his tip beside him in the strip under the page,
// where it hides none of the goods on any page that has him speak.
TEST_F(InGameShopTest, theKeepersTipStandsClearOfTheGoods) {
    for (const char* page : {"wealth", "hpbean", "vc"}) {
        SCOPED_TRACE(page);
        app.run(format("url rodive://goto_recharge?showLayer={}\nuntil tip_img 5\n", page));
        const Node* tip = Driver::find("tip_img");
        const Node* goods = Driver::find("page_node");
        ASSERT_TRUE(tip && goods);
        EXPECT_FALSE(tip->worldBox().intersects(goods->worldBox()));
        app.run("back\ngone RechargeScene 2\n");
    }
}

}  // namespace qx
