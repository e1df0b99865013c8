// The hint list, order included, against a plain model of the search that works on card lists one finder after the
// other, over random hands and tricks in every mode.
#include "CardText.h"

#include <algorithm>

namespace qx::game {
namespace {

using enum GameMode;
using Card::logicValue;

// Logic values rank the ace and the two above the king, so a run may end at 14 but not take in 15.
constexpr int ACE = 14;
constexpr int TWO = 15;

CardList ofRank(const CardList& cards, int logic) { return findByLogicValue(cards, logic); }

// Counts by logic value, so suits do not matter and both copies of a card are counted.
int countOf(const CardList& cards, int logic) {
    return static_cast<int>(std::ranges::count(cards, logic, [](CardByte card) { return logicValue(card); }));
}

// The logic values held so many times, ascending.
std::vector<int> held(const CardList& cards, std::initializer_list<int> times) {
    // The counts must match exactly: asked for {1, 2, 3}, a rank held four times is left out,
    // which keeps bombs whole.
    std::vector<int> values;
    for (int value = 1; value <= 20; ++value)
        if (std::ranges::count(times, countOf(cards, value)) > 0) values.push_back(value);
    return values;
}

// Appends the first `count` cards of `more`, or all of them when it has fewer, and leaves the
// caller's list as it was.
CardList plus(CardList cards, const CardList& more, std::size_t count) {
    cards.insert(cards.end(), more.begin(), more.begin() + static_cast<long>(std::min(count, more.size())));
    return cards;
}

// Hints pile up in `_hints` across the finders, so an instance answers one question only. The
// logic is held by reference and must outlive the model.
class HintModel {
public:
    explicit HintModel(const GameLogic& logic) : _logic(logic), _mode(logic.GetPlayMode()) {}

    CardGroups tip(CardList hand, const Trick& trick) {
        // The finders pick cards by position within a rank, so the hand has to be sorted before
        // any of them runs.
        hand = _logic.SortCardList(hand);
        const CardList wild = _logic.FindBaidaList(hand);
        const Play play = trick.play;
        const int n = trick.cardCount;
        switch (play.type) {
        case CARD_TYPE_NULL: userOut(hand, play.key, wild); break;
        case CARD_TYPE_SINGLE: single(hand, play.key); break;
        case CARD_TYPE_PAIRS: pairs(hand, play.key, wild); break;
        case CARD_TYPE_THREE: three(hand, play.key, wild); break;
        case CARD_TYPE_LINK: link(hand, play.key, n, wild); break;
        case CARD_TYPE_DOUBLE_LINK: doubleLink(hand, play.key, n, wild); break;
        case CARD_TYPE_THREE_LINK: threeLink(hand, play.key, n, wild); break;
        case CARD_TYPE_THREE_KING:
        case CARD_TYPE_BOMB:
        case CARD_TYPE_FOUR_KING: break;
        default: return {};
        }
        // Against a bomb, the answer must exceed its line and key. Against anything else 4 and 1
        // let every bomb of four through, since the lowest rank, 3, already exceeds 1.
        if (isBombKind(play.type))
            bombs(hand, play.line, play.type == CARD_TYPE_THREE_KING ? 1 : play.key);  // by the comparison value
        else
            bombs(hand, 4, 1);
        // What every hint must be, and what a hand that would otherwise pass is offered.
        std::erase_if(_hints, [&](const CardList& hint) { return !_logic.canPlay(hint, trick); });
        if (_hints.empty())
            for (const CardList& last : {findByColor(hand, Card::COLOR_JOKER), wild})
                if (_logic.canPlay(last, trick) && std::ranges::count(_hints, last) == 0) _hints.push_back(last);
        // The finders above may push too much, as canPlay has the last word. The model borrows
        // that rule from the tested logic, so what it checks independently is the search and its
        // order.
        return _hints;
    }

private:
    void push(CardList cards) { _hints.push_back(std::move(cards)); }
    void pushIfNew(CardList cards) {
        if (std::ranges::count(_hints, cards) == 0) push(std::move(cards));
    }

    // Leading offers loose cards, then pairs, then threes, each ascending and never split from a
    // larger group. The longest runs follow, and wild cards come last.
    void userOut(const CardList& hand, int key, const CardList& wild) {
        for (const int times : {1, 2, 3})
            for (const int value : held(hand, {times}))
                if (value > key) push(ofRank(hand, value));
        longestRun(hand, key, 1, 5);
        longestRun(hand, key, 2, 3);
        longestRun(hand, key, 3, 3);
        CardList natural = hand;
        RemoveCardList(natural, wild);
        const auto withWilds = [&](int times, std::size_t wilds) {
            if (wild.size() < wilds) return;
            for (const int value : held(natural, {times}))
                if (value <= TWO && value > key) push(plus(ofRank(natural, value), wild, wilds));
        };
        // One card and one wild make a pair, two and one make a three, and so do one and two.
        withWilds(1, 1);
        withWilds(2, 1);
        withWilds(1, 2);
    }

    // Tries the longest length first and the lowest start within it, and stops at the first hit.
    // With ranks 3 4 5 6 7 9, length 6 fails as 9 - 3 is 6 and not 5, then length 5 fits as 7 - 3
    // is 4.
    void longestRun(const CardList& hand, int key, int n, int shortest) {
        std::vector<int> ranks = held(hand, {n});
        // Without the two, nothing can continue a run past the ace.
        std::erase(ranks, TWO);
        for (int length = static_cast<int>(ranks.size()); length >= shortest; --length) {
            for (std::size_t start = 0; start + length <= ranks.size(); ++start) {
                if (ranks[start + length - 1] - ranks[start] != length - 1 || ranks[start] <= key) continue;
                CardList run;
                for (int i = 0; i < length; ++i) run = plus(run, ofRank(hand, ranks[start + i]), n);
                return push(run);
            }
        }
    }

    // Loose cards come before cards taken out of pairs and threes: 5 5 9 over a 4 offers the 9
    // first, then one 5. The card taken is the last of its rank.
    void single(const CardList& hand, int key) {
        for (const int times : {1, 2, 3})
            for (const int value : held(hand, {times}))
                if (value > key) push({ofRank(hand, value).back()});
    }

    // Serves pairs and threes in three stages: natural cards, natural cards topped up with wild
    // ones, then wild cards among themselves.
    void sameRank(const CardList& hand, int key, const CardList& wild, int size) {
        CardList natural = hand;
        RemoveCardList(natural, wild);
        const auto lastOf = [&](const CardList& cards, int value) {
            const CardList same = ofRank(cards, value);
            // A pair is the last two cards of the rank in reverse. The hints are compared as text,
            // so even this order counts.
            return size == 2 ? CardList{same.rbegin(), same.rbegin() + 2} : same;
        };
        for (int times = size; times <= 3; ++times)
            for (const int value : held(natural, {times}))
                if (value > key) push(lastOf(natural, value));
        for (int wilds = 1; wilds < size; ++wilds) {
            if (wild.size() < static_cast<std::size_t>(wilds)) continue;
            // For a three, one wild card joins ranks held twice, then two join ranks held once.
            // The bound at the two keeps jokers from being topped up.
            for (const int value : held(natural, {size - wilds}))
                if (value <= TWO && value > key) push(plus(ofRank(natural, value), wild, wilds));
        }
        for (int times = size; times <= 3; ++times)
            for (const int value : held(wild, {times}))
                if (value > key) push(lastOf(wild, value));
    }

    void pairs(const CardList& hand, int key, const CardList& wild) { sameRank(hand, key, wild, 2); }
    void three(const CardList& hand, int key, const CardList& wild) { sameRank(hand, key, wild, 3); }

    // A run of `length` ranks from `bottom`, n cards of each; how each rank is filled, or an empty list.
    using Fill = std::function<bool(int count, const CardList& ofRank, CardList& run, std::size_t& wildAt)>;

    static CardList runFrom(const CardList& natural, int bottom, int length, const Fill& fill) {
        CardList run;
        // One cursor into the wild cards runs through all ranks, so no wild card fills two places.
        std::size_t wildAt = 0;
        for (int rank = bottom; rank < bottom + length; ++rank) {
            if (rank > ACE) return {};
            if (!fill(countOf(natural, rank), ofRank(natural, rank), run, wildAt)) return {};
        }
        return run;
    }

    // Fills a rank with its first n cards, or tops it up with wild cards; `allowed` says which counts may take part.
    static Fill filler(const CardList& wild, int n, std::function<bool(int)> allowed) {
        // The wild cards are captured by reference and must live as long as the filler. With n = 2
        // and one natural card, one is taken and the next wild card fills the gap; the fill fails
        // once the wild cards run out.
        return [&wild, n, allowed](int count, const CardList& same, CardList& run, std::size_t& wildAt) {
            if (!allowed(count)) return false;
            const int taken = std::min(count, n);
            const std::size_t lacking = n - taken;
            if (wildAt + lacking > wild.size()) return false;
            run.insert(run.end(), same.begin(), same.begin() + taken);
            run.insert(run.end(), wild.begin() + static_cast<long>(wildAt),
                       wild.begin() + static_cast<long>(wildAt + lacking));
            wildAt += lacking;
            return true;
        };
    }

    // A pass names the counts allowed for the first rank and those allowed for all ranks. Passes
    // go from the least costly way of building a run to the most permissive, which fixes the order
    // of the hints.
    void runs(const CardList& hand, int key, int cards, const CardList& wild, int n,
              const std::vector<std::pair<std::function<bool(int)>, std::function<bool(int)>>>& passes) {
        if (static_cast<int>(hand.size()) < cards || cards % n != 0) return;
        CardList natural = hand;
        RemoveCardList(natural, wild);
        const int length = cards / n;
        // The key is the top rank of the run to beat. For five cards up to 7 this is 14 - 11 = 3,
        // so the first candidate is 4 to 8 and the last is T to A.
        const int bottom = key - length + 1;
        for (const auto& [start, through] : passes) {
            for (int first = bottom + 1; first + length - 1 <= ACE; ++first) {
                if (!start(countOf(natural, first))) continue;
                const CardList run = runFrom(natural, first, length, filler(wild, n, through));
                // Wider passes find the runs of narrower ones again, and only the first find is
                // kept.
                if (static_cast<int>(run.size()) == cards) pushIfNew(run);
            }
        }
    }

    static std::function<bool(int)> counts(std::initializer_list<int> list) {
        std::vector<int> allowed(list);
        // A 4 in the list stands for four or more, so a rank held six times is matched as 4.
        return [allowed](int count) { return std::ranges::count(allowed, std::min(count, 4)) > 0; };
    }

    // Loose cards alone come first. Count 0 means a rank filled wholly by a wild card, and only
    // the last pass may start on such a rank or on one held four times.
    void link(const CardList& hand, int key, int cards, const CardList& wild) {
        const auto any = counts({0, 1, 2, 3, 4});
        runs(hand, key, cards, wild, 1,
             {{counts({1}), counts({1})},
              {counts({1}), any},
              {counts({1, 2, 3}), counts({1, 2, 3})},
              {counts({1, 2, 3}), any},
              {any, any}});
    }

    // A missing rank costs two wild cards here and a rank held once costs one, so natural pairs
    // are tried before either.
    void doubleLink(const CardList& hand, int key, int cards, const CardList& wild) {
        const auto any = counts({0, 1, 2, 3, 4});
        runs(hand, key, cards, wild, 2,
             {{counts({2}), counts({2})},
              {counts({2}), counts({0, 2, 3})},
              {counts({1, 2}), counts({0, 1, 2, 3})},
              {counts({1}), counts({0, 1})},
              {counts({2, 3}), counts({2, 3})},
              {any, any}});
    }

    void threeLink(const CardList& hand, int key, int cards, const CardList& wild) {
        const auto any = counts({0, 1, 2, 3, 4});
        runs(hand, key, cards, wild, 3,
             {{counts({3}), counts({3})}, {counts({3}), counts({0, 3})}, {counts({3, 4}), counts({3, 4})}, {any, any}});
    }

    // The line decides before the key: five threes beat four aces, as 5 exceeds 4 whatever the
    // ranks are.
    bool beats(int line, int key, int trickLine, int trickKey) const {
        return line > trickLine || (line == trickLine && key > trickKey);
    }

    // Bombs of the trick's own size come first, if higher, then larger ones size by size. Over
    // four eights, four nines come before five threes. The first condition holds again in every
    // later round, so pushIfNew has to drop the repeats.
    void naturalBombs(const CardList& cards, int line, int key) {
        for (int i = line; i <= 20; ++i)
            for (int value = 1; value <= TWO; ++value)
                if ((countOf(cards, value) == line && value > key) || (countOf(cards, value) == i && i > line))
                    pushIfNew(ofRank(cards, value));
    }

    void bombs(const CardList& hand, int line, int key) {
        const CardList jokers = findByColor(hand, Card::COLOR_JOKER);
        const CardList fourKings{0x5E, 0x5E, 0x5F, 0x5F};
        if (_mode == JingDian) {
            // In this mode the joker bomb comes after the natural ones, while the other modes
            // offer it first.
            naturalBombs(hand, line, key);
            if (jokers.size() == 4 && line <= 8) push(fourKings);
            return;
        }
        if (jokers.size() == 3 && line < 6)
            push(jokers);
        else if (jokers.size() == 4 && line <= 8)
            push(fourKings);

        CardList wild = _logic.FindBaidaList(hand);
        // Only the first k wild cards go into a hint, so their order decides which ones are shown.
        if (_mode == QianBian) std::ranges::sort(wild);
        CardList natural = hand;
        RemoveCardList(natural, wild);
        const auto w = wild.size();

        const std::size_t before = _hints.size();
        naturalBombs(natural, line, key);
        // The size check makes sure that the last hint is a natural bomb found just now. Without
        // it the wild cards could be added to a joker bomb or to a hint of another kind.
        if (w > 0 && _hints.size() > before) push(plus(_hints.back(), wild, w));
        // Each wild card adds one to the line. Three eights against four nines fail with one wild
        // card, as 8 is below 9, but pass with two, as five cards beat four.
        for (int value = 1; value <= TWO && w > 0; ++value) {
            const int c = countOf(natural, value);
            if (c == 0) continue;
            for (std::size_t k = 1; k <= w; ++k)
                if (beats(c + static_cast<int>(k), value, line, key)) pushIfNew(plus(ofRank(natural, value), wild, k));
        }
        // Wild cards of the wild rank alone.
        if (w >= 4 && !Card::isJoker(wild.front()))
            for (std::size_t k = 4; k <= w; ++k) pushIfNew(plus({}, wild, k));
        // Loops follow all plain chains, and HuoPin has none.
        chains(natural, wild, line, key, false);
        if (_mode != HuoPin) chains(natural, wild, line, key, true);
    }

    void chains(const CardList& natural, const CardList& wild, int line, int key, bool loops) {
        // Positions go on past the two, so 16 is the 3 again and 17 the 4.
        const auto logicAt = [](int position) { return position > TWO ? position - 13 : position; };
        for (int n = 4; n <= 8; ++n) {
            for (int r = 3; r <= 6 && n * r <= 27; ++r) {
                if (line > n + r) continue;
                // The loop starts are chosen so that every window holds the two. For three ranks
                // they are K A 2, A 2 3 and 2 3 4, while plain chains end at Q K A.
                const int firstStart = loops ? 16 - r : 3;
                const int lastStart = loops ? TWO : TWO - r;
                for (int s = firstStart; s <= lastStart; ++s) {
                    int capped = 0;
                    // Capped at n, spare cards of one rank cannot hide a lack in another. For n =
                    // 4 and ranks held 4, 3 and 5 this gives 11, so exactly one wild card is
                    // needed.
                    for (int p = s; p < s + r; ++p) capped += std::min(countOf(natural, logicAt(p)), n);
                    // In a loop the two counts low: K A 2 has top 2 and A 2 3 has top 3.
                    const int top = s + r - 1 >= TWO && loops ? s + r - 1 - 13 : s + r - 1;
                    for (std::size_t k = 0; k <= wild.size(); ++k) {
                        if (capped + static_cast<int>(k) != n * r || !beats(n + r, top, line, key)) continue;
                        CardList candidate;
                        // The ranks go in whole, beyond the cap, so the 4, 3 and 5 above with
                        // their wild card make a hint of 13 cards.
                        for (int p = s; p < s + r; ++p) candidate = plus(candidate, ofRank(natural, logicAt(p)), 8);
                        pushIfNew(plus(candidate, wild, k));
                    }
                }
            }
        }
    }

    const GameLogic& _logic;
    GameMode _mode;
    CardGroups _hints;
};

// A hand of a few ranks with wild cards, or a dealt one, and a trick made of another such hand.
CardList someHand(Random& random, const GameLogic& logic) {
    CardList deck = Card::fullSet();
    random.shuffle(deck);
    if (random.chance(0.3)) return {deck.begin(), deck.begin() + GameShare::HAND_COUNT};
    CardList hand;
    const auto add = [&](int card) {
        // Two copies of a card are the limit, which also holds the jokers to four.
        if (std::ranges::count(hand, card) < 2) hand.push_back(static_cast<CardByte>(card));
    };
    const int bottom = random.between(1, 13);
    const int deepest = random.between(1, 8);
    // The upper bound is drawn anew at each step, so the number of ranks varies, but at least one
    // is visited. Ranks wrap after 13, so hands around K, A and 2 occur and give loops a chance.
    for (int rank = bottom; rank < bottom + random.between(1, 7); ++rank)
        for (int count = random.between(0, deepest); count > 0; --count)
            add(Card::COLOR_FANG_KUAI * random.between(1, 4) + (rank - 1) % 13 + 1);
    for (int wilds = random.between(0, 6); wilds > 0; --wilds)
        add(random.chance(0.5) && logic.GetWildRank()
                ? Card::COLOR_FANG_KUAI * random.between(1, 4) + logic.GetWildRank()
                : Card::COLOR_JOKER + random.between(Card::VALUE_BJOKE, Card::VALUE_RJOKE));
    for (int plain = random.between(0, 8); plain > 0; --plain) add(deck[plain]);
    return hand;
}

// A play of another hand, of a type chosen first so that each comes up; none when it would need jokers that the hand
// holds, as there are only four.
std::optional<Trick> someTrick(Random& random, const GameLogic& logic, const CardList& hand) {
    // An empty Trick means leading, which is a case to test, whereas the empty optional further
    // down tells the caller to skip the round.
    if (random.chance(0.1)) return Trick{};
    const CardList other = someHand(random, logic);
    // Taking the trick from the hints for leading makes it a play that some hand can form.
    CardGroups plays = logic.TipOutCard(other, {});
    std::vector<CardType> types;
    for (const CardList& play : plays)
        if (std::ranges::count(types, logic.GetCardType(play).type) == 0) types.push_back(logic.GetCardType(play).type);
    if (types.empty()) return Trick{};
    const CardType type = random.pick(types);
    std::erase_if(plays, [&](const CardList& play) { return logic.GetCardType(play).type != type; });
    const CardList& play = random.pick(plays);
    if (findByColor(play, Card::COLOR_JOKER).size() + findByColor(hand, Card::COLOR_JOKER).size() > 4) return {};
    return Trick{logic.GetCardType(play), static_cast<int>(play.size())};
}

TEST(HintModel, EveryModeOffersWhatThePlainSearchOffersInItsOrder) {
    Random random(5);
    for (const GameMode mode : {JingDian, HuoPin, QianBian, LaiZi}) {
        for (int round = 0; round < 1500; ++round) {
            // The wild rank is drawn in every mode, so modes that do not use it are run with one
            // as well.
            const GameLogic logic(mode, random.between(1, 13));
            const CardList hand = someHand(random, logic);
            const auto chosen = someTrick(random, logic, hand);
            if (!chosen) continue;
            const Trick trick = *chosen;
            // Text shows cards, suits and order, so a hint in the wrong place fails too. The first
            // mismatch ends the test and prints the hand and trick needed to repeat it.
            ASSERT_EQ(text(logic.TipOutCard(hand, trick)), text(HintModel(logic).tip(hand, trick)))
                << modeName(mode) << " with wild rank " << logic.GetWildRank() << ": " << text(hand) << " on type "
                << int(trick.play.type) << " key " << trick.play.key << " line " << trick.play.line << " of "
                << trick.cardCount;
        }
    }
}

}  // namespace
}  // namespace qx::game
