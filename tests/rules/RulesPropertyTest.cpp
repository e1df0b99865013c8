// Seeded random hands and tricks in every mode, checked against what must hold for any of them.
#include "CardText.h"

#include <functional>

namespace qx::game {
namespace {

using enum GameMode;

constexpr GameMode MODES[] = {JingDian, HuoPin, QianBian, LaiZi};
constexpr int ROUNDS = 1500;
// Selections tried when a hand is said to have no play; smaller hands are searched whole.
constexpr long EXHAUSTIVE_LIMIT = 40000;

// One seeded generator feeds every draw here, so the same mode and seed give the same hands and
// tricks only while the calls come in the same order. A draw added or moved in one method changes
// all that follow it in the round.
class Table {
public:
    Table(GameMode mode, std::uint64_t seed) : _random(seed) {
        // Only LaiZi gets a wild rank. In the other modes it is 0, which deal reads as none.
        const int wildRank = mode == LaiZi ? _random.between(Card::VALUE_A, Card::VALUE_K) : 0;
        _logic = GameLogic(mode, wildRank);
        _deck = Card::fullSet();
    }

    const GameLogic& logic() const { return _logic; }

    // Mostly full or nearly empty hands, as at the start and the end of a game; small ones often hold wild cards or
    // jokers, where the rules have most cases.
    CardList deal() {
        _random.shuffle(_deck);
        const bool full = _random.chance(0.4);
        // The hand is a copy of the front of the shuffled deck, so a later deal leaves it alone
        // but may hold the same cards.
        CardList hand(_deck.begin(), _deck.begin() + (full ? GameShare::HAND_COUNT : _random.between(1, 10)));
        if (full || _random.chance(0.3)) return hand;
        if (_random.chance(0.4)) hand = deep();
        for (int extra = _random.between(1, 3); extra > 0; --extra) {
            const int wildRank = _logic.GetWildRank();
            const bool joker = wildRank == 0 || _random.chance(0.5);
            // Without a wild rank each extra card is a joker; with one, about half are. The other
            // cards are built as a suit step times 1 to 4, plus the rank.
            addCard(hand, joker ? Card::COLOR_JOKER + _random.between(Card::VALUE_BJOKE, Card::VALUE_RJOKE)
                                : Card::COLOR_FANG_KUAI * _random.between(1, 4) + wildRank);
        }
        return hand;
    }

    // Two decks hold two of each card.
    static void addCard(CardList& hand, int card) {
        // A third copy is dropped without a new draw, so a hand may gain fewer cards than were
        // asked for.
        if (std::ranges::count(hand, card) < 2) hand.push_back(static_cast<CardByte>(card));
    }

    // A few ranks held many times over, which is where bombs are.
    CardList deep() {
        CardList hand;
        for (int ranks = _random.between(1, 3); ranks > 0; --ranks) {
            const int rank = _random.between(Card::VALUE_A, Card::VALUE_K);
            // The remainder walks through the four suits: a count of 8 gives suits 1, 4, 3, 2 and
            // then the same again, two of each, which is all that two decks hold.
            for (int count = _random.between(2, 8); count > 0; --count)
                addCard(hand, Card::COLOR_FANG_KUAI * (1 + count % 4) + rank);
        }
        return hand;
    }

    // A play someone could make, of a type chosen first so that every type comes up: a lead hint of another hand, or a
    // few of its cards that form a type.
    Trick trick() {
        if (_random.chance(0.15)) return {};
        const CardList other = deal();
        // An empty trick asks for leads. Random picks alone seldom form the longer types, so the
        // hints supply them.
        CardGroups plays = _logic.TipOutCard(other, {});
        for (int attempt = 0; attempt < 40; ++attempt) {
            CardList some = pick(other, _random.between(1, std::min<int>(other.size(), 14)));
            if (_logic.GetCardType(some)) plays.push_back(std::move(some));
        }
        // Each type is listed once, so a type with forty plays is as likely to be chosen as one
        // with a single play.
        std::vector<CardType> types;
        for (const CardList& play : plays)
            if (std::ranges::count(types, _logic.GetCardType(play).type) == 0)
                types.push_back(_logic.GetCardType(play).type);
        const CardType type = _random.pick(types);
        std::erase_if(plays, [&](const CardList& play) { return _logic.GetCardType(play).type != type; });
        const CardList& chosen = _random.pick(plays);
        return {_logic.GetCardType(chosen), static_cast<int>(chosen.size())};
    }

    // The hand is taken by value, so the caller's order stays. The count must not exceed its size,
    // or resize would pad the selection with zero cards.
    CardList pick(CardList from, int count) {
        _random.shuffle(from);
        from.resize(count);
        return from;
    }

    void shuffle(CardList& cards) { _random.shuffle(cards); }

private:
    Random _random;
    GameLogic _logic;
    CardList _deck;
};

std::string describe(const GameLogic& logic, CardSpan hand, const Trick& trick) {
    return fmt::format("{} (wild rank {}), hand {}, trick type {} key {} line {} of {} cards",
                       modeName(logic.GetPlayMode()), logic.GetWildRank(), text(hand), int(trick.play.type),
                       trick.play.key, trick.play.line, trick.cardCount);
}

// Every selection of the hand, up to the order and the suits, which no rule looks at; empty when there are too many.
std::optional<CardList> anyPlayThatBeats(const GameLogic& logic, CardSpan hand, const Trick& trick) {
    std::vector<CardList> ranks;
    long selections = 1;
    for (int value = 0; value < Card::LOGIC_SLOTS; ++value) {
        CardList same = findByLogicValue(hand, value);
        if (same.empty()) continue;
        // Each group adds a choice of none up to all of its cards: groups of three and two cards
        // give 4 * 3 = 12 selections, where choosing card by card would give 32.
        selections *= static_cast<long>(same.size()) + 1;
        ranks.push_back(std::move(same));
    }
    if (selections > EXHAUSTIVE_LIMIT) return std::nullopt;

    CardList chosen;
    std::optional<CardList> found;
    const std::function<void(std::size_t)> choose = [&](std::size_t rank) {
        if (found) return;
        if (rank == ranks.size()) {
            if (logic.canPlay(chosen, trick)) found = chosen;
            return;
        }
        // Takes the first cards of the group, settles the later groups, then removes just those
        // cards, so that chosen is as it was before the next count. A count of 0 leaves the rank
        // out.
        for (std::size_t count = 0; count <= ranks[rank].size(); ++count) {
            chosen.insert(chosen.end(), ranks[rank].begin(), ranks[rank].begin() + count);
            choose(rank + 1);
            chosen.resize(chosen.size() - count);
        }
    };
    choose(0);
    // An empty list says that the search ended without a play, while nullopt says that it was not
    // made; the caller skips only the latter.
    return found ? found : std::optional<CardList>(CardList{});
}

class RulesProperty : public testing::TestWithParam<GameMode> {};

TEST_P(RulesProperty, EveryHintIsAPlayOfTheHandThatBeatsTheTrick) {
    for (int round = 0; round < ROUNDS; ++round) {
        // The round is the seed, so a failing round can be repeated alone. The three tests use
        // separate seeds: 0 to 1499, 1500 to 7499 and 13500 to 14999.
        Table table(GetParam(), round);
        const GameLogic& logic = table.logic();
        const CardList hand = table.deal();
        const Trick trick = table.trick();
        const CardGroups hints = logic.TipOutCard(hand, trick);
        // Only a lead must have a hint; on a real trick the hand may have to pass.
        if (!trick.play) {
            EXPECT_FALSE(hints.empty()) << describe(logic, hand, trick);
        }
        for (const CardList& hint : hints) {
            EXPECT_TRUE(containsCards(hand, hint)) << text(hint) << " from " << describe(logic, hand, trick);
            EXPECT_TRUE(logic.canPlay(hint, trick)) << text(hint) << " on " << describe(logic, hand, trick);
        }
        if (HasFailure()) return;
    }
}

TEST_P(RulesProperty, AHandWithoutHintsHasNoPlay) {
    int searched = 0;
    for (int round = 0; round < ROUNDS * 4; ++round) {
        Table table(GetParam(), round + ROUNDS);
        const GameLogic& logic = table.logic();
        const CardList hand = table.deal();
        const Trick trick = table.trick();
        if (!logic.TipOutCard(hand, trick).empty()) continue;
        const auto play = anyPlayThatBeats(logic, hand, trick);
        if (!play) continue;
        ++searched;
        EXPECT_EQ(text(*play), "") << "no hint, yet it can play: " << describe(logic, hand, trick);
        if (HasFailure()) return;
    }
    // Rounds with hints or with too many selections are skipped, so this keeps the test from
    // passing when hardly any hand was searched.
    EXPECT_GT(searched, 100);
}

TEST_P(RulesProperty, TheOrderOfASelectionNeverChangesItsType) {
    for (int round = 0; round < ROUNDS; ++round) {
        Table table(GetParam(), round + 9 * ROUNDS);
        const GameLogic& logic = table.logic();
        const CardList hand = table.deal();
        const Trick trick = table.trick();
        CardGroups selections = logic.TipOutCard(hand, {});
        // Asks for 1, 4, 7, 10 and 13 cards, or the whole hand where it is smaller. These also
        // cover selections that form no type.
        for (int i = 0; i < 5; ++i) selections.push_back(table.pick(hand, std::min<int>(hand.size(), 1 + i * 3)));
        for (CardList& selection : selections) {
            // The trick's type goes into both calls, so the order of the cards is the only
            // difference between them.
            const Play play = logic.GetCardType(selection, trick.play.type);
            for (int i = 0; i < 3; ++i) {
                table.shuffle(selection);
                EXPECT_EQ(logic.GetCardType(selection, trick.play.type), play)
                    << text(selection) << " in " << describe(logic, hand, trick);
            }
        }
        if (HasFailure()) return;
    }
}

// Indexed by the mode's number, so the order must follow the enum's. GoogleTest needs a distinct
// name for each mode.
constexpr const char* MODE_NAMES[] = {"", "JingDian", "HuoPin", "QianBian", "LaiZi"};
INSTANTIATE_TEST_SUITE_P(EveryMode, RulesProperty, testing::ValuesIn(MODES),
                         [](const auto& info) { return MODE_NAMES[static_cast<int>(info.param)]; });

}  // namespace
}  // namespace qx::game
