// The utility object's operations on nodes and widgets.
#include "base/Crypto.h"
#include "engine/Image.h"
#include "engine/PixelArea.h"
#include "engine/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ConfigMgr.h"
#include "host/WaitingLayer.h"

namespace qx {

namespace {

constexpr float CIRCLE_DENSITY = 2;  // as sharp as the baked faces
// An item 110 high gets a gap of 10 and so a pitch of 120.
constexpr float GAPS_PER_ITEM = 11;  // the default gap between lines is this small a part of an item
constexpr float ROWS_FACTOR = 1.05F;
constexpr float COLUMNS_FACTOR = 0.5F;

// Rounds up: seven items at three per line make three lines, and no items make none.
float lineCount(const ScrollView& view, int perLine) {
    return static_cast<float>((view.itemCount() + perLine - 1) / perLine);
}

void placeItems(const ScrollView& view, int perLine, Vec2 first, Vec2 withinLine, Vec2 betweenLines) {
    for (int i = 0; i < view.itemCount(); ++i) {
        Node* item = view.item(i);
        // The positions worked out here are lower left corners, so the anchor has to be there too.
        item->setAnchorPoint({0, 0});
        // With three per line, item 4 is the second in the second line.
        item->setPosition(first + withinLine * (i % perLine) + betweenLines * (i / perLine));
    }
}

// Sizes the inner area for rows, and gives the distance from one row to the next.
float makeRoomForRows(ScrollView& view, Size item, int perLine, std::optional<float> gap, std::optional<float> factor) {
    const float pitch = item.height + gap.value_or(item.height / GAPS_PER_ITEM);
    const float height = std::max(view.contentSize().height, pitch * lineCount(view, perLine));
    // The factor applies after the frame's height has been taken as the least. Three rows of pitch
    // 120 in a frame of 600 still give 630 by default, so a short list can scroll a little.
    view.setInnerSize({view.contentSize().width, height * factor.value_or(ROWS_FACTOR)});
    return pitch;
}

// A column fills upwards.
void alignColumns(ScrollView& view, Size item, int perLine, std::optional<float> gap, std::optional<float> factor) {
    const Size frame = view.contentSize();
    // The frame's height is shared out evenly: 400 for two rows of 150 leaves 50 for each. It
    // turns negative, and items overlap, when the rows do not fit.
    const float rowGap = frame.height / perLine - item.height;
    const float pitch = item.width + gap.value_or(item.width / GAPS_PER_ITEM);
    view.setInnerSize({std::max(frame.width, pitch * lineCount(view, perLine)), frame.height});
    // Here the factor is the part of a row gap left under the first row, not a stretch of the
    // inner area as for rows. The default half makes the margins below and above equal: 25, with
    // 50 between the rows.
    placeItems(view, perLine, {0, rowGap * factor.value_or(COLUMNS_FACTOR)}, {0, rowGap + item.height}, {pitch, 0});
}

}  // namespace

Node* GameClientLibUtil::seekChildByName(Node* root, std::string_view name) {
    return root ? root->seekChildByName(name) : nullptr;
}

// Draws the clipped image once into a picture, so the result is a plain sprite that needs no
// clipping node when shown.
Sprite* GameClientLibUtil::createCircleSprite(std::string_view imagePath, std::string_view maskPath) {
    auto* mask = create<Sprite>(maskPath);
    const Size size = mask->contentSize();
    auto* clip = create<ClippingNode>(mask);
    clip->setContentSize(size);
    auto* image = clip->add<Sprite>(imagePath);
    // The image is stretched to the mask's size, whatever its own proportions.
    image->setContentSize(size);
    image->setPosition(size.center());
    mask->setPosition(size.center());
    // The same density goes to the capture and the picture, so the extra pixels add sharpness and
    // the sprite keeps the mask's size.
    return create<Sprite>(Picture(theDirector->capture(*clip, CIRCLE_DENSITY), CIRCLE_DENSITY));
}

void GameClientLibUtil::alignItemsWithAverage(ScrollView* view, const Node* itemModel, Direction direction, int perLine,
                                              std::optional<float> gap, std::optional<float> factor) {
    // The place of an item is found by dividing by perLine, so zero must not get past this point
    // in builds without asserts either.
    assert(perLine > 0);
    const Size item = itemModel->contentSize();
    if (direction == Direction::Vertically) return alignColumns(*view, item, perLine, gap, factor);
    const float pitch = makeRoomForRows(*view, item, perLine, gap, factor);
    // Three items of 170 in a width of 600 leave 30 per column. A third of that, 10, stands before
    // the first.
    const float columnGap = view->contentSize().width / perLine - item.width;
    // Leaves half a row gap at the top: with pitch 120 and height 110 the first row starts 115
    // under the inner top, and its upper edge is 5 below it.
    const Vec2 first{columnGap / 3, view->innerSize().height - (pitch + item.height) / 2};
    placeItems(*view, perLine, first, {columnGap + item.width, 0}, {0, -pitch});
}

// Unlike alignItemsWithAverage, rows start at the model's own position and items stand side by
// side without a column gap. For columns the two methods do the same.
void GameClientLibUtil::alignItemsWith(ScrollView* view, const Node* itemModel, Direction direction, int perLine,
                                       std::optional<float> gap, std::optional<float> factor) {
    assert(perLine > 0);
    const Size item = itemModel->contentSize();
    if (direction == Direction::Vertically) return alignColumns(*view, item, perLine, gap, factor);
    const float pitch = makeRoomForRows(*view, item, perLine, gap, factor);
    // The model's position is used as it stands and is not moved with the inner height set just
    // before.
    placeItems(*view, perLine, itemModel->position(), {item.width, 0}, {0, -pitch});
}

// The first row stands half a gap under the top.
std::optional<float> GameClientLibUtil::factorForWholeRows(const ScrollView& view, const Node* itemModel, int perLine,
                                                           float gap) {
    assert(perLine > 0);
    const float rows = lineCount(view, perLine);
    const float height = itemModel->contentSize().height;
    const float frame = view.contentSize().height;
    // Two rows of 100 with a gap of 20 need 10 + 200 + 20 = 230. When the rows do not fit, or
    // there are none, the empty result passed on as a factor brings back the default.
    if (rows == 0 || gap / 2 + rows * height + (rows - 1) * gap > frame) return std::nullopt;
    // Undoes the height that makeRoomForRows would take, so the inner area is as high as the
    // frame. Two rows of pitch 120 in a frame of 235 make 240, and 235/240 of that is 235 again.
    // The gap must be the one given to the align call.
    return frame / std::max(frame, rows * (height + gap));
}

namespace {

// The box that holds every item of a view, in its inner node's space.
Rect itemsBox(const ScrollView& view) {
    Rect box;
    for (const Node* item : view.items()) box = uniteBoxes(box, item->boundingBox());
    return box;
}

}  // namespace

void GameClientLibUtil::centreItemsAcross(ScrollView* view) {
    if (view->items().empty()) return;
    const Rect box = itemsBox(*view);
    // Items are moved as one block and keep their distances. A box at 10 with width 400 in a frame
    // of 600 moves by 100 - 10 = 90.
    const float shift = (view->contentSize().width - box.width) / 2 - box.x;
    for (Node* item : view->items()) item->setPositionX(item->position().x + shift);
}

void GameClientLibUtil::centreItemsDown(ScrollView* view) {
    if (view->items().empty()) return;
    const Rect box = itemsBox(*view);
    const float room = view->contentSize().height;
    // A list that can scroll, or fills the frame, stays where it is. Rows laid out with the
    // default factor have a higher inner area and so do not move; factorForWholeRows gives a
    // factor that lets them.
    if (view->innerSize().height > room || box.height >= room) return;
    const float shift = (room - box.height) / 2 - box.y;
    for (Node* item : view->items()) item->setPositionY(item->position().y + shift);
}

// Reaches the whole subtree as it is now. Children added later need another call.
void GameClientLibUtil::setAllChildCascadeColorAndCascadeOpacityEnabled(Node* node) {
    node->setCascadeColorEnabled(true);
    node->setCascadeOpacityEnabled(true);
    for (Node* child : node->children()) setAllChildCascadeColorAndCascadeOpacityEnabled(child);
}

void GameClientLibUtil::showAristocratBadge(Node* root, int level, bool frozen) {
    constexpr int GAME_WITH_LEVEL_PICTURES = 230;
    auto* picture = seek<ImageView>(root, "img_level");
    Node* badge = seek<Node>(root, "vip_badge");
    // Both looks are set in full, hiding the parts of the other, so the method can be called again
    // on the same root. The root needs img_level, vip_badge and img_frozen in either case.
    if (theConfigMgr->GetGameId() == GAME_WITH_LEVEL_PICTURES) {
        badge->setVisible(false);
        picture->setVisible(level > 0);
        // There is no picture to name for level 0 or below, so the view is only hidden. The frozen
        // mark does not depend on the level.
        if (level > 0) picture->setPicture(fmt::format("images/Hall3/aristocratHead/level_{}.png", level));
        seek<Node>(root, "img_frozen")->setVisible(frozen);
        return;
    }
    badge->setVisible(true);
    picture->setVisible(false);
    seek<Node>(root, "img_frozen")->setVisible(false);
    // Both texts get the level, since the choice of the background that shows comes after.
    for (const char* name : {"vip_badge/normal_bg/level_text", "vip_badge/frozen_bg/level_text"})
        seek<Text>(root, name)->setText(std::to_string(level));
    // Level 0 looks the same as a frozen badge.
    const bool grey = level <= 0 || frozen;
    seek<Node>(root, "vip_badge/frozen_bg")->setVisible(grey);
    seek<Node>(root, "vip_badge/normal_bg")->setVisible(!grey);
}

// Empty text, bad base64 and bytes that are no image give false and leave the view's picture
// alone, so one set earlier stays.
bool GameClientLibUtil::showBase64Picture(ImageView* view, std::string_view base64) {
    constexpr float DENSITY = 2;
    const auto bytes = base64.empty() ? std::nullopt : crypto::base64Decode(base64);
    auto image = bytes ? Image::decode(*bytes) : std::nullopt;
    if (!image) return false;
    view->setPicture(Picture(std::move(*image), DENSITY));
    return true;
}

void GameClientLibUtil::copyLayoutComponent(Placeable* target, const Placeable* source) {
    if (target && source) target->setPlacement(source->placement());
}

// Takes a fraction, not a percentage: 0.4 is 40 percent of the width, and 40 is clamped to a full
// bar.
void GameClientLibUtil::setProcessPercent(Placeable* widget, double fraction) {
    // The placement is read, changed in its horizontal extent and written back, so the other
    // settings survive.
    Placement placement = widget->placement();
    placement.x.extent = Length{.share = static_cast<float>(std::clamp(fraction, 0.0, 1.0))};
    widget->setPlacement(placement);
}

void GameClientLibUtil::showWaitingLayer(Node* node, bool show) {
    // At most one waiting layer is held. A second show does nothing, even for another node, and
    // hiding does not look at the node.
    if (show && !_waitingLayer) {
        _waitingLayer = WaitingLayer::embed(node);
    } else if (!show && _waitingLayer) {
        _waitingLayer->removeFromParent();
    }
}

// The custom property uses the same "key=value&key=value" form as the game tree's properties.
KeyValues GameClientLibUtil::getComponentsData(const Node* node) { return parseKeyValueString(customProperty(node)); }

}  // namespace qx
