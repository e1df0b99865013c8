/*
 * Collects keypad digits in the layout's text slots and sends the finished code to the host. The
 * count of filled slots is the typing position: digits advance it, delete steps it back, and
 * clearing returns it to zero.
 */
#include "hall/ui/gamebox/GameBoxLayerJoin.h"

#include "base/Text.h"
#include "engine/Director.h"
#include "host/PlazaController.h"

namespace qx {

void tryEnterGameBoxByCode(int code) { thePlazaController->tryEnterGameBox(code); }

void GameBoxLayerJoin::onMemberAsigned() {
    // Slots are numbered from 0 without gaps; the first missing label ends the search and so sets
    // the code length.
    for (int index = 0;; ++index) {
        Text* slot = tryFind<Text>(_rootNode, format("boxid_{}_label", index));
        if (!slot) break;
        _slots.emplace_back(slot);
    }
    resetBoxIds();
}

void GameBoxLayerJoin::onLinkBtnCallBack() {
    closeOnTapOutside("bg_img");
    onClick("back_btn", [this] { onClose(); });
    for (int key = 0; key < KEY_COUNT; ++key) onClick(format("num_{}_btn", key), [this, key] { onKeyboardClick(key); });
    const float overflow = child("bg_img")->contentSize().width - theDirector->visibleSize().width;
    if (overflow > 0) {
        Node* back = child("back_btn");
        // Half the overflow is enough for a centred dialog: at 1400 wide in a window of 1200, each
        // side loses 100.
        back->setPositionX(back->position().x - overflow / 2);
    }
}

std::string GameBoxLayerJoin::typed() const {
    std::string digits;
    for (std::size_t index = 0; index < _count; ++index)
        if (const Text* slot = _slots[index].get()) digits += slot->text();
    return digits;
}

void GameBoxLayerJoin::onKeyboardClick(int key) {
    if (key == CLEAR_KEY) return resetBoxIds();
    if (key == DELETE_KEY) {
        if (_count == 0) return;
        if (Text* slot = _slots[--_count].get()) slot->setText("");
        return;
    }
    if (_count >= _slots.size()) return;
    if (Text* slot = _slots[_count].get()) slot->setText(std::to_string(key));
    if (++_count < _slots.size()) return;
    // Read as a number, so that leading zeros drop out.
    const auto code = text::toInt(typed());
    // The code is read before this call, since typed() depends on the slots and count cleared
    // here.
    resetBoxIds();
    if (code) tryEnterGameBoxByCode(*code);
}

void GameBoxLayerJoin::resetBoxIds() {
    for (const Weak<Text>& slot : _slots)
        if (Text* label = slot.get()) label->setText("");
    _count = 0;
}

}  // namespace qx
