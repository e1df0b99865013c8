// The small private-room menu of one game, opened from the friend-room button of its room list: create a room of
// that game, join one by code, the records and the user's rooms. Each button closes the menu behind its dialog.
#pragma once

#include "hall/ui/base/DialogBase.h"

namespace qx {

class GameBoxMiniHallLayer : public DialogBase {
public:
    static constexpr const char* RESOURCE_FILENAME = "ui/ui_3/game_box_hall_layer_mini.csb";

    explicit GameBoxMiniHallLayer(int gameId) : DialogBase(RESOURCE_FILENAME), _gameList{gameId} {
        setName("GameBoxMiniHallLayer");
    }

    const std::vector<int>& gameList() const { return _gameList; }
    void onClose() override { runCloseAnimationAndRemove(_rootNode); }

private:
    void onLinkBtnCallBack() override;
    void onEnter() override { showEnterAnimation(_rootNode); }
    void open(Node* dialog);

    std::vector<int> _gameList;
};

}  // namespace qx
