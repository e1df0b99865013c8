// The lobby's texts. A name between dollar signs is a placeholder that the caller replaces before showing the text.
#pragma once

namespace qx::ClientString {

using Text = const char*;

// The client, its connection and the answers to a room login
inline constexpr Text STRING_CLIENT_NAME = "Vevudi";
// Blames the network, so it does not suit a login that the server has refused.
inline constexpr Text STRING_CONNECT_FAILED = "连接失败，请您检查网络连接是否正常！";
inline constexpr Text STRING_LOGIN_PASS_WRONG = "用户名或密码错误，请检查后重新输入！";
inline constexpr Text STRING_ROOM_FULL = "房间已满，请选择其他房间！";
inline constexpr Text STRING_ROOM_NO_RIGHT = "您无权限进入该游戏房间！";
// Nearly the same as STRING_ROOM_LOGIN_NORIGHT. This one sends the player to an administrator, the
// other to customer service.
inline constexpr Text STRING_ROOM_USER_LOCKED = "登录账号被禁，请联系管理员。";
// Wealth is called 金蛋 in the texts. This one says that it is locked and can be unlocked;
// STRING_ROOM_NO_WEALTH_RIGHT only says that it cannot be used for now.
inline constexpr Text STRING_ROOM_WEALTH_LOCKED = "您的金蛋被锁，如有疑问，请联系客服解锁！";
// Despite the name this is about the room, which is under maintenance. The two texts that follow
// refuse the account and the IP address.
inline constexpr Text STRING_ROOM_NOT_ALLOWED_IN = "本房间正在维护，请尝试其他房间，对您造成的不便敬请谅解！";
inline constexpr Text STRING_ROOM_USER_NOT_ALLOWED = "您的账号不允许进入该房间，如有疑问，请与客服联系！";
inline constexpr Text STRING_ROOM_IP_NOT_ALLOWED = "您的IP不允许进入该房间，如有疑问，请与客服联系！";
// Speaks only of a room that has not opened yet, not of one that has closed for the day.
inline constexpr Text STRING_ROOM_OUT_OF_TIME_RANGE = "该房间还未正式开放，暂时无法进入！";
// $ErrorId$ takes the error number: with 37 the text reads "错误号: 37". A placeholder has to be
// matched letter for letter, capitals and both dollar signs included.
inline constexpr Text STRING_ROOM_LOGIN_ERROR = "无法登录房间，错误号: $ErrorId$，详情请咨询客服！";
inline constexpr Text STRING_ROOM_NOT_SUPPORT = "此房间暂不支持，请更换房间";
// Same wording as STRING_LOGIN_OTHER_WHERE but for the final mark, so a change to one belongs in
// the other.
inline constexpr Text STRING_ROOM_LOGIN_OTHER_WHERE = "您的账号在其他地方登录，如非本人操作，请尽快修改密码";
inline constexpr Text STRING_ROOM_KICKED_OUT_ROOM = "您的被踢出房间";
// A question, so the player needs a way to say no.
inline constexpr Text STRING_ROOM_FORCE_STANDUP = "确认退出当前桌子?";
inline constexpr Text STRING_ROOM_MATCHING_TABLE = "正在配桌...";
inline constexpr Text STRING_ROOM_CLICK_AND_START = "点击换桌按钮开始配桌";
inline constexpr Text STRING_ROOM_LOGIN_NORIGHT = "登录账号被禁，请联系客服";
// Tells the player that the account is tied to a certain machine, not that the client is out of
// date.
inline constexpr Text STRING_ROOM_CLIENT_MISMATCH = "您的账号已被锁定机器，请与客服联系！";
inline constexpr Text STRING_ROOM_MATCH_NOT_BEGIN = "比赛未开始，敬请关注！";
inline constexpr Text STRING_ROOM_NEED_ROOMPASS = "请输入房间密码！";
// Follows a wrong entry, while the text before it asks for the password the first time.
// STRING_ROOM_PWD_ERROR and STRING_PLEASE_ENTER_ROOM_PWD are a shorter pair for the same two
// cases.
inline constexpr Text STRING_ROOM_ROOMPASS_WRONG = "您的房间密码输入错误，请确认后重新进入该房间！";
inline constexpr Text STRING_ROOM_GUEST_NOT_ALLOWED = "游客不允许进入该房间，请升级账号！";
inline constexpr Text STRING_ROOM_LOCKED_IN_GAME = "锁定在游戏中！";
inline constexpr Text STRING_ROOM_NOT_REAL_AUTH_NAME = "您没有实名认证,请先实名认证！";
inline constexpr Text STRING_ROOM_ACCESS_TOKEN_WRONG = "您的登录信息过时，请重新登录";

// Rooms and tables
inline constexpr Text STRING_ROOM_CONNECT_CLOSED = "与房间的连接已断开，请重新进入！";
// The variant for match rooms: it asks the player to check the network instead of entering again.
inline constexpr Text STRING_ROOM_CONNECT_CLOSED2 = "与比赛房间的连接已断开，请检查您的网络！";
inline constexpr Text STRING_ROOM_NO_WEALTH_RIGHT = "您的金蛋暂时无法使用，如有疑问，请联系客服！";
inline constexpr Text STRING_ROOM_PWD_ERROR = "密码错误，请重新输入";
inline constexpr Text STRING_PLEASE_ENTER_ROOM_PWD = "请输入房间密码";
inline constexpr Text STRING_TABLEID_NOEXIST = "您查找的桌号不存在";
// Saying yes means leaving the game in progress, so this has to be asked before the move to the
// match.
inline constexpr Text STRING_SWITCH_OTHER_GAMEROOM = "您报名的比赛即将开始，是否离开当前游戏前往比赛？";
// GameClientLibUtil::fastQueryRoomError shows this to a player who has enough wealth; one who has
// too little is offered a recharge instead.
inline constexpr Text STRING_FASTSTART_NOROOM = "暂时没有适合您的房间，请稍后再试";
// For a player with too much for the room, not too little; it offers a higher one.
inline constexpr Text STRING_KICKED_OUT_ROOM_SCORE_HIGHER_SETTING = "您的身家已超过本房间上限，是否前往更高级的房间？";
inline constexpr Text STRING_SCORE_ROOM_ENTER_FAIL = "积分场暂未开放，请稍后再试";
inline constexpr Text STRING_START_FROM_PLAZA = "请从游戏大厅启动游戏！";
inline constexpr Text STRING_START_GAME_FAILD = "游戏启动失败，请稍后再试！";
inline constexpr Text STRING_GAMESTAGE_UNINIT = "正在获取闯关信息，请稍候";
inline constexpr Text STRING_GAME_REPLAY_DOWNLOADED_FAILED = "录像下载失败，请稍后再试！";
inline constexpr Text STRING_GAMEAPP_UPDATE_STATUS_ERROR = "游戏下载失败，请检查网络后重试！";
// Warns of the mobile data used and asks, so it has to come before the download starts.
inline constexpr Text STRING_DOWNLOAD_WITH_LTE = "您正在使用移动网络，下载会消耗流量，是否继续？";

// Matches
inline constexpr Text STRING_MATCHERS_MATCH_INFO = "满$requireCount$人开赛";
// A bare state label, like 已结束, 未开放, 比赛中, 已暂停 and 准备中. These carry no punctuation, unlike the full
// sentences of this group.
inline constexpr Text STRING_MATCH_ACCEPT_SIGN = "报名中";
inline constexpr Text STRING_MATCH_ENDING = "已结束";
// Stands where a fee would: entry comes by advancing, not by paying.
inline constexpr Text STRING_MATCH_FEE_TYPE_CONTINUE = "晋级参赛";
inline constexpr Text STRING_MATCH_FEE_TYPE_UNACCEPT = "不接受报名";
inline constexpr Text STRING_MATCH_FREE = "免费";
inline constexpr Text STRING_MATCH_MATCHING = "比赛中";
inline constexpr Text STRING_MATCH_NEED_BIND = "参加本场比赛需要先绑定手机，是否现在绑定？";
inline constexpr Text STRING_MATCH_NOT_OPEN = "未开放";
// The name speaks of the match, but the text says that sign-up has not begun.
// STRING_ROOM_MATCH_NOT_BEGIN is the one about the match itself.
inline constexpr Text STRING_MATCH_NOT_START = "比赛尚未开始报名，敬请关注！";
inline constexpr Text STRING_MATCH_PAUSED = "已暂停";
inline constexpr Text STRING_MATCH_PREPARE = "准备中";
inline constexpr Text STRING_MATCH_SIGN_SUCCESS = "报名成功，请准时参赛！";
// The limit meant is the number of sign-ups from this device, not the places in the match.
inline constexpr Text STRING_SIGN_MATCH_ERR_CLIENT_MATCHER_FULL = "本设备的报名人数已达上限！";
inline constexpr Text STRING_SIGN_MATCH_ERR_DIAMOND_NOT_ENOUGH = "您的钻石不足，无法报名！";
inline constexpr Text STRING_SIGN_MATCH_ERR_ENDED = "比赛已经结束，请关注下一场！";
inline constexpr Text STRING_SIGN_MATCH_ERR_FAILED = "报名失败，请稍后再试！";
inline constexpr Text STRING_SIGN_MATCH_ERR_HAS_NO_ITEM = "您没有报名所需的道具！";
// For a player who has some of the item but too few; the text before it is for one who has none.
inline constexpr Text STRING_SIGN_MATCH_ERR_ITEM_NOT_ENOUGH = "报名所需的道具数量不足！";
inline constexpr Text STRING_SIGN_MATCH_ERR_MATCHING = "比赛已经开始，请等待下一场！";
inline constexpr Text STRING_SIGN_MATCH_ERR_NO_INSTANCE = "当前没有可以报名的场次！";
inline constexpr Text STRING_SIGN_MATCH_ERR_NO_QUALIFICATION = "您还没有本场比赛的参赛资格！";
inline constexpr Text STRING_SIGN_MATCH_ERR_WEALTH_LOCKED = "您的金蛋被锁，暂时无法报名！";
inline constexpr Text STRING_SIGN_MATCH_ERR_WEALTH_NOT_ENOUGH = "您的金蛋不足，无法报名！";
inline constexpr Text STRING_QUIT_MATCH_FAILED = "退赛失败，请稍后再试！";
// The match has started here as in STRING_SIGN_MATCH_ERR_MATCHING, but this answers an attempt to
// withdraw, that one an attempt to sign up.
inline constexpr Text STRING_QUIT_MATCH_MATCHING = "比赛已经开始，无法退赛！";
inline constexpr Text STRING_QUIT_MATCH_NOT_ALLOW = "本场比赛不允许退赛！";
inline constexpr Text STRING_QUIT_MATCH_SUCCESS = "退赛成功！";
// A measure word, which makes sense only after a number, as in 3个.
inline constexpr Text STRING_CHN_GE = "个";

// Game boxes (private tables)
inline constexpr Text STRING_GAMEBOX_ERR_ALREADY_CREATED = "您已经创建了包厢，请先进入或解散它！";
inline constexpr Text STRING_GAMEBOX_ERR_FAILED = "进入包厢失败，请稍后再试！";
// Says that no table is free, not that the player is missing from one.
inline constexpr Text STRING_GAMEBOX_ERR_NOT_IN_TABLE = "暂时没有空闲的桌子，请稍后再试！";
inline constexpr Text STRING_GAMEBOX_ERR_NUM_INCORRECT = "包厢号不正确，请确认后重新输入！";
// The cause named is too many wrong entries; the wait is only the consequence.
inline constexpr Text STRING_GAMEBOX_ERR_TIME_LIMIT = "输错次数过多，请稍后再试！";
inline constexpr Text STRING_CREATE_BOX_FAIL = "创建包厢失败，请稍后再试！";

// Lobby teams
inline constexpr Text STRING_PLAZA_TEAM_CHOOSE_ROOM_ONLY_CAPTAIN = "只有队长才能选择房间";
// Takes the error number as $ErrorId$, spelled as in STRING_ROOM_LOGIN_ERROR.
inline constexpr Text STRING_PLAZA_TEAM_CREATE_ERROR = "队伍操作失败，错误号：$ErrorId$";
// Names no currency and is about joining; the next text is the same for creating a team.
inline constexpr Text STRING_PLAZA_TEAM_CURRENCY_LOW = "您的余额不足，无法加入队伍";
inline constexpr Text STRING_PLAZA_TEAM_CURRENCY_LOW_CREATE = "您的余额不足，无法创建队伍";
// The texts 1 to 4 each give a cause: already in a team, team full, invitation expired, not
// possible at the moment. M1 gives none and only asks to try again.
inline constexpr Text STRING_PLAZA_TEAM_ERRCODE_1 = "您已经在队伍中了";
inline constexpr Text STRING_PLAZA_TEAM_ERRCODE_2 = "队伍人数已满";
inline constexpr Text STRING_PLAZA_TEAM_ERRCODE_3 = "邀请已过期";
inline constexpr Text STRING_PLAZA_TEAM_ERRCODE_4 = "队伍当前不能进行该操作";
inline constexpr Text STRING_PLAZA_TEAM_ERRCODE_M1 = "操作失败，请稍后再试";
inline constexpr Text STRING_PLAZA_TEAM_INVITE_FRIEND = "邀请好友组队";
inline constexpr Text STRING_PLAZA_TEAM_NEXT_INVITATION = "下一条邀请";
inline constexpr Text STRING_PLAZA_TEAM_ROOM_NOT_EXIST = "该房间不存在，请重新选择";
// Some member falls short of the room's requirement, not necessarily the reader.
// STRING_PLAZA_TEAM_WEALTH_NOT_ENOUGH speaks of the reader's own wealth.
inline constexpr Text STRING_PLAZA_TEAM_SCORE_NOT_ENOUGH = "有队员未达到该房间的准入要求";
inline constexpr Text STRING_PLAZA_TEAM_TIP_KICKOUT_SUCCESS = "已将该玩家请出队伍";
inline constexpr Text STRING_PLAZA_TEAM_TIP_NO_READY = "还有队员没有准备";
// Meant for the one who can start the game. The two waiting texts below differ by whom they wait
// for: the members to get ready, or the captain to start.
inline constexpr Text STRING_PLAZA_TEAM_TIP_START = "队员已准备，可以开始游戏";
inline constexpr Text STRING_PLAZA_TEAM_TIP_WAITE_READY = "等待队员准备...";
inline constexpr Text STRING_PLAZA_TEAM_TIP_WAITE_START = "等待队长开始游戏...";
inline constexpr Text STRING_PLAZA_TEAM_WEALTH_NOT_ENOUGH = "您的金蛋不足，无法进入该房间";

// Friends
inline constexpr Text STRING_ADD_SELF = "不能添加自己为好友";
// $UserName$ takes the friend's name. The text asks before the deletion;
// STRING_REMOVE_CONTACT_SCCUESS confirms it afterwards.
inline constexpr Text STRING_CONFIRM_DEL_CONTACT = "确定要删除好友$UserName$吗？";
// Written in the player's own voice, as a greeting to the other person, so it must not read like a
// system message.
inline constexpr Text STRING_CONTACT_ADD_FRIEND = "你好，交个朋友一起玩吧！";
inline constexpr Text STRING_CONTACT_ALLADD = "已向全部推荐玩家发出好友申请";
inline constexpr Text STRING_CONTACT_CAN_NOT_GET_LEAVEMSG = "获取留言失败，请稍后再试";
inline constexpr Text STRING_CONTACT_DEFAULT_FIND_TIP = "请输入玩家ID或昵称";
// Speaks about another player in the third person and stands in for a motto that was not written.
inline constexpr Text STRING_CONTACT_DEFAULT_MOTTO = "这位牌友很低调，什么也没有留下";
inline constexpr Text STRING_CONTACT_DEFAULT_MSG_TIP = "给好友留句话吧";
// The requests have already gone out, so the text suggests fetching another batch.
inline constexpr Text STRING_CONTACT_HAVE_ALLADD = "您已经申请过了，换一批看看吧";
inline constexpr Text STRING_CONTACT_HAVE_MAX_FRIENDS_NUM = "您的好友数量已达上限";
inline constexpr Text STRING_CONTACT_MSG_CANNT_EMPTY = "留言内容不能为空";
inline constexpr Text STRING_CONTACT_NO_MATCH_FRIENDS = "没有找到符合条件的好友";
// Here the other player's list is full; STRING_CONTACT_HAVE_MAX_FRIENDS_NUM is about the player's
// own.
inline constexpr Text STRING_CONTACT_OTHER_CONTACT_FULL = "对方的好友数量已达上限";
inline constexpr Text STRING_CONTACT_SEND_TOO_FAST = "发送太频繁了，请稍后再试";
inline constexpr Text STRING_CONTACT_TEAM_HAD_TEAM = "您已经有队伍了";
inline constexpr Text STRING_CONTACT_TEAM_IS_MAKING = "正在为您匹配队友，请稍候";
inline constexpr Text STRING_REMOVE_CONTACT_SCCUESS = "好友已删除";
inline constexpr Text STRING_SEARCH_NO_USER = "没有找到该玩家";
inline constexpr Text STRING_SEND_APPLY_TO_CONTACT = "好友申请已发出";
inline constexpr Text STRING_PACKET_CONTACT_PACKET_WILL_COME = "好友红包即将开放，敬请期待";
inline constexpr Text STRING_PACKET_TAKE_WEALTH_TOO_LITTLE = "您携带的金蛋太少，还不能抢红包";

// Broadcasts
inline constexpr Text STRING_PLAZA_MESSAGE_MSG_EMPTY = "广播内容不能为空";
inline constexpr Text STRING_PLAZA_MESSAGE_NO_HORN = "您没有大喇叭，是否前往购买？";
// Asks before one horn is spent. The question before it is for a player who has none and offers a
// purchase.
inline constexpr Text STRING_PLAZA_MESSAGE_SEND_OUT_TIP = "确定花费一个大喇叭发送这条广播吗？";
inline constexpr Text STRING_PLAZA_MESSAGE_STRING_LEN_LONG = "广播内容太长了，请精简一下";
// The threshold of 10000 is part of the text, not a placeholder, so it must be edited here when
// the rule changes.
inline constexpr Text STRING_NO_ENOUGH_WEALTH_BUY_BIG_HORN = "携带金蛋达到10000才能购买大喇叭";

// Account, login and profile
inline constexpr Text STRING_LOGIN_ERR_USER_NOT_EXIST = "该账号不存在，请检查后重新输入！";
inline constexpr Text STRING_LOGIN_HW_NO_REALNAME = "您的华为账号尚未实名认证，请认证后再登录！";
inline constexpr Text STRING_LOGIN_MOBILE_NUMBER_ERROR = "请输入正确的手机号码";
inline constexpr Text STRING_LOGIN_OTHER_WHERE = "您的账号在其他地方登录，如非本人操作，请尽快修改密码！";
inline constexpr Text STRING_ASK_ACCOUNT_MGR = "即将前往账号管理中心，是否继续？";
inline constexpr Text STRING_GET_ACCOUNT_LIST_FAILED = "获取账号列表失败，请稍后再试";
inline constexpr Text STRING_GET_SMS_VERIFY_CODE_FAILED = "获取验证码失败，请稍后再试";
// Asks whether to go and buy a rename card; MODIFY_NICKNAME_ERR_NO_ITEM only states that there is
// none.
inline constexpr Text STRING_GET_NICKNAME_CARD = "修改昵称需要一张改名卡，是否前往购买？";
inline constexpr Text STRING_ENTER_NEW_PWD = "请输入新密码";
inline constexpr Text STRING_ENTER_NEW_PWD_AGAIN = "请再次输入新密码";
inline constexpr Text STRING_ENTER_OLD_PWD = "请输入原密码";
inline constexpr Text STRING_ENTER_REGISTER_INFO = "请填写手机号、验证码和密码";
inline constexpr Text STRING_ENTER_VERIFYCODE = "请输入验证码";
inline constexpr Text STRING_INPUT_EMPTY = "输入内容不能为空";
inline constexpr Text STRING_INPUT_NICKNAME = "请输入新昵称";
inline constexpr Text STRING_NEW_OLD_PWD_MUST_NOT_SAME = "新密码不能与原密码相同";
inline constexpr Text STRING_TWO_PWD_NOT_SAME = "两次输入的密码不一致";
// The limits 6 and 18 are written out and have to agree with the check that leads here.
// STRING_BANK_PWD_LENGTH states the same range for the bank password.
inline constexpr Text STRING_PWD_LENGTH_RANGE = "密码长度应为6到18位";
// Lists the characters allowed: letters, digits and the underscore. A wider rule needs a new text.
inline constexpr Text STRING_WRONG_PWD_CHAR = "密码只能包含字母、数字和下划线";
inline constexpr Text STRING_MODIFY_PWD_SUCCESS = "密码修改成功";
inline constexpr Text STRING_MODIFY_PWD_ERR_FAILED = "密码修改失败，请稍后再试";
inline constexpr Text STRING_MODIFY_PWD_ERR_INCORRECT = "原密码不正确";
// This group has no STRING_ prefix, so a search for the prefix passes it by.
inline constexpr Text MODIFY_NICKNAME_ERR_EXIST = "该昵称已被使用";
inline constexpr Text MODIFY_NICKNAME_ERR_FAILED = "昵称修改失败，请稍后再试";
inline constexpr Text MODIFY_NICKNAME_ERR_HAS_INVALID_CHAR = "昵称含有不允许的字符";
inline constexpr Text MODIFY_NICKNAME_ERR_NO_ITEM = "您没有改名卡";
// A success in spite of ERR in its name: the group covers every outcome of a rename, good or bad.
inline constexpr Text MODIFY_NICKNAME_ERR_SUCCESS = "昵称修改成功";
inline constexpr Text MODIFY_NICKNAME_ERR_TOO_LONG = "昵称太长了";
// Says that the card has no effect for an account logged in through WeChat, as its nickname comes
// from there. It helps only if shown before the card is bought.
inline constexpr Text STRING_WECHAT_USER_BUY_RENAME_CARD = "微信登录的账号使用微信昵称，改名卡对其无效";
inline constexpr Text STRING_FACE_MODIFY_SUCCESS = "头像修改成功";
inline constexpr Text STRING_UPGRADE_ACCOUNT_SUCCESS = "账号升级成功，请牢记您的账号和密码！";
// The number in the name does not tell the content: this asks for the user name, and 104 asks for
// the password.
inline constexpr Text STRING_USER_INFO_HELP_103 = "请输入用户名";
inline constexpr Text STRING_USER_INFO_HELP_104 = "请输入密码";
inline constexpr Text STRING_USER_INFO_PHONE_EMPTY = "请输入手机号码";
inline constexpr Text STRING_EQUIP_FAILED = "装扮失败，请稍后再试";
inline constexpr Text STRING_EQUIP_SUCCEED = "装扮成功";
inline constexpr Text STRING_UNEQUIP_FAILED = "卸下失败，请稍后再试";
inline constexpr Text STRING_UNEQUIP_SUCCEED = "已卸下";
inline constexpr Text STRING_COPY_RIGHT = "复制成功";

// Mobile binding, real name and invitations
inline constexpr Text STRING_BINDED = "已绑定";
inline constexpr Text STRING_BINDED_INVITE_CODE = "您已经绑定过邀请码了";
inline constexpr Text STRING_BINDED_MOBILE = "您已经绑定过手机了";
inline constexpr Text STRING_BIND_INVITE_CODE_FAILD = "邀请码绑定失败";
inline constexpr Text STRING_BIND_INVITE_CODE_SUCCESS = "邀请码绑定成功";
inline constexpr Text STRING_BIND_MOBILE_SEND_SMS_SUCCEED = "验证码已发送，请注意查收";
// $MobileNumber$ takes the number in the form it is to be shown; GameClientLibUtil::getMobileInfo
// can give it with stars.
inline constexpr Text STRING_BIND_MOBILE_SUCCEED = "已成功绑定手机$MobileNumber$";
inline constexpr Text STRING_INVITE_CODE_NULL = "请输入邀请码";
inline constexpr Text STRING_MOBILE_NUMBER_MUST_INT = "手机号码只能包含数字";
inline constexpr Text STRING_MOBILE_PHONE_NO_BIND = "该手机号还没有绑定任何账号";
// The length of 11 is fixed in the text. Characters that are not digits have their own message,
// STRING_MOBILE_NUMBER_MUST_INT.
inline constexpr Text STRING_WRONG_MOBILE_NUMBER = "请输入11位手机号码";
inline constexpr Text STRING_TIP_BIND_MOBILE = "兑换奖品需要先绑定手机，是否现在绑定？";
inline constexpr Text STRING_UNBOUND = "未绑定";
// In spite of its name, a demand to bind a phone before entering a room.
inline constexpr Text STRING_SYS_PROPERTY_BIND_PHONE = "为了您的账号安全，进入该房间前请先绑定手机";
// A statement that gives delivery as the reason; STRING_TIP_BIND_MOBILE covers the same need as a
// question.
inline constexpr Text STRING_EXCHANGE_BIND_PHONE = "为确保奖品顺利送达，兑换前请先绑定手机";
inline constexpr Text STRING_REAL_AUTH_NAME = "根据相关规定，请先完成实名认证再继续游戏！";

// Bank
inline constexpr Text STRING_BANK_PWD_ERROR = "银行密码错误，请重新输入！";
inline constexpr Text STRING_INIT_BANK_PWD = "您还没有设置银行密码，请先设置";
inline constexpr Text STRING_BANK_PWD_LENGTH = "银行密码为6至18位";
inline constexpr Text STRING_BANK_PWD_MISMATCH = "两次输入的银行密码不一致";
inline constexpr Text STRING_BANK_PWD_SET_SUCCESS = "银行密码设置成功";
inline constexpr Text STRING_BANK_PWD_SET_FAILED = "银行密码设置失败，请稍后再试";
// Sends the player back to the bank's login, while STRING_BANK_PWD_ERROR asks only to type the
// password again.
inline constexpr Text STRING_WITHDRAW_BANK_PWD_ERROR = "银行密码错误，请重新登录银行";
inline constexpr Text STRING_DEPOSIT_WEALTH_ERR_FAILED = "存入失败，请稍后再试";
// Tells the player to leave the game and try again, so it fits wealth that a game has locked.
inline constexpr Text STRING_DEPOSIT_WEALTH_ERR_LOCKED = "您的金蛋被锁，请退出游戏后再试";
// Counts what the player carries. Its counterpart for taking out,
// STRING_WITHDRAW_WEALTH_ERR_WEALTH_NOTENOUGH, counts what is in the bank.
inline constexpr Text STRING_DEPOSIT_WEALTH_ERR_NOTENOUGH = "您携带的金蛋不足";
inline constexpr Text STRING_DEPOSIT_WEALTH_ERR_SUCCESS = "存入成功";
inline constexpr Text STRING_WITHDRAW_WEALTH_ERR_ACCESS_TOKEN_EXPIRED = "登录信息已过期，请重新登录";
// Wrong and expired tokens have separate texts, but both lead to a new login. The verify code has
// the same pair further down, answered by a new code or by typing it again.
inline constexpr Text STRING_WITHDRAW_WEALTH_ERR_ACCESS_TOKEN_WRONG = "登录信息有误，请重新登录";
inline constexpr Text STRING_WITHDRAW_WEALTH_ERR_BANKPASS_UNINIT = "您还没有设置银行密码，无法取出";
inline constexpr Text STRING_WITHDRAW_WEALTH_ERR_FAILED = "取出失败，请稍后再试";
inline constexpr Text STRING_WITHDRAW_WEALTH_ERR_VERIFY_CODE_EXPIRED = "验证码已过期，请重新获取";
inline constexpr Text STRING_WITHDRAW_WEALTH_ERR_VERIFY_CODE_WRONG = "验证码错误，请重新输入";
inline constexpr Text STRING_WITHDRAW_WEALTH_ERR_WEALTH_NOTENOUGH = "银行中的金蛋不足";
// The success text of the group, and the one without the STRING_ prefix.
inline constexpr Text WITHDRAW_WEALTH_ERR_SUCCESS = "取出成功";

// Shop, payment and currencies
inline constexpr Text STRING_PAY_CANCEL = "支付已取消";
inline constexpr Text STRING_PAY_FAIL = "支付失败，请稍后再试";
// Offers to go to the shop to complete an earlier order, so it is a question and not a report of
// failure.
inline constexpr Text STRING_PAY_NEED_REPLACE = "您有一笔尚未完成的订单，是否前往商城补单？";
inline constexpr Text STRING_PAY_NETWORK_ERROR = "网络异常，支付未能完成";
// Also a question: the earlier payment is still open, and the player chooses whether to go on
// waiting.
inline constexpr Text STRING_PAY_NOW_PAYING = "上一笔支付仍在处理中，是否继续等待？";
inline constexpr Text STRING_PAY_PRODUCTION_INFOR_INCOMPLETE = "商品信息不完整，无法支付";
inline constexpr Text STRING_PAY_SUCCESS = "支付成功";
inline constexpr Text STRING_CREATE_ORDER_FAILED = "创建订单失败，请稍后再试";
// Says that there is no order to make good, which is a normal answer, not a fault in the process.
inline constexpr Text STRING_REPLACE_ORDER_ERROR = "没有需要补发的订单";
inline constexpr Text STRING_REPLACE_ORDER_SUCCESS = "补单成功";
inline constexpr Text STRING_REPLACING_ORDER = "正在补单，请稍候...";
// Speaks of the balance in general. Where the missing currency is known, the texts for V币, 金蛋 and
// 银蛋 say it by name.
inline constexpr Text STRING_GOTO_RECHARGE = "您的余额不足，是否前往商城？";
// Has two placeholders of different spelling, and both must be filled: 60 and 改名卡 give
// "充值后将使用60V币兑换改名卡".
inline constexpr Text STRING_QUICK_RECHARGE_TIP_RECHARGE = "充值后将使用$VCCount$V币兑换$itemName$";
inline constexpr Text STRING_RECHARGE_18_LIMIT = "根据未成年人保护规定，您的充值已受到限制";
// Gives the reason, an age under 18 and a used-up monthly limit; the text before it says only that
// recharging is restricted.
inline constexpr Text STRING_RECHARGE_18_LOW = "您未满18周岁，本月充值已达上限，无法提升额度";
inline constexpr Text STRING_RECHARGE_AUTH_NAME = "充值前需要完成实名认证，是否现在认证？";
inline constexpr Text STRING_RECHARGE_XIAOMI_TIP = "充值通过小米支付完成，如未到账请联系客服";
inline constexpr Text STRING_VC = "V币";
inline constexpr Text STRING_VC_NOT_ENOUGH_RECHARGE = "您的V币不足，是否前往充值？";
inline constexpr Text STRING_WEALTH_NOT_ENOUGH_RECHARGE = "您的金蛋不足，是否前往充值？";
// Reports an exchange that has already happened on its own, with the amount received in place of
// $count$.
inline constexpr Text STRING_WEALTH_TO_HPBEAN_SUCCESS = "已自动为您兑换$count$银蛋";
// Happy beans are shown as 银蛋 and wealth as 金蛋. Both names are also written out inside many
// sentences, so renaming a currency takes more than this label.
inline constexpr Text STRING_HAPPYBEANS = "银蛋";
inline constexpr Text STRING_HAPPYBEAN_NOT_ENOUGH_1 = "您的银蛋不足，是否改用金蛋购买？";
// Leads to the shop, where the first variant offers to pay with 金蛋 instead. The choice of variant
// decides what a yes means.
inline constexpr Text STRING_HAPPYBEAN_NOT_ENOUGH_2 = "您的银蛋不足，是否前往商城？";
inline constexpr Text STRING_HPBEANS_NOT_ENOUGH_RECHARGE = "您的银蛋不足，是否前往充值？";
inline constexpr Text STRING_AWARD_TICKET_NOT_ENOUGH = "您的奖券不足";
inline constexpr Text STRING_AUCTION_BUY_PROPS_FAIL = "该道具暂时无法购买";
inline constexpr Text STRING_ITEM_NO_FIND = "没有找到该道具";
inline constexpr Text STRING_INFOR_INCOMPLETE = "请把收货信息填写完整";
inline constexpr Text STRING_SCORE_TYPE_ACTIVITYSCORE = "活跃度";
inline constexpr Text STRING_SCORE_TYPE_DIAMOND = "钻石";
inline constexpr Text STRING_SCORE_TYPE_REWARD = "奖励";
inline constexpr Text STRING_SCORE_TYPE_TICKET = "奖券";
inline constexpr Text STRING_SCORE_TYPE_WEALTH = "金蛋";

// VIP
inline constexpr Text STRING_ARISTOCRAT_CUSTOM_HEAD = "成为贵族即可上传自定义头像";
// Level 3 is written into the text and must follow the level that the rule asks for.
inline constexpr Text STRING_ARISTOCRAT_GAME_BOX = "贵族等级达到3级即可创建包厢";
inline constexpr Text STRING_ARISTOCRAT_LEVEL_TEXT = "贵族$level$";
inline constexpr Text STRING_ARISTOCRAT_NAME = "贵族";
// The refusals in this group lead to different remedies: reactivating a frozen rank here, then a
// gift for another level, a level too low, and no purchases left.
inline constexpr Text STRING_ARISTOCRAT_PREFERENTIAL_GIFT_FROZEN = "您的贵族身份已冻结，激活后才能购买";
inline constexpr Text STRING_ARISTOCRAT_PREFERENTIAL_GIFT_NOT_FIT = "该礼包不适用于您当前的贵族等级";
inline constexpr Text STRING_ARISTOCRAT_PREFERENTIAL_NOT_ENOUGH_LV = "您的贵族等级不足";
inline constexpr Text STRING_ARISTOCRAT_PREFERENTIAL_NOT_ENOUGH_TIMES = "该礼包的购买次数已用完";
inline constexpr Text STRING_ARISTOCRAT_PREFERENTIAL_NOT_ENOUGH_VC = "您的V币不足，是否前往充值？";
// $count$ is an amount in V币 here, but in yuan in STRING_ARISTOCRAT_RECHARGE_TIP_TEXT, so the same
// placeholder must not be fed the same figure.
inline constexpr Text STRING_ARISTOCRAT_PREFERENTIAL_VC_COST = "确定花费$count$V币购买该特惠礼包吗？";
inline constexpr Text STRING_ARISTOCRAT_QUEST = "成为贵族即可领取会员任务奖励";
inline constexpr Text STRING_ARISTOCRAT_RECHARGE_TIP_TEXT = "还差$count$元即可升级";

// Prizes, lottery and exchange
inline constexpr Text STRING_EXCHANGE_SUCCEED = "兑换成功";
// For prizes that wait on the prize page. STRING_LOTTERY_TO_PRIZE uses the same $prizeName$ for
// one that was drawn.
inline constexpr Text STRING_EXCHANGE_TO_PRIZE = "您已成功兑换$prizeName$，请到奖品页领取";
inline constexpr Text STRING_EXCHANGE_WEALTH_ERROR = "兑换失败，请稍后再试";
// Uses $awardCount$ and $awardName$, not the $prizeName$ of the texts around it.
inline constexpr Text STRING_WHETHER_EXCHANGE_AWARD = "是否使用$awardCount$奖券兑换$awardName$？";
inline constexpr Text STRING_LOTTERY_TO_PRIZE = "恭喜您抽中$prizeName$，请到奖品页领取";
// More chances can still be earned today by playing; the next text is for when the day's chances
// are gone.
inline constexpr Text STRING_NO_LOTTERY_PALY_GAME_AGAIN = "抽奖次数不足，再玩几局就能获得机会";
inline constexpr Text STRING_NO_LOTTERY_TORROW_AGAIN = "今天的抽奖次数已用完，明天再来吧";
inline constexpr Text STRING_SURPISED_LOTTERY_LIMIT = "今天的惊喜抽奖次数已达上限";
inline constexpr Text STRING_REQUEST_AWARD_FAID = "兑换奖品失败，请稍后再试";
inline constexpr Text STRING_REQUEST_AWARD_RECORD_FAID = "获取兑换记录失败，请稍后再试";
inline constexpr Text STRING_REQUEST_PRIZE_DETAIL_FAID = "获取奖品信息失败，请稍后再试";

// Mail, month card, quests and ranks
inline constexpr Text STRING_MAIL_DELETE_FAIL = "邮件删除失败";
inline constexpr Text STRING_MAIL_DELETE_SUCCESS = "邮件已删除";
// Days here and hours in the next text, each with its own letter as placeholder: 3 gives "3天后删除".
inline constexpr Text STRING_MAIL_DEL_TIME1 = "$d$天后删除";
inline constexpr Text STRING_MAIL_DEL_TIME2 = "$h$小时后删除";
// A refusal until the attachments are taken, so that they are not lost with the mail.
inline constexpr Text STRING_MAIL_NO_RECEIVED = "请先领取邮件中的附件";
inline constexpr Text STRING_GET_MAIL_ATTACH_FAILED = "领取附件失败，请稍后再试";
inline constexpr Text STRING_MONTHCARD_DAILYWEALTH2 = "每天可领$daily$金蛋";
// $days$ is the time left on the card; $daily$ in the text before it is an amount of wealth.
inline constexpr Text STRING_MONTHCARD_DAYS = "剩余$days$天";
inline constexpr Text STRING_MONTHCARD_ERROR = "获取月卡信息失败，请稍后再试";
inline constexpr Text STRING_MONTHCARD_RECEIVE_FAILED = "领取月卡奖励失败，请稍后再试";
inline constexpr Text STRING_QUEST_PROTOTYPY_MISS = "任务信息缺失，请重新登录后再试";
// The break keeps 新手对局 whole on the guide's second line, which it begins.
inline constexpr Text STRING_NOVICE_BOOT_TEXT1 = "<font color='#5A3A1E'>欢迎来到牌桌！先来一局</font><br/>"
                                                 "<font color='#DE3D3D'>新手对局</font>"
                                                 "<font color='#5A3A1E'>，完成就有奖励。</font>";
// Carries font tags, so it needs a view that reads them; a plain label would show them as text. It
// has no break of its own, so the width of the view decides where it wraps.
inline constexpr Text STRING_NOVICE_BOOT_TEXT2 = "<font color='#5A3A1E'>教程完成，你已学会基本玩法！</font>"
                                                 "<font color='#DE3D3D'>新手奖励</font>"
                                                 "<font color='#5A3A1E'>已经备好，去和牌友一较高下吧。</font>";
inline constexpr Text STRING_RANK_EDIT_STATUS_FAILED = "排行榜设置修改失败";
inline constexpr Text STRING_RANK_EDIT_STATUS_SUCCESS = "排行榜设置已修改";
// The declaration (宣言) is separate from the settings of the rank list and has its own pair of
// results.
inline constexpr Text STRING_RANK_PROCLAIM_EDIT_FAILED = "宣言修改失败";
inline constexpr Text STRING_RANK_PROCLAIM_EDIT_SUCCESS = "宣言修改成功";

// Sharing, versions and general
inline constexpr Text STRING_SHARE_CANCEL = "分享已取消";
inline constexpr Text STRING_SHARE_FAIL = "分享失败";
// Use this where the network is the known cause; STRING_SHARE_FAIL gives none.
inline constexpr Text STRING_SHARE_NETWORK_REEOR = "网络异常，分享未能完成";
inline constexpr Text STRING_SHARE_SUCCEED = "分享成功";
// Says that the client is up to date, so it is the result of a check and not a prompt to make one.
inline constexpr Text STRING_CHECK_VERSION = "已是最新版本";
inline constexpr Text STRING_NEW_VERSION = "发现新版本";
// $NetworkStatus$ stands right before the word for network, so it takes the kind alone.
inline constexpr Text STRING_NETWORK_STATE = "您当前使用的是$NetworkStatus$网络";
// The repair deletes updates already downloaded, so consent has to come first.
inline constexpr Text STRING_READY_TO_REPAIR = "修复将清除已下载的更新内容并重新加载，是否继续？";
// Nothing has been fetched again at this point: the check for updates comes when the player enters
// a game.
inline constexpr Text STRING_REPAIR_DONE = "修复完成，进入游戏时将重新检查更新";
inline constexpr Text STRING_API_ERROR = "请求失败，请稍后再试";
inline constexpr Text STRING_FAILED_TO_GET_DATA = "获取数据失败，请稍后再试";
inline constexpr Text STRING_FINISHED = "已完成";
inline constexpr Text STRING_LOOK_FORWARD = "更多游戏即将上线，敬请期待！";
// About the feature just chosen, which is not open yet; STRING_LOOK_FORWARD announces more games.
inline constexpr Text STRING_PLEASE_LOOK_FORWARD_TO = "暂未开放，敬请期待";

}  // namespace qx::ClientString
