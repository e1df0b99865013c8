// The hand cycle: what the table state takes from each of the game client's events, and what it tells the views.
#include "base/Random.h"
#include "base/Text.h"
#include "dravelune/views/GameConfigMgr.h"
#include "dravelune/views/GameData.h"
#include "host/channel/AnalyticsMgr.h"

namespace qx::game {

namespace {
using C = GameClient;
constexpr int FLOWERS[] = {1011, 1013, 1015};
}  // namespace

void GameData::registerGameClient() {
    GameClient& client = *_client;
    _clientEvents.clear();
    const auto on = [&](const auto& event, auto handler) {
        client.registerGameEventHandler(event, this, std::move(handler));
        _clientEvents.push_back(&event);
    };
    on(C::GAME_EVENT_GAME_START, [this] { handleGameStart(); });
    on(C::GAME_EVENT_OUT_CARD, [this](Chair chair, CardType type, const CardList& cards, bool end) {
        handleOutCard(chair, type, cards, end);
    });
    on(C::GAME_EVENT_TUO_GUAN, [this](Chair chair, bool on) { handleTuoGuan(chair, on); });
    on(C::GAME_EVENT_SHORT_MSG, [this](Chair chair, int message) {
        if (const ViewSeat view = chairToView(chair); isView(view))
            postEvent(GameEvents::GAME_EVENT_SHORT_MSG, view, message);
    });
    on(C::GAME_EVENT_UPDATE_RANK, [this] { handleUpdateRank(); });
    on(C::GAME_EVENT_UPDATE_FRIEND_CARDS, [this](Chair chair) { handleUpdateFriendCards(chair); });
    on(C::GAME_EVENT_GAME_END, [this](const msg::GameEnd& end) { handleGameEnd(end); });
    on(C::GAME_EVENT_PASS, [this](Chair cur, Chair passed) { handlePass(cur, passed); });
    on(C::GAME_EVENT_CONTRIBUTE_SCORE,
       [this](Chair chair, const PerChair<Amount>& values) { handleContributeScore(chair, values); });
    on(C::GAME_EVENT_UPDATE_BOMB_TIMES, [](double win, double lose, Chair chair, double winRatio, double loseRatio) {
        postEvent(GameEvents::GAME_EVENT_UPDATE_BOMB_TIMES,
                  BombTimesChange{static_cast<int>(win), static_cast<int>(lose), chair, winRatio, loseRatio});
    });
    on(C::GAME_EVENT_ALL_USE_TOOL, [this] {
        resetUserFrame();
        postEvent(GameEvents::GAME_EVENT_ALL_USE_TOOL);
    });
    // The server's u16 field is the count used; the last value is the answer, 0 for success.
    on(C::GAME_EVENT_USE_TOOL, [this](int toolId, int, Chair chair, int result) {
        if (chair == _myChairId) postEvent(GameEvents::EVENT_USE_TOOL_RESULT, ToolUseResult{result, chair, toolId});
    });
    on(C::GAME_EVENT_XI_PAI, [this] {
        _isGameStart = true;
        postEvent(GameEvents::GAME_EVENT_GAME_SHUFFLE);
    });
    on(C::GAME_EVENT_XI_PAI_SINGLE, [] { postEvent(GameEvents::GAME_EVENT_SHUFFLE_PLAY); });
    on(C::GAME_EVENT_DOUBLE_TIMES_RESULT, [] { postEvent(GameEvents::EVENT_DOUBLE_TIMES_RESULT); });
    on(C::GAME_EVENT_START_DOUBLE_TIMES, [this] {
        _isGameStart = true;
        postEvent(GameEvents::EVENT_START_DOUBLE_TIMES);
        postEvent(GameEvents::EVENT_CREATE_LAYER, CreateLayerRequest{"doubleScene", {}, 0});
    });
    on(C::GAME_EVENT_START_OUT_CARD, [] {
        postEvent(GameEvents::EVENT_START_OUT_CARD);
        postEvent(GameEvents::EVENT_SEND_CARDS_END);
    });
    on(C::GAME_EVENT_DIAN_ZAN_RESULT, [](Amount amount) {
        postEvent(GameEvents::TIP_EVENT_ZAN, text::fill(theGameConfigMgr->text("GAME_RESULT_TIP_ZAN"), amount));
    });
    on(C::GAME_EVENT_FLOWER_INTERACTION, [] {
        const int flower = theRandom->pick(FLOWERS);
        postEvent(GameEvents::EVENT_INTERACTIVE_ITEM2, PARTNER_VIEW, MY_VIEW, flower);
    });
    on(C::GAME_EVENT_FORBID_TALK, [this](Chair forbidder, Chair target, std::int64_t, std::int64_t,
                                         const PerChair<int>& left, const PerChair<bool>& mayTalk) {
        handleGameEventForbidTalk(forbidder, target, left, mayTalk);
    });
    on(C::GAME_EVENT_ARISTOCRAT_INFO, [this](const PerChair<int>& levels, const PerChair<int>& left,
                                             const PerChair<bool>& mayTalk, const PerChair<bool>& active) {
        handleGameEventAristocratInfo(levels, left, mayTalk, active);
    });
    on(C::GAME_EVENT_ARISTOCRAT_DELAY, [](int) { postEvent(GameEvents::EVENT_ARISTOCRAT_DELAY); });
    on(C::GAME_EVENT_QIANGCHU_SINGLE, [](Chair chair) { postEvent(GameEvents::EVENT_QIANGCHU_SINGLE, chair); });
    on(C::GAME_EVENT_QIANGCHU_RESULT, [this](Chair cur) {
        _curViewId = chairToView(_client->GetCurChairId());
        updateMyHints();
        postEvent(GameEvents::EVENT_QIANGCHU_RESULT, cur);
    });
    on(C::GAME_EVENT_UPDATE_CAN_QIANGCHU,
       [this] { postEvent(GameEvents::EVENT_UPDATE_CAN_QIANGCHU, _client->GetCanQiangChu()); });
    on(C::GAME_EVENT_KICK_PLAYER_RESULT, [this](PlayerId kicker, PlayerId kicked, int result) {
        handleGameEventKickPlayerResult(kicker, kicked, result);
    });
    on(C::GAME_EVENT_UPDATE_KICK_TIMES, [this](int most, int used, int left) {
        _lastPlayerRestKickTimes = left;
        postEvent(GameEvents::EVENT_UPDATE_KICK_TIMES, most, used, left);
    });
    on(C::GAME_EVENT_KICK_PLAYER,
       [](PlayerId kicker, PlayerId kicked) { postEvent(GameEvents::EVENT_KICK_PLAYER, kicker, kicked); });
}

void GameData::updateMyHints() {
    if (_curViewId != MY_VIEW) return;
    _isHaveResult = getIsHaveResult();
    getHintCards();
}

void GameData::handleGameStart() {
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
    sortHandCard();
    restartGroups();
    _curViewId = chairToView(_client->GetCurChairId());
    updateMyHints();
    // The two holders of the turned-up card, as the seats show them now.
    PerChair<ViewSeat> seatOf;
    seatOf.fill(ViewSeat::INVALID);
    for (ViewSeat view : ALL_VIEWS)
        if (const Chair chair = chairOf(getGameUser(view)); isChair(chair)) seatOf[chair] = view;
    const Chair one = _client->GetOneBrightChairId();
    const Chair two = _client->GetTwoBrightChairId();
    _needExchange = isChair(one) && isChair(two);
    _oneBrightCardViewId = _needExchange ? seatOf[one] : ViewSeat::INVALID;
    _twoBrightCardViewId = _needExchange ? seatOf[two] : ViewSeat::INVALID;
    if (!isView(_oneBrightCardViewId) || !isView(_twoBrightCardViewId)) _needExchange = false;
    _allowUserLeave = false;
    setIsPlaySendCardsAni(true);
    postEvent(GameEvents::GAME_EVENT_GAME_START);
}

void GameData::handleOutCard(Chair chair, CardType type, const CardList& cards, bool endFlag) {
    const ViewSeat view = chairToView(chair);
    if (!isView(view)) return;
    _handCardsCount[view] = _client->GetUserHandCardsCount(chair);
    bool warning = false;
    if (!_littleTip[view] && _handCardsCount[view] <= WARNING_COUNT) {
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
    _isfirstout = _turnWinViewId == ViewSeat::INVALID;
    _turnWinViewId = view;
    updateMyHints();
    postEvent(GameEvents::GAME_EVENT_OUT_CARD, view, type, cards, endFlag, warning);
}

void GameData::handleTuoGuan(Chair chair, bool on) {
    const ViewSeat view = chairToView(chair);
    if (!isView(view)) return;
    _trustee[view] = on;
    postEvent(GameEvents::GAME_EVENT_TUO_GUAN, view, on);
}

void GameData::handleUpdateRank() {
    ViewSeat finished = ViewSeat::INVALID;
    for (Chair chair : ALL_CHAIRS) {
        const ViewSeat view = chairToView(chair);
        if (!isView(view)) continue;
        const int place = _client->GetUserRank(chair);
        if (_rank[view] == GameShare::USER_RANK_STATES_NULL && place != GameShare::USER_RANK_STATES_NULL)
            finished = view;
        _rank[view] = place;
    }
    postEvent(GameEvents::GAME_EVENT_UPDATE_RANK, finished, isView(finished) ? _rank[finished] : 0);
}

void GameData::handleUpdateFriendCards(Chair chair) {
    _handCards[PARTNER_VIEW] = _client->GetUserHandCards(chair);
    postEvent(GameEvents::GAME_EVENT_UPDATE_FRIEND_CARDS);
}

void GameData::handlePass(Chair curChair, Chair passChair) {
    if (const ViewSeat passed = chairToView(passChair); isView(passed)) {
        _outCards[passed] = _client->GetUserOutCards(passChair);
        _isOutCard[passed] = _client->IsUserOutCard(passChair);
        _isPass[passed] = _isOutCard[passed] && _outCards[passed].empty();
    }
    _curViewId = chairToView(curChair);
    const Chair winner = _client->GetTurnWinChairId();
    _turnWinViewId = isChair(winner) ? chairToView(winner) : ViewSeat::INVALID;
    updateMyHints();
    postEvent(GameEvents::GAME_EVENT_PASS, chairToView(passChair), _curViewId);
}

void GameData::handleContributeScore(Chair chair, const PerChair<Amount>& values) {
    PerView<int> byView{};
    for (Chair each : ALL_CHAIRS) {
        const ViewSeat view = chairToView(each);
        if (!isView(view)) continue;
        _contributeScore[view] = _client->GetUserContributeScore(each);
        byView[view] = static_cast<int>(values[each]);
    }
    postEvent(GameEvents::GAME_EVENT_CONTRIBUTE_SCORE, chairToView(chair), byView);
}

void GameData::handleGameEnd(const msg::GameEnd& end) {
    _curRound = _client->GetCurrentRound();
    _stageChanged = false;
    _isGameStart = false;
    _normalScore = end.maxWinScore.value_or(end.scores);
    _upperLimitScore = end.scores;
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
        const SeatUser& seat = _userData[view];
        item.nickName = seat.nickName;
        item.face = seat.customFace;
        item.faceId = seat.faceId;
        item.frame = seat.frame;
        item.rank = _rank[view];
        item.score = scores[view];
        item.resultMode = end.resultKind;
        item.contribution = _client->GetUserContributeScore(viewToChair(view));
        item.lottery = tickets[view];
        item.isWin = loseFlags[view] != 1;
        item.fiveBoom = static_cast<int>(item.isWin ? _client->GetWinBombTimes() : _client->GetLoseBombTimes());
    }
    _gameResultData = items;
    setGameEnding(true);
    postEvent(GameEvents::GAME_EVENT_GAME_END, _gameResultData);
}

void GameData::handleGameEventForbidTalk(Chair forbidder, Chair target, const PerChair<int>& left,
                                         const PerChair<bool>& mayTalk) {
    const ViewSeat forbidderView = _client->chairToViewReal(forbidder);
    const ViewSeat targetView = _client->chairToViewReal(target);
    for (Chair chair : ALL_CHAIRS) {
        const ViewSeat view = _client->chairToViewReal(chair);
        if (!isView(view)) continue;
        _aristocratInfo[view].forbidTimes = left[chair];
        _aristocratInfo[view].isTalk = mayTalk[chair];
    }
    if (!isView(forbidderView) || !isView(targetView)) return;
    postEvent(GameEvents::EVENT_FORBID_TALK, forbidderView, targetView);
    if (targetView == MY_VIEW) {
        // The forbidder's name is read from the seat he is shown at, which follows the partnership.
        const GameUser* user = _client->GetTable() ? _client->GetTable()->GetChair(forbidder) : nullptr;
        const std::string name = user ? user->GetNickName() : _userData[chairToView(forbidder)].nickName;
        postEvent(GameEvents::EVENT_SHOW_TIP, text::fill(theGameConfigMgr->text("GAME_FORBID_OP_USER"), name));
    } else if (forbidderView == MY_VIEW) {
        postEvent(GameEvents::EVENT_SHOW_TIP, text::fill(theGameConfigMgr->text("GAME_FORBID_TALK_COUNT"), left[forbidder]));
    }
}

void GameData::handleGameEventAristocratInfo(const PerChair<int>& levels, const PerChair<int>& left,
                                             const PerChair<bool>& mayTalk, const PerChair<bool>& active) {
    for (Chair chair : ALL_CHAIRS) {
        const ViewSeat view = _client->chairToViewReal(chair);
        if (!isView(view)) continue;
        AristocratInfo& info = _aristocratInfo[view];
        info.level = levels[chair];
        info.forbidTimes = left[chair];
        info.isTalk = mayTalk[chair];
        info.isFrozen = levels[chair] > 0 && !active[chair];
    }
    postEvent(GameEvents::EVENT_ARISTOCRAT_INFO);
}

void GameData::handleGameEventKickPlayerResult(PlayerId kicker, PlayerId kicked, int result) {
    // Only a kick that happened costs one.
    if (kicker == _myId && result == KICK_PLAYER_SUCCESS)
        _lastPlayerRestKickTimes = std::max(0, _lastPlayerRestKickTimes - 1);
    postEvent(GameEvents::EVENT_KICK_PLAYER_RESULT, kicker, kicked, result);
}

}  // namespace qx::game
