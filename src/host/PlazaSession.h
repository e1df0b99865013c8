// The session with the lobby server. A request is answered by an event on a later frame, after the changes that it
// made have reached theMyself, and answers come in the order of their requests; without a connection a request is
// dropped.
#pragma once

#include "base/Loop.h"
#include "host/EventSource.h"
#include "host/LobbyServer.h"

#include <functional>
#include <map>
#include <set>

namespace qx {

class PlazaSession : public EventSource {
public:
    struct EventType {
        using Text = const std::string&;
        using TeamMembers = const std::vector<ContactTeamMember>&;

        static constexpr Event<> EVENT_CONNECT_FAILED{};
        // Whether the user logged in elsewhere.
        static constexpr Event<bool> EVENT_CONNECT_CLOSED{};
        static constexpr Event<> EVENT_LOGIN_SUCCESS{};
        static constexpr Event<LoginResult> EVENT_LOGIN_ERROR{};
        static constexpr Event<> EVENT_PLAZA_INIT_FINISHED{};
        static constexpr Event<ValidateReason, ValidateMethod> EVENT_USER_ACCOUNT_VALIDATE{};
        static constexpr Event<ValidateResult> EVENT_USER_CONFIRM_ACCOUNT_VALIDATE{};
        // User id, token.
        static constexpr Event<UserId, Text> EVENT_USER_MOBILE_LOGIN_TOKEN{};
        // Whether the form is compulsory.
        static constexpr Event<bool> EVENT_REAL_AUTH_NAME{};
        static constexpr Event<UnixTime> EVENT_SERVER_TIME{};

        static constexpr Event<> EVENT_RECEIVE_GAME_TREE_BEFORE{};
        static constexpr Event<> EVENT_RECEIVE_GAME_TREE{};
        static constexpr Event<> EVENT_ROOM_INFO_UPDATED{};
        static constexpr Event<> EVENT_QUERY_ROOMS_INFO{};
        static constexpr Event<const std::vector<int>&> EVENT_USER_MATCH_ROOM_SIGNED{};

        static constexpr Event<> EVENT_USER_UPDATE{};
        static constexpr Event<Text> EVENT_USER_THOUSAND_FACES{};
        static constexpr Event<ModifyPwdResult> EVENT_MODIFY_PASSWORD{};
        static constexpr Event<ModifyNicknameResult> EVENT_MODIFY_NICKNAME{};
        // Scheme, ids of the packages given, the record before the change.
        static constexpr Event<int, const std::vector<int>&, const AristocratInfo&> EVENT_UPDATE_ARISTOCRAT_INFO{};
        static constexpr Event<const UserGameInfo&, UserId> EVENT_USER_QUERY_GAME_PROFILE{};
        static constexpr Event<const UserGameStageInfo&> EVENT_USER_QUERY_GAME_STAGE{};
        static constexpr Event<const UserGameStageInfo&> EVENT_USER_QUERY_GAME_STAGE_RESULT{};

        static constexpr Event<int> EVENT_ITEM_UPDATE{};
        static constexpr Event<EquipResult> EVENT_EQUIP_SLOT_EQUIP{};
        static constexpr Event<EquipResult> EVENT_EQUIP_SLOT_UNWIELD{};
        static constexpr Event<BuyItemResult> EVENT_BUY_ITEM{};
        // Result, mall item.
        static constexpr Event<BuyItemResult, int> EVENT_BUY_MALL{};
        static constexpr Event<const std::vector<MallItemTimes>&> EVENT_MALL_QUERY_MALL_ITEM_INFO{};

        static constexpr Event<bool> EVENT_CHECK_BANK_PASS_INIT{};
        static constexpr Event<LoginBankResult, Money> EVENT_LOGIN_BANK{};
        static constexpr Event<DepositResult> EVENT_DEPOSIT_WEALTH{};
        static constexpr Event<WithdrawResult> EVENT_WITHDRAW_WEALTH{};
        static constexpr Event<ModifyBankPwdResult> EVENT_MODIFY_BANK_PASS{};
        static constexpr Event<Money> EVENT_USER_GET_BANK_WEALTH{};

        static constexpr Event<> EVENT_QUEST_CREATE_PROGRESS{};
        // The quest, and whether it is new.
        static constexpr Event<PlazaQuest*, bool> EVENT_QUEST_UPDATE_PROGRESS{};
        // How many quests the event advanced.
        static constexpr Event<int> EVENT_QUEST_EVENT_TRIGGERED{};
        static constexpr Event<UserId, int> EVENT_QUERY_QUEST_REWARD_COUNT{};
        static constexpr Event<UserId, int> EVENT_QUEST_REWARD_COUNT_CHANGE{};

        // Type, MsgFlag bits, text.
        static constexpr Event<MsgType, unsigned, Text> EVENT_PLAZA_MESSAGE{};
        static constexpr Event<> EVENT_PLAZA_SYS_MSGS{};
        static constexpr Event<> EVENT_NEW_LETTER{};
        static constexpr Event<int, int> EVENT_UNREAD_LETTER_COUNT{};
        // Packet id, sender's name.
        static constexpr Event<std::int64_t, Text> EVENT_RED_PACKET_RECEIVE_NEW_PACKET{};
        // Sender, emoji id.
        static constexpr Event<UserId, int> EVENT_USER_EMOJI_CHAT{};

        // The room, and false when it was removed.
        static constexpr Event<const GameBoxInfo&, bool> EVENT_UPDATE_GAMEBOXINFO{};
        static constexpr Event<const GameBoxInfo&> EVENT_QUERY_GAMEBOXINFO{};
        // Result, room id, game id.
        static constexpr Event<GameBoxErrCode, int, int> EVENT_USER_CREATE_BOX{};
        static constexpr Event<GameBoxErrCode, int, int> EVENT_USER_JOIN_BOX{};

        static constexpr Event<const std::vector<UserSearchResult>&> EVENT_USER_SEARCH_USER{};
        static constexpr Event<> EVENT_CONTACT_USER_UPDATE{};
        static constexpr Event<const FriendApplication&> EVENT_CONTACT_USER_VERIFY{};
        static constexpr Event<> EVENT_CONTACT_USER_REMOVE{};
        static constexpr Event<AddFriendResult> EVENT_CONTACT_USER_ADD_FRIEND{};
        // Contact, room, table, table password, private room.
        static constexpr Event<UserId, int, int, Text, int> EVENT_CONTACT_USER_INVITE_PLAY{};
        static constexpr Event<UserId, Text> EVENT_USER_CONTACT_MESSAGE{};

        // Members, team, member count, whether it is being filled automatically.
        static constexpr Event<TeamMembers, int, int, bool> EVENT_USER_CONTACT_TEAM_INIT{};
        static constexpr Event<int, bool> EVENT_USER_CONTACT_TEAM_STATUS_CHANGED{};
        // Invitation, and the inviter's name, custom face and face.
        static constexpr Event<int, Text, Text, int> EVENT_USER_CONTACT_TEAM_INVITE{};
        // The member concerned, team, new member count.
        static constexpr Event<TeamMembers, int, int> EVENT_USER_CONTACT_TEAM_ADD_MEMBER{};
        static constexpr Event<TeamMembers, int, int> EVENT_USER_CONTACT_TEAM_REMOVE_MEMBER{};

        static constexpr Event<PlazaTeamErrorCode, Text> EVENT_USER_PLAZA_TEAM_CREATE{};
        static constexpr Event<PlazaTeamErrorCode> EVENT_USER_PLAZA_TEAM_INVITE{};
        static constexpr Event<PlazaTeamErrorCode> EVENT_USER_PLAZA_TEAM_INVITE_ANSWER{};
        static constexpr Event<UserId> EVENT_USER_PLAZA_TEAM_MEMBER_JOIN{};
        static constexpr Event<UserId> EVENT_USER_PLAZA_TEAM_MEMBER_QUIT{};
        static constexpr Event<> EVENT_USER_PLAZA_TEAM_DISMISS{};
        static constexpr Event<> EVENT_USER_PLAZA_TEAM_KICKOUT{};
        static constexpr Event<UserId, PlazaTeamUserStatus> EVENT_USER_PLAZA_TEAM_MEMBER_STATUS_CHANGE{};
        static constexpr Event<int> EVENT_USER_PLAZA_TEAM_GO_TO_ROOM{};
        static constexpr Event<const std::vector<PlazaTeamInvite>&> EVENT_USER_PLAZA_TEAM_INVITES_INFO{};
        static constexpr Event<const PlazaTeamInfo&> EVENT_USER_PLAZA_TEAM_INFO{};
        static constexpr Event<PlazaTeamErrorCode> EVENT_USER_PLAZA_TEAM_CHOICE_ROOM{};
        static constexpr Event<PlazaTeamErrorCode> EVENT_USER_PLAZA_TEAM_QUIT{};
        static constexpr Event<PlazaTeamErrorCode> EVENT_USER_PLAZA_TEAM_KICKOUT_MEMBER{};
        static constexpr Event<> EVENT_USER_PLAZA_TEAM_STATUS_CHANGE{};
    };

    PlazaSession();

    bool isLoggedIn() const { return _loggedIn; }
    int GetServerProtoVer() const;
    UnixTime GetServerTime() const;
    // Milliseconds; 0 without a connection.
    int GetNetworkLag() const;

    void SendSysSync();
    void SendQueryRoomsInfo(std::vector<int> roomIds);
    // The server always answers with every attribute.
    void SendQueryGameStageProgress(int gameId, std::string_view attributeMask);
    void SendQueryGameStageResults(int gameId);
    void SendQuestShareWechat(int questId);
    // An event of the client's own, such as a page visited, that quests may count.
    void SendQuestEventTriggeredByName(std::string eventName);

    // Passwords are as typed.
    void SendModifyPassword(std::string_view oldPassword, std::string_view newPassword);
    void SendModifyNickname(std::string nickname);
    void SendModifyProfile(PropertyData properties);

    void SendEquipSlotEquip(int equipSlotId, int itemId);
    void SendEquipSlotUnwield(int equipSlotId);
    void SendBuyItemPacket(int itemId, int count);
    void SendBuyMallItem(int mallItemId, int count);
    // How many more of each the user may buy; an item without a limit is left out of the answer.
    void SendQueryUserItemPurchasableTimes(UserId userId, int count, std::vector<int> mallItemIds);
    // A broadcast to everyone in the lobby, paid with one big horn; the answer is the broadcast itself.
    void SendSpeakOverAll(std::string text);

    void SendCheckBankPassInit();
    void SendLoginBank(std::string_view password, BankVerifyType verifyType);
    // Sets the bank's password where the user has none yet; answered by EVENT_MODIFY_BANK_PASS.
    void SendSetBankPass(std::string_view password);
    void SendDepositWealth(Money amount);
    void SendWithdrawWealth(std::string_view password, Money amount, BankVerifyType verifyType);

    void SendQueryContacts();
    void SendAddFriend(UserId userId, std::string message);
    void SendAddFriendAnswer(UserId userId, ContactVerifyAnswer answer);
    void SendAddRemoveContactUser(UserId userId);
    void SendSearchUser(std::string text, SearchTextType searchType);
    // To a friend who is online; nothing comes back.
    void SendContactMessage(UserId friendId, std::string text);
    // Invites a friend to the user's table, or into a private room by its code.
    void SendInviteContactPlay(UserId contactId, int roomId, int tableId, std::string tablePassword, int boxCode);

    // The user's private rooms, told one by one; a room that has closed since is told as removed.
    void SendUpdateBoxList();

    // The friend team. What changes is told to every member.
    void SendContactTeamInvite(UserId userId);
    void SendRespondContactTeamInvite(UserId senderId, bool accept);
    void SendExitCurContactTeam();
    // Asks the server to fill the user's friend team with players it matches.
    void SendAutoUpContactTeam();

    void SendUserPlazaTeamInfo(std::string teamId);
    void SendUserPlazaTeamInviteAnswer(std::string teamId, bool accept);
    void SendUserPlazaTeamQuit();
    void SendUserPlazaTeamCreate(int gameId, int memberCount);
    void SendUserPlazaTeamInvite(UserId userId, std::string teamId);
    // Every member hears of the change, the sender included.
    void SendUserPlazaTeamStatusChange(PlazaTeamUserStatus status);
    // The captain's; once all are ready every member is sent to the room.
    void SendUserPlazaTeamChoiseRoom(int roomId);
    void SendUserPlazaTeamKickoutMemeber(UserId userId);

    // The server's side. What it pushes arrives on a later frame, in order, unless the connection ends first.
    template <class... Args>
    void push(const Event<Args...>& event, std::decay_t<Args>... args) {
        deliver([this, &event, args...] { raise(event, args...); });
    }
    void receiveWelcome(LobbyWelcome welcome);
    void receiveRefusal(LoginResult result);
    void receiveUser(UserSnapshot user);
    void receiveRooms(std::vector<RoomInfo> rooms);
    void receiveSysMsgs(std::vector<PlazaSysMsg> messages);
    // The user's open private rooms, whenever one of them changes.
    void receiveGameBoxes(std::vector<GameBoxInfo> boxes) {
        deliver([this, boxes = std::move(boxes)] { applyGameBoxes(boxes); });
    }
    void receiveClose(bool loggedInElsewhere);

private:
    friend class PlazaController;
    friend class AppDelegateBase;

    void open(const LoginData& data);
    void close();
    void forgetUser();
    void queryGameProfile(int gameId, UserId userId);
    void queryLockedRoom(Callback<void(int)> answer);
    void createGameBox(GameBoxRequest box);
    void joinGameBox(int code);
    void answerJoin(const LobbyConnection::GameBoxAnswer& answer);
    void applyGameBoxes(std::vector<GameBoxInfo> boxes);

    void deliver(std::function<void()> task) { theLoop->post(&_link, std::move(task)); }
    void request(std::function<void(LobbyConnection&)> task);
    void applyWelcome(LobbyWelcome welcome);
    void applyUser(UserSnapshot user);
    struct ItemChanges {
        std::set<int> items;
        std::set<int> schemes;
        std::map<int, AristocratInfo> previousAristocrat;
    };
    ItemChanges storeItems(UserSnapshot& user);
    void tellItems(ItemChanges changes, const Lifeline& alive);
    void applyQuests(std::map<int, PlazaQuest> quests, const Lifeline& alive);
    void refused(LoginResult result);
    void closed(bool loggedInElsewhere);

    Owner _link;  // renewed when a connection ends, which drops what was on its way
    std::unique_ptr<LobbyConnection> _connection;
    std::string _password;  // of the login on its way, transformed
    bool _loggedIn = false;
    std::int64_t _serverAheadMs = 0;
    // Each quest's progress as the lobby last told it. A table may move its copy of a quest ahead of the lobby, on
    // its room's word, and the lobby must still tell the change when it arrives.
    std::map<int, QuestProgress> _toldQuests;
};

inline Singleton<PlazaSession> thePlazaSession;

}  // namespace qx
