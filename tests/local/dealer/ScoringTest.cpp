// The bomb multiples and contributions by the size of the bomb, as the rules page gives them.
#include "local/dealer/Scoring.h"

#include <gtest/gtest.h>

namespace qx::local {
namespace {

using namespace game;

constexpr std::array SUITS{Card::COLOR_FANG_KUAI, Card::COLOR_MEI_HUA, Card::COLOR_HONG_TAO, Card::COLOR_HEI_TAO};

// Count cards of each of the ranks, from both decks.
CardList ofRanks(std::initializer_list<int> values, int count) {
    CardList cards;
    for (const int value : values)
        for (int at = 0; at < count; ++at) cards.push_back(static_cast<CardByte>(SUITS[at % 4] | value));
    return cards;
}

// A hand in which chair 0 leads the bomb; everyone keeps a card, so the hand goes on.
Hand afterBomb(GameMode mode, const CardList& bomb) {
    Deal deal;
    deal.hands[0] = bomb;
    deal.hands[0].push_back(Card::COLOR_HEI_TAO | Card::VALUE_3);
    for (const Chair chair : {1, 2, 3})
        deal.hands[chair] = {static_cast<CardByte>(Card::COLOR_HONG_TAO | Card::VALUE_4)};
    if (mode == GameMode::LaiZi) deal.wildRank = Card::VALUE_K;
    Hand hand(mode, deal);
    EXPECT_TRUE(hand.play(0, bomb));
    return hand;
}

TEST(ScoringTest, BombsEarnTheMultiplesAndContributionsOfTheRulesPage) {
    const struct {
        const char* what;
        CardList bomb;
        int multiple;
        Amount contribution;  // in base scores, from each other player
    } cases[]{
        {"four of a kind", ofRanks({Card::VALUE_7}, 4), 1, 0},
        {"five", ofRanks({Card::VALUE_7}, 5), 2, 0},
        {"six", ofRanks({Card::VALUE_7}, 6), 3, 1},
        {"seven", ofRanks({Card::VALUE_7}, 7), 4, 2},
        {"eight", ofRanks({Card::VALUE_7}, 8), 5, 3},
        {"a link of three ranks of four", ofRanks({Card::VALUE_7, Card::VALUE_8, Card::VALUE_9}, 4), 4, 2},  // 12 cards
        {"a link of five ranks of four", ofRanks({5, 6, 7, 8, 9}, 4), 6, 4},
    };
    constexpr Amount BASE = 100;
    const PerChair<Amount> rich{100'000, 100'000, 100'000, 100'000};
    for (const auto& [what, bomb, multiple, contribution] : cases) {
        const Hand hand = afterBomb(GameMode::HuoPin, bomb);
        EXPECT_EQ(bombMultiple(hand, 0), multiple) << what;
        EXPECT_EQ(bombMultiple(hand, 2), multiple) << what << ": the partner's side shares it";
        EXPECT_EQ(bombMultiple(hand, 1), 1) << what;
        const auto changes = contributionFor(hand, 0, BASE, rich);
        EXPECT_EQ(changes[0], 3 * contribution * BASE) << what;
        for (const Chair other : {1, 2, 3}) EXPECT_EQ(changes[other], -contribution * BASE) << what;

        // Classic, which has no link bombs, pays no contribution; the wild-rank mode has no multiple.
        if (bomb.size() <= 8) {
            EXPECT_EQ(contributionFor(afterBomb(GameMode::JingDian, bomb), 0, BASE, rich), (PerChair<Amount>{}))
                << what;
        }
        EXPECT_EQ(bombMultiple(afterBomb(GameMode::LaiZi, bomb), 0), 1) << what;
    }
}

TEST(ScoringTest, AContributionTakesNoMoreThanEachPlayerHolds) {
    const Hand hand = afterBomb(GameMode::QianBian, ofRanks({Card::VALUE_7}, 8));
    const auto changes = contributionFor(hand, 0, 100, {5000, 120, 0, -40});
    EXPECT_EQ(changes, (PerChair<Amount>{120, -120, 0, 0}));
}

}  // namespace
}  // namespace qx::local
