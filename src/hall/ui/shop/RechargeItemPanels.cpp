/*
 * Builds the shop's item grids and the scene preview. On each entry a page asks its subclass for
 * the list through makeList, and the table view then creates row cells and has fillSlot draw each
 * slot by its position in that list. Positions count from 1 throughout, from the cells through the
 * tap handlers to the preview's index, and 1 is taken off only where a vector is read. Taps pass
 * through guard to onSlotClicked, which opens the detail dialog or, on the scene page, the
 * preview.
 */
#include "hall/ui/shop/RechargeItemPanels.h"

#include "base/Text.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TableView.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/HallConstants.h"
#include "hall/config/HallUIDefine.h"
#include "hall/core/QxClientLogic.h"
#include "hall/tools/DressUpHelper.h"
#include "hall/ui/shop/PropDetailsLayer.h"
#include "host/ObjectMgr.h"

#include <algorithm>

namespace qx {

using namespace HallConstants;

namespace {

constexpr const char* DEFAULT_ICON = "images/Package3/default.png";
using HallUIDefine::Images::PRICE_HPBEAN_ICON;
using HallUIDefine::Images::PRICE_VC_ICON;
using HallUIDefine::Images::PRICE_WEALTH_ICON;

std::vector<ItemPrototype> sortedWhere(const std::function<bool(const ItemPrototype&)>& keep) {
    std::vector<ItemPrototype> list;
    for (const auto& [id, item] : theObjectMgr->GetItemPrototypeMap())
        if (keep(item)) list.push_back(item);
    // The stable sort leaves items with equal keys in the order in which the map gave them, so the
    // page does not shuffle them between entries.
    std::ranges::stable_sort(list, {}, &ItemPrototype::sort);
    return list;
}

// An item without a dress-up entry belongs to no class, so it is left out even when it is on sale.
bool ofClass(const ItemPrototype& item, int classId) {
    const DressUpEntry* entry = DressUpHelper::getDressUpInfo(item.itemId);
    return entry && entry->classid == classId && item.onsale;
}

constexpr const char* SHOP_UNITS = "images/RechargeFull3/";
constexpr const char* COMPACT_SHOP_UNITS = "images/Recharge3/gameRecharge/";

// The price that a slot or the preview shows: wealth where the item has such a price, else VC. The short amount reads
// as the number it is (12.3, not 12.30) and the picture of its unit follows it.
void showPrice(Node* holder, const ItemPrototype& item, bool beanIcon, const std::string& units = SHOP_UNITS) {
    // An item with both prices shows the wealth price; VC appears only when the wealth price is 0
    // or less.
    const bool forWealth = item.price > 0;
    seek<ImageView>(holder, "currency_img")
        ->setPicture(forWealth ? (beanIcon ? PRICE_HPBEAN_ICON : PRICE_WEALTH_ICON) : PRICE_VC_ICON);
    const ShortAmount price = GameClientLibUtil::amountOf(forWealth ? item.price : item.vcPrice);
    seek<qx::Text>(holder, "price_text")->setText(price.text);
    auto* wan = seek<ImageView>(holder, "wan_img");
    auto* yi = seek<ImageView>(holder, "yi_img");
    wan->setPicture(units + "wan.png");
    yi->setPicture(units + "yi.png");
    // At most one unit picture shows, and neither for an amount given in full. Both are set each
    // time because slots are filled again with other items.
    wan->setVisible(price.unit == ShortAmount::TenThousand);
    yi->setVisible(price.unit == ShortAmount::HundredMillion);
}

}  // namespace

// The template is kept by reference and copied only in onCreate, so it must still exist then; the
// panel passes its own _row, which it keeps as a member.
RechargeItemCell::RechargeItemCell(Size size, int perRow, const LayoutTemplate& row)
    : _size(size), _perRow(perRow), _row(row) {}

// Spreads the slots so that the right margin equals the left one: width 1000, margin 20 and four
// slots of 210 leave (1000 - 40 - 840) / 3 = 40. A single slot has no gap, which also avoids
// dividing by zero.
float RechargeItemCell::gapFor(float width, float x1, float slotWidth, int perRow) {
    return perRow > 1 ? (width - 2 * x1 - static_cast<float>(perRow) * slotWidth) / static_cast<float>(perRow - 1) : 0;
}

void RechargeItemCell::onCreate() {
    setContentSize(_size);
    Node* row = _row.make();
    addChild(row);
    row->setPosition({0, 0});
    row->setVisible(true);
    Node* first = seek(row, "item_node");
    const float x1 = first->position().x;
    const float width = first->contentSize().width;
    // gapFor wants the slot's left edge, while the position is that of its anchor: a slot 210 wide
    // at 125 with anchor 0.5 begins at 20. The copies below are placed from the anchor again, at
    // 375, 625 and 875 for a gap of 40.
    const float gap = gapFor(_size.width, x1 - width * first->anchorPoint().x, width, _perRow);
    _slots.push_back(first);
    for (int k = 2; k <= _perRow; ++k) {
        Node* slot = clone(first);
        first->parent()->addChild(slot);
        slot->setPosition({x1 + static_cast<float>(k - 1) * (width + gap), first->position().y});
        _slots.push_back(slot);
    }
}

void RechargeItemCell::updateCell(const std::function<void(Node*, int)>& fill, int row) {
    // Rows count from 0 and positions from 1, so row 2 with four slots covers 9 to 12. The last
    // row may run past the list's end; fill has to cope with that.
    for (int k = 1; k <= _perRow; ++k) fill(_slots[k - 1], row * _perRow + k);
}

std::string RechargeItemPanel::iconOf(const ItemPrototype& item) {
    // The image number is padded to three digits, so 7 looks for items/img/007.png.
    std::string path = fmt::format("items/img/{:03}.png", item.imageId);
    return theFileUtils->isFileExist(path) ? path : DEFAULT_ICON;
}

bool RechargeItemPanel::checkIsOnSale(const ItemPrototype& item, bool inGame) {
    // The rename card can be hidden although it is marked on sale; every other item goes by its
    // onsale mark alone.
    if (item.itemId == ITEM_RENAME_CARD &&
        renameCardHidden(inGame, theConfigMgr->HasSwitchOption(SWITCH_OPT_RENAMW_HIDE), theQxClientLogic->isThirdLogin()))
        return false;
    return item.onsale;
}

void RechargeItemPanel::onInit() { setContentSize(_size); }

void RechargeItemPanel::onMemberAsigned() {
    _rootNode->setContentSize(_size);
    _grid = child<TableView>("list_table");
    // Read from the row before it is taken as the template; fillSlot returns to this size for
    // names that are short enough.
    _titleFontSize = seek<qx::Text>(child("item_row"), "title_text")->style().size;
    _row = takeTemplate(child("item_row"));
    _perRow = theDirector->visibleSize().width <= NARROW_WIDTH ? NARROW_COLUMNS : COLUMNS;
    const Size area = _grid->contentSize();
    // The grid becomes 12 narrower and moves 8 to the right. This must come before the cell size
    // below, which takes its width from the grid.
    _grid->setContentSize({area.width - 1.5f * GRID_SHIFT, area.height});
    _grid->setPositionX(_grid->position().x + GRID_SHIFT);
    const Size cell{_grid->contentSize().width, _row->size().height + ROW_EXTRA};
    _grid->setCells(cell,
                    {this, [this, cell] { return static_cast<Node*>(create<RechargeItemCell>(cell, _perRow, *_row)); }},
                    {this, [this](Node* cell, int row) {
                         static_cast<RechargeItemCell*>(cell)->updateCell(
                             [this](Node* slot, int position) { fillSlot(slot, position); }, row);
                     }});
}

// The list is taken afresh at each entry, so that a change of what is for sale shows when the page comes back.
void RechargeItemPanel::onEnter() {
    // Lifts the tap guard again every frame. It is started at each entry because onExit stops all
    // actions; without it the first tap would block all later ones.
    every(0, [this] { _interveneCd = false; });
    _items = makeList();
    reload();
}

void RechargeItemPanel::onExit() { stopAllActions(); }

void RechargeItemPanel::reload() {
    setShown("empty_tip", _items.empty());
    // The row count is rounded up: 9 items at four a row make 3 rows, and an empty list makes
    // none.
    _grid->reload(rowsFor(_items.size(), _perRow));
}

void RechargeItemPanel::fillSlot(Node* slot, int position) {
    const bool present = position <= static_cast<int>(_items.size());
    // Hides the slots left over in the last row: with 9 items at four a row, positions 10 to 12. A
    // filled slot must be shown again here, as it may have been hidden before.
    slot->setVisible(present);
    if (!present) return;
    const ItemPrototype& item = _items[position - 1];
    slot->setName(fmt::format("item_{}", item.itemId));
    auto* title = seek<qx::Text>(slot, "title_text");
    title->setText(item.name);
    TextStyle style = title->style();
    // The length is counted in characters, so a name of 7 keeps the template's size and one of 8
    // drops to 20. The size is set in both cases, or a short name could keep the small type of a
    // long one.
    style.size = utf8::length(item.name) > LONG_NAME ? LONG_NAME_FONT_SIZE : _titleFontSize;
    title->setStyle(style);
    seek<ImageView>(slot, "icon_img")->setPicture(iconOf(item));
    seek(slot, "extra_img")->setVisible(false);
    seek(slot, "hot_img")->setVisible(_inGame && item.hotFlag);
    showPrice(seek(slot, "buy_btn"), item, !_inGame && theConfigMgr->HasSwitchOption2(SWITCH_OPT_2_SHOW_HPBEAN),
              _inGame ? COMPACT_SHOP_UNITS : SHOP_UNITS);
    // The handlers keep the position and look the item up at the tap, so _items may change only
    // together with a reload, as onEnter does it.
    seek<Widget>(slot, "slot_btn")->onClick({this, [this, position] {
                                                 if (guard()) onSlotClicked(position, false);
                                             }});
    seek<Widget>(slot, "buy_btn")->onClick({this, [this, position] {
                                                if (guard()) onSlotClicked(position, true);
                                            }});
}

// One tap reaches both the buy button and the slot under it: only the first of them acts in a frame. A drag of the
// grid takes the touch from both.
bool RechargeItemPanel::guard() {
    if (_interveneCd) return false;
    _interveneCd = true;
    return true;
}

void RechargeItemPanel::onSlotClicked(int position, bool) { openDetails(_items[position - 1]); }

void RechargeItemPanel::openDetails(const ItemPrototype& item) {
    theDirector->runningScene()->addChild(create<PropDetailsLayer>(item));
}

std::vector<ItemPrototype> RechargePropPanel::makeList() const {
    return sortedWhere([inGame = _inGame](const ItemPrototype& item) {
        // Dress-up items are left out here because they have pages of their own.
        return !DressUpHelper::isDressUpItem(item.itemId) && checkIsOnSale(item, inGame);
    });
}

std::vector<ItemPrototype> RechargeDressUpPanel::makeList() const {
    const int classId = _kind == 1 ? DRESSUP_CLASS_HEAD : DRESSUP_CLASS_CARD;
    return sortedWhere([classId](const ItemPrototype& item) { return ofClass(item, classId); });
}

std::vector<ItemPrototype> RechargeScenePanel::makeList() const {
    return sortedWhere([](const ItemPrototype& item) { return ofClass(item, DRESSUP_CLASS_SCENE); });
}

void RechargeScenePanel::onSlotClicked(int position, bool onBuyButton) {
    if (onBuyButton) return openDetails(items()[position - 1]);
    // Hands over the whole list with the tapped position, so that the preview can page on from
    // there; with no callback set, the tap does nothing.
    if (_scenePreviewCallBack) _scenePreviewCallBack(items(), position);
}

void RechargeScenePreviewLayer::onInit() { setContentSize(theDirector->visibleSize()); }

void RechargeScenePreviewLayer::onLinkBtnCallBack() {
    onClick("left_btn", [this] { chooseSceneByIdx(_idx - 1); });
    onClick("right_btn", [this] { chooseSceneByIdx(_idx + 1); });
    // Draws the scene given to the constructor and sets the arrows; until this call the layer
    // shows only what its layout file holds.
    chooseSceneByIdx(_idx);
}

void RechargeScenePreviewLayer::chooseSceneByIdx(int index) {
    // Must come before the clamp, whose upper bound would be 0 and so below its lower bound of 1,
    // which std::clamp does not allow.
    if (_scenes.empty()) return;
    // Steps beyond either end stay on the end scene: with 5 scenes, 6 becomes 5 and the right
    // arrow is hidden.
    _idx = std::clamp(index, 1, static_cast<int>(_scenes.size()));
    setShown("right_btn", _idx < static_cast<int>(_scenes.size()));
    setShown("left_btn", _idx > 1);
    showScene(_scenes[_idx - 1]);
    updateBuyInfo(_scenes[_idx - 1]);
}

void RechargeScenePreviewLayer::showScene(const ItemPrototype& scene) {
    const DressUpEntry* entry = DressUpHelper::getDressUpInfo(scene.itemId);
    if (!entry) return;
    Node* area = child("scene_node");
    // The scene shown before is removed first, or the looks would pile up with each step.
    area->removeAllChildren();
    if (!entry->csb.empty()) {
        Layout* look = loadLayout(entry->csb);
        look->setContentSize(theDirector->visibleSize());
        area->addChild(look);
        look->loop();
    }
    // A scene without a look of its own shows its icon in its place.
    setShown("scene_img", entry->csb.empty());
    child<ImageView>("scene_img")->setPicture(RechargeItemPanel::iconOf(scene));
    setText("name_text", scene.name);
}

void RechargeScenePreviewLayer::updateBuyInfo(const ItemPrototype& scene) {
    showPrice(child("buy_btn"), scene, false);
    // Bound anew for each scene with its own copy of the item, so the button buys the scene on
    // show.
    onClick("buy_btn", [scene] { theDirector->runningScene()->addChild(create<PropDetailsLayer>(scene)); });
}

}  // namespace qx
