// The card game's end of the game channel, and the table's game frame: it decodes the dealer's messages into the
// state of the hand, raises one numbered game event for each, and sends the player's commands.
#pragma once

#include "base/Log.h"
#include "dravelune/models/core/rules/GameLogic.h"
#include "dravelune/models/core/rules/Messages.h"
#include "host/room/GameFrame.h"
#include "host/room/RoomCodes.h"

namespace qx::game {

template <class... Args>
using GameEvent = Event<Args...>;

class GameClient : public GameFrame {
public:
    // Raised after each server message, to at most one handler. Tables by chair are indexed by chair.
    static constexpr GameEvent<> GAME_EVENT_GAME_START{1};
    // The chair that played, the type, the cards, and whether the hand is over (no turn clock follows).
    static constexpr GameEvent<Chair, CardType, const CardList&, bool> GAME_EVENT_OUT_CARD{2};
    static constexpr GameEvent<Chair, bool> GAME_EVENT_TUO_GUAN{3};
    static constexpr GameEvent<Chair, int> GAME_EVENT_SHORT_MSG{4};  // chair, message id
    static constexpr GameEvent<> GAME_EVENT_UPDATE_RANK{5};
    static constexpr GameEvent<Chair> GAME_EVENT_UPDATE_FRIEND_CARDS{6};
    // The whole message; its likes left and scores without the limit are the kept ones when it lacks them.
    static constexpr GameEvent<const msg::GameEnd&> GAME_EVENT_GAME_END{7};
    static constexpr GameEvent<Chair, Chair> GAME_EVENT_PASS{8};  // whose turn it is now, who passed
    static constexpr GameEvent<Chair, const PerChair<Amount>&> GAME_EVENT_CONTRIBUTE_SCORE{9};  // and the changes
    // Win and lose multipliers after doubling, the chair that raised them (INVALID_CHAIR_ID: none), and the ratios
    // of the new multipliers to the old.
    static constexpr GameEvent<double, double, Chair, double, double> GAME_EVENT_UPDATE_BOMB_TIMES{10};
    static constexpr GameEvent<> GAME_EVENT_ALL_USE_TOOL{11};
    // The tool, the u16 field, the chair and the answer.
    static constexpr GameEvent<int, int, Chair, UseToolResult> GAME_EVENT_USE_TOOL{12};
    static constexpr GameEvent<> GAME_EVENT_SCENE_HEAD{13};
    static constexpr GameEvent<> GAME_EVENT_XI_PAI{14};
    static constexpr GameEvent<> GAME_EVENT_XI_PAI_SINGLE{15};
    static constexpr GameEvent<> GAME_EVENT_DOUBLE_TIMES_RESULT{16};
    static constexpr GameEvent<> GAME_EVENT_START_DOUBLE_TIMES{17};
    static constexpr GameEvent<> GAME_EVENT_START_OUT_CARD{18};
    static constexpr GameEvent<Amount> GAME_EVENT_DIAN_ZAN_RESULT{19};  // the reward of a like
    static constexpr GameEvent<> GAME_EVENT_FLOWER_INTERACTION{20};
    // Who muted, who was muted, the two u32 fields, mutes left and may-talk by chair.
    static constexpr GameEvent<Chair, Chair, std::int64_t, std::int64_t, const PerChair<int>&, const PerChair<bool>&>
        GAME_EVENT_FORBID_TALK{21};
    // Levels, mutes left, may talk and privileges active, by chair.
    static constexpr GameEvent<const PerChair<int>&, const PerChair<int>&, const PerChair<bool>&, const PerChair<bool>&>
        GAME_EVENT_ARISTOCRAT_INFO{22};
    static constexpr GameEvent<int> GAME_EVENT_ARISTOCRAT_DELAY{23};
    static constexpr GameEvent<> GAME_EVENT_TODAY_ROUND_INFO{24};
    static constexpr GameEvent<Chair> GAME_EVENT_QIANGCHU_SINGLE{25};
    static constexpr GameEvent<Chair> GAME_EVENT_QIANGCHU_RESULT{26};  // who plays first
    static constexpr GameEvent<> GAME_EVENT_UPDATE_CAN_QIANGCHU{27};
    // The kicker, the player kicked and the answer.
    static constexpr GameEvent<PlayerId, PlayerId, KickPlayerResult> GAME_EVENT_KICK_PLAYER_RESULT{28};
    static constexpr GameEvent<int, int, int> GAME_EVENT_UPDATE_KICK_TIMES{29};  // allowed, used, left
    static constexpr GameEvent<PlayerId, PlayerId> GAME_EVENT_KICK_PLAYER{30};   // kicker, kicked

    explicit GameClient(RoomSession& session);

    // Replaces the event's earlier handler. A handler that throws is logged; the message's changes stay.
    template <class... Args, class F>
    void registerGameEventHandler(const GameEvent<Args...>& event, const Owner* owner, F handler) {
        _sigGameEvent.off(event);
        _sigGameEvent.add(event, owner, std::move(handler));
    }
    void unregisterGameEventHandler(const EventKey& event) { _sigGameEvent.off(event); }

    // Clears the state of the hand; the table's settings stay.
    void Reset();
    // A malformed message is logged and changes nothing.
    void HandleGameOpcode(const ClientPacket& packet);
    void HandleFrameGameSceneOpcode(const ClientPacket& packet);

    // Seats through the server's seat permutation, which puts the partner at seat 3. Relative to the local user's
    // chair, or to the last snapshot's while he has none. ViewSeat::INVALID for a non-chair, and INVALID_CHAIR_ID
    // for a non-seat.
    ViewSeat chairToView(Chair chair) const;
    Chair viewToChair(ViewSeat view) const;
    // Seats in plain chair order.
    ViewSeat chairToViewReal(Chair chair) const;
    Chair viewToChairReal(ViewSeat view) const;

    // Whether a recognised selection may go on the current trick.
    bool CanOutCard(CardType type, int key, int line, CardSpan cards) const;
    bool CanOutCard(Play play, CardSpan cards) const { return CanOutCard(play.type, play.key, play.line, cards); }

    // The card counter.
    bool IsCanUseJipaiqiTool() const;
    // For the local user's chair when none is given.
    bool IsUseJipaiqi(std::optional<Chair> chair = {}) const;
    void CalLeftCards(CardSpan cards, Chair chair);
    CardList GetUserAllOutCards(Chair chair) const;
    int getJipaiqiId() const { return _jipaiqiId; }

    // Frame requests.
    void sendInit();
    void sendReady();

    // Senders. The first three send nothing when the moment is wrong.
    void SendOutCard(CardType type, int key, int line, CardSpan cards);
    void SendOutCard(Play play, CardSpan cards) { SendOutCard(play.type, play.key, play.line, cards); }
    void SendPass();
    void SendTuoGuan(bool on);
    void SendShortMsg(int messageId);
    void SendKickPlayer(Chair chair);
    void SendUseTool(int toolId, int count = 1);
    void SendXIPAI(int value = 1);
    void SendDoubleTimes(DoubleChoice choice);
    void SendDianZan(int value = 1);
    void SendForbidTalk(Chair chair);

    // The rules of the running hand.
    const GameLogic& GetGameLogic() const { return _logic; }

    // The table.
    Amount GetBaseScore() const { return _baseScore; }
    int GetReadyTime() const { return _readyTime; }
    int GetOutCardTime() const { return _outCardTime; }
    int GetFollowCardTime() const { return _followCardTime; }
    bool GetCanSeeFriendCard() const { return _canSeeFriendCard; }
    bool GetBoxMode() const { return _boxMode; }
    GameMode GetPlayMode() const { return static_cast<GameMode>(_playMode + 1); }
    int GetPlayRasCal() const { return _dispatchTypeInBoxMode; }
    int GetPayRule() const { return _payRule; }
    Amount GetTaxValue() const { return _taxValue; }
    int GetRoomMode() const { return _roomMode; }
    int GetOutCardDelayTime() const { return _outCardDelayTime; }
    Amount getUpLevelRoomScore() const { return _upLevelRoomScore; }
    int getUpLevelRoomMode() const { return _UpLevelRoomMode; }
    int GetMaxUseMoneyPercent() const { return _maxUseMoneyPercent; }
    Amount GetStartMoney() const { return _startMoney; }
    bool GetQiangchuMode() const { return _qiangchuMode; }
    bool GetCanQiangChu() const { return _canQiangChu; }
    int GetFirstOutCardToolId() const { return _firstOutCardToolId; }
    int GetFirstOutCardToolIdNormal() const { return _firstOutCardToolIdNormal; }
    bool GetGuangGaoSwitch() const { return _guangGaoSwitch; }
    // The chair of the last snapshot.
    Chair GetMyChairId() const { return _myChairID; }

    // Shuffling.
    int GetXiPaiTime() const { return _xipaiTime; }
    Amount GetXiPaiValue() const { return _xipaiValue; }
    Amount GetMinBuyXiePaiMoney() const { return _minBuyXiePaiMoney; }
    Chair GetXiPaiChairId() const { return _xipaiChairId; }
    int getChairIdFreeCount(Chair chair) const { return at(_xipaiOddFreeCount, chair); }

    // Doubling.
    bool GetPlayWithDouble() const { return _PlayWithDoubleMode; }
    int GetDoubleTimesTime() const { return _doubleTimesTime; }
    Amount GetMinDoubleMoney() const { return _minDoubleMoney; }
    Amount GetMinSuperDoubleMoney() const { return _minSuperDoubleMoney; }
    Amount GetMinBuySuperDoubleMoney() const { return _minBuySuperDoubleMoney; }
    int getSuperDoubleCardId() const { return _superDoubleCardId; }
    bool getMaskDoubleTimes(Chair chair) const { return at(_doubleMask, chair); }
    DoubleChoice getUserDoubleTimesResult(Chair chair) const { return at(_doubleTimesFlag, chair); }
    int getdoubleTimes(Chair chair) const { return isChair(chair) ? _doubleTimesGameTimes[chair] : 1; }

    // The turn and the trick.
    Chair GetCurChairId() const { return _curChairId; }
    Chair GetTurnWinChairId() const { return _turnWinChairId; }
    CardType GetTurnWinCardType() const { return _turnWinCardType; }
    int GetTurnWinKeyCard() const { return _turnWinKeyCard; }
    int GetTurnWinBombLine() const { return _turnWinBombLine; }
    bool GetJieFengFlag() const { return _jieFengFlag; }
    int GetLeftTime() const { return _leftTime; }

    // The deal.
    int GetBaiDaCard() const { return _baiDaCard; }
    CardByte GetBrightCard() const { return _brightCard; }
    Chair GetOneBrightChairId() const { return _oneBrightCardChairID; }
    Chair GetTwoBrightChairId() const { return _twoBrightCardChairID; }
    Chair GetFriendChairId() const { return _friendChairId; }

    // The chairs.
    const CardList& GetUserHandCards(Chair chair) const { return at(_handCards, chair); }
    const PerChair<CardList>& GetHandCards() const { return _handCards; }
    int GetUserHandCardsCount(Chair chair) const { return at(_handCardsCount, chair); }
    const PerChair<int>& GetHandCardsCount() const { return _handCardsCount; }
    const CardList& GetUserOutCards(Chair chair) const { return at(_outCards, chair); }
    bool IsUserOutCard(Chair chair) const { return at(_isOutCard, chair); }
    bool GetUserTuoGuan(Chair chair) const { return at(_tuoGuan, chair); }
    int GetUserRank(Chair chair) const { return at(_userRank, chair); }
    const PerChair<int>& GetRank() const { return _userRank; }
    Amount GetUserContributeScore(Chair chair) const { return at(_contributeScore, chair); }
    const PerChair<Amount>& GetContributeScore() const { return _contributeScore; }
    double GetWinBombTimes() const { return _winBombTimes; }
    double GetLoseBombTimes() const { return _loseBombTimes; }

    // The last hand's result.
    FinalState getChairIdFinalState(Chair chair) const { return at(_chairIdFinalState, chair); }
    int getChairIdDianZanCount(Chair chair) const { return at(_dianzanOddCount, chair); }

    // Tools and equipment.
    int GetToolFailFlag() const { return _ToolFailFlag; }
    std::vector<SlotToolInfo> GetUserSlotToolInfo(Chair chair) const { return at(_allUserToolSlotInfo, chair); }

    // Aristocrats, mutes and kicks.
    int getAristocratLevel(Chair chair) const { return at(_playerAristocratLevel, chair); }
    bool getAristocratState(Chair chair) const { return at(_playerAristocratState, chair); }
    bool getTalkState(Chair chair) const { return isChair(chair) ? _playerTalkState[chair] : true; }
    int getRestKickTimes() const { return _playerRestKickTimes; }

    // Today's record.
    int getTodayPlayedRounds() const { return _todayPlayedRounds; }
    double getTodayWinRate() const { return _todayWinRate; }

    // A friend room's rounds.
    const std::vector<std::vector<UserRoundScoreInfo>>& getUserScoreVec() const { return _userRoundScoreInfo; }
    const std::vector<UserAllRoundInfo>& getUserAllRoundVec() const { return _userAllRoundInfo; }

private:
    template <class T>
    static const T& at(const PerChair<T>& table, Chair chair) {
        static const T none{};
        return isChair(chair) ? table[chair] : none;
    }

    // The chair that the frame reports, else the one of the last snapshot; nothing before a snapshot.
    std::optional<Chair> localChair() const;
    Chair frameChair() const;
    // The moment for a play or a pass.
    bool isMyTurn() const;
    void setRules(GameMode mode, int wildRank);
    void takeSeating(const Seating& seating);
    void takeTools(const TableTools& tools);
    void takeOptions(const TableOptions& options);
    void takeTableRules(const TableRules& rules);
    void takeAristocrats(const PerChair<AristocratState>& players);
    void send(const ClientMessage& message);

    template <class... Args>
    void raiseGameEvent(const GameEvent<Args...>& event, std::type_identity_t<Args>... args);

    // One for each server message, in the order of their sub-opcodes.
    void HandleGameStartOpcode(const msg::GameStart& m);
    void HandleOutCardOpcode(const msg::OutCard& m);
    void HandleTuoGuanOpcode(const msg::TuoGuan& m);
    void HandleShortMsgOpcode(const msg::ShortMsg& m);
    void HandleUpdateUserRankOpcode(const msg::UpdateRank& m);
    void HandleFriendCardsOpcode(const msg::FriendCards& m);
    void HandleGameEndOpcode(const msg::GameEnd& m);
    void HandlePassOpcode(const msg::Pass& m);
    void HandleContributeScoreOpcode(const msg::ContributeScore& m);
    void HandleUpdateBombTimes(const msg::UpdateBombTimes& m);
    void HandleGameAllUserToolInfo(const msg::AllUseTool& m);
    void HandleGameUseTool(const msg::UseTool& m);
    void HandleSceneHeadOpcode(const msg::SceneHead& m);
    void HandleXiPaiOpcode(const msg::StartXiPai& m);
    void HandleXiPaiSingleOpcode(const msg::XiPaiSingle& m);
    void HandleDoubleTimesResultOpcode(const msg::DoubleTimesResult& m);
    void HandleStartDoubleTimesOpcode(const msg::StartDoubleTimes& m);
    void HandleStartOutCardOpcode(const msg::StartOutCard& m);
    void HandleDianZanResultOpcode(const msg::DianZanResult& m);
    void HandleFlowerInteractionOpcode(const msg::FlowerInteraction& m);
    void HandleForbidTalkOpcode(const msg::ForbidTalkResult& m);
    void HandleAristocratResultOpcode(const msg::AristocratInfo& m);
    void HandleOutCardDelayResultOpcode(const msg::AristocratDelay& m);
    void HandleGameTodayRoundInfo(const msg::TodayRoundInfo& m);
    void HandleQiangChuSingle(const msg::QiangChuSingle& m);
    void HandleQiangChuResult(const msg::QiangChuResult& m);
    void HandleUpdateCanQiangChu(const msg::UpdateCanQiangChu& m);
    void HandleKickPlayerResultOpcode(const msg::KickPlayerResult& m);
    void HandleUpdateKickPlayerTimesOpcode(const msg::UpdateKickPlayerTimes& m);
    void HandleKickPlayerOpcode(const msg::KickPlayer& m);

    EventBus _sigGameEvent;
    GameLogic _logic;

    // The table's settings, which outlive Reset.
    Amount _baseScore = 0;
    int _readyTime = GameShare::TIME_WAITSTART;
    int _outCardTime = GameShare::TIME_WAIT_OUTCARD;
    int _followCardTime = GameShare::TIME_WAIT_FOLLOWCARD;
    bool _canSeeFriendCard = false;
    int _playMode = 0;  // the play mode minus one, as sent
    bool _boxMode = false;
    int _xipaiTime = 0;
    Amount _xipaiValue = 0;
    bool _PlayWithDoubleMode = false;
    int _doubleTimesTime = GameShare::TIME_WAIT_DOUBLE;
    Amount _minDoubleMoney = 4000;
    Amount _minSuperDoubleMoney = 4000;
    Amount _minBuySuperDoubleMoney = 8000;
    Amount _minBuyXiePaiMoney = 1000;
    int _roomMode = 0;
    int _outCardDelayTime = 0;
    int _superDoubleCardId = 34;
    int _jipaiqiId = 0;
    Amount _upLevelRoomScore = 0;
    int _UpLevelRoomMode = 0;
    bool _qiangchuMode = false;
    int _firstOutCardToolId = 0;
    int _firstOutCardToolIdNormal = 0;
    int _maxUseMoneyPercent = 50;
    Amount _startMoney = 0;
    bool _guangGaoSwitch = false;
    Amount _taxValue = 0;
    int _dispatchTypeInBoxMode = 0;
    int _payRule = 0;
    bool _canQiangChu = false;
    Chair _myChairID = GameShare::INVALID_CHAIR_ID;

    // The hand, cleared by Reset.
    Chair _curChairId = GameShare::INVALID_CHAIR_ID;
    Chair _turnWinChairId = GameShare::INVALID_CHAIR_ID;
    CardType _turnWinCardType = CARD_TYPE_NULL;
    int _turnWinKeyCard = 0;
    int _turnWinBombLine = 0;
    int _baiDaCard = Card::VALUE_NULL;
    CardByte _brightCard = 0;
    Chair _oneBrightCardChairID = GameShare::INVALID_CHAIR_ID;
    Chair _twoBrightCardChairID = GameShare::INVALID_CHAIR_ID;
    Chair _friendChairId = GameShare::INVALID_CHAIR_ID;
    int _leftTime = 0;
    double _winBombTimes = 1;
    double _loseBombTimes = 1;
    Chair _xipaiChairId = GameShare::INVALID_CHAIR_ID;
    int _ToolFailFlag = 0;
    PerChair<CardList> _handCards;
    PerChair<int> _handCardsCount{};
    PerChair<CardList> _outCards;
    PerChair<bool> _isOutCard{};
    PerChair<bool> _tuoGuan{};
    PerChair<int> _userRank{};
    PerChair<Amount> _contributeScore{};
    PerChair<CardList> _userAllOutCards;
    PerChair<std::map<int, bool>> _toolStateMap;
    PerChair<DoubleChoice> _doubleTimesFlag{};
    PerChair<int> _doubleTimesGameTimes{1, 1, 1, 1};
    PerChair<FinalState> _chairIdFinalState{};
    PerChair<int> _xipaiOddFreeCount{};
    PerChair<bool> _playerTalkState{true, true, true, true};
    PerChair<Chair> _virtualChairID{0, 1, 2, 3};  // by virtual position
    PerChair<int> _chairIdVirtual{0, 1, 2, 3};    // by chair

    // Kept across hands.
    PerChair<bool> _doubleMask{};
    bool _jieFengFlag = false;
    std::vector<int> _toolIdVec;  // the first is the card counter
    std::map<int, bool> _toolIsCanUseMap;
    PerChair<std::vector<SlotToolInfo>> _allUserToolSlotInfo;
    std::vector<std::vector<UserRoundScoreInfo>> _userRoundScoreInfo;
    std::vector<UserAllRoundInfo> _userAllRoundInfo;
    PerChair<int> _dianzanOddCount{};
    PerChair<Amount> _maxWinScore{};
    PerChair<int> _playerAristocratLevel{};
    PerChair<int> _playerRestForbidTimes{};
    PerChair<bool> _playerAristocratState{};
    int _playerMaxKickTimes = 0;
    int _playerUsedTimes = 0;
    int _playerRestKickTimes = 0;
    int _todayPlayedRounds = 0;
    int _todayWinRounds = 0;
    Amount _todayWinMoney = 0;
    double _todayWinRate = 0;
};

// A handler may end the client, so nothing of it is touched after the call.
template <class... Args>
void GameClient::raiseGameEvent(const GameEvent<Args...>& event, std::type_identity_t<Args>... args) {
    try {
        _sigGameEvent.send(event, args...);
    } catch (const std::exception& error) {
        log::error("GameClient: the handler of game event {} failed: {}", event.id, error.what());
    } catch (...) {
        log::error("GameClient: the handler of game event {} failed", event.id);
    }
}

}  // namespace qx::game
