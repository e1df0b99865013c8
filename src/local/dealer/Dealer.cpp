/*
 * Runs the hands of one table as a chain of steps, where a single awaited step carries the hand
 * from the deal through the turns to the settlement. Requests of players and steps run by the
 * clock meet in play and pass, which let the Hand judge the move, tell the chairs and start the
 * next turn. _phase decides which requests count, and _stakes holds what each chair has gathered
 * in the current hand. settle books the result and clears both before it reports the end.
 */
#include "local/dealer/Dealer.h"

#include "base/Log.h"
#include "base/Loop.h"
#include "base/Settings.h"
#include "dravelune/models/core/rules/Protocol.h"
#include "local/dealer/Bot.h"
#include "local/dealer/FixedDeal.h"
#include "local/dealer/Scoring.h"

#include <algorithm>
#include <cmath>

namespace qx::local {

using namespace game;

namespace {

// Seconds. The first four are what the table screen needs for its animations.
constexpr double DEAL_TIME = 3.3;
// Added to the deal only in the mode with wild cards.
constexpr double WILD_REVEAL_TIME = 2.8;
constexpr double FIRST_LEAD_PAUSE = 1.2;
constexpr double BOMB_PAUSE = 0.8;
constexpr double LAST_PLAY_PAUSE = 0.8;
// After the trick's last pass, a moment before the next lead.
constexpr double TRICK_OVER_PAUSE = 1;
// A bot waits a random time between these two before it acts.
constexpr double QUICKEST_BOT = 0.7;
constexpr double SLOWEST_BOT = 1.5;
constexpr double AUTO_PLAY_TIME = 0.8;
// The player's own clock runs out first, so that the screen's automatic pass arrives in time.
constexpr double CLOCK_GRACE = 1;

// A loser whose turns were played for him this often is marked for it in the result.
constexpr int TOO_MANY_AUTO_TURNS = 10;
// The level at which a hand for wealth also gives its winners tickets.
constexpr int TOP_LEVEL = 3;
// Stands in for a player's holdings where no money is played for, so that no loss is cut short.
constexpr Amount UNLIMITED = INT32_MAX;

// A table's deals and its bots' pace and choices come from a chance of its own: the one the settings fix, so that a
// hand plays the same whatever drew chances before it, or else one drawn from the run's.
std::uint64_t tableSeed() {
    // Only a positive setting fixes the seed; 0, or having no settings at all, leaves it to
    // chance.
    const std::int64_t fixed = theSettings ? theSettings->int64("server.deal_seed") : 0;
    return fixed > 0 ? static_cast<std::uint64_t>(fixed) : theRandom->next();
}

}  // namespace

Dealer::Dealer(const HouseRules& rules, const Seats& seats)
    : _rules(rules), _seats(seats), _random(tableSeed()) {}

// Does nothing for an empty seat or a bot, so callers can address every chair without asking who
// sits there.
void Dealer::tell(Chair chair, const ServerMessage& message) const {
    if (!_seats[chair] || player(chair).isBot()) return;
    auto [opcode, body] = protocol::encode(message);
    player(chair).send(room_notice::Game{{opcode, std::move(body)}});
}

void Dealer::tellAll(const ServerMessage& message) const {
    for (const Chair chair : ALL_CHAIRS) tell(chair, message);
}

// A message that cannot be decoded is logged and dropped. Otherwise its type picks the matching
// handle overload.
void Dealer::receive(Chair chair, const ClientPacket& packet) {
    const auto message = protocol::decodeClientMessage(packet.subOpcode, packet.body);
    if (!message) return log::warn("dealer: malformed message {} from chair {}", packet.subOpcode, chair);
    std::visit([&](const auto& request) { handle(chair, request); }, *message);
}

// Renewing _awaited drops the step that was waiting, so at most one is pending. A play made in
// time relies on this to cancel the time-out of its own turn.
void Dealer::await(double seconds, void (Dealer::*step)()) {
    _awaited.renew();
    theLoop->after(&_awaited, seconds, [this, step] { (this->*step)(); });
}

// Rounds up, so 0.2 seconds still read as 1, and a deadline gone by reads as 0.
int Dealer::secondsLeft() const { return std::max(0, static_cast<int>(std::ceil(_deadline - theLoop->now()))); }

void Dealer::vacate(Chair chair) {
    _stakes[chair] = {};
    // Clears the likes of the whole table, not just of this chair, while the other two lines touch
    // only the chair that was left.
    _mayLike = {};
    _sceneSent[chair] = false;
}

void Dealer::startHand(DealWishes wishes) {
    // The table must be idle and have no empty seat; the code below uses every player unasked.
    assert(!isBusy() && std::ranges::count(_seats, nullptr) == 0);
    // A fixed deal for these seats takes the place of the caller's wishes.
    if (auto fixed = theFixedDeals ? theFixedDeals->take(_seats) : std::nullopt) wishes = std::move(*fixed);
    _wishes = std::move(wishes);
    _mayLike = {};
    // A screen learns its chair from the snapshot, and reads the deal by it.
    for (const Chair chair : ALL_CHAIRS)
        if (!player(chair).isBot() && !_sceneSent[chair]) sendScene(chair);
    // Taken before the hand moves any money, since startPlay reports this figure.
    for (const Chair chair : ALL_CHAIRS) _stakes[chair].startMoney = player(chair).info.wealth;
    tellAll(equipmentAndFee());
    tellAll(msg::AristocratInfo{aristocrats()});
    if (_rules.options.playWithXiPai)
        startShuffleRace();
    else
        deal();
}

void Dealer::deal() {
    _phase = Phase::Dealing;
    // Must come before the cards are dealt, because whoever won the bidding becomes the wished
    // leader.
    const auto grabber = settleBids();
    if (grabber) _wishes.leader = grabber;
    const GameMode mode = _rules.table.playMode;
    _hand.emplace(mode, dealCards(_random, mode, _rules.unshuffled, _wishes));

    for (const Chair chair : ALL_CHAIRS) {
        msg::GameStart start{_hand->turn(), _hand->wildRank(), _hand->cardsOf(chair), _hand->seating()};
        if (_rules.table.canSeeFriendCard) start.partner = partnerCards(chair);
        tell(chair, start);
    }
    // The start of a hand wipes these from the players' screens.
    switchOnLastingCounters();
    for (const Chair chair : ALL_CHAIRS)
        if (_stakes[chair].autoPlay) tellAll(msg::TuoGuan{chair, true});
    if (std::ranges::any_of(_stakes, &Stake::muted)) tellAll(msg::AristocratInfo{aristocrats()});
    if (grabber) tellAll(msg::QiangChuResult{*grabber});

    const double animation = DEAL_TIME + (mode == GameMode::LaiZi ? WILD_REVEAL_TIME : 0);
    // Covers the animation and the time for the first lead, so that secondsLeft already makes
    // sense during the deal.
    _deadline = theLoop->now() + animation + _rules.table.outCardTime;
    await(animation, _rules.options.playWithDoubleMode ? &Dealer::startDoubling : &Dealer::startPlay);
}

// Reached from the clock or from a lead made early; in the latter case startTurn replaces the step
// that would have come here again.
void Dealer::startPlay() {
    _phase = Phase::Playing;
    for (const Chair chair : ALL_CHAIRS) tell(chair, msg::StartOutCard{_stakes[chair].startMoney});
    startTurn(FIRST_LEAD_PAUSE);
}

// Arms the step that ends this turn: an automatic play for a bot or a chair on auto-play, or else
// the time-out. The pause lengthens the wait but not the deadline. With 20 seconds allowed for the
// first lead and its pause of 1.2, the time-out comes after 22.2 seconds while the deadline stands
// at 20.
void Dealer::startTurn(double pause) {
    const Chair chair = _hand->turn();
    const bool firstLead = _hand->acted() == PerChair<bool>{};
    const int allowed = firstLead ? _rules.table.outCardTime : _rules.table.followCardTime;
    _deadline = theLoop->now() + allowed;
    if (player(chair).isBot())
        await(pause + _random.real(QUICKEST_BOT, SLOWEST_BOT), &Dealer::playAutomatically);
    else if (_stakes[chair].autoPlay)
        await(pause + AUTO_PLAY_TIME, &Dealer::playAutomatically);
    else
        await(pause + allowed + CLOCK_GRACE, &Dealer::onTurnTimeOut);
}

void Dealer::onTurnTimeOut() {
    const Chair chair = _hand->turn();
    const int extraTime = _rules.options.outCardDelayTime;
    // The exchange stands last so that a chair is marked only when it really gets the extra time,
    // which happens once in a hand.
    if (extraTime > 0 && player(chair).vip().effective() > 0 && !std::exchange(_stakes[chair].extraTimeUsed, true)) {
        tellAll(msg::AristocratDelay{});
        _deadline = theLoop->now() + extraTime;
        return await(extraTime, &Dealer::onTurnTimeOut);
    }
    setAutoPlay(chair, true);
}

// Does nothing between hands or when the state is already as asked. The clock is touched only if
// it is this chair's turn: switching on plays shortly, and switching off gives back what is left
// of the turn.
void Dealer::setAutoPlay(Chair chair, bool on) {
    if (!isBusy() || std::exchange(_stakes[chair].autoPlay, on) == on) return;
    tellAll(msg::TuoGuan{chair, on});
    if (_phase != Phase::Playing || _hand->turn() != chair) return;
    if (on)
        await(AUTO_PLAY_TIME, &Dealer::playAutomatically);
    else
        await(secondsLeft() + CLOCK_GRACE, &Dealer::onTurnTimeOut);
}

// Marks auto-play that was set for an absent player, to tell it from auto-play he chose himself. A
// chair already on auto-play is left unmarked.
void Dealer::playForAbsent(Chair chair) {
    if (!isBusy() || _stakes[chair].autoPlay) return;
    _stakes[chair].autoPlayForAbsence = true;
    setAutoPlay(chair, true);
}

void Dealer::playAutomatically() {
    const Chair chair = _hand->turn();
    // Adds 1 only for a chair on auto-play, so the turns of a bot are not counted.
    _stakes[chair].autoTurns += _stakes[chair].autoPlay;
    const CardList cards = bot::choosePlay(bot::viewOf(*_hand, chair));
    // No cards mean a pass.
    if (!(cards.empty() ? pass(chair) : play(chair, cards))) log::error("dealer: a bot chose an illegal play");
}

bool Dealer::play(Chair chair, const CardList& cards) {
    // Must be read before the play, since announceBomb compares it with the multiple afterwards.
    const int multipleBefore = bombMultiple(*_hand, chair);
    if (!_hand->play(chair, cards)) return false;

    const Play made = _hand->trick().play;
    // Once the hand is over nobody is next, so the message names the player himself.
    tellAll(msg::OutCard{_hand->isOver() ? chair : _hand->turn(), chair, made, cards, _hand->isOver()});
    if (isBombKind(made.type)) announceBomb(chair, multipleBefore);
    if (_hand->cardsOf(chair).empty()) announcePlace(chair);

    if (_hand->isOver())
        await(LAST_PLAY_PAUSE, &Dealer::settle);
    else
        startTurn(isBombKind(made.type) ? BOMB_PAUSE : 0);
    return true;
}

bool Dealer::pass(Chair chair) {
    if (!_hand->pass(chair)) return false;
    tellAll(msg::Pass{_hand->turn(), chair, _hand->trickLeader(), _hand->connected()});
    // No trick leader after a pass means that the trick has ended and the next turn is a lead.
    startTurn(_hand->trickLeader() == NO_CHAIR ? TRICK_OVER_PAUSE : 0);
    return true;
}

void Dealer::announceBomb(Chair chair, int multipleBefore) {
    ++_stakes[chair].bombs;
    // The multiples are sent again only if this bomb raised them.
    if (bombMultiple(*_hand, chair) > multipleBefore)
        for (const Chair listener : ALL_CHAIRS) tellMultiples(listener, chair);

    // The payments are limited by what the players hold now, so earlier contributions must already
    // be added in. No change for the bomber means that nothing was paid.
    const auto changes = contributionFor(*_hand, chair, _rules.table.baseScore, holdings());
    if (changes[chair] == 0) return;
    for (const Chair each : ALL_CHAIRS) _stakes[each].contribution += changes[each];
    tellAll(msg::ContributeScore{chair, changes, perChair([&](Chair each) { return _stakes[each].contribution; })});
}

void Dealer::announcePlace(Chair chair) {
    // The places of those who are left with cards come with the result.
    tellAll(msg::UpdateRank{
        perChair([&](Chair each) { return _hand->cardsOf(each).empty() ? _hand->places()[each] : 0; })});
    // Whoever is out may watch his partner's cards, as long as the hand goes on.
    if (!_hand->isOver() && _rules.table.canSeeFriendCard) tell(chair, partnerCards(chair));
}

// What a player can still lose: with a score of 10000, a fee of 500 and contributions of -2000 so
// far, it is 7500.
PerChair<Amount> Dealer::holdings() const {
    return perChair([&](Chair chair) {
        return _rules.playsForMoney() ? player(chair).info.score - _rules.fee + _stakes[chair].contribution : UNLIMITED;
    });
}

// Works out the result, books it, and only then fills in the balances. The hand is read through a
// reference, so everything needed from it must be taken before the reset.
void Dealer::settle() {
    const Hand& hand = *_hand;
    const auto doubling = perChair([&](Chair chair) { return _stakes[chair].doubling; });
    const Scores result = scoreHand(hand, _rules.table.baseScore, doubling, holdings());
    const bool ticketWin = hand.level() == TOP_LEVEL && _rules.scoreType == ScoreType::WEALTH;

    // Each chair is told what the hand credits it, the table's fee taken, so that the result's figures add up to
    // the change of its balance.
    const auto credited = [&](const PerChair<Amount>& scores) {
        return perChair([&](Chair chair) { return scores[chair] - _rules.fee; });
    };
    msg::GameEnd end{.scores = credited(result.scores),
                     .userRank = hand.places(),
                     .handCards = hand.allCards(),
                     .resultKind = hand.level(),
                     .finalState = result.finalStates,
                     .dianzanOddCount = perChair([&](Chair chair) { return remaining(chair, Allowance::Like); }),
                     .reserved5 = PerChair<std::int64_t>{},
                     .maxWinScore = credited(result.unlimited)};
    for (const Chair chair : ALL_CHAIRS) {
        const Stake& stake = _stakes[chair];
        const bool won = hand.hasWon(chair);
        end.contributeScore[chair] = stake.contribution;
        end.loseFlags[chair] = !won;
        end.tickets[chair] = won && ticketWin;
        // Does not overwrite a final state that the scoring has already given.
        if (!won && end.finalState[chair] == FinalState::None && stake.autoTurns >= TOO_MANY_AUTO_TURNS)
            end.finalState[chair] = FinalState::TooMuchAutoPlay;
    }
    // Every player's change and the private room's round are kept together, so that no round stands without its
    // wealth or the other way round. The room counts the round only once it is written.
    const auto booking = [&] {
        bool kept = true;
        for (const Chair chair : ALL_CHAIRS)
            kept = player(chair).book({.change = result.scores[chair] + _stakes[chair].contribution,
                                       .fee = _rules.fee,
                                       .tickets = end.tickets[chair],
                                       .won = hand.hasWon(chair),
                                       .place = hand.places()[chair],
                                       .bombs = _stakes[chair].bombs}) &&
                   kept;
        if (!kept || !onBoxRound) return kept;
        const auto changes = perChair([&](Chair chair) { return end.scores[chair] + end.contributeScore[chair]; });
        const auto record = onBoxRound(changes, perChair([&](Chair chair) { return hand.hasWon(chair); }));
        if (record) boxRecord = *record;
        return record.has_value();
    };
    // If bookAtOnce is set, it runs the booking; otherwise the booking runs directly. A failure is
    // logged, and the players still get their result.
    if (!(bookAtOnce ? bookAtOnce(booking) : booking())) log::error("dealer: the hand could not be booked");
    end.box = boxRecord;
    // Comes after the booking, so that the totals show the new balances.
    for (const Chair chair : ALL_CHAIRS) {
        end.totalScores[chair] = player(chair).info.score;
        if (_rules.playsForMoney()) tell(chair, player(chair).today());
        if (hand.hasWon(chair) && hand.places()[chair] == 1 && ticketWin) tell(chair, msg::FlowerInteraction{});
        _lastPartners[chair] = hand.partnerOf(chair);
    }

    ++_handsPlayed;
    // The table is freed before the callbacks run, so that a new hand can be started from them;
    // the message was filled beforehand.
    _phase = Phase::Free;
    _hand.reset();
    _stakes = {};
    _mayLike.fill(true);
    onHandBooked();
    tellAll(end);
    onHandOver();
}

void Dealer::handle(Chair chair, const request::OutCard& request) {
    // A quick player may lead the moment that his own screen has finished dealing.
    const bool early = _phase == Phase::Dealing && !_rules.options.playWithDoubleMode;
    if (_phase != Phase::Playing && !early) return;

    // Positions count within the hand as the server holds it. The cards are copied out first,
    // because playing them changes that hand.
    const CardList& held = _hand->cardsOf(chair);
    CardList cards;
    for (const int position : request.positions) {
        if (std::cmp_greater_equal(position, held.size()) || std::ranges::count(request.positions, position) > 1)
            return log::warn("dealer: chair {} named a card that it does not hold", chair);
        cards.push_back(held[position]);
    }
    // The legality check comes before startPlay, so that a refused early lead leaves the deal
    // running.
    if (chair != _hand->turn() || !_hand->logic().canPlay(cards, _hand->trick()))
        return log::warn("dealer: refused a play of chair {}", chair);
    if (early) startPlay();
    play(chair, cards);
}

void Dealer::handle(Chair chair, const request::Pass&) {
    // The phase is tested first because outside of play there may be no hand to pass in.
    if (_phase != Phase::Playing || !pass(chair)) log::info("dealer: refused a pass of chair {}", chair);
}

void Dealer::handle(Chair chair, const request::TuoGuan& request) {
    // The player has spoken for himself, so auto-play no longer counts as set for his absence.
    _stakes[chair].autoPlayForAbsence = false;
    setAutoPlay(chair, request.on);
}

}  // namespace qx::local
