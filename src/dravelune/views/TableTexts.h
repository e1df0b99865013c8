// The table's own words that its data tables do not hold.
#pragma once

#include <string>
#include <string_view>

namespace qx::game::TableTexts {

inline constexpr std::string_view TABLE_COST = "本场门票消耗%d金蛋";
inline constexpr std::string_view QUIT_IN_PLAY = "游戏正在进行中,不允许中途退出";
inline constexpr std::string_view QUIT_CONFIRM = "您确定退出房间么?";
inline constexpr std::string_view FRIENDROOM_DISMISS_REQUEST = "玩家%s申请解散包厢";

// What the table says when the bright cards are shown: who holds them, each name between straight quotes, and
// whether the seats change.
inline std::string brightCardsWords(std::string_view first, std::string_view second, bool onePlayer, bool partners) {
    const auto quoted = [](std::string_view name) { return "\"" + std::string(name) + "\""; };
    if (onePlayer) return quoted(first) + "抓到两张亮牌，位置保持不变";
    return quoted(first) + "和" + quoted(second) + (partners ? "抓到亮牌,已经是对家位置保持不变" : "抓到亮牌,即将成为对家");
}

}  // namespace qx::game::TableTexts
