// The client against packets written out by hand: what each message leaves in the state, and the events it raises.
#include "ClientFixture.h"

namespace qx::game {
namespace {

using namespace GameShare;
using G = GameClient;

// Feeds GameClient snapshots and messages built byte by byte, then reads the outcome back through
// its getters and the handlers registered on it. Packet fields carry no tags, so a body is right
// only if its fields are written in the order the client reads them, and optional fields can be
// left off just at the end. Many tests start from playingSnapshot, which seats the local player at
// chair 2 in a trick led by chair 1, and then send messages that change that state. The client
// also passes rules on to the shared theGameLogic, so some tests check both objects.
class GameClientTest : public ClientTest {
protected:
    // The hand and the card counts are independent here: playingBody sends 20 + chair as the
    // count, so chair 2 is said to hold 22 cards however many are listed. Without tools the body
    // ends after the two multipliers.
    void playingSnapshot(std::initializer_list<int> hand = {0x13, 0x14, 0x13, 0x2C}, bool withTools = true) {
        snapshot(GAME_SCENE_PLAYING, tableRules(3).raw(playingBody(hand, withTools)));
    }
};

TEST_F(GameClientTest, FreeSnapshotTakesTheTableAndLeavesTheHandCleared) {
    // Copied before the snapshot, because the free scene has to leave the shared logic's play mode
    // alone even though the client's own mode changes.
    const GameLogic rulesBefore = *theGameLogic;
    snapshot(GAME_SCENE_FREE, tableRules(2, true));
    EXPECT_EQ(client->GetBaseScore(), 200);
    EXPECT_EQ(client->GetReadyTime(), 15);
    EXPECT_EQ(client->GetOutCardTime(), 20);
    EXPECT_EQ(client->GetFollowCardTime(), 12);
    EXPECT_TRUE(client->GetCanSeeFriendCard());
    EXPECT_EQ(client->GetPlayMode(), GameMode::QianBian);
    EXPECT_EQ(client->GetMyChairId(), 2);
    // The free body ends with the table rules and names neither a turn nor a trick leader, so both
    // must read as no chair.
    EXPECT_EQ(client->GetCurChairId(), INVALID_CHAIR_ID);
    EXPECT_EQ(client->GetTurnWinChairId(), INVALID_CHAIR_ID);
    for (const Chair chair : ALL_CHAIRS) EXPECT_TRUE(client->GetUserHandCards(chair).empty());
    EXPECT_EQ(theGameLogic->GetPlayMode(), rulesBefore.GetPlayMode());
}

TEST_F(GameClientTest, PlayingSnapshotRestoresTheHandAndItsTrick) {
    playingSnapshot();
    EXPECT_EQ(client->GetCurChairId(), 2);
    EXPECT_EQ(client->GetUserHandCards(2), (CardList{0x13, 0x14, 0x13, 0x2C}));
    EXPECT_EQ(client->GetBaiDaCard(), 5);
    EXPECT_EQ(client->GetTurnWinChairId(), 1);
    EXPECT_EQ(client->GetTurnWinCardType(), CARD_TYPE_PAIRS);
    EXPECT_EQ(client->GetTurnWinKeyCard(), 3);
    // Sent as 20 + chair, and not counted from the four cards listed for chair 2.
    EXPECT_EQ(client->GetHandCardsCount(), (PerChair<int>{20, 21, 22, 23}));
    EXPECT_EQ(client->GetUserOutCards(1), (CardList{0x13, 0x23}));
    EXPECT_TRUE(client->GetUserTuoGuan(3));
    // Comes from the has-played flags, which the body sets for chairs 0 and 1, and not from
    // whether cards lie before the chair.
    EXPECT_TRUE(client->IsUserOutCard(1));
    EXPECT_FALSE(client->IsUserOutCard(2));
    EXPECT_EQ(client->GetUserContributeScore(3), 30);
    // The bright card's two holders are sent as chairs 0 and 3; this is the second of them.
    EXPECT_EQ(client->GetTwoBrightChairId(), 3);
    // The partner's chair is sent as 65535, which stands for no chair.
    EXPECT_EQ(client->GetFriendChairId(), INVALID_CHAIR_ID);
    EXPECT_EQ(client->GetLeftTime(), 9);
    EXPECT_EQ(client->GetWinBombTimes(), 1);  // sent as 0
    EXPECT_EQ(client->GetLoseBombTimes(), 4);
    EXPECT_TRUE(client->IsCanUseJipaiqiTool());
    EXPECT_TRUE(client->IsUseJipaiqi());
    EXPECT_EQ(client->GetUserAllOutCards(1), (CardList{0x13, 0x23}));
    EXPECT_TRUE(client->GetJieFengFlag());
    EXPECT_EQ(client->getdoubleTimes(0), 2);
    EXPECT_EQ(client->getChairIdFreeCount(1), 3);
    // Unlike the free snapshot, a playing one hands its mode and wild rank on to the shared logic.
    EXPECT_EQ(theGameLogic->GetPlayMode(), GameMode::LaiZi);
    EXPECT_EQ(theGameLogic->GetWildRank(), 5);
}

TEST_F(GameClientTest, SnapshotWithoutItsToolCountsHasNoTools) {
    // The first snapshot turns the tools on so that the second has something to clear; on a fresh
    // client the checks below could pass without any clearing.
    playingSnapshot({0x13}, true);
    playingSnapshot({0x13}, false);
    EXPECT_FALSE(client->IsCanUseJipaiqiTool());
    EXPECT_FALSE(client->IsUseJipaiqi());
    EXPECT_TRUE(client->GetUserAllOutCards(1).empty());
    EXPECT_TRUE(client->GetJieFengFlag());  // kept from the first
    // Chair 0 was sent 2 in the first snapshot. The doubling falls back to 1, while the connect
    // flag above survives.
    EXPECT_EQ(client->getdoubleTimes(0), 1);
}

TEST_F(GameClientTest, DoublingSnapshotReadsItsThreeFieldsBeforeTheHand) {
    Bytes doubling;
    // Time left, a has-doubled flag for each chair (true for chair 1) and a 16-bit number for each
    // chair: 2 + 4 + 8 = 14 bytes that must be consumed before the playing body begins.
    doubling.u16(4).times4([](Bytes& b, Chair c) { b.boolean(c == 1); }).times4([](Bytes& b, Chair) { b.u16(0); });
    snapshot(GAME_SCENE_DOUBLE_TIMES, tableRules().raw(doubling).raw(playingBody({0x13}, false)));
    EXPECT_TRUE(client->getMaskDoubleTimes(1));
    EXPECT_FALSE(client->getMaskDoubleTimes(0));
    // There is no chair 7 at a table of four; the getter has to answer false for it.
    EXPECT_FALSE(client->getMaskDoubleTimes(7));
    EXPECT_EQ(client->GetLeftTime(), 9);  // the later of the two
    EXPECT_EQ(client->GetUserHandCards(2), CardList{0x13});
}

TEST_F(GameClientTest, GameStartDealsTheLocalHandAndThePartnersWhenTheTableShowsIt) {
    snapshot(GAME_SCENE_FREE, tableRules(3));
    message(SUB_S_GAME_START, gameStart({0x11, 0x5F, 0x22}));
    EXPECT_EQ(client->GetGameScene(), GAME_SCENE_PLAYING);
    EXPECT_EQ(client->GetCurChairId(), 0);
    EXPECT_EQ(client->GetUserHandCards(2), (CardList{0x11, 0x5F, 0x22}));
    // The start message carries no counts. Each chair is set to 27, a quarter of two full decks
    // (108 cards), though just three cards were dealt to chair 2 here.
    EXPECT_EQ(client->GetHandCardsCount(), (PerChair<int>{27, 27, 27, 27}));
    EXPECT_EQ(client->GetBrightCard(), 0x41);
    EXPECT_EQ(theGameLogic->GetWildRank(), 2);

    // Mode 1 with the partner's cards shown. The start below therefore gets a tail with the
    // partner's chair, 0, and that chair's cards; the start above had none.
    snapshot(GAME_SCENE_FREE, tableRules(1, true));
    message(SUB_S_GAME_START, gameStart({0x11}).u16(0).cards({0x33, 0x34}));
    EXPECT_EQ(client->GetFriendChairId(), 0);
    EXPECT_EQ(client->GetUserHandCards(0), (CardList{0x33, 0x34}));
    EXPECT_EQ(theGameLogic->GetWildRank(), Card::VALUE_NULL);  // only the wild-rank mode has one
}

TEST_F(GameClientTest, PlayTakesOutTheFirstEqualCardsAndKeepsTheOrderOfTheRest) {
    // 0x14 stands second and last, so taking out the pair has to close two separate gaps without
    // disturbing 0x13, 0x13, 0x2C.
    playingSnapshot({0x13, 0x14, 0x13, 0x2C, 0x14});
    message(SUB_S_OUT_CARD, outCard(3, 2, CARD_TYPE_PAIRS, 4, {0x14, 0x14}));
    EXPECT_EQ(client->GetUserHandCards(2), (CardList{0x13, 0x13, 0x2C}));
    // The snapshot's 22 less the two cards played, although the listed hand went from five cards
    // to three.
    EXPECT_EQ(client->GetUserHandCardsCount(2), 20);
    EXPECT_EQ(client->GetTurnWinChairId(), 2);
    EXPECT_EQ(client->GetCurChairId(), 3);
    EXPECT_EQ(client->GetUserOutCards(2), (CardList{0x14, 0x14}));
    EXPECT_EQ(client->GetUserAllOutCards(2), (CardList{0x14, 0x14}));  // the counter is on

    // Chair 3's cards are unknown to this client, so there is nothing to take out of its hand; the
    // count alone drops, from 23 to 21.
    message(SUB_S_OUT_CARD, outCard(0, 3, CARD_TYPE_PAIRS, 6, {0x16, 0x26}));
    EXPECT_TRUE(client->GetUserHandCards(3).empty());
    EXPECT_EQ(client->GetUserHandCardsCount(3), 21);
}

TEST_F(GameClientTest, PassThatEndsTheTrickMakesAFreeLead) {
    playingSnapshot();
    // The fields are the next chair, the chair that passed and the trick's leader. With chair 1
    // still leading, the type to beat stays.
    message(SUB_S_PASS, Bytes().u16(3).u16(2).u16(1));
    EXPECT_EQ(client->GetTurnWinCardType(), CARD_TYPE_PAIRS);
    EXPECT_TRUE(client->GetJieFengFlag());  // the snapshot's, as the pass has none
    // A leader of 65535 means that nobody holds the trick any more, so leader, type and key card
    // are all cleared and chair 1 may lead what it likes.
    message(SUB_S_PASS, Bytes().u16(1).u16(3).u16(65535).boolean(false));
    EXPECT_EQ(client->GetTurnWinChairId(), INVALID_CHAIR_ID);
    EXPECT_EQ(client->GetTurnWinCardType(), CARD_TYPE_NULL);
    EXPECT_EQ(client->GetTurnWinKeyCard(), 0);
    EXPECT_TRUE(client->GetUserOutCards(3).empty());
    // The snapshot sent false for chair 3. Passing counts as having acted, even though no cards
    // lie before the chair.
    EXPECT_TRUE(client->IsUserOutCard(3));
    EXPECT_FALSE(client->GetJieFengFlag());
}

TEST_F(GameClientTest, BombTimesAreScaledByTheDoublingAroundTheLocalChair) {
    struct Case {
        PerChair<int> doubling;  // by chair; the local chair is 2, the one after it 3 and the one before it 1
        int oldWin, newWin;
        double win, ratio;
    };
    // The expected win is the sent multiplier times the local doubling times the mean of the two
    // neighbours' doublings: 2 x 2 x (2 + 1) / 2 = 6, and 1 x 1 x (2 + 1) / 2 = 1.5. The ratio
    // divides that by the snapshot's multiplier, where 0 counts as 1: 6 / 2 = 3 and 1.5 / 1 = 1.5.
    for (const Case& c : {Case{{1, 2, 2, 1}, 2, 2, 6, 3}, Case{{1, 2, 1, 1}, 0, 1, 1.5, 1.5}}) {
        snapshot(GAME_SCENE_PLAYING, tableRules(3).raw(playingBody({0x13}, true, c.oldWin, c.doubling)));
        // Left empty so that an event that is never raised fails the ASSERT below instead of
        // comparing a default number.
        std::optional<double> ratio;
        // The handler refers to this round's local variable. Registering again in the second round
        // replaces the first handler, whose reference is dead by then.
        client->registerGameEventHandler(G::GAME_EVENT_UPDATE_BOMB_TIMES, this,
                                         [&](double, double, Chair chair, double winRatio) {
                                             EXPECT_EQ(chair, 1);
                                             ratio = winRatio;
                                         });
        message(SUB_S_UPDATE_BOMB_TIMES, Bytes().u32(c.newWin).u32(0).u16(1));
        EXPECT_DOUBLE_EQ(client->GetWinBombTimes(), c.win);
        EXPECT_DOUBLE_EQ(client->GetLoseBombTimes(), c.win / c.newWin);  // a lose multiplier of 0 counts as 1
        ASSERT_TRUE(ratio);
        EXPECT_DOUBLE_EQ(*ratio, c.ratio);
    }
}

TEST_F(GameClientTest, BombTimesWithoutAChairNameNone) {
    playingSnapshot();
    // Starts as a real chair, so that INVALID_CHAIR_ID can only have come from the event.
    Chair raisedBy = 0;
    // Takes three of the event's four values; a handler may leave off trailing ones it does not
    // need.
    client->registerGameEventHandler(G::GAME_EVENT_UPDATE_BOMB_TIMES, this,
                                     [&](double, double, Chair chair) { raisedBy = chair; });
    message(SUB_S_UPDATE_BOMB_TIMES, Bytes().u32(2).u32(2));
    EXPECT_EQ(raisedBy, INVALID_CHAIR_ID);
}

TEST_F(GameClientTest, SceneHeadTakesTheTableSettingsAndClearsTheHand) {
    playingSnapshot();
    message(SUB_S_SCENE_HEAD, sceneHead());
    EXPECT_EQ(client->GetXiPaiTime(), 8);
    EXPECT_EQ(client->GetXiPaiValue(), 500);
    EXPECT_TRUE(client->GetPlayWithDouble());
    EXPECT_EQ(client->GetDoubleTimesTime(), 6);
    EXPECT_EQ(client->GetMinBuySuperDoubleMoney(), 9000);
    EXPECT_EQ(client->GetMinBuyXiePaiMoney(), 1500);
    EXPECT_EQ(client->GetRoomMode(), 23);
    EXPECT_EQ(client->GetOutCardDelayTime(), 4);
    EXPECT_EQ(client->getSuperDoubleCardId(), 36);
    EXPECT_EQ(client->getdoubleTimes(0), 2);
    EXPECT_EQ(client->getJipaiqiId(), 2016);
    EXPECT_EQ(client->getUpLevelRoomScore(), 100000);
    EXPECT_TRUE(client->GetQiangchuMode());
    EXPECT_EQ(client->GetFirstOutCardToolIdNormal(), 23048);
    EXPECT_EQ(client->GetMaxUseMoneyPercent(), 40);
    EXPECT_EQ(client->GetStartMoney(), 12000);
    EXPECT_TRUE(client->GetGuangGaoSwitch());
    // The hand is gone, and with it the server's seating.
    EXPECT_TRUE(client->GetUserHandCards(2).empty());
    EXPECT_EQ(client->GetTurnWinChairId(), INVALID_CHAIR_ID);
    // The snapshot put chairs 0 and 2 at positions 0 and 3, which are neighbours. In plain seating
    // they are two places apart, so this seat shows that the permutation was dropped.
    EXPECT_EQ(client->chairToView(0), ViewSeat{3});
    // The scene head lists tool 2009 as usable but sends an empty tool list for each chair, so the
    // counter that the snapshot had switched on goes off.
    EXPECT_FALSE(client->IsUseJipaiqi());
}

TEST_F(GameClientTest, GameEndWithoutItsOptionalTailKeepsTheLikesOfTheHandBefore) {
    // Writes one result with a recognisable value per chair: odd chairs lose 100, places are chair
    // + 1, and chair 3 is left with one card. The tail adds three blocks of four numbers, the
    // first being the likes and the last the win limits.
    const auto gameEnd = [](bool withTail) {
        Bytes b;
        b.u8(1).u16(0).times4([](Bytes& b, Chair c) { b.s32(c % 2 ? -100 : 100); });
        b.times4([](Bytes& b, Chair c) { b.u8(c + 1); });
        b.times4([](Bytes& b, Chair c) { c == 3 ? b.cards({0x5E}) : b.cards({}); });
        b.times4([](Bytes& b, Chair) { b.s32(0); }).times4([](Bytes& b, Chair c) { b.s32(c); });
        b.u32(0).u8(2).times4([](Bytes& b, Chair c) { b.u8(c % 2); }).times4([](Bytes& b, Chair) { b.u8(0); });
        b.u16(1).u16(1).u32(77).raw(Bytes().u16(2).raw("\xB0\xA1")).s32(-5).u32(88);  // one round, in GB2312
        b.u16(1).u32(77).u16(3).u16(1);
        b.times4([](Bytes& b, Chair) { b.boolean(false); }).times4([](Bytes& b, Chair c) { b.u16(c == 1 ? 3 : 0); });
        if (withTail)
            b.times4([](Bytes& b, Chair) { b.s32(4); })
                .times4([](Bytes& b, Chair) { b.u32(0); })
                .times4([](Bytes& b, Chair) { b.s32(900); });
        return b;
    };
    playingSnapshot();
    message(SUB_S_GAME_END, gameEnd(true));
    std::optional<PerChair<Amount>> unlimited;
    // Registered after the first end, so the limits it catches belong to the second message, which
    // did not send them. The 900s must therefore be kept values that are filled into the event as
    // well.
    client->registerGameEventHandler(G::GAME_EVENT_GAME_END, this,
                                     [&](const msg::GameEnd& end) { unlimited = end.maxWinScore; });
    message(SUB_S_GAME_END, gameEnd(false));
    EXPECT_EQ(client->GetGameScene(), GAME_SCENE_FREE);
    EXPECT_EQ(client->getChairIdDianZanCount(0), 4);
    EXPECT_EQ(unlimited, (PerChair<Amount>{900, 900, 900, 900}));
    EXPECT_EQ(client->getChairIdFinalState(1), FinalState::Bankrupt);
    EXPECT_EQ(client->GetUserHandCards(3), CardList{0x5E});
    EXPECT_EQ(client->GetUserRank(3), 4);
    ASSERT_EQ(client->getUserScoreVec().size(), 1u);
    // Sent as a 16-bit byte count and the two GB2312 bytes 0xB0 0xA1, and converted on reading.
    EXPECT_EQ(client->getUserScoreVec()[0][0].userName, "啊");
    EXPECT_EQ(client->getUserAllRoundVec()[0].userGamingRoundInBoxMode, 3);
}

TEST_F(GameClientTest, SmallMessagesKeepWhatTheySay) {
    playingSnapshot();
    message(SUB_S_UPDATE_FRIEND_CARDS, Bytes().u16(0).cards({0x31, 0x32, 0x33}));
    // A later list replaces the earlier one; appending would leave four cards.
    message(SUB_S_UPDATE_FRIEND_CARDS, Bytes().u16(0).cards({0x34}));
    EXPECT_EQ(client->GetUserHandCards(0), CardList{0x34});
    EXPECT_EQ(client->GetFriendChairId(), 0);

    // An empty body is valid here. The scene changes, while the free counts from the snapshot are
    // kept.
    message(SUB_S_START_XI_PAI, "");
    EXPECT_EQ(client->getChairIdFreeCount(1), 3);
    EXPECT_EQ(client->GetGameScene(), GAME_SCENE_XIPAI);

    // The last field is the result flag, and the latest message's flag is the one kept. Tools 35
    // and 36 leave chair 3's counter off; 2009 with flag 0 turns it on.
    message(SUB_S_USE_TOOL, Bytes().u32(35).u16(0).u16(3).u16(0));
    message(SUB_S_USE_TOOL, Bytes().u32(36).u16(0).u16(3).u16(2));
    EXPECT_EQ(client->GetToolFailFlag(), 2);
    EXPECT_TRUE(client->IsUseJipaiqi(3) == false);
    message(SUB_S_USE_TOOL, Bytes().u32(2009).u16(0).u16(3).u16(0));
    EXPECT_TRUE(client->IsUseJipaiqi(3));

    // Three allowed less one used leaves 2.
    message(SUB_S_UPDATE_KICK_PLAYER_TIMES, Bytes().u32(3).u32(1));
    EXPECT_EQ(client->getRestKickTimes(), 2);

    message(SUB_S_TODAY_ROUND_INFO, Bytes().s32(0).s32(0).s32(0));
    // Zero rounds are read back as 1, while the win rate stays 0.
    EXPECT_EQ(client->getTodayPlayedRounds(), 1);
    EXPECT_EQ(client->getTodayWinRate(), 0);

    // The result also moves the turn to the chair it names.
    message(SUB_S_QIANGCHU_RESULT, Bytes().u16(3));
    EXPECT_EQ(client->GetCurChairId(), 3);

    // Tool slots and their counts arrive as two separate lists per chair. Chair 1 sends one slot
    // but two counts, 5 and 6, to show how lists of unequal length are paired.
    message(SUB_S_ALL_USE_TOOL,
            Bytes()
                .times4([](Bytes& b, Chair c) { c == 1 ? b.u16(1).u32(23002).u32(2202).u32(9) : b.u16(0); })
                .u32(300)
                .u32(0)
                .u16(2)
                .u32(1)
                .times4([](Bytes& b, Chair c) { c == 1 ? b.u16(2).u16(5).u16(6) : b.u16(0); })
                .u16(0)
                .u16(0));
    ASSERT_EQ(client->GetUserSlotToolInfo(1).size(), 1u);
    EXPECT_EQ(client->GetUserSlotToolInfo(1)[0].toolCounts, 5);  // the second count has no slot
    EXPECT_EQ(client->GetTaxValue(), 300);
    EXPECT_EQ(client->GetPlayRasCal(), 2);

    Bytes aristocrats;
    // Each flag is false for a different chair, 2 and 1, so reading the two in the wrong order
    // would show.
    aristocrats.times4([](Bytes& b, Chair c) { b.u32(c).u32(2).boolean(c != 2).boolean(c != 1); });
    message(SUB_S_ARISTOCRAT_INFO, aristocrats);
    EXPECT_EQ(client->getAristocratLevel(3), 3);
    EXPECT_FALSE(client->getAristocratState(2));
    EXPECT_FALSE(client->getTalkState(1));
}

TEST_F(GameClientTest, OneHandlerPerEventAndAFailingOneIsLoggedWhileThePlayStays) {
    playingSnapshot();
    int first = 0, second = 0;
    client->registerGameEventHandler(G::GAME_EVENT_TUO_GUAN, this, [&] { ++first; });
    client->registerGameEventHandler(G::GAME_EVENT_TUO_GUAN, this, [&] { ++second; });
    message(SUB_S_TUO_GUAN, Bytes().u16(1).boolean(true));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    client->unregisterGameEventHandler(G::GAME_EVENT_TUO_GUAN);
    // The state must still follow the message when no handler listens.
    message(SUB_S_TUO_GUAN, Bytes().u16(1).boolean(false));
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(client->GetUserTuoGuan(1));

    client->registerGameEventHandler(G::GAME_EVENT_OUT_CARD, this,
                                     [](Chair, CardType, const CardList&) { throw std::runtime_error("view broke"); });
    message(SUB_S_OUT_CARD, outCard(3, 2, CARD_TYPE_SINGLE, 3, {0x13}));
    // The snapshot's 22 less the single card: the play stands although the handler threw.
    EXPECT_EQ(client->GetUserHandCardsCount(2), 21);
    EXPECT_EQ(client->GetTurnWinChairId(), 2);
    const auto errors = logged.takeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("view broke"), std::string::npos);
    message(SUB_S_PASS, Bytes().u16(0).u16(3).u16(2));  // later messages are handled as usual
    EXPECT_EQ(client->GetCurChairId(), 0);
}

TEST_F(GameClientTest, AHandlerMayEndTheClientThatCalledIt) {
    playingSnapshot();
    // The client is still working through the pass when this destroys it, so nothing that runs
    // after the event is raised may touch its members. Purge comes first, while the object still
    // exists.
    client->registerGameEventHandler(G::GAME_EVENT_PASS, this, [this] {
        client->Purge();
        client.reset();
    });
    message(SUB_S_PASS, Bytes().u16(3).u16(2).u16(1));
    EXPECT_FALSE(client);
    message(SUB_S_PASS, Bytes().u16(0).u16(3).u16(1));  // heard by nobody now
}

// The state that a bad packet must leave alone.
std::string stateOf(const GameClient& c) {
    // Just what is written into this text is compared, so a new field that bad packets must not
    // change has to be added here. Played cards get a slash each, which keeps a card in hand
    // distinct from the same card on the table.
    std::string text =
        fmt::format("scene {} turn {} lead {} type {} key {} wild {} win {} friend {} |", c.GetGameScene(),
                    c.GetCurChairId(), c.GetTurnWinChairId(), int{c.GetTurnWinCardType()}, c.GetTurnWinKeyCard(),
                    c.GetBaiDaCard(), c.GetWinBombTimes(), c.GetFriendChairId());
    for (const Chair chair : ALL_CHAIRS) {
        text += fmt::format(" {} {} {} {} {}:", c.GetUserHandCardsCount(chair), c.GetUserRank(chair),
                            c.GetUserTuoGuan(chair), c.GetUserContributeScore(chair), c.IsUserOutCard(chair));
        for (const CardByte card : c.GetUserHandCards(chair)) text += fmt::format("{:02x}", card);
        for (const CardByte card : c.GetUserOutCards(chair)) text += fmt::format("/{:02x}", card);
    }
    return text;
}

TEST_F(GameClientTest, BadPacketsAreLoggedAndDroppedWhole) {
    struct Case {
        const char* what;
        int opcode;
        std::string body;
    };
    // Each body breaks one rule and is otherwise well formed. "short" keeps 8 of 11 bytes and so
    // stops inside the card count. "count beyond a hand" really supplies its 28 cards, so only the
    // limit of 27 can refuse it. The seating names chair 0 twice, and the last string claims 500
    // bytes where 2 follow.
    const Case cases[] = {
        {"short", SUB_S_OUT_CARD, outCard(3, 2, CARD_TYPE_SINGLE, 3, {0x13}).str().substr(0, 8)},
        {"overlong", SUB_S_TUO_GUAN, Bytes().u16(1).boolean(true).u8(0)},
        {"count beyond the body", SUB_S_UPDATE_FRIEND_CARDS, Bytes().u16(0).u16(20).u8(0x31)},
        {"count beyond a hand", SUB_S_UPDATE_FRIEND_CARDS,
         Bytes().u16(0).raw(Bytes().u16(28)).raw(std::string(28, '\x31'))},
        {"chair 4", SUB_S_TUO_GUAN, Bytes().u16(4).boolean(true)},
        {"no chair played", SUB_S_OUT_CARD, outCard(3, 65535, CARD_TYPE_SINGLE, 3, {0x13})},
        {"no chair passed", SUB_S_PASS, Bytes().u16(3).u16(65535).u16(1)},
        {"leader beyond the chairs", SUB_S_PASS, Bytes().u16(3).u16(2).u16(9)},
        {"invalid card", SUB_S_OUT_CARD, outCard(3, 2, CARD_TYPE_SINGLE, 3, {0x60})},
        {"card without a rank", SUB_S_OUT_CARD, outCard(3, 2, CARD_TYPE_SINGLE, 3, {0x10})},
        {"place beyond last", SUB_S_UPDATE_RANK, Bytes().u8(1).u8(2).u8(5).u8(0)},
        {"seating not a permutation", SUB_S_GAME_START,
         Bytes()
             .u16(0)
             .u8(2)
             .cards({0x11})
             .u8(0x41)
             .u16(0)
             .u16(2)
             .raw(Bytes().u16(0).u16(0).u16(2).u16(3))
             .raw(Bytes().u16(0).u16(1).u16(2).u16(3))},
        {"empty start", SUB_S_GAME_START, ""},
        {"wild rank beyond king", SUB_S_GAME_START, gameStart({0x11}, 14)},
        {"unknown sub-opcode", 224, Bytes().u16(1)},
        {"string beyond the body", SUB_S_ALL_USE_TOOL,
         Bytes()
             .times4([](Bytes& b, Chair) { b.u16(0); })
             .u32(0)
             .u32(0)
             .u16(0)
             .u32(0)
             .times4([](Bytes& b, Chair) { b.u16(0); })
             .u16(1)
             .u16(1)
             .u32(7)
             .u16(500)
             .raw("ab")},
    };
    // Starting from a hand in play gives the fields distinct values, so that a packet applied
    // halfway leaves a visible trace.
    playingSnapshot();
    const std::string before = stateOf(*client);
    int events = 0;
    client->registerGameEventHandler(G::GAME_EVENT_OUT_CARD, this, [&] { ++events; });
    client->registerGameEventHandler(G::GAME_EVENT_GAME_START, this, [&] { ++events; });
    for (const Case& c : cases) {
        // Emptied for each case; otherwise the line logged for an earlier packet would satisfy the
        // search below.
        logged.text.clear();
        message(c.opcode, c.body);
        EXPECT_EQ(stateOf(*client), before) << c.what;
        EXPECT_NE(logged.text.find("GameClient"), std::string::npos) << c.what;
    }
    EXPECT_EQ(events, 0);

    logged.text.clear();
    // One byte too many rejects the whole snapshot. Its hand of one card differs from the four
    // held, so taking over any of the hand would change the text.
    snapshot(GAME_SCENE_PLAYING, tableRules(3).raw(playingBody({0x13}, true)).raw("x"));
    EXPECT_EQ(stateOf(*client), before) << "overlong snapshot";
    EXPECT_NE(logged.text.find("snapshot"), std::string::npos);
}

}  // namespace
}  // namespace qx::game
