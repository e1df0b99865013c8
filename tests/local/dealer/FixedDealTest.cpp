// Fixed deals: the control's "deal" command, by which the next hand of the user at the device is dealt as it says,
// once; and the settings' deal seed, by which every table deals and plays its hands the same in every run.
#include "local/dealer/FixedDeal.h"
#include "base/Settings.h"
#include "local/Control.h"
#include "local/dealer/DealerFixture.h"

#include <cmath>

namespace qx::local {
namespace {

using namespace game;

class FixedDealTest : public DealerTest {
protected:
    FixedDealTest() {
        rules.table.baseScore = 10;
        rules.table.playMode = GameMode::LaiZi;
        seat(rules);
        at(0).info.id = control->currentUser = 4242;
    }
    msg::GameStart dealt() {
        const std::size_t before = heardBy<msg::GameStart>(0).size();
        dealer->startHand();
        EXPECT_EQ(heardBy<msg::GameStart>(0).size(), before + 1);
        return heardBy<msg::GameStart>(0).back();
    }

    Installed<Control> control{theControl};
    Installed<FixedDeals> deals{theFixedDeals};
    HouseRules rules;
};

TEST_F(FixedDealTest, TheNextHandOfTheUserIsDealtAsFixedAndOnlyThatOne) {
    ASSERT_EQ(control->run("deal lead wild 5 Ah ah 7s 10d SJ bj"), std::nullopt);
    const msg::GameStart start = dealt();
    EXPECT_EQ(start.curChair, 0);
    EXPECT_EQ(start.baiDaCard, Card::VALUE_5);
    ASSERT_EQ(start.handCards.size(), GameShare::HAND_COUNT);
    const CardList wanted{Card::COLOR_HONG_TAO | Card::VALUE_A,
                          Card::COLOR_HONG_TAO | Card::VALUE_A,
                          Card::COLOR_HEI_TAO | Card::VALUE_7,
                          Card::COLOR_FANG_KUAI | Card::VALUE_10,
                          Card::SMALL_JOKER,
                          Card::BIG_JOKER};
    EXPECT_TRUE(containsCards(start.handCards, wanted));
    ASSERT_TRUE(playOut());

    // The hand after it is left to chance: the two hearts aces together are unlikely twice, the lead and rank too.
    int sameAgain = 0;
    for (int hand = 0; hand < 5; ++hand) {
        const msg::GameStart next = dealt();
        sameAgain += containsCards(next.handCards, wanted) && next.baiDaCard == Card::VALUE_5 && next.curChair == 0;
        ASSERT_TRUE(playOut());
    }
    EXPECT_EQ(sameAgain, 0);
}

TEST_F(FixedDealTest, AnImpossibleDealIsRefusedAndFixesNothing) {
    for (const char* line : {"deal Ah Ah Ah", "deal 1h", "deal 7x", "deal wild 14 7h", "deal wild", "deal 7"}) {
        EXPECT_NE(control->run(line), std::nullopt) << line;
    }
    // Two of each of fourteen cards: every name is fine, but one hand holds 27.
    std::string tooMany = "deal";
    for (const char* rank : {"3", "4", "5", "6", "7", "8", "9"})
        for (const char* suit : {"d", "c"}) tooMany += std::string(" ") + rank + suit + " " + rank + suit;
    EXPECT_NE(control->run(tooMany), std::nullopt);
    EXPECT_EQ(control->run(tooMany.substr(0, tooMany.size() - 3)), std::nullopt) << "27 cards fit";
    ASSERT_NE(theFixedDeals->take(seats), std::nullopt);
    EXPECT_EQ(theFixedDeals->take(seats), std::nullopt);
}

TEST_F(FixedDealTest, ADealFixedForSomeoneElseWaitsForHisTable) {
    control->currentUser = 77;
    ASSERT_EQ(control->run("deal lead 3h 3h 3d 3d"), std::nullopt);
    EXPECT_EQ(theFixedDeals->take(seats), std::nullopt);
    at(2).info.id = 77;
    EXPECT_EQ(theFixedDeals->take(seats), std::nullopt) << "a bot is not the user";
}

// With a seed in the settings, a table deals and plays the same hand whatever drew the run's chances before it.
class DealSeedTest : public DealerTest {
protected:
    struct Hand {
        CardList cards;
        std::vector<std::pair<long, int>> heard;  // what chair 0 heard, and when, in milliseconds
    };
    Hand playedAfter(int drawsBefore, std::string_view seed) {
        Installed<Settings> settings{theSettings, "[server]\ndeal_seed = " + std::string(seed) + "\n"};
        for (int draw = 0; draw < drawsBefore; ++draw) theRandom->next();
        HouseRules rules;
        rules.table.baseScore = 10;
        seat(rules);
        const double started = theLoop->now();
        dealer->startHand();
        EXPECT_TRUE(playOut());
        const std::vector<msg::GameStart> starts = heardBy<msg::GameStart>(0);
        Hand hand{starts.empty() ? CardList{} : starts.front().handCards, {}};
        for (auto [time, opcode] : at(0).sequence) hand.heard.emplace_back(std::lround((time - started) * 1000), opcode);
        dealer.reset();
        return hand;
    }
};

TEST_F(DealSeedTest, ASeedInTheSettingsGivesTheSameHandWhateverCameBefore) {
    const Hand first = playedAfter(0, "31"), second = playedAfter(5, "31");
    ASSERT_EQ(first.cards.size(), GameShare::HAND_COUNT);
    EXPECT_EQ(first.cards, second.cards);
    EXPECT_EQ(first.heard, second.heard) << "the bots play the same cards at the same moments";
    EXPECT_GT(first.heard.size(), 20U);
    EXPECT_NE(playedAfter(0, "0").cards, playedAfter(0, "0").cards) << "without it each table draws its own";
}

}  // namespace
}  // namespace qx::local
