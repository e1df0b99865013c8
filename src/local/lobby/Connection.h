// The lobby server's end of one session. Every request acts for the user who logged in on it.
#pragma once

#include "host/LobbyServer.h"

namespace qx::local {

// Stands between one PlazaSession and the local lobby: the session makes its requests through the
// overridden methods, and the lobby's events travel back through the session referred to here.
// Lobby::connect makes the object and hands its ownership to the caller. Lobby::admit then records
// it under the user's id, held weakly, and from there connectionOf and session() lead from a user
// to his session. Lobby::drop compares addresses with the recorded connection, so one that a later
// login has replaced cannot take the user offline.
class Connection : public LobbyConnection, public Owner {
public:
    // The session is kept by reference, not copied, so it has to outlive this connection.
    explicit Connection(PlazaSession& session) : _session(session) {}
    ~Connection() override;

    // Returns a mutable session even from a const connection, which Lobby::sessionOf relies on to
    // push events.
    PlazaSession& session() const { return _session; }
    // Ends the account validation that the login waits for.
    void validate(bool confirmed);
    // Lobby::admit passes true to the connection that a newer login of the same user replaces,
    // before it records the newer one. The "lobby drop" command passes true or false, depending on
    // its optional word.
    void hangUp(bool loggedInElsewhere);

    void login(const LoginData& data) override;
    UnixTime time() override;
    std::vector<RoomInfo> rooms(const std::vector<int>& roomIds) override;
    int lockedRoom() override;
    UserGameInfo gameProfile(int gameId, UserId userId) override;
    UserGameStageInfo gameStage(int gameId) override;

    ModifyPwdResult modifyPassword(const std::string& oldPassword, const std::string& newPassword) override;
    ModifyNicknameResult modifyNickname(const std::string& nickname) override;
    void modifyProfile(const PropertyData& properties) override;

    EquipResult equip(int equipSlotId, int itemId) override;
    EquipResult unwield(int equipSlotId) override;
    BuyItemResult buyItem(int itemId, int count) override;
    BuyItemResult buyMallItem(int mallItemId, int count) override;
    void reportShare(int questId) override;
    int countQuestEvent(const std::string& eventName) override;
    std::vector<MallItemTimes> purchasableTimes(const std::vector<int>& mallItemIds) override;
    bool speakOverAll(const std::string& text) override;

    bool hasBankPassword() override;
    BankLogin loginBank(const std::string& password, BankVerifyType verifyType) override;
    ModifyBankPwdResult setFirstBankPassword(const std::string& password) override;
    DepositResult deposit(Money amount) override;
    WithdrawResult withdraw(const std::string& password, Money amount, BankVerifyType verifyType) override;

    std::vector<FriendApplication> friendApplications() override;
    AddFriendResult addFriend(UserId userId, const std::string& message) override;
    void answerFriend(UserId userId, ContactVerifyAnswer answer) override;
    bool removeContact(UserId userId) override;
    std::vector<UserSearchResult> searchUser(const std::string& text, SearchTextType type) override;
    void sendContactMessage(UserId friendId, const std::string& text) override;
    void invitePlay(UserId contactId, int roomId, int tableId, const std::string& tablePassword, int boxCode) override;

    std::optional<PlazaTeamInfo> teamInfo(const std::string& teamId) override;
    PlazaTeamErrorCode answerTeamInvite(const std::string& teamId, bool accept) override;
    PlazaTeamErrorCode quitTeam() override;
    void inviteToFriendTeam(UserId userId) override;
    void answerFriendTeamInvite(UserId senderId, bool accept) override;
    void exitFriendTeam() override;
    void autoUpFriendTeam() override;
    std::pair<PlazaTeamErrorCode, std::string> createTeam(int gameId, int size) override;
    PlazaTeamErrorCode inviteToTeam(UserId userId, const std::string& teamId) override;
    PlazaTeamErrorCode setTeamStatus(PlazaTeamUserStatus status) override;
    PlazaTeamErrorCode chooseTeamRoom(int roomId) override;
    PlazaTeamErrorCode kickoutTeamMember(UserId userId) override;

    GameBoxAnswer createGameBox(const GameBoxRequest& request) override;
    GameBoxAnswer joinGameBox(int code) override;
    std::vector<GameBoxInfo> gameBoxes() override;

private:
    void welcome(UserId userId);
    void pushNews();

    PlazaSession& _session;
    LoginData _login;
    // Kept apart from _userId, so an id noted here does not count as the logged-in user.
    UserId _unvalidated = 0;
    UserId _userId = 0;
};

}  // namespace qx::local
