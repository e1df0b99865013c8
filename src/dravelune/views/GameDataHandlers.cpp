// What the table state does with the events of the room session, the game frame and the lobby.
#include "base/Log.h"
#include "base/Text.h"
#include "dravelune/models/GameCore.h"
#include "dravelune/views/GameConfigMgr.h"
#include "dravelune/views/GameData.h"
#include "dravelune/views/TableRoutes.h"
#include "dravelune/views/TableServices.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/core/WebEvents.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "host/GameAppRuntime.h"
#include "host/room/GameRoom.h"

namespace qx::game {

// The quest panel counts one event, the first of the list.
void GameData::handleUpdateQuestProgress(int questId, int status, int eventFlag, const std::vector<int>& counts) {
    // Progress that arrives between handleFrameReset and handleFrameReinit is dropped. An empty
    // list counts as 0, because front() on an empty vector is undefined.
    if (_isDisConnected || !theTableQuests) return;
    theTableQuests->updateQuestionProgress(questId, status, eventFlag, counts.empty() ? 0 : counts.front());
}

void GameData::handleQuestUpdateProgress(PlazaQuest* quest, bool isNew) {
    if (theTableQuests) theTableQuests->updateQuest(quest, isNew);
}

void GameData::handleDissmisBox() {
    if (!_allowUserLeave) postEvent(GameEvents::E_REQ_SHOWDISMISS);
}

void GameData::handleUserKickedOutRoom(KickedOutRoomReason reason, const std::string& message) {
    setKickedOutRoom(reason, message);
}

void GameData::handleRoomMsg(MsgType type, unsigned flags, const std::string& text) {
    // Both conditions must hold: a system message without the show flag stays silent, and so does
    // a flagged message of another type. Other bits in flags make no difference.
    if (type == MSG_TYPE_SYSTEM && (flags & MSG_FLAG_SHOW_INFO) != 0) postEvent(GameEvents::EVENT_SHOW_TIP, text);
}

void GameData::handleUserSit(GameUser& user) { postEvent(GameEvents::E_EVENT_USER_SIT, &user); }

void GameData::handleUserOffline(GameUser& user) {
    if (const ViewSeat view = chairToView(user.GetChairId()); isView(view))
        postEvent(GameEvents::EVENT_USER_OFFLINE, view);
}

void GameData::handleUserReconnected(GameUser& user) {
    if (const ViewSeat view = chairToView(user.GetChairId()); isView(view))
        postEvent(GameEvents::EVENT_USER_RECONNECTED, view);
}

void GameData::handleGameDismiss() { postEvent(GameEvents::E_REQ_SHOWDISMISS); }

void GameData::handleKickedByUser(GameUser* kicked, GameUser* kicker) {
    postEvent(GameEvents::EVENT_KICKED_BY_USER, kicked, kicker);
}

void GameData::handleStandUpReq(GameUser* user, const std::string& msg, int leftSecond,
                                const StandUpAnswers& ansRequest) {
    postEvent(GameEvents::E_STAND_UP_REQ, StandUpRequest{user, msg, leftSecond, ansRequest});
}

void GameData::handleStandUpAns(StandUpAnswerCode answer, GameUser* disagreeUser) {
    // Any answer but agreement takes the permission to quit away again. It is stored before the
    // post, so a view that handles the answer finds the new permission.
    setIsAllowQuit(answer == STAND_UP_AGREED);
    postEvent(GameEvents::E_STAND_UP_ANS, StandUpAnswer{answer, disagreeUser});
}

void GameData::handleUseItem(UseItemResult result, int itemId) {
    postEvent(GameEvents::E_EVENT_USE_ITEM, result, itemId);
}

void GameData::handleTask(bool ok, const QxApiResult& answer) {
    // Only an answer the service marks as successful reaches the quest panel.
    // handleTaskOneKeyCollection passes on any answer that is present, so there the panel must
    // look at the outcome itself.
    if (ok && answer.present() && answer.IsSuccess && theTableQuests) theTableQuests->responseQuestsWithType(answer);
}

void GameData::handleTaskOneKeyCollection(bool ok, const QxApiResult& answer) {
    if (ok && answer.present() && theTableQuests) theTableQuests->responseOneKeyCollect(answer);
}

void GameData::handleLotteryCount(bool ok, const QxApiResult& answer) {
    if (!ok || !answer.present()) return;
    // Without the hall data or a lottery id no entry can be matched. The old count then stays, and
    // is still announced below.
    if (theHallDataMgr && MicroServiceApi::lottery().lotteryId) {
        const int lottery = *MicroServiceApi::lottery().lotteryId;
        // The whole list is read, so if an id came twice the last entry would win. An entry
        // without a usable Id reads as -1. If no entry matches, the count is left alone and not
        // set to 0.
        for (const Json& entry : answer["Lottery"].items())
            if (entry["Id"].asInt(-1) == lottery) _lotteryCount = entry["Count"].asInt();
    }
    announceLotteryCount();
    if (theTableQuests) theTableQuests->updateLotteryCount();
}

// A draw counts only when the service says so with its code, not merely because an answer came.
void GameData::handleLotteryMessage(bool ok, const MApiOutput& answer) {
    if (!ok || !answer.succeeded()) return;
    // The draw is taken off locally without asking for the count again: 3 becomes 2, and 0 stays
    // 0. The next handleLotteryCount replaces the figure with the service's own.
    _lotteryCount = std::max(0, _lotteryCount - 1);
    announceLotteryCount();
    if (theTableQuests) theTableQuests->updateLotteryCount(true);
}

// Shared by both lottery handlers, which must store the new _lotteryCount first, as the event
// carries it. The scene icon is refreshed along with the number.
void GameData::announceLotteryCount() {
    postEvent(GameEvents::GAME_EVENT_UPDATA_LOTTERYCOUNT, _lotteryCount);
    postEvent(GameEvents::EVENT_STATE_SCENE_ICON);
}

void GameData::handleContactUserUpdate() {
    // The list is renewed before the event, so that views drawing on it show the new friends.
    setFriendList();
    postEvent(GameEvents::EVENT_FRIEND_UPDATA);
}

void GameData::handleUserAddFriend(AddFriendResult code) {
    // The texts are numbered one above the codes, so code 0 reads entry 1. A code without words of
    // its own falls back to entry 2.
    std::string words = theGameConfigMgr->text("ADD_FREIND_ERRO", code + 1);
    if (words.empty()) words = theGameConfigMgr->text("ADD_FREIND_ERRO", 2);
    postEvent(GameEvents::EVENT_SHOW_TIP, words);
}

void GameData::handleGameRecharge() { postEvent(GameEvents::EVENT_GAME_RECHARGE_CALLBACK); }

void GameData::handleUserUpdate(GameUser& user) {
    if (_isDisConnected) return;
    // Calls post for each view whose seated user has the id of the updated one. It matches by id
    // and passes on the seat's own user object, so a user who sits nowhere at this table triggers
    // nothing. The changed fields below are tested one by one, as a single update may carry
    // several.
    const auto eachSeatOf = [&](auto post) {
        for (ViewSeat view : ALL_VIEWS)
            if (GameUser* seated = getGameUser(view); seated && seated->GetId() == user.GetId()) post(view, *seated);
    };
    if (user.IsFieldUpdate(UserGameFields::WEALTH))
        eachSeatOf([](ViewSeat view, GameUser& seated) {
            postEvent(GameEvents::EVENT_USER_UPDATE_WEALTH, view, seated.GetWealth());
        });
    if (user.IsFieldUpdate(UserGameFields::CHARM))
        eachSeatOf([](ViewSeat view, GameUser& seated) {
            postEvent(GameEvents::EVENT_USER_UPDATE_CHARM, view, seated.GetCharm());
        });
    if (user.IsFieldUpdate(UserGameFields::TICKET))
        eachSeatOf([](ViewSeat view, GameUser& seated) {
            postEvent(GameEvents::EVENT_USER_UPDATE_TICKET, view, seated.GetTicket());
        });
    // A match's standing moves for everyone at the end of a hand: each seat's counter follows its own, and the
    // player's own follows his before he sits.
    if (user.IsFieldUpdate(UserGameFields::SCORE)) {
        // Tells whether any seat took the score. If none did, a change of the local player's own
        // score is still posted for his view, while a stranger's is dropped.
        bool seated = false;
        eachSeatOf([&seated](ViewSeat view, GameUser& each) {
            seated = true;
            postEvent(GameEvents::EVENT_USER_UPDATE_SCORE, view, each.GetScore());
        });
        if (!seated && user.GetId() == _myId) postEvent(GameEvents::EVENT_USER_UPDATE_SCORE, MY_VIEW, user.GetScore());
    }
    // Only a user who sits at this table takes his seat again with his new face; a stranger's face takes none.
    if (user.IsFieldUpdate(UserGameFields::FACE_ID) || user.IsFieldUpdate(UserGameFields::CUSTOMFACE)) {
        bool seatless = false;
        eachSeatOf([&](ViewSeat, GameUser&) {
            const ViewSeat view = chairToView(user.GetChairId());
            if (!isView(view)) {
                // The return below leaves only the lambda, so this flag carries the finding out to
                // the handler.
                seatless = true;
                return;
            }
            // The seat's data is replaced before the event, which names no seat and so leaves the
            // views to look the faces up.
            setUserData(view, &user);
            postEvent(GameEvents::EVENT_USER_FACE);
        });
        // Stops the whole handler, so the self info event below is not sent for this update
        // either.
        if (seatless) return;
    }
    // For the local player any update ends in the self info event, whichever fields changed.
    if (user.GetId() != _myId) return;
    postEvent(GameEvents::EVENT_USER_UPDATE_SELF_INFO);
}

void GameData::handleUserSitDown(SitDownResult code) {
    // Success needs no words here, and an answer arriving while disconnected is ignored. A failure
    // code with no text of its own is passed over in silence too.
    if (_isDisConnected || code == SIT_DOWN_SUCCESS) return;
    if (const std::string words = theGameConfigMgr->text("SIT_DOWN_RESULT", code); !words.empty())
        postEvent(GameEvents::EVENT_SHOE_EXIT_MSG, words);
}

void GameData::handleUserMatchTable(MatchTableResult result) {
    // Other results change neither the matching state nor what the views show.
    if (result == MATCH_TABLE_SUCCESS) {
        setIsMatching(true);
        postEvent(GameEvents::EVENT_MATCH_TABLE_SUCCESS);
    } else if (result == MATCH_TABLE_FAILED) {
        setIsMatching(false);
        postEvent(GameEvents::EVENT_MATCH_TABLE_FAILED);
    }
}

bool GameData::isFriendTableByRoom() const {
    const RoomSession* session = _roomSession.get();
    // The session or its room may be absent, and the table then counts as an ordinary one.
    return session && session->GetGameRoom() && session->GetGameRoom()->HasRoomOption(ROOM_OPT_GAMEBOX_TABLE);
}

void GameData::handleFrameInitComplete() {
    _changingTable = false;
    _isGameStart = false;
    // Clears the old hand before the client's state is read in. rebuildRunningHand fills it again
    // if a hand is under way, so the reset cannot be moved below that call.
    resetGameUserData();
    _myChairId = chairOf(_myself.get());
    _baseScore = _client->GetBaseScore();
    _gameMode = _client->GetRoomMode();
    // The room type is the last decimal digit of the mode: a mode of 23 gives type 3.
    _roomType = _gameMode % 10;
    _canSeeFriend = _client->GetCanSeeFriendCard();
    _curRound = _client->GetCurrentRound();
    if (isFriendTableByRoom()) {
        GameTable* table = _client->GetTable();
        if (!table) return;
        _boxRound = table->GetMinRound();
        _ownerChairId = table->GetOwnerChairId();
    }
    _scoreList = _client->getUserScoreVec();
    _allRoundInfo = _client->getUserAllRoundVec();
    const int scene = _client->GetGameScene();
    // In any other scene there is no hand to restore, and the seats stay as the reset left them.
    if (scene == GameShare::GAME_SCENE_PLAYING || scene == GameShare::GAME_SCENE_DOUBLE_TIMES) rebuildRunningHand();
    _allowUserLeave = false;
    _isUserLeave = false;
    // Posted once the restored hand is complete. In the doubling scene rebuildRunningHand has by
    // then already posted its own start event.
    postEvent(GameEvents::EVENT_FRAME_INIT_COMPLETE);
    setIsMatching(false);
}

// Copies a hand under way from the client into the seats, for a player who joins or returns in the
// middle of it. It relies on handleFrameInitComplete having done the reset and stored _myChairId
// and _canSeeFriend.
void GameData::rebuildRunningHand() {
    _isGameStart = true;
    _curViewId = chairToView(_client->GetCurChairId());
    _laiziCard = _client->GetBaiDaCard();
    // With no winner named, _turnWinViewId is left as it was.
    if (const Chair winner = _client->GetTurnWinChairId(); isChair(winner)) _turnWinViewId = chairToView(winner);
    for (Chair chair : ALL_CHAIRS) {
        const ViewSeat view = chairToView(chair);
        if (!isView(view)) continue;
        _handCards[view] = _client->GetUserHandCards(chair);
        _handCardsCount[view] = _client->GetUserHandCardsCount(chair);
        // Seats already at or below the limit are marked as warned without a warning being posted,
        // so handleOutCard does not announce old news at their next play. A seat with no cards
        // left is marked as well.
        if (_handCardsCount[view] <= _warningCount) {
            _littleTip[view] = true;
            _stageChanged = true;
        }
        _outCards[view] = _client->GetUserOutCards(chair);
        _trustee[view] = _client->GetUserTuoGuan(chair);
        _rank[view] = _client->GetUserRank(chair);
        _isOutCard[view] = _client->IsUserOutCard(chair);
        _contributeScore[view] = _client->GetUserContributeScore(chair);
        // The same rule as in handlePass: the seat has acted and laid nothing.
        _isPass[view] = _isOutCard[view] && _outCards[view].empty();
    }
    sortHandCard();
    // A rejoining player whose own hand is still in play plays it himself; only one who has gone out watches his
    // partner's cards.
    _replaceFriend = _canSeeFriend && _client->GetUserHandCards(_myChairId).empty();
    restartGroups();
    updateMyHints();
    // The doubling panel belongs to a scene that may have begun before the player came back, so
    // what handleDoubleTimes does at its start is repeated here.
    if (_client->GetGameScene() == GameShare::GAME_SCENE_DOUBLE_TIMES) {
        postEvent(GameEvents::EVENT_START_DOUBLE_TIMES);
        ROUTE_DOUBLE_MODE_NODE.open();
    }
}

void GameData::handleUserCome(GameUser& user) {
    if (user.GetId() == _myId) {
        // The local player's own arrival asks for the whole frame instead of filling one seat. A
        // newcomer in another chair needs just his own seat filled, as below.
        _client->SendFrameInit();
        return;
    }
    const ViewSeat view = chairToView(user.GetChairId());
    if (!isView(view)) return;
    setUserData(view, &user);
    postEvent(GameEvents::EVENT_USER_COME, view);
}

// Three cases: a box table, the local player leaving, and another player leaving. A seat is found
// by the last chair, since the user no longer holds one, and it is cleared before the views hear
// of it.
void GameData::handleUserLeft(GameUser& user) {
    const bool me = user.GetId() == _myId;
    if (_client->GetBoxMode()) {
        // Once a round has been counted, a box table keeps its players: at _curRound 0 a leaver's
        // seat is cleared, from 1 on nothing changes here.
        if (_curRound != 0) return;
        if (me) {
            if (_boxRound != 0)
                for (ViewSeat view : OTHER_VIEWS) clearUserData(view);
            quitGame();
        } else if (const ViewSeat view = chairToView(user.GetLastChairId()); isView(view)) {
            clearUserData(view);
            postEvent(GameEvents::EVENT_USER_LEFT, view, &user);
        }
        return;
    }
    if (me) {
        _isUserLeave = true;
        quitGame();
        for (ViewSeat view : OTHER_VIEWS) {
            clearUserData(view);
            // The view is the seat being emptied, while the user is the local player who left, so
            // the two do not belong to the same person.
            postEvent(GameEvents::EVENT_USER_LEFT, view, &user);
        }
        return;
    }
    // Noted even when the leaver has no seat in the views. The next handleGameStart clears it.
    _userLeft = true;
    const ViewSeat view = chairToView(user.GetLastChairId());
    if (!isView(view)) return;
    clearUserData(view);
    postEvent(GameEvents::EVENT_USER_LEFT, view, &user);
}

void GameData::handleUserReady(GameUser& user) {
    const ViewSeat view = chairToView(user.GetChairId());
    if (!isView(view)) return;
    // The local player's readiness clears what remains of the last hand, before the views are
    // told. Another player's leaves the table as it is.
    if (view == MY_VIEW) resetClient();
    postEvent(GameEvents::EVENT_USER_READY, view);
}

void GameData::handleSafeStandUp(bool) {
    // The argument is ignored; _allowUserLeave alone decides. Nothing may touch the table state
    // after this call, so it has to stay last.
    if (_allowUserLeave) destory();
}

void GameData::handleSeatExchangeAns(bool agree, int resChairId, int reqChairId) {
    // The request is over whichever way it was answered, so this comes before the early returns.
    bSwapSit = false;
    if (_roomSession && _roomSession->GetGameRoom() &&
        _roomSession->GetGameRoom()->HasRoomOption(ROOM_OPT_GAMEBOX_TABLE)) {
        GameTable* table = _client->GetTable();
        if (!table) return;
        // Read again even after a refusal, as it stands above the test of agree.
        _ownerChairId = table->GetOwnerChairId();
    }
    if (!agree) return;
    // The player's own chair has moved, and every other seat with it.
    _myChairId = chairOf(_myself.get());
    // The seats are reset only after the new chair is stored, and the answer is posted last, so
    // the views redraw from the new seating.
    resetGameUserData(false);
    postEvent(GameEvents::E_SEAT_EXCHANGE_ANS, SeatExchangeAnswer{agree, resChairId, reqChairId});
}

void GameData::handleFrameReset() {
    // Until handleFrameReinit clears this, quest progress, user updates and sit-down answers are
    // ignored.
    _isDisConnected = true;
    postEvent(GameEvents::EVENT_RESET);
}

void GameData::handleFrameReinit() {
    // The client and the session may have been replaced during the break. Where there is no new
    // one, the old pointer is kept.
    if (GameClient* client = theGameCore->getClient()) _client = client;
    if (RoomSession* session = theGameAppRuntime->GetRoomSession()) _roomSession = session;
    if (!_client) return;
    // Taken from the client chosen above, so it must follow that choice. The local seat is filled
    // from it at once, before any table answers.
    _myself = _client->GetMyself();
    _isDisConnected = false;
    setUserData(MY_VIEW, _myself.get());
    // A client still at a table asks for its state again. One without a table asks for a seat,
    // naming neither table nor chair.
    if (_client->GetTable()) {
        _client->sendInit();
    } else if (_roomSession) {
        _roomSession->SendSitdown(GameTable::INVALID_TABLE_ID, GameTable::INVALID_CHAIR_ID);
    }
    if (theTableQuests) theTableQuests->setGameData(this);
    postEvent(GameEvents::EVENT_REINIT);
}

void GameData::handleInteractiveItem2(UseItemResult result, GameUser* fromUser, GameUser* toUser, int itemId) {
    if (result != USE_ITEM_SUCCESS) {
        postEvent(GameEvents::EVENT_SHOW_TIP, theGameConfigMgr->text("USE_ITEM_RESULT", result));
        return;
    }
    const ViewSeat fromView = chairToView(chairOf(fromUser));
    const ViewSeat toView = chairToView(chairOf(toUser));
    // The item flies from one seat to another, so both ends must be visible; otherwise nothing is
    // shown.
    if (isView(fromView) && isView(toView)) postEvent(GameEvents::EVENT_INTERACTIVE_ITEM2, fromView, toView, itemId);
}

void GameData::handleBuyItem(BuyItemResult code) {
    // Away from a table the answer is dropped, failures included. At a table every failure code
    // gives the same words.
    if (!_client->GetTable()) return;
    if (code != BUY_ITEM_ERR_SUCCESS) {
        postEvent(GameEvents::EVENT_SHOW_TIP, theGameConfigMgr->text("BUY_TOOLS_FAILED"));
        return;
    }
    postEvent(GameEvents::E_EVENT_BUY_ITEM);
}

}  // namespace qx::game
