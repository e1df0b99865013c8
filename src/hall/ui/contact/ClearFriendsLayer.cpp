#include "hall/ui/contact/ClearFriendsLayer.h"

#include "hall/mgrs/HallEventMgr.h"
#include "hall/ui/contact/ContactRules.h"

namespace qx {

void ClearFriendsLayer::onLinkBtnCallBack() {
    closeOnTapOutside("panel_Main");
    onClick("btn_close", [this] { onClose(); });
    for (const bool left : {true, false}) {
        onClick(left ? "btn_left" : "btn_right", [this, left] {
            _haveSetDays = contact::neighbourDays(_haveSetDays, left);
            showDays();
        });
    }
    onClick("btn_clear", [this] {
        theHallEventMgr->sendUiHandler(HallEventType::EVENT_GET_CLEAR_FRIENDS_DAYS, _haveSetDays);
        onClose();
    });
}

void ClearFriendsLayer::onEnter() {
    showEnterAnimation(_rootNode);
    showDays();
}

void ClearFriendsLayer::showDays() { setText("text_day", std::to_string(_haveSetDays)); }

}  // namespace qx
