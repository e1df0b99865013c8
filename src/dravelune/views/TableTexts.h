// The words that the table state and the table screen show, by the code they answer.
#pragma once

#include <array>
#include <string_view>

namespace qx::game::TableTexts {

// By sit-down result; empty where nothing is shown.
inline constexpr std::array<std::string_view, 8> SIT_DOWN_RESULT{
    "", "座位不存在，请重新进入房间", "座位已有人，请重新进入房间", "房间已满，请稍后再来", "您正在游戏中",
    "您的金蛋不足，无法在本房间游戏", "您的金蛋超出本房间上限，请前往更高级的房间", ""};
// By the result of using an item or throwing a prop.
inline constexpr std::array<std::string_view, 6> USE_ITEM_RESULT{
    "使用成功", "使用失败，请稍后再试", "您没有这个道具", "金蛋不足，无法使用道具", "对方已离开", "该道具仅限贵族使用"};
inline constexpr std::string_view BUY_TOOLS_FAILED = "购买道具失败";
// Entry n answers code n - 1; entry 2 also serves an unknown code.
inline constexpr std::array<std::string_view, 9> ADD_FREIND_ERRO{
    "", "好友申请已发送", "添加好友失败", "对方拒绝了您的好友申请", "对方在黑名单中", "好友申请等待验证中",
    "对方好友已满", "您的好友已满", "今日好友申请次数已满"};
inline constexpr std::string_view GAME_FORBID_OP_USER = "[ {} ]给您敬了一杯铁观音，本局就多喝茶，少聊天吧！";
inline constexpr std::string_view GAME_FORBID_TALK_COUNT = "您今日的禁言次数还剩{}次！";
inline constexpr std::string_view GAME_RESULT_TIP_ZAN = "对家给您点了赞，奖励{}金蛋";
inline constexpr std::string_view TABLE_COST = "本场门票消耗{}金蛋";
inline constexpr std::string_view KICKED_OUT_TABLE_REASON = "您的金蛋不足，无法继续在本房间游戏，是否前往充值？";
inline constexpr std::string_view QUIT_IN_PLAY = "游戏正在进行中,不允许中途退出";
inline constexpr std::string_view QUIT_CONFIRM = "您确定退出房间么?";
inline constexpr std::string_view FRIENDROOM_EXITTIP = "退出后包厢将保留，您确定退出包厢么?";
inline constexpr std::string_view FRIENDROOM_APPLYDISS = "牌局已经开始，解散需要其他玩家同意，确定申请解散包厢么?";
inline constexpr std::string_view FRIENDROOM_MASTERDISS = "牌局尚未开始，确定解散包厢么?";
inline constexpr std::string_view FRIENDROOM_DISMISS_REQUEST = "玩家{}申请解散包厢";

// The text at a position of a table, or nothing outside it.
template <std::size_t N>
constexpr std::string_view at(const std::array<std::string_view, N>& table, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < N ? table[static_cast<std::size_t>(index)] : "";
}

}  // namespace qx::game::TableTexts
