// The table's own words that its data tables do not hold.
#pragma once

#include <string_view>

namespace qx::game::TableTexts {

inline constexpr std::string_view TABLE_COST = "本场门票消耗%d金蛋";
inline constexpr std::string_view QUIT_IN_PLAY = "游戏正在进行中，不允许中途退出";
inline constexpr std::string_view QUIT_CONFIRM = "您确定退出房间么？";
inline constexpr std::string_view FRIENDROOM_DISMISS_REQUEST = "玩家%s申请解散包厢";

}  // namespace qx::game::TableTexts
