// What the dealer refuses from a player: plays out of turn, plays the rules forbid, cards he does not hold and
// broken messages. A refusal is silent and leaves the hand as it was.
#include "local/dealer/DealerFixture.h"

namespace qx::local {
namespace {

using namespace game;

// The constructor deals a hand led by chair 0 and runs the loop until that chair is told to play,
// so each test starts at an open lead. The refusal tests take a state before a message and compare
// it with the state after. The last test sends nothing at first and lets the turn's clock run out
// instead.
class RefusalTest : public DealerTest {
protected:
    RefusalTest() {
        rules.table.baseScore = 100;
        rules.table.playMode = GameMode::HuoPin;
        seat(rules);
        dealer->startHand({.leader = 0});
        while (heardBy<msg::StartOutCard>(0).empty()) theLoop->advance(0.1);
    }

    struct State {
        PerChair<CardList> cards;
        Chair turn;
        Play trick;
        int trickCards;
        Chair leader;
        // Counting chair 0's packets makes the comparison cover silence too: any game packet sent
        // to it in reply would break equality.
        int packets;
        bool operator==(const State&) const = default;
    };
    State state() const {
        const Hand& hand = *dealer->hand();
        return {hand.allCards(),        hand.turn(),        hand.trick().play,
                hand.trick().cardCount, hand.trickLeader(), players[0]->packets};
    }
    // Plays name cards by their position in the hand, not by value. Equal cards get separate
    // positions: two equal cards held at 2 and 9 give {2, 9}, since a position already taken is
    // passed over. A card not held is left out without an error.
    std::vector<int> positionsOf(Chair chair, const CardList& cards) const {
        const CardList& held = dealer->hand()->cardsOf(chair);
        std::vector<int> positions;
        for (const CardByte card : cards) {
            for (int at = 0; at < static_cast<int>(held.size()); ++at)
                if (held[at] == card && std::ranges::count(positions, at) == 0) {
                    positions.push_back(at);
                    break;
                }
        }
        return positions;
    }
    // Two plain cards of different ranks, which make no play.
    std::vector<int> mismatchedPair() const {
        const CardList& held = dealer->hand()->cardsOf(0);
        // The hand's own logic judges each pair, so the choice fits the play mode in force.
        const GameLogic& logic = dealer->hand()->logic();
        for (int one = 0; one < static_cast<int>(held.size()); ++one)
            for (int two = one + 1; two < static_cast<int>(held.size()); ++two)
                if (!logic.GetCardType(CardList{held[one], held[two]})) return {one, two};
        ADD_FAILURE() << "every two cards make a play";
        return {};
    }

    HouseRules rules;
};

TEST_F(RefusalTest, WrongPlaysAreRefusedAndChangeNothing) {
    ASSERT_EQ(dealer->hand()->turn(), 0);
    const State before = state();
    const Chair next = dealer->hand()->after(0);
    // The second member of OutCard holds positions. Chair 0 has not played yet, so HAND_COUNT is
    // one past its last card.
    const struct {
        const char* what;
        Chair chair;
        ClientMessage message;
    } cases[]{
        {"a play out of turn", next, request::OutCard{{}, {0}}},
        {"a pass out of turn", next, request::Pass{}},
        {"a pass on the lead", 0, request::Pass{}},
        {"cards that make no play", 0, request::OutCard{{}, mismatchedPair()}},
        {"one card named twice", 0, request::OutCard{{}, {3, 3}}},
        {"a card beyond the hand", 0, request::OutCard{{}, {GameShare::HAND_COUNT}}},
        {"no cards at all", 0, request::OutCard{{}, {}}},
    };
    for (const auto& [what, chair, message] : cases) {
        send(chair, message);
        // Gives a late reaction time to show. The seven cases use about 2.1 virtual seconds of
        // chair 0's turn, which must stay within its clock or auto-play would change the state.
        runFor(0.3);
        EXPECT_EQ(state(), before) << what;
    }
    dealer->receive(0, ClientPacket{SUB_C_OUT_CARD, "\x01"});
    EXPECT_EQ(state(), before) << "a broken message";

    // The same player's lawful play goes through, and then it is no longer his turn.
    const CardByte led = dealer->hand()->cardsOf(0)[0];
    // The card was read beforehand, because after the play position 0 names another one.
    send(0, request::OutCard{{}, {0}});
    ASSERT_EQ(heardBy<msg::OutCard>(0).size(), 1u);
    EXPECT_EQ(heardBy<msg::OutCard>(0)[0].cards, CardList{led});
    EXPECT_EQ(dealer->hand()->turn(), next);
    // A new snapshot is needed after a lawful play. No time is advanced before the comparison, so
    // the next player's own move cannot blur it.
    const State afterLead = state();
    send(0, request::OutCard{{}, {0}});
    EXPECT_EQ(state(), afterLead) << "a second play by the leader";
}

TEST_F(RefusalTest, AFollowThatDoesNotBeatTheTrickIsRefused) {
    // Chair 0 leads its highest single; a lower single of the next player's cannot follow.
    const Hand& hand = *dealer->hand();
    const GameLogic& logic = hand.logic();
    const CardList sorted = logic.SortCardList(hand.cardsOf(0));
    send(0, request::OutCard{{}, positionsOf(0, {sorted.front()})});
    ASSERT_EQ(heardBy<msg::OutCard>(0).size(), 1u);
    const Chair next = hand.turn();
    const CardList theirs = logic.SortCardList(hand.cardsOf(next));
    const CardByte lowest = theirs.back();
    // Makes sure the deal fits the test: the follower's lowest card must really be unable to beat
    // the lead.
    ASSERT_FALSE(logic.canPlay(CardList{lowest}, hand.trick()));
    const State before = state();
    send(next, request::OutCard{{}, positionsOf(next, {lowest})});
    EXPECT_EQ(state(), before);
}

TEST_F(RefusalTest, APlayerWhoseClockRunsOutIsPlayedForAutomatically) {
    // The turn's full time, plus 4 seconds for auto-play to switch on and lead a card.
    runFor(rules.table.outCardTime + 4);
    const auto switches = heardBy<msg::TuoGuan>(0);
    ASSERT_EQ(switches.size(), 1u);
    EXPECT_EQ(switches[0].chair, 0);
    EXPECT_TRUE(switches[0].on);
    ASSERT_FALSE(heardBy<msg::OutCard>(0).empty());
    EXPECT_EQ(heardBy<msg::OutCard>(0)[0].chair, 0);

    // Back from auto-play, the player has his own clock again.
    send(0, request::TuoGuan{false});
    EXPECT_FALSE(heardBy<msg::TuoGuan>(0).back().on);
}

}  // namespace
}  // namespace qx::local
