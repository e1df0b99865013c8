// Construction, Reset, the dispatch of the dealer's messages and the table snapshot.
#include "dravelune/models/core/GameClient.h"

#include "base/Overloaded.h"
#include "dravelune/models/core/rules/Protocol.h"

namespace qx::game {

using namespace GameShare;

namespace {

// The numbers between the two are not assigned.
bool isServerOpcode(int opcode) {
    // Both ends of each range count as assigned.
    return (opcode >= SUB_S_GAME_START && opcode <= SUB_S_TODAY_ROUND_INFO) ||
           (opcode >= SUB_S_QIANGCHU_SINGLE && opcode <= SUB_S_KICK_PLAYER);
}

}  // namespace

GameClient::GameClient(RoomSession& session) : GameFrame(session) {
    // The hand is cleared before the handlers are registered, so the first packet finds the
    // starting state.
    Reset();
    RegisterScriptHandler(EventType::EVENT_GAME_OPCODE, this,
                          [this](const ClientPacket& packet) { HandleGameOpcode(packet); });
    RegisterScriptHandler(EventType::EVENT_GAME_SCENE_OPCODE, this,
                          [this](const ClientPacket& packet) { HandleFrameGameSceneOpcode(packet); });
}

// Works field by field, so a new field of the hand must be added here too, or its old value shows
// through in the next snapshot. _myChairID and _doubleMask are left as they are.
void GameClient::Reset() {
    _curChairId = INVALID_CHAIR_ID;
    _turnWinChairId = INVALID_CHAIR_ID;
    _turnWinCardType = CARD_TYPE_NULL;
    _turnWinKeyCard = 0;
    _turnWinBombLine = 0;
    _baiDaCard = Card::VALUE_NULL;
    // A default Seating takes the same path as a real one, so the bright card, its two chairs and
    // both seat tables change together.
    takeSeating({});
    _friendChairId = INVALID_CHAIR_ID;
    _leftTime = 0;
    _winBombTimes = 1;
    _loseBombTimes = 1;
    _xipaiChairId = INVALID_CHAIR_ID;
    _ToolFailFlag = 0;
    _handCards = {};
    _handCardsCount = {};
    _outCards = {};
    _isOutCard = {};
    _tuoGuan = {};
    _userRank = {};
    _contributeScore = {};
    _userAllOutCards = {};
    _toolStateMap = {};
    _doubleTimesFlag = {};
    // The neutral multiplier is 1, which is also what getdoubleTimes answers for a non-chair.
    _doubleTimesGameTimes = {1, 1, 1, 1};
    _chairIdFinalState = {};
    _xipaiOddFreeCount = {};
    _playerTalkState = {true, true, true, true};
}

// A missing user and an out-of-range chair both become INVALID_CHAIR_ID, so callers need a single
// isChair test.
Chair GameClient::frameChair() const {
    const GameUser* myself = GetMyself();
    return myself && isChair(myself->GetChairId()) ? myself->GetChairId() : INVALID_CHAIR_ID;
}

std::optional<Chair> GameClient::localChair() const {
    // The frame's chair wins when both are valid: with 2 from the frame and 0 from the snapshot,
    // the answer is 2.
    if (const Chair chair = frameChair(); isChair(chair)) return chair;
    if (isChair(_myChairID)) return _myChairID;
    return std::nullopt;
}

void GameClient::setRules(GameMode mode, int wildRank) {
    _logic = GameLogic(mode, wildRank);
    // The shared rules are assigned into the existing object, so the views that read theGameLogic
    // follow this hand without a new pointer. The test lets the client work when none is
    // installed.
    if (theGameLogic) *theGameLogic = _logic;
}

void GameClient::takeSeating(const Seating& seating) {
    _brightCard = seating.brightCard;
    _oneBrightCardChairID = seating.oneBrightCardChairID;
    _twoBrightCardChairID = seating.twoBrightCardChairID;
    _virtualChairID = seating.virtualChairID;
    _chairIdVirtual = seating.chairIdVirtual;
}

// Reset clears _toolStateMap and _userAllOutCards but not the other two, which last until they are
// replaced here.
void GameClient::takeTools(const TableTools& tools) {
    _toolIdVec = tools.toolIdVec;
    _toolStateMap = tools.toolStateMap;
    _userAllOutCards = tools.userAllOutCards;
    _toolIsCanUseMap = tools.toolIsCanUseMap;
}

void GameClient::takeTableRules(const TableRules& rules) {
    _baseScore = rules.baseScore;
    _readyTime = rules.readyTime;
    _outCardTime = rules.outCardTime;
    _canSeeFriendCard = rules.canSeeFriendCard;
    // Kept one lower than the enum: a mode of value 3 is stored as 2, and GetPlayMode adds the one
    // back. Code that writes this field must subtract as well, or setRules receives the
    // neighbouring mode.
    _playMode = static_cast<int>(rules.playMode) - 1;
    _boxMode = rules.boxMode;
    _followCardTime = rules.followCardTime;
}

// These settings outlive Reset. The header's starting values, such as 50 for _maxUseMoneyPercent,
// hold until this replaces them.
void GameClient::takeOptions(const TableOptions& o) {
    _xipaiTime = o.xipaiTime;
    _xipaiValue = o.xipaiValue;
    _PlayWithDoubleMode = o.playWithDoubleMode;
    _doubleTimesTime = o.doubleTimesTime;
    _minDoubleMoney = o.minDoubleMoney;
    _minSuperDoubleMoney = o.minSuperDoubleMoney;
    _minBuySuperDoubleMoney = o.minBuySuperDoubleMoney;
    _minBuyXiePaiMoney = o.minBuyXiePaiMoney;
    _roomMode = o.roomMode;
    _outCardDelayTime = o.outCardDelayTime;
    _superDoubleCardId = o.superDoubleCardId;
    _jipaiqiId = o.jipaiqiId;
    _upLevelRoomScore = o.upLevelRoomScore;
    _UpLevelRoomMode = o.upLevelRoomMode;
    _qiangchuMode = o.qiangchuMode;
    _firstOutCardToolId = o.firstOutCardToolId;
    _firstOutCardToolIdNormal = o.firstOutCardToolIdNormal;
    _maxUseMoneyPercent = o.maxUseMoneyPercent;
    _startMoney = o.startMoney;
    _guangGaoSwitch = o.guangGaoSwitch;
}

// Splits one record per chair into four tables. Reset puts back only _playerTalkState; the other
// three keep their values through it.
void GameClient::takeAristocrats(const PerChair<AristocratState>& players) {
    for (const Chair chair : ALL_CHAIRS) {
        _playerAristocratLevel[chair] = players[chair].level;
        _playerRestForbidTimes[chair] = players[chair].restForbidTimes;
        _playerAristocratState[chair] = players[chair].active;
        _playerTalkState[chair] = players[chair].mayTalk;
    }
}

void GameClient::HandleGameOpcode(const ClientPacket& packet) {
    const int opcode = packet.GetSubOpcode();
    log::debug("GameClient:HandleGameOpcode:subOpcode={}", opcode);
    if (!isServerOpcode(opcode)) return log::warn("GameClient: ignored the unknown message {}", opcode);
    // The decoder is told whether the partner's cards may be seen, so the table rules should have
    // arrived first; until then the flag is false.
    const auto message = protocol::decodeServerMessage(opcode, packet.body, _canSeeFriendCard);
    if (!message)
        return log::warn("GameClient: dropped a malformed message {} of {} bytes", opcode, packet.body.size());
    // There is no catch-all, so a new message type needs its own line here to be handled. Keep the
    // visit last: a game event's handler may end this client, and its members are gone after that.
    std::visit(Overloaded{
                   [this](const msg::GameStart& m) { HandleGameStartOpcode(m); },
                   [this](const msg::OutCard& m) { HandleOutCardOpcode(m); },
                   [this](const msg::TuoGuan& m) { HandleTuoGuanOpcode(m); },
                   [this](const msg::ShortMsg& m) { HandleShortMsgOpcode(m); },
                   [this](const msg::UpdateRank& m) { HandleUpdateUserRankOpcode(m); },
                   [this](const msg::FriendCards& m) { HandleFriendCardsOpcode(m); },
                   [this](const msg::GameEnd& m) { HandleGameEndOpcode(m); },
                   [this](const msg::Pass& m) { HandlePassOpcode(m); },
                   [this](const msg::ContributeScore& m) { HandleContributeScoreOpcode(m); },
                   [this](const msg::UpdateBombTimes& m) { HandleUpdateBombTimes(m); },
                   [this](const msg::AllUseTool& m) { HandleGameAllUserToolInfo(m); },
                   [this](const msg::UseTool& m) { HandleGameUseTool(m); },
                   [this](const msg::SceneHead& m) { HandleSceneHeadOpcode(m); },
                   [this](const msg::StartXiPai& m) { HandleXiPaiOpcode(m); },
                   [this](const msg::XiPaiSingle& m) { HandleXiPaiSingleOpcode(m); },
                   [this](const msg::DoubleTimesResult& m) { HandleDoubleTimesResultOpcode(m); },
                   [this](const msg::StartDoubleTimes& m) { HandleStartDoubleTimesOpcode(m); },
                   [this](const msg::StartOutCard& m) { HandleStartOutCardOpcode(m); },
                   [this](const msg::DianZanResult& m) { HandleDianZanResultOpcode(m); },
                   [this](const msg::FlowerInteraction& m) { HandleFlowerInteractionOpcode(m); },
                   [this](const msg::ForbidTalkResult& m) { HandleForbidTalkOpcode(m); },
                   [this](const msg::AristocratInfo& m) { HandleAristocratResultOpcode(m); },
                   [this](const msg::AristocratDelay& m) { HandleOutCardDelayResultOpcode(m); },
                   [this](const msg::TodayRoundInfo& m) { HandleGameTodayRoundInfo(m); },
                   [this](const msg::QiangChuSingle& m) { HandleQiangChuSingle(m); },
                   [this](const msg::QiangChuResult& m) { HandleQiangChuResult(m); },
                   [this](const msg::UpdateCanQiangChu& m) { HandleUpdateCanQiangChu(m); },
                   [this](const msg::KickPlayerResult& m) { HandleKickPlayerResultOpcode(m); },
                   [this](const msg::UpdateKickPlayerTimes& m) { HandleUpdateKickPlayerTimesOpcode(m); },
                   [this](const msg::KickPlayer& m) { HandleKickPlayerOpcode(m); },
               },
               *message);
}

// The frame has set the scene code already, and follows with FRAME_INIT_COMPLETE, which is the table's signal.
void GameClient::HandleFrameGameSceneOpcode(const ClientPacket& packet) {
    const int scene = GetGameScene();
    const auto snapshot = protocol::decodeSnapshot(packet.body, scene);
    if (!snapshot)
        return log::warn("GameClient: dropped a malformed snapshot of {} bytes in scene {}", packet.body.size(), scene);
    const Snapshot& s = *snapshot;
    // Must stay between the decoding and the copying. Earlier, a malformed body would cost the
    // hand in play; later, it would wipe what was just taken.
    Reset();
    // Refreshed before it is used as an index below. It becomes INVALID_CHAIR_ID when the frame
    // has no chair for the user, and the user's own cards are then not stored.
    _myChairID = frameChair();
    takeTableRules(s.rules);
    // A free table has no hand to restore: the rules and the chair are taken, the hand stays as
    // Reset left it, and setRules is not reached.
    if (scene == GAME_SCENE_FREE) return;

    // The mask survives Reset, so a snapshot in another scene keeps the earlier one.
    if (scene == GAME_SCENE_DOUBLE_TIMES) _doubleMask = s.doubleMask;
    _curChairId = s.curChair;
    if (isChair(_myChairID)) _handCards[_myChairID] = s.handCards;
    _baiDaCard = s.baiDaCard;
    _turnWinChairId = s.turnWinChair;
    _turnWinCardType = s.turnWinPlay.type;
    _turnWinKeyCard = s.turnWinPlay.key;
    _turnWinBombLine = s.turnWinPlay.line;
    // Counts cover every chair, while the cards themselves are stored just for the user and the
    // partner.
    _handCardsCount = s.handCardsCount;
    _outCards = s.outCards;
    _tuoGuan = s.tuoGuan;
    _userRank = s.userRank;
    _isOutCard = s.isOutCard;
    _contributeScore = s.contributeScore;
    takeSeating(s.seating);
    _friendChairId = s.partner.chair;
    // An invalid partner chair must not index the table, so no partner cards are kept in that
    // case.
    if (isChair(_friendChairId)) _handCards[_friendChairId] = s.partner.cards;
    _leftTime = s.leftTime;
    // Multipliers have a floor of 1: a sent 0 becomes 1, and a sent 8 stays 8.
    _winBombTimes = std::max(s.winBombTimes, 1);
    _loseBombTimes = std::max(s.loseBombTimes, 1);
    takeTools(s.tools);
    // When the snapshot lacks the flag, the previous value stands, as Reset does not touch it.
    if (s.jieFengFlag) _jieFengFlag = *s.jieFengFlag;
    _doubleTimesFlag = s.doubleTimesFlag;
    _doubleTimesGameTimes = s.doubleTimesGameTimes;
    _xipaiOddFreeCount = s.xipaiOddFreeCount;
    // Needs both the play mode from takeTableRules and the wild rank copied above. Run straight
    // after Reset, it would build the rules with an old mode and no wild rank.
    setRules(GetPlayMode(), _baiDaCard);
}

}  // namespace qx::game
