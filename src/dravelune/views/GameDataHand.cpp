// The hand cycle: what the table state takes from each of the game client's events, and what it tells the views.
#include "base/Random.h"
#include "base/Text.h"
#include "dravelune/views/GameConfigMgr.h"
#include "dravelune/views/GameData.h"
#include "dravelune/views/TableRoutes.h"
#include "host/channel/AnalyticsMgr.h"

namespace qx::game {

namespace {
// Item ids for handleFlowerInteraction, sent in the same event and place as the itemId of
// handleInteractiveItem2, so each must be an id the views can show as an interactive item.
constexpr int FLOWERS[] = {1011, 1013, 1015};
}  // namespace

void GameData::handleShortMsg(Chair chair, int messageId) {
    // A chair with no seat in the views gives an invalid view, and its message is dropped instead
    // of being posted with a bad index.
    if (const ViewSeat view = chairToView(chair); isView(view))
        postEvent(GameEvents::GAME_EVENT_SHORT_MSG, view, messageId);
}

// The multiples come as doubles, as a half multiple may; the views show whole ones.
void GameData::handleUpdateBombTimes(double win, double lose, Chair chair, double winRatio, double loseRatio) {
    // The casts cut toward zero and do not round, so a multiple of 2.5 reaches the views as 2. The
    // two ratios are handed on as they came, fraction included.
    postEvent(GameEvents::GAME_EVENT_UPDATE_BOMB_TIMES,
              BombTimesChange{static_cast<int>(win), static_cast<int>(lose), chair, winRatio, loseRatio});
}

void GameData::handleAllUseTool() {
    resetUserFrame();
    postEvent(GameEvents::GAME_EVENT_ALL_USE_TOOL);
}

// The server's u16 field is the count used; the last value is the answer, 0 for success.
void GameData::handleUseToolResult(int toolId, int, Chair chair, UseToolResult result) {
    // Results for other chairs are ignored. The test is on raw chairs, so it depends on _myChairId
    // being current; the start and end of a hand, the frame init and an agreed seat exchange each
    // read it again.
    if (chair == _myChairId) postEvent(GameEvents::EVENT_USE_TOOL_RESULT, ToolUseResult{result, chair, toolId});
}

void GameData::handleGameShuffleStart() {
    // The hand counts as started from the shuffle on, before handleGameStart has loaded any cards.
    // handleGameEnd and handleFrameInitComplete clear the flag.
    _isGameStart = true;
    postEvent(GameEvents::GAME_EVENT_GAME_SHUFFLE);
}

void GameData::handleGameShufflePlay() { postEvent(GameEvents::GAME_EVENT_SHUFFLE_PLAY); }

void GameData::handleDoubleTimesResult() { postEvent(GameEvents::EVENT_DOUBLE_TIMES_RESULT); }

void GameData::handleDoubleTimes() {
    _isGameStart = true;
    postEvent(GameEvents::EVENT_START_DOUBLE_TIMES);
    // The doubling node is opened after its event has been posted. rebuildRunningHand repeats this
    // pair for a player who comes back during the doubling scene, so a change here belongs there
    // too.
    ROUTE_DOUBLE_MODE_NODE.open();
}

void GameData::handleGameStartOutCard() {
    postEvent(GameEvents::EVENT_START_OUT_CARD);
    postEvent(GameEvents::EVENT_SEND_CARDS_END);
}

void GameData::handleGameDianZanResult(Amount amount) {
    postEvent(GameEvents::TIP_EVENT_ZAN, text::fill(theGameConfigMgr->text("GAME_RESULT_TIP_ZAN"), amount));
}

// The partner throws the flower to the local player.
void GameData::handleFlowerInteraction() {
    postEvent(GameEvents::EVENT_INTERACTIVE_ITEM2, PARTNER_VIEW, MY_VIEW, theRandom->pick(FLOWERS));
}

// The card table takes the length of the extra clock from the table's settings.
void GameData::handleGameEventAristocratDelayTime(int) { postEvent(GameEvents::EVENT_ARISTOCRAT_DELAY); }

void GameData::handleGameEventQiangChuSingle(Chair chair) { postEvent(GameEvents::EVENT_QIANGCHU_SINGLE, chair); }

void GameData::handleGameEventQiangChuResult(Chair curChair) {
    // The turn is read from the client, while curChair only travels on in the event. It has to be
    // stored before updateMyHints, which decides by _curViewId whether there is anything to work
    // out.
    _curViewId = chairToView(_client->GetCurChairId());
    updateMyHints();
    postEvent(GameEvents::EVENT_QIANGCHU_RESULT, curChair);
}

void GameData::handleGameEventUpdateQianChu() {
    postEvent(GameEvents::EVENT_UPDATE_CAN_QIANGCHU, _client->GetCanQiangChu());
}

void GameData::handleGameEventUpdateKickTimes(int maximum, int used, int remaining) {
    // Kept so that handleGameEventKickPlayerResult can count down from it until the next update
    // brings a new figure.
    _lastPlayerRestKickTimes = remaining;
    postEvent(GameEvents::EVENT_UPDATE_KICK_TIMES, maximum, used, remaining);
}

void GameData::handleGameEventKickPlayer(PlayerId kickerId, PlayerId kickedId) {
    postEvent(GameEvents::EVENT_KICK_PLAYER, kickerId, kickedId);
}

// Works out the local player's possible plays, and does so only on his own turn; on another's turn
// the earlier _isHaveResult simply stays. Callers must first store the new turn, and whatever
// cards and leading seat the event changed, or the hints would answer the previous state.
void GameData::updateMyHints() {
    if (_curViewId != MY_VIEW) return;
    _isHaveResult = getIsHaveResult();
    getHintCards();
}

void GameData::handleGameStart() {
    // The reset comes before everything else here, since it would otherwise undo the values the
    // following lines store for the new hand.
    resetGameUserData(true);
    _isGameStart = true;
    _myChairId = chairOf(_myself.get());
    _userLeft = false;
    for (Chair chair : ALL_CHAIRS) {
        const ViewSeat view = chairToView(chair);
        if (!isView(view)) continue;
        _handCardsCount[view] = _client->GetUserHandCardsCount(chair);
        _handCards[view] = _client->GetUserHandCards(chair);
    }
    // Sorting waits until the loop has loaded the hands, and the hints further down wait for the
    // sorted hand and the new turn.
    sortHandCard();
    restartGroups();
    _curViewId = chairToView(_client->GetCurChairId());
    updateMyHints();
    // The two holders of the turned-up card, as the seats show them now.
    PerChair<ViewSeat> seatOf;
    // Every chair begins without a seat, so a chair whose user is in none of the views is still
    // INVALID after the loop. The map is built from the users actually seated and not from
    // chairToView.
    seatOf.fill(ViewSeat::INVALID);
    for (ViewSeat view : ALL_VIEWS)
        if (const Chair chair = chairOf(getGameUser(view)); isChair(chair)) seatOf[chair] = view;
    const Chair one = _client->GetOneBrightChairId();
    const Chair two = _client->GetTwoBrightChairId();
    // This flag also guards the two lookups below: seatOf is indexed by one and two only when both
    // are real chairs.
    _needExchange = isChair(one) && isChair(two);
    _oneBrightCardViewId = _needExchange ? seatOf[one] : ViewSeat::INVALID;
    _twoBrightCardViewId = _needExchange ? seatOf[two] : ViewSeat::INVALID;
    // Two valid chairs are not enough, since both holders must also be found in a view. If chair
    // one is seated and chair two is not, the first view id stays set while the exchange is called
    // off, so readers should go by _needExchange and not by a single id.
    if (!isView(_oneBrightCardViewId) || !isView(_twoBrightCardViewId)) _needExchange = false;
    // While this is false, handleDissmisBox asks for a dismissal and handleSafeStandUp leaves the
    // table state standing.
    _allowUserLeave = false;
    setIsPlaySendCardsAni(true);
    postEvent(GameEvents::GAME_EVENT_GAME_START);
}

void GameData::handleOutCard(Chair chair, CardType cardType, const CardList& cards, bool endFlag) {
    const ViewSeat view = chairToView(chair);
    if (!isView(view)) return;
    // The count is refreshed before the warning test, which must see the cards left after this
    // play.
    _handCardsCount[view] = _client->GetUserHandCardsCount(chair);
    bool warning = false;
    // Each seat warns once, on the first play that brings it to the limit. With a _warningCount of
    // 10, going from 12 cards to 9 warns, and going on from 9 to 5 does not, because _littleTip is
    // already set. rebuildRunningHand sets the same flag for seats found at or below the limit.
    if (!_littleTip[view] && _handCardsCount[view] <= _warningCount) {
        _littleTip[view] = true;
        warning = true;
    }
    if (view == MY_VIEW)
        sortHandCard();
    else
        _handCards[view] = _client->GetUserHandCards(chair);
    _outCards[view] = _client->GetUserOutCards(chair);
    _isOutCard[view] = _client->IsUserOutCard(chair);
    _curViewId = chairToView(_client->GetCurChairId());
    // Must be read before the next line overwrites _turnWinViewId, or no play would ever count as
    // the first. The field is INVALID when nobody leads, as handlePass leaves it when the client
    // names no winner, so the play after that opens a new turn.
    _isfirstout = _turnWinViewId == ViewSeat::INVALID;
    _turnWinViewId = view;
    updateMyHints();
    postEvent(GameEvents::GAME_EVENT_OUT_CARD, view, cardType, cards, endFlag, warning);
}

void GameData::handleTuoGuan(Chair chair, bool on) {
    const ViewSeat view = chairToView(chair);
    if (!isView(view)) return;
    _trustee[view] = on;
    postEvent(GameEvents::GAME_EVENT_TUO_GUAN, view, on);
}

// Finds who has just gone out by comparing the stored rank with the client's. A seat going from
// USER_RANK_STATES_NULL to a place is the finished one; if two change in one update, the later
// chair is reported. With no change the event carries INVALID and 0.
void GameData::handleUpdateRank() {
    ViewSeat finished = ViewSeat::INVALID;
    for (Chair chair : ALL_CHAIRS) {
        const ViewSeat view = chairToView(chair);
        if (!isView(view)) continue;
        const int place = _client->GetUserRank(chair);
        if (_rank[view] == GameShare::USER_RANK_STATES_NULL && place != GameShare::USER_RANK_STATES_NULL)
            finished = view;
        // Stored after the comparison, which needs the old value.
        _rank[view] = place;
    }
    postEvent(GameEvents::GAME_EVENT_UPDATE_RANK, finished, isView(finished) ? _rank[finished] : 0);
}

void GameData::handleUpdateFriendCards(Chair chair) {
    // The cards always land in the partner's seat; the chair only says whose cards the client
    // should give.
    _handCards[PARTNER_VIEW] = _client->GetUserHandCards(chair);
    postEvent(GameEvents::GAME_EVENT_UPDATE_FRIEND_CARDS);
}

void GameData::handlePass(Chair curChair, Chair passChair) {
    if (const ViewSeat passed = chairToView(passChair); isView(passed)) {
        _outCards[passed] = _client->GetUserOutCards(passChair);
        _isOutCard[passed] = _client->IsUserOutCard(passChair);
        // An empty list alone does not mean a pass, since a seat that has not yet acted has one
        // too. Only a seat that has taken its turn and laid nothing counts as passed.
        _isPass[passed] = _isOutCard[passed] && _outCards[passed].empty();
    }
    _curViewId = chairToView(curChair);
    const Chair winner = _client->GetTurnWinChairId();
    // INVALID here means that nobody leads any more, which handleOutCard reads as a first play. It
    // is set before the hints are worked out, as is the turn above it.
    _turnWinViewId = isChair(winner) ? chairToView(winner) : ViewSeat::INVALID;
    updateMyHints();
    postEvent(GameEvents::GAME_EVENT_PASS, chairToView(passChair), _curViewId);
}

void GameData::handleContributeScore(Chair chair, const PerChair<Amount>& values) {
    PerView<int> byView{};
    for (Chair each : ALL_CHAIRS) {
        const ViewSeat view = chairToView(each);
        if (!isView(view)) continue;
        // Two different figures: the stored score is the client's own for the chair, while byView
        // carries the event's values, moved from chair order to view order and narrowed to int. A
        // view that no chair maps to keeps 0.
        _contributeScore[view] = _client->GetUserContributeScore(each);
        byView[view] = static_cast<int>(values[each]);
    }
    postEvent(GameEvents::GAME_EVENT_CONTRIBUTE_SCORE, chairToView(chair), byView);
}

void GameData::handleGameEnd(const msg::GameEnd& end) {
    // A private room's record counts the hand that has just ended, which the frame counts only once the player sits.
    _curRound = std::max<int>(_client->GetCurrentRound(), static_cast<int>(end.box.userRoundScoreInfo.size()));
    _stageChanged = false;
    _isGameStart = false;
    // When the server sends no maxWinScore, the plain scores serve as both the normal and the
    // upper limit figures.
    setNormalScore(end.maxWinScore.value_or(end.scores));
    setUpperLimitScore(end.scores);
    _myChairId = chairOf(_myself.get());
    PerView<Amount> scores{};
    PerView<int> loseFlags{};
    PerView<int> tickets{};
    for (Chair chair : ALL_CHAIRS) {
        const ViewSeat view = chairToView(chair);
        if (!isView(view)) continue;
        _handCards[view] = _client->GetUserHandCards(chair);
        _contributeScore[view] = _client->GetUserContributeScore(chair);
        _rank[view] = _client->GetUserRank(chair);
        // The server's arrays are indexed by chair and the result rows by view. They are turned
        // round here once, so the loop over the views below can read them directly.
        scores[view] = end.scores[chair];
        loseFlags[view] = end.loseFlags[chair];
        tickets[view] = end.tickets[chair];
    }
    _scoreList = _client->getUserScoreVec();
    _allRoundInfo = _client->getUserAllRoundVec();
    _allowUserLeave = false;
    if (theAnalyticsMgr) theAnalyticsMgr->LogEvent(getCardSortType(), "game", 0);
    ResultData items;
    for (ViewSeat view : ALL_VIEWS) {
        ResultDataItem& item = items[view];
        const UserData& seat = _userData[view];
        item.nickName = seat.nickName;
        item.face = seat.customFace;
        item.faceId = seat.faceId;
        item.frame = seat.frame;
        item.rank = _rank[view];
        item.score = scores[view];
        item.resultMode = end.resultKind;
        item.contribution = _client->GetUserContributeScore(viewToChair(view));
        item.lottery = tickets[view];
        // Only a flag of exactly 1 is a loss; 0 or any other value shows as a win. The choice also
        // decides which bomb multiple the row gets, cut to a whole number.
        item.isWin = loseFlags[view] != 1;
        item.fiveBoom = static_cast<int>(item.isWin ? _client->GetWinBombTimes() : _client->GetLoseBombTimes());
    }
    // Handed over before the post, which sends _gameResultData and not the local items.
    setResultData(items);
    setGameEnding(true);
    postEvent(GameEvents::GAME_EVENT_GAME_END, _gameResultData);
}

void GameData::handleGameEventForbidTalk(Chair forbidderChair, Chair targetChair, std::int64_t, std::int64_t,
                                         const PerChair<int>& forbidsLeft, const PerChair<bool>& mayTalk) {
    // Talk rights are kept by the seat chairToViewReal gives, here and in
    // handleGameEventAristocratInfo. Using chairToView in one of them could put a player's rights
    // under another seat.
    const ViewSeat forbidderView = _client->chairToViewReal(forbidderChair);
    const ViewSeat targetView = _client->chairToViewReal(targetChair);
    for (Chair chair : ALL_CHAIRS) {
        const ViewSeat view = _client->chairToViewReal(chair);
        if (!isView(view)) continue;
        _aristocratInfo[view].forbidTimes = forbidsLeft[chair];
        _aristocratInfo[view].isTalk = mayTalk[chair];
    }
    // The rights of all seats are already stored by now, so an unseated player on either side
    // costs only the announcement.
    if (!isView(forbidderView) || !isView(targetView)) return;
    postEvent(GameEvents::EVENT_FORBID_TALK, forbidderView, targetView);
    // The muted player is told who muted him, and the one who muted is told how many mutes he has
    // left. Everyone else gets the event without a tip.
    if (targetView == MY_VIEW) {
        // The name comes from the muting player's chair, whichever seat shows him after the partner exchange.
        const GameUser* user = _client->GetTable() ? _client->GetTable()->GetChair(forbidderChair) : nullptr;
        const std::string name = user ? user->GetNickName() : _userData[chairToView(forbidderChair)].nickName;
        postEvent(GameEvents::EVENT_SHOW_TIP, text::fill(theGameConfigMgr->text("GAME_FORBID_OP_USER"), name));
    } else if (forbidderView == MY_VIEW) {
        postEvent(GameEvents::EVENT_SHOW_TIP,
                  text::fill(theGameConfigMgr->text("GAME_FORBID_TALK_COUNT"), forbidsLeft[forbidderChair]));
    }
}

void GameData::handleGameEventAristocratInfo(const PerChair<int>& levels, const PerChair<int>& forbidsLeft,
                                             const PerChair<bool>& mayTalk, const PerChair<bool>& active) {
    for (Chair chair : ALL_CHAIRS) {
        const ViewSeat view = _client->chairToViewReal(chair);
        if (!isView(view)) continue;
        AristocratInfo& info = _aristocratInfo[view];
        info.level = levels[chair];
        info.forbidTimes = forbidsLeft[chair];
        info.isTalk = mayTalk[chair];
        // Frozen means having a level that is not active at present: level 3 and inactive is
        // frozen, level 0 and inactive is not.
        info.isFrozen = levels[chair] > 0 && !active[chair];
    }
    postEvent(GameEvents::EVENT_ARISTOCRAT_INFO);
}

void GameData::handleGameEventKickPlayerResult(PlayerId kickerId, PlayerId kickedId, KickPlayerResult result) {
    // Only a kick that happened costs one.
    if (kickerId == _myId && result == KICK_PLAYER_SUCCESS)
        _lastPlayerRestKickTimes = std::max(0, _lastPlayerRestKickTimes - 1);
    // Posted for every kicker and every outcome, failures included, after the player's own count
    // has been lowered. That count stops at 0, so a success arriving at 0 leaves it there.
    postEvent(GameEvents::EVENT_KICK_PLAYER_RESULT, kickerId, kickedId, result);
}

}  // namespace qx::game
