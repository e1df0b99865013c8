// Whole hands of the local dealer heard by a real game client: the order of the messages is what the client relies on.
#include "ClientFixture.h"
#include "local/dealer/Dealer.h"

namespace qx::game {
namespace {

using namespace GameShare;
using local::Dealer;

constexpr Chair HUMAN = 2;
constexpr int SCENE = -1;  // a snapshot, among the sub-opcodes heard
constexpr double DEAL_ANIMATION = 3.3;

// A seat for the dealer. The human one hands what it hears to the client, and notes when.
class TestPlayer : public local::Player {
public:
    TestPlayer(bool bot, Chair chair, std::function<void(const RoomNotice&)> hear) : _bot(bot), _hear(std::move(hear)) {
        info = {.id = 1000 + chair,
                .wealth = 100000,
                .score = 100000,
                .status = UserStatus::Play,
                .tableId = 3,
                .chairId = chair};
    }

    bool isBot() const override { return _bot; }
    local::Vip vip() const override { return {_bot ? 0 : 3, !_bot}; }
    void send(const RoomNotice& notice) override { _hear(notice); }
    int itemCount(int itemId) const override { return itemId == 2016; }  // a day's card counter
    msg::TodayRoundInfo today() const override { return {.playedRounds = hands, .winRounds = 0}; }
    bool pay(int, Amount price, Amount) override {
        info.wealth -= price;
        return true;
    }
    void reward(Amount wealth) override { info.wealth += wealth; }
    void addCharm(int) override {}
    bool book(const local::HandEntry& entry) override {
        info.wealth += entry.change - entry.fee;
        ++hands;
        bookedAt = heard;
        return true;
    }

    int hands = 0;
    std::size_t heard = 0;  // messages heard so far
    std::optional<std::size_t> bookedAt;

private:
    bool _bot;
    std::function<void(const RoomNotice&)> _hear;
};

struct Heard {
    int opcode;
    double time;
};

class DealerOrderTest : public ClientTest {
protected:
    DealerOrderTest() {
        house.scoreType = ScoreType::WEALTH;
        house.fee = 100;
        house.cardCounter = true;
        house.table = {.baseScore = 100, .canSeeFriendCard = true, .playMode = GameMode::LaiZi};
        house.options.playWithXiPai = true;
        house.options.xipaiTime = 3;
        house.options.xipaiAnimationTime = 1;
        house.options.playWithDoubleMode = true;
        house.options.doubleTimesTime = 3;
        for (const Chair chair : ALL_CHAIRS) {
            players[chair] =
                std::make_unique<TestPlayer>(chair != HUMAN, chair, [this](const RoomNotice& notice) { hear(notice); });
            seats[chair] = players[chair].get();
        }
        dealer = std::make_unique<Dealer>(house, seats);
    }

    void hear(const RoomNotice& notice) {
        ++human().heard;
        if (const auto* game = std::get_if<room_notice::Game>(&notice)) {
            heard.push_back({game->packet.subOpcode, theLoop->now()});
        } else if (std::holds_alternative<room_notice::Scene>(notice)) {
            heard.push_back({SCENE, theLoop->now()});
        }
        deliver(notice);
        // Once dealt or restored, the client's hand is the dealer's, card for card and in order.
        const int last = heard.empty() ? 0 : heard.back().opcode;
        const bool dealt = last == SUB_S_GAME_START || last == SUB_S_OUT_CARD || last == SCENE;
        if (dealt && dealer && dealer->hand()) {
            EXPECT_EQ(client->GetUserHandCards(HUMAN), dealer->hand()->cardsOf(HUMAN));
            if (const Chair partner = client->GetFriendChairId(); isChair(partner)) {
                EXPECT_EQ(client->GetUserHandCards(partner), dealer->hand()->cardsOf(partner));
            }
        }
    }

    TestPlayer& human() { return *players[HUMAN]; }

    // The human plays on auto-play; the hand runs to its end.
    void playHand() {
        dealer->startHand();
        dealer->setAutoPlay(HUMAN, true);
        ASSERT_TRUE(until([&] { return !dealer->isBusy(); }, 600));
    }

    std::vector<std::size_t> indexesOf(int opcode) const {
        std::vector<std::size_t> found;
        for (std::size_t i = 0; i < heard.size(); ++i)
            if (heard[i].opcode == opcode) found.push_back(i);
        return found;
    }
    std::size_t first(int opcode) const {
        const auto found = indexesOf(opcode);
        return found.empty() ? heard.size() : found.front();
    }

    local::HouseRules house;
    PerChair<std::unique_ptr<TestPlayer>> players;
    local::Seats seats{};
    std::unique_ptr<Dealer> dealer;
    std::vector<Heard> heard;
};

class DealerModeTest : public DealerOrderTest, public testing::WithParamInterface<GameMode> {
protected:
    DealerModeTest() {
        house.table.playMode = GetParam();
        dealer = std::make_unique<Dealer>(house, seats);
    }
};

TEST_P(DealerModeTest, AHandGoesOutInTheOrderThatTheClientReadsItIn) {
    playHand();
    const auto starts = indexesOf(SUB_S_GAME_START);
    ASSERT_EQ(starts.size(), 1u);
    const std::size_t start = starts.front();

    // The snapshot, which gives the client its chair, comes first, right behind the head that clears the hand.
    EXPECT_LT(first(SCENE), start);
    for (const std::size_t head : indexesOf(SUB_S_SCENE_HEAD)) {
        EXPECT_LT(head, start);
        for (std::size_t i = head + 1; i < heard.size() && heard[i].opcode != SCENE; ++i)
            EXPECT_EQ(heard[i].opcode, SUB_S_UPDATE_CAN_QIANGCHU) << "between the head and its snapshot";
    }
    // The start of the hand wiped the counter; it is switched on again.
    const auto uses = indexesOf(SUB_S_USE_TOOL);
    EXPECT_TRUE(std::ranges::any_of(uses, [&](std::size_t i) { return i > start; }));
    EXPECT_GE(indexesOf(SUB_S_OUT_CARD).size(), 4u);
    EXPECT_NE(client->GetFriendChairId(), INVALID_CHAIR_ID) << "the partner's hand was shown";
    const std::size_t play = first(SUB_S_START_OUT_CARD);
    EXPECT_GT(play, start);
    EXPECT_LT(play, first(SUB_S_OUT_CARD));
    EXPECT_LT(first(SUB_S_START_XI_PAI), start);
    EXPECT_GT(first(SUB_S_START_DOUBLE_TIMES), start);
    EXPECT_LT(first(SUB_S_DOUBLE_TIMES_RESULT), play);

    // Nobody plays before the cards and the wild rank have been shown.
    EXPECT_GE(heard[first(SUB_S_OUT_CARD)].time - heard[start].time, DEAL_ANIMATION);

    // The balance and the day's rounds are known before the result is shown.
    const std::size_t end = first(SUB_S_GAME_END);
    ASSERT_LT(end, heard.size());
    EXPECT_LT(first(SUB_S_TODAY_ROUND_INFO), end);
    ASSERT_TRUE(human().bookedAt);
    EXPECT_LE(*human().bookedAt, end);
    EXPECT_EQ(client->GetGameScene(), GAME_SCENE_FREE);
    EXPECT_TRUE(client->IsUseJipaiqi());  // from the day's counter that the player holds
}

INSTANTIATE_TEST_SUITE_P(EveryMode, DealerModeTest,
                         testing::Values(GameMode::JingDian, GameMode::HuoPin, GameMode::QianBian, GameMode::LaiZi));

TEST_F(DealerOrderTest, ASecondHandAndARejoinKeepTheOrder) {
    playHand();
    heard.clear();
    playHand();
    EXPECT_LT(first(SUB_S_GAME_START), first(SUB_S_START_OUT_CARD));
    EXPECT_EQ(indexesOf(SCENE).size(), 0u) << "the scene went out once, before the first hand";

    // A rejoin in the middle of a hand: the head and the snapshot restore the hand the dealer holds.
    dealer->startHand();
    ASSERT_TRUE(
        until([&] { return client->GetGameScene() == GAME_SCENE_PLAYING && client->GetCurChairId() != HUMAN; }, 120));
    heard.clear();
    dealer->receiveFrameInit(HUMAN, ClientPacket{1000, "\x01"});
    ASSERT_EQ(first(SUB_S_SCENE_HEAD) + 2, first(SCENE));
    EXPECT_EQ(client->GetUserHandCards(HUMAN), dealer->hand()->cardsOf(HUMAN));
    EXPECT_EQ(client->GetTurnWinChairId(), dealer->hand()->trickLeader());

    heard.clear();
    dealer->receiveFrameInit(HUMAN, std::nullopt);
    EXPECT_LT(first(SCENE), heard.size());
}

TEST_F(DealerOrderTest, AMuteBeforeTheDealOutlastsTheStartOfTheHand) {
    dealer->startHand();
    ASSERT_EQ(client->GetGameScene(), GAME_SCENE_XIPAI);
    dealer->receive(HUMAN, ClientPacket{SUB_C_FORBID_TALK, std::string("\x01\x00", 2)});
    EXPECT_FALSE(client->getTalkState(1));
    ASSERT_TRUE(until([&] { return client->GetGameScene() == GAME_SCENE_PLAYING; }, 60));
    EXPECT_FALSE(client->getTalkState(1));
}

TEST_F(DealerOrderTest, KickResultComesBeforeTheKicksLeft) {
    dealer->receiveFrameInit(HUMAN, std::nullopt);
    heard.clear();
    dealer->receive(HUMAN, ClientPacket{SUB_C_KICK_PLAYER, std::string("\x01\x00", 2)});
    ASSERT_LT(first(SUB_S_KICK_PLAYER_RESULT), heard.size());
    EXPECT_LT(first(SUB_S_KICK_PLAYER_RESULT), first(SUB_S_UPDATE_KICK_PLAYER_TIMES));
    EXPECT_LT(first(SUB_S_UPDATE_KICK_PLAYER_TIMES), heard.size());
}

}  // namespace
}  // namespace qx::game
