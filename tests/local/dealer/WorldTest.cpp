// The shipped world offers a room for every way of playing, and a new guest can sit down in one at once.
#include "local/World.h"
#include "host/SessionFixture.h"
#include "local/rooms/RoomServer.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

using local::Currency;
using local::HouseRules;
using local::theWorld;

// Walks the room catalog once, tallying the kinds of play, the modes with their levels, and what a
// new guest's opening balances would admit, then checks the tallies after the walk. The two
// balances are read straight after newGuest(), so each room's entry bounds are measured against
// what a newcomer holds.
TEST_F(SessionTest, theWorldHasARoomForEachWayOfPlayingAndANewGuestCanPlayAtOnce) {
    const UserId guest = newGuest();
    const Money wealth = local::theLedger->balance(guest, Currency::Wealth);
    const Money beans = local::theLedger->balance(guest, Currency::HappyBean);
    // Both bounds are inclusive, and a maxScore of 0 means no upper bound.
    const auto affords = [](const RoomInfo& room, Money held) {
        return room.opened && room.minScore <= held && (room.maxScore == 0 || held <= room.maxScore);
    };

    std::map<std::string, int> kinds;
    std::set<int> games;
    std::set<std::pair<int, int>> modeAndLevel;
    std::set<int> modesAGuestCanPlay;
    bool guestCanPlayForBeans = false;
    for (const auto& [id, room] : theWorld->catalog().rooms) {
        const HouseRules rules = local::houseRules(id);
        const int mode = static_cast<int>(rules.table.playMode);
        games.insert(rules.gameId);
        // A match room adds its game id and the match tally and nothing else, so it cannot stand
        // in for an ordinary room of some mode, level or currency.
        if (rules.scoreType == ScoreType::MATCH) {
            ++kinds["match"];
            continue;
        }
        modeAndLevel.insert({mode, static_cast<int>(game::GameShare::roomTypeOf(rules.options.roomMode))});
        kinds[rules.serverSeats ? "matched" : "self-seated"]++;
        kinds[rules.scoreType == ScoreType::HAPPYBEAN ? "happy-bean" : "wealth"]++;
        if (!theWorld->roomSource(id)["passwordDigest"].asString().empty()) ++kinds["locked"];
        if (rules.table.canSeeFriendCard) ++kinds["see-partner"];
        if (rules.unshuffled) ++kinds["unshuffled"];
        if (rules.options.playWithXiPai) ++kinds["shuffle race"];
        if (rules.options.playWithDoubleMode) ++kinds["doubling"];
        if (rules.options.qiangchuMode) ++kinds["grab-first"];
        if (rules.cardCounter) ++kinds["card counter"];
        // A mode that is open to the guest only in another game or only for beans is left out here
        // and fails the check of the four modes.
        if (rules.gameId == 202 && rules.scoreType == ScoreType::WEALTH && affords(room, wealth))
            modesAGuestCanPlay.insert(mode);
        guestCanPlayForBeans |= rules.scoreType == ScoreType::HAPPYBEAN && affords(room, beans);
    }
    // operator[] gives 0 for a kind that no room added, so a missing kind fails under its own
    // name.
    for (const char* kind : {"matched", "self-seated", "wealth", "happy-bean", "locked", "see-partner", "unshuffled",
                             "shuffle race", "doubling", "grab-first", "card counter", "match"})
        EXPECT_GT(kinds[kind], 0) << kind;
    // Equality of the sets also fails on a game id that is not listed here.
    EXPECT_EQ(games, (std::set{202, 225, 230, 410}));
    for (int mode = 1; mode <= 4; ++mode)
        for (int level = 1; level <= 4; ++level) EXPECT_TRUE(modeAndLevel.contains({mode, level})) << mode << level;
    EXPECT_EQ(modesAGuestCanPlay, (std::set{1, 2, 3, 4}));
    EXPECT_TRUE(guestCanPlayForBeans);
}

}  // namespace
}  // namespace qx
