/*
 * Collects typed digits as text, shows them after each key and sends the table id that they name.
 */
#include "hall/ui/room/TableFindLayer.h"

#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"

namespace qx {

void TableFindLayer::onLinkBtnCallBack() {
    closeOnTapOutside("bg_img");
    onClick("close_btn", [this] { onClose(); });
    for (int digit = 0; digit <= 9; ++digit) onClick("key_" + std::to_string(digit), [this, digit] { press(digit); });
    onClick("delete_btn", [this] { erase(); });
    onClick("search_btn", [this] { search(); });
}

void TableFindLayer::press(int digit) {
    // Further keys are ignored, so the number stays at 999 or below and stoi cannot overflow.
    if (_typed.size() >= MAX_DIGITS) return;
    _typed += static_cast<char>('0' + digit);
    redraw();
}

void TableFindLayer::erase() {
    if (!_typed.empty()) _typed.pop_back();
    redraw();
}

void TableFindLayer::search() {
    // Leading zeros are allowed, and nothing typed reads as 0, which no table has.
    const int number = _typed.empty() ? 0 : std::stoi(_typed);
    // "012" reads as 12 and sends id 11; an empty field sends -1.
    theHallEventMgr->sendUiHandler(HallEventType::EVENT_TABLE_SEARCH, number - 1);
    removeFromParent();
}

}  // namespace qx
