// The texts of the invitation dialogs. The share text begins with the share label, by which the bind dialog knows a
// share text on the clipboard, and carries the code behind the code marker.
#pragma once

namespace qx::InvitationString {

inline constexpr const char* STRING_FAILED_TO_GET_DATA = "获取数据失败！";
inline constexpr const char* STRING_OPEN_WEIXIN_FAILED = "打开微信失败！";
inline constexpr const char* STRING_INPUT_INVITE_CODE = "请输入邀请码！";
inline constexpr const char* STRING_INVITE_BIND_OCDE_SUC = "绑定成功！";
inline constexpr const char* STRING_INVITE_BIND_OCDE_FAILED = "绑定失败！";
inline constexpr const char* STRING_PRIZE_EXCHANE_SUC = "兑换成功！";
inline constexpr const char* STRING_INVITE_OPEN_WEIXIN_TIP =
    "正在跳转微信分享，请稍候。（若未成功，请确认微信目前处于开启状态）";
inline constexpr const char* STRING_INVITE_SHARE_SUB = "邀请码:";
inline constexpr const char* STRING_INVITE_SHARE_LABLE = "好友邀你来打牌：四人搭档、两副牌，就差你一个";
// The label, then the code and the download link.
inline constexpr const char* STRING_INVITE_SHARE_TIP =
    "{}；\n绑定我的邀请码还可以获得1元话费！\n邀请码:{}\n下载地址:{}\n";
// What a refusal without words of its own is told.
inline constexpr const char* STRING_PRIZE_EXCHANE_FAILED = "兑换失败！";

inline constexpr const char* InviteRuleString =
    "邀请好友活动规则\n"
    "活动时间：即日起至活动结束\n"
    "奖励领取时间：活动期间均可兑换\n"
    "活动规则：\n"
    "①点击“复制邀请”，把邀请码发给好友，好友下载游戏后在“绑定邀请码”中填入您的邀请码即完成邀请；\n"
    "②新用户注册后24小时内可绑定邀请码，超时无法绑定；\n"
    "③每成功邀请一位好友，您得2元话费券，好友得1元话费券；\n"
    "④话费券发放到您的游戏账号，可在本页面点击“兑换”换取话费；\n"
    "⑤如发现刷号、作弊等行为，将取消活动资格并收回奖励；\n"
    "⑥话费由第三方服务商充值，到账可能有延迟，请耐心等待；\n"
    "⑦请在活动结束前兑换话费券，活动结束后未兑换的话费券将失效；\n"
    "⑧兑换的话费须在30天内领取，频繁兑换的记录可能会人工审核；\n"
    "⑨同一用户、同一手机号每天最多兑换200元话费。\n"
    "本活动最终解释权归游戏运营方所有。\n"
    "\n"
    "\n";

}  // namespace qx::InvitationString
