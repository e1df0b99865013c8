// The lobby's shop button marks what the shop gives free: while an advert quest of its tabs is not yet rewarded, or
// a wheel that such a reward opens still has a draw, and no longer once all three are rewarded and drawn.
#include "plugin/qxPluginShop/ShopBtnLayer.h"
#include "support/AppTest.h"

#include "base/Files.h"
#include "engine/FileUtils.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "host/Myself.h"
#include "local/Lotteries.h"
#include "local/Quests.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

struct AdvertTab {
    int quest;
    int wheel;
};
constexpr AdvertTab TABS[] = {{130461, 4}, {130462, 5}, {130463, 6}};

class ShopButtonTest : public AppTest {
protected:
    // The button stands in the bottom bar itself, and not in the overflow strip, which closes by itself.
    ShopButtonTest() {
        writeFile(Path(theFileUtils->writablePath()) / "plugin" / "pluginlistEx.json",
                  R"({"bottom": [{"pluginName": "Shop", "pluginPositionId": 0, "pluginScene": 0}]})");
        app.login();
    }
    // The lobby shows again, as after the shop or another screen that covered it.
    void lobbyShown() {
        theHallEventMgr->sendUiHandler(HallEventType::EVENT_HALL_EXIT_FULL_LAYER);
        app.wait(1);
    }
    static bool marked() { return shown("ShopBtnLayer/img_free"); }
};

TEST_F(ShopButtonTest, TheFreeMarkLastsWhileAnAdvertQuestOrItsDrawIsLeft) {
    app.until("ShopBtnLayer");
    app.wait(1);
    EXPECT_TRUE(marked()) << "no advert quest is rewarded yet";

    const UserId me = theMyself->GetId();
    for (const AdvertTab& tab : TABS) {
        local::theQuests->count(me, local::quest_event::SHARE, 1, tab.quest);
        ASSERT_EQ(local::theQuests->claim(me, tab.quest), local::ClaimResult::Success);
    }
    app.wait(1);
    lobbyShown();
    EXPECT_TRUE(marked()) << "every quest is rewarded, and each has opened a draw";

    for (const AdvertTab& tab : TABS) {
        local::WheelDraw drawn;
        const local::Wheel* wheel = local::theLotteries->wheel(tab.wheel);
        ASSERT_TRUE(wheel);
        ASSERT_EQ(local::theLotteries->draw(me, *wheel, drawn), local::DrawResult::Done);
    }
    lobbyShown();
    ASSERT_TRUE(shown("ShopBtnLayer"));
    EXPECT_FALSE(marked()) << "nothing is left free today";
}

}  // namespace
}  // namespace qx
