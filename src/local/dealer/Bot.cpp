/*
 * Chooses a play from what one chair can see, keeping nothing between calls. viewOf collects the
 * facts, and choosePlay tries its options in a fixed order: go out at once, leave the trick to the
 * partner, lead, follow in kind, and last spend a bomb. A Holding sorts the cards once into bombs,
 * wild cards and plain groups, and the choosing functions work on that. Whatever needs the rules
 * of the game is asked of the view's GameLogic.
 */
#include "local/dealer/Bot.h"

#include <algorithm>

namespace qx::local::bot {

using namespace game;

namespace {

constexpr int BOMB_SIZE = GameLogic::MIN_BOMB_LINE;
// An opponent with this few cards must be stopped, at the price of a bomb or a split pair.
constexpr int THREAT_CARDS = 10;
// With this few plain groups left, the lead is worth a bomb.
constexpr int NEARLY_OUT_GROUPS = 2;
// Bombs and wild cards together that a hand must hold before one goes on a trick that is merely
// strong.
constexpr int BOMBS_TO_SPARE = 3;

struct RunShape {
    CardType type;
    int width;
    int shortest;
};
// The order is a preference, since runFrom returns the first shape that yields a run: triples
// before pairs before single cards.
constexpr std::array RUN_SHAPES{RunShape{CARD_TYPE_THREE_LINK, 3, 3}, RunShape{CARD_TYPE_DOUBLE_LINK, 2, 3},
                                RunShape{CARD_TYPE_LINK, 1, 5}};

int sizeOf(const auto& list) { return static_cast<int>(list.size()); }

// Appends the first count cards of more, which must hold at least that many.
CardList joined(CardList cards, const CardList& more, int count) {
    cards.insert(cards.end(), more.begin(), more.begin() + count);
    return cards;
}

// A hand sorted into bombs, which are never taken apart, wild cards, and the plain groups of one rank.
struct Holding {
    // The jokers are tested as a set before the rest is sorted. If together they make a bomb they
    // leave the hand as one; otherwise they are sorted with the other cards.
    Holding(const GameLogic& logic, CardList cards) {
        const CardList jokers = findByColor(cards, Card::COLOR_JOKER);
        if (isBombKind(logic.GetCardType(jokers).type)) {
            bombs.push_back(jokers);
            RemoveCardList(cards, jokers);
        }
        for (const CardByte card : cards) (logic.isWild(card) ? wilds : plain[Card::logicValue(card)]).push_back(card);
        // The exchange empties the rank's slot, so runs and group counts treat a bomb's cards as
        // not there.
        for (CardList& group : plain)
            if (sizeOf(group) >= BOMB_SIZE) bombs.push_back(std::exchange(group, {}));
    }

    // Counts the ranks that still have plain cards; bombs and wild cards are left out.
    int groupCount() const { return Card::LOGIC_SLOTS - static_cast<int>(std::ranges::count(plain, CardList{})); }

    // The ranks from low up, when each has enough cards; "exact" counts those that it uses up.
    struct Run {
        CardList cards;
        int exact = 0;
    };
    std::optional<Run> run(int low, int length, int width) const {
        // A run ends at the ace at the latest. This also bounds the loop in runFrom, which keeps
        // asking for longer ones.
        if (low + length - 1 > Card::LOGIC_ACE) return {};
        Run run;
        for (int rank = low; rank < low + length; ++rank) {
            if (sizeOf(plain[rank]) < width) return {};
            run.cards = joined(std::move(run.cards), plain[rank], width);
            // For pairs, groups of 2, 2 and 3 cards give an exact of 2, since the third group
            // leaves a card behind.
            run.exact += sizeOf(plain[rank]) == width;
        }
        return run;
    }

    std::array<CardList, Card::LOGIC_SLOTS> plain;
    CardGroups bombs;
    CardList wilds;
};

// The weakest bomb that beats the trick, spending as few wild cards as it can.
CardList cheapestBomb(const View& view, const Holding& holding) {
    // Tries with no wild card first, then one more each time, and stops at the first number that
    // gives a bomb able to beat the trick.
    for (int spent = 0; spent <= sizeOf(holding.wilds); ++spent) {
        CardList best;
        std::uint32_t bestValue = UINT32_MAX;
        const auto consider = [&](const CardList& group) {
            // Only a quick filter; whether the cards really are a bomb is decided by GetCardType
            // below.
            if (sizeOf(group) + spent < BOMB_SIZE - 1) return;
            CardList cards = joined(group, holding.wilds, spent);
            const Play play = view.logic.GetCardType(cards);
            const auto value = view.logic.GetMaxCardTypeValue(play);
            if (!isBombKind(play.type) || value >= bestValue || !view.logic.canPlay(cards, view.trick)) return;
            best = std::move(cards);
            bestValue = value;
        };
        std::ranges::for_each(holding.bombs, consider);
        std::ranges::for_each(holding.plain, consider);
        if (!best.empty()) return best;
    }
    return {};
}

// The longest run from the rank that uses up most of the groups it touches.
CardList runFrom(const Holding& holding, int low) {
    for (const RunShape& shape : RUN_SHAPES) {
        CardList best;
        // Stops at the first length that cannot be had, and a longer run replaces a shorter one.
        // More than half of the groups must be used up: for five single cards, three exact ranks
        // pass (6 > 5) and two do not (4 > 5).
        for (int length = shape.shortest; const auto run = holding.run(low, length, shape.width); ++length)
            if (run->exact * 2 > length) best = run->cards;
        if (!best.empty()) return best;
    }
    return {};
}

// Goes up from the lowest rank and leads a run from it if there is one, or else the whole group. A
// lead may not be a pass, so the last lines always find some card.
CardList lead(const View& view, const Holding& holding) {
    // With one card left, the partner can only go out on a single card, so the lowest one is led
    // for him, even out of a larger group.
    const bool feedPartner = view.partnerCards == 1 && view.opponentCards > 1;
    CardList highest;
    for (int rank = Card::LOGIC_LOWEST; rank < Card::LOGIC_SLOTS; ++rank) {
        const CardList& group = holding.plain[rank];
        if (group.empty()) continue;
        if (feedPartner) return {group.front()};
        if (CardList run = runFrom(holding, rank); !run.empty()) return run;
        // A group the size of an opponent's whole hand could let him out.
        if (sizeOf(group) != view.opponentCards) return group;
        // Reached only for groups passed over because of their size; the last one kept is the
        // highest, the hardest for the opponent to beat.
        highest = group;
    }
    if (!highest.empty()) return highest;
    if (CardList bomb = cheapestBomb(view, holding); !bomb.empty()) return bomb;
    return {view.cards.front()};
}

// Takes the lowest group above the trick's rank that has exactly the right size. A larger group is
// split only if there is no such group, and then only from the ace up or when an opponent is close
// to going out.
CardList followGroup(const View& view, const Holding& holding) {
    const int count = view.trick.cardCount;
    const bool threatened = view.opponentCards <= THREAT_CARDS;
    CardList split;
    for (int rank = view.trick.play.key + 1; rank < Card::LOGIC_SLOTS; ++rank) {
        const CardList& group = holding.plain[rank];
        if (sizeOf(group) == count) return group;
        if (split.empty() && sizeOf(group) > count && (threatened || rank >= Card::LOGIC_ACE))
            split = joined({}, group, count);
    }
    return split;
}

CardList followInKind(const View& view, const Holding& holding) {
    const CardType type = view.trick.play.type;
    // A bomb is answered only by another bomb, which is left to cheapestBomb.
    if (isBombKind(type)) return {};
    const auto shape = std::ranges::find(RUN_SHAPES, type, &RunShape::type);
    if (shape == RUN_SHAPES.end()) return followGroup(view, holding);
    for (int low = Card::LOGIC_LOWEST; low < Card::LOGIC_ACE; ++low) {
        // The trick's card count gives the length: six cards of a pair run make three ranks. The
        // lowest run that beats the trick is taken.
        const auto run = holding.run(low, view.trick.cardCount / shape->width, shape->width);
        if (run && view.logic.canPlay(run->cards, view.trick)) return run->cards;
    }
    return {};
}

bool worthABomb(const View& view, const Holding& holding) {
    if (view.opponentCards <= THREAT_CARDS || holding.groupCount() <= NEARLY_OUT_GROUPS) return true;
    const Play& play = view.trick.play;
    // Comparing types relies on the order of CardType, in which runs and what follows them rank as
    // strong.
    const bool strongTrick = play.type >= CARD_TYPE_LINK || play.key >= Card::LOGIC_ACE;
    return strongTrick && sizeOf(holding.bombs) + sizeOf(holding.wilds) >= BOMBS_TO_SPARE;
}

}  // namespace

View viewOf(const Hand& hand, Chair chair) {
    View view{.logic = hand.logic(),
              .cards = hand.cardsOf(chair),
              .trick = hand.trick(),
              .partnerLeads = hand.trickLeader() == hand.partnerOf(chair),
              .partnerCards = sizeOf(hand.cardsOf(hand.partnerOf(chair))),
              .opponentCards = GameShare::HAND_COUNT};
    // An opponent with no cards is already out and does not count. If both are out, the full hand
    // size stays.
    for (const Chair opponent : {hand.after(chair), hand.partnerOf(hand.after(chair))})
        if (const int count = sizeOf(hand.cardsOf(opponent))) view.opponentCards = std::min(view.opponentCards, count);
    return view;
}

CardList choosePlay(const View& view) {
    // Comes before the partner check, because going out is worth taking the trick from him.
    if (view.logic.canPlay(view.cards, view.trick)) return view.cards;
    if (view.partnerLeads) return {};
    const Holding holding(view.logic, view.cards);
    if (!view.trick.play) return lead(view, holding);
    if (CardList cards = followInKind(view, holding); !cards.empty()) return cards;
    return worthABomb(view, holding) ? cheapestBomb(view, holding) : CardList{};
}

// A bomb of the smallest size counts 1 and each further card 1 more; a shorter joker bomb still
// counts 1. Two wild cards and a bomb one card above the smallest size make 4.
int strength(const GameLogic& logic, const CardList& cards) {
    const Holding holding(logic, cards);
    int strength = sizeOf(holding.wilds);
    for (const CardList& bomb : holding.bombs) strength += std::max(1, sizeOf(bomb) - BOMB_SIZE + 1);
    return strength;
}

}  // namespace qx::local::bot
