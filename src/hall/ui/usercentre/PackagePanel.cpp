/*
 * Builds the bag grid from the user's item map and keeps the details, the worn marks and the
 * button in step with it. initPacketInfo rebuilds the cells and selects the first; a click on a
 * cell goes through selectCell to initDetailPanel, which records the shown item. The button leads
 * to onItemBtnClick, which opens a screen, a game or a link, or sends an equip request. The equip
 * result comes back to a handler, and showEquipped then reads the marks afresh from the user's
 * record.
 */
#include "hall/ui/usercentre/PackagePanel.h"

#include "engine/FileUtils.h"
#include "engine/ui/AtlasText.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/controller/UrlCommand.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/routes/PopUpRoutes.h"
#include "hall/ui/usercentre/UserInfoLayer.h"
#include "host/Myself.h"
#include "host/ObjectMgr.h"
#include "host/PlazaSession.h"

#include <algorithm>

namespace qx {

namespace {

using namespace HallConstants;

constexpr const char* EQUIP_PICTURE = "images/Package3/equip.png";
constexpr const char* UNEQUIP_PICTURE = "images/Package3/unequip.png";
constexpr const char* USE_PICTURE = "images/UserInfo3/Info/user_label.png";
constexpr double RESULT_TOAST_SECONDS = 3;
constexpr UnixTime HOUR = 3600;
constexpr UnixTime MINUTE = 60;
// The warning red and the paper's brown.
constexpr Color LAST_DAY_COLOR{0xDE, 0x3D, 0x3D};
constexpr Color TIME_COLOR{0x5A, 0x3A, 0x1E};

// Props and tools that only a table can use.
constexpr int TABLE_ITEMS[] = {ITEM_LIKE,
                               ITEM_EGG,
                               ITEM_FLOWER,
                               ITEM_BRICK,
                               ITEM_HEART,
                               ITEM_BOMB,
                               ITEM_DOUBLE_SCORE_CARD_1_HOUR,
                               ITEM_NEGATIVE_SCORE_ZERO,
                               ITEM_CARD_NOTE_DEVICE_ONCE};

// The image number is padded to three digits: image 7 gives "items/img/007.png".
std::string iconPath(const ItemPrototype& prototype) { return fmt::format("items/img/{:03}.png", prototype.imageId); }

// An expiry of 0 means the item is not timed and gives 0; an item past its expiry gives a negative
// number.
UnixTime timeLeft(const OwnedItem& item) { return item.timeExpired == 0 ? 0 : item.timeExpired - theClock->now(); }

// A timed item shows one piece however many it was bought as.
int shownCount(const OwnedItem& item) { return item.count <= 0 && timeLeft(item) > 0 ? 1 : item.count; }

void showIcon(ImageView* image, const ItemPrototype& prototype) {
    // With no such file, the image keeps the picture it already has.
    if (const std::string path = iconPath(prototype); theFileUtils->isFileExist(path)) image->setPicture(path);
}

}  // namespace

bool PackagePanel::isOwned(const OwnedItem& item, UnixTime now) {
    // Either a count or unexpired time is enough: count 0 with expiry 1000 is owned at time 900,
    // and no longer at 1000.
    return item.count != 0 || (item.timeExpired != 0 && item.timeExpired - now > 0);
}

std::string PackagePanel::timeLeftText(UnixTime secondsLeft) {
    if (secondsLeft <= 0) return "0天00时00分";
    // The divisions drop the remainder. 90061 seconds is 1 day with 3661 left over, so 1 hour, and
    // 61 seconds past the full hour, so 1 minute: "1天01时01分". Under a minute reads as zero
    // throughout.
    return fmt::format("{}天{:02}时{:02}分", secondsLeft / DAY, secondsLeft % DAY / HOUR, secondsLeft % HOUR / MINUTE);
}

void PackagePanel::onMemberAsigned() {
    setName(NAME);
    _grid = child<ScrollView>("package_scroll");
    // initPacketInfo uses this template without a check, so it must be taken before the grid is
    // first filled.
    _cellTemplate = takeTemplate(child("package_cell"));
    setShown("use_btn/label_img", false);
}

void PackagePanel::initPacketInfo() {
    _packageList.clear();
    _equipedList.clear();
    _grid->removeAllItems();
    _lastSelected = nullptr;
    // The rename card is left out of the bag when the switch hides renaming or the user logged in
    // through WeChat.
    const bool renameHidden = theConfigMgr->HasSwitchOption(SWITCH_OPT_RENAMW_HIDE) || _wechatLogin;
    const UnixTime now = theClock->now();
    for (const auto& [itemId, item] : theMyself->GetItemMap()) {
        if (itemId == ITEM_RENAME_CARD && renameHidden) continue;
        const ItemPrototype* prototype = theObjectMgr->FindItemPrototype(itemId);
        if (!prototype || !isOwned(item, now) || !prototype->onBag) continue;
        Node* cell = _grid->addItem(_cellTemplate->make());
        // The tag is how cellOf finds this cell again when the worn marks change.
        cell->setTag(itemId);
        cell->setName(fmt::format("item_{}", itemId));
        // The list and the grid grow in the same pass, one entry per cell. The selection below
        // relies on it: it frames the first cell and shows the first entry as the same item.
        _packageList.push_back(item);
        showIcon(seek<ImageView>(cell, "icon_img"), *prototype);
        seek<AtlasText>(cell, "count_text")->setText("/" + std::to_string(shownCount(item)));
        seek<Node>(cell, "select_img")->setVisible(false);
        const bool equipped = theMyself->IsItemEquiped(itemId, prototype->equipSlotId);
        seek<Node>(cell, "equiped_img")->setVisible(equipped);
        if (equipped) _equipedList.emplace_back(prototype->equipSlotId, itemId);
        auto* widget = seek<Widget>(cell, "cell_btn");
        // The click holds its own copy of the item, so the details show count and expiry as they
        // were when the grid was built.
        onClick(widget, [this, cell, item] { selectCell(cell, item); });
    }
    // The alignment takes a sample node; an empty grid has no first cell, so the scroll view
    // itself is passed instead.
    GameClientLibUtil::alignItemsWithAverage(_grid,
                                             _grid->innerContainer()->children().empty()
                                                 ? child("package_scroll")
                                                 : _grid->innerContainer()->children().front(),
                                             GameClientLibUtil::Direction::Horizontally, COLUMNS);
    GameClientLibUtil::centreItemsAcross(_grid);
    const bool empty = _packageList.empty();
    setShown("empty_tip", empty);
    setShown("detail_panel", !empty);
    setShown("package_scroll", !empty);
    auto* background = child<Widget>("package_bg_img");
    const float fullWidth = _rootNode->contentSize().width;
    // With no items the background spans the whole panel, since the details are hidden; otherwise
    // it covers the grid plus 20, so a grid 400 wide gets 420.
    background->setContentSize(
        {empty ? fullWidth : child("package_scroll")->contentSize().width + 20, background->contentSize().height});
    // Past this point a first cell and a first entry must exist.
    if (empty) return;
    Node* first = _grid->innerContainer()->children().front();
    seek<Node>(first, "select_img")->setVisible(true);
    _lastSelected = first;
    initDetailPanel(_packageList.front());
}

// Flips the frame of the clicked cell, then that of the last one. For two different cells this
// moves the frame. For the cell already selected both flips hit the same frame, off and on again,
// so it stays selected.
void PackagePanel::selectCell(Node* cell, const OwnedItem& item) {
    Node* frame = seek<Node>(cell, "select_img");
    frame->setVisible(!frame->isVisible());
    if (_lastSelected) {
        Node* last = seek<Node>(_lastSelected.get(), "select_img");
        last->setVisible(!last->isVisible());
    }
    _lastSelected = cell;
    initDetailPanel(item);
}

void PackagePanel::initDetailPanel(const OwnedItem& item) {
    const ItemPrototype* prototype = theObjectMgr->FindItemPrototype(item.itemId);
    if (!prototype) return;
    // Must be set before showEquipped below, which picks the button's picture from the shown item.
    _shown = item;
    showIcon(child<ImageView>("detail_panel/icon_img"), *prototype);
    setText("detail_panel/name_text", prototype->name);
    setText("detail_panel/intro_text", prototype->intro);
    auto* time = child<qx::Text>("time_text");
    time->setVisible(item.timeExpired != 0);
    setShown("detail_panel/time_title", item.timeExpired != 0);
    const UnixTime left = timeLeft(item);
    time->setText(timeLeftText(left));
    // Whole days left decide the colour: 86399 seconds gives 0 days and the red, 86400 gives 1 and
    // the brown.
    time->setTextColor(left / DAY == 0 ? LAST_DAY_COLOR : TIME_COLOR);
    setText("detail_panel/count_text", std::to_string(shownCount(item)));
    showEquipped();
    auto* button = child<Button>("use_btn");
    // The id is kept rather than the prototype pointer, and looked up again at the click; an id no
    // longer known does nothing.
    button->onClick({this, [this, itemId = prototype->itemId] {
                         if (const ItemPrototype* kind = theObjectMgr->FindItemPrototype(itemId)) onItemBtnClick(*kind);
                     }});
}

// The first matching case wins, so a table item leads to the game even if it also has a scheme,
// and a scheme goes before an equip slot. An item that fits no case just closes the user centre.
void PackagePanel::onItemBtnClick(const ItemPrototype& prototype) {
    const int itemId = prototype.itemId;
    const bool tableItem = std::ranges::find(TABLE_ITEMS, itemId) != std::end(TABLE_ITEMS);
    if (itemId == ITEM_BIG_HORN) {
        ROUTE_PLAZA_MESSAGE.open();
    } else if (itemId == ITEM_RENAME_CARD) {
        theAudioMgr->playClick();
        ROUTE_RENAME.open();
    } else if (tableItem) {
        UrlCommand::gotoGame(theConfigMgr->GetGameId());
    } else if (!prototype.scheme.empty()) {
        GameClientLibUtil::processAppUrl(prototype.scheme);
    } else if (prototype.equipSlotId != 0) {
        // The same button puts on and takes off; the user's record at the moment of the click
        // decides which request is sent.
        if (theMyself->IsItemEquiped(itemId, prototype.equipSlotId))
            thePlazaSession->SendEquipSlotUnwield(prototype.equipSlotId);
        else
            thePlazaSession->SendEquipSlotEquip(prototype.equipSlotId, itemId);
        // Equipping keeps the user centre open, because its result is shown on this panel; the
        // other cases fall through and leave it.
        return;
    }
    if (UserInfoLayer* centre = UserInfoLayer::of(this)) centre->leave();
}

// The user's record already holds the result when it is told, whichever screen asked for it.
void PackagePanel::handleEquipSlotEquip(EquipResult result) {
    // Refreshed on failure too: the marks come from the user's record, not from the result, so a
    // refused request changes nothing.
    showEquipped();
    showToast(result == EQUIP_ERR_SUCCESS ? ClientString::STRING_EQUIP_SUCCEED : ClientString::STRING_EQUIP_FAILED,
              RESULT_TOAST_SECONDS);
}

void PackagePanel::handleEquipSlotUnwield(EquipResult result) {
    showEquipped();
    showToast(result == EQUIP_ERR_SUCCESS ? ClientString::STRING_UNEQUIP_SUCCEED : ClientString::STRING_UNEQUIP_FAILED,
              RESULT_TOAST_SECONDS);
}

// Rebuilds the worn list from the items in the grid, so an item whose cell or prototype is not
// found is passed over. The button follows afterwards, and only if an item has been shown.
void PackagePanel::showEquipped() {
    _equipedList.clear();
    for (const OwnedItem& item : _packageList) {
        const ItemPrototype* prototype = theObjectMgr->FindItemPrototype(item.itemId);
        Node* cell = cellOf(item.itemId);
        if (!prototype || !cell) continue;
        const bool equipped = theMyself->IsItemEquiped(item.itemId, prototype->equipSlotId);
        seek<Node>(cell, "equiped_img")->setVisible(equipped);
        if (equipped) _equipedList.emplace_back(prototype->equipSlotId, item.itemId);
    }
    if (!_shown) return;
    const ItemPrototype* prototype = theObjectMgr->FindItemPrototype(_shown->itemId);
    if (!prototype) return;
    // A worn item offers taking off, one with a slot offers equipping, and one with slot 0 offers
    // use.
    const char* picture = theMyself->IsItemEquiped(prototype->itemId, prototype->equipSlotId) ? UNEQUIP_PICTURE
                          : prototype->equipSlotId != 0                                       ? EQUIP_PICTURE
                                                                                              : USE_PICTURE;
    child<Button>("use_btn")->setPictures(picture);
}

Node* PackagePanel::cellOf(int itemId) const {
    for (Node* cell : _grid->innerContainer()->children())
        if (cell->tag() == itemId) return cell;
    // Callers must expect null for an item that has no cell, such as one left out of the bag.
    return nullptr;
}

}  // namespace qx
