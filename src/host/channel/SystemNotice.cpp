/*
 * Shows one banner at a time on the director's overlay, found again by its node name and taken
 * away by its own timer.
 */
#include "host/channel/SystemNotice.h"

#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace qx {

void showSystemNotice(std::string_view title, std::string_view text, double seconds) {
    constexpr std::string_view NAME = "system_notice";
    constexpr int ABOVE_SHEETS = 1;
    if (!theDirector) return;

    // Done before the new banner is added, so that it replaces the old one instead of lying over
    // it.
    theDirector->overlay()->removeChildByName(NAME);
    Layout* notice = loadLayout("ui/channel/notice.csb");
    notice->setName(NAME);
    seek<Text>(notice, "notice_title")->setText(title);
    seek<Text>(notice, "notice_text")->setText(text);
    notice->after(seconds, [notice] { notice->removeFromParent(); });
    theDirector->overlay()->addChild(notice, ABOVE_SHEETS);
}

}  // namespace qx
