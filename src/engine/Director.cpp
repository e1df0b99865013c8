#include "engine/Director.h"

#include "base/Log.h"
#include "engine/Canvas.h"
#include "engine/ClassName.h"
#include "engine/Image.h"
#include "engine/Picture.h"
#include "engine/sdl/Renderer.h"

#include <algorithm>
#include <cmath>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace qx {

namespace {

// The pictures of a dialog that closed stay about this long, in case it opens again.
constexpr double PURGE_SECONDS = 5;
// How far below the scene and the overlay a page over the whole screen is looked for: a page is a child of either,
// or the backdrop of a dialog on it, and seldom lies deeper.
constexpr int COVER_DEPTH = 3;

// The node drawn last, within the depth, that hides everything drawn before it on the whole screen.
const Node* coverWithin(const Node& node, const Transform& outer, const Rect& screen, int depth) {
    if (!node.isVisible() || node.opacity() != 255) return nullptr;
    const Transform whole = outer * node.transform();
    const auto& children = node.children();
    const auto front = std::ranges::find_if(children, [](const Node* child) { return child->zOrder() >= 0; });
    const auto search = [&](auto from, auto to) -> const Node* {
        if (depth == 0 || node.clipsChildren()) return nullptr;
        for (auto child = to; child != from;)
            if (const Node* cover = coverWithin(**--child, whole, screen, depth - 1)) return cover;
        return nullptr;
    };
    if (const Node* cover = search(front, children.end())) return cover;
    const Rect box = whole.apply(node.bounds());
    if (node.paintsOver() && whole.b == 0 && whole.c == 0 && box.x <= screen.x && box.y <= screen.y &&
        box.right() >= screen.right() && box.top() >= screen.top())
        return &node;
    return search(children.begin(), front);
}

// Whether the node is drawn before the cover, and so hidden by it: neither inside it nor holding it.
bool drawnBefore(const Node& node, const Node& cover) {
    if (node.isWithin(&cover) || cover.isWithin(&node)) return false;
    for (const Node* mine = &node; mine->parent(); mine = mine->parent())
        for (const Node* its = &cover; its->parent(); its = its->parent()) {
            if (mine->parent() != its->parent()) continue;
            const auto& siblings = mine->parent()->children();
            return std::ranges::find(siblings, mine) < std::ranges::find(siblings, its);
        }
    // Apart from the root up: the scene is drawn before the overlay.
    return node.isWithin(theDirector->runningScene());
}

// Whether the node paints after the other: over it, or within it, over its own painting.
bool paintsAfter(const Node& node, const Node& other) {
    for (const Node* mine = &node; mine->parent(); mine = mine->parent())
        if (mine->parent() == &other) return mine->zOrder() >= 0;
    for (const Node* its = &other; its->parent(); its = its->parent())
        if (its->parent() == &node) return its->zOrder() < 0;
    return drawnBefore(other, node);
}

// So many of the largest opaque boxes split what a frame paints, each into the part within it and the rest.
constexpr std::size_t MOST_OPAQUE_SPLITS = 4;
// A frame whose nodes keep changing as they are measured is measured at most so many times.
constexpr int MOST_MEASURES = 3;
// A smaller share of a painted area within an opaque box does not pay for painting the area in parts.
constexpr float LEAST_SPLIT_PIXELS = 128 * 128;

// How many paintings of masked drawings the areas take: one in each area that a drawing's box reaches into.
std::size_t maskedPaintings(const std::vector<Rect>& areas, const std::vector<Rect>& masked) {
    std::size_t paintings = 0;
    for (const Rect& box : masked)
        paintings += static_cast<std::size_t>(
            std::ranges::count_if(areas, [&](const Rect& area) { return area.intersects(box); }));
    return paintings;
}

// The part of a painted area that an opaque box covers is painted apart, so that what the box hides, such as light
// turning behind a band, is left out there. A masked drawing is painted again in each part that it reaches into, each
// time through layers of its own, which can cost more than the box saves: a split that would paint a mask more often,
// as around the lobby's game tiles, whose masked shapes reach past their opaque middles, is not made.
std::vector<Rect> splitByOpaque(std::vector<Rect> areas, std::vector<Rect> opaque, const std::vector<Rect>& masked) {
    std::ranges::stable_sort(opaque, std::greater{}, [](const Rect& box) { return box.width * box.height; });
    if (opaque.size() > MOST_OPAQUE_SPLITS) opaque.resize(MOST_OPAQUE_SPLITS);
    for (const Rect& cover : opaque) {
        std::vector<Rect> split;
        for (const Rect& area : areas) {
            const Rect inner = area.intersection(cover);
            if (inner.width * inner.height < LEAST_SPLIT_PIXELS || inner == area) {
                split.push_back(area);
                continue;
            }
            split.push_back(inner);
            if (inner.y > area.y) split.emplace_back(area.x, area.y, area.width, inner.y - area.y);
            if (inner.top() < area.top()) split.emplace_back(area.x, inner.top(), area.width, area.top() - inner.top());
            if (inner.x > area.x) split.emplace_back(area.x, inner.y, inner.x - area.x, inner.height);
            if (inner.right() < area.right())
                split.emplace_back(inner.right(), inner.y, area.right() - inner.right(), inner.height);
        }
        if (maskedPaintings(split, masked) > maskedPaintings(areas, masked)) continue;
        areas = std::move(split);
    }
    return areas;
}

// Design units, upwards, to the pixels of a box, downwards.
Transform toPixels(float density, const Rect& box) {
    return {.a = density, .d = -density, .tx = box.x, .ty = box.top()};
}

Image paintImage(Size size, float density, const std::function<void(Canvas&)>& paint) {
    const Rect box{0, 0, std::max(1.f, std::round(size.width * density)),
                   std::max(1.f, std::round(size.height * density))};
    return theRenderer->drawImage(static_cast<int>(box.width), static_cast<int>(box.height), [&] {
        Canvas canvas(*theRenderer, toPixels(density, box), box);
        paint(canvas);
    });
}

// The allocator keeps what pictures freed in the middle of its heaps, for its next allocations, where it stays
// resident: with a scene's pictures gone, those pages go back to the system (about 25 MB in the lobby, after the
// login screen and the first login's gift). Frames in between reuse what they freed, as before.
void giveBackFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace

EventBus& engineBus() { return theDirector->_bus; }

Director::Director() = default;

Director::~Director() {
    shutDown();
    _scenes.clear();
    _overlay = nullptr;
    destroyOrphans();
}

void Director::start() {
    _overlay = create<Layer>();
    _scenes.emplace_back(create<Scene>());
    for (Node* root : std::array<Node*, 2>{_overlay, runningScene()}) {
        root->enterTree();
        root->finishTransition();
    }
}

void Director::shutDown() {
    for (const auto& scene : std::vector(_scenes.rbegin(), _scenes.rend())) {
        scene->exitTree();
        scene->cleanupTree();
    }
    if (_overlay) _overlay->removeAllChildren();
    _nextScene = nullptr;
    _sceneChange = SceneChange::None;
    _scenes = {create<Scene>()};
    destroyOrphans();
}

void Director::setVisibleSize(Size size) {
    if (std::exchange(_visibleSize, size) == size) return;
    for (const auto& scene : std::vector(_scenes)) scene->notifyScreenResized();
    _overlay->notifyScreenResized();
    EVENT_SCREEN_RESIZED.send();
    invalidate();
}

void Director::replaceScene(Scene* scene) {
    if (!scene || !scene->isAlive() || scene == runningScene()) return;
    _nextScene = scene;
    _sceneChange = SceneChange::Replace;
}

bool Director::changeScene() {
    const SceneChange change = std::exchange(_sceneChange, SceneChange::None);
    if (change == SceneChange::None) return false;
    const Held<Scene> next = std::exchange(_nextScene, nullptr);
    runningScene()->exitTree();
    runningScene()->cleanupTree();
    _scenes.pop_back();
    if (next) _scenes.push_back(next);
    if (runningScene()->contentSize() != _visibleSize) runningScene()->notifyScreenResized();
    runningScene()->enterTree();
    runningScene()->finishTransition();
    log::debug("Showing {}", className(runningScene()));
    invalidate();
    EVENT_SCENE_CHANGED.send();
    return true;
}

void Director::decodeUntilShown() {
    _sceneDecoding = SceneDecoding::Building;
    thePictures->decodeAhead(true);
}

void Director::tick(double elapsed) {
    // The frame after the scene's first has been drawn, when the window shows one.
    if (_sceneDecoding == SceneDecoding::Drawing) {
        _sceneDecoding = SceneDecoding::None;
        thePictures->decodeAhead(false);
        _purgeDue = true;
    } else if (_sceneDecoding == SceneDecoding::Entered) {
        _sceneDecoding = SceneDecoding::Drawing;
    }
    // The old scene's pictures go once the new one's first frame has been drawn, which has no time to wait for their
    // memory to be given back, and the memory in the frame after that.
    if (std::exchange(_trimDue, false)) giveBackFreedMemory();
    if (std::exchange(_purgeDue, false)) {
        purgeUnused(false);
        _trimDue = true;
    }
    theLoop->advance(elapsed);
    advanceTasks(elapsed);
    const bool sceneChanged = changeScene();
    if (_sceneDecoding == SceneDecoding::Building) {
        _sceneDecoding = sceneChanged ? SceneDecoding::Entered : SceneDecoding::None;
        if (!sceneChanged) thePictures->decodeAhead(false);
    }
    destroyOrphans();
    _purgeDue = sceneChanged && _sceneDecoding != SceneDecoding::Entered;
    // Those of the dialogs that closed go in a while.
    if ((_sincePurge += elapsed) >= PURGE_SECONDS - TIME_TOLERANCE) purgeUnused();
}

void Director::purgeUnused(bool trim) {
    _sincePurge = 0;
    thePictures->purgeUnused();
    theRenderer->releaseScratch();
    if (trim) giveBackFreedMemory();
}

// What a page over the whole screen hides waits, its timers and actions with it, until the page goes.
void Director::advanceTasks(double elapsed) {
    if (_coverAt != _changes) {
        const Rect screen{{}, _visibleSize};
        _cover = coverWithin(*_overlay, {}, screen, COVER_DEPTH);
        if (!_cover) _cover = coverWithin(*runningScene(), {}, screen, COVER_DEPTH);
        _coverAt = _changes;
    }
    const Node* cover = _cover;
    for (std::size_t index = 0, count = _busy.size(); index < count; ++index)
        if (_busy[index]->_running && !(cover && drawnBefore(*_busy[index], *cover)))
            _busy[index]->advanceTasks(elapsed);
    std::erase_if(_busy, [](Node* node) { return !(node->_listedAsBusy = !node->_tasks.empty()); });
}

double Director::untilDue() const {
    if (_sceneChange != SceneChange::None || !_orphans.empty() || _purgeDue || _trimDue || firstFrameNext()) return 0;
    // A change since the cover was looked for may have uncovered what it hid.
    const Node* cover = _coverAt == _changes ? _cover : nullptr;
    double soonest = std::max(0.0, PURGE_SECONDS - _sincePurge);
    for (const Node* node : _busy)
        if (!(cover && drawnBefore(*node, *cover)))
            if (const auto due = node->untilDue()) soonest = std::min(soonest, *due);
    return soonest;
}

void Director::adoptOrphan(Node* node) {
    if (!std::exchange(node->_listedAsOrphan, true)) _orphans.push_back(node);
}

void Director::destroyOrphans() {
    const auto unwanted = [](const Node* node) { return !node->_parent && node->_holds == 0; };
    while (!_orphans.empty()) {
        const std::vector<Node*> batch = std::exchange(_orphans, {});
        for (Node* node : batch)
            if (unwanted(node)) node->cleanupTree();
        for (Node* node : batch) {
            node->_listedAsOrphan = false;
            if (!unwanted(node)) continue;
            // A destructor earlier in the batch may have let go of a node that has not been cleaned up yet.
            if (node->_cleanedUp)
                delete node;
            else
                adoptOrphan(node);
        }
    }
}

// The running scene's own change is measured when the frame is painted: if it only moved, what is painted of it is
// moved along, and what lies within it is damaged where it changed within the scene.
void Director::damage(const Node& node) {
    ++_changes;
    if (_wholeScreen) return;
    _changedWhileMeasuring = _changedWhileMeasuring || _measuring;
    if (std::exchange(node._listedAsDamaged, true)) return;
    // A node changed while the frame is measured, as a row arranged as it is drawn moves its items, changed where the
    // frame already is: its old place is not moved along with the scene any more.
    if (_measuring)
        damageInk(node, _damage);
    else if (&node != runningScene())
        damageInk(node, node.isWithin(_overlay) ? _damage : _sceneDamage);
    _damaged.push_back(&node);
}

// By the node's own pieces and its children's boxes, so that a node with scattered pieces damages only those; a node
// with more children than that, such as a grid, by the box around them all.
void Director::damageInk(const Node& node, PixelArea& damage) {
    damage.add(node._ownInk);
    if (node._children.size() > NODE_INK_BOXES) return damage.add(node._ink);
    for (const Node* child : node._children) damage.add(child->_ink);
}

void Director::forgetDamage() {
    for (const Node* node : _damaged) node->_listedAsDamaged = false;
    _damaged.clear();
    _damage.clear();
    _sceneDamage.clear();
}

Vec2 Director::sceneSnap(float density) const {
    const Transform& place = runningScene()->transform();
    if (place.a != 1 || place.d != 1 || place.b != 0 || place.c != 0 || density <= 0) return {};
    const auto snapped = [density](float units) { return std::round(units * density) / density - units; };
    return {snapped(place.tx), snapped(place.ty)};
}

void Director::noteDimmer(Node& node) {
    if (std::ranges::none_of(_dimmers, [&node](const Weak<Node>& known) { return known.get() == &node; }))
        _dimmers.emplace_back(&node);
}

void Director::setDimsShown(bool shown) {
    _dimsShown = shown;
    _dimsAt.reset();
    invalidate();
}

void Director::findYieldingDims() {
    if (_dimsAt == _changes) return;
    _dimsAt = _changes;
    std::erase_if(_dimmers, [](const Weak<Node>& dimmer) { return !dimmer; });
    const Rect screen = Rect{{}, _visibleSize}.grown(-1);
    _yieldingDims.clear();
    for (const Weak<Node>& dimmer : _dimmers) {
        const Node& dim = *dimmer.get();
        if (!dim.dims() || !dim.isShown()) continue;
        const Rect box = dim.worldBox();
        if (box.x <= screen.x && box.y <= screen.y && box.right() >= screen.right() && box.top() >= screen.top())
            _yieldingDims.push_back(&dim);
    }
    if (!_dimsShown || _yieldingDims.empty()) return;
    const Node* topmost = *std::ranges::max_element(
        _yieldingDims, [](const Node* one, const Node* other) { return paintsAfter(*other, *one); });
    std::erase(_yieldingDims, topmost);
}

void Director::drawScreen(Canvas& canvas, float density) {
    findYieldingDims();
    const Vec2 snap = sceneSnap(density);
    // The black behind the scene shows only where nothing of it hides what is painted.
    if (snap != Vec2{} || !canvas.childCovers(*runningScene())) canvas.fillRect({{}, _visibleSize}, BLACK);
    if (snap != Vec2{})
        canvas.transformed(Transform::translation(snap), [&] { canvas.drawNode(*runningScene()); });
    else
        canvas.drawNode(*runningScene());
    canvas.drawNode(*_overlay);
}

bool Director::followSceneMove(const Rect& box, float density) {
    Scene& scene = *runningScene();
    if (!scene._listedAsDamaged || !_paintedScene) return false;
    const Transform& now = scene.transform();
    const auto& [was, color] = *_paintedScene;
    const auto movesAlone = [](const Transform& place) {
        return place.a == 1 && place.d == 1 && place.b == 0 && place.c == 0;
    };
    if (color != scene._color || !movesAlone(now) || !movesAlone(was)) return false;
    const auto onPixels = [density](float units) { return std::round(units * density); };
    // Downwards in the window.
    const Vec2 moved{onPixels(now.tx) - onPixels(was.tx), onPixels(was.ty) - onPixels(now.ty)};
    if (moved == Vec2{} || std::abs(moved.x) >= box.width || std::abs(moved.y) >= box.height ||
        !theRenderer->shiftFrame(box, static_cast<int>(moved.x), static_cast<int>(moved.y)))
        return false;
    scene._listedAsDamaged = false;
    std::erase(_damaged, &scene);
    // What was painted of the scene, and what was to be painted again of it, now lies where the scene moved.
    const auto shifted = [&moved](const Rect& ink) {
        return ink.empty() ? ink : Rect{ink.x + moved.x, ink.y + moved.y, ink.width, ink.height};
    };
    _sceneDamage.shift(moved);
    const auto follow = [&](Node& node, const auto& inner) -> void {
        node._ownInk.shift(moved);
        node._ink = shifted(node._ink);
        for (Node* child : node._children) inner(*child, inner);
    };
    follow(scene, follow);
    // What the overlay painted was moved too, and is painted again where it was and where it went; so is what the
    // scene uncovered at the edges.
    for (const Rect& ink : _overlay->_ownInk.boxes()) _damage.add(ink), _damage.add(shifted(ink));
    for (const Node* child : _overlay->_children) _damage.add(child->_ink), _damage.add(shifted(child->_ink));
    if (moved.x > 0) _damage.add({box.x, box.y, moved.x, box.height});
    if (moved.x < 0) _damage.add({box.right() + moved.x, box.y, -moved.x, box.height});
    if (moved.y > 0) _damage.add({box.x, box.y, box.width, moved.y});
    if (moved.y < 0) _damage.add({box.x, box.top() + moved.y, box.width, -moved.y});
    return true;
}

// A frame that changed only in places is first measured, which tells every node where it now paints, and then painted
// again within the boxes around the places of the damaged nodes, before and after.
bool Director::render() {
    // A scene built and entered in this frame draws its first in the next, the window keeping the last picture
    // meanwhile: each frame then does half the work.
    if (firstFrameNext() || !needsRedraw()) return false;
    const Rect box = theRenderer->screenBox(_visibleSize);
    const float density = box.height / _visibleSize.height;
    const Transform pixels = toPixels(density, box);
    const Scene& scene = *runningScene();
    const auto notePaintedScene = [&] { _paintedScene = {scene.transform(), scene._color}; };
    if (std::exchange(_wholeScreen, false) || !theRenderer->keepsFrame()) {
        theRenderer->drawFrame(true, [&] {
            Canvas canvas(*theRenderer, pixels, box);
            canvas.recordInk(_damage, false);
            drawScreen(canvas, density);
        });
        forgetDamage();
        notePaintedScene();
        _painted = {box};
        return true;
    }
    // A scene moved within the kept frame changed all of its pixels, which go to the display whole.
    const bool moved = followSceneMove(box, density);
    if (!moved && scene._listedAsDamaged) damageInk(scene, _sceneDamage);
    _damage.add(_sceneDamage);
    // A node that changes as it is measured, as a row that arranges its items as it is drawn and so changes its own
    // size and place, was measured where it was: the frame is measured again, so that it is painted where it now is.
    std::vector<Rect> opaque;
    std::vector<Rect> masked;
    _measuring = true;
    for (int pass = 0; pass < MOST_MEASURES; ++pass) {
        _changedWhileMeasuring = false;
        opaque.clear();
        masked.clear();
        Canvas measure(*theRenderer, pixels, box);
        measure.recordInk(_damage, true);
        measure.recordOpaque(opaque);
        measure.recordMasked(masked);
        drawScreen(measure, density);
        if (!_changedWhileMeasuring) break;
    }
    _measuring = false;
    for (const Node* node : _damaged) damageInk(*node, _damage);
    std::vector<Rect> areas = splitByOpaque(_damage.boxes(box), std::move(opaque), masked);
    forgetDamage();
    notePaintedScene();
    _painted = std::move(areas);
    if (_painted.empty()) return false;
    theRenderer->drawFrame(
        false,
        [&] {
            for (const Rect& area : _painted) {
                Canvas canvas(*theRenderer, pixels, area);
                canvas.skipUnpainted();
                drawScreen(canvas, density);
            }
        },
        moved ? std::span<const Rect>() : std::span<const Rect>(_painted));
    return true;
}

void Director::rehearse(Node& node) { rehearse(node, false); }

void Director::decodeAhead(Node& node) { rehearse(node, true); }

void Director::rehearse(Node& node, bool onThreads) {
    const Rect box = theRenderer->screenBox(_visibleSize);
    theRenderer->rehearse([&] {
        Canvas canvas(*theRenderer, toPixels(box.height / _visibleSize.height, box), box);
        if (onThreads)
            canvas.decodeAhead();
        else
            canvas.rehearse();
        canvas.drawNode(node);
    });
}

Image Director::capture(float pixelsPerUnit) {
    return paintImage(_visibleSize, pixelsPerUnit,
                      [this, pixelsPerUnit](Canvas& canvas) { drawScreen(canvas, pixelsPerUnit); });
}

Image Director::capture(Node& node, float pixelsPerUnit) {
    return paintImage(node.contentSize(), pixelsPerUnit, [&node](Canvas& canvas) {
        canvas.transformed(node.transform().inverse(), [&] { canvas.drawNode(node); });
    });
}

}  // namespace qx
