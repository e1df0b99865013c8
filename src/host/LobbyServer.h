// The lobby server as the host sees it. The session makes these calls on a later frame than its own caller's.
#pragma once

#include "host/LoginData.h"
#include "host/Myself.h"
#include "host/ObjectMgr.h"

namespace qx {

class PlazaSession;

struct IssuedToken {
    std::string text;
    UnixTime expireTime = 0;
};

// What follows an accepted login.
struct LobbyWelcome {
    UserSnapshot user;
    bool firstLogin = false;
    std::string sessionKey;
    IssuedToken oauthToken;
    std::string refreshToken;
    UnixTime accessTokenExpireTime = 0;
    Catalog catalog;
    std::vector<PlazaSysMsg> sysMsgs;
};

struct MallItemTimes {
    int mallItemId = 0;
    int userPurchasableTimes = 0;
};

struct BankLogin {
    LoginBankResult result = LOGIN_BANK_ERR_FAILED;
    Money balance = 0;
};

// One connection. What the server says unprompted, it pushes through the session that it was opened for.
class LobbyConnection {
public:
    virtual ~LobbyConnection() = default;

    // Answered by the session's receiveWelcome or receiveRefusal, possibly after an account validation.
    virtual void login(const LoginData& data) = 0;

    virtual UnixTime time() = 0;
    virtual std::vector<RoomInfo> rooms(const std::vector<int>& roomIds) = 0;
    // The room where the user's hand is still running, or 0.
    virtual int lockedRoom() = 0;
    virtual UserGameInfo gameProfile(int gameId, UserId userId) = 0;
    virtual UserGameStageInfo gameStage(int gameId) = 0;

    virtual ModifyPwdResult modifyPassword(const std::string& oldPassword, const std::string& newPassword) = 0;
    virtual ModifyNicknameResult modifyNickname(const std::string& nickname) = 0;
    virtual void modifyProfile(const PropertyData& properties) = 0;

    virtual EquipResult equip(int equipSlotId, int itemId) = 0;
    virtual EquipResult unwield(int equipSlotId) = 0;
    virtual BuyItemResult buyItem(int itemId, int count) = 0;
    virtual BuyItemResult buyMallItem(int mallItemId, int count) = 0;
    virtual void reportShare(int questId) = 0;
    // How many quests the event advanced.
    virtual int countQuestEvent(const std::string& eventName) = 0;
    virtual std::vector<MallItemTimes> purchasableTimes(const std::vector<int>& mallItemIds) = 0;
    // False when the user holds no big horn or the text is empty.
    virtual bool speakOverAll(const std::string& text) = 0;

    virtual bool hasBankPassword() = 0;
    virtual BankLogin loginBank(const std::string& password, BankVerifyType verifyType) = 0;
    // The bank's first password, in its transformed form; a password once set is not replaced here.
    virtual ModifyBankPwdResult setFirstBankPassword(const std::string& password) = 0;
    virtual DepositResult deposit(Money amount) = 0;
    virtual WithdrawResult withdraw(const std::string& password, Money amount, BankVerifyType verifyType) = 0;

    virtual std::vector<FriendApplication> friendApplications() = 0;
    virtual AddFriendResult addFriend(UserId userId, const std::string& message) = 0;
    virtual void answerFriend(UserId userId, ContactVerifyAnswer answer) = 0;
    virtual bool removeContact(UserId userId) = 0;
    virtual std::vector<UserSearchResult> searchUser(const std::string& text, SearchTextType type) = 0;
    virtual void sendContactMessage(UserId friendId, const std::string& text) = 0;
    virtual void invitePlay(UserId contactId, int roomId, int tableId, const std::string& tablePassword,
                            int boxCode) = 0;

    virtual std::optional<PlazaTeamInfo> teamInfo(const std::string& teamId) = 0;
    virtual PlazaTeamErrorCode answerTeamInvite(const std::string& teamId, bool accept) = 0;
    virtual PlazaTeamErrorCode quitTeam() = 0;
    virtual void inviteToFriendTeam(UserId userId) = 0;
    virtual void answerFriendTeamInvite(UserId senderId, bool accept) = 0;
    virtual void exitFriendTeam() = 0;
    virtual void autoUpFriendTeam() = 0;
    // The result, and the new team's id.
    virtual std::pair<PlazaTeamErrorCode, std::string> createTeam(int gameId, int size) = 0;
    virtual PlazaTeamErrorCode inviteToTeam(UserId userId, const std::string& teamId) = 0;
    virtual PlazaTeamErrorCode setTeamStatus(PlazaTeamUserStatus status) = 0;
    virtual PlazaTeamErrorCode chooseTeamRoom(int roomId) = 0;
    virtual PlazaTeamErrorCode kickoutTeamMember(UserId userId) = 0;

    // Answered by the result, the room's code, and the room and game where it is played.
    struct GameBoxAnswer {
        GameBoxErrCode result = GAMEBOX_ERR_FAILED;
        int code = 0;
        int roomId = 0;
        int gameId = 0;
    };
    // The creator holds a chair of the room that he created.
    virtual GameBoxAnswer createGameBox(const GameBoxRequest& request) = 0;
    virtual GameBoxAnswer joinGameBox(int code) = 0;
    // The user's private rooms that are still open.
    virtual std::vector<GameBoxInfo> gameBoxes() = 0;
};

class LobbyServer {
public:
    virtual ~LobbyServer() = default;

    // Null when the server cannot be reached.
    virtual std::unique_ptr<LobbyConnection> connect(PlazaSession& session) = 0;
};

inline Singleton<LobbyServer> theLobbyServer;

}  // namespace qx
