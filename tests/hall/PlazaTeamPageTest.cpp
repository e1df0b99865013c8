// The team page's seats as they show their members, and the rest of an invite button in the friend invite panel.
#include "support/AppTest.h"

#include "engine/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "hall/ui/team/HallFriendInviteLayer.h"
#include "host/Myself.h"

namespace qx {

// Each member's wealth is written in full digits, however large.
TEST_F(LoggedInTest, theTeamPageWritesEachMembersWealthInFull) {
    app.run("server wealth 123456\nserver friend 0\nwait 1\ntap panel_3/btn_more\nuntil list_example#2/sub_btn_0\n"
            "tap list_example#2/sub_btn_0\nuntil list_example#4/main_btn\ntap list_example#4/main_btn\n"
            "until HallPlazaTeamLayer\ntap img_player_2/btn_add\nuntil HallFriendInviteLayer/btn_invite\n"
            "tap HallFriendInviteLayer/btn_invite\nuntil img_player_2/img_ready\n");
    const auto wealthOf = [](std::string_view seat) {
        return static_cast<const Text*>(Driver::find(format("{}/txt_wealth", seat)))->text();
    };
    EXPECT_EQ(wealthOf("img_player_1"), "123456");
    const std::string partner = wealthOf("img_player_2");
    EXPECT_TRUE(!partner.empty() && std::ranges::all_of(partner, [](char c) { return c >= '0' && c <= '9'; }))
        << partner;
}

// An invite button rests for a minute, showing the seconds left alone in place of its word, which comes back with it.
TEST_F(LoggedInTest, anInviteButtonShowsTheSecondsOfItsRestInPlaceOfItsWord) {
    app.run("server friend 0\nwait 1\n");
    theDirector->runningScene()->addChild(create<HallFriendInviteLayer>());
    app.run("until HallFriendInviteLayer/btn_invite\ntap HallFriendInviteLayer/btn_invite\n");
    auto* invite = dynamic_cast<Button*>(Driver::find("HallFriendInviteLayer/btn_invite"));
    ASSERT_NE(invite, nullptr);
    const auto count = [] { return static_cast<const Text*>(Driver::find("btn_invite/text_time"))->text(); };
    EXPECT_EQ(count(), "60");
    EXPECT_EQ(invite->title(), "");
    EXPECT_FALSE(invite->isEnabled());
    app.wait(1.1);
    EXPECT_EQ(count(), "59");
    app.wait(59);
    EXPECT_TRUE(invite->isEnabled());
    EXPECT_EQ(invite->title(), "邀请");
    EXPECT_FALSE(shown("btn_invite/text_time"));
}

}  // namespace qx
