/*
 * Times two questions put to the card rules, with no screen or login: what type a play has, and
 * which plays a hand can make against a trick. Both benchmarks first build their hands from a
 * fixed seed, outside the timed loop. The first cycles through plays that the hints themselves
 * produced; the second measures many hands rich in wild cards and then times the slowest.
 */
#include "base/Random.h"
#include "dravelune/models/core/rules/GameLogic.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace qx::game {
namespace {

constexpr GameMode MODES[] = {GameMode::JingDian, GameMode::HuoPin, GameMode::QianBian, GameMode::LaiZi};
constexpr int HANDS_PER_MODE = 50;
constexpr int WILD_RANK = Card::VALUE_9;

// The deck comes by value, so shuffling and cutting it leaves the caller's full set whole for the
// next deal.
CardList dealHand(Random& random, CardList deck) {
    random.shuffle(deck);
    deck.resize(GameShare::HAND_COUNT);
    return deck;
}

// A few leads and answers that a table sees, from dealt hands.
std::vector<CardList> realPlays(const GameLogic& logic, Random& random) {
    std::vector<CardList> plays;
    const CardList deck = Card::fullSet();
    for (int hand = 0; hand < HANDS_PER_MODE; ++hand) {
        const CardList cards = dealHand(random, deck);
        const CardGroups leads = logic.TipOutCard(cards, {});
        plays.insert(plays.end(), leads.begin(), leads.end());
        // The index is taken modulo the number of leads, so a full hand with no trick to answer
        // must yield at least one. The answering hand is dealt from a full deck again and may hold
        // the same cards as the leading one.
        const CardList& led = leads[random.next() % leads.size()];
        const CardGroups answers =
            logic.TipOutCard(dealHand(random, deck), {logic.GetCardType(led), static_cast<int>(led.size())});
        plays.insert(plays.end(), answers.begin(), answers.end());
    }
    return plays;
}

// Reading one play of a real hand, the modes taking turns; the time is per play.
void GetCardTypeOfRealPlays(benchmark::State& state) {
    Random random(1);
    std::vector<GameLogic> logics;
    // All four are made before any address is taken below: the plays keep pointers into this
    // vector, and its growth would leave them dangling.
    for (const GameMode mode : MODES) logics.emplace_back(mode, WILD_RANK);
    std::vector<std::pair<const GameLogic*, CardList>> plays;
    for (const GameLogic& logic : logics)
        for (CardList& play : realPlays(logic, random)) plays.emplace_back(&logic, std::move(play));
    random.shuffle(plays);

    std::size_t next = 0;
    for (auto _ : state) {
        const auto& [logic, play] = plays[next];
        benchmark::DoNotOptimize(logic->GetCardType(play));
        if (++next == plays.size()) next = 0;
    }
    state.counters["plays"] = static_cast<double>(plays.size());
}
BENCHMARK(GetCardTypeOfRealPlays);

// 27 cards of which the eight of the wild rank and the four jokers are wild, with the trick to answer.
struct Situation {
    CardList hand;
    Trick trick;
};

std::vector<Situation> wildHands(const GameLogic& logic, Random& random) {
    CardList wilds, naturals;
    for (const CardByte card : Card::fullSet()) (logic.isWild(card) ? wilds : naturals).push_back(card);
    const std::vector<CardList> tricks = {{},
                                          {0x13},
                                          {0x13, 0x23},
                                          {0x13, 0x24, 0x35, 0x16, 0x27},
                                          {0x13, 0x23, 0x14, 0x24, 0x15, 0x25},
                                          {0x13, 0x23, 0x33, 0x14, 0x24, 0x34, 0x15, 0x25, 0x35},
                                          {0x13, 0x23, 0x33, 0x43},
                                          {0x5E, 0x5E, 0x5F}};
    std::vector<Situation> situations;
    for (int hand = 0; hand < 40; ++hand) {
        random.shuffle(naturals);
        CardList cards = wilds;
        // With 12 wild cards in a hand of 27, the first 15 of the shuffled naturals fill it up.
        // Each hand then meets all eight tricks, so 40 hands make 320 situations.
        cards.insert(cards.end(), naturals.begin(), naturals.begin() + (GameShare::HAND_COUNT - wilds.size()));
        for (const CardList& played : tricks)
            situations.push_back({cards, {logic.GetCardType(played), static_cast<int>(played.size())}});
    }
    return situations;
}

// The best of a few batches, so that a pause of the machine does not make a hand look slow.
double secondsFor(const GameLogic& logic, const Situation& situation) {
    constexpr int BATCHES = 5;
    constexpr int REPEATS = 10;
    // Also a ceiling: no result exceeds 1 / 10 = 0.1 seconds a call. Batches of 2.0, 1.8, 5.0, 1.9
    // and 2.1 ms give 1.8 / 10 = 0.18 ms.
    double best = 1;
    for (int batch = 0; batch < BATCHES; ++batch) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < REPEATS; ++i) benchmark::DoNotOptimize(logic.TipOutCard(situation.hand, situation.trick));
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best / REPEATS;
}

// The whole hint list for the slowest of many hands with twelve wild cards.
void HintsOfTheWorstWildHand(benchmark::State& state) {
    const GameLogic logic(GameMode::LaiZi, WILD_RANK);
    Random random(2);
    const std::vector<Situation> situations = wildHands(logic, random);
    const Situation* worst = &situations.front();
    double slowest = 0;
    // This search costs 320 * 5 * 10 = 16,000 calls, all untimed, and is repeated whenever the
    // library calls the function again to settle its iteration count.
    for (const Situation& situation : situations) {
        if (const double seconds = secondsFor(logic, situation); seconds > slowest) {
            slowest = seconds;
            worst = &situation;
        }
    }
    std::size_t hints = 0;
    for (auto _ : state) hints = logic.TipOutCard(worst->hand, worst->trick).size();
    state.counters["hints"] = static_cast<double>(hints);
    // The worst hand is picked by the clock and may differ between runs; this shows which type of
    // trick it had to answer.
    state.counters["trick_type"] = worst->trick.play.type;
}
BENCHMARK(HintsOfTheWorstWildHand)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qx::game
