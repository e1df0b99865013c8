// Seats, the play check and the commands the client sends, down to their bytes.
#include "ClientFixture.h"

namespace qx::game {
namespace {

using namespace GameShare;

// Sits the local player on chair 1 instead of the fixture's usual 2, so that his chair and his
// position in the permutation differ.
class SeatTest : public ClientTest {
protected:
    SeatTest() : ClientTest(1) {}
};

class PlainSeatTest : public ClientTest {};

// The local player is on chair 2, which is view 1, and the rest follow in chair order, wrapping
// from 3 to 0.
TEST_F(PlainSeatTest, WithTheIdentityEachChairFollowsTheLocalOne) {
    snapshot(GAME_SCENE_FREE, tableRules());
    const Chair chairs[] = {2, 3, 0, 1};
    for (int seat = 1; seat <= 4; ++seat) {
        EXPECT_EQ(client->chairToView(chairs[seat - 1]), ViewSeat{seat});
        EXPECT_EQ(client->viewToChair(ViewSeat{seat}), chairs[seat - 1]);
    }
    // Chairs and views out of range give the invalid value in both directions and are not wrapped
    // round the table.
    EXPECT_EQ(client->chairToView(INVALID_CHAIR_ID), ViewSeat::INVALID);
    EXPECT_EQ(client->chairToView(-1), ViewSeat::INVALID);
    EXPECT_EQ(client->viewToChair(ViewSeat::INVALID), INVALID_CHAIR_ID);
    EXPECT_EQ(client->viewToChairReal(ViewSeat{0}), INVALID_CHAIR_ID);
}

TEST_F(SeatTest, ThePermutationPutsThePartnerOpposite) {
    // A view is the distance in positions from the local player, plus one. He is on chair 1 at
    // position 2, so chair 0 at position 0 gets (0 - 2 + 4) % 4 + 1 = 3, opposite him. The real
    // view leaves the permutation out: (0 - 1 + 4) % 4 + 1 = 4.
    snapshot(GAME_SCENE_PLAYING, tableRules().raw(playingBody({0x13}, false)));  // chair to position 0, 2, 3, 1
    const int viewOfChair[] = {3, 1, 2, 4};
    const Chair chairAtView[] = {1, 2, 0, 3};
    const int realViewOfChair[] = {4, 1, 2, 3};
    for (const Chair chair : ALL_CHAIRS) {
        EXPECT_EQ(client->chairToView(chair), ViewSeat{viewOfChair[chair]}) << chair;
        // Here the loop's number serves as a view counted from zero, not as a chair.
        EXPECT_EQ(client->viewToChair(ViewSeat{chair + 1}), chairAtView[chair]) << chair;
        EXPECT_EQ(client->chairToViewReal(chair), ViewSeat{realViewOfChair[chair]}) << chair;
        EXPECT_EQ(client->viewToChairReal(client->chairToViewReal(chair)), chair);
        EXPECT_EQ(client->viewToChair(client->chairToView(chair)), chair);
    }
    // Standing up keeps the seats of the snapshot's chair.
    standUp();
    // The session no longer reports a chair for him, so these results have to come from the chair
    // that the client kept.
    EXPECT_EQ(client->chairToView(0), ViewSeat{3});
    EXPECT_EQ(client->chairToViewReal(0), ViewSeat{4});
}

class PlayCheckTest : public ClientTest {
protected:
    // A trick led by chair 1, whose play had the given number of cards.
    void trick(int playModeFromZero, CardType type, int key, int line, int cards) {
        // The body is spelt out field by field, in the order in which the client reads it, so that
        // the trick can be set freely. A field missing or out of place would shift all that follow
        // it.
        Bytes b = tableRules(playModeFromZero);
        b.u16(2).cards({0x13}).u8(0).u16(1).u8(type).u8(key).u8(line);
        b.times4([](Bytes& b, Chair) { b.u16(27); });
        // Just chair 1 has cards on the table, and their number is what a following play is
        // measured against.
        b.times4([&](Bytes& b, Chair c) {
            b.u16(c == 1 ? cards : 0);
            for (int i = 0; c == 1 && i < cards; ++i) b.u8(0x13);
        });
        b.times4([](Bytes& b, Chair) { b.cards({}); });
        b.times4([](Bytes& b, Chair) { b.boolean(false); }).times4([](Bytes& b, Chair) { b.u8(0); });
        b.times4([](Bytes& b, Chair) { b.boolean(false); }).times4([](Bytes& b, Chair) { b.s32(0); });
        b.u8(0).u16(65535).u16(65535).times4([](Bytes& b, Chair c) { b.u16(c); }).times4([](Bytes& b, Chair c) {
            b.u16(c);
        });
        b.u16(65535).cards({}).u16(0).u32(1).u32(1);
        snapshot(GAME_SCENE_PLAYING, b);
    }
    bool freeLead(CardType type) {
        snapshot(GAME_SCENE_PLAYING, tableRules().raw(playingBody({0x13}, false)));
        // The pass hands the turn to chair 2, the local player, and leaves no play to beat. The
        // snapshot before it makes each call independent of the last.
        message(SUB_S_PASS, Bytes().u16(2).u16(3).u16(65535));
        return client->CanOutCard(type, 3, 0, std::vector<CardByte>(1, 0x13));
    }
};

TEST_F(PlayCheckTest, AFreeLeadTakesAnyRecognisedPlay) {
    EXPECT_TRUE(freeLead(CARD_TYPE_SINGLE));
    // One card is no bomb, yet it is allowed: on a free lead the check goes by the type it is told
    // and not by the cards.
    EXPECT_TRUE(freeLead(CARD_TYPE_BOMB));
    EXPECT_FALSE(freeLead(CARD_TYPE_NULL));
}

TEST_F(PlayCheckTest, PlaysOnATrick) {
    struct Case {
        const char* what;
        int mode;  // from 0
        Play trick;
        int trickCards;
        Play play;
        int cards;
        bool allowed;
    };
    const Case cases[] = {
        {"higher pair", 0, {CARD_TYPE_PAIRS, 5, 0}, 2, {CARD_TYPE_PAIRS, 9, 0}, 2, true},
        {"lower pair", 0, {CARD_TYPE_PAIRS, 9, 0}, 2, {CARD_TYPE_PAIRS, 5, 0}, 2, false},
        {"longer double link", 0, {CARD_TYPE_DOUBLE_LINK, 5, 0}, 6, {CARD_TYPE_DOUBLE_LINK, 12, 0}, 8, false},
        {"other kind", 0, {CARD_TYPE_PAIRS, 5, 0}, 2, {CARD_TYPE_THREE, 9, 0}, 3, false},
        {"bomb on a single", 0, {CARD_TYPE_SINGLE, 14, 0}, 1, {CARD_TYPE_BOMB, 3, 4}, 4, true},
        {"smaller bomb", 0, {CARD_TYPE_BOMB, 9, 5}, 5, {CARD_TYPE_BOMB, 12, 4}, 4, false},
        {"longer bomb", 0, {CARD_TYPE_BOMB, 12, 4}, 4, {CARD_TYPE_BOMB, 3, 5}, 5, true},
        {"three jokers as a bomb", 2, {CARD_TYPE_BOMB, 14, 6}, 6, {CARD_TYPE_THREE_KING, 16, 6}, 3, false},
        {"three jokers over a low bomb", 2, {CARD_TYPE_BOMB, 1, 6}, 6, {CARD_TYPE_THREE_KING, 16, 6}, 3, true},
        {"four jokers as the top bomb", 1, {CARD_TYPE_BOMB, 15, 8}, 8, {CARD_TYPE_FOUR_KING, 17, 8}, 4, true},
    };
    for (const Case& c : cases) {
        trick(c.mode, c.trick.type, c.trick.key, c.trick.line, c.trickCards);
        // The cards are all 0x13 and the hand holds just one of them. The check uses their number
        // and the stated play, and does not ask whether the hand has them.
        EXPECT_EQ(client->CanOutCard(c.play, std::vector<CardByte>(c.cards, 0x13)), c.allowed) << c.what;
    }
}

class SenderTest : public ClientTest {
protected:
    // Discards what was sent up to here, so a test reads just the packets of its own commands.
    void myTurn(std::initializer_list<int> hand) {
        snapshot(GAME_SCENE_PLAYING, tableRules().raw(playingBody(hand, false)));
        sentPackets();
    }
};

TEST_F(SenderTest, EqualCardsTakeTheirOwnPositionsAndMissingCardsNone) {
    myTurn({0x21, 0x32, 0x21, 0x45});
    client->SendOutCard({CARD_TYPE_PAIRS, 14, 0}, CardList{0x21, 0x21});
    client->SendOutCard({CARD_TYPE_PAIRS, 14, 0}, CardList{0x45, 0x33, 0x21});
    const auto sent = sentPackets();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].subOpcode, SUB_C_OUT_CARD);
    EXPECT_EQ(sent[0].body, std::string("\x02\x0E\x00\x02\x00\x00\x02", 7));
    // 0x45 is at position 3, 0x33 is not in the hand and is skipped, and 0x21 is at 0. The count
    // is that of the cards found, 2 and not 3, and the positions keep the order of the cards
    // given.
    EXPECT_EQ(sent[1].body, std::string("\x02\x0E\x00\x02\x00\x03\x00", 7));
}

TEST_F(SenderTest, CommandsOutOfTheirMomentSendNothing) {
    myTurn({0x21});
    // The turn goes to chair 2 with no play to beat, and a player who leads may not pass.
    message(SUB_S_PASS, Bytes().u16(2).u16(1).u16(65535));  // the local player leads
    client->SendPass();
    message(SUB_S_OUT_CARD, outCard(3, 2, CARD_TYPE_SINGLE, 14, {0x21}));
    client->SendOutCard({CARD_TYPE_SINGLE, 5, 0}, CardList{0x25});  // not his turn
    // Gives chair 2 a rank, which marks him as out of the hand. The pass that follows returns the
    // turn to him, so it is the rank that stops the play and not the turn.
    message(SUB_S_UPDATE_RANK, Bytes().u8(0).u8(0).u8(1).u8(0));
    message(SUB_S_PASS, Bytes().u16(2).u16(3).u16(2));
    client->SendOutCard({CARD_TYPE_SINGLE, 5, 0}, CardList{0x25});  // gone out already
    message(SUB_S_GAME_END, "");                                    // dropped: the scene stays
    snapshot(GAME_SCENE_FREE, tableRules());
    client->SendTuoGuan(true);
    EXPECT_TRUE(sentPackets().empty());
}

TEST_F(SenderTest, EveryCommandHasItsBody) {
    myTurn({0x21});
    client->SendPass();
    client->SendTuoGuan(true);
    client->SendShortMsg(51);
    client->SendKickPlayer(3);
    client->SendUseTool(2009);
    client->SendXIPAI();
    client->SendDoubleTimes(DoubleChoice::SuperDouble);
    client->SendDianZan();
    client->SendForbidTalk(1);
    // Chairs and choices take two bytes, low byte first. Tool 2009 is 0x07D9, sent as D9 07 00 00
    // and followed by a two-byte 1. Bodies with zero bytes need their length stated, or the string
    // would end at the first zero.
    const std::pair<int, std::string> expected[] = {
        {SUB_C_PASS, ""},
        {SUB_C_TUO_GUAN, "\x01"},
        {SUB_C_SHORT_MSG, "\x33"},
        {SUB_C_KICK_PLAYER, std::string("\x03\x00", 2)},
        {SUB_C_USE_TOOL, std::string("\xD9\x07\x00\x00\x01\x00", 6)},
        {SUB_C_XI_PAI, std::string("\x01\x00", 2)},
        {SUB_C_DOUBLE_TIMES, std::string("\x02\x00", 2)},
        {SUB_C_DIAN_ZAN, std::string("\x01\x00", 2)},
        {SUB_C_FORBID_TALK, std::string("\x01\x00", 2)},
    };
    const auto sent = sentPackets();
    // Stops the test on a mismatch, as the loop indexes both lists by the same number.
    ASSERT_EQ(sent.size(), std::size(expected));
    for (std::size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].subOpcode, expected[i].first);
        EXPECT_EQ(sent[i].body, expected[i].second) << expected[i].first;
    }

    client->sendInit();
    // Read straight from the network, since sentPackets() keeps only game requests and would drop
    // this one. Its call above emptied the list, so one request is left.
    ASSERT_EQ(network.sent.size(), 1u);
    const auto& init = std::get<room_request::FrameInit>(network.sent.front());
    ASSERT_TRUE(init.packet);
    EXPECT_EQ(init.packet->subOpcode, 1000);
    EXPECT_EQ(init.packet->body, "\x01");
}

TEST_F(SenderTest, ThePlayersOwnPlayLeavesTheHandUntilTheDealerTakesIt) {
    myTurn({0x21, 0x32, 0x21});
    client->SendOutCard({CARD_TYPE_SINGLE, 14, 0}, CardList{0x21});
    // Sending changes nothing locally, so a play that the dealer does not confirm needs no
    // undoing.
    EXPECT_EQ(client->GetUserHandCards(2), (CardList{0x21, 0x32, 0x21}));
    message(SUB_S_OUT_CARD, outCard(3, 2, CARD_TYPE_SINGLE, 14, {0x21}));
    // Of two equal cards the first one goes: 0x32 now leads the hand and the later 0x21 stays. The
    // order matters because plays are sent as positions.
    EXPECT_EQ(client->GetUserHandCards(2), (CardList{0x32, 0x21}));
}

}  // namespace
}  // namespace qx::game
