// What each of the dealer's messages changes in the client, and the game event that follows it.
#include "dravelune/models/core/GameClient.h"

#include "hall/common/GameClientLibUtil.h"

namespace qx::game {

using namespace GameShare;

namespace {

// A multiplier of 0 means that nothing has multiplied the stake yet.
double atLeastOne(double times) { return times == 0 ? 1 : times; }

}  // namespace

// Reset runs before anything is taken from the message, so it cannot wipe the new values. The
// event goes out last, so that whoever handles it finds the new hands, seats and rules in place.
void GameClient::HandleGameStartOpcode(const msg::GameStart& m) {
    Reset();
    _curChairId = m.curChair;
    _baiDaCard = m.baiDaCard;
    // The local chair may still be unknown, and it is used as an index here, so it is checked
    // first.
    if (isChair(_myChairID)) _handCards[_myChairID] = m.handCards;
    takeSeating(m.seating);
    // The partner's cards are optional in this message. Without them the partner's hand is not
    // filled here and can still arrive through HandleFriendCardsOpcode.
    if (m.partner) {
        _friendChairId = m.partner->chair;
        _handCards[_friendChairId] = m.partner->cards;
    }
    // Card counts are kept apart from the hands, because only the hands that the message carries
    // are known while the size of each one is.
    _handCardsCount.fill(HAND_COUNT);
    setRules(GetPlayMode(), _baiDaCard);
    SetGameScene(GAME_SCENE_PLAYING);
    raiseGameEvent(GAME_EVENT_GAME_START);
}

// Makes this play the one to beat. CanOutCard later reads the winning chair, type, key and line,
// and also the size of _outCards for that chair, so these fields have to change together.
void GameClient::HandleOutCardOpcode(const msg::OutCard& m) {
    const Chair chair = m.chair;
    _isOutCard[chair] = true;
    _outCards[chair] = m.cards;
    _turnWinChairId = chair;
    _turnWinCardType = m.play.type;
    _turnWinKeyCard = m.play.key;
    _turnWinBombLine = m.play.line;
    // The size is cast to int so that the difference can go below zero and be caught: a count of 2
    // less 5 cards gives -3, which is stored as 0. In unsigned arithmetic it would wrap to a huge
    // number.
    _handCardsCount[chair] = std::max(0, _handCardsCount[chair] - static_cast<int>(m.cards.size()));
    // For a chair whose cards are not known here this does nothing, since cards that are not in
    // the list are skipped.
    RemoveCardList(_handCards[chair], m.cards);
    _curChairId = m.curChair;
    CalLeftCards(m.cards, chair);
    raiseGameEvent(GAME_EVENT_OUT_CARD, chair, m.play.type, m.cards, m.endFlag);
}

void GameClient::HandleTuoGuanOpcode(const msg::TuoGuan& m) {
    _tuoGuan[m.chair] = m.on;
    raiseGameEvent(GAME_EVENT_TUO_GUAN, m.chair, m.on);
}

void GameClient::HandleShortMsgOpcode(const msg::ShortMsg& m) {
    raiseGameEvent(GAME_EVENT_SHORT_MSG, m.chair, m.messageId);
}

// The ranks also gate the local player's commands: SendOutCard sends nothing once the local
// chair's rank is no longer USER_RANK_STATES_NULL.
void GameClient::HandleUpdateUserRankOpcode(const msg::UpdateRank& m) {
    _userRank = m.userRank;
    raiseGameEvent(GAME_EVENT_UPDATE_RANK);
}

void GameClient::HandleFriendCardsOpcode(const msg::FriendCards& m) {
    _handCards[m.chair] = m.cards;
    _friendChairId = m.chair;
    raiseGameEvent(GAME_EVENT_UPDATE_FRIEND_CARDS, m.chair);
}

// Takes over the final hands and scores, then leaves the playing scene. _curChairId keeps its last
// value, so it is the free scene that makes isMyTurn false from here on.
void GameClient::HandleGameEndOpcode(const msg::GameEnd& m) {
    _userRank = m.userRank;
    _handCards = m.handCards;
    _contributeScore = m.contributeScore;
    _userRoundScoreInfo = m.box.userRoundScoreInfo;
    _userAllRoundInfo = m.box.userAllRoundInfo;
    _chairIdFinalState = m.finalState;
    // Both counters are optional in the message; an absent one leaves the earlier value standing.
    if (m.dianzanOddCount) _dianzanOddCount = *m.dianzanOddCount;
    if (m.maxWinScore) _maxWinScore = *m.maxWinScore;
    SetGameScene(GAME_SCENE_FREE);
    // The message is const, so a copy is filled with the stored counters. Listeners thus get a
    // value for both, even when the dealer left them out.
    msg::GameEnd event = m;
    event.dianzanOddCount = _dianzanOddCount;
    event.maxWinScore = _maxWinScore;
    raiseGameEvent(GAME_EVENT_GAME_END, event);
}

// A pass is recorded as a turn taken with no cards: _isOutCard is true while _outCards is empty.
void GameClient::HandlePassOpcode(const msg::Pass& m) {
    _curChairId = m.curChair;
    _outCards[m.chair].clear();
    _isOutCard[m.chair] = true;
    _turnWinChairId = m.turnWinChair;
    // No chair holds the trick any more, so the next player leads. The old type, key and line are
    // cleared along with it, and CanOutCard then accepts any type but CARD_TYPE_NULL.
    if (!isChair(_turnWinChairId)) {
        _turnWinCardType = CARD_TYPE_NULL;
        _turnWinKeyCard = 0;
        _turnWinBombLine = 0;
    }
    if (m.jieFengFlag) _jieFengFlag = *m.jieFengFlag;
    // The chair to move comes first and the one that passed second, unlike GAME_EVENT_OUT_CARD,
    // which starts with the chair that played.
    raiseGameEvent(GAME_EVENT_PASS, m.curChair, m.chair);
}

// Only the totals are stored; the changes travel in the event alone.
void GameClient::HandleContributeScoreOpcode(const msg::ContributeScore& m) {
    _contributeScore = m.totals;
    raiseGameEvent(GAME_EVENT_CONTRIBUTE_SCORE, m.chair, m.changes);
}

// A server relies on this factor as it stands: the local chair's doubling times the mean of its two neighbours'.
void GameClient::HandleUpdateBombTimes(const msg::UpdateBombTimes& m) {
    // The old values must be read before they are overwritten below, as the event reports the
    // growth as a ratio. Reading 0 as 1 also keeps that division defined.
    const double oldWin = atLeastOne(_winBombTimes);
    const double oldLose = atLeastOne(_loseBombTimes);
    const Chair chair = m.chair.value_or(INVALID_CHAIR_ID);
    // Stays 1 while the local chair is unknown, so the dealer's numbers are then used unscaled.
    double factor = 1;
    if (const std::optional<Chair> me = localChair()) {
        // The modulo wraps the neighbours round the table: for chair 3 of four, me + 1 is chair 0
        // and me + 3 is chair 2. The cast to double keeps halves in the mean.
        const auto doubling = [this](Chair c) { return static_cast<double>(_doubleTimesGameTimes[c % GAME_PLAYER]); };
        // With a doubling of 2 for the local chair and 1 and 2 for its neighbours, this is 2 * (1
        // + 2) / 2 = 3. A dealer's win value of 4 is then stored as 12, and if 6 was stored
        // before, the event reports a ratio of 2.
        factor = doubling(*me) * (doubling(*me + 1) + doubling(*me + 3)) / 2;
    }
    _winBombTimes = atLeastOne(m.win) * factor;
    _loseBombTimes = atLeastOne(m.lose) * factor;
    raiseGameEvent(GAME_EVENT_UPDATE_BOMB_TIMES, _winBombTimes, _loseBombTimes, chair, _winBombTimes / oldWin,
                   _loseBombTimes / oldLose);
}

void GameClient::HandleGameAllUserToolInfo(const msg::AllUseTool& m) {
    _allUserToolSlotInfo = m.slots;
    _taxValue = m.taxValue;
    _dispatchTypeInBoxMode = m.dispatchTypeInBoxMode;
    _payRule = m.payRule;
    _userRoundScoreInfo = m.box.userRoundScoreInfo;
    _userAllRoundInfo = m.box.userAllRoundInfo;
    raiseGameEvent(GAME_EVENT_ALL_USE_TOOL);
}

// A result of 0 means success, and only then is the tool marked as on for that chair. IsUseJipaiqi
// reads these marks. The event is raised for failures as well, with the result in it.
void GameClient::HandleGameUseTool(const msg::UseTool& m) {
    _ToolFailFlag = m.result;
    if (m.result == 0) _toolStateMap[m.chair][m.toolId] = true;
    raiseGameEvent(GAME_EVENT_USE_TOOL, m.toolId, m.reserved, m.chair, static_cast<UseToolResult>(m.result));
}

// Reset has to come first here too, or it could undo the tools, options and doublings that are
// taken from the message.
void GameClient::HandleSceneHeadOpcode(const msg::SceneHead& m) {
    Reset();
    takeTools(m.tools);
    takeOptions(m.options);
    _doubleTimesGameTimes = m.doubleTimesGameTimes;
    raiseGameEvent(GAME_EVENT_SCENE_HEAD);
}

// A missing free count leaves the stored one as it was.
void GameClient::HandleXiPaiOpcode(const msg::StartXiPai& m) {
    if (m.xipaiOddFreeCount) _xipaiOddFreeCount = *m.xipaiOddFreeCount;
    SetGameScene(GAME_SCENE_XIPAI);
    raiseGameEvent(GAME_EVENT_XI_PAI);
}

void GameClient::HandleXiPaiSingleOpcode(const msg::XiPaiSingle& m) {
    _xipaiChairId = m.chair;
    raiseGameEvent(GAME_EVENT_XI_PAI_SINGLE);
}

// The doublings stored here feed the factor in HandleUpdateBombTimes, so they affect the bomb
// times from the next such message on.
void GameClient::HandleDoubleTimesResultOpcode(const msg::DoubleTimesResult& m) {
    SetGameScene(GAME_SCENE_PLAYING);
    _doubleTimesFlag = m.doubleTimesFlag;
    _doubleTimesGameTimes = m.doubleTimesGameTimes;
    raiseGameEvent(GAME_EVENT_DOUBLE_TIMES_RESULT);
}

void GameClient::HandleStartDoubleTimesOpcode(const msg::StartDoubleTimes&) {
    SetGameScene(GAME_SCENE_DOUBLE_TIMES);
    raiseGameEvent(GAME_EVENT_START_DOUBLE_TIMES);
}

void GameClient::HandleStartOutCardOpcode(const msg::StartOutCard& m) {
    _startMoney = m.startMoney;
    SetGameScene(GAME_SCENE_PLAYING);
    raiseGameEvent(GAME_EVENT_START_OUT_CARD);
}

void GameClient::HandleDianZanResultOpcode(const msg::DianZanResult& m) {
    raiseGameEvent(GAME_EVENT_DIAN_ZAN_RESULT, m.reward);
}

void GameClient::HandleFlowerInteractionOpcode(const msg::FlowerInteraction&) {
    raiseGameEvent(GAME_EVENT_FLOWER_INTERACTION);
}

// The players' data is taken first, because the event passes the member fields and not the
// message's own list.
void GameClient::HandleForbidTalkOpcode(const msg::ForbidTalkResult& m) {
    takeAristocrats(m.players);
    raiseGameEvent(GAME_EVENT_FORBID_TALK, m.chair, m.mutedChair, m.reserved1, m.reserved2, _playerRestForbidTimes,
                   _playerTalkState);
}

void GameClient::HandleAristocratResultOpcode(const msg::AristocratInfo& m) {
    takeAristocrats(m.players);
    raiseGameEvent(GAME_EVENT_ARISTOCRAT_INFO, _playerAristocratLevel, _playerRestForbidTimes, _playerTalkState,
                   _playerAristocratState);
}

void GameClient::HandleOutCardDelayResultOpcode(const msg::AristocratDelay& m) {
    raiseGameEvent(GAME_EVENT_ARISTOCRAT_DELAY, m.reserved);
}

void GameClient::HandleGameTodayRoundInfo(const msg::TodayRoundInfo& m) {
    // A count of 0 is stored as 1, since it is the divisor of the win rate below.
    _todayPlayedRounds = m.playedRounds == 0 ? 1 : m.playedRounds;
    _todayWinRounds = m.winRounds;
    _todayWinMoney = m.winMoney;
    // The cast avoids integer division: 3 wins in 4 rounds give 0.75, not 0.
    _todayWinRate = static_cast<double>(_todayWinRounds) / _todayPlayedRounds;
    // The library object may be absent. The figures are then still stored and the event still
    // raised; only the hand-over is skipped.
    if (theGameClientLibUtil) {
        // With no local user yet, the record goes out with uid 0.
        const GameUser* myself = GetMyself();
        theGameClientLibUtil->setTodayRecordData(TodayRecord{
            .uid = myself ? static_cast<int>(myself->GetId()) : 0,
            .gameId = GAME_ID,
            .round = _todayPlayedRounds,
            .winRound = _todayWinRounds,
            .winRate = _todayWinRate,
            .winMoney = _todayWinMoney,
        });
    }
    raiseGameEvent(GAME_EVENT_TODAY_ROUND_INFO);
}

void GameClient::HandleQiangChuSingle(const msg::QiangChuSingle& m) {
    raiseGameEvent(GAME_EVENT_QIANGCHU_SINGLE, m.chair);
}

// The result also decides whose turn it is, which isMyTurn reads.
void GameClient::HandleQiangChuResult(const msg::QiangChuResult& m) {
    _curChairId = m.curChair;
    raiseGameEvent(GAME_EVENT_QIANGCHU_RESULT, m.curChair);
}

void GameClient::HandleUpdateCanQiangChu(const msg::UpdateCanQiangChu& m) {
    _canQiangChu = m.canQiangChu;
    raiseGameEvent(GAME_EVENT_UPDATE_CAN_QIANGCHU);
}

void GameClient::HandleKickPlayerResultOpcode(const msg::KickPlayerResult& m) {
    raiseGameEvent(GAME_EVENT_KICK_PLAYER_RESULT, m.kickerId, m.kickedId, static_cast<KickPlayerResult>(m.result));
}

void GameClient::HandleUpdateKickPlayerTimesOpcode(const msg::UpdateKickPlayerTimes& m) {
    _playerMaxKickTimes = m.allowed;
    _playerUsedTimes = m.used;
    // The remainder is worked out here from the two numbers sent: 3 allowed and 1 used leave 2.
    _playerRestKickTimes = m.allowed - m.used;
    raiseGameEvent(GAME_EVENT_UPDATE_KICK_TIMES, _playerMaxKickTimes, _playerUsedTimes, _playerRestKickTimes);
}

void GameClient::HandleKickPlayerOpcode(const msg::KickPlayer& m) {
    raiseGameEvent(GAME_EVENT_KICK_PLAYER, m.kickerId, m.kickedId);
}

}  // namespace qx::game
