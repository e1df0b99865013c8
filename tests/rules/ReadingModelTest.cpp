// The reading of plays against a plain model of the rules that works on card lists step by step, as a player would
// reason, over many random selections in every mode.
#include "CardText.h"

#include <algorithm>
#include <ranges>

namespace qx::game {
namespace {

using enum GameMode;
using Card::logicValue;

constexpr int DEPTH = 4;  // the cards that each rank of a link or loop bomb needs

// Reads a selection by splitting it into wild and natural cards and trying the possible plays in a
// fixed order, the first that fits being the answer. It uses small helpers such as logicValue and
// RemoveCardList but never calls GameLogic, so agreement between the two means something.
class Model {
public:
    // Outside LaiZi the wild rank is dropped to 0, which no card has, so callers may pass one in
    // every mode.
    Model(GameMode mode, int wildRank) : _mode(mode), _wildRank(mode == LaiZi ? wildRank : 0) {}

    Play read(CardList cards, CardType trick) const {
        if (cards.empty()) return {};
        if (cards.size() == 1) return {CARD_TYPE_SINGLE, logicValue(cards[0])};
        CardList sorted = cards;
        std::ranges::sort(sorted);
        if (sorted == CardList{0x5E, 0x5E, 0x5F, 0x5F}) return {CARD_TYPE_FOUR_KING, 16, 8};
        if (_mode != JingDian && cards.size() == 3 && std::ranges::all_of(cards, Card::isJoker))
            return {CARD_TYPE_THREE_KING, 16, 6};
        // From here on the cards run from high to low. readRun depends on it, taking the first
        // natural card as the top rank and the last as the bottom.
        std::ranges::sort(cards, std::greater{}, [&](CardByte card) { return std::pair(sortValue(card), card); });
        const CardList wild = wildsOf(cards);
        CardList natural = cards;
        RemoveCardList(natural, wild);

        if (const Play bomb = readBomb(cards, natural, wild)) return bomb;
        // The trick matters here alone. With 9 wild, 3 4 5 9*3 is a run up to 8, but on a trick of
        // paired runs it becomes 3 3 4 4 5 5.
        if (trick == CARD_TYPE_DOUBLE_LINK)
            if (const int key = readRun(natural, wild, 2)) return {CARD_TYPE_DOUBLE_LINK, key};
        if (const int key = readSame(natural, wild, 2)) return {CARD_TYPE_PAIRS, key};
        if (const int key = readSame(natural, wild, 3)) return {CARD_TYPE_THREE, key};
        if (const int key = readRun(natural, wild, 1)) return {CARD_TYPE_LINK, key};
        if (const int key = readRun(natural, wild, 2)) return {CARD_TYPE_DOUBLE_LINK, key};
        if (const int key = readRun(natural, wild, 3)) return {CARD_TYPE_THREE_LINK, key};
        return {};
    }

private:
    // An order for sorting, not a rank: 20 to 22 lie above the highest logic value, 17, so cards
    // of the wild rank and jokers come first.
    int sortValue(CardByte card) const {
        if (_wildRank && Card::value(card) == _wildRank) return 20;
        if (card == 0x5E) return 21;
        if (card == 0x5F) return 22;
        return logicValue(card);
    }

    // Two passes put cards of the wild rank ahead of jokers, although the sorted hand has the
    // jokers first. readBomb and readSame take the key of an all-wild selection from the first
    // entry, so 9 x X is three 9s and not three jokers' worth of 17.
    CardList wildsOf(const CardList& cards) const {
        CardList wild;
        for (const CardByte card : cards)
            if (_mode == LaiZi && Card::value(card) == _wildRank) wild.push_back(card);
        for (const CardByte card : cards)
            if ((_mode == HuoPin && card == 0x5F) || ((_mode == QianBian || _mode == LaiZi) && Card::isJoker(card)))
                wild.push_back(card);
        return wild;
    }

    static bool oneRank(const CardList& cards) {
        return std::ranges::all_of(cards, [&](CardByte card) { return logicValue(card) == logicValue(cards[0]); });
    }

    Play readBomb(const CardList& cards, const CardList& natural, const CardList& wild) const {
        const int total = static_cast<int>(cards.size());
        if (total < 4) return {};
        if (natural.empty()) return {CARD_TYPE_BOMB, logicValue(wild[0]), total};
        if (oneRank(natural)) return {CARD_TYPE_BOMB, logicValue(natural[0]), total};
        if (_mode == JingDian || total < 12 || std::ranges::any_of(natural, Card::isJoker)) return {};
        const bool two = std::ranges::any_of(natural, [](CardByte card) { return Card::value(card) == 2; });
        if (_mode == HuoPin && two) return {};
        // The straight reading goes first, and the one that passes from A on to 2 is tried when it
        // fails. K*4 A*4 2*4 fails here, because the A counts as 1 beside a 2 and the span 1 to 13
        // has far too many holes.
        if (const Play link = chainBomb(linkNumbers(natural, two), static_cast<int>(wild.size()), false)) return link;
        return chainBomb(loopNumbers(natural), static_cast<int>(wild.size()), true);
    }

    // Each natural card's rank number, and for each number how many cards have it.
    using Numbers = std::vector<std::pair<int, int>>;

    // An ace counts as 14 unless a natural 2 is present, when it counts as 1: A 2 3 becomes 1 to
    // 3, with key 3.
    static Numbers linkNumbers(const CardList& natural, bool two) {
        std::vector<int> numbers;
        for (const CardByte card : natural) {
            const int rank = Card::value(card);
            numbers.push_back(rank == 2 ? 2 : rank == 1 ? (two ? 1 : 14) : logicValue(card));
        }
        return spanOf(numbers, [&](int number) { return static_cast<int>(std::ranges::count(numbers, number)); });
    }

    // Lays the ranks out as on a ring. They are cut at the first gap, the part after the gap moves
    // to the front, and ranks that then fall below their neighbour gain 13. A and 3 give 3, 14,
    // then 14, 3, then 14, 16, so the span is 14 to 16 with the missing 2 at 15.
    static Numbers loopNumbers(const CardList& natural) {
        std::vector<int> numbers;
        for (const CardByte card : natural) numbers.push_back(Card::value(card) == 2 ? 2 : logicValue(card));
        std::ranges::sort(numbers);
        numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
        std::size_t gap = 1;
        while (gap < numbers.size() && numbers[gap] == numbers[gap - 1] + 1) ++gap;
        if (gap < numbers.size()) std::rotate(numbers.begin(), numbers.begin() + gap, numbers.end());
        for (std::size_t i = 1; i < numbers.size(); ++i)
            if (numbers[i] < numbers[i - 1]) numbers[i] += 13;
        const auto countOf = [&](int number) {
            // Turns a ring number back into a logic value: 16 is a 3 again, while 15 already is
            // the logic value of a 2.
            const int logic = number > 15 ? number - 13 : number == 1 ? 14 : number == 2 ? 15 : number;
            return static_cast<int>(
                std::ranges::count_if(natural, [&](CardByte card) { return logicValue(card) == logic; }));
        };
        Numbers span;
        for (int number = numbers.front(); number <= numbers.back(); ++number)
            span.push_back({number, countOf(number)});
        return span;
    }

    // Ranks missing inside the span are listed with a count of 0, so that chainBomb charges four
    // wild cards for each.
    template <class Count>
    static Numbers spanOf(std::vector<int> numbers, Count count) {
        std::ranges::sort(numbers);
        Numbers span;
        if (numbers.front() == numbers.back()) return span;
        for (int number = numbers.front(); number <= numbers.back(); ++number) span.push_back({number, count(number)});
        return span;
    }

    // Fills each rank up to four cards, brings two ranks up to three, and then spends the spare
    // wild cards. Too few wild cards give an empty Play.
    static Play chainBomb(Numbers ranks, int wilds, bool loops) {
        if (ranks.size() < 2) return {};
        int needed = 0;
        for (auto& [number, count] : ranks) {
            needed += std::max(DEPTH - count, 0);
            count = std::max(count, DEPTH);
        }
        // A chain grows upwards until its top is the ace and then downwards, so K*4 A*4 with four
        // jokers becomes Q to A. In a loop alwaysAbove lets it pass the ace.
        const auto addRank = [](Numbers& list, bool alwaysAbove) {
            if (alwaysAbove || list.back().first < 14)
                list.push_back({list.back().first + 1, DEPTH});
            else
                list.insert(list.begin(), {list.front().first - 1, DEPTH});
        };
        if (ranks.size() == 2) {
            addRank(ranks, false);
            needed += DEPTH;
        }
        if (needed > wilds) return {};
        const auto bombOf = [&](const Numbers& list) {
            const int top = list.back().first;
            const int smallest = std::ranges::min(list | std::views::values);
            return Play{CARD_TYPE_BOMB, loops && top >= 15 ? top - 13 : top, static_cast<int>(list.size()) + smallest};
        };
        if (needed == wilds) return bombOf(ranks);
        const int extra = wilds - needed;
        Play best{CARD_TYPE_BOMB, 0, 0};
        for (int added = 0; added <= extra / DEPTH; ++added) {
            Numbers list = ranks;
            for (int i = 0; i < added; ++i) addRank(list, loops);
            // Only the shallowest rank limits the line, so each spare card goes there. Three spare
            // cards on 3*4 4*4 5*4 lift all ranks to five and the line to 8; a single one leaves
            // it at 7.
            for (int spare = extra - DEPTH * added; spare > 0; --spare)
                ++std::ranges::min_element(list, {}, [](const auto& rank) { return rank.second; })->second;
            const Play candidate = bombOf(list);
            if (candidate.line > best.line || candidate.key > best.key) best = candidate;
        }
        return best;
    }

    // Returns the top rank of a run with n cards of each rank, or 0 when there is none. Single
    // runs have 5 to 12 cards, paired runs 3 to 12 ranks and triple runs 3 to 9.
    static int readRun(const CardList& natural, const CardList& wild, int n) {
        const int total = static_cast<int>(natural.size() + wild.size());
        const int lowest = 5 * (n == 1) + 6 * (n == 2) + 9 * (n == 3);
        const int highest = n == 1 ? 12 : n == 2 ? 24 : 27;
        if (total < lowest || total > highest || total % n != 0 || natural.empty()) return 0;
        for (const CardByte card : natural)
            if (logicValue(card) > 14 || std::ranges::count(natural, logicValue(card), logicValue) > n) return 0;
        const int hi = logicValue(natural.front());
        const int lo = logicValue(natural.back());
        int needed = 0;
        for (int rank = lo; rank <= hi; ++rank)
            needed += n - static_cast<int>(std::ranges::count(natural, rank, logicValue));
        const int wilds = static_cast<int>(wild.size());
        if (needed > wilds) return 0;
        if (needed == wilds) return hi;
        const int extra = wilds - needed;
        if (extra % n != 0) return 0;
        // Spare wild cards must fill whole ranks. They go above the top while there is room up to
        // the ace; otherwise the key is 14 and the rest go below, as in K K A A 9 9 with 9 wild,
        // which is Q to A.
        return extra < (14 - hi) * n ? hi + extra / n : 14;
    }

    static int readSame(const CardList& natural, const CardList& wild, int size) {
        if (static_cast<int>(natural.size() + wild.size()) != size) return 0;
        if (natural.empty()) {
            // Two wild cards of different ranks are no pair, but a three may mix them. An x and X
            // in HuoPin do not reach this test, since x is natural there.
            if (size == 2 && logicValue(wild[0]) != logicValue(wild[1])) return 0;
            return logicValue(wild[0]);
        }
        return oneRank(natural) ? logicValue(natural[0]) : 0;
    }

    GameMode _mode;
    int _wildRank;
};

// Selections that mostly come near some play: a stretch of ranks with a few cards of each, and wild cards.
CardList selection(Random& random, int wildRank) {
    CardList cards;
    // Allows two copies of a card, as in the full set of 108. Further copies are dropped, so a
    // selection can be smaller than drawn, or empty.
    const auto add = [&](int card) {
        if (std::ranges::count(cards, card) < 2) cards.push_back(static_cast<CardByte>(card));
    };
    const int ranks = random.between(1, 6);
    const int bottom = random.between(1, 13);
    const int deepest = random.between(1, 8);
    // The stretch may run past the K, where the remainder brings it round to A, 2 and on; this
    // produces the loop bombs.
    for (int rank = bottom; rank < bottom + ranks; ++rank)
        for (int count = random.between(0, deepest); count > 0; --count)
            add(Card::COLOR_FANG_KUAI * random.between(1, 4) + (rank - 1) % 13 + 1);
    for (int wilds = random.between(0, 6); wilds > 0; --wilds)
        add(random.chance(0.5) && wildRank ? Card::COLOR_FANG_KUAI * random.between(1, 4) + wildRank
                                           : Card::COLOR_JOKER + random.between(Card::VALUE_BJOKE, Card::VALUE_RJOKE));
    random.shuffle(cards);
    return cards;
}

TEST(ReadingModel, EveryModeReadsAsThePlainRulesDo) {
    constexpr CardType TRICKS[] = {CARD_TYPE_NULL, CARD_TYPE_DOUBLE_LINK, CARD_TYPE_THREE_LINK};
    Random random(11);
    int bombs = 0;
    for (const GameMode mode : {JingDian, HuoPin, QianBian, LaiZi}) {
        for (int round = 0; round < 20000; ++round) {
            const int wildRank = random.between(1, 13);
            const GameLogic logic(mode, wildRank);
            const Model model(mode, wildRank);
            // The selection gets a wild rank in LaiZi alone, while logic and model are given one
            // in every mode, so both must ignore it elsewhere.
            const CardList cards = selection(random, mode == LaiZi ? wildRank : 0);
            const CardType trick = TRICKS[round % 3];
            const Play play = logic.GetCardType(cards, trick);
            bombs += play.type == CARD_TYPE_BOMB && play.line > 7;
            ASSERT_EQ(play, model.read(cards, trick))
                << modeName(mode) << " with wild rank " << wildRank << ": " << text(cards) << " on " << int(trick);
        }
    }
    EXPECT_GT(bombs, 1000);
}

}  // namespace
}  // namespace qx::game
