// The rooms a two-seat team is offered: the dearest one the poorest member may enter, and first those whose
// recommended wealth holds his; and how the friend team's invitation tells who is there.
#include "hall/ui/team/TeamRooms.h"
#include "hall/ui/team/ContactTeamLayers.h"

#include <gtest/gtest.h>

namespace qx {

// The score passed is 0 for each case, so only wealth decides. 3000 may enter the rooms of 100 and
// 1000 but not 5000, and index 1 is the dearer of the two.
TEST(TeamRooms, thePoorestMemberDecidesAndRoomsWhoseRangeHoldsHimComeFirst) {
    // A maxRequest of 0 sets no upper bound, so this range holds 3000 and puts the room of 100
    // before the dearer 1000.
    const RoomRecommendRule openEnded{.minRequest = 2000, .maxRequest = 0};
    // A range that misses 3000 costs its room no more than the precedence: the room of 1000 is
    // still offered as the dearest.
    const RoomRecommendRule elsewhere{.minRequest = 50000, .maxRequest = 90000};
    const struct {
        std::vector<team::RoomChoice> rooms;
        Money minWealth;
        std::optional<std::size_t> offered;
    } cases[] = {
        {{{100}, {1000}, {5000}}, 3000, 1},
        {{{100, &openEnded}, {1000}, {5000}}, 3000, 0},
        {{{100}, {1000, &elsewhere}, {5000}}, 3000, 1},
        {{{1000}, {5000}}, 999, std::nullopt},
        {{}, 3000, std::nullopt},
    };
    for (const auto& [rooms, minWealth, offered] : cases)
        EXPECT_EQ(team::recommendedRoom(rooms, 0, minWealth), offered) << minWealth << " " << rooms.size();
}

TEST(TeamRooms, aRoomAsksFirstForTheScoreThenForTheWealth) {
    const RoomRecommendRule scored{.minScore = 300};
    // At 299 with wealth 100 both demands fail, and the score is the one reported. Both limits are
    // inclusive.
    EXPECT_EQ(team::checkRoomValidate({5000, &scored}, 299, 100), team::RoomCheck::ERROR_ROOM_SCORE);
    EXPECT_EQ(team::checkRoomValidate({5000, &scored}, 300, 100), team::RoomCheck::ERROR_ROOM_WEALTH);
    EXPECT_EQ(team::checkRoomValidate({5000, &scored}, 300, 5000), team::RoomCheck::Enter);
    // The score of 0 shuts the first room, so the cheaper second one is offered.
    EXPECT_EQ(team::recommendedRoom({{100, &scored}, {50}}, 0, 3000), std::optional<std::size_t>(1));
}

TEST(FriendTeamInvite, aLoginLaterThanTheLogoutIsOnlineAndFewerFriendsAskMorePlayers) {
    constexpr UnixTime NOW = 2'000'000'000;
    using Status = std::pair<std::string, bool>;
    EXPECT_EQ(ContactTeamInviteLayer::recommendedStatus(0, 0, NOW), (Status{"离线状态", false}));
    EXPECT_EQ(ContactTeamInviteLayer::recommendedStatus(0, std::nullopt, NOW), (Status{"离线状态", false}));
    EXPECT_EQ(ContactTeamInviteLayer::recommendedStatus(NOW - 100, NOW - 200, NOW), (Status{"在线", true}));
    // The logout came 1860 seconds ago, after the login, so he is offline, and 31 minutes already
    // read as one hour.
    EXPECT_EQ(ContactTeamInviteLayer::recommendedStatus(NOW - 3000, NOW - 31 * 60, NOW), (Status{"1小时前", false}));
    EXPECT_EQ(ContactTeamInviteLayer::recommendedStatus(NOW - 200, std::nullopt, NOW), (Status{"在线", true}));
    const std::pair<int, int> counts[] = {{0, 8}, {1, 6}, {2, 6}, {3, 4}, {9, 4}};
    for (const auto& [online, asked] : counts) EXPECT_EQ(ContactTeamInviteLayer::recommendCount(online), asked);
}

}  // namespace qx
