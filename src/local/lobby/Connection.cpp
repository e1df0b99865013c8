/*
 * Answers the requests of one lobby session, passing the work to the shared ledger, accounts,
 * mall, quests, contacts, teams and game boxes. A login runs through login(), sometimes waits for
 * validate(), and ends in welcome(), which sets _userId; a _userId of 0 stands for nobody logged
 * in, and many requests test for it. Results go back as return values, while news for the client
 * is pushed through _session. Changes that belong together run in one ledger transaction.
 */
#include "local/lobby/Connection.h"

#include "base/Lookup.h"
#include "base/Settings.h"
#include "base/Text.h"
#include "local/Accounts.h"
#include "local/Mails.h"
#include "local/Mall.h"
#include "local/Quests.h"
#include "local/World.h"
#include "local/lobby/Contacts.h"
#include "local/lobby/Lobby.h"
#include "local/rooms/GameBoxes.h"
#include "local/web/AccountRecords.h"

#include <algorithm>

namespace qx::local {

namespace {

using Events = PlazaSession::EventType;

constexpr int RENAME_CARD = 27;
constexpr std::size_t MAX_NICKNAME_LENGTH = 12;
constexpr std::size_t MAX_SIGNATURE_LENGTH = 50;
constexpr double MAX_BROADCAST_WIDTH = 91;  // in two-byte characters
constexpr std::size_t MAX_MESSAGE_LENGTH = 100;
constexpr int BIG_HORN = 2;

bool isNicknameCharacter(char32_t c) {
    const bool isHan = c >= U'\u4E00' && c <= U'\u9FFF';
    // The test against 0x80 comes first because std::isalnum is defined only for values that fit
    // an unsigned char, and EOF.
    return isHan || c == '_' || (c < 0x80 && std::isalnum(static_cast<int>(c)));
}

// Fills in the base address through the whole tree. The setting is read at each login, so a
// changed base reaches the next user who is welcomed.
void expandUrls(TreeNodeData& node) {
    node.url = text::replaceAll(node.url, "$base$", theSettings->string("urls.base"));
    for (TreeNodeData& child : node.children) expandUrls(child);
}

// The credit is tried only if the debit succeeded, and the transfer counts only if both did. A
// negative amount would move money the other way, so callers must rule that out first.
bool transfer(UserId userId, Currency from, Currency to, Money amount) {
    return theLedger->transactDurably(
        [&] { return theLedger->add(userId, from, -amount) && theLedger->add(userId, to, amount); });
}

}  // namespace

void Connection::login(const LoginData& data) {
    const Authentication found = theAccounts->authenticate(data);
    // A refusal set up in the lobby is used once and overrides the outcome of the authentication,
    // even a good one.
    const LoginResult result = std::exchange(theLobby->nextRefusal, {}).value_or(found.result);
    if (result != LOGIN_ERR_SUCCESS || found.userId == 0) return _session.receiveRefusal(result);
    // Kept because welcome() needs the access token, and may run only after a later validate().
    _login = data;
    // Also used once. The user is parked in _unvalidated and the login stops here, with _userId
    // not yet set, until validate() takes it up.
    if (const auto reason = std::exchange(theLobby->nextValidation, {})) {
        _unvalidated = found.userId;
        theLobby->validating = this;
        return _session.push(Events::EVENT_USER_ACCOUNT_VALIDATE, *reason, ACCOUNT_VALIDATE_METHOD_WX);
    }
    welcome(found.userId);
}

void Connection::validate(bool confirmed) {
    _session.push(Events::EVENT_USER_CONFIRM_ACCOUNT_VALIDATE,
                  confirmed ? CONFIRM_ACCOUNT_VALIDATE_ERR_SUCCESS : CONFIRM_ACCOUNT_VALIDATE_ERR_FAILED);
    // After a failure the parked user and the lobby's validating entry stay as they are, so a
    // later confirmation can still complete the login.
    if (!confirmed) return;
    theLobby->validating.reset();
    welcome(std::exchange(_unvalidated, 0));
}

// Records the login, then makes the user known to the lobby, and only then sends the welcome. The
// steps before the transaction touch nothing but the local answer.
void Connection::welcome(UserId userId) {
    LobbyWelcome welcome{.catalog = theWorld->catalog(), .sysMsgs = theWorld->sysMsgs};
    expandUrls(welcome.catalog.tree);
    const bool recorded = theLedger->transact([&] {
        UserProfile user = theLedger->user(userId).value_or(UserProfile{});
        // The exchange stores the new login time and yields the old one; an old time of 0 marks
        // the first login.
        welcome.firstLogin = std::exchange(user.lastLoginTime, theClock->serverNow()) == 0;
        welcome.sessionKey = theAccounts->issueToken(userId, TokenKind::Session).text;
        welcome.oauthToken = theAccounts->issueToken(userId, TokenKind::Oauth);
        welcome.refreshToken = theAccounts->issueToken(userId, TokenKind::Refresh).text;
        welcome.accessTokenExpireTime = theAccounts->tokenExpireTime(TokenKind::Access, _login.accessToken);
        theQuests->count(userId, quest_event::LOGIN);
        return theLedger->updateUser(user);
    });
    // A login that could not be recorded ends here, before _userId is set or the lobby has
    // admitted anyone.
    if (!recorded) return _session.receiveRefusal(LOGIN_ERR_NOT_ALLOWED);

    // Must be set before pushNews(), which reads it.
    _userId = userId;
    theLobby->admit(userId, *this);
    // A login starts outside any team, so a place kept from an earlier session is given up.
    theLobby->teams.quit(userId);
    theMails->welcome(userId);
    // Taken as late as possible, after the login is recorded and the mails have been handled, so
    // that the client starts from the current state.
    welcome.user = snapshotOf(userId);
    _session.push(Events::EVENT_SERVER_TIME, time());
    _session.receiveWelcome(std::move(welcome));
    pushNews();
    theLobby->tellRewardCount(userId, true);
    theLobby->friendTeams.report(userId);
}

void Connection::pushNews() {
    theMails->tellUnread(_userId);
    // With no signed rooms nothing is pushed, so the client gets no empty list.
    if (auto rooms = theLobby->signedRoomsOf(_userId); !rooms.empty())
        _session.push(Events::EVENT_USER_MATCH_ROOM_SIGNED, std::move(rooms));
}

// A session that closes outlives the lobby server at the end of the program.
Connection::~Connection() {
    if (theLobby) theLobby->drop(_userId, *this);
}

void Connection::hangUp(bool loggedInElsewhere) {
    // _userId is already 0 while drop() runs, so the later destructor cannot drop this user a
    // second time under his id.
    theLobby->drop(std::exchange(_userId, 0), *this);
    renew();
    _session.receiveClose(loggedInElsewhere);
}

UnixTime Connection::time() { return theClock->serverNow(); }

// Unknown ids are left out, so the answer can be shorter than the request and must be matched by
// room, not by position.
std::vector<RoomInfo> Connection::rooms(const std::vector<int>& roomIds) {
    std::vector<RoomInfo> rooms;
    for (const int roomId : roomIds)
        if (const RoomInfo* room = theWorld->room(roomId)) rooms.push_back(*room);
    return rooms;
}

// 0 means that no room holds the user's wealth; the purchases and deposit() test for it.
int Connection::lockedRoom() { return theLobby->lockedRoomOf(_userId); }

UserGameInfo Connection::gameProfile(int gameId, UserId userId) {
    // 0 asks for the user's own profile.
    if (userId == 0) userId = _userId;
    auto games = theLedger->games(userId);
    // try_emplace works on a local copy: a game never played yields a fresh profile, and nothing
    // is written to the ledger.
    return games.try_emplace(gameId, UserGameInfo{userId, gameId}).first->second;
}

// The world has no stage game, so nobody has begun or passed a stage.
UserGameStageInfo Connection::gameStage(int gameId) { return {.gameId = gameId}; }

ModifyPwdResult Connection::modifyPassword(const std::string& oldPassword, const std::string& newPassword) {
    if (!theAccounts->hasPassword(_userId, PasswordKind::Login) || newPassword == transformPassword(""))
        return MODIFY_PWD_ERR_FAILED;
    // The same change again, after its answer was lost with the connection: it stands.
    if (!theAccounts->checkPassword(_userId, PasswordKind::Login, oldPassword))
        return theAccounts->checkPassword(_userId, PasswordKind::Login, newPassword) ? MODIFY_PWD_ERR_SUCCESS
                                                                                    : MODIFY_PWD_ERR_INCORRECT;
    // The step itself always agrees, so the result tells only whether the transaction went
    // through.
    const bool changed = theLedger->transact([&] {
        theAccounts->setPassword(_userId, PasswordKind::Login, newPassword);
        return true;
    });
    return changed ? MODIFY_PWD_ERR_SUCCESS : MODIFY_PWD_ERR_FAILED;
}

ModifyNicknameResult Connection::modifyNickname(const std::string& nickname) {
    const std::u32string characters = utf8::decode(nickname);
    // Counted in decoded characters, not bytes: twelve Han characters take 36 bytes in UTF-8 and
    // still fit.
    if (characters.size() > MAX_NICKNAME_LENGTH) return MODIFY_NICKNAME_ERR_TOO_LONG;
    if (characters.empty() || !std::ranges::all_of(characters, isNicknameCharacter))
        return MODIFY_NICKNAME_ERR_HAS_INVALID_CHAR;
    // The same name again, as after an answer lost with the connection: it stands, and takes no other card.
    if (theLedger->user(_userId).value_or(UserProfile{}).nickname == nickname) return MODIFY_NICKNAME_ERR_SUCCESS;
    // Comes after the test for the user's own name, which would otherwise be found here and
    // reported as taken.
    if (theAccounts->findByNickname(nickname)) return MODIFY_NICKNAME_ERR_EXIST;
    // Asked before the transaction so that a missing card gets its own answer instead of the
    // general failure.
    if (!theLedger->item(_userId, RENAME_CARD)) return MODIFY_NICKNAME_ERR_NO_ITEM;
    const bool renamed = theLedger->transact([&] {
        UserProfile user = theLedger->user(_userId).value_or(UserProfile{});
        user.nickname = nickname;
        // Spending the card and saving the name share one transaction, and the rename succeeds
        // only if both steps do.
        return theLedger->useItem(_userId, RENAME_CARD) && theLedger->updateUser(user);
    });
    return renamed ? MODIFY_NICKNAME_ERR_SUCCESS : MODIFY_NICKNAME_ERR_FAILED;
}

// Each property is judged alone: one that is absent or out of range leaves its field as it was,
// and the others still apply.
void Connection::modifyProfile(const PropertyData& properties) {
    UserProfile user = theLedger->user(_userId).value_or(UserProfile{});
    const auto* face = findIn(properties.numbers, USER_ATTR_FACEID);
    // Faces run from 1 to faceCount. std::cmp_less_equal compares correctly even where the two
    // types differ in signedness.
    if (face && *face >= 1 && std::cmp_less_equal(*face, theWorld->faceCount)) {
        user.faceId = static_cast<int>(*face);
        user.customFace.clear();
    }
    if (const auto* gender = findIn(properties.numbers, USER_ATTR_GENDER); gender && *gender <= GENDER_FEMALE)
        user.gender = static_cast<GenderType>(*gender);
    // A long signature is cut to 50 characters rather than refused.
    if (const auto* signature = findIn(properties.texts, USER_ATTR_SIGNATURE))
        user.signature = utf8::substr(*signature, 0, MAX_SIGNATURE_LENGTH);
    theLedger->updateUser(user);
}

EquipResult Connection::equip(int equipSlotId, int itemId) {
    const ItemPrototype* kind = theWorld->item(itemId);
    // Slot 0 is refused outright; otherwise an item whose own slot is 0 would match it and be
    // equipped.
    if (!kind || equipSlotId == 0 || kind->equipSlotId != equipSlotId) return EQUIP_ERR_WRONG_SLOT;
    if (!theLedger->item(_userId, itemId)) return EQUIP_ERR_NOT_OWNED;
    theLedger->equip(_userId, equipSlotId, itemId);
    return EQUIP_ERR_SUCCESS;
}

EquipResult Connection::unwield(int equipSlotId) {
    if (!theLedger->equipSlots(_userId).contains(equipSlotId)) return EQUIP_ERR_SLOT_EMPTY;
    // Item 0 empties the slot.
    theLedger->equip(_userId, equipSlotId, 0);
    return EQUIP_ERR_SUCCESS;
}

BuyItemResult Connection::buyItem(int itemId, int count) {
    // A direct purchase is refused for as long as a room holds the user's wealth, whatever the
    // item.
    return lockedRoom() != 0 ? BUY_ITEM_ERR_WEALTH_LOCKED : mall::buyItem(_userId, itemId, count);
}

BuyItemResult Connection::buyMallItem(int mallItemId, int count) {
    const MallOffer* offer = theWorld->offer(mallItemId);
    // Only offers with a wealth price are held back by a locked room; others go through. An
    // unknown offer is left to mall::buy() to answer.
    if (offer && offer->wealthPrice > 0 && lockedRoom() != 0) return BUY_ITEM_ERR_WEALTH_LOCKED;
    return mall::buy(_userId, mallItemId, count);
}

// The client's report for a quest that it cannot count itself: a share, an update to the version offered, or the
// real-name quest, which counts only for a user whose real name the account service has verified.
void Connection::reportShare(int questId) {
    if (questId == 0) return;
    // The rule found for the id decides which event is counted, so the client cannot choose it.
    const auto rule = std::ranges::find(theWorld->quests, questId, [](const QuestRule& each) { return each.quest.id; });
    if (rule != theWorld->quests.end() && rule->event == quest_event::REAL_NAME) {
        // An unverified name is dropped silently, and does not fall through to be counted as a
        // share.
        if (web::hasRealName(_userId)) theQuests->count(_userId, quest_event::REAL_NAME, 1, questId);
        return;
    }
    if (rule != theWorld->quests.end() && rule->event == quest_event::UPDATE_APP) {
        theQuests->count(_userId, quest_event::UPDATE_APP, 1, questId);
        return;
    }
    // Everything else ends here, including an id that matches no rule; the event is then counted
    // against that id.
    theQuests->count(_userId, quest_event::SHARE, 1, questId);
}

int Connection::countQuestEvent(const std::string& eventName) {
    if (_userId == 0 || eventName.empty()) return 0;
    // The answer is the number of entries that count() returned for this event.
    return static_cast<int>(theQuests->count(_userId, eventName).size());
}

// Offers for which the mall gives no number are left out, so each entry carries its own id.
std::vector<MallItemTimes> Connection::purchasableTimes(const std::vector<int>& mallItemIds) {
    std::vector<MallItemTimes> answer;
    for (const int mallItemId : mallItemIds)
        if (const auto times = mall::purchasableTimes(_userId, mallItemId))
            answer.push_back({mallItemId, static_cast<int>(*times)});
    return answer;
}

// An empty or over-long line is refused, and spends no horn.
bool Connection::speakOverAll(const std::string& text) {
    const std::string line(text::trim(text));
    // A Han character has three bytes and counts 2, an ASCII one counts 1. So 45 Han characters
    // make 90 and fit, while 46 make 92 and do not.
    const double width = static_cast<double>(line.size() + utf8::length(line)) / 2;
    // useItem() stands last because it spends the horn: every other test must have passed by then.
    if (_userId == 0 || line.empty() || width > MAX_BROADCAST_WIDTH || !theLedger->useItem(_userId, BIG_HORN))
        return false;
    theLobby->broadcast(MSG_TYPE_ITEM_USE,
                        format("{}：{}", theLedger->user(_userId).value_or(UserProfile{}).nickname, line));
    return true;
}

bool Connection::hasBankPassword() { return theAccounts->hasPassword(_userId, PasswordKind::Bank); }

// No code is ever sent for the bank, so none is right.
BankLogin Connection::loginBank(const std::string& password, BankVerifyType verifyType) {
    // The order of the tests decides the answer: the method first, then whether a password exists,
    // then whether it matches. withdraw() relies on these codes.
    if (verifyType != BANK_VERIFY_TYPE_PWD) return {LOGIN_BANK_ERR_VERIFY_CODE_WRONG};
    if (!hasBankPassword()) return {LOGIN_BANK_ERR_BANKPASS_UNINIT};
    if (!theAccounts->checkPassword(_userId, PasswordKind::Bank, password)) return {LOGIN_BANK_ERR_PASSWORD_WRONG};
    return {LOGIN_BANK_ERR_SUCCESS, theLedger->balance(_userId, Currency::Bank)};
}

ModifyBankPwdResult Connection::setFirstBankPassword(const std::string& password) {
    if (password.empty()) return MODIFY_BANK_PWD_ERR_FAILED;
    // A first password can be set only once here; a second attempt is refused, even with the same
    // password.
    if (hasBankPassword()) return MODIFY_BANK_PWD_ERR_INCORRECT;
    theAccounts->setPassword(_userId, PasswordKind::Bank, password);
    // Read back from the accounts, so success is reported only if the password is really there.
    return hasBankPassword() ? MODIFY_BANK_PWD_ERR_SUCCESS : MODIFY_BANK_PWD_ERR_FAILED;
}

// Needs a bank password to exist, but does not ask for it. Amounts of 0 or less are refused before
// anything is moved.
DepositResult Connection::deposit(Money amount) {
    if (amount <= 0 || !hasBankPassword()) return DEPOSIT_WEALTH_ERR_FAILED;
    if (lockedRoom() != 0) return DEPOSIT_WEALTH_ERR_LOCKED;
    if (theLedger->balance(_userId, Currency::Wealth) < amount) return DEPOSIT_WEALTH_ERR_NOTENOUGH;
    if (!transfer(_userId, Currency::Wealth, Currency::Bank, amount)) return DEPOSIT_WEALTH_ERR_FAILED;
    // The balance is read again after the transfer, so the client sees what the ledger holds.
    _session.push(Events::EVENT_USER_GET_BANK_WEALTH, theLedger->balance(_userId, Currency::Bank));
    return DEPOSIT_WEALTH_ERR_SUCCESS;
}

WithdrawResult Connection::withdraw(const std::string& password, Money amount, BankVerifyType verifyType) {
    // Goes through the same checks as a bank login, and its balance serves for the tests below.
    const BankLogin bank = loginBank(password, verifyType);
    if (bank.result == LOGIN_BANK_ERR_VERIFY_CODE_WRONG) return WITHDRAW_WEALTH_ERR_VERIFY_CODE_WRONG;
    if (bank.result == LOGIN_BANK_ERR_BANKPASS_UNINIT) return WITHDRAW_WEALTH_ERR_BANKPASS_UNINIT;
    if (bank.result != LOGIN_BANK_ERR_SUCCESS) return WITHDRAW_WEALTH_ERR_PASSWORD_WRONG;
    if (bank.balance < amount) return WITHDRAW_WEALTH_ERR_WEALTH_NOTENOUGH;
    // A negative amount passes the balance test above, so it has to be stopped here, before
    // transfer() would turn it into a deposit.
    if (amount <= 0 || !transfer(_userId, Currency::Bank, Currency::Wealth, amount)) return WITHDRAW_WEALTH_ERR_FAILED;
    _session.push(Events::EVENT_USER_GET_BANK_WEALTH, bank.balance - amount);
    return WITHDRAW_WEALTH_ERR_SUCCESS;
}

std::vector<FriendApplication> Connection::friendApplications() { return contacts::applications(_userId); }

AddFriendResult Connection::addFriend(UserId userId, const std::string& message) {
    return _userId == 0 ? ADD_FRIEND_ERR_FAILED : contacts::apply(_userId, userId, message);
}

void Connection::answerFriend(UserId userId, ContactVerifyAnswer answer) { contacts::answer(_userId, userId, answer); }

bool Connection::removeContact(UserId userId) { return contacts::remove(_userId, userId); }

std::vector<UserSearchResult> Connection::searchUser(const std::string& text, SearchTextType type) {
    // Stays empty for any other search type, for text that is no number and for an unknown
    // nickname; all of them give an empty list.
    std::optional<UserId> found;
    if (type == SEARCH_TEXT_TYPE_USER_ID)
        found = text::toInt(text::trim(text));
    else if (type == SEARCH_TEXT_TYPE_NICKNAME)
        found = theAccounts->findByNickname(text::trim(text));
    // A number can parse and still belong to nobody, so the user must exist before his card is
    // made.
    if (!found || !theLedger->user(*found)) return {};
    return {contacts::cardOf(*found)};
}

// A message goes between friends only, onto the friend's board; the sender hears that it was left.
void Connection::sendContactMessage(UserId friendId, const std::string& text) {
    if (_userId == 0 || text.empty() || !contacts::areFriends(_userId, friendId)) return;
    // The board and the sender's echo get the same text, cut to 100 characters, so the sender sees
    // what was really left.
    const std::string left = utf8::substr(text, 0, MAX_MESSAGE_LENGTH);
    contacts::leaveOnBoard(_userId, friendId, left);
    _session.push(Events::EVENT_USER_CONTACT_MESSAGE, friendId, left);
}

void Connection::invitePlay(UserId contactId, int roomId, int tableId, const std::string& tablePassword, int boxCode) {
    if (_userId == 0 || !contacts::areFriends(_userId, contactId)) return;
    // A friend of the world's accepts an invitation into a private room by its code.
    if (theWorld->isBot(contactId) && boxCode != 0) theGameBoxes->join(contactId, boxCode);
    // A friend without a session gets nothing, and the invitation is not kept for later.
    if (PlazaSession* other = theLobby->sessionOf(contactId))
        other->push(Events::EVENT_CONTACT_USER_INVITE_PLAY, _userId, roomId, tableId, tablePassword, boxCode);
}

std::optional<PlazaTeamInfo> Connection::teamInfo(const std::string& teamId) { return theLobby->teams.info(teamId); }

PlazaTeamErrorCode Connection::answerTeamInvite(const std::string& teamId, bool accept) {
    return theLobby->teams.answer(_userId, teamId, accept);
}

PlazaTeamErrorCode Connection::quitTeam() { return theLobby->teams.quit(_userId); }

// Friends only, as the invite dialog offers them.
void Connection::inviteToFriendTeam(UserId userId) {
    if (_userId != 0 && contacts::areFriends(_userId, userId)) theLobby->friendTeams.invite(_userId, userId);
}

void Connection::answerFriendTeamInvite(UserId senderId, bool accept) {
    if (_userId != 0) theLobby->friendTeams.respond(_userId, senderId, accept);
}

void Connection::exitFriendTeam() { theLobby->friendTeams.exit(_userId); }

void Connection::autoUpFriendTeam() {
    // The id tells whose team it is, so without a login there is nothing to do.
    if (_userId != 0) theLobby->friendTeams.autoUp(_userId);
}

std::pair<PlazaTeamErrorCode, std::string> Connection::createTeam(int gameId, int size) {
    const Teams::Created created = theLobby->teams.create(_userId, gameId, size);
    return {created.result, created.teamId};
}

PlazaTeamErrorCode Connection::inviteToTeam(UserId userId, const std::string& teamId) {
    return theLobby->teams.invite(_userId, teamId, userId);
}

PlazaTeamErrorCode Connection::setTeamStatus(PlazaTeamUserStatus status) {
    return theLobby->teams.setStatus(_userId, status);
}

PlazaTeamErrorCode Connection::chooseTeamRoom(int roomId) { return theLobby->teams.chooseRoom(_userId, roomId); }

PlazaTeamErrorCode Connection::kickoutTeamMember(UserId userId) { return theLobby->teams.kickout(_userId, userId); }

Connection::GameBoxAnswer Connection::createGameBox(const GameBoxRequest& request) {
    // Without a login no room is made, but the answer still names the game that was asked for.
    if (_userId == 0) return {.gameId = request.gameId};
    const GameBoxes::Answer made = theGameBoxes->create(_userId, request);
    return {.result = made.result, .code = made.code, .roomId = made.roomId, .gameId = made.gameId};
}

Connection::GameBoxAnswer Connection::joinGameBox(int code) {
    if (_userId == 0) return {.result = GAMEBOX_ERR_FAILED};
    const GameBoxes::Answer joined = theGameBoxes->join(_userId, code);
    return {.result = joined.result, .code = joined.code, .roomId = joined.roomId, .gameId = joined.gameId};
}

std::vector<GameBoxInfo> Connection::gameBoxes() { return gameBoxesOf(_userId); }

// The rooms that the user created and that are still open.
std::vector<GameBoxInfo> gameBoxesOf(UserId userId) {
    std::vector<GameBoxInfo> boxes;
    // The open rooms listed for a user may belong to someone else, so the owner is compared as
    // well. The table flag reads as waiting while a seat is free, and 0 once the table is full.
    for (const GameBox* box : theGameBoxes->openOf(userId))
        if (box->owner == userId)
            boxes.push_back(
                {.boxCode = box->code,
                 .gameId = box->gameId,
                 .roomId = box->roomId,
                 .settleContent = describeBox(*box),
                 .createTime = box->created,
                 .tableFlag = box->seatedCount() < game::GameShare::GAME_PLAYER ? BOX_TABLE_STATE_WAITING : 0,
                 .userCount = box->seatedCount()});
    return boxes;
}

}  // namespace qx::local
