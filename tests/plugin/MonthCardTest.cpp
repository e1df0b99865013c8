#include "base/Text.h"
#include "engine/ui/AtlasText.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "host/PlazaSession.h"
#include "plugin/qxPluginMonthCard/MonthCardModule.h"
#include "support/AppTest.h"

#include <gtest/gtest.h>

#include <tuple>

namespace qx {
namespace {

class MonthCardTest : public LoggedInTest {
protected:
    static std::string storedDate() { return MonthCardModule::getUserReciveMonthCardTime(); }
    void open() { app.run("tap PluginMoreLayer/btn\ntap MonthCardBtnLayer/btn\nuntil MonthCardLayer\nwait 1"); }
    // In the bottom bar's strip, where the button stands in a window of this width; a button that went closed it.
    bool buttonShown() {
        app.run("tap close_btn\ngone MonthCardLayer");
        if (!shown("BankBtnLayer")) app.run("tap PluginMoreLayer/btn\nuntil BankBtnLayer");
        return shown("MonthCardBtnLayer/btn");
    }
};

// A return is today's by the year, month and day of the server's date; a text of another form is never today.
TEST_F(MonthCardTest, AReturnTimeIsTodaysByTheServersDate) {
    const UnixTime now = thePlazaSession->GetServerTime();
    const LocalTime today = toLocalTime(now);
    const LocalTime monthBefore = toLocalTime(now - 31 * SECONDS_PER_DAY);
    const std::string sameDayMonthBefore =
        format("{}-{:02}-{:02} 09:30:00", monthBefore.year, monthBefore.month, today.day);
    for (const auto& [text, isToday] : std::initializer_list<std::pair<std::string, bool>>{
             {formatTime(now, "%Y-%m-%d %H:%M:%S"), true},
             {formatTime(now, "%Y-%m-%d    %H:%M:%S"), true},
             {formatTime(now - SECONDS_PER_DAY, "%Y-%m-%d 23:59:59"), false},
             {sameDayMonthBefore, false},
             {formatTime(now, "%Y/%m/%d %H:%M:%S"), false},
             {"", false}})
        EXPECT_EQ(MonthCardModule::isServerToday(text), isToday) << text;
}

// Taken today on another device: the dialog shows it taken, keeps the day and hides the button.
TEST_F(MonthCardTest, AReturnTakenElsewhereTodayIsStoredAndHidesTheButton) {
    app.run("server monthcard mall 1 5 today");
    open();
    EXPECT_TRUE(shown("received_text"));
    EXPECT_FALSE(shown("receive_btn"));
    EXPECT_EQ(storedDate(), MonthCardModule::serverToday());
    EXPECT_FALSE(buttonShown());
}

// The legacy card's own word that today's return is taken shows it so, and stores nothing.
TEST_F(MonthCardTest, TheLegacyCardTakenTodayStoresNoDate) {
    app.run("server monthcard legacy 30690 5 today\nserver monthcard mall 1 0");
    open();
    EXPECT_TRUE(shown("received_text"));
    EXPECT_TRUE(shown("receive_days/\"剩余25天\""));
    EXPECT_EQ(storedDate(), "");
    EXPECT_TRUE(buttonShown());
}

// Of several cards the last one listed stays on screen and is the one received.
TEST_F(MonthCardTest, OfSeveralCardsTheLastListedIsShownAndReceived) {
    app.run("server monthcard mall 1 10\nserver clock server 60\nserver monthcard mall 2 3");
    open();
    EXPECT_TRUE(shown("\"剩余27天\""));
    app.run("tap receive_btn\nuntil ReceiveRewardsLayer 5\nback\nuntil received_text 5");
    EXPECT_TRUE(shown("\"剩余26天\""));
}

// With no card on either road the shop lists every configured card in one centred row, 10 apart, at the height at
// which the layout stands the entry's template, each with its VC price and that price in yuan.
TEST_F(MonthCardTest, TheShopStandsItsCardsInOneCentredRowAtTheTemplatesHeight) {
    open();
    const auto* list = static_cast<const ScrollView*>(Driver::find("monthcard_scrollView"));
    ASSERT_NE(list, nullptr);
    const std::vector<Node*>& items = list->items();
    ASSERT_EQ(items.size(), 2u);
    Layout* layout = loadLayout("plugin/qxPluginMonthCard/res/ui/monthcard_layer.csb");
    layout->setVisible(false);
    scene()->addChild(layout);
    const Rect template_ = seek(layout, "monthcard_example")->boundingBox();
    layout->removeFromParent();
    const float width = template_.width;
    const float left = std::floor((list->contentSize().width - 2 * width - 10) / 2);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Rect box = items[i]->boundingBox();
        EXPECT_FLOAT_EQ(box.x, left + static_cast<float>(i) * (width + 10)) << i;
        EXPECT_FLOAT_EQ(box.y, template_.y) << i;
    }
    EXPECT_GT(template_.y, 0) << "a template standing on the list's foot would not tell";
    for (const auto& [i, vc, yuan] : {std::tuple{0u, "300", "30"}, {1u, "980", "98"}}) {
        EXPECT_EQ(seek<Text>(items[i], "amount")->text(), vc);
        EXPECT_EQ(seek<AtlasText>(items[i], "atlasLabel_price")->text(), yuan);
    }
}

}  // namespace
}  // namespace qx
