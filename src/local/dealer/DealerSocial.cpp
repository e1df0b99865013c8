// The dealer's part in chat, likes, mutes and kicks.
#include "base/Loop.h"
#include "local/dealer/Dealer.h"

#include <algorithm>

namespace qx::local {

using namespace game;

namespace {

constexpr int FREE_SHUFFLES = 3;
constexpr int LIKES = 5;
// A player of effective level 3 may mute 3 * 2 = 6 times a day.
constexpr int MUTES_PER_VIP_LEVEL = 2;
constexpr int VIP_LEVEL_TO_KICK = 2;
constexpr Amount LIKE_REWARD = 50;

constexpr int FIRST_FACE = 51;
constexpr int LAST_FACE = 58;
constexpr double BOT_REPLY_CHANCE = 0.3;
constexpr double BOT_REPLY_TIME = 2;

}  // namespace

// Gives the day's full allowance before use. The chair must be occupied, because the player is
// read before the switch. Kicks start at level 2 and then equal the level, so level 1 gets none
// and level 3 gets three.
int Dealer::allowed(Chair chair, Allowance allowance) const {
    const int level = player(chair).vip().effective();
    switch (allowance) {
    case Allowance::FreeShuffle: return FREE_SHUFFLES;
    case Allowance::Like: return LIKES;
    case Allowance::Mute: return level * MUTES_PER_VIP_LEVEL;
    case Allowance::Kick: return level >= VIP_LEVEL_TO_KICK ? level : 0;
    }
    return 0;
}

// An empty chair has nothing left, so callers may ask about all four chairs. The lower bound
// matters when a level falls during the day: 6 mutes used against an allowance of now 4 gives 0,
// not -2.
int Dealer::remaining(Chair chair, Allowance allowance) const {
    return _seats[chair] ? std::max(0, allowed(chair, allowance) - player(chair).usedToday(allowance)) : 0;
}

PerChair<AristocratState> Dealer::aristocrats() const {
    return perChair([&](Chair chair) {
        const Vip vip = _seats[chair] ? player(chair).vip() : Vip{};
        return AristocratState{vip.level, remaining(chair, Allowance::Mute), vip.active, !_stakes[chair].muted};
    });
}

void Dealer::handle(Chair chair, const request::ShortMsg& request) {
    if (_stakes[chair].muted) return;
    tellAll(msg::ShortMsg{chair, request.messageId});
    if (!_random.chance(BOT_REPLY_CHANCE)) return;
    // The replier is drawn from all four chairs, the sender's included, so the draw often lands on
    // someone who stays silent. Seat, bot and mute are tested when the timer fires, since all
    // three can change in those two seconds.
    theLoop->after(this, BOT_REPLY_TIME, [this, replier = _random.pick(ALL_CHAIRS)] {
        if (_seats[replier] && player(replier).isBot() && !_stakes[replier].muted)
            tellAll(msg::ShortMsg{replier, _random.between(FIRST_FACE, LAST_FACE)});
    });
}

void Dealer::handle(Chair chair, const request::DianZan&) {
    // The allowance is tested first, so a refused like leaves _mayLike as it was. The exchange
    // then uses the permission up, and a second request does nothing until it is granted again.
    if (remaining(chair, Allowance::Like) == 0 || !std::exchange(_mayLike[chair], false)) return;
    const Chair partner = _lastPartners[chair];
    player(chair).useAllowance(Allowance::Like);
    player(partner).reward(LIKE_REWARD);
    tell(partner, msg::DianZanResult{LIKE_REWARD});
}

void Dealer::handle(Chair chair, const request::ForbidTalk& request) {
    const Chair target = request.chair;
    if (!isBusy() || !isChair(target) || _stakes[target].muted || remaining(chair, Allowance::Mute) == 0) return;
    // Equal levels protect each other, which also stops a player from muting himself. The
    // allowance is spent only after this last check.
    if (player(target).vip().effective() >= player(chair).vip().effective()) return;
    player(chair).useAllowance(Allowance::Mute);
    _stakes[target].muted = true;
    tellAll(msg::ForbidTalkResult{.chair = chair, .mutedChair = target, .players = aristocrats()});
}

void Dealer::tellKicksLeft(Chair chair) const {
    const int kicks = allowed(chair, Allowance::Kick);
    tell(chair, msg::UpdateKickPlayerTimes{kicks, kicks - remaining(chair, Allowance::Kick)});
}

// The target is checked first because later steps read his player, and the caller takes
// KICK_PLAYER_NO_TARGET to mean that there is nobody to name.
KickPlayerResult Dealer::judgeKick(Chair kicker, Chair target) const {
    if (!isChair(target) || !_seats[target] || target == kicker) return KICK_PLAYER_NO_TARGET;
    if (_rules.serverSeats) return KICK_PLAYER_NOT_HERE;
    if (isBusy()) return KICK_PLAYER_IN_HAND;
    if (allowed(kicker, Allowance::Kick) == 0) return KICK_PLAYER_NEEDS_VIP;
    if (remaining(kicker, Allowance::Kick) == 0) return KICK_PLAYER_NONE_LEFT;
    if (player(target).vip().effective() >= player(kicker).vip().effective()) return KICK_PLAYER_OUTRANKED;
    return KICK_PLAYER_SUCCESS;
}

void Dealer::handle(Chair chair, const request::KickPlayer& request) {
    const Chair target = request.chair;
    const KickPlayerResult result = judgeKick(chair, target);
    const PlayerId kickerId = player(chair).info.id;
    const PlayerId kickedId = result == KICK_PLAYER_NO_TARGET ? 0 : player(target).info.id;
    // Spent before tellKicksLeft, so that the count sent below includes this kick.
    if (result == KICK_PLAYER_SUCCESS) player(chair).useAllowance(Allowance::Kick);
    // A screen counts a kick off on every answer, so the true count comes after it.
    tell(chair, msg::KickPlayerResult{kickerId, kickedId, result});
    tellKicksLeft(chair);
    if (result != KICK_PLAYER_SUCCESS) return;
    tellAll(msg::KickPlayer{kickerId, kickedId});
    onKick(chair, target);
}

}  // namespace qx::local
