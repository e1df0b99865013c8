// The lobby session's requests, one for each thing that a screen asks of the lobby server.
#include "host/PlazaSession.h"

#include "host/PlazaController.h"

namespace qx {

namespace {

using Events = PlazaSession::EventType;

}  // namespace

// Many requests below share one shape: the callable handed to request asks the connection, and
// push passes the answer on as an event. Where an answer must first be stored or applied, deliver
// takes a step that does so, and that step calls raise itself if it has an event to tell.
void PlazaSession::SendSysSync() {
    request([this](LobbyConnection& connection) { push(Events::EVENT_SERVER_TIME, connection.time()); });
}

// The list is moved into the callable, which then owns it, so nothing depends on the caller's
// vector.
void PlazaSession::SendQueryRoomsInfo(std::vector<int> roomIds) {
    request([this, roomIds = std::move(roomIds)](LobbyConnection& connection) {
        // The initialiser in the capture runs at once, so the connection is asked here, inside the
        // request, and the delivered step gets only the finished list. No delivered step in these
        // requests touches the connection; keep it so, since the reference is an argument of the
        // outer callable.
        deliver([this, rooms = connection.rooms(roomIds)] {
            // All rooms are updated before the event is raised, so a listener that reads
            // theObjectMgr finds the new values. An answer without rooms still raises the event.
            for (const RoomInfo& room : rooms) theObjectMgr->updateRoom(room);
            raise(Events::EVENT_QUERY_ROOMS_INFO);
        });
    });
}

void PlazaSession::SendQueryGameStageProgress(int gameId, std::string_view) {
    request([this, gameId](LobbyConnection& connection) {
        deliver([this, answer = connection.gameStage(gameId)] {
            // The assignment stores the answer in _stages and yields the stored record, which goes
            // out with the event. The key is the game id in the answer, not the one asked for.
            raise(Events::EVENT_USER_QUERY_GAME_STAGE, theMyself->_stages[answer.gameId] = answer);
        });
    });
}

// Asks the same question as SendQueryGameStageProgress and stores the answer in the same place.
// Only the event differs, which lets a listener tell the two queries apart.
void PlazaSession::SendQueryGameStageResults(int gameId) {
    request([this, gameId](LobbyConnection& connection) {
        deliver([this, answer = connection.gameStage(gameId)] {
            raise(Events::EVENT_USER_QUERY_GAME_STAGE_RESULT, theMyself->_stages[answer.gameId] = answer);
        });
    });
}

// Raises no event, so a caller learns nothing of the outcome here. The callable uses no member of
// the session and so does not capture it.
void PlazaSession::SendQuestShareWechat(int questId) {
    request([questId](LobbyConnection& connection) { connection.reportShare(questId); });
}

void PlazaSession::SendQuestEventTriggeredByName(std::string eventName) {
    request([this, eventName = std::move(eventName)](LobbyConnection& connection) {
        push(Events::EVENT_QUEST_EVENT_TRIGGERED, connection.countQuestEvent(eventName));
    });
}

void PlazaSession::queryGameProfile(int gameId, UserId userId) {
    request([this, gameId, userId](LobbyConnection& connection) {
        deliver([this, game = connection.gameProfile(gameId, userId)] {
            // Stored before the event, so that a listener can already look the record up.
            theUserGameInfoMgr->store(game);
            // UserGameInfoMgr::FindUserGameInfo asks theMyself first for the current user, so his
            // record must be renewed there too, or a lookup could still find the older one.
            if (game.userId == theMyself->GetId()) theMyself->_user.games[game.gameId] = game;
            raise(Events::EVENT_USER_QUERY_GAME_PROFILE, game, game.userId);
        });
    });
}

// Answers through the callback instead of an event, so only the caller hears of it. The inner step
// holds its own copy of the callback, because it may not rely on the outer callable still being
// there.
void PlazaSession::queryLockedRoom(Callback<void(int)> answer) {
    request([this, answer = std::move(answer)](LobbyConnection& connection) {
        deliver([answer, roomId = connection.lockedRoom()] { answer(roomId); });
    });
}

void PlazaSession::createGameBox(GameBoxRequest box) {
    request([this, box = std::move(box)](LobbyConnection& connection) {
        // The result is kept in a local because it is used twice: for the creation event and, on
        // success, for the join. A refused creation raises its own event with the error and no
        // join event.
        const LobbyConnection::GameBoxAnswer created = connection.createGameBox(box);
        push(Events::EVENT_USER_CREATE_BOX, created.result, created.roomId, created.gameId);
        // The creator goes into his room as one who joined it by its code does.
        if (created.result == GAMEBOX_ERR_SUCCESS) answerJoin(created);
    });
}

// Shared by createGameBox and joinGameBox. On success the controller's step is handed over before
// the join event is pushed; on failure only the event goes out, carrying the error.
void PlazaSession::answerJoin(const LobbyConnection::GameBoxAnswer& answer) {
    if (answer.result == GAMEBOX_ERR_SUCCESS)
        deliver([code = answer.code] {
            // Tested when the step runs, not when it is handed over, since the controller may be
            // gone by then. Only the code is captured, as the answer is a reference that need not
            // outlive this call.
            if (thePlazaController) thePlazaController->onGameBoxJoined(code);
        });
    push(Events::EVENT_USER_JOIN_BOX, answer.result, answer.roomId, answer.gameId);
}

void PlazaSession::SendUpdateBoxList() {
    request([this](LobbyConnection& connection) {
        // Raises nothing itself: what follows from the new list is left to applyGameBoxes.
        deliver([this, boxes = connection.gameBoxes()] { applyGameBoxes(boxes); });
    });
}

void PlazaSession::joinGameBox(int code) {
    request([this, code](LobbyConnection& connection) { answerJoin(connection.joinGameBox(code)); });
}

// The answers below follow the user update that their change brings, which the server has already sent.
void PlazaSession::SendModifyPassword(std::string_view oldPassword, std::string_view newPassword) {
    // Both passwords are transformed before request is called, while the caller's views are still
    // valid. The callable then owns plain strings and never holds the typed text.
    request([this, oldPassword = transformPassword(oldPassword),
             newPassword = transformPassword(newPassword)](LobbyConnection& connection) {
        const ModifyPwdResult result = connection.modifyPassword(oldPassword, newPassword);
        // The transformed password is kept, not the typed one, and only after a success, so a
        // refused change leaves the previous one in place.
        if (result == MODIFY_PWD_ERR_SUCCESS) theMyself->_passwd = newPassword;
        push(Events::EVENT_MODIFY_PASSWORD, result);
    });
}

void PlazaSession::SendModifyNickname(std::string nickname) {
    request([this, nickname = std::move(nickname)](LobbyConnection& connection) {
        push(Events::EVENT_MODIFY_NICKNAME, connection.modifyNickname(nickname));
    });
}

// The connection's call gives no result to pass on, so no event of its own is pushed.
void PlazaSession::SendModifyProfile(PropertyData properties) {
    request(
        [properties = std::move(properties)](LobbyConnection& connection) { connection.modifyProfile(properties); });
}

void PlazaSession::SendEquipSlotEquip(int equipSlotId, int itemId) {
    request([this, equipSlotId, itemId](LobbyConnection& connection) {
        push(Events::EVENT_EQUIP_SLOT_EQUIP, connection.equip(equipSlotId, itemId));
    });
}

void PlazaSession::SendEquipSlotUnwield(int equipSlotId) {
    request([this, equipSlotId](LobbyConnection& connection) {
        push(Events::EVENT_EQUIP_SLOT_UNWIELD, connection.unwield(equipSlotId));
    });
}

void PlazaSession::SendBuyItemPacket(int itemId, int count) {
    request([this, itemId, count](LobbyConnection& connection) {
        push(Events::EVENT_BUY_ITEM, connection.buyItem(itemId, count));
    });
}

void PlazaSession::SendBuyMallItem(int mallItemId, int count) {
    request([this, mallItemId, count](LobbyConnection& connection) {
        // The item id goes with the result, so that a listener can tell which purchase was
        // answered; SendBuyItemPacket passes the result alone.
        push(Events::EVENT_BUY_MALL, connection.buyMallItem(mallItemId, count), mallItemId);
    });
}

// The user is always the one logged in; the count only repeats the size of the list.
void PlazaSession::SendQueryUserItemPurchasableTimes(UserId, int, std::vector<int> mallItemIds) {
    request([this, mallItemIds = std::move(mallItemIds)](LobbyConnection& connection) {
        push(Events::EVENT_MALL_QUERY_MALL_ITEM_INFO, connection.purchasableTimes(mallItemIds));
    });
}

void PlazaSession::SendSpeakOverAll(std::string text) {
    request([text = std::move(text)](LobbyConnection& connection) { connection.speakOverAll(text); });
}

void PlazaSession::SendCheckBankPassInit() {
    request([this](LobbyConnection& connection) {
        push(Events::EVENT_CHECK_BANK_PASS_INIT, connection.hasBankPassword());
    });
}

namespace {

// A password is sent in its transformed form; a code from a message is sent as it is.
std::string bankProof(std::string_view typed, BankVerifyType verifyType) {
    // Both branches return a string that owns its characters, so the request can keep it after the
    // caller's view has ended.
    return verifyType == BANK_VERIFY_TYPE_PWD ? transformPassword(typed) : std::string(typed);
}

}  // namespace

void PlazaSession::SendLoginBank(std::string_view password, BankVerifyType verifyType) {
    request([this, proof = bankProof(password, verifyType), verifyType](LobbyConnection& connection) {
        const BankLogin bank = connection.loginBank(proof, verifyType);
        // The balance is passed on whatever the result, so a listener must look at the result
        // first.
        push(Events::EVENT_LOGIN_BANK, bank.result, bank.balance);
    });
}

// An empty password would be sent as the digest of nothing, which the bank could not tell from a real one.
void PlazaSession::SendSetBankPass(std::string_view password) {
    // Empty input stays empty and still goes to the connection, so the refusal comes back as the
    // event's result and needs no separate path here.
    request([this, proof = password.empty() ? std::string() : transformPassword(password)](LobbyConnection& connection) {
        push(Events::EVENT_MODIFY_BANK_PASS, connection.setFirstBankPassword(proof));
    });
}

// Takes only the amount, whereas SendWithdrawWealth sends a proof with each withdrawal and does
// not reuse the one given to SendLoginBank.
void PlazaSession::SendDepositWealth(Money amount) {
    request([this, amount](LobbyConnection& connection) {
        push(Events::EVENT_DEPOSIT_WEALTH, connection.deposit(amount));
    });
}

void PlazaSession::SendWithdrawWealth(std::string_view password, Money amount, BankVerifyType verifyType) {
    request([this, proof = bankProof(password, verifyType), amount, verifyType](LobbyConnection& connection) {
        push(Events::EVENT_WITHDRAW_WEALTH, connection.withdraw(proof, amount, verifyType));
    });
}

// The contacts themselves come with the user's record; what waits for an answer is asked for here.
void PlazaSession::SendQueryContacts() {
    request([this](LobbyConnection& connection) {
        // Pushed before the applications are asked for, as the contact list does not depend on
        // that answer. Each application then gets an event of its own, and none is pushed when
        // there are none.
        push(Events::EVENT_CONTACT_USER_UPDATE);
        for (const FriendApplication& application : connection.friendApplications())
            push(Events::EVENT_CONTACT_USER_VERIFY, application);
    });
}

void PlazaSession::SendAddFriend(UserId userId, std::string message) {
    request([this, userId, message = std::move(message)](LobbyConnection& connection) {
        push(Events::EVENT_CONTACT_USER_ADD_FRIEND, connection.addFriend(userId, message));
    });
}

void PlazaSession::SendAddFriendAnswer(UserId userId, ContactVerifyAnswer answer) {
    request([userId, answer](LobbyConnection& connection) { connection.answerFriend(userId, answer); });
}

// Only removes; a contact is asked for through SendAddFriend. The event comes only if the
// connection answers true, so a removal that did not happen raises nothing.
void PlazaSession::SendAddRemoveContactUser(UserId userId) {
    request([this, userId](LobbyConnection& connection) {
        if (connection.removeContact(userId)) push(Events::EVENT_CONTACT_USER_REMOVE);
    });
}

void PlazaSession::SendSearchUser(std::string text, SearchTextType searchType) {
    request([this, text = std::move(text), searchType](LobbyConnection& connection) {
        push(Events::EVENT_USER_SEARCH_USER, connection.searchUser(text, searchType));
    });
}

void PlazaSession::SendContactMessage(UserId friendId, std::string text) {
    request([friendId, text = std::move(text)](LobbyConnection& connection) {
        connection.sendContactMessage(friendId, text);
    });
}

void PlazaSession::SendInviteContactPlay(UserId contactId, int roomId, int tableId, std::string tablePassword,
                                         int boxCode) {
    // The default capture copies the ids and the code, while the password is moved in by name. No
    // session member is used, so the session itself is not captured.
    request([=, tablePassword = std::move(tablePassword)](LobbyConnection& connection) {
        connection.invitePlay(contactId, roomId, tableId, tablePassword, boxCode);
    });
}

void PlazaSession::SendContactTeamInvite(UserId userId) {
    request([userId](LobbyConnection& connection) { connection.inviteToFriendTeam(userId); });
}

void PlazaSession::SendRespondContactTeamInvite(UserId senderId, bool accept) {
    request([senderId, accept](LobbyConnection& connection) { connection.answerFriendTeamInvite(senderId, accept); });
}

void PlazaSession::SendExitCurContactTeam() {
    request([](LobbyConnection& connection) { connection.exitFriendTeam(); });
}

void PlazaSession::SendAutoUpContactTeam() {
    request([](LobbyConnection& connection) { connection.autoUpFriendTeam(); });
}

void PlazaSession::SendUserPlazaTeamInfo(std::string teamId) {
    request([this, teamId = std::move(teamId)](LobbyConnection& connection) {
        // A missing team becomes a default PlazaTeamInfo, whose empty teamId means no team.
        // Listeners thus get the same type in both cases and must test the id.
        push(Events::EVENT_USER_PLAZA_TEAM_INFO, connection.teamInfo(teamId).value_or(PlazaTeamInfo{}));
    });
}

void PlazaSession::SendUserPlazaTeamInviteAnswer(std::string teamId, bool accept) {
    request([this, teamId = std::move(teamId), accept](LobbyConnection& connection) {
        push(Events::EVENT_USER_PLAZA_TEAM_INVITE_ANSWER, connection.answerTeamInvite(teamId, accept));
    });
}

void PlazaSession::SendUserPlazaTeamCreate(int gameId, int memberCount) {
    request([this, gameId, memberCount](LobbyConnection& connection) {
        // The team id goes out with the result even when the creation fails, so it has meaning
        // only after the result has been checked.
        const auto [result, teamId] = connection.createTeam(gameId, memberCount);
        push(Events::EVENT_USER_PLAZA_TEAM_CREATE, result, teamId);
    });
}

void PlazaSession::SendUserPlazaTeamInvite(UserId userId, std::string teamId) {
    request([this, userId, teamId = std::move(teamId)](LobbyConnection& connection) {
        push(Events::EVENT_USER_PLAZA_TEAM_INVITE, connection.inviteToTeam(userId, teamId));
    });
}

// Like the requests of the contact team above, this one pushes no event, so a screen must not wait
// here for an answer.
void PlazaSession::SendUserPlazaTeamStatusChange(PlazaTeamUserStatus status) {
    request([status](LobbyConnection& connection) { connection.setTeamStatus(status); });
}

void PlazaSession::SendUserPlazaTeamChoiseRoom(int roomId) {
    request([this, roomId](LobbyConnection& connection) {
        push(Events::EVENT_USER_PLAZA_TEAM_CHOICE_ROOM, connection.chooseTeamRoom(roomId));
    });
}

void PlazaSession::SendUserPlazaTeamKickoutMemeber(UserId userId) {
    request([this, userId](LobbyConnection& connection) {
        push(Events::EVENT_USER_PLAZA_TEAM_KICKOUT_MEMBER, connection.kickoutTeamMember(userId));
    });
}

void PlazaSession::SendUserPlazaTeamQuit() {
    request([this](LobbyConnection& connection) { push(Events::EVENT_USER_PLAZA_TEAM_QUIT, connection.quitTeam()); });
}

}  // namespace qx
