/*
 * Turns the resolved elements of a layout file into a tree of nodes. A load makes the root and
 * then descends: build makes one node, places it and calls buildChildren, which calls build for
 * what lies inside. Every node made this way keeps its origin, the element it came from, and the
 * rest of the code lives off that: templates run build again from a stored origin, and the
 * attribute queries read from it. A child is measured against its holder's size, so a holder must
 * have its size before its children are built.
 */
#include "engine/ui/Layout.h"

#include "base/Log.h"
#include "engine/FileUtils.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/LayoutWidgets.h"
#include "engine/ui/ScrollView.h"

namespace qx {

namespace {

// A Length is a share of the parent plus a fixed offset, so this is half the parent with nothing
// added.
constexpr Length MIDDLE{0.5, 0};
constexpr Length WHOLE{1, 0};

// An attribute of placement sets one field on one axis, or on both.
struct PlacementRule {
    std::string_view attribute;
    // The field is a pointer to member, so one rule can serve either axis.
    std::optional<Length> AxisPlacement::*field;
    bool across;
    bool up;
};

// A rule sets a single field, so "fill" has two rows, one for each edge. The reader must go
// through the whole table and not stop at the first match.
constexpr PlacementRule PLACEMENT_RULES[] = {
    {"pos", &AxisPlacement::position, true, true},  {"x", &AxisPlacement::position, true, false},
    {"y", &AxisPlacement::position, false, true},   {"size", &AxisPlacement::extent, true, true},
    {"width", &AxisPlacement::extent, true, false}, {"height", &AxisPlacement::extent, false, true},
    {"left", &AxisPlacement::start, true, false},   {"right", &AxisPlacement::end, true, false},
    {"bottom", &AxisPlacement::start, false, true}, {"top", &AxisPlacement::end, false, true},
    {"fill", &AxisPlacement::start, true, true},    {"fill", &AxisPlacement::end, true, true},
};

// A position and a pair of edges exclude each other on an axis. If a style pins left and right and
// the element then gives x, both edges are cleared and the position counts. The other axis is
// untouched.
void setField(AxisPlacement& axis, const PlacementRule& rule, Length length) {
    if (rule.field == &AxisPlacement::position) axis.start = axis.end = std::nullopt;
    axis.*rule.field = length;
}

// In the order of the attributes, so that an element's own placement wins over its style's.
Placement readPlacement(const LayoutElement& element) {
    // An element that says nothing about placement sits in the middle of its parent at scale 1.
    Placement placement{{.position = MIDDLE}, {.position = MIDDLE}, element.pair("scale").value_or(Vec2{1, 1})};
    for (const auto& attribute : element.attributes) {
        for (const PlacementRule& rule : PLACEMENT_RULES) {
            if (rule.attribute != attribute.name) continue;
            const auto words = splitWords(element.string(attribute.name));
            // An empty value sets nothing, so the default or what a style gave stays.
            if (words.empty()) continue;
            // With one word, front and back are the same word and both axes get it. With two, the
            // first goes to x and the second to y. If just one can be read, it is still applied
            // after the complaint.
            const auto first = Length::parse(words.front());
            const auto last = Length::parse(words.back());
            if (!first || !last) element.complainOf(attribute.name);
            if (first && rule.across) setField(placement.x, rule, *first);
            if (last && rule.up) setField(placement.y, rule, *last);
        }
    }
    return placement;
}

// An explicit anchor wins. Otherwise a kind that grows with its content is anchored at the edge it
// is pinned to: only left gives x 0, only right gives x 1, both or neither give 0.5. Other kinds
// are anchored at the centre.
Vec2 readAnchor(const LayoutElement& element, const Placement& placement) {
    const auto side = [](const AxisPlacement& axis) {
        return axis.start.has_value() == axis.end.has_value() ? 0.5 : axis.start ? 0 : 1;
    };
    return element.pair("anchor").value_or(growsWithContent(element.tag) ? Vec2{side(placement.x), side(placement.y)}
                                                                         : ANCHOR_CENTER);
}

// Leaves the position to whoever lines the node up, and keeps the size.
void dropPosition(Placement& placement) {
    for (AxisPlacement* axis : {&placement.x, &placement.y}) {
        // Two edges imply a size, which has to be worked out before they are cleared. Edges of {0,
        // 10} and {0, 20} become an extent of {1, -30}: the whole parent less 30.
        if (axis->start && axis->end)
            axis->extent = Length{1 - axis->start->share - axis->end->share, -axis->start->offset - axis->end->offset};
        *axis = {.extent = axis->extent};
    }
}

// Children of these tags lose their own position in build and keep only their size. A new kind
// that arranges its children has to be named here too.
bool linesUpChildren(std::string_view tag) {
    return tag == "row" || tag == "column" || tag == "grid" || tag == "list" || tag == "pages";
}

// The index of the word serves as the bool: "once" is 0 and plays, "loop" is 1 and repeats.
// Without a readable "play" nothing starts.
void startPlaying(Layout& layout, const LayoutElement& element) {
    const auto animation = element.string("animation");
    const auto loops = element.choice<bool>("play", {"once", "loop"});
    if (loops) *loops ? layout.loop(animation) : layout.play(animation);
}

void applyCommon(Node& node, const Placeable::Origin& origin) {
    const LayoutElement& element = *origin.element;
    if (const auto* name = element.find("name")) node.setName(*name);
    if (const auto tag = element.number("tag")) node.setTag(static_cast<int>(*tag));
    if (const auto z = element.number("z")) node.setZOrder(static_cast<int>(*z));
    if (const auto visible = element.flag("visible")) node.setVisible(*visible);
    if (const auto scale = element.pair("scale")) node.setScale(scale->x, scale->y);
    if (const auto rotation = element.number("rotation")) node.setRotation(*rotation);
    if (const auto opacity = element.number("opacity")) node.setOpacity(static_cast<int>(*opacity));
    if (const auto tint = element.color("tint")) node.setColor(*tint);
    // Read when they are asked for.
    for (const char* asked : {"data", "over", "paper", "on-frame", "callout", "dim"}) element.find(asked);
    node.setCascadeColorEnabled(true);
    // The cast to a reference throws for a node that is not Placeable, so whatever a maker returns
    // must be one.
    dynamic_cast<Placeable&>(node).origin = origin;
    // A copy binds its tracks to the layout its original came from, provided the origin still
    // names one.
    if (origin.layout)
        for (const Track& track : element.tracks) origin.layout->bindTrack(track, &node);
}

// Where a node is to go. A copy is sized for that parent, but is not added to it.
struct Site {
    // May be null for a copy whose original parent is gone. That is why build touches the parent
    // itself only when it adds the node.
    Node* parent;
    Size size;
    bool linedUp = false;
    bool isCopy = false;
};

Node* build(const Placeable::Origin& origin, const Site& site);

// The children of a scroll view go into its inner container and are measured against that, not
// against the view.
void buildChildren(Node& node, const Placeable::Origin& origin) {
    auto* scrolling = dynamic_cast<ScrollView*>(&node);
    Node* holder = scrolling ? scrolling->innerContainer() : &node;
    for (const LayoutElement& child : origin.element->children)
        build({{origin.element, &child}, origin.layout},
              {holder, holder->contentSize(), linesUpChildren(origin.element->tag)});
    // Arranging waits until all the children exist and have their sizes.
    if (scrolling) scrolling->arrange();
    if (auto* stack = dynamic_cast<Stack*>(&node)) stack->arrange();
    // This comes last because each reader marks what it reads: by now the maker, the placement and
    // applyCommon have had their turn.
    origin.element->complainOfUnknown();
}

// The layout gets a content size either way, so a separate flag tells whether the file gave one.
struct Loaded {
    Layout* layout;
    bool sized;
};

Loaded load(std::string_view path) {
    auto* layout = create<Layout>();
    const auto file = theLayouts->get(path);
    // A missing file still yields a layout. It counts as unsized, so it follows the screen or
    // fills the element that includes it.
    if (!file) return {layout, false};
    const LayoutElement& root = file->root;
    if (root.tag != "layout") root.complain("the root is not <layout>");
    // The sheets are added before any child is built, since the children's pictures may come from
    // them.
    for (const auto& sheet : splitWords(root.string("sheets"))) thePictures->addSheet(sheet);

    const auto size = root.pair("size");
    // The element pointer is made from the file's shared pointer and the address of an element
    // inside it, so a node that keeps its origin also keeps the whole file alive.
    const Placeable::Origin origin{{file, &root}, layout};
    layout->setContentSize(size ? Size{size->x, size->y} : theDirector->visibleSize());
    layout->setAnchorPoint(root.pair("anchor").value_or(Vec2{}));
    layout->setAnimations({file, &file->animations});
    applyCommon(*layout, origin);
    // These two are read for good only after buildChildren, which reports unread attributes, so
    // they are marked here. Playing itself has to wait until the children have bound their tracks.
    root.find("play");
    root.find("animation");
    buildChildren(*layout, origin);
    startPlaying(*layout, root);
    return {layout, size.has_value()};
}

// A file without a size of its own fills the parent of the element that includes it.
Node* makeInclude(const LayoutElement& element, Placement& placement) {
    const auto [layout, sized] = load(element.string("src"));
    // The placement belongs to the caller, so build sees the new extent. An axis that the
    // including element sizes itself is left alone.
    for (AxisPlacement* axis : {&placement.x, &placement.y})
        if (!sized && !axis->isSized()) axis->extent = WHOLE;
    startPlaying(*layout, element);
    return layout;
}

Node* build(const Placeable::Origin& origin, const Site& site) {
    const LayoutElement& element = *origin.element;
    Placement placement = readPlacement(element);
    const Vec2 anchor = readAnchor(element, placement);
    Node* node = element.tag == "include" ? makeInclude(element, placement) : makeLayoutWidget(element, anchor);
    // This must follow makeInclude, which may just have set the extent that is kept here.
    if (site.linedUp || site.isCopy) dropPosition(placement);

    node->setAnchorPoint(anchor);
    // An included root has already been through this in load with its own attributes. Now those of
    // the including element go on top, and the origin points to that element, whose tag is
    // "include", so a template can copy it.
    applyCommon(*node, origin);
    if (!site.isCopy) site.parent->addChild(node);
    auto& placed = dynamic_cast<Placeable&>(*node);
    // Placed first so that the children can measure themselves against it. If they change its
    // size, as those of a row may, it is placed again with the new size.
    placed.setPlacement(placement, site.parent, site.size);
    const Size before = node->contentSize();
    buildChildren(*node, origin);
    if (node->contentSize() != before) placed.setPlacement(placement, site.parent, site.size);
    return node;
}

}  // namespace

// Remembers the size it sets, so that onScreenResized can tell whether anyone has changed it
// since.
void Layout::followScreen() {
    _screenSize = theDirector->visibleSize();
    setContentSize(*_screenSize);
}

// A root that code has given another size is left alone; one that it has centred stays centred.
void Layout::onScreenResized() {
    const Size screen = theDirector->visibleSize();
    // An empty _screenSize equals no size, so a layout that never followed the screen returns here
    // as well.
    if (_screenSize != contentSize() || screen == contentSize()) return;
    // Moves by the anchor's share of the growth. With anchor x 0.5 and a screen going from 800 to
    // 1000 wide, x moves by 100, so a root at 400 lands on 500. It needs the old _screenSize,
    // hence before followScreen.
    setPosition(position() + Vec2{(screen.width - _screenSize->width) * anchorPoint().x,
                                  (screen.height - _screenSize->height) * anchorPoint().y});
    followScreen();
}

// Only a root loaded here follows the screen. An include goes through load directly and never
// does.
Layout* loadLayout(std::string_view path) {
    const auto [layout, sized] = load(path);
    if (!sized) layout->followScreen();
    return layout;
}

bool layoutExists(std::string_view path) { return theFileUtils->isFileExist(LayoutCache::xmlPathOf(path)); }

void detail::reportMissingWidget(Node* root, std::string_view name, Node* standIn) {
    const auto* placed = dynamic_cast<Placeable*>(root);
    const std::string where = placed && placed->origin.element ? placed->origin.element->file
                              : root                           ? root->name()
                                                               : "";
    // The typed search has already failed, so finding the name now means that the node has another
    // class.
    const bool exists = root && root->seekChildByName(name);
    log::error("widget \"{}\" {} in {}", name, exists ? "is of another kind" : "is missing", where);
    if (!root) return;
    // Inside a hidden holder it stays unseen whatever the caller does, and lives as long as a real one would.
    Node* holder = root->add();
    holder->setVisible(false);
    standIn->setName(name);
    holder->addChild(standIn);
}

// On failure the origin stays empty, which makes the template false. A root is refused because
// "layout" is a tag that no widget maker knows, so build could not make it again.
LayoutTemplate::LayoutTemplate(const Node* node) {
    const auto* placed = dynamic_cast<const Placeable*>(node);
    if (!placed || !placed->origin.element || placed->origin.element->tag == "layout") {
        log::error("\"{}\" is not an element of a layout and cannot be copied", node ? node->name() : "");
        return;
    }
    _origin = placed->origin;
    _name = node->name();
    _position = node->position();
    _scale = {node->scaleX(), node->scaleY()};
    _size = node->contentSize();
    // The parent is held weakly, so its size is kept too, for copies made after it is gone.
    _parent = node->parent();
    _parentSize = node->parent() ? node->parent()->contentSize() : Size{};
}

Node* LayoutTemplate::make() const {
    if (!*this) return create<Placed<Node>>();
    Node* copy =
        build(_origin, {.parent = _parent, .size = _parent ? _parent->contentSize() : _parentSize, .isCopy = true});
    const Placement& placement = dynamic_cast<Placeable&>(*copy).placement();
    // A size with a share depends on the parent. If the original was 470 in a parent of 500 by {1,
    // -30} and the parent is now 600, the copy keeps its fresh 570. Without a live parent, or with
    // a fixed size, it takes the size the original had.
    const auto isRelative = [](const AxisPlacement& axis) { return axis.extent && axis.extent->share != 0; };
    const bool sizesItself =
        growsWithContent(_origin.element->tag) || (_parent && (isRelative(placement.x) || isRelative(placement.y)));
    if (!sizesItself && copy->contentSize() != _size) copy->setContentSize(_size);
    // build drops the position of a copy and takes the scale from the file, so both are set
    // afterwards from what the original had.
    copy->setPosition(_position);
    copy->setScale(_scale.x, _scale.y);
    copy->setVisible(true);
    return copy;
}

LayoutTemplate takeTemplate(Node* node) {
    // The template reads the node's parent and size, so it is made before the removal. A null node
    // gives an empty template.
    LayoutTemplate model(node);
    if (node) node->removeFromParent();
    return model;
}

namespace {

// Reads the resolved element, so a value given by a style counts as well. A node without an origin
// gives an empty string.
std::string attributeOf(const Node* node, std::string_view attribute) {
    const auto* placed = dynamic_cast<const Placeable*>(node);
    return placed && placed->origin.element ? std::string(placed->origin.element->string(attribute)) : std::string();
}

}  // namespace

std::string customProperty(const Node* node) { return attributeOf(node, "data"); }

std::string liesOver(const Node* node) { return attributeOf(node, "over"); }

std::optional<Insets> paperOf(const Node* node) {
    const auto* placed = dynamic_cast<const Placeable*>(node);
    // Tells an absent attribute, which gives nothing, from one that is present but unreadable,
    // which gives empty insets.
    if (!placed || !placed->origin.element || !placed->origin.element->find("paper")) return {};
    return placed->origin.element->insets("paper");
}

bool standsOnFrame(const Node* node) { return attributeOf(node, "on-frame") == "true"; }

bool isCallout(const Node* node) { return attributeOf(node, "callout") == "true"; }

// Starts at the node itself and climbs to the top. A nearer dim="true" does not stop the search.
bool leavesUndimmed(const Node* node) {
    for (const Node* at = node; at; at = at->parent())
        if (attributeOf(at, "dim") == "false") return true;
    return false;
}

}  // namespace qx
