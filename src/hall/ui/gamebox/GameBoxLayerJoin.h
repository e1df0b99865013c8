// The keypad on which the user types a private room's code. The last slot's digit sends the code at once and empties
// the slots, so that another code may be typed while the host answers.
#pragma once

#include "hall/ui/base/DialogBase.h"

namespace qx {

class GameBoxLayerJoin : public DialogBase {
public:
    static constexpr const char* RESOURCE_FILENAME = "ui/ui_3/game_box_layer_join.csb";
    static constexpr int KEY_COUNT = 12;
    static constexpr int CLEAR_KEY = 10;
    static constexpr int DELETE_KEY = 11;

    explicit GameBoxLayerJoin(int page) : DialogBase(RESOURCE_FILENAME), _page(page) { setName("GameBoxLayerJoin"); }

    void onKeyboardClick(int key);
    // The code length, which the layout's slots decide.
    std::size_t slotCount() const { return _slots.size(); }
    std::string typed() const;
    void onClose() override { dismiss(); }

private:
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void onEnter() override { showEnterAnimation(_rootNode); }
    void resetBoxIds();

    int _page;
    std::vector<Weak<Text>> _slots;
    std::size_t _count = 0;
};

// Every road into a private room by its code passes here: the keypad, the user's rooms, the app link and a friend's
// invitation. The host answers later.
void tryEnterGameBoxByCode(int code);

}  // namespace qx
