/*
 * Switches between rule pages, each a highlighted tab image and a scroll panel sharing the tab's
 * name as suffix.
 */
#include "dravelune/views/dialogs/GameRuleLayer.h"

#include "base/Text.h"

namespace qx::game {

void GameRuleLayer::onMemberAsigned() {
    // Hides them all first, because selectTab hides only the page named in _current.
    for (const char* tab : TABS) showTab(tab, false);
    selectTab(TABS.front());
}

void GameRuleLayer::onLinkBtnCallBack() {
    onClick("Panel_touch", [this] { onClose(); });
    onClick("btn_cancel", [this] { onClose(); });
    for (const char* tab : TABS) onClick(format("Img_normal_{}", tab), [this, tab] { selectTab(tab); });
}

void GameRuleLayer::selectTab(const std::string& tab) {
    // Hiding comes before showing, so choosing the current tab again leaves it visible.
    if (!_current.empty()) showTab(_current, false);
    showTab(tab, true);
    _current = tab;
    child(format("scro_{}", tab))->setTouchEnabled(tab == SCROLLING_TAB);
}

void GameRuleLayer::showTab(const std::string& tab, bool shown) {
    setShown(format("Img_select_{}", tab), shown);
    setShown(format("scro_{}", tab), shown);
}

}  // namespace qx::game
