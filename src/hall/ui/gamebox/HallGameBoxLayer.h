// The private-room page of the sub-lobby, opened by a game-tree category of private rooms: its four buttons open
// their dialogs over the whole sub-lobby, and the page stays beneath them.
#pragma once

#include "hall/ui/base/QxBaseLayer.h"
#include "hall/ui/hall/IHallMinor.h"

namespace qx {

class HallGameBoxLayer : public QxBaseLayer, public IHallMinor {
public:
    static constexpr const char* RESOURCE_FILENAME = "ui/ui_3/hall/hall_gamebox_layer.csb";
    static constexpr int POP_Z = 10;

    HallGameBoxLayer() : QxBaseLayer(RESOURCE_FILENAME) { setName("HallGameBoxLayer"); }

    bool isSupportFastQuick() const override { return false; }
    void dispatchLayerTitle(ImageView* titleImage) override;
    std::optional<Rect> boardContent() const override;

private:
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void onNodeLoaded() override { fitEntries(); }
    void onScreenResized() override;
    void addPopLayer(Node* dialog);
    // The row of buttons grows, up to a third, into the width that the board has beyond it.
    void fitEntries();

    std::array<Weak<Button>, 4> _buttons;
    Node* _entryRow = nullptr;
};

}  // namespace qx
