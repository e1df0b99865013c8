/*
 * Wires the four buttons of the private-room page and fits their row to the screen. The order of
 * the button names sets the index by which the click handlers pick a dialog, so both must change
 * together. The row is scaled once the layout has loaded and again at each resize, and
 * boardContent measures the row that was fitted last.
 */
#include "hall/ui/gamebox/HallGameBoxLayer.h"

#include "engine/Director.h"
#include "engine/ui/ImageView.h"
#include "hall/config/HallUIDefine.h"
#include "hall/routes/GameBoxRoutes.h"
#include "hall/ui/gamebox/GameBoxLayer.h"
#include "hall/ui/gamebox/GameBoxLayerJoin.h"

#include <algorithm>

namespace qx {

namespace {

constexpr const char* BUTTONS[] = {"create_btn", "join_btn", "record_btn", "list_btn"};
// Each side: the sub-lobby's side window and the air kept between the board's edge and the row.
constexpr float SIDE = 70 + 60;
constexpr float MOST_GROWTH = 1.3f;

}  // namespace

void HallGameBoxLayer::onMemberAsigned() {
    for (std::size_t index = 0; index < _buttons.size(); ++index) _buttons[index] = child<Button>(BUTTONS[index]);
}

void HallGameBoxLayer::onLinkBtnCallBack() {
    onClick(_buttons[0].get(), [this] { addPopLayer(qx::create<GameBoxLayer>(0)); });
    onClick(_buttons[1].get(), [this] { addPopLayer(qx::create<GameBoxLayerJoin>(1)); });
    onClick(_buttons[2].get(), [this] { addPopLayer(ROUTE_GAME_BOX_RECORD.create(1)); });
    onClick(_buttons[3].get(), [this] { addPopLayer(ROUTE_GAME_BOX_LIST.create(0)); });
}

void HallGameBoxLayer::onScreenResized() {
    QxBaseLayer::onScreenResized();
    fitEntries();
}

std::optional<Rect> HallGameBoxLayer::boardContent() const { return boxInPage(this, _entryRow); }

void HallGameBoxLayer::fitEntries() {
    Node* row = _entryRow = child("entry_row");
    const float width = row->contentSize().width;
    // A row without width would make the division below meaningless, so its scale stays as it is.
    if (width <= 0) return;
    // The room for the row is the visible width less 130 on each side. For a row 1000 wide, a
    // screen of 1460 gives 1200 / 1000 = 1.2, while a screen of 1200 gives 0.94, which is held at
    // 1.
    row->setScale(std::clamp((theDirector->visibleSize().width - 2 * SIDE) / width, 1.f, MOST_GROWTH));
}

// Over the whole sub-lobby, whose root is the page's parent.
void HallGameBoxLayer::addPopLayer(Node* dialog) {
    if (dialog && parent()) parent()->addChild(dialog, POP_Z);
}

void HallGameBoxLayer::dispatchLayerTitle(ImageView* titleImage) {
    if (titleImage) titleImage->setPicture(HallUIDefine::Images::GAMEBOX_TITLE);
}

}  // namespace qx
