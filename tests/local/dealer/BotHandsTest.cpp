// Many seeded hands of bots, checked from what the one person at the table hears: every card accounted for, every
// play legal against the trick as his screen knows it, turns in the order of the seats, and scores that add up.
#include "local/dealer/DealerFixture.h"

#include "local/dealer/Scoring.h"

#include <algorithm>
#include <cstdlib>

namespace qx::local {
namespace {

using namespace game;

// Runs hands at a table of bots and replays what chair 0 heard through a model of the game kept
// apart from the dealer's. The Witness takes the messages in order, following turn, trick and card
// counts, and checks each message against that state before changing it. After the last message it
// rebuilds the four dealt hands, and then judges partners, ranks and scores from them. The order
// and timing of the messages are checked separately, and the test adds up tallies over the hands
// to show that the rarer cases did occur.
constexpr Amount BASE = 100;
constexpr Amount FEE = 30;
constexpr int TURN_TIME = 15;
constexpr double QUICKEST_BOT = 0.7;

// Fewer under the address sanitizer, which makes each hand some five times slower.
#if defined(__SANITIZE_ADDRESS__)
constexpr int HANDS = 500;
#else
constexpr int HANDS = 2000;
#endif

// The environment can change the number of hands. Text that is no number gives 0, and a very small
// run can fail the coverage checks at the end, which expect bombs, capped scores and all three
// levels.
int handsToRun() {
    const char* wanted = std::getenv("DEALER_HANDS");
    return wanted ? std::atoi(wanted) : HANDS;
}

HouseRules rulesFor(GameMode mode, bool extras) {
    HouseRules rules{.roomId = 1, .gameId = 202, .scoreType = ScoreType::WEALTH, .minScore = 0, .fee = FEE};
    rules.table.baseScore = BASE;
    rules.table.playMode = mode;
    // Leading and following get the same time, so one bound serves for when auto-play may begin,
    // whichever chair 0 had to do.
    rules.table.outCardTime = rules.table.followCardTime = TURN_TIME;
    rules.table.canSeeFriendCard = extras;
    rules.options.playWithDoubleMode = extras;
    rules.options.playWithXiPai = extras;
    rules.options.xipaiTime = 5;
    rules.options.xipaiAnimationTime = 2;
    rules.options.qiangchuMode = extras;
    rules.burnerPrice = 500;
    return rules;
}

// Takes a copy, so the caller's order stays. Two hands sorted this way are equal when they hold
// the same cards, doubles included.
CardList sorted(CardList cards) {
    std::ranges::sort(cards);
    return cards;
}

// One hand as chair 0 heard it, checked message by message.
class Witness {
public:
    // Keeps a reference to the log, which therefore has to outlive the witness and stay unchanged
    // while it is checked.
    Witness(const std::vector<TestPlayer::Heard>& heard, GameMode mode) : _heard(heard), _mode(mode) {}

    void check(const HouseRules& rules, const PerChair<Amount>& wealthBefore, bool ample) {
        for (const auto& [time, message] : _heard) {
            std::visit([&](const auto& one) { on(one, time); }, message);
            // A failed ASSERT leaves just the handler it stands in. Without this stop, the later
            // messages would be judged against a state that is already wrong.
            if (testing::Test::HasFatalFailure()) return;
        }
        ASSERT_TRUE(_start) << "no deal";
        ASSERT_TRUE(_end) << "no result";
        // Must come first of the three, as it fills _dealt, which checkPartners reads.
        checkCards();
        checkPartners();
        checkResult(rules, wealthBefore, ample);
    }

    int plays = 0;
    int bombs = 0;
    int contributions = 0;
    int capped = 0;
    int timeOuts = 0;

private:
    // The seating maps a chair to its place in the turn order and back. Partners sit two places
    // apart: from place 3, (3 + 2) % 4 gives place 1.
    Chair partnerOf(Chair chair) const {
        const Seating& seating = _start->seating;
        return seating.virtualChairID[(seating.chairIdVirtual[chair] + 2) % 4];
    }
    Chair after(Chair chair) const {
        const Seating& seating = _start->seating;
        return seating.virtualChairID[(seating.chairIdVirtual[chair] + 1) % 4];
    }
    // Tries the other three chairs in turn order and the given chair last, so a player can follow
    // himself when nobody else holds cards. The result is NO_CHAIR when all hands are empty.
    Chair nextWithCards(Chair chair) const {
        for (int step = 0; step < 4; ++step)
            if (_counts[chair = after(chair)] > 0) return chair;
        return NO_CHAIR;
    }

    void on(const msg::GameStart& start, double time) {
        ASSERT_FALSE(_start) << "two deals in one hand";
        _start = start;
        _mine = start.handCards;
        _lastTime = time;
        _logic = GameLogic(_mode, start.baiDaCard);
        // Only chair 0's cards are known at the deal. The others are followed by number, and their
        // cards are checked once the result shows what is left.
        _counts.fill(GameShare::HAND_COUNT);
        ASSERT_EQ(start.handCards.size(), GameShare::HAND_COUNT);
        _turn = start.curChair;
    }
    void on(const msg::StartXiPai&, double) {}
    void on(const msg::QiangChuResult& result, double) { _grabber = result.curChair; }
    // Waiting times count from here when there is a doubling phase, not from the deal.
    void on(const msg::DoubleTimesResult& result, double time) {
        _doubling = result.doubleTimesGameTimes;
        _lastTime = time;
    }
    // Each update replaces the last, so the result is worked out with the final pair. The first is
    // for chair 0's side winning, the second for its losing.
    void on(const msg::UpdateBombTimes& times, double) { _multiples = {times.win, times.lose}; }
    // Counts auto-play being switched on for chair 0 and ignores its being switched off. It may
    // begin on his turn, after a full turn's time since the last move.
    void on(const msg::TuoGuan& change, double time) {
        if (change.chair == 0 && change.on) {
            ++timeOuts;
            EXPECT_EQ(_turn, 0) << "auto-play began out of turn";
            EXPECT_GE(time - _lastTime, TURN_TIME) << "auto-play before the clock ran out";
        }
    }
    // The chair named in the message must gain, and what it gains must come from the others.
    void on(const msg::ContributeScore& contribution, double) {
        ++contributions;
        Amount sum = 0;
        for (const Amount change : contribution.changes) sum += change;
        EXPECT_EQ(sum, 0) << "a contribution that is not zero-sum";
        EXPECT_GT(contribution.changes[contribution.chair], 0);
    }
    void on(const msg::OutCard& out, double time) {
        ASSERT_TRUE(_start);
        ++plays;
        ASSERT_EQ(out.chair, _turn) << "a play out of turn";
        // The trick's type is passed in, so the reading can depend on what is being followed. On a
        // lead, the trick is blank.
        const Play recognised = _logic.GetCardType(out.cards, _trick.play.type);
        ASSERT_EQ(recognised, out.play) << "the play is not what its cards make";
        const int count = static_cast<int>(out.cards.size());
        // Compared with the trick as it stood before this play; _trick is replaced further down.
        ASSERT_TRUE(_logic.CanOutCard(out.play, count, _trick)) << "an illegal play";
        ASSERT_LE(count, _counts[out.chair]);
        if (out.chair == 0) {
            ASSERT_TRUE(containsCards(_mine, out.cards)) << "chair 0 played cards that it does not hold";
            RemoveCardList(_mine, out.cards);
        }
        // Subtracted before the partner check, so that a count of 0 there means this very play
        // emptied the hand.
        _counts[out.chair] -= count;
        // A bot follows its partner only to go out.
        if (_leader == partnerOf(out.chair)) {
            EXPECT_EQ(_counts[out.chair], 0) << "beat the partner without need";
        }
        if (out.chair != 0) {
            // The margin of 0.15 below the quickest bot makes the bound 0.55 seconds.
            EXPECT_GE(time - _lastTime, QUICKEST_BOT - 0.15) << "a bot played at once";
        }
        bombs += isBombKind(out.play.type);
        _played[out.chair].insert(_played[out.chair].end(), out.cards.begin(), out.cards.end());
        _moves.push_back({out.chair, out.cards, out.play});
        _trick = {out.play, count};
        _leader = out.chair;
        _lastTime = time;
        if (out.endFlag) {
            // No chair has the turn any more, so a play or pass after the last one fails the turn
            // check.
            _turn = NO_CHAIR;
            return;
        }
        EXPECT_EQ(out.curChair, nextWithCards(out.chair)) << "the turn skipped a seat";
        _turn = out.curChair;
    }
    void on(const msg::Pass& pass, double time) {
        ASSERT_EQ(pass.chair, _turn) << "a pass out of turn";
        ASSERT_TRUE(_trick.play) << "a pass on the lead";
        _lastTime = time;
        bool roundDone = true;
        // Walks from the passing chair round to the leader. A chair on the way that still holds
        // cards has yet to answer, so the trick goes on. With places 0 to 3 and place 0 leading, a
        // pass from place 3 ends it, and so does one from place 2 when place 3 is out.
        for (Chair chair = after(pass.chair); chair != _leader; chair = after(chair))
            if (_counts[chair] > 0) roundDone = false;
        if (!roundDone) {
            EXPECT_EQ(pass.turnWinChair, _leader);
            EXPECT_EQ(pass.curChair, nextWithCards(pass.chair));
            _turn = pass.curChair;
            return;
        }
        EXPECT_EQ(pass.turnWinChair, NO_CHAIR) << "the trick should be over";
        // A leader who has gone out cannot lead again, so his partner takes the lead and the
        // message carries the flag. An absent flag counts as false.
        const bool connect = _counts[_leader] == 0;
        EXPECT_EQ(pass.curChair, connect ? partnerOf(_leader) : _leader) << "the wrong chair leads";
        EXPECT_EQ(pass.jieFengFlag.value_or(false), connect);
        _turn = pass.curChair;
        _trick = {};
        // With no leader, the next play is not taken for one that beats a partner.
        _leader = NO_CHAIR;
    }
    void on(const msg::GameEnd& end, double) {
        ASSERT_FALSE(_end);
        _end = end;
    }
    // Takes the message types that have no overload of their own, since an exact overload is
    // preferred to a template. A new type is ignored here until it gets one.
    void on(const auto&, double) {}

    void checkCards() {
        CardList all;
        for (const Chair chair : ALL_CHAIRS) {
            const CardList& left = _end->handCards[chair];
            EXPECT_EQ(static_cast<int>(left.size()), _counts[chair]) << "chair " << chair;
            // What a chair played and what the result shows in its hand together make up its deal.
            _dealt[chair] = _played[chair];
            _dealt[chair].insert(_dealt[chair].end(), left.begin(), left.end());
            EXPECT_EQ(_dealt[chair].size(), GameShare::HAND_COUNT);
            all.insert(all.end(), _dealt[chair].begin(), _dealt[chair].end());
        }
        EXPECT_EQ(all.size(), 108u);
        // The size alone would miss a card that appears twice in place of another; comparing
        // sorted sets does not.
        EXPECT_EQ(sorted(all), sorted(Card::fullSet())) << "cards lost or doubled";
        EXPECT_EQ(sorted(_dealt[0]), sorted(_start->handCards));
        checkBombsKeptWhole();
    }

    // No plain play takes cards from a rank of which the player held a bomb.
    void checkBombsKeptWhole() {
        // Starts from the deal and loses each move's cards in turn, so a move is judged by the
        // hand held at that moment.
        PerChair<CardList> holding = _dealt;
        for (const auto& [chair, cards, play] : _moves) {
            // A play that empties the hand is exempt, as are the bombs themselves.
            if (!isBombKind(play.type) && cards.size() < holding[chair].size()) {
                for (const CardByte card : cards) {
                    if (_logic.isWild(card) || Card::color(card) == Card::COLOR_JOKER) continue;
                    const auto sameRank = [&](CardByte other) {
                        return !_logic.isWild(other) && Card::logicValue(other) == Card::logicValue(card);
                    };
                    // The count includes the cards being played, because they are removed after
                    // this check.
                    EXPECT_LT(std::ranges::count_if(holding[chair], sameRank), GameLogic::MIN_BOMB_LINE)
                        << "chair " << chair << " broke up a bomb";
                }
            }
            RemoveCardList(holding[chair], cards);
        }
    }

    // The bright card is in the pack twice. Two different holders must be partners, and a single
    // holder must have both copies.
    void checkPartners() {
        const Seating& seating = _start->seating;
        const auto holds = [&](Chair chair) { return std::ranges::count(_dealt[chair], seating.brightCard); };
        ASSERT_GT(holds(seating.oneBrightCardChairID), 0) << "the bright card's first holder does not hold it";
        ASSERT_GT(holds(seating.twoBrightCardChairID), 0);
        if (seating.oneBrightCardChairID != seating.twoBrightCardChairID)
            EXPECT_EQ(partnerOf(seating.oneBrightCardChairID), seating.twoBrightCardChairID);
        else
            EXPECT_EQ(holds(seating.oneBrightCardChairID), 2);
        EXPECT_EQ(_start->curChair, _grabber.value_or(seating.oneBrightCardChairID)) << "the wrong first lead";
    }

    void checkResult(const HouseRules& rules, const PerChair<Amount>& wealthBefore, bool ample) {
        const msg::GameEnd& end = *_end;
        const auto first = static_cast<Chair>(std::ranges::find(end.userRank, 1) - end.userRank.begin());
        // When no chair has place 1 the search ends at index 4, which would be read past the end
        // of the array below.
        ASSERT_LT(first, 4);
        const int partnerPlace = end.userRank[partnerOf(first)];
        // The better the partner's place, the higher the level: second gives 3, third gives 2 and
        // fourth gives 1.
        EXPECT_EQ(end.resultKind, GameShare::USER_RANK_SATAES_TAIL + 1 - partnerPlace);
        std::vector<int> places(end.userRank.begin(), end.userRank.end());
        std::ranges::sort(places);
        EXPECT_EQ(places, (std::vector{1, 2, 3, 4}));
        // The hand ends as soon as both players of one side are out: at the second place, or at the third.
        const int out = std::min(partnerPlace, 3);
        // With the partner second, two hands are empty and two are not. With him fourth, the limit
        // of 3 leaves his hand as the one with cards.
        for (const Chair chair : ALL_CHAIRS)
            EXPECT_EQ(_counts[chair] == 0, end.userRank[chair] <= out) << "chair " << chair;

        Amount scoreSum = 0, contributionSum = 0;
        for (const Chair chair : ALL_CHAIRS) {
            const bool won = chair == first || chair == partnerOf(first);
            EXPECT_EQ(end.loseFlags[chair], !won);
            // What the hand moves, before the fee.
            const Amount moved = end.scores[chair] + FEE;
            // A winner may move 0, as when the losers have nothing left to pay. The sign is tested
            // after adding back the fee: a score of -230 moved -200.
            EXPECT_TRUE(won ? moved >= 0 : moved <= 0) << "chair " << chair;
            scoreSum += moved;
            contributionSum += end.contributeScore[chair];
            // The figures on the result popup add up.
            EXPECT_EQ(end.totalScores[chair], wealthBefore[chair] + end.scores[chair] + end.contributeScore[chair])
                << "chair " << chair;
            // Nobody loses more than he brought to the table.
            EXPECT_GE(moved, -(wealthBefore[chair] - FEE + end.contributeScore[chair]));
            ASSERT_TRUE(end.maxWinScore);
            // A chair counts as capped when it moved less than it would have without a limit on
            // wealth.
            capped += std::abs(moved) < std::abs((*end.maxWinScore)[chair] + FEE);
        }
        EXPECT_EQ(scoreSum, 0) << "scores not zero-sum";
        EXPECT_EQ(contributionSum, 0);
        if (rules.table.playMode == GameMode::JingDian) {
            EXPECT_EQ(contributions, 0) << "a contribution in classic";
        }
        // Where little wealth is held, the limit can cut the scores, so the full formula below
        // does not apply.
        if (!ample) return;

        // Each loser pays each winner half of base x level x bomb multiple x both their doublings.
        const bool zeroWon = end.loseFlags[0] == 0;
        const Amount stake = BASE * end.resultKind * (zeroWon ? _multiples[0] : _multiples[1]);
        for (const Chair chair : ALL_CHAIRS) {
            // The two opponents are the next chair and that chair's partner. At level 3 with a
            // multiple of 2 the stake is 100 * 3 * 2 = 600; a chair doubled to 2 against opponents
            // at 1 and 2 owes 600 * 2 * (1 + 2) / 2 = 1800.
            const Amount owed =
                stake * _doubling[chair] * (_doubling[after(chair)] + _doubling[partnerOf(after(chair))]) / 2;
            EXPECT_EQ(std::abs(end.scores[chair] + FEE), owed) << "chair " << chair;
            // With ample wealth nothing is cut, so the score equals the most that could be won or
            // lost.
            EXPECT_EQ(end.scores[chair], (*end.maxWinScore)[chair]);
        }
    }

    struct Move {
        Chair chair;
        CardList cards;
        Play play;
    };

    const std::vector<TestPlayer::Heard>& _heard;
    GameMode _mode;
    std::optional<msg::GameStart> _start;
    std::optional<msg::GameEnd> _end;
    std::optional<Chair> _grabber;
    GameLogic _logic;
    PerChair<int> _counts{};
    // Ones leave the stake as it is in a hand without a doubling phase or a bomb update.
    PerChair<int> _doubling{1, 1, 1, 1};
    std::array<int, 2> _multiples{1, 1};
    PerChair<CardList> _played;
    PerChair<CardList> _dealt;
    CardList _mine;
    std::vector<Move> _moves;
    Trick _trick;
    Chair _turn = NO_CHAIR;
    Chair _leader = NO_CHAIR;
    double _lastTime = 0;
};

// The order in which a screen must hear one hand, from sitting down to the result.
void checkOrder(const std::vector<std::pair<double, int>>& sequence) {
    // Gives the position of the first message with this opcode, or the length when there is none,
    // so an absent message counts as later than the others.
    const auto first = [&](int opcode) {
        return std::ranges::find(sequence, opcode, &std::pair<double, int>::second) - sequence.begin();
    };
    const auto end = static_cast<std::ptrdiff_t>(sequence.size());
    const auto start = first(SUB_S_GAME_START), result = first(SUB_S_GAME_END);
    // Deal and result must both be there, because their positions are used as indexes and loop
    // bounds below.
    ASSERT_LT(start, end);
    ASSERT_LT(result, end);
    EXPECT_LT(first(SUB_S_SCENE_HEAD), first(TestPlayer::SNAPSHOT)) << "the head comes first";
    EXPECT_LT(first(TestPlayer::SNAPSHOT), start) << "the snapshot before the deal";
    for (auto at = start; at < result; ++at) EXPECT_NE(sequence[at].second, SUB_S_SCENE_HEAD) << "a head mid-hand";
    const auto playing = first(SUB_S_START_OUT_CARD);
    EXPECT_LT(start, playing);
    // The minimum takes whichever comes first, so a hand without a pass is still compared by its
    // first play.
    EXPECT_LT(playing, std::min(first(SUB_S_OUT_CARD), first(SUB_S_PASS))) << "play began before its signal";
    // Nobody plays while the cards are still being dealt on the screen.
    EXPECT_GE(sequence[first(SUB_S_OUT_CARD)].first - sequence[start].first, 3.3 - 0.15);
    EXPECT_LT(first(SUB_S_TODAY_ROUND_INFO), result) << "today's rounds come before the result";
}

class BotHandsTest : public DealerTest {};

TEST_F(BotHandsTest, SeededHandsInEveryModeAreLegalCompleteAndZeroSum) {
    const int hands = handsToRun();
    constexpr std::array MODES{GameMode::JingDian, GameMode::HuoPin, GameMode::QianBian, GameMode::LaiZi};
    std::map<GameMode, int> bombsByMode, contributionsByMode;
    int capped = 0, timeOuts = 0, plays = 0, levels[4]{};
    // A fixed seed, so the small fortunes are the same on each run with the same number of hands.
    Random wealthChoice(99);
    for (int index = 0; index < hands; ++index) {
        // Each mode runs in turn with and without the extra phases, each for a stretch of hands at one table.
        const GameMode mode = MODES[index % 4];
        // Hands 0 to 3 go without the extras and 4 to 7 with them. Little wealth comes every third
        // hand, so within 24 hands each mode meets it both ways.
        const bool extras = index / 4 % 2;
        const HouseRules rules = rulesFor(mode, extras);
        seat(rules);
        // Some tables play for little, so that the wealth held caps the scores.
        const bool ample = index % 3 != 0;
        PerChair<Amount> before{};
        for (const Chair chair : ALL_CHAIRS) {
            at(chair).setWealth(ample ? 10'000'000 : wealthChoice.between(200, 5000));
            before[chair] = at(chair).info.wealth;
        }
        dealer->startHand();
        ASSERT_TRUE(playOut()) << "hand " << index << " never ended";
        // What the shuffle or the grab-first cost is gone before the hand is scored.
        for (const Chair chair : ALL_CHAIRS) before[chair] -= at(chair).paid;
        // The witness fails on a second deal, so the log it reads must cover this hand alone.
        Witness witness(at(0).heard, mode);
        witness.check(rules, before, ample);
        checkOrder(at(0).sequence);
        // Stops at the first bad hand and names it, as plain EXPECT failures would let the run go
        // on.
        if (HasFailure()) FAIL() << "hand " << index << " in mode " << static_cast<int>(mode) << " extras " << extras;
        bombsByMode[mode] += witness.bombs;
        contributionsByMode[mode] += witness.contributions;
        // Adds one for a hand with any capped chair, not one for each such chair.
        capped += witness.capped > 0;
        timeOuts += witness.timeOuts;
        plays += witness.plays;
        // The level is used directly as the index, so slots 1 to 3 are filled and slot 0 stays at
        // zero.
        ++levels[heardBy<msg::GameEnd>(0).back().resultKind];
    }
    // The run covers what it sets out to.
    for (const GameMode mode : MODES) EXPECT_GT(bombsByMode[mode], 0);
    for (const GameMode mode : {GameMode::HuoPin, GameMode::QianBian, GameMode::LaiZi})
        EXPECT_GT(contributionsByMode[mode], 0);
    // Without a capped hand, the checks on small fortunes would have passed with nothing to test.
    EXPECT_GT(capped, 0);
    EXPECT_GT(plays, hands * 20);
    RecordProperty("plays", plays);
    RecordProperty("capped", capped);
    EXPECT_EQ(timeOuts, hands) << "chair 0 should run out of time once in every hand";
    for (const int level : {1, 2, 3}) EXPECT_GT(levels[level], 0) << "level " << level;
}

}  // namespace
}  // namespace qx::local
