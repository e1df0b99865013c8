// The stage: the running scene, the screen's size, the frame's steps, and the end of life of removed nodes.
#pragma once

#include "base/Event.h"
#include "base/Singleton.h"
#include "engine/Layer.h"
#include "engine/PixelArea.h"

namespace qx {

struct Image;

inline constexpr Size DESIGN_SIZE{1364, 768};
// The height is fixed; a window of a shape outside these widths gets black bars.
inline constexpr float MIN_SCREEN_WIDTH = 1024;
inline constexpr float MAX_SCREEN_WIDTH = 1820;

// Custom events bound to a node or any other owner: listen(EVENT_ENTER_BACKGROUND, ...) and EVENT_X.send(...).
EventBus& engineBus();
template <class... Args>
struct EngineEvent : Event<Args...> {
    using Event<Args...>::Event;
    static EventBus& bus() { return engineBus(); }
    bool send(Args... args) const { return bus().send(*this, args...); }
};

inline constexpr EngineEvent<> EVENT_ENTER_BACKGROUND{"enter background"};
inline constexpr EngineEvent<> EVENT_ENTER_FOREGROUND{"enter foreground"};
inline constexpr EngineEvent<> EVENT_SCREEN_RESIZED{"screen resized"};
// After the new scene has entered.
inline constexpr EngineEvent<> EVENT_SCENE_CHANGED{"scene changed"};

class Director {
public:
    Director();
    ~Director();

    Size visibleSize() const { return _visibleSize; }
    Vec2 center() const { return _visibleSize.center(); }
    void setVisibleSize(Size size);

    // Never null: an empty scene runs until the first replaceScene.
    Scene* runningScene() const { return _scenes.back(); }
    // Scenes change at the end of the frame; until then runningScene() is the old one and nextScene() the new one.
    void replaceScene(Scene* scene);
    Scene* nextScene() const { return _nextScene; }
    // For a scene about to be built and entered in this frame: from now until the frame that first shows it, each
    // picture that a node takes is decoded off the frame loop while the rest is built, so that the first frame
    // finds most pixels ready rather than decoding them one by one as it draws them. What it did not draw is then
    // forgotten, as is all of it when no scene was entered. The scene is drawn first in the next frame, not in the
    // one that built it.
    void decodeUntilShown();
    // Whether the scene entered in this frame waits for the next to be drawn: the frame loop then comes back at the
    // pace of frames drawn.
    bool firstFrameNext() const { return _sceneDecoding == SceneDecoding::Entered; }
    // Stays above every scene.
    Layer* overlay() const { return _overlay; }

    // Whether decorations move: looping animations and the cycles that play them again. With the host's switch of
    // screen animations off they stand still, each at its start.
    bool showsDecorations() const { return _decorations; }
    void setDecorationsShown(bool shown) { _decorations = shown; }

    double animationInterval() const { return _animationInterval; }
    void setAnimationInterval(double seconds) { _animationInterval = seconds; }
    // Asks the program to stop after this frame.
    void end(int status = 0) { _exitStatus = status; }
    std::optional<int> exitStatus() const { return _exitStatus; }

    // A dim is a see-through dark colour over the whole screen, under a dialog (Node::dims). Of the dims shown only the
    // topmost paints, so that the screen under dialogs opened over one another is dimmed once, not darker with each:
    // the dialogs below are dimmed with it. A node that may become one makes itself known.
    void noteDimmer(Node& node);
    bool yieldsDim(const Node& node) const { return std::ranges::find(_yieldingDims, &node) != _yieldingDims.end(); }
    // For tools that compare the screen with what lies under its dialogs: while off, no dim paints.
    void setDimsShown(bool shown);

    // Renders the screen, or what a node and its descendants show within its bounds, into pixels.
    Image capture(float pixelsPerUnit = 1);
    Image capture(Node& node, float pixelsPerUnit = 1);

    // Draws the node, which need not be shown, where its own place puts it on the screen, with nothing painted: the
    // pictures that it needs are decoded and handed to the renderer now, rather than in the frame that first shows
    // them.
    void rehearse(Node& node);
    // The same for a node that will show a while later: its pictures are decoded on threads of their own, at every
    // size, so that the frames that first show it, or grow it, only hand their pixels to the renderer.
    void decodeAhead(Node& node);

    // One frame: the loop's timers and answers, the actions, a change of scene, and the destruction of removed nodes.
    void tick(double elapsed);
    // The frame time until a node's action or timer, or the stage's own upkeep, has work: 0 for the next frame. What
    // a page over the whole screen hides waits with it, and so is not counted.
    double untilDue() const;
    // Paints again, in the frame that the window keeps, where anything changed, and shows it; tells whether it did.
    bool render();
    // The whole screen is painted again.
    void invalidate() {
        _wholeScreen = true;
        ++_changes;
    }
    bool needsRedraw() const { return _wholeScreen || !_damaged.empty() || !_damage.empty() || !_sceneDamage.empty(); }
    // The nodes that changed since the last frame that painted.
    const std::vector<const Node*>& damagedNodes() const { return _damaged; }
    // What the last frame that painted painted, in the window's pixels from the top left.
    const std::vector<Rect>& paintedBoxes() const { return _painted; }
    // Ends every node. The application calls it while the singletons that exit hooks use still exist.
    void shutDown();

    std::size_t nodeCount() const { return _nodeCount; }

private:
    friend class Node;
    friend class Hold;
    friend EventBus& engineBus();
    enum class SceneChange { None, Replace };

    void rehearse(Node& node, bool onThreads);
    void adoptOrphan(Node* node);
    // Where the node is now painted will be painted again, and where it is after the change.
    void damage(const Node& node);
    void damageInk(const Node& node, PixelArea& damage);
    void forgetDamage();
    void advanceTasks(double elapsed);
    // Tells whether it did.
    bool changeScene();
    void destroyOrphans();
    // Frees the pictures that no node shows, and the memory given back meanwhile, unless trim is false.
    void purgeUnused(bool trim = true);
    void drawScreen(Canvas& canvas, float density);
    // Which dims give way to the topmost, looked for again after a change.
    void findYieldingDims();
    // A scene that only moves, as a shaken table does, is drawn on whole pixels: the part of a design unit that
    // takes it there.
    Vec2 sceneSnap(float density) const;
    // Moves what the kept frame shows of the scene along with it, when only its place changed, and tells whether
    // it did; what it leaves behind is then damaged.
    bool followSceneMove(const Rect& box, float density);

    EventBus _bus;
    Size _visibleSize = DESIGN_SIZE;
    std::vector<Node*> _orphans;
    std::vector<Node*> _busy;  // nodes with actions or timers
    std::vector<const Node*> _damaged;
    PixelArea _damage;
    // Of the nodes within the running scene, which moves with it when the scene moves alone.
    PixelArea _sceneDamage;
    // Where the running scene was last painted, and in what colour.
    std::optional<std::pair<Transform, Color>> _paintedScene;
    std::vector<Rect> _painted;
    std::size_t _nodeCount = 0;
    std::uint64_t _lastTimerId = 0;
    std::vector<Held<Scene>> _scenes;
    Held<Scene> _nextScene;
    SceneChange _sceneChange = SceneChange::None;
    Held<Layer> _overlay;
    double _animationInterval = 1.0 / 60;
    std::optional<int> _exitStatus;
    bool _wholeScreen = true;
    // Counts what changed on the screen, so that the page over the whole screen is looked for again only after a
    // change.
    std::uint64_t _changes = 0;
    std::optional<std::uint64_t> _coverAt;
    const Node* _cover = nullptr;
    std::vector<Weak<Node>> _dimmers;
    std::vector<const Node*> _yieldingDims;
    std::optional<std::uint64_t> _dimsAt;
    bool _dimsShown = true;
    bool _measuring = false;  // the frame's nodes are telling where they paint
    bool _changedWhileMeasuring = false;
    bool _decorations = true;
    double _sincePurge = 0;
    bool _purgeDue = false;
    bool _trimDue = false;
    // Building until the scene is entered, which is drawn in the frame after (Drawing).
    enum class SceneDecoding { None, Building, Entered, Drawing };
    SceneDecoding _sceneDecoding = SceneDecoding::None;

    friend struct Engine;
    void start();
};

inline Singleton<Director> theDirector;

}  // namespace qx
