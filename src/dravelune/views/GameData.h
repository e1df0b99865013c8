// The state of the running table, kept by screen seat: who sits where, the hands, the trick and the leave road.
// It turns what the game client and the host report into the table's events; every view of the table reads it.
#pragma once

#include "dravelune/models/core/GameClient.h"
#include "dravelune/views/GameEvents.h"
#include "dravelune/views/GameRegs.h"
#include "dravelune/views/hand/HandTableState.h"
#include "host/Social.h"

#include <map>

namespace qx {
class GameRoom;
class GameTable;
class RoomSession;
struct MApiOutput;
struct PlazaQuest;
struct QxApiResult;
}  // namespace qx

namespace qx::game {

// A seated user and what he wears.
struct UserData {
    // Not owned, and null for an empty seat. setUserData copies the name and face beside it, so
    // those can be read without reaching for the user.
    Weak<GameUser> gameUser;
    std::string nickName;
    std::string customFace;
    int faceId = 0;
    // Empty when the user wears no valid frame. setUserData leaves both frames alone, so whoever
    // seats a new user must refresh them too.
    std::optional<int> frame;       // the head frame item
    std::optional<int> pokerFrame;  // the card frame item
};

// Two kinds of index run through this class. PerView arrays go by screen seat and PerChair arrays
// by the table's chair; chairToView and viewToChair translate. An index of one kind must not be
// used for the other.
class GameData final : public Owner, public HandTableState {
public:
    static constexpr const char* SORT_TYPE_KEY = "SortType";
    // The sorts of the hand, in the order a tap on the sort button walks them.
    enum SortType { SORT_COLOR = 1, SORT_STACK = 2, SORT_COUNT = 3 };

    // Takes the client and the room session of the running game.
    GameData();
    ~GameData() override;

    // Life cycle.
    void init();
    // Can be called again at any time, since it first drops what an earlier call attached.
    void registerScriptHandler();
    void unregisterScriptHandler();
    // The events attached at the source.
    const std::vector<const EventKey*>& scriptHandlers(RegGroup group) const {
        // The group's numeric value is the index, so the groups must be numbered from 0 without
        // gaps to fit the array, whose size is that of ALL_REG_GROUPS.
        return _scriptHandlers[static_cast<std::size_t>(group)];
    }
    // Includes the leave check of resetClient, not just the clearing of the hand.
    void initClient() { resetClient(); }
    void resetClient();
    // Clears the hand but skips the leave check that resetClient makes afterwards.
    void resetClientData();
    // The finishing places and auto-play marks of the hand that is over, once its result has been closed.
    void clearHandMarks() {
        _rank = {};
        _trustee = {};
    }
    // Returns true once the game has been left, also on later calls; false means that the table
    // stays.
    bool quitGame();
    void destory();
    // Refused while the local player is in a hand. Otherwise the handlers are detached, whether or
    // not the exchange then succeeds.
    void switchRoom(std::optional<int> roomId = {}, std::optional<int> roomModeCode = {});
    // Null when there is no client, so callers must test it.
    GameClient* getClient() const { return _client.get(); }
    RoomSession* getRoomSession() const { return _roomSession.get(); }

    // Seated users.
    void setUserData(ViewSeat view, GameUser* user);
    void clearUserData(ViewSeat view);
    // The view goes straight to the array, without the isView test that setUserData makes, so it
    // must be a real seat. The result is null for an empty one.
    GameUser* getGameUser(ViewSeat view) const { return _userData[view].gameUser.get(); }
    const UserData& getSeatUser(ViewSeat view) const { return _userData[view]; }
    // Searches the seats in the order of ALL_VIEWS. With no match the pointer is null and the view
    // means nothing.
    std::pair<GameUser*, ViewSeat> getGameUserById(UserId id) const;
    // Seats or clears the other three views from the table's chairs; the local player's seat is
    // not touched. With atHandStart the chairs come from viewToChairReal, and a seat whose user
    // has changed gets its frames looked up again.
    void resetGameUserData(bool atHandStart = false);
    void resetUserFrame();
    std::optional<int> getUserFrameId(ViewSeat view, GameShare::EquipType slot) const;
    std::optional<int> getMyFrameId(GameShare::EquipType slot) const;
    // Searches the player's items on each call, whereas getTheme returns the stored value that
    // init took from here.
    std::optional<int> getMyTheme() const { return getMyFrameId(GameShare::EquipType::BackGround); }
    std::optional<int> getTheme() const { return _theme; }
    void setFriendList();
    // Points into _friendList, so the result is good only until the next setFriendList. Null when
    // the id is not among the friends.
    const Contact* getFriendById(UserId id) const;
    // Friends who are online and have no location entry. Both facts are as old as the last
    // setFriendList.
    std::vector<const Contact*> getInviteList() const;

    // Hand results.
    static ResultData initResultData() { return {}; }
    void setResultData(const ResultData& items) { _gameResultData = items; }
    const ResultData& getResultData() const { return _gameResultData; }
    void setNormalScore(const PerChair<Amount>& scores) { _normalScore = scores; }
    void setUpperLimitScore(const PerChair<Amount>& scores) { _upperLimitScore = scores; }
    // Gives 0 for an invalid chair, which looks the same as a real score of 0.
    Amount getNormalScoreByChairId(Chair chair) const;
    Amount getUpperLimitScoreByChairId(Chair chair) const;

    // Hints and sorting.
    void getHintCards() override;
    bool getIsHaveResult() const;
    bool isHaveResult() const { return _isHaveResult; }
    // A reference to the live list, which resetHand empties; copy it if it has to outlast the
    // hand.
    const CardGroups& getTipResult() const { return _tipResult; }
    CardList getTipCards();
    bool isAllShowHand() const;
    void sortHandCard();
    HandCards sortCards(CardSpan cards) const;
    void changeSort();
    int getSortType() const { return _sortType; }
    // Follows _sortType directly, so a change of sort shows here at once.
    bool isStackType() const override { return _sortType == SORT_STACK; }
    const char* getCardSortType() const;
    // Returned by value, so changes to the result do not reach the hand kept here.
    HandCards getMyhandCards() const override { return _handCardsWithoutClearUp; }
    CardList getMyHandCard() const;
    std::vector<int> sortHandCardWitoutClearUp(const CardGroups& groups) const;
    CardList getTurnWinCards() const;
    CardList getBaidaList() const override;
    Trick currentTrick() const;

    // The hand, by seat.
    const HandCards& handCards(ViewSeat view) const { return _handCards[view]; }
    // Stored in an array of its own, not derived from the list that handCards returns.
    int handCardsCount(ViewSeat view) const { return _handCardsCount[view]; }
    // A reference to the seat's current cards: it shows later changes too, and is empty after
    // resetHand.
    const CardList& outCards(ViewSeat view) const { return _outCards[view]; }
    bool isPass(ViewSeat view) const { return _isPass[view]; }
    bool isTrustee(ViewSeat view) const { return _trustee[view]; }
    int rank(ViewSeat view) const { return _rank[view]; }
    Amount contributeScore(ViewSeat view) const { return _contributeScore[view]; }
    // INVALID at the start of a hand, because resetHand sets it so; test it before using it as an
    // index.
    ViewSeat getTurnWinViewId() const { return _turnWinViewId; }
    bool isFirstOut() const { return _isfirstout; }
    bool isStageChanged() const { return _stageChanged; }
    int getWarningCount() const { return _warningCount; }
    // Can only raise the mark; resetHand lowers it.
    void setStageChanged() { _stageChanged = true; }
    bool needExchange() const { return _needExchange; }
    ViewSeat oneBrightCardView() const { return _oneBrightCardViewId; }
    ViewSeat twoBrightCardView() const { return _twoBrightCardViewId; }
    int getLaiziCard() const { return _laiziCard; }
    bool getCanSeeFriend() const { return _canSeeFriend; }

    // Queries.
    ViewSeat getCurViewId() const override { return _curViewId; }
    ViewSeat curView() const { return _curViewId; }
    // 0 without a client, which a caller cannot tell from a real time of 0.
    int getFollowCardTime() const override { return _client ? _client->GetFollowCardTime() : 0; }
    int getCurRound() const { return _curRound; }
    int getBoxRound() const { return _boxRound; }
    Amount getBaseScore() const { return _baseScore; }
    int getRoomType() const { return _roomType; }
    // Drops the level digit that _roomType holds: code 31 gives mode 3, and code 5 gives mode 0.
    int getRoomMode() const { return _gameMode / 10; }
    bool isGameStart() const { return _isGameStart; }
    Chair getMyChairID() const { return _myChairId; }
    // Asks the client anew on each call and does not use the stored _myself. Null without a
    // client.
    GameUser* getMyself() const { return _client ? _client->GetMyself() : nullptr; }
    UserId getMyId() const { return _myId; }
    ScoreType getScoreType() const { return _scoreType; }
    Chair ownerChair() const { return _ownerChairId; }
    const std::vector<std::vector<UserRoundScoreInfo>>& scoreList() const { return _scoreList; }
    const std::vector<UserAllRoundInfo>& allRoundInfo() const { return _allRoundInfo; }
    // INVALID without a client, so the result has to be tested before it indexes a PerView array.
    ViewSeat chairToView(Chair chair) const;
    Chair viewToChair(ViewSeat view) const;
    bool getCanLevelRoomState() const;
    bool isItemWealthQuota() const;
    // False without a client, so a missing game looks like one in which the mode is off.
    bool isQiangchuMode() const { return _client && _client->GetQiangchuMode(); }
    bool canQiangchu() const { return _client && _client->GetCanQiangChu(); }
    // The fixed amounts here and in the next method apply only when there is no client to ask.
    Amount GetMinDoubleMoney() const { return _client ? _client->GetMinDoubleMoney() : 4000; }
    Amount GetMinSuperDoubleMoney() const { return _client ? _client->GetMinBuySuperDoubleMoney() : 8000; }
    void sendUseTool(int toolId, int count = 1);
    void sendDouble(DoubleChoice choice);
    void sendKickOutPlayer(Chair chair);
    // The host takes the third argument from its script version 1.2.36 on.
    void sendBuyItem(int itemId, int count, bool useAtOnce);
    std::optional<int> getBuyItemId() const { return _buyItemId; }
    // 0 when there is no client.
    int getFirstOutCardToolId() const { return _client ? _client->GetFirstOutCardToolId() : 0; }
    int getFirstOutCardToolIdNormal() const { return _client ? _client->GetFirstOutCardToolIdNormal() : 0; }
    // The lobby's label of the user, or nothing.
    std::optional<std::string> getUserLable(std::string_view key) const;
    std::optional<int> getUserFrameIdByViewId(ViewSeat view) const {
        return getUserFrameId(view, GameShare::EquipType::HeadFrame);
    }
    void setKickOutInfo(UserId kicker, UserId kicked);
    const std::optional<KickOutInfo>& getKickOutInfo() const { return _kickOutInfo; }
    int getLastPlayerRestKickTimes() const { return _lastPlayerRestKickTimes; }
    void setkickResult(KickedOutTableReason reason);
    KickedOutTableReason getkickResult() const { return _kickResult; }
    void setKickedOutRoom(KickedOutRoomReason reason, std::string message);
    // Reason and message are cleared together, so that an old message cannot be shown beside a
    // later reason.
    void clearKickedOutRoom() {
        _kickedOutRoomReason.reset();
        _kickedOutRoomMessage.clear();
    }
    std::optional<KickedOutRoomReason> getKickedOutRoomReason() const { return _kickedOutRoomReason; }
    // Takes a chair, although the entries in _aristocratInfo are kept by view.
    AristocratInfo getUserAristocratic(Chair chair) const;
    // _myChairId starts as the invalid chair, so until it is set this asks about no real seat.
    AristocratInfo getMyAristocraticInfo() const { return getUserAristocratic(_myChairId); }
    bool isUseAristocraticPrivileged() const;
    void setRechargeVipSuccess(bool flag) { _isRechargeVip = flag; }
    bool getRechargeVipSuccess() const { return _isRechargeVip; }
    Money getRoomMinScore() const;
    bool isCanFreeAds() const;
    bool isAutoMatchTable() const;
    bool isFriendTableByRoom() const;
    int getLotteryCount() const { return _lotteryCount; }
    void setLotteryCount(int count) { _lotteryCount = count; }

    // The leave road and the hand's phases.
    void setIsMatching(bool flag) { _isMatching = flag; }
    bool getIsMathcing() const { return _isMatching; }
    // Separate from _isAllowQuit: quitGame does not look at this flag.
    void setAllowUserLeave(bool flag) { _allowUserLeave = flag; }
    bool getIsAllowUserLeave() const { return _allowUserLeave; }
    // Setting it does not leave the table by itself; the next quitGame or resetClient acts on it.
    void setIsAllowQuit(bool flag) { _isAllowQuit = flag; }
    bool getIsAllowQuit() const { return _isAllowQuit; }
    // While set, quitGame does not start a leave, even with permission, so it must be lowered
    // before a waiting leave can go through.
    void setGameEnding(bool flag) { _isGameEnding = flag; }
    bool isGameEnding() const { return _isGameEnding; }
    // Writes _userLeft. getIsUserLeave, two lines down, reads a different flag, _isUserLeave,
    // which is the one quitGame looks at.
    void setIsUserLeft(bool flag) { _userLeft = flag; }
    bool getIsUserLeft() const { return _userLeft; }
    bool getIsUserLeave() const { return _isUserLeave; }
    void setIsResetReadyTime(bool flag) { _isResetReadyTime = flag; }
    bool getIsResetReadyTime() const { return _isResetReadyTime; }
    void setIsPlaySendCardsAni(bool flag) { _isPlaySenedCardEnd = flag; }
    bool getIsPlaySendCardsAni() const { return _isPlaySenedCardEnd; }
    // Neither this time nor the elapsed seconds is derived from the other here; the caller sets
    // both, and init clears both.
    void setLastBackTime(std::int64_t seconds) { _last_back_time = seconds; }
    std::optional<std::int64_t> getLastBackTime() const { return _last_back_time; }
    // Makes the time empty, not 0, so that "no background stay noted" differs from a stored time.
    void resetLastBackTime() { _last_back_time.reset(); }
    void setElapsedTime(int seconds) { _elapsed_time = seconds; }
    int getElapsedTime() const override { return _elapsed_time; }
    void setSwapSit(bool flag) { bSwapSit = flag; }
    void setChangingTable(bool flag) { _changingTable = flag; }
    bool getReplaceFriend() const { return _replaceFriend; }
    bool isDisConnected() const { return _isDisConnected; }

private:
    // Lets the registration rows bind the private handlers below, which therefore need not be
    // public.
    friend struct GameRegs;

    // The mode, level and base score that the room gives every table, until a table's first frame says them.
    void takeRoomTerms(const GameRoom& room);

    // GameDataHandlers.cpp: the room session.
    void handleUserUpdate(GameUser& user);
    // A change of status takes the same path as any other update of the user.
    void handleUserStatusUpdated(GameUser& user) { handleUserUpdate(user); }
    void handleUserSitDown(SitDownResult code);
    void handleUpdateQuestProgress(int questId, int status, int eventFlag, const std::vector<int>& counts);
    void handleQuestUpdateProgress(PlazaQuest* quest, bool isNew);
    void handleDissmisBox();
    void handleUserMatchTable(MatchTableResult result);
    void handleUserKickedOutRoom(KickedOutRoomReason reason, const std::string& message);
    // The room's own notices at the table, such as the prize of a won match hand.
    void handleRoomMsg(MsgType type, unsigned flags, const std::string& text);

    // GameDataHandlers.cpp: the game frame.
    void handleFrameInitComplete();
    void rebuildRunningHand();
    void handleUserCome(GameUser& user);
    void handleUserSit(GameUser& user);
    void handleUserLeft(GameUser& user);
    void handleUserReady(GameUser& user);
    void handleUserOffline(GameUser& user);
    void handleUserReconnected(GameUser& user);
    // Only passes the reason on to setkickResult.
    void handleKickedBySystem(KickedOutTableReason reason) { setkickResult(reason); }
    void handleGameDismiss();
    void handleKickedByUser(GameUser* kicked, GameUser* kicker);
    void handleSafeStandUp(bool succeeded);
    void handleStandUpReq(GameUser* user, const std::string& msg, int leftSecond, const StandUpAnswers& ansRequest);
    void handleStandUpAns(StandUpAnswerCode answer, GameUser* disagreeUser);
    void handleSeatExchangeAns(bool agree, int resChairId, int reqChairId);
    void handleFrameReset();
    void handleFrameReinit();
    void handleInteractiveItem2(UseItemResult result, GameUser* fromUser, GameUser* toUser, int itemId);
    void handleBuyItem(BuyItemResult code);
    void handleUseItem(UseItemResult result, int itemId);

    // GameDataHandlers.cpp: the lobby.
    void handleTask(bool ok, const QxApiResult& answer);
    void handleTaskOneKeyCollection(bool ok, const QxApiResult& answer);
    void handleLotteryCount(bool ok, const QxApiResult& answer);
    void handleLotteryMessage(bool ok, const MApiOutput& answer);
    void announceLotteryCount();
    void handleContactUserUpdate();
    // A removed contact is handled as a change of the contacts.
    void handleContactUserRemove() { handleContactUserUpdate(); }
    void handleUserAddFriend(AddFriendResult code);
    void handleGameRecharge();

    // GameDataHand.cpp: the game client's events, the hand cycle.
    void handleGameStart();
    // The client reports chairs while the hand is stored by view, so a chair has to go through
    // chairToView before it indexes those arrays.
    void handleOutCard(Chair chair, CardType cardType, const CardList& cards, bool endFlag);
    void handleTuoGuan(Chair chair, bool on);
    void handleShortMsg(Chair chair, int messageId);
    void handleUpdateRank();
    void handleUpdateFriendCards(Chair chair);
    void handleGameEnd(const msg::GameEnd& end);
    void handlePass(Chair curChair, Chair passChair);
    void handleContributeScore(Chair chair, const PerChair<Amount>& values);
    void handleUpdateBombTimes(double win, double lose, Chair chair, double winRatio, double loseRatio);
    void handleAllUseTool();
    void handleUseToolResult(int toolId, int second, Chair chair, UseToolResult result);
    void handleGameShuffleStart();
    void handleGameShufflePlay();
    void handleDoubleTimesResult();
    void handleDoubleTimes();
    void handleGameStartOutCard();
    void handleGameDianZanResult(Amount amount);
    void handleFlowerInteraction();
    void handleGameEventForbidTalk(Chair forbidderChair, Chair targetChair, std::int64_t c, std::int64_t d,
                                   const PerChair<int>& forbidsLeft, const PerChair<bool>& mayTalk);
    void handleGameEventAristocratInfo(const PerChair<int>& levels, const PerChair<int>& forbidsLeft,
                                       const PerChair<bool>& mayTalk, const PerChair<bool>& active);
    void handleGameEventAristocratDelayTime(int delay);
    void handleGameEventQiangChuSingle(Chair chair);
    void handleGameEventQiangChuResult(Chair curChair);
    void handleGameEventUpdateQianChu();
    void handleGameEventKickPlayerResult(PlayerId kickerId, PlayerId kickedId, KickPlayerResult result);
    void handleGameEventUpdateKickTimes(int maximum, int used, int remaining);
    void handleGameEventKickPlayer(PlayerId kickerId, PlayerId kickedId);
    // The hints, when the local player is to move.
    void updateMyHints();
    // The manual groups start again from the new hand, so that no hint holds cards of an earlier one.
    void restartGroups();

    // Shared by the constructor, resetClient and resetClientData. A new field that belongs to one
    // hand must be cleared here, or its value carries over into the next.
    void resetHand();
    static Chair chairOf(const GameUser* user);

    // These three are not owned and may be null, so each use tests them first. switchRoom fetches
    // _myself again from the client.
    Weak<GameClient> _client;
    Weak<RoomSession> _roomSession;
    Weak<GameUser> _myself;
    // A copy, so the player's id stays readable when _myself is gone.
    UserId _myId = 0;
    Chair _myChairId = GameShare::INVALID_CHAIR_ID;
    ScoreType _scoreType = ScoreType::WEALTH;
    bool _isDisConnected = false;
    // The events attached at each source, so that exactly those are detached.
    std::array<std::vector<const EventKey*>, ALL_REG_GROUPS.size()> _scriptHandlers;

    PerView<UserData> _userData;

    // The hand, by seat.
    PerView<HandCards> _handCards;
    // The braces start the counts at 0 and the flags below at false, the same state that resetHand
    // restores.
    PerView<int> _handCardsCount{};
    // The local player's whole hand, which restartGroups passes on as the start for the manual
    // groups.
    HandCards _handCardsWithoutClearUp;
    PerView<CardList> _outCards;
    PerView<bool> _trustee{};
    PerView<int> _rank{};
    PerView<bool> _isOutCard{};
    PerView<bool> _isPass{};
    PerView<Amount> _contributeScore{};
    PerView<bool> _littleTip{};
    // A hand of 10 warns and one of 11 does not. As a const member it also rules out assigning one
    // GameData to another.
    const int _warningCount = 10;  // cards in hand at or below which the table warns

    // The trick and the turn.
    ViewSeat _curViewId = ViewSeat::INVALID;
    // resetHand sets this back to INVALID but leaves _curViewId alone.
    ViewSeat _turnWinViewId = ViewSeat::INVALID;
    bool _isfirstout = false;
    bool _stageChanged = false;
    CardGroups _tipResult;
    // Belongs to _tipResult. Both are reset together, so that the index cannot point past the end
    // of a new, shorter list.
    int _tipCurIndex = 0;
    bool _isHaveResult = false;
    // While true, restartGroups does nothing. resetHand lowers it, so a new hand starts with
    // grouping allowed.
    bool _replaceFriend = false;
    int _laiziCard = 0;
    bool _needExchange = false;
    ViewSeat _oneBrightCardViewId = ViewSeat::INVALID;
    ViewSeat _twoBrightCardViewId = ViewSeat::INVALID;
    bool _isGameStart = false;
    bool _isGameEnding = false;
    bool _isPlaySenedCardEnd = false;
    ResultData _gameResultData;
    // By chair, and not cleared by resetHand, so both score lists can still be read after the hand
    // has been cleared.
    PerChair<Amount> _normalScore{};
    PerChair<Amount> _upperLimitScore{};

    // The room, from the snapshot.
    Amount _baseScore = 0;
    // The full room mode code; getRoomMode divides it by 10, and _roomType keeps the last digit.
    int _gameMode = 0;
    int _roomType = 0;  // the room level, the room mode code mod 10
    bool _canSeeFriend = false;
    int _curRound = 0;
    int _boxRound = 0;
    Chair _ownerChairId = GameShare::INVALID_CHAIR_ID;
    std::vector<std::vector<UserRoundScoreInfo>> _scoreList;
    std::vector<UserAllRoundInfo> _allRoundInfo;

    // The leave road.
    bool _isAlreadyQuit = false;
    bool _isAllowQuit = false;
    bool _allowUserLeave = false;
    bool _isUserLeave = false;
    bool _userLeft = false;
    KickedOutTableReason _kickResult = KICKED_OUT_TABLE_NONE;
    std::optional<KickedOutRoomReason> _kickedOutRoomReason;
    std::string _kickedOutRoomMessage;
    bool _isMatching = false;
    bool _isResetReadyTime = true;
    bool _changingTable = false;

    // Other.
    std::optional<int> _theme;
    // Holds until init reads the saved choice. SORT_COLOR is 1, the same as
    // GameConfigMgr::DEFAULT_SORT_TYPE, and the two should stay equal.
    int _sortType = SORT_COLOR;
    // Copies of the lobby's contacts, so a change there shows only after setFriendList has run
    // again.
    std::vector<Contact> _friendList;
    // By view. clearUserData empties the entry of another seat but keeps the local player's.
    PerView<AristocratInfo> _aristocratInfo;
    int _lastPlayerRestKickTimes = 0;
    std::optional<KickOutInfo> _kickOutInfo;
    int _lotteryCount = 0;
    bool _isRechargeVip = false;
    bool bSwapSit = false;  // a seat swap was asked for
    std::optional<int> _buyItemId;
    std::optional<bool> _buyTakesThird;
    // Empty means that no such time is noted; 0 would be a time like any other.
    std::optional<std::int64_t> _last_back_time;  // when the app went to the background
    int _elapsed_time = 0;                        // and how many seconds it stayed there
};

// Lives while the table screen is shown.
inline Singleton<GameData> theGameData;

}  // namespace qx::game
