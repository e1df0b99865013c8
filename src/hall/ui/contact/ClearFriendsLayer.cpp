/*
 * Lets the user step through the day counts with two arrows and sends the chosen count as an
 * event; closing in another way sends nothing.
 */
#include "hall/ui/contact/ClearFriendsLayer.h"

#include "hall/mgrs/HallEventMgr.h"
#include "hall/ui/contact/ContactRules.h"

namespace qx {

void ClearFriendsLayer::onLinkBtnCallBack() {
    closeOnTapOutside("panel_Main");
    onClick("btn_close", [this] { onClose(); });
    for (const bool left : {true, false})
        onClick(left ? "btn_left" : "btn_right", [this, left] { onClickSetDay(left); });
    onClick("btn_clear", [this] { onClickClearAll(); });
}

void ClearFriendsLayer::onClickSetDay(bool left) {
    // The stored count is replaced before it is shown, so the text and the value sent by
    // onClickClearAll agree.
    haveSetDays = contact::neighbourDays(haveSetDays, left);
    showDays();
}

void ClearFriendsLayer::onClickClearAll() {
    theHallEventMgr->sendUiHandler(HallEventType::EVENT_GET_CLEAR_FRIENDS_DAYS, haveSetDays);
    onClose();
}

void ClearFriendsLayer::onEnter() {
    showEnterAnimation(_rootNode);
    showDays();
}

void ClearFriendsLayer::showDays() { setText("text_day", std::to_string(haveSetDays)); }

}  // namespace qx
