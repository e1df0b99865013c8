// The turn clock: how long a turn runs, where the clock stands, and what the player's own time-out does.
#include "dravelune/views/GameData.h"
#include "dravelune/views/GameLayer.h"
#include "dravelune/views/GameSoundMgr.h"
#include "dravelune/views/TableZones.h"
#include "dravelune/views/clock/ClockNode.h"
#include "dravelune/views/models/GameCache.h"

#include <algorithm>

namespace qx::game {

namespace {
// The length of a turn also serves as its kind: onUserOutTime() tells a short turn by this very
// number, and 0 and 1 by theirs. A new length must not collide with them.
constexpr int SHORT_TURN = 3;
constexpr int FALLBACK_SECONDS = 15;
constexpr int FEW_CARDS = 3;
}  // namespace

int GameLayer::getOutCardTime(int seconds, bool haveResult, ViewSeat view) {
    if (view != MY_VIEW) return seconds;
    const GameData& table = *theGameData;
    GameClient* client = table.getClient();
    const ViewSeat leader = table.getTurnWinViewId();
    if (!haveResult && isView(leader)) {
        const int held = table.handCardsCount(MY_VIEW);
        if (static_cast<int>(table.outCards(leader).size()) <= held) return SHORT_TURN;
        if (client && client->GetUserTuoGuan(client->GetCurChairId())) return 0;
        return held < FEW_CARDS ? 1 : SHORT_TURN;
    }
    // Nobody leads and all hands are shown: the client's full time replaces even a shortened one.
    if (!isView(leader) && table.isAllShowHand() && client) return client->GetOutCardTime();
    return seconds;
}

void GameLayer::startOutCardTimer(int seconds, ViewSeat view) {
    if (!isView(view)) return;
    // This shortens a free lead as well, which getOutCardTime() would otherwise pass through
    // unchanged.
    if (view == MY_VIEW && !data().isHaveResult()) seconds = SHORT_TURN;
    if (!GameCache::isFriendRoomByLobby()) stopOutCardTimer();
    clockSeatToMove(view);
    const int time = getOutCardTime(seconds, data().isHaveResult(), view);
    _clock->startClock(time,
                       {this,
                        [this, view, time] {
                            // The time is handed on as it was set, because onUserOutTime() chooses
                            // its action by it. Another seat's time-out does nothing here.
                            if (view == MY_VIEW) onUserOutTime(time);
                        }},
                       time == SHORT_TURN);
    showOpPanel(view == MY_VIEW);
    updateHandCards(PARTNER_VIEW);
    data().setIsPlaySendCardsAni(false);
}

// The seat to move starts with no pass mark and no play: another seat's clock stands where its plays begin, and
// would cover the previous one.
void GameLayer::clockSeatToMove(ViewSeat view) {
    _passImages[view]->setVisible(false);
    _outCards[view]->clearCards();
    _outCards[view]->clearlabel();
    placeClock(view);
}

// My clock stands between the buttons, 10 over the play button's middle; another seat's where its played cards go.
void GameLayer::placeClock(ViewSeat view) {
    if (!isView(view)) return;
    const Vec2 place = view == MY_VIEW ? _opLayout->convertToWorldSpace(
                                             {_clockAnchor->position().x, _outBtn->position().y + zones::CLOCK_RISE})
                                       : _outLayouts[view]->convertToWorldSpace({});
    _clock->setPosition(convertToNodeSpace(place));
}

void GameLayer::stopOutCardTimer() {
    _clock->stopClock();
    showOpPanel(false);
}

void GameLayer::startFallbackClock(ViewSeat view) {
    if (!isView(view)) {
        showOpPanel(false);
        return;
    }
    clockSeatToMove(view);
    // Fifteen is none of the special lengths, so my time-out here takes the last branch of
    // onUserOutTime().
    _clock->startClock(FALLBACK_SECONDS, {this, [this, view] {
                                              if (view == MY_VIEW) onUserOutTime(FALLBACK_SECONDS);
                                          }});
    showOpPanel(view == MY_VIEW);
}

// Acts for me when my clock runs out. Turns of 0 and 1 s pass. A short turn passes when there is a
// play to beat, and on a free lead tries the whole hand, except in a friend room.
void GameLayer::onUserOutTime(int seconds) {
    GameClient* client = data().getClient();
    if (!client) return;
    std::size_t longest = 0;
    for (const CardList& hint : data().getTipResult()) longest = std::max(longest, hint.size());
    const bool freeLead = data().getTurnWinViewId() == ViewSeat::INVALID;
    if (seconds == 0 || seconds == 1) {
        client->SendPass();
    } else if (seconds == SHORT_TURN) {
        if (!freeLead)
            client->SendPass();
        else if (!GameCache::isFriendRoomByLobby())
            autoOutCard();
    } else if ((_isOnActive || data().handCardsCount(MY_VIEW) == static_cast<int>(longest)) && freeLead) {
        autoOutCard();
    }
    _isOnActive = false;
    _handCards[MY_VIEW]->setAllCardsShoot(false);
}

// Plays the hand only if all of it forms one play; otherwise nothing is sent. It needs a client,
// which onUserOutTime() has checked.
void GameLayer::autoOutCard() {
    playGameEffect(GameSoundMgr::Effect::CLICK);
    GameClient* client = data().getClient();
    const CardList hand = data().getMyHandCard();
    const Play play = client->GetGameLogic().GetCardType(hand, client->GetTurnWinCardType());
    if (!play) return;
    CardView* mine = _handCards[MY_VIEW];
    mine->setCardsShootByCardTable(hand, true);
    const CardList raised = mine->getShootedCardsByOrder();
    // The raised cards carry the view's order, so they are preferred to the data's; the plain hand
    // is used if none was raised.
    client->SendOutCard(play, raised.empty() ? hand : raised);
}

}  // namespace qx::game
