// The local private rooms: what a room costs and asks of its creator, the codes and refusals of joining, and the
// rounds that the ledger keeps after the room and the program have ended.
#include "local/rooms/GameBoxes.h"
#include "host/SessionFixture.h"
#include "local/World.h"

#include <gtest/gtest.h>

#include <set>

namespace qx {
namespace {

using local::Currency;
using local::GameBoxes;
using local::theGameBoxes;

// Calls theGameBoxes directly, with no room connection, and holds its answers against the wealth
// in the ledger. create() gives the code that join(), bookRound(), find() and end() take; the
// creator has chair 0 and those who join follow him. Booked rounds are read from the live room
// first and, after a restart, from the ledger's database.
constexpr int GAME = 230;

// The tests vary the round count and the base; a base of 0 asks for the practice category instead
// of 23000.
GameBoxRequest rules(int rounds, Money base) {
    return {.gameId = GAME,
            .boxRound = rounds,
            .baseScore = base,
            .options = "chaoDiMode=0,mainCardMode=0,playShulffCard=0,PayRule=1,baseScore=800,timeOutHosting=0",
            .payRule = 1,
            .categoryId = base == 0 ? GameBoxes::PRACTICE_CATEGORY : 23000};
}

class GameBoxesTest : public SessionTest {
protected:
    UserId guestWith(Money wealth) {
        const UserId userId = newGuest();
        // add() takes a change and not a target: a guest who starts with 3000 gets 6999 more to
        // reach 9999.
        local::theLedger->add(userId, Currency::Wealth, wealth - local::theLedger->balance(userId, Currency::Wealth));
        return userId;
    }
    // The code test reaches index 12, so the world must have at least 13 bots; at() throws where
    // it has fewer.
    UserId bot(std::size_t index) const { return local::theWorld->bots.at(index).id; }
};

TEST_F(GameBoxesTest, TheCreatorNeedsTheRoomsWealthAndPaysItsFeeOnce) {
    const UserId poor = guestWith(9999);
    EXPECT_EQ(theGameBoxes->create(poor, rules(8, 800)).result, GAMEBOX_ERR_FAILED) << "8 rounds of 800 need 10000";
    EXPECT_EQ(local::theLedger->balance(poor, Currency::Wealth), 9999);

    // Exactly the sum needed is enough; the guest above fell short by one.
    const UserId rich = guestWith(10000);
    const GameBoxes::Answer made = theGameBoxes->create(rich, rules(8, 800));
    ASSERT_EQ(made.result, GAMEBOX_ERR_SUCCESS);
    EXPECT_GE(made.code, 100000);
    EXPECT_LE(made.code, 999999);
    EXPECT_EQ(made.roomId, 2302);
    EXPECT_EQ(local::theLedger->balance(rich, Currency::Wealth), 10000 - 80 * 8) << "a tenth of the base each round";
    // He already holds a room, so the second request is refused, and his balance stays at the 9360
    // that the first fee of 640 left.
    EXPECT_EQ(theGameBoxes->create(rich, rules(4, 200)).result, GAMEBOX_ERR_ALREADY_CREATED);
    EXPECT_EQ(local::theLedger->balance(rich, Currency::Wealth), 10000 - 640);
}

TEST_F(GameBoxesTest, RulesThatThePageDoesNotOfferAreRefused) {
    // So much wealth rules out poverty as the reason for a refusal.
    const UserId rich = guestWith(1'000'000);
    for (const GameBoxRequest& request : {rules(5, 800), rules(8, 900), GameBoxRequest{.gameId = 202, .boxRound = 4}})
        EXPECT_EQ(theGameBoxes->create(rich, request).result, GAMEBOX_ERR_FAILED)
            << request.gameId << " " << request.boxRound << " " << request.baseScore;
    EXPECT_EQ(theGameBoxes->create(rich, rules(12, 0)).result, GAMEBOX_ERR_SUCCESS) << "practice costs nothing";
    // Checked last, so it covers the three refusals as well as the practice room: none of them may
    // take a fee.
    EXPECT_EQ(local::theLedger->balance(rich, Currency::Wealth), 1'000'000);
}

TEST_F(GameBoxesTest, CodesAreSixDigitsAndUniqueAmongOpenRooms) {
    std::set<int> codes;
    // Each room needs its own creator, since one who holds an open room is answered with
    // GAMEBOX_ERR_ALREADY_CREATED.
    for (std::size_t index = 0; index < 12; ++index) {
        const GameBoxes::Answer made = theGameBoxes->create(bot(index), rules(4, 200));
        ASSERT_EQ(made.result, GAMEBOX_ERR_SUCCESS);
        EXPECT_EQ(std::to_string(made.code).size(), 6u);
        codes.insert(made.code);
    }
    // The set drops duplicates, so 12 entries mean that 12 different codes were given.
    EXPECT_EQ(codes.size(), 12u);
    // A code asked for while an open room has it goes to another.
    const int taken = *codes.begin();
    EXPECT_NE(theGameBoxes->create(bot(12), rules(4, 200), taken).code, taken);
}

TEST_F(GameBoxesTest, JoiningNeedsTheCodeOfAnOpenRoomWithAFreeChair) {
    const int code = theGameBoxes->create(bot(0), rules(4, 200), 424242).code;
    ASSERT_EQ(code, 424242);
    const UserId player = guestWith(5000);
    // Near misses of 424242: its first five digits, its neighbour and its negative, and also zero.
    // The ASSERT above matters here, because 424243 is wrong only while the one open room has the
    // code that was asked for.
    const struct {
        int code;
        GameBoxErrCode result;
    } refused[] = {{42424, GAMEBOX_ERR_NUM_INCORRECT},
                   {424243, GAMEBOX_ERR_NUM_INCORRECT},
                   {0, GAMEBOX_ERR_NUM_INCORRECT},
                   {-424242, GAMEBOX_ERR_NUM_INCORRECT}};
    for (const auto& [tried, result] : refused) EXPECT_EQ(theGameBoxes->join(player, tried).result, result) << tried;

    const GameBoxes::Answer joined = theGameBoxes->join(player, code);
    EXPECT_EQ(joined.result, GAMEBOX_ERR_SUCCESS);
    EXPECT_EQ(joined.roomId, 2302);
    EXPECT_EQ(theGameBoxes->join(player, code).result, GAMEBOX_ERR_SUCCESS) << "his chair is kept";
    // Joining again gave him no second chair: the creator has chair 0 and he still has chair 1.
    EXPECT_EQ(theGameBoxes->find(code)->chairOf(player), 1);

    // These two take the last chairs, 2 and 3, so the next guest finds the room full.
    theGameBoxes->join(bot(1), code);
    theGameBoxes->join(bot(2), code);
    EXPECT_EQ(theGameBoxes->join(guestWith(5000), code).result, GAMEBOX_ERR_NO_EMPTY_TABLE);
    theGameBoxes->end(code);
    EXPECT_EQ(theGameBoxes->join(player, code).result, GAMEBOX_ERR_NUM_INCORRECT) << "an ended room takes nobody";
}

TEST_F(GameBoxesTest, RoundsAreSummedAndOutliveTheProgram) {
    const UserId owner = guestWith(20000);
    const int code = theGameBoxes->create(owner, rules(4, 200)).code;
    // Fills chairs 1 to 3, so that each score and win booked below, given by chair, belongs to a
    // seated user.
    for (std::size_t index = 0; index < 3; ++index) theGameBoxes->join(bot(index), code);
    theGameBoxes->bookRound(code, 1000, {400, -400, 400, -400}, {true, false, true, false});
    theGameBoxes->bookRound(code, 1100, {-200, 200, -200, 200}, {false, true, false, true});
    // A reference to the live room, which is gone after restart(); its checks must come before
    // that.
    const local::GameBox& box = *theGameBoxes->find(code);
    EXPECT_EQ(box.played, 2);
    // Chair 0 has 400 - 200 = 200 and chair 1 has -400 + 200 = -200; each chair won one of the two
    // rounds.
    EXPECT_EQ(box.totals, (game::PerChair<Money>{200, -200, 200, -200}));
    EXPECT_EQ(box.wins, (game::PerChair<int>{1, 1, 1, 1}));
    const auto rounds = theGameBoxes->roundsOf(code);
    // One row for each chair in each round, in order of round and then chair: row 4 is the second
    // round of chair 0, the owner.
    ASSERT_EQ(rounds.size(), 8u);
    EXPECT_EQ(rounds[4].round, 2);
    EXPECT_EQ(rounds[4].started, 1100);
    EXPECT_EQ(rounds[4].userId, owner);
    EXPECT_EQ(rounds[4].score, -200);

    restart();
    EXPECT_EQ(theGameBoxes->heldBy(owner), nullptr) << "its table went with the program";
    EXPECT_EQ(local::theLedger->db().number("SELECT COUNT(*) FROM game_box_rounds WHERE code = ?", code), 8);
    // The test never calls end(), so the mark in ended comes from the restart. The owner is
    // thereby free to create another room.
    EXPECT_EQ(local::theLedger->db().number("SELECT played FROM game_boxes WHERE code = ? AND ended > 0", code), 2);
    EXPECT_EQ(theGameBoxes->create(owner, rules(4, 200)).result, GAMEBOX_ERR_SUCCESS);
}

}  // namespace
}  // namespace qx
