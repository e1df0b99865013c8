// The dealer's paid extras: the shuffle race, grab-first, doubling and the card counter.
#include "base/Loop.h"
#include "local/dealer/Bot.h"
#include "local/dealer/Dealer.h"
#include "local/dealer/Scoring.h"

#include <algorithm>

namespace qx::local {

using namespace game;

namespace {

// Seconds.
constexpr double PHASE_GRACE = 0.5;
constexpr double BOT_SHUFFLE_LEAD = 1;  // a bot presses this long before the race ends, so a player can beat it
constexpr double BOT_DOUBLING_TIME = 1.5;

constexpr double BOT_SHUFFLE_CHANCE = 0.3;
constexpr double BOT_BID_CHANCE = 0.05;
constexpr int STRENGTH_TO_DOUBLE = 7;

}  // namespace

// The deadline marks the end of the race, but the deal waits half a second longer so that late
// presses still count. With a race of 5 seconds, a bot may try at 4 and the deal comes at 5.5.
// Only one step can be awaited, so botShuffles has to arrange the deal itself.
void Dealer::startShuffleRace() {
    _phase = Phase::Shuffle;
    _shuffleWon = false;
    const int raceTime = _rules.options.xipaiTime;
    _deadline = theLoop->now() + raceTime;
    tellAll(msg::StartXiPai{perChair([&](Chair chair) { return remaining(chair, Allowance::FreeShuffle); })});
    if (_random.chance(BOT_SHUFFLE_CHANCE))
        await(raceTime - BOT_SHUFFLE_LEAD, &Dealer::botShuffles);
    else
        await(raceTime + PHASE_GRACE, &Dealer::deal);
}

// The draw covers all chairs, so with three bots the chance that one presses is 0.3 * 3/4 = 0.225.
// If it hits a person, the wait of 1 + 0.5 seconds brings the deal to the same moment as without a
// bot's attempt.
void Dealer::botShuffles() {
    const Chair chair = _random.pick(ALL_CHAIRS);
    if (player(chair).isBot())
        awardShuffle(chair);
    else
        await(BOT_SHUFFLE_LEAD + PHASE_GRACE, &Dealer::deal);
}

// Awaiting the deal here replaces the pending bot attempt or the deal at the end of the race, so a
// won race is dealt once, after the animation.
void Dealer::awardShuffle(Chair chair) {
    _shuffleWon = true;
    tellAll(msg::XiPaiSingle{chair});
    await(_rules.options.xipaiAnimationTime, &Dealer::deal);
}

void Dealer::handle(Chair chair, const request::XiPai&) {
    if (_phase != Phase::Shuffle || _shuffleWon) return;
    Player& presser = player(chair);
    // Free shuffles go first. After that the presser must both hold the minimum wealth and manage
    // to pay; if either fails, the race stays open for the others.
    if (remaining(chair, Allowance::FreeShuffle) > 0)
        presser.useAllowance(Allowance::FreeShuffle);
    else if (presser.info.wealth < _rules.options.minBuyXiePaiMoney ||
             !presser.pay(0, _rules.options.xipaiValue, _rules.wealthFloor()))
        return;
    awardShuffle(chair);
}

// Only records the wish and checks that it could be paid; settleBids takes the payment later.
// Several chairs can therefore have a bid standing at once. Besides the shuffle race, a player who
// is ready for the next hand may bid too.
UseToolResult Dealer::bid(Chair chair, int toolId) {
    if (!_rules.options.qiangchuMode) return USE_TOOL_NOT_OFFERED;
    const bool beforeDeal = _phase == Phase::Shuffle || player(chair).info.status == UserStatus::Ready;
    if (!beforeDeal) return USE_TOOL_WRONG_MOMENT;
    if (_stakes[chair].bidTool) return USE_TOOL_ALREADY_ON;
    if (!player(chair).canPay(toolId, _rules.burnerPrice, _rules.wealthFloor())) return USE_TOOL_NOT_ENOUGH_WEALTH;
    _stakes[chair].bidTool = toolId;
    tellAll(msg::QiangChuSingle{chair});
    return USE_TOOL_SUCCESS;
}

// One bidder wins by lot, and only he pays.
std::optional<Chair> Dealer::settleBids() {
    if (!_rules.options.qiangchuMode) return {};
    auto order = ALL_CHAIRS;
    // The shuffled order is the lot: the first bidder in it whose payment succeeds wins, and one
    // who can no longer pay is passed over for the next. Returning at once keeps the rest from
    // being charged.
    _random.shuffle(order);
    for (const Chair chair : order) {
        // A bot makes no request beforehand; it decides here, and only if the order reaches it
        // before someone has won.
        const bool bids = player(chair).isBot() ? _random.chance(BOT_BID_CHANCE) : _stakes[chair].bidTool != 0;
        if (bids && player(chair).pay(_stakes[chair].bidTool, _rules.burnerPrice, _rules.wealthFloor())) return chair;
    }
    return {};
}

// A table without counters still lets players of effective VIP level above 0 use one. Payment is
// the last test, so a request refused for another reason costs nothing.
UseToolResult Dealer::useCounter(Chair chair, int toolId) {
    if (!_rules.cardCounter && player(chair).vip().effective() == 0) return USE_TOOL_NOT_OFFERED;
    if (!isBusy()) return USE_TOOL_NOT_IN_PLAY;
    if (_hand && _hand->isOver()) return USE_TOOL_WRONG_MOMENT;
    if (_stakes[chair].counterTool) return USE_TOOL_ALREADY_ON;
    if (!player(chair).pay(toolId, _rules.counterPrice, _rules.wealthFloor())) return USE_TOOL_NOT_ENOUGH_WEALTH;
    _stakes[chair].counterTool = toolId;
    return USE_TOOL_SUCCESS;
}

void Dealer::switchOnLastingCounters() {
    for (const Chair chair : ALL_CHAIRS) {
        // A reference, so that a counter found among the timed items is kept in the stake, where
        // tools() and useCounter see it. Nothing is paid for it here. A counter already on is just
        // announced.
        int& tool = _stakes[chair].counterTool;
        const auto holds = [&](int itemId) { return player(chair).itemCount(itemId) > 0; };
        if (!tool && _rules.cardCounter && std::ranges::any_of(TIMED_COUNTERS, holds))
            tool = holds(ITEM_CARD_COUNTER) ? ITEM_CARD_COUNTER : ITEM_SINGLE_COUNTER;
        if (tool) tell(chair, msg::UseTool{tool, 1, chair, USE_TOOL_SUCCESS});
    }
}

void Dealer::handle(Chair chair, const request::UseTool& request) {
    const int tool = request.toolId;
    UseToolResult result = USE_TOOL_NOT_OFFERED;
    if (tool == ITEM_CARD_COUNTER || tool == ITEM_SINGLE_COUNTER)
        result = useCounter(chair, tool);
    else if (tool == _rules.options.firstOutCardToolId || tool == _rules.options.firstOutCardToolIdNormal)
        result = bid(chair, tool);
    // Refusals are answered too, and a tool that matches neither kind keeps USE_TOOL_NOT_OFFERED.
    // The count is only echoed; it does not change what is paid.
    tell(chair, msg::UseTool{tool, request.count, chair, result});
}

void Dealer::startDoubling() {
    _phase = Phase::Doubling;
    _deadline = theLoop->now() + _rules.options.doubleTimesTime;
    tellAll(msg::StartDoubleTimes{});
    await(BOT_DOUBLING_TIME, &Dealer::chooseForBots);
}

void Dealer::chooseForBots() {
    for (const Chair chair : ALL_CHAIRS) {
        if (!player(chair).isBot()) continue;
        const bool strong = bot::strength(_hand->logic(), _hand->cardsOf(chair)) >= STRENGTH_TO_DOUBLE;
        _stakes[chair].choice = strong ? DoubleChoice::Double : DoubleChoice::None;
    }
    // Needed here as well as in the DoubleTimes handler: if the people chose before the bots, no
    // further request would come to end the phase. Otherwise the wait runs to the deadline set in
    // startDoubling, plus the grace.
    const bool allChose = std::ranges::all_of(_stakes, [](const Stake& stake) { return stake.choice.has_value(); });
    await(allChose ? 0 : secondsLeft() + PHASE_GRACE, &Dealer::finishDoubling);
}

void Dealer::handle(Chair chair, const request::DoubleTimes& request) {
    if (_phase != Phase::Doubling || _stakes[chair].choice) return;
    Player& chooser = player(chair);
    const TableOptions& options = _rules.options;
    // A plain double costs nothing but needs the minimum wealth. A choice that is not granted is
    // stored as None, which still counts as an answer, so the player cannot try again and the
    // others need not wait for him.
    bool granted = request.choice == DoubleChoice::Double && chooser.info.wealth >= options.minDoubleMoney;
    if (request.choice == DoubleChoice::SuperDouble) {
        // Turns a minimum before paying into one after it: with a minimum of 1000 and a price of
        // 300 the floor is 700. A price above the minimum would make it negative, hence the bound
        // at 0.
        const Amount floor = options.minBuySuperDoubleMoney - _rules.superDoublePrice;
        granted = chooser.pay(options.superDoubleCardId, _rules.superDoublePrice, std::max<Amount>(floor, 0));
    }
    _stakes[chair].choice = granted ? request.choice : DoubleChoice::None;
    if (std::ranges::all_of(_stakes, [](const Stake& stake) { return stake.choice.has_value(); })) finishDoubling();
}

void Dealer::finishDoubling() {
    // Whoever let the time run out counts as not doubling.
    auto choices = perChair([&](Chair chair) { return _stakes[chair].choice.value_or(DoubleChoice::None); });
    // A screen works out its player's multiple from the two chairs beside his, which after an exchange of seats are
    // not his opponents. A bot partner therefore goes along with the chair opposite, and the figure comes out right.
    for (const Chair chair : ALL_CHAIRS) {
        const Chair partner = _hand->partnerOf(chair);
        // If chair 0 has a bot partner in chair 1, that bot takes the choice of chair 2. When the
        // partner already sits opposite, the assignment changes nothing.
        if (!player(chair).isBot() && player(partner).isBot()) choices[partner] = choices[(chair + 2) % 4];
    }
    // The stakes must hold the final choices before the messages go out, because the result below
    // and later snapshots read the doubling from them.
    for (const Chair chair : ALL_CHAIRS) {
        _stakes[chair].choice = choices[chair];
        _stakes[chair].doubling = doublingMultiple(choices[chair]);
    }
    tellAll(msg::DoubleTimesResult{choices, perChair([&](Chair chair) { return _stakes[chair].doubling; })});
    for (const Chair chair : ALL_CHAIRS) tellMultiples(chair);
    startPlay();
}

}  // namespace qx::local
