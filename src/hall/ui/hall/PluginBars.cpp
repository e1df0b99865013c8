#include "hall/ui/hall/PluginBars.h"

#include "base/Clock.h"
#include "engine/Director.h"
#include "engine/Input.h"
#include "engine/Route.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollView.h"
#include "hall/common/Plugins.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/HallUIDefine.h"
#include "hall/config/Helpers.h"
#include "hall/core/QxClientLogic.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallEventType.h"

#include <algorithm>
#include <limits>

namespace qx {

using namespace HallEventType;

namespace {

constexpr int TAG_FADE = 7101;
constexpr float ROOM_SPARE = 0.5F;

bool sceneFits(const PluginListEntry& entry, int scene) {
    return entry.pluginScene == PluginListEntry::EVERY_SCENE || entry.pluginScene == scene;
}

Node* shownButton(const PluginListEntry& entry, int scene) {
    if (!sceneFits(entry, scene)) return nullptr;
    return createShownPluginButton(entry.pluginName, entry.pluginScene, scene);
}

Node* slotButton(Node* slot) { return slot->children().empty() ? nullptr : slot->children().front(); }

bool slotVisible(Node* slot) {
    Node* button = slotButton(slot);
    return button && button->isVisible();
}

}  // namespace

Node* createPluginButton(std::string_view pluginName) {
    if (pluginName.empty()) return nullptr;
    const std::string module = std::string(pluginName) + "BtnLayer";
    for (const std::string& name :
         {pluginModuleName(std::string(pluginName) + "Ex", module), pluginModuleName(pluginName, module)})
        if (const auto* factory = theModules->find<Route<>::Factory>(name))
            if (Node* button = (*factory)()) return button;
    return nullptr;
}

PluginBtnLayer* pluginContract(Node* button) { return dynamic_cast<PluginBtnLayer*>(button); }

Node* createShownPluginButton(std::string_view pluginName, int entryScene, int hostScene) {
    if (entryScene != PluginListEntry::EVERY_SCENE && entryScene != hostScene) return nullptr;
    Node* button = createPluginButton(pluginName);
    PluginBtnLayer* contract = pluginContract(button);
    return contract && contract->isShowBtn() ? button : nullptr;
}

// Side bars

PluginSideLayer::PluginSideLayer(std::string_view layout, PluginType side, int scene)
    : QxBaseLayer(layout), _side(side), _scene(scene) {}

PluginLeftLayer::PluginLeftLayer(int scene)
    : PluginSideLayer("ui/ui_3/plugin/leftBtns_layer.csb", PLUGIN_TYPE_LEFT, scene) {}
PluginRightLayer::PluginRightLayer(int scene)
    : PluginSideLayer("ui/ui_3/plugin/rightBtns_layer.csb", PLUGIN_TYPE_RIGHT, scene) {}

void PluginSideLayer::onMemberAsigned() {
    _panel = child("slot_panel");
    _template = takeTemplate(child("slot_example"));
    setContentSize(_rootNode->contentSize());
}

void PluginSideLayer::onNodeLoaded() {
    for (const PluginListEntry& entry : theConfigMgr->getPluginList(_side)) {
        Node* button = shownButton(entry, _scene);
        if (!button) continue;
        Node* slot = _template.make();
        slot->setName(entry.pluginName);
        slot->addChild(button);
        _panel->addChild(slot);
        _slots.emplace_back(slot);
        _entries.push_back(entry);
    }
    placeVisible();
}

void PluginSideLayer::registEvent() {
    listen(EVENT_PLUGIN_RESORT, [this](std::string_view) { placeVisible(); });
}

void PluginSideLayer::setRoom(float width) {
    if (_room == width) return;
    _room = width;
    placeVisible();
}

std::vector<std::size_t> PluginSideLayer::visibleSlots() {
    std::vector<std::size_t> visible;
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        if (!_slots[i]) continue;
        _slots[i]->setVisible(true);
        if (slotVisible(_slots[i])) visible.push_back(i);
    }
    return visible;
}

int PluginSideLayer::shownCount() const {
    return static_cast<int>(std::ranges::count_if(_slots, [](const Weak<Node>& slot) {
        return slot && slotVisible(slot.get());
    }));
}

float PluginSideLayer::columnsWidth(int buttons) const {
    const int columns = (buttons + SLOTS_PER_COLUMN - 1) / SLOTS_PER_COLUMN;
    return _template.size().width * static_cast<float>(columns);
}

int PluginSideLayer::fittingButtons(int buttons, float room) const {
    // Half a unit spares a room measured to fit exactly.
    const float spared = room + ROOM_SPARE;
    if (room <= 0 || columnsWidth(buttons) * READABLE_SCALE <= spared) return buttons;
    const auto columns = static_cast<int>(spared / (_template.size().width * READABLE_SCALE));
    return std::min(std::max(columns, 1) * SLOTS_PER_COLUMN, buttons);
}

// Slot number k from 1 stands in column (k - 1) / 4 and row (k - 1) mod 4, its centre half a slot into them.
void PluginSideLayer::placeSlot(Node* slot, int number) const {
    const Size size = _template.size();
    const int column = number / SLOTS_PER_COLUMN;
    const int row = number % SLOTS_PER_COLUMN;
    slot->setAnchorPoint({0.5F, 0.5F});
    slot->setPosition(size.width * (0.5F + static_cast<float>(column)) - _shift,
                      _panel->contentSize().height - size.height * (0.5F + static_cast<float>(row)));
}

// The visible slots take the numbers 1, 2, 3 and so on in their order; hidden ones keep their places. Columns that
// would stand past the room that the page gives, even at the readable scale, are left out, their buttons and the last
// one before them held behind "more" in its place.
void PluginSideLayer::placeVisible() {
    const std::vector<std::size_t> visible = visibleSlots();
    const auto count = static_cast<int>(visible.size());
    const int placed = _room ? fittingButtons(count, *_room) : count;
    std::vector<PluginListEntry> behindMore;
    for (int k = placed - 1; placed < count && k < count; ++k)
        behindMore.push_back(_entries[visible[static_cast<std::size_t>(k)]]);
    holdBehindMore(std::move(behindMore));
    _placed = placed;
    // The right bar stands at the window's right edge: its columns keep their order from left to right, the last of
    // them in the bar's own place, so that none stands past the edge.
    _shift = _side == PLUGIN_TYPE_RIGHT ? columnsWidth(placed) - _template.size().width : 0;
    if (_shift < 0) _shift = 0;

    // Measured by the buttons that they draw, which are smaller than the layers that hold them.
    const auto drawnSize = [](Node* holder) {
        const Node* drawn = tryFind<Node>(holder, "btn");
        return (drawn ? drawn : slotButton(holder))->contentSize();
    };
    Size plainest{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    for (int k = 0; k < count; ++k) {
        Node* slot = _slots[visible[static_cast<std::size_t>(k)]].get();
        const Size size = drawnSize(slot);
        plainest = {std::min(plainest.width, size.width), std::min(plainest.height, size.height)};
        if (_more && k >= placed - 1) {
            slot->setVisible(false);
            continue;
        }
        placeSlot(slot, k);
    }
    if (!_more) return;
    // Its picture is drawn larger than a plain button's, which would bring it against a swinging neighbour.
    placeSlot(_more.get(), placed - 1);
    const Size more = drawnSize(_more.get());
    _more->setScale(std::min({1.0F, plainest.width / more.width, plainest.height / more.height}));
}

// The "more" slot is made again only when what it holds changes, so that a strip it opened keeps its button.
void PluginSideLayer::holdBehindMore(std::vector<PluginListEntry> entries) {
    std::vector<std::string> names;
    for (const PluginListEntry& entry : entries) names.push_back(entry.pluginName);
    if (names == _behindMore && (_more || names.empty())) return;
    _behindMore = std::move(names);
    if (_more) _more->removeFromParent();
    _more = nullptr;
    if (entries.empty()) return;
    Node* slot = _template.make();
    slot->setName(MORE_SLOT);
    slot->addChild(create<PluginMoreLayer>(std::move(entries), _scene, PluginMoreLayer::Opens::Beside));
    _panel->addChild(slot);
    _more = slot;
}

// Top bar

PluginTopLayer::PluginTopLayer(int scene) : QxBaseLayer("ui/ui_3/plugin/topBtns_layer.csb"), _scene(scene) {}

void PluginTopLayer::onMemberAsigned() {
    _list = child<ListView>("btn_list");
    _template = takeTemplate(child("item_example"));
    setContentSize(_rootNode->contentSize());
}

void PluginTopLayer::onNodeLoaded() {
    _list->setScrollBarEnabled(false);
    _list->setGap(ITEM_MARGIN);
    for (const PluginListEntry& entry : theConfigMgr->getPluginList(PLUGIN_TYPE_TOP)) {
        Node* button = shownButton(entry, _scene);
        if (!button) continue;
        Node* item = _template.make();
        item->addChild(button);
        item->setRotation(ITEM_TURN);
        _list->addItem(item);
    }
}

// Bottom bar

PluginBottomLayer::PluginBottomLayer(int scene) : QxBaseLayer("ui/ui_3/plugin/bottomBtns_layer.csb"), _scene(scene) {}

void PluginBottomLayer::onMemberAsigned() {
    _panel = child("slot_panel");
    _template = takeTemplate(child("slot_example"));
}

void PluginBottomLayer::registEvent() {
    listen(EVENT_PLUGIN_RESORT, [this](std::string_view) { placeSlots(true); });
}

void PluginBottomLayer::onEnter() {
    if (std::exchange(_built, true)) return;
    _rootNode->setContentSize(contentSize());
    build();
}

// The bar keeps its place's size when the window changes shape. The slots spread out again, or, when the bar now
// holds more or fewer of them, are made again.
void PluginBottomLayer::onParentResized() {
    const Size place = parent()->contentSize();
    if (!_built || place == contentSize()) return;
    const int before = slotLimit();
    setContentSize(place);
    _rootNode->setContentSize(place);
    if (slotLimit() == before) return placeSlots(true);
    for (const auto& slot : _slots)
        if (slot) slot->removeFromParent();
    _slots.clear();
    build();
}

// Six slots, or seven on a wide screen; on a narrow one no more than stand side by side in the bar's width.
int PluginBottomLayer::slotLimit() const {
    const float slotWidth = _template.size().width;
    const float screen = theDirector->visibleSize().width;
    const int limit = screen - HallUIDefine::HALL_BOTTOM_RIGHT_BORDER > WIDE_SLOT_LIMIT * (slotWidth + SLOT_SPARE)
                          ? WIDE_SLOT_LIMIT
                          : SLOT_LIMIT;
    const float usable = contentSize().width - HallUIDefine::HALL_BOTTOM_RIGHT_BORDER;
    const int fitting = 1 + static_cast<int>((usable - HallUIDefine::HALL_BOTTOM_FIRST_BTN_WIDTH) / slotWidth);
    return std::clamp(fitting, 2, limit);
}

void PluginBottomLayer::build() {
    const int limit = slotLimit();
    // The instance that answered is the one placed, so that no button is made twice.
    std::vector<std::pair<PluginListEntry, Node*>> kept;
    for (const PluginListEntry& entry : theConfigMgr->getPluginList(PLUGIN_TYPE_BOTTOM))
        if (Node* button = shownButton(entry, _scene)) kept.emplace_back(entry, button);
    const int count = static_cast<int>(kept.size());
    for (int i = 1; i <= count; ++i) {
        Node* slot = _template.make();
        if (i == limit && limit < count) {
            std::vector<PluginListEntry> overflow;
            for (int j = i; j <= count; ++j) overflow.push_back(kept[j - 1].first);
            slot->addChild(create<PluginMoreLayer>(std::move(overflow), _scene));
        } else {
            slot->addChild(kept[i - 1].second);
        }
        if (i == 1) slot->setContentSize({HallUIDefine::HALL_BOTTOM_FIRST_BTN_WIDTH, slot->contentSize().height});
        _panel->addChild(slot);
        _slots.emplace_back(slot);
        if (i == limit && limit < count) break;
    }
    placeSlots(false);
}

// The slots stand side by side from the bar's left edge, the wide first one among them, with one margin between
// each two that spreads all of them over the bar's width short of its right border. A hidden slot keeps its place
// and its share of the margins.
void PluginBottomLayer::placeSlots(bool visibleOnly) {
    if (_slots.empty()) return;
    const float usable = contentSize().width - HallUIDefine::HALL_BOTTOM_RIGHT_BORDER;
    const float slotWidth = _template.size().width;
    const auto gaps = static_cast<float>(_slots.size() - 1);
    const float margin =
        gaps > 0 ? std::max(0.F, (usable - HallUIDefine::HALL_BOTTOM_FIRST_BTN_WIDTH - slotWidth * gaps) / gaps) : 0;
    float x = 0;
    for (const auto& slot : _slots) {
        if (!slot || (visibleOnly && !slotVisible(slot))) continue;
        slot->setAnchorPoint({0.5F, 0.5F});
        slot->setPosition(x + slot->contentSize().width / 2, _panel->contentSize().height / 2);
        x += slot->contentSize().width + margin;
    }
}

// The "more" button

PluginMoreLayer::PluginMoreLayer(std::vector<PluginListEntry> entries, int scene, Opens opens)
    : QxBaseLayer("plugin/ui/bottom_tip_ui.csb"), _entries(std::move(entries)), _scene(scene), _opens(opens) {}

void PluginMoreLayer::onLinkBtnCallBack() {
    child<Button>("btn")->setPicture("plugin/images/more_btn.png");
    onClick("btn", [this] {
        toggle();
        setShown("tip_flag_img", false);
    });
    setContentSize(_rootNode->contentSize());
}

void PluginMoreLayer::onEnterTransitionFinish() {
    setShown("tip_flag_img", markFirstToday(theConfigMgr->getUserPluginCfg(), DATE_KEY));
}

void PluginMoreLayer::registEvent() {
    listen(EVENT_MORE_BOTTOM_BTN_CLICK, [this] {
        _strip = nullptr;
        cancel(std::exchange(_closeTimer, TimerId::None));
    });
}

void PluginMoreLayer::toggle() {
    if (_strip) return closeStrip();
    auto* strip = create<PluginBottomMoreLayer>(_entries, _scene);
    if (_opens == Opens::Beside) {
        // Right of this button, level with it, and never lower than its foot, which keeps the lobby's bottom bar clear.
        const Vec2 side = convertToWorldSpace({contentSize().width, contentSize().height / 2});
        strip->placeBeside({side.x + PluginBottomMoreLayer::GAP, side.y}, convertToWorldSpace({0, 0}).y);
    } else {
        // A strip longer than the room right of its corner moves left just enough to end inside the screen.
        const Vec2 corner = convertToWorldSpace({0, 0});
        const float last = theDirector->visibleSize().width - PluginBottomMoreLayer::SCREEN_MARGIN -
                           strip->getInnerSize().width;
        const float left = std::min(corner.x - STRIP_LEFT, last);
        strip->placeStrip({std::max(left, PluginBottomMoreLayer::SCREEN_MARGIN), corner.y + STRIP_RISE});
    }
    theDirector->runningScene()->addChild(strip);
    _strip = strip;
    _closeTimer = after(CLOSE_SECONDS, [this] { letStripGo(); });
}

// The strip goes in its own time, so that a press on it as its time runs out is not lost.
void PluginMoreLayer::letStripGo() {
    _closeTimer = TimerId::None;
    if (_strip) static_cast<PluginBottomMoreLayer*>(_strip.get())->leave();
}

void PluginMoreLayer::closeStrip() {
    if (_strip) _strip->removeFromParent();
    _strip = nullptr;
    cancel(std::exchange(_closeTimer, TimerId::None));
}

// The overflow strip

PluginBottomMoreLayer::PluginBottomMoreLayer(std::vector<PluginListEntry> entries, int scene)
    : DialogBase("plugin/ui/bottom_more_ui.csb", STRIP_DIM), _entries(std::move(entries)), _scene(scene) {}

Size PluginBottomMoreLayer::getInnerSize() const { return _background->contentSize(); }

void PluginBottomMoreLayer::placeStrip(Vec2 place) {
    _rootNode->setAnchorPoint({0, 0});
    _rootNode->setPosition(convertToNodeSpace(place));
}

void PluginBottomMoreLayer::placeBeside(Vec2 point, float lowest) {
    const Size inner = getInnerSize();
    const Size screen = theDirector->visibleSize();
    const float x = std::max(SCREEN_MARGIN, std::min(point.x, screen.width - SCREEN_MARGIN - inner.width));
    const float y = std::clamp(std::max(point.y - inner.height / 2, lowest), SCREEN_MARGIN,
                               std::max(SCREEN_MARGIN, screen.height - SCREEN_MARGIN - inner.height));
    // The background stands above the layout's lower left corner.
    placeStrip(Vec2{x, y} - _background->position());
}

void PluginBottomMoreLayer::onMemberAsigned() {
    _background = child("bg_img");
    _scroll = child<ScrollView>("btn_scroll");
    _button = takeTemplate(child("btn_example"));
    _separator = takeTemplate(child("separator_example"));
}

void PluginBottomMoreLayer::onLinkBtnCallBack() { closeOnTapOutside("bg_img"); }

void PluginBottomMoreLayer::onNodeLoaded() {
    _scroll->setScrollBarEnabled(false);
    std::vector<Node*> buttons;
    for (const PluginListEntry& entry : _entries)
        if (Node* button = shownButton(entry, _scene); button && pluginContract(button)->isValidate())
            buttons.push_back(button);
    _count = static_cast<int>(buttons.size());
    if (_count == 0) return;
    const int perRow = buttonsPerRow(_count);
    const int rows = (_count + perRow - 1) / perRow;
    const float width = rowWidth(perRow);
    const float rowHeight = _scroll->contentSize().height;
    for (int row = 0; row < rows; ++row) {
        const int first = row * perRow;
        const int inRow = std::min(perRow, _count - first);
        // The first row on top; a shorter last row stands in the middle.
        const float y = static_cast<float>(rows - 1 - row) * rowHeight;
        float x = _button.position().x + GAP + (width - rowWidth(inRow)) / 2;
        for (int i = first; i < first + inRow; ++i) {
            if (i > first) {
                Node* separator = _scroll->addItem(_separator.make());
                separator->setAnchorPoint({0, 0.5F});
                separator->setPosition(x, _separator.position().y + y);
                x += _separator.size().width + GAP;
            }
            Node* holder = _scroll->addItem(_button.make());
            holder->setAnchorPoint({0, 0.5F});
            holder->setPosition(x, _button.position().y + y);
            holder->addChild(buttons[static_cast<std::size_t>(i)]);
            x += _button.size().width + GAP;
        }
    }
    // Every button stands in sight: what one row cannot hold goes on in rows above it.
    const float extra = static_cast<float>(rows - 1) * rowHeight;
    _background->setContentSize({width, _background->contentSize().height + extra});
    _scroll->setContentSize({width, rowHeight + extra});
    _scroll->setInnerSize(_scroll->contentSize());
}

float PluginBottomMoreLayer::rowWidth(int buttons) const {
    const auto count = static_cast<float>(buttons);
    return count * (_button.size().width + 2 * GAP) + (count - 1) * _separator.size().width + 2.5F * GAP;
}

// As many as the screen's width holds, spread evenly over the rows that they need.
int PluginBottomMoreLayer::buttonsPerRow(int count) const {
    const float room = theDirector->visibleSize().width - 2 * SCREEN_MARGIN;
    int fitting = 1;
    while (fitting < count && rowWidth(fitting + 1) <= room) ++fitting;
    const int rows = (count + fitting - 1) / fitting;
    return (count + rows - 1) / rows;
}

void PluginBottomMoreLayer::registEvent() {
    listen(EVENT_MORE_BOTTOM_BTN_CLICK, [this] { removeFromParent(); });
}

void PluginBottomMoreLayer::leave() {
    if (std::exchange(_leaving, true)) return;
    if (!isPressed()) fadeAway();
}

void PluginBottomMoreLayer::fadeAway() {
    stopActionByTag(TAG_FADE);
    _rootNode->stopActionByTag(TAG_FADE);
    _rootNode->runAction(act::fadeOut(FADE_SECONDS).tagged(TAG_FADE));
    runAction(act::sequence({act::fadeTo(FADE_SECONDS, 0), act::removeSelf()}).tagged(TAG_FADE));
}

// Its buttons take their presses themselves; the strip sees them go by as their ancestor.
bool PluginBottomMoreLayer::interceptTouch(const Touch& touch) {
    notePress(touch);
    return false;
}

bool PluginBottomMoreLayer::handleTouch(const Touch& touch) {
    notePress(touch);
    return DialogBase::handleTouch(touch);
}

void PluginBottomMoreLayer::notePress(const Touch& touch) {
    if (!_leaving) return;
    if (touch.phase == TouchPhase::Began) {
        stopActionByTag(TAG_FADE);
        _rootNode->stopActionByTag(TAG_FADE);
        setOpacity(STRIP_DIM.a);
        _rootNode->setOpacity(255);
        return;
    }
    // The fade starts again once the press has ended and what it pressed has answered, unless that closed the strip.
    if (touch.phase != TouchPhase::Moved)
        after(0, [this] {
            if (!isPressed() && !hasAction(TAG_FADE)) fadeAway();
        });
}

bool PluginBottomMoreLayer::isPressed() const {
    return std::ranges::any_of(theInput->claimants(),
                               [this](const Weak<Node>& claimant) { return claimant && claimant->isWithin(this); });
}

}  // namespace qx
