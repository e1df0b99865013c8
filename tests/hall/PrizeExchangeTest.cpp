// The prize counter: pages counted up, the catalogue filtered by the award configuration, every page of a tab
// fetched in turn with answers for another opening dropped, the saved address read back in either form, and the
// reward that only the counter's own exchange brings, a short record table whose stripes reach the well's foot, and
// the address form's colours.
#include "support/AppTest.h"

#include "engine/Director.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/core/QxClientLogic.h"
#include "hall/routes/PopUpRoutes.h"
#include "hall/ui/prize/PrizeRecords.h"
#include "host/Myself.h"
#include "local/Ledger.h"
#include "local/Prizes.h"

namespace qx {

TEST(PrizeRecords, pagesAreCountedUpAndTheConfigurationDecidesWhatShows) {
    for (const auto& [total, pages] : {std::pair{45, 3}, {40, 2}, {0, 0}, {1, 1}, {20, 1}, {21, 2}})
        EXPECT_EQ(pagesFor(total, 20), pages) << total;

    const std::vector<AwardEntry> awards{{.id = 1},
                                         {.id = 2, .disable = true},
                                         {.id = 3, .isHappyBean = true},
                                         {.id = 4, .isHappyBean = true},
                                         {.id = 4, .disable = true}};
    const struct {
        int id;
        bool beans;
        bool shown;
    } cases[] = {{1, false, true},  {2, false, false}, {3, false, false}, {3, true, true},
                 {4, false, false}, {4, true, true},   {9, true, false}};
    for (const auto& [id, beans, shown] : cases)
        EXPECT_EQ(shownAward(awards, id, beans) != nullptr, shown) << id << " beans " << beans;
}

TEST(PrizeRecords, anAddressWithSlashesComesBackWholeAndOldTextsStillRead) {
    const Addressee written{"科技园路1/2号", "李\\明", "13912345678", "广东省", "深圳市", "南山区"};
    EXPECT_EQ(Addressee::decode(written.encode()), written);
    EXPECT_EQ(written.joined(), "广东省深圳市南山区科技园路1/2号");

    const Addressee old = Addressee::decode("长江路8号/王芳/13800000000/江苏省/南京市/玄武区");
    EXPECT_EQ(old, (Addressee{"长江路8号", "王芳", "13800000000", "江苏省", "南京市", "玄武区"}));
    EXPECT_EQ(Addressee::decode("街道/张三"), (Addressee{"街道", "张三", "", "", "", ""}));
    EXPECT_EQ(Addressee::decode(""), Addressee{});
}

class PrizeExchangeTest : public LoggedInTest {
protected:
    static int shown(const char* grid) { return static_cast<int>(Driver::find(grid)->children().size()); }
    static UserId me() { return theMyself->GetId(); }
};

TEST_F(PrizeExchangeTest, everyPageOfTheCatalogueArrivesInTurnAndOnlyConfiguredPrizesShow) {
    ROUTE_EXCHANGE.open(ExchangePage::Award);
    app.until("award_144");
    app.wait(1);
    // Of the 45 prizes, three pay happy beans, which this channel hides, and one is switched off.
    EXPECT_EQ(shown("award_grid"), 41);
    EXPECT_NE(Driver::find("award_101"), nullptr);
    EXPECT_EQ(Driver::find("award_111"), nullptr);
    EXPECT_EQ(Driver::find("award_145"), nullptr);

    // The answer of a page that an earlier opening asked for no longer counts.
    theMicroServiceApi->requestAwardTicketList({.priceType = 0, .page = 1, .pageSize = 20});
    app.wait(1);
    EXPECT_EQ(shown("award_grid"), 41);
}

// A price is the short amount cut to four characters, its decimals' zeros kept, with the picture of its unit.
TEST_F(PrizeExchangeTest, pricesKeepFourCharactersWithTheirUnitsPicture) {
    ROUTE_EXCHANGE.open(ExchangePage::Award);
    app.until("award_144");
    app.wait(1);
    const struct {
        const char* prize;
        const char* text;
        bool wan;
    } cases[] = {{"award_101", "100", false}, {"award_108", "1.75", true}, {"award_109", "4.20", true},
                 {"award_110", "8.00", true}, {"award_125", "1.00", true}, {"award_141", "19.9", true}};
    for (const auto& [prize, text, wan] : cases) {
        SCOPED_TRACE(prize);
        const Node* item = Driver::find(prize);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(static_cast<const Text*>(Driver::find(format("{}/price_text", prize)))->text(), text);
        EXPECT_EQ(Driver::find(format("{}/wan_img", prize)) != nullptr, wan);
        EXPECT_EQ(Driver::find(format("{}/yi_img", prize)), nullptr);
    }
    const struct {
        std::int64_t price;
        const char* text;
        ShortAmount::Unit unit;
    } rule[] = {{500, "500", ShortAmount::None},
                {15000, "1.50", ShortAmount::TenThousand},
                {1000000, "100", ShortAmount::TenThousand},
                {10000000, "1000", ShortAmount::TenThousand},
                {100000000, "1.00", ShortAmount::HundredMillion}};
    for (const auto& [price, text, unit] : rule) {
        const ShortAmount shown = awardPriceOf(price);
        EXPECT_EQ(shown.text, text) << price;
        EXPECT_EQ(shown.unit, unit) << price;
    }
    // The question names the price in full.
    local::theLedger->setBalance(me(), local::Currency::AwardTicket, 20000);
    app.run("wheel award_list -3\nwait 1\n");
    app.tap("award_108/buy_btn");
    app.until("exchange_btn");
    app.wait(1);
    app.tap("exchange_btn");
    app.until("\"是否使用17500奖券兑换200万金蛋？\"");
}

TEST_F(PrizeExchangeTest, theRewardFollowsOnlyTheCountersOwnExchange) {
    local::theLedger->setBalance(me(), local::Currency::AwardTicket, 1000);
    ROUTE_EXCHANGE.open(ExchangePage::Award);
    app.until("award_101");
    app.tap("award_101/buy_btn");
    app.until("exchange_btn");
    app.wait(1);
    app.tap("exchange_btn");
    app.tap("\"确定\"");
    app.until("ReceiveRewardsLayer");
    app.back();
    app.until([] { return !Driver::find("ReceiveRewardsLayer"); }, "the rewards gone");
    EXPECT_EQ(local::theLedger->balance(me(), local::Currency::AwardTicket), 900);

    // Another screen's exchange is told, but brings no reward of the prize last opened here.
    theMicroServiceApi->requestPrizeExchange(101);
    app.until("\"兑换成功\"");
    app.wait(1);
    EXPECT_EQ(Driver::find("ReceiveRewardsLayer"), nullptr);
    EXPECT_EQ(local::theLedger->balance(me(), local::Currency::AwardTicket), 800);
}

// One record leaves the foot of the table to its stripes, every other row as the records take them, inside the well.
TEST_F(PrizeExchangeTest, aFewRecordsLeaveTheTablesStripesRunningToTheFootOfTheWell) {
    local::theLedger->setBalance(me(), local::Currency::AwardTicket, 1000);
    ROUTE_EXCHANGE.open(ExchangePage::Award);
    app.run("until award_101 5\ntap award_101/buy_btn\nuntil exchange_btn 5\nwait 1\ntap exchange_btn\ntap \"确定\"\n"
            "until ReceiveRewardsLayer 5\nwait 1\nback\ngone ReceiveRewardsLayer\ntap record_btn\nuntil record_1 5\n");
    EXPECT_EQ(shown("record_list"), 1);
    EXPECT_EQ(shown("record_stripes"), 2);
    const Rect record = Driver::find("record_1")->worldBox();
    const Rect third = Driver::find("record_stripe_3")->worldBox();
    EXPECT_NEAR(third.top(), record.y - record.height, 1);
    EXPECT_GE(Driver::find("record_stripe_5")->worldBox().y, Driver::find("record_stripes")->worldBox().y);
    EXPECT_EQ(Driver::find("record_stripe_2"), nullptr);
}

// The catalogue's rows stand 10 apart, the player's own prizes' rows 1 apart, four to a row in both.
TEST_F(PrizeExchangeTest, theCataloguesRowsStandTenApartAndThePlayersOwnPrizesOneApart) {
    ROUTE_EXCHANGE.open(ExchangePage::Award);
    app.until("award_144");
    const auto rowGap = [](std::string_view grid) {
        const auto& cells = Driver::find(grid)->children();
        const Rect first = cells.at(0)->worldBox();
        const Rect below = cells.at(4)->worldBox();
        EXPECT_NEAR(below.x, first.x, 1) << grid;
        return first.y - below.top();
    };
    EXPECT_NEAR(rowGap("award_grid"), 10, 1);

    for (int i = 0; i < 5; ++i) local::thePrizes->give(me(), 3, std::nullopt);
    app.tap("prize_btn");
    app.until([] { return Driver::find("prize_grid")->children().size() == 5; }, "five prizes");
    EXPECT_NEAR(rowGap("prize_grid"), 1, 1);
}

TEST_F(PrizeExchangeTest, tooFewTicketsStopBeforeAnyQuestionAndPhoneFareAsksForAMobile) {
    local::theLedger->setBalance(me(), local::Currency::AwardTicket, 1100);
    ROUTE_EXCHANGE.open(ExchangePage::Award);
    app.until("award_144");
    app.wait(1);
    app.run("wheel award_list -10\nwait 1");
    app.tap("award_125/buy_btn");  // 10000 tickets
    app.until("exchange_btn");
    app.wait(1);
    app.tap("exchange_btn");
    app.until("\"您的奖券不足\"");
    EXPECT_EQ(Driver::find("MessageBoxLayer"), nullptr);

    app.tap("award_121/buy_btn");  // 1080 tickets
    app.until("exchange_btn");
    app.wait(1);
    app.tap("exchange_btn");
    app.until("\"兑换奖品需要先绑定手机，是否现在绑定？\"");
    app.tap("\"确定\"");
    app.until("BindMobileLayer");
    EXPECT_EQ(local::theLedger->balance(me(), local::Currency::AwardTicket), 1100);
}

// The form writes in one brown, and the street's label stands in grey while it holds only its placeholder.
TEST_F(PrizeExchangeTest, theAddressFormWritesInBrownWithTheEmptyStreetInGrey) {
    app.run("server mobile 13800138000\nserver tickets 60000\nwait 1\nurl rodive://goto_exchange?\n"
            "until award_144 5\nwait 1\nwheel award_list -30\nwait 1\ntap award_144/buy_btn\n"
            "until exchange_btn 5\nwait 1\ntap exchange_btn\ntap \"确定\"\nuntil AddresseeInfoLayer 5\nwait 1");
    const Color brown{123, 97, 82}, grey{174, 172, 169};
    const auto label = [] { return dynamic_cast<Text*>(Driver::find("address_text"))->style().color; };
    for (const char* field : {"name_field", "phone_field"})
        EXPECT_EQ(dynamic_cast<EditBox*>(Driver::find(field))->style().color, brown) << field;
    EXPECT_EQ(label(), grey);
    app.run("tap address_text\ntype \"科技园路1号\"\nreturn\nwait 0.2");
    EXPECT_EQ(Driver::find("address_text")->displayedText(), "科技园路1号");
    EXPECT_EQ(label(), brown);
}

}  // namespace qx
