/*
 * Turns the cards a touch ran over into a combination to offer: touchTipAll when the player leads
 * freely, touchTipAllOther when there is a play to beat. ClassifyCardChoose must first run on the
 * same hand, since the picks of equal cards choose from the value lists it fills. Picks are made
 * on logic values and then mapped back to card bytes of the hand, and an empty list means no
 * suggestion. The last three methods work on ready-made hints and do not read those lists.
 */
#include "dravelune/views/hand/TouchLogic.h"

#include "dravelune/models/core/rules/GameLogic.h"
#include "dravelune/views/hand/HandTableState.h"

#include <algorithm>
#include <numeric>
#include <set>

namespace qx::game {

namespace {

constexpr int TWO = Card::LOGIC_TWO;
constexpr int LONGEST_RUN = 12;
constexpr int BOMB_CARDS = 4;
// Where a run that beats the play may start, and how many of its values the player must have touched.
constexpr int LAST_STRAIGHT_START = 10;
constexpr int LAST_RUN_START = 12;
constexpr int STRAIGHT_TOUCHES = 3;
constexpr int RUN_TOUCHES = 2;

int touchedOf(const CardList& touched, int logic) {
    return static_cast<int>(std::ranges::count(touched, logic, [](CardByte card) { return Card::logicValue(card); }));
}

// A set, so several touched cards of one value count once when the touched values of a run are
// checked.
std::set<int> touchedValues(const CardList& touched) {
    std::set<int> values;
    for (CardByte card : touched) values.insert(Card::logicValue(card));
    return values;
}

// The cost by which equal-card picks and beating runs are compared; the lower total wins.
int sum(const CardList& cards) {
    return std::accumulate(cards.begin(), cards.end(), 0,
                           [](int total, CardByte card) { return total + Card::logicValue(card); });
}

// An empty list gives LOGIC_SLOTS, the starting value.
int lowest(const CardList& cards) {
    int low = Card::LOGIC_SLOTS;
    for (CardByte card : cards) low = std::min(low, Card::logicValue(card));
    return low;
}

// Looks only at the first and last card, so it relies on hints that keep equal values together.
// The size test comes first, which keeps front() and back() off an empty list.
bool isHintBomb(const CardList& hint) {
    return hint.size() >= BOMB_CARDS && Card::value(hint.front()) == Card::value(hint.back());
}

// Matches each card of `wanted` to a distinct equal card of `within`; the places taken, or none.
std::optional<std::vector<bool>> match(const CardList& wanted, const CardList& within) {
    // A place is used once, so two equal wanted bytes need two such cards. An empty wanted list
    // matches with no place taken.
    std::vector<bool> taken(within.size());
    for (CardByte card : wanted) {
        std::size_t i = 0;
        while (i < within.size() && (taken[i] || within[i] != card)) ++i;
        if (i == within.size()) return std::nullopt;
        taken[i] = true;
    }
    return taken;
}

// Falls back to default rules when no game logic is set, so callers need no null test. The result
// is a copy, not the running object.
GameLogic rules() { return theGameLogic ? *theGameLogic : GameLogic{}; }

constexpr TouchLogic::RunKind SINGLE_RUN{1, 3, 1, 5};
constexpr TouchLogic::RunKind PAIR_RUN{2, 3, 2, 3};
constexpr TouchLogic::RunKind TRIPLE_RUN{3, 3, 3, 3};
// The cards of the shortest run of its kind: the least that a hand, a play or a touch needs for it.
constexpr std::size_t leastCards(TouchLogic::RunKind kind) {
    return static_cast<std::size_t>(kind.shortest * kind.each);
}

}  // namespace

// Sorts every logic value held into exactly one list, by whether the hand has one, two, three or
// at least four of it. The lists describe the hand passed last, so this must run again whenever
// the hand changes. An empty hand returns before the reset and leaves the earlier lists standing.
void TouchLogic::ClassifyCardChoose(const CardList& hand) {
    if (hand.empty()) return;
    chooseScanTable.fill(0);
    for (CardByte card : hand)
        if (const int logic = Card::logicValue(card); logic > 0 && logic < LOGIC_SLOTS) ++chooseScanTable[logic];
    chosseSingle.clear(), chossePairs.clear(), chosseThree.clear(), chosseBomb.clear();
    // Rising order matters: cheapestValue keeps the first of equal sums, so a tie goes to the
    // lower value.
    for (int logic = 1; logic < LOGIC_SLOTS; ++logic) {
        const int count = chooseScanTable[logic];
        if (count == 1) chosseSingle.push_back(logic);
        if (count == 2) chossePairs.push_back(logic);
        if (count == 3) chosseThree.push_back(logic);
        if (count >= BOMB_CARDS) chosseBomb.push_back(logic);
    }
}

// Each entry of values claims one card, the first free one in hand order, so 5 5 6 6 asks for two
// cards of each. A value the hand lacks is skipped, and the result is then shorter than the
// request.
CardList TouchLogic::GetCardByLogicValue(const CardList& hand, const std::vector<int>& values) {
    CardList picked;
    std::vector<bool> taken(hand.size());
    for (int value : values)
        for (std::size_t i = 0; i < hand.size(); ++i)
            if (!taken[i] && Card::logicValue(hand[i]) == value) {
                taken[i] = true;
                picked.push_back(hand[i]);
                break;
            }
    return picked;
}

// Returns the cards of the accepted value with the lowest sum, not simply the lowest value: four
// cards of logic value 9 total 36 and are preferred to five of value 8, which total 40.
template <class Accept>
CardList TouchLogic::cheapestValue(const CardList& hand, const std::vector<int>& values, Accept accept) const {
    CardList best;
    for (int value : values) {
        if (!accept(value)) continue;
        const CardList cards = findByLogicValue(hand, value);
        if (best.empty() || sum(cards) < sum(best)) best = cards;
    }
    return best;
}

// Only values held exactly once are considered, so a single is never taken out of a pair or a
// larger set.
CardList TouchLogic::TouchTipSingle(const CardList& hand, const CardList& touched) const {
    if (hand.size() < 2 || touched.size() < 2) return {};
    return cheapestValue(hand, chosseSingle, [&](int v) { return touchedOf(touched, v) == 1; });
}

// Both cards of the pair must have been touched, whereas TouchTipPairsOther is content with one.
CardList TouchLogic::TouchTipPairs(const CardList& hand, const CardList& touched) const {
    if (hand.size() < 2 || touched.empty()) return {};
    return cheapestValue(hand, chossePairs, [&](int v) { return touchedOf(touched, v) >= 2; });
}

// Two touched cards of a value held three times are enough; the third need not be touched.
CardList TouchLogic::TouchTipThree(const CardList& hand, const CardList& touched) const {
    if (hand.size() < 3 || touched.size() < 2) return {};
    return cheapestValue(hand, chosseThree, [&](int v) { return touchedOf(touched, v) >= 2; });
}

CardList TouchLogic::TouchTipBomb(const CardList& hand, const CardList& touched) const {
    if (hand.size() < BOMB_CARDS || touched.size() < 2) return {};
    return cheapestValue(hand, chosseBomb, [&](int v) { return touchedOf(touched, v) >= 2; });
}

// Checks that every value of the run is held often enough but not too often. The upper limit keeps
// a run from breaking up a larger set, and a two rules out any run that includes it.
bool TouchLogic::runHeld(int start, int length, RunKind kind) const {
    for (int v = start; v < start + length; ++v)
        if (v == TWO || held(v) < kind.fewest || held(v) > kind.most) return false;
    return true;
}

// Finds the longest run whose values were all touched. One touched card for each value is enough
// here; the callers' size tests ask for more cards in total. Among equal lengths the lowest start
// stays, because the values rise and only a longer run replaces the best.
CardList TouchLogic::freeRun(const CardList& hand, const CardList& touched, RunKind kind) const {
    const std::set<int> values = touchedValues(touched);
    int bestStart = 0, bestLength = 0;
    for (int length = kind.shortest; length <= LONGEST_RUN; ++length)
        for (int start : values) {
            bool whole = runHeld(start, length, kind);
            for (int v = start; whole && v < start + length; ++v) whole = values.contains(v);
            if (whole && length > bestLength) bestStart = start, bestLength = length;
        }
    if (bestLength == 0) return {};
    std::vector<int> wanted;
    // Each value is listed as often as the run needs it: with each at 2, a run of three values
    // from 5 becomes 5 5 6 6 7 7.
    for (int v = bestStart; v < bestStart + bestLength; ++v) wanted.insert(wanted.end(), kind.each, v);
    return GetCardByLogicValue(hand, wanted);
}

CardList TouchLogic::TouchTipSingleLink(const CardList& hand, const CardList& touched) const {
    if (hand.size() < leastCards(SINGLE_RUN) || touched.size() < leastCards(SINGLE_RUN)) return {};
    return freeRun(hand, touched, SINGLE_RUN);
}

CardList TouchLogic::TouchTipDoubleLink(const CardList& hand, const CardList& touched) const {
    if (hand.size() < leastCards(PAIR_RUN) || touched.size() < leastCards(PAIR_RUN)) return {};
    return freeRun(hand, touched, PAIR_RUN);
}

CardList TouchLogic::TouchTipThreeLink(const CardList& hand, const CardList& touched) const {
    if (hand.size() < leastCards(TRIPLE_RUN) || touched.size() < leastCards(TRIPLE_RUN)) return {};
    return freeRun(hand, touched, TRIPLE_RUN);
}

// The order is the preference, as the first method to find something decides: any run is offered
// before a three or a bomb. Singles and pairs are not offered from here.
CardList TouchLogic::touchTipAll(const CardList& hand, const CardList& touched) const {
    if (hand.empty() || touched.empty()) return {};
    for (auto tip : {&TouchLogic::TouchTipThreeLink, &TouchLogic::TouchTipSingleLink, &TouchLogic::TouchTipDoubleLink,
                     &TouchLogic::TouchTipThree, &TouchLogic::TouchTipBomb})
        if (CardList found = (this->*tip)(hand, touched); !found.empty()) return found;
    return {};
}

// One touched card is enough to suggest the pair, but the value must be strictly above that of the
// play's first card and be held exactly twice.
CardList TouchLogic::TouchTipPairsOther(const CardList& hand, const CardList& play, const CardList& touched) const {
    if (hand.size() < 2 || play.size() < 2 || touched.empty()) return {};
    const int beat = Card::logicValue(play.front());
    return cheapestValue(hand, chossePairs, [&](int v) { return v > beat && touchedOf(touched, v) >= 1; });
}

CardList TouchLogic::TouchTipThreeOther(const CardList& hand, const CardList& play, const CardList& touched) const {
    if (hand.size() < 3 || play.size() < 3 || touched.size() < 2) return {};
    const int beat = Card::logicValue(play.front());
    return cheapestValue(hand, chosseThree, [&](int v) { return v > beat && touchedOf(touched, v) >= 2; });
}

// Offers a run as long as the play: six cards at two of each value make three values. The start
// must lie above the play's lowest value and not below the lowest touched one. Against 4 4 5 5 6 6
// with 7 and 8 touched, starts 5 and 6 are ruled out and 7 7 8 8 9 9 is the first possible.
CardList TouchLogic::beatingRun(const CardList& hand, const CardList& play, const CardList& touched, RunKind kind,
                                int lastStart, int leastTouched) const {
    const int length = static_cast<int>(play.size()) / kind.each;
    const std::set<int> values = touchedValues(touched);
    CardList best;
    for (int start = Card::LOGIC_LOWEST; start <= lastStart; ++start) {
        if (!runHeld(start, length, kind) || start <= lowest(play) || start < lowest(touched)) continue;
        int hits = 0;
        for (int v = start; v < start + length; ++v) hits += values.contains(v);
        // Unlike freeRun, some values may be untouched; the hand fills them in once enough others
        // were hit.
        if (hits < leastTouched) continue;
        std::vector<int> wanted;
        for (int v = start; v < start + length; ++v) wanted.insert(wanted.end(), kind.each, v);
        const CardList cards = GetCardByLogicValue(hand, wanted);
        // The runs compared all have the same length, so the lowest sum is the one with the lowest
        // start.
        if (best.empty() || sum(cards) < sum(best)) best = cards;
    }
    return best;
}

CardList TouchLogic::TouchTipSingleLinkOther(const CardList& hand, const CardList& play,
                                             const CardList& touched) const {
    if (hand.size() < leastCards(SINGLE_RUN) || play.size() < leastCards(SINGLE_RUN) || touched.size() < 3) return {};
    return beatingRun(hand, play, touched, SINGLE_RUN, LAST_STRAIGHT_START, STRAIGHT_TOUCHES);
}

CardList TouchLogic::TouchTipDoubleLinkOther(const CardList& hand, const CardList& play,
                                             const CardList& touched) const {
    if (hand.size() < leastCards(PAIR_RUN) || play.size() < leastCards(PAIR_RUN) || touched.size() < 3) return {};
    return beatingRun(hand, play, touched, PAIR_RUN, LAST_RUN_START, RUN_TOUCHES);
}

CardList TouchLogic::TouchTipThreeLinkOther(const CardList& hand, const CardList& play, const CardList& touched) const {
    if (hand.size() < leastCards(TRIPLE_RUN) || play.size() < leastCards(TRIPLE_RUN) || touched.size() < 3) return {};
    return beatingRun(hand, play, touched, TRIPLE_RUN, LAST_RUN_START, RUN_TOUCHES);
}

CardList TouchLogic::TouchTipBombOther(const CardList& hand, const CardList& play, const CardList& touched) const {
    if (hand.size() < BOMB_CARDS || play.size() < BOMB_CARDS || touched.size() < 2) return {};
    // Fetched once and used for every candidate, because rules() makes a copy on each call.
    const GameLogic logic = rules();
    const Trick trick{logic.GetCardType(play), static_cast<int>(play.size())};
    return cheapestValue(hand, chosseBomb, [&](int v) {
        if (touchedOf(touched, v) < 2) return false;
        const CardList bomb = findByLogicValue(hand, v);
        // Bombs differ in size as well as value, so the rules decide whether one beats the play,
        // not a comparison of logic values as for the other kinds.
        return logic.CanOutCard(logic.GetCardType(bomb), static_cast<int>(bomb.size()), trick);
    });
}

CardList TouchLogic::TouchTipBombOther_NO(const CardList& hand, const CardList& touched) const {
    if (hand.size() < BOMB_CARDS || touched.size() < 2) return {};
    return cheapestValue(hand, chosseBomb, [&](int v) { return touchedOf(touched, v) >= 2; });
}

CardList TouchLogic::touchTipAllOther(const CardList& hand, const CardList& play, const CardList& touched) const {
    if (hand.empty() || play.empty() || touched.empty()) return {};
    CardList found;
    switch (rules().GetCardType(play).type) {
    case CARD_TYPE_PAIRS: found = TouchTipPairsOther(hand, play, touched); break;
    case CARD_TYPE_THREE: found = TouchTipThreeOther(hand, play, touched); break;
    case CARD_TYPE_LINK: found = TouchTipSingleLinkOther(hand, play, touched); break;
    case CARD_TYPE_DOUBLE_LINK: found = TouchTipDoubleLinkOther(hand, play, touched); break;
    case CARD_TYPE_THREE_LINK: found = TouchTipThreeLinkOther(hand, play, touched); break;
    case CARD_TYPE_BOMB: found = TouchTipBombOther(hand, play, touched); break;
    default: break;
    }
    // A play type without a case of its own goes straight to the bomb pick, as does a kind for
    // which nothing was found.
    return found.empty() ? TouchTipBombOther_NO(hand, touched) : found;
}

// Takes the hinted bombs out of the selection and returns what is left. Selecting 8 8 8 8 3 with
// those four eights as a hint leaves 3. Cards must match byte for byte, and each hint is matched
// against what earlier ones left, so no card is used twice.
CardList TouchLogic::isExcessCard(const CardList& selected, const CardGroups& hints) {
    CardList rest = selected;
    for (const CardList& hint : hints) {
        // A hint must be smaller than the rest, so a selection that is exactly one bomb comes back
        // whole instead of empty.
        if (hint.size() >= rest.size() || !isHintBomb(hint)) continue;
        const auto taken = match(hint, rest);
        if (!taken) continue;
        CardList kept;
        for (std::size_t i = 0; i < rest.size(); ++i)
            if (!(*taken)[i]) kept.push_back(rest[i]);
        rest = std::move(kept);
    }
    return rest;
}

// Finds the first bomb hint without wild cards that contains the whole selection, and returns the
// cards still missing from it, as bytes and not as indexes. Two selected nines out of a hint of
// four give the other two. An empty selection fits every hint and so gets a whole bomb.
CardList TouchLogic::getResultIdx(const CardList& selected, const CardGroups& hints) {
    for (const CardList& hint : hints) {
        if (isExistBaida(hint) || !isHintBomb(hint)) continue;
        const auto taken = match(selected, hint);
        if (!taken) continue;
        CardList missing;
        for (std::size_t i = 0; i < hint.size(); ++i)
            if (!(*taken)[i]) missing.push_back(hint[i]);
        // A hint already selected in full has nothing to add, so the search goes on to the next.
        if (!missing.empty()) return missing;
    }
    return {};
}

bool TouchLogic::isExistBaida(const CardList& play) {
    // Fewer than two cards count as containing a wild card, which makes getResultIdx pass over
    // such hints.
    if (play.size() < 2) return true;
    const CardList wilds = theHandTableState ? theHandTableState->getBaidaList() : CardList{};
    if (wilds.empty()) return false;
    // Compares by value, so any suit of a wild card's rank counts. Only the first two entries of
    // the wild list are looked at.
    return std::ranges::any_of(play, [&](CardByte card) {
        return Card::value(card) == Card::value(wilds[0]) ||
               (wilds.size() > 1 && Card::value(card) == Card::value(wilds[1]));
    });
}

}  // namespace qx::game
