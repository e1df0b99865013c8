// The rules of the game in six tabs: how to play, playing cards, card types, scoring and two play modes.
#pragma once

#include "hall/ui/base/DialogBase.h"

#include <array>

namespace qx::game {

class GameRuleLayer : public DialogBase {
public:
    static constexpr const char* RESOURCE_FILENAME = "dravelune/ui/gamerule_layer.csb";
    static constexpr std::array<const char*, 6> TABS{"playMethod", "outCard", "cardType",
                                                     "resultRule", "huoPin",  "qianBian"};
    // Only this page scrolls; the others hold what fits.
    static constexpr const char* SCROLLING_TAB = "huoPin";

    GameRuleLayer() : DialogBase(RESOURCE_FILENAME) {}
    void onClose() override { removeFromParent(); }

    const std::string& currentTab() const { return _current; }
    void selectTab(const std::string& tab);

private:
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void onEnter() override { showEnterAnimation(child("node_bg")); }
    void showTab(const std::string& tab, bool shown);

    std::string _current;
};

}  // namespace qx::game
