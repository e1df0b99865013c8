// The events of the lobby bus; the answers of the web clients are in hall/core/WebEvents.h.
#pragma once

#include "base/Clock.h"
#include "hall/config/HallConstants.h"
#include "hall/config/PopItem.h"
#include "hall/mgrs/HallEvent.h"
#include "host/Codes.h"
#include "host/channel/PayPlugin.h"
#include "host/room/RoomCodes.h"

#include <map>

namespace qx {

// Forward declarations are enough because the events name these types only as references, as
// pointers, or inside containers passed by reference. A listener that reads the fields of such a
// value has to include the header that defines it, and an event that passed one by value would
// need the definition too.
class GameTreeNode;
class GameUser;
class MatchInstance;
struct AristocratInfo;
struct ContactInvitation;
struct ContactTeamMember;
struct GameAppInfo;
struct GameBoxInfo;
struct GameEntryLists;
struct MallBonusEntry;
struct MallItemTimes;
struct PlazaQuest;
struct PlazaTeamInfo;
struct PlazaTeamInvite;
struct RedPacketNotice;
struct RoomInfo;
struct UserGameInfo;
struct UserGameStageInfo;
struct UserSearchResult;

namespace HallEventType {

// The lobby session and the user
inline constexpr HallEvent<> EVENT_LOGIN_SUCCESS{0};
// An empty parameter list means that the signal brings no data, so a listener has to fetch the
// state it shows from elsewhere.
inline constexpr HallEvent<> EVENT_PLAZA_INIT_FINISHED{1};
inline constexpr HallEvent<> EVENT_USER_UPDATE{2};  // theMyself tells which fields changed
// Ids follow neither the sections nor the order of the lines: 3, the number before this one,
// belongs to the private rooms further down. Check a new id against the whole header, not just its
// neighbours.
inline constexpr HallEvent<ModifyPwdResult> EVENT_MODIFY_PASSWORD{4};
inline constexpr HallEvent<ModifyNicknameResult> EVENT_MODIFY_NICKNAME{20};
inline constexpr HallEvent<> EVENT_BINDED_MOBILE{19};
inline constexpr HallEvent<> EVENT_BINDED_MOBILE_CLICKED{36};
// A listener that keeps the text beyond its callback needs its own copy, since the reference
// promises nothing about how long the string lives.
inline constexpr HallEvent<UserId, const std::string&> EVENT_LOGIN_MOBILE_TOKEN_CALL_BACK{30};
inline constexpr HallEvent<UnixTime> EVENT_SERVER_TIME{37};
// The guest's saved serial was refused and is forgotten; the text tells the player, before the guest road runs again.
inline constexpr HallEvent<const std::string&> EVENT_GUEST_SERIAL_FORGOTTEN{10101};
inline constexpr HallEvent<ValidateReason, ValidateMethod> EVENT_USER_ACCOUNT_VALIDATE{200};
// Brings the result alone, without the reason or the method that EVENT_USER_ACCOUNT_VALIDATE
// names, so a listener that needs those has to remember them.
inline constexpr HallEvent<ValidateResult> EVENT_USER_CONFIRM_ACCOUNT_VALIDATE{201};
inline constexpr HallEvent<> EVENT_OAUTH_INFO_INVALIDATE{3120};
inline constexpr HallEvent<> EVENT_USER_AGREED_AGREEMENT{608};
inline constexpr HallEvent<> EVENT_USER_AGREED_PRIVACY{609};
// Has the same signature as EVENT_CUSTOM_FACE_CHOOSED, so a handler attached to the wrong one of
// the two still compiles.
inline constexpr HallEvent<const std::string&> EVENT_CUSTOM_FACE_DOWNLOADED{12};
inline constexpr HallEvent<const std::string&> EVENT_CUSTOM_FACE_CHOOSED{202};  // the picture's path
inline constexpr HallEvent<> EVENT_USER_FACE_LAYER_CLOSE{8001};
inline constexpr HallEvent<> EVENT_RENAME_LAYER_CLOSE{8002};
// Scheme, give-packages, the record before.
inline constexpr HallEvent<int, const std::vector<int>&, const AristocratInfo&> EVENT_UPDATE_ARISTOCRAT_INFO{602};
inline constexpr HallEvent<bool> EVENT_REALAUTH_NAME{3100};  // whether it is compulsory
inline constexpr HallEvent<const std::string&> EVENT_REALAUTH_NAME_TIP{3101};
inline constexpr HallEvent<> EVENT_REALNAME_STATE_QUERID{3102};

// Games, their applications and the user's records in them
inline constexpr HallEvent<> EVENT_RECEIVE_GAME_TREE_BEFORE{5};
inline constexpr HallEvent<> EVENT_RECEIVE_GAME_TREE{6};
inline constexpr HallEvent<> EVENT_ROOM_INFO_UPDATED{49};
inline constexpr HallEvent<> EVENT_QUERY_ROOMS_INFO{71};
// The pointer type does not rule out null. EVENT_APP_UPDATE_STATUS_CHANGED, in contrast,
// identifies its application by name and adds the progress.
inline constexpr HallEvent<GameAppInfo*> EVENT_GAMEAPP_UPDATE_STATUS_CHANGED{15};
// Name, status, per cent.
inline constexpr HallEvent<const std::string&, UpdateStatus, int> EVENT_APP_UPDATE_STATUS_CHANGED{54};
inline constexpr HallEvent<> EVENT_CANCEL_DOWNLOAD_WHILE_IN_LTE{29};
// Both ids are plain ints, so the compiler cannot catch a swap: room 12 of game 300 that started
// is (true, 12, 300). EVENT_USER_JOIN_BOX keeps the same order, room before game.
inline constexpr HallEvent<bool, int, int> EVENT_START_APP{53};  // whether it started, room id, game id
inline constexpr HallEvent<> EVENT_APP_RESET{51};
inline constexpr HallEvent<const UserGameInfo&, UserId> EVENT_USER_QUERY_GAME_PROFILE{181};
// No user id comes with the record here, unlike in EVENT_USER_QUERY_GAME_PROFILE, which passes one
// as its second value.
inline constexpr HallEvent<const UserGameInfo&> EVENT_GET_GAME_EXTEND_DATA{55};
inline constexpr HallEvent<const UserGameStageInfo&> EVENT_USER_QUERY_GAME_STAGE{700};
// Shares its payload type with EVENT_USER_QUERY_GAME_STAGE but has its own id, so listening to one
// does not bring the other.
inline constexpr HallEvent<const UserGameStageInfo&> EVENT_USER_QUERY_GAME_STAGE_RESULT{701};
inline constexpr HallEvent<> EVENT_LEFT_TABLE_SCENE{8003};
inline constexpr HallEvent<int> EVENT_TABLE_SEARCH{8004};  // table id

// Private rooms
inline constexpr HallEvent<const GameBoxInfo&, bool> EVENT_UPDATE_GAMEBOXINFO{3};  // false: it was removed
// There is no flag here, so this event cannot report a removal as EVENT_UPDATE_GAMEBOXINFO does.
inline constexpr HallEvent<const GameBoxInfo&> EVENT_QUERY_GAMEBOXINFO{14};
inline constexpr HallEvent<GameBoxRoomErrCode, int> EVENT_ENTER_GAMEBOX_ERROR{13};  // with its detail
// The code is a GameBoxErrCode, while EVENT_ENTER_GAMEBOX_ERROR uses GameBoxRoomErrCode. The two
// are separate enumerations, and a value of one must not be read as a value of the other.
inline constexpr HallEvent<GameBoxErrCode, int, int> EVENT_USER_JOIN_BOX{24};       // room id, game id
inline constexpr HallEvent<const std::string&> EVENT_GAME_REPLAY_DOWNLOADED{31};
inline constexpr HallEvent<> EVENT_GAMEBOX_TIP_UPDATE{180};

// Matches
inline constexpr HallEvent<> EVENT_USER_MATCH_ROOM_SIGNED{39};
// The room is passed by a reference that is not const, here and in the other match events that
// carry a RoomInfo. Treat it as a shared record: a listener that writes to it may change what
// others see.
inline constexpr HallEvent<RoomInfo&> EVENT_MATCH_LOGIN_SUCCESS{40};
inline constexpr HallEvent<RoomInfo&, int> EVENT_MATCHER_COUNT_CHANGED{41};
inline constexpr HallEvent<RoomInfo&> EVENT_MATCH_SIGN_SUCCESS{42};
inline constexpr HallEvent<RoomInfo&> EVENT_MATCH_QUIT_SUCCESS{43};
// Neither this event nor EVENT_MATCH_SIGN_ERROR names a room or a cause. A listener that follows
// several match rooms gets both from EVENT_ROOM_SIGN_MATCH, which has a result and the room's id.
inline constexpr HallEvent<> EVENT_MATCH_SIGN_FAILED{44};
inline constexpr HallEvent<> EVENT_MATCH_SIGN_ERROR{45};
inline constexpr HallEvent<bool> EVENT_MATCH_CAN_SIGN{46};
inline constexpr HallEvent<> EVENT_MATCH_CLOSED{47};
// The counterpart of EVENT_ROOM_INFO_UPDATED that says which room changed; the other carries
// nothing, so its listeners cannot narrow their refresh to one room.
inline constexpr HallEvent<RoomInfo&> EVENT_ROOM_INFO_UPDATED_HAS_ROOMINFO{48};
// Hands over the room's record, whereas EVENT_ROOM_CONNECT_CLOSED gives only the room's id.
inline constexpr HallEvent<RoomInfo&> EVENT_CONNECT_CLOSED{50};

// The sessions of match rooms. The last value is always the room's id
inline constexpr HallEvent<int> EVENT_ROOM_CONNECT_SUCCESS{3001};
// Sessions of several rooms share these ids, so a listener for one room has to compare the last
// value with its own room and ignore the rest.
inline constexpr HallEvent<int> EVENT_ROOM_CONNECT_CLOSED{3002};
// Two ints surround the text, and only the last is the room: (3, text, 7) concerns room 7, not
// room 3.
inline constexpr HallEvent<int, const std::string&, int> EVENT_ROOM_CONNECT_FAILED{3003};
inline constexpr HallEvent<int> EVENT_ROOM_LOGIN_SUCCESS{3004};
// The text comes first here but second in EVENT_ROOM_CONNECT_FAILED, so one handler cannot serve
// both without reordering its parameters.
inline constexpr HallEvent<const std::string&, int, int> EVENT_ROOM_LOGIN_ERROR{3005};
inline constexpr HallEvent<int> EVENT_ROOM_INFO_INIT_FINISHED{3006};
inline constexpr HallEvent<MatchInstance&, int> EVENT_ROOM_MATCH_STATUS{3007};
inline constexpr HallEvent<SignMatchResult, int> EVENT_ROOM_SIGN_MATCH{3008};
inline constexpr HallEvent<QuitMatchResult, int> EVENT_ROOM_QUIT_MATCH{3009};
inline constexpr HallEvent<GameUser&, int> EVENT_ROOM_USER_UPDATE{3010};
inline constexpr HallEvent<int> EVENT_ROOM_LOGIN_OTHER_WHERE{3011};
// The first three values match those of EVENT_PLAZA_MESSAGE; the room's id is what is added. Test
// the flags bit by bit, because several may be set at once.
inline constexpr HallEvent<MsgType, unsigned, const std::string&, int> EVENT_ROOM_MSG{3012};  // with MsgFlag bits
// Both values are ints; by the rule of this section the second is the room.
inline constexpr HallEvent<int, int> EVENT_ROOM_MATCH_ENDED{3013};

// The bank
inline constexpr HallEvent<bool> EVENT_CHECK_BANK_PASS_INIT{7};
// The one bank event with a sum. Deposits and withdrawals report just a result, so their listeners
// must get the amounts another way.
inline constexpr HallEvent<LoginBankResult, Money> EVENT_LOGIN_BANK{8};
inline constexpr HallEvent<DepositResult> EVENT_DEPOSIT_WEALTH{9};
inline constexpr HallEvent<WithdrawResult> EVENT_WITHDRAW_WEALTH{10};
inline constexpr HallEvent<ModifyBankPwdResult> EVENT_MODIFY_BANK_PASS{11};
// The bank's first password has been set: the login dialog logs in with it. Never logged.
inline constexpr HallEvent<const std::string&> EVENT_SET_FIRST_BANK_PASS{8120};

// Items, the shop and payment
inline constexpr HallEvent<BuyItemResult> EVENT_BUY_ITEM{18};
// Uses the same result type as EVENT_BUY_ITEM, but also says which mall item the result is about.
inline constexpr HallEvent<BuyItemResult, int> EVENT_BUY_MALL{72};  // mall item id
inline constexpr HallEvent<int> EVENT_ITEM_UPDATE{23};              // item id
inline constexpr HallEvent<EquipResult> EVENT_EQUIP_SLOT_EQUIP{60};
// Carries an EquipResult just as EVENT_EQUIP_SLOT_EQUIP does, so only the event's id tells taking
// off from putting on.
inline constexpr HallEvent<EquipResult> EVENT_EQUIP_SLOT_UNWIELD{61};
inline constexpr HallEvent<const std::vector<MallItemTimes>&> EVENT_MALL_QUERY_MALL_ITEM_INFO{601};
// Result, message, plug-in, and the id of the package paid unless it is a re-delivery.
inline constexpr HallEvent<PayResultCode, const PayMessage&, PayPlugin*, std::optional<int>> EVENT_IAP_PLUGIN_CALL_BACK{
    16};
// Despite the name, no result is passed; a listener learns only that there is something to look
// up.
inline constexpr HallEvent<> EVENT_ORDER_RESULT{10002};
inline constexpr HallEvent<> EVENT_CLOSE_PAY_LAYER{123};
inline constexpr HallEvent<HallConstants::ShopPanel> EVENT_RECHARGE_SCENE_SHOW{125};
// A package id, not the mall item id that EVENT_BUY_MALL carries. Both are ints, so looking one up
// as the other would compile and find the wrong entry or none.
inline constexpr HallEvent<int> EVENT_RECHARGE_MALL_ITEM_SUCCESS{8005};  // package id
// Being a std::map, the entries are met in ascending order of their keys, whatever order they were
// added in.
inline constexpr HallEvent<const std::map<int, MallBonusEntry>&> EVENT_RECHARGE_MALL_ITEMS_UPDATE{8006};
// The price of the pack left unbought.
inline constexpr HallEvent<double> EVENT_PREFERENTIAL_RECHAREGE_LAYER_CLOSE{127};
inline constexpr HallEvent<> EVENT_RECHAREGE_LAYER_CLOSE{128};
inline constexpr HallEvent<> EVENT_GAME_RECHARGED_CALL_BACK{129};
inline constexpr HallEvent<> EVENT_REFRESH_FIRST_RECHARGE{27};
inline constexpr HallEvent<> EVENT_RELIEF_LAYER_CLOSE{76};
inline constexpr HallEvent<> EVENT_ADPLUGIN_CLOSED_CALL_BACK{130};

// Prizes and rewards
inline constexpr HallEvent<> EVENT_EXCHANGE_PRIZE_SUCCEED{21};
inline constexpr HallEvent<> EVENT_RECEIVE_REWARD_BTN_CLICK{22};
inline constexpr HallEvent<> EVENT_EXCHANGE_RECORD_TEXT_CLICKED{33};
// Prize template id.
inline constexpr HallEvent<int> EVENT_EXCHANGE_PRIZE_TEMPLATE_DETAIL_EXCHANGE_BTN_CLICKED{34};

// Quests. The flag tells whether the quest is new
inline constexpr HallEvent<> EVENT_QUEST_AWARD_COUNT_CHANGED{611};
// The quest is a pointer, but PlazaQuestMgr::updateQuest takes a reference, so a listener that
// passes it on must know that it is not null.
inline constexpr HallEvent<PlazaQuest*, bool> EVENT_QUEST_UPDATE_PROGRESS{612};
inline constexpr HallEvent<> EVENT_QUEST_CREATE_PROGRESS{613};
// Only the id is sent. PlazaQuestMgr::getQuestById turns it into the quest, and gives null when
// that id is not in its index.
inline constexpr HallEvent<int> EVENT_QUEST_TRIGGERED{703};  // quest id
// Same payload as EVENT_QUEST_UPDATE_PROGRESS under a separate id, so a screen that follows quests
// both in the lobby and in a room needs both.
inline constexpr HallEvent<PlazaQuest*, bool> EVENT_ROOM_QUEST_UPDATE_PROGRESS{3014};

// Mail and broadcasts
inline constexpr HallEvent<MsgType, unsigned, const std::string&> EVENT_PLAZA_MESSAGE{17};  // with MsgFlag bits
inline constexpr HallEvent<> EVENT_UNREAD_LETTER_COUNT{26};
inline constexpr HallEvent<> EVENT_MAIL_DETAIL_CLOSED{70};
inline constexpr HallEvent<UserId, int> EVENT_USER_EMOJI_CHAT{2001};  // sender, emoji id
inline constexpr HallEvent<const RedPacketNotice&> EVENT_RECEIVE_NEW_RED_PACKET{7003};

// Friends
inline constexpr HallEvent<> EVENT_CONTACT_USER_UPDATE{160};
// An empty list is a valid payload, so a listener must not take the first element unchecked.
inline constexpr HallEvent<const std::vector<UserSearchResult>&> EVENT_USER_SEARCH_USER{161};
// The new applicant, if there is one.
inline constexpr HallEvent<std::optional<UserId>> EVENT_CONTACT_USER_VERIFY{162};
inline constexpr HallEvent<> EVENT_CONTACT_USER_VERIFY_RESULT{163};
inline constexpr HallEvent<> EVENT_CONTACT_USER_REMOVE{164};
inline constexpr HallEvent<AddFriendResult> EVENT_CONTACT_USER_ADD_FRIEND{165};
// Has the same result type as EVENT_CONTACT_USER_ADD_FRIEND, under another id; a listener to just
// one of them misses the other.
inline constexpr HallEvent<AddFriendResult> EVENT_ADD_FRIEND_RESULT{604};
inline constexpr HallEvent<const ContactInvitation&> EVENT_CONTACT_USER_INVITE_PLAY{166};
inline constexpr HallEvent<int> EVENT_GET_CLEAR_FRIENDS_DAYS{605};
inline constexpr HallEvent<> EVENT_UPDATE_MSG_BOARD{606};
inline constexpr HallEvent<UserId, const std::string&> EVENT_USER_CONTACT_MESSAGE{607};

// The friend team
inline constexpr HallEvent<> EVENT_RECEIVE_CONTACT_TEAM_INIT{800};
inline constexpr HallEvent<> EVENT_CONTACT_TEAM_STARTUS_CHANGED{801};
inline constexpr HallEvent<> EVENT_EXIT_CONTACT_TEAM{802};
inline constexpr HallEvent<const ContactTeamMember&> EVENT_CONTACT_TEAM_ADD_NEW_MEMBER{803};
// A removal gives only the user id, while an addition brings the whole ContactTeamMember. A
// listener therefore has to keep its own entries findable by user id.
inline constexpr HallEvent<UserId> EVENT_CONTACT_TEAM_REMOVE_MEMBER{804};
inline constexpr HallEvent<> EVENT_CONTACT_TEAM_RE_MATCH{805};

// The two-player team
inline constexpr HallEvent<PlazaTeamErrorCode, const std::string&> EVENT_USER_PLAZA_TEAM_CREATE{810};  // team id
// Only the code arrives; the team's id comes with EVENT_USER_PLAZA_TEAM_CREATE.
inline constexpr HallEvent<PlazaTeamErrorCode> EVENT_USER_PLAZA_TEAM_INVITE{811};
inline constexpr HallEvent<PlazaTeamErrorCode> EVENT_USER_PLAZA_TEAM_INVITE_ANSWER{812};
inline constexpr HallEvent<UserId> EVENT_USER_PLAZA_TEAM_MEMBER_JOIN{813};
inline constexpr HallEvent<UserId> EVENT_USER_PLAZA_TEAM_MEMBER_QUIT{814};
inline constexpr HallEvent<> EVENT_USER_PLAZA_TEAM_DISMISS{815};
inline constexpr HallEvent<UserId, PlazaTeamUserStatus> EVENT_USER_PLAZA_TEAM_MEMBER_STATUS_CHANGE{816};
inline constexpr HallEvent<int> EVENT_USER_PLAZA_TEAM_GO_TO_ROOM{817};  // room id
inline constexpr HallEvent<const std::vector<PlazaTeamInvite>&> EVENT_USER_PLAZA_TEAM_INVITES_INFO{818};
inline constexpr HallEvent<const PlazaTeamInfo&> EVENT_USER_PLAZA_TEAM_INFO{819};
inline constexpr HallEvent<PlazaTeamErrorCode> EVENT_USER_PLAZA_TEAM_CHOICE_ROOM{820};
// Not to be confused with EVENT_USER_PLAZA_TEAM_MEMBER_QUIT: this one carries an error code, that
// one the id of a user.
inline constexpr HallEvent<PlazaTeamErrorCode> EVENT_USER_PLAZA_TEAM_QUIT{821};
inline constexpr HallEvent<> EVENT_USER_PLAZA_TEAM_KICKOUT{822};
// Reports a PlazaTeamErrorCode, whereas EVENT_USER_PLAZA_TEAM_KICKOUT carries nothing at all.
inline constexpr HallEvent<PlazaTeamErrorCode> EVENT_USER_PLAZA_TEAM_KICKOUT_MEMBER{823};

// Moving about the lobby
inline constexpr HallEvent<> EVENT_SWITCH_HALL_SCENE{38};  // the lobby scene has entered
inline constexpr HallEvent<> EVENT_HALL_PLAZA_INITED{4000};
inline constexpr HallEvent<GameTreeNode*> EVENT_HALL_OPEN_MATCH{4001};
inline constexpr HallEvent<GameTreeNode*> EVENT_HALL_OPEN_BOX{4002};
inline constexpr HallEvent<GameTreeNode*> EVENT_HALL_OPEN_CATEGORY{4003};
inline constexpr HallEvent<const GameEntryLists&> EVENT_HALL_OPEN_MOREGAME{4004};
// The node and the game's id travel together, as in EVENT_HALL_OPEN_PLAZA_TEAM.
inline constexpr HallEvent<GameTreeNode*, int> EVENT_HALL_OPEN_ROOM{4005};  // with the game's id
inline constexpr HallEvent<> EVENT_HALL_BACK_HOME{4006};
inline constexpr HallEvent<GameTreeNode*> EVENT_HALL_QUICK_START{4007};
inline constexpr HallEvent<GameTreeNode*> EVENT_HALL_OPEN_FRIENDROOM{4008};
inline constexpr HallEvent<> EVENT_HALL_POP_FULL_LAYER{4009};
inline constexpr HallEvent<> EVENT_HALL_EXIT_FULL_LAYER{4010};
// Takes the same ShopPanel as EVENT_RECHARGE_SCENE_SHOW, but is a separate signal with its own id.
inline constexpr HallEvent<HallConstants::ShopPanel> EVENT_HALL_OPEN_RECHARGE{4011};
inline constexpr HallEvent<GameTreeNode*, int> EVENT_HALL_OPEN_PLAZA_TEAM{4012};  // the node may be null; game id
inline constexpr HallEvent<PopType> EVENT_HALL_POPUP_FINISHED{4101};              // the queue's type
inline constexpr HallEvent<> EVENT_HALL_PAUSE_ANIM{5000};
// No count or owner comes with the pause and resume signals, so overlapping pauses cannot be told
// apart by a listener.
inline constexpr HallEvent<> EVENT_HALL_RESUME_ANIM{5001};
inline constexpr HallEvent<> EVENT_MORE_BOTTOM_BTN_CLICK{28};
// A string_view owns no characters and need not end in a zero, so copy it into a std::string to
// keep it or to pass it as a C string.
inline constexpr HallEvent<std::string_view> EVENT_PLUGIN_RESORT{6001};  // the plug-in's name, or empty
inline constexpr HallEvent<> EVENT_ACTIVITY_LAYER_CLOSE{124};
inline constexpr HallEvent<> EVENT_MESSAGE_BOX_ENTER{8007};
// Says nothing about which box closed; where several may be open, a listener cannot tell them
// apart by this event.
inline constexpr HallEvent<> EVENT_MESSAGE_BOX_CLOSED{8008};

}  // namespace HallEventType

}  // namespace qx
