// An element of the scene graph. Make one with create<T>(...) or parent->add<T>(...), never with new.
// Its parent owns it; a node that has no parent when the frame ends is destroyed, unless a Held keeps it.
// Removal ends a node as an Owner at once (callbacks stop, Weak handles read null), but its memory stays valid until
// the frame ends, so a screen may close itself anywhere: in a handler, in onCreate, in onExit.
#pragma once

#include "base/Callback.h"
#include "base/Loop.h"
#include "engine/Action.h"
#include "engine/Geometry.h"
#include "engine/PixelArea.h"
#include "engine/Touch.h"

#include <string>
#include <string_view>
#include <vector>

namespace qx {

class Canvas;

template <class T, class... Args>
T* create(Args&&... args);

class Node : public Owner {
public:
    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // The tree. Children are drawn by rising z-order, then in the order of adding; those below 0 behind their parent.
    // Adding null, or a node that closed itself while it was created, does nothing.
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    template <class T = Node, class... Args>
    T* add(Args&&... args) {
        T* child = create<T>(std::forward<Args>(args)...);
        addChild(child);
        return child;
    }
    // Final, unless a Held keeps the node. To move a node, add it to its new parent instead.
    void removeFromParent();
    void removeAllChildren();
    void removeChildByName(std::string_view name);
    void removeChildByTag(int tag);

    Node* parent() const { return _parent; }
    // Copy it before a loop that adds or removes.
    const std::vector<Node*>& children() const { return _children; }
    Node* childByName(std::string_view name) const;
    Node* childByTag(int tag) const;
    // This node or the nearest descendant with the name; null when there is none. "a/b" looks for b below a.
    Node* seekChildByName(std::string_view name);
    // Whether this is the given node or one of its descendants.
    bool isWithin(const Node* ancestor) const;
    // Between onEnter and onExit.
    bool isRunning() const { return _running; }

    const std::string& name() const { return _name; }
    void setName(std::string_view name) { _name = name; }
    int tag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }
    int zOrder() const { return _zOrder; }
    void setZOrder(int zOrder);

    // Placement. The position is that of the anchor point, measured from the parent's bottom left corner.
    Vec2 position() const { return _position; }
    void setPosition(Vec2 position);
    void setPosition(double x, double y) { setPosition({x, y}); }
    void setPositionX(double x) { setPosition(x, _position.y); }
    void setPositionY(double y) { setPosition(_position.x, y); }
    Vec2 anchorPoint() const { return _anchor; }
    void setAnchorPoint(Vec2 anchor);
    Size contentSize() const { return _size; }
    void setContentSize(Size size);
    float scale() const { return _scale.x; }
    float scaleX() const { return _scale.x; }
    float scaleY() const { return _scale.y; }
    void setScale(double scale) { setScale(scale, scale); }
    void setScale(double across, double up);
    void setScaleX(double across) { setScale(across, _scale.y); }
    void setScaleY(double up) { setScale(_scale.x, up); }
    float rotation() const { return _rotation; }
    void setRotation(double clockwiseDegrees);
    Vec2 skew() const { return _skew; }
    void setSkew(Vec2 degrees);

    Rect bounds() const { return {{}, _size}; }
    // In the parent's space, and on the screen.
    Rect boundingBox() const;
    Rect worldBox() const;
    Vec2 convertToWorldSpace(Vec2 local) const;
    Vec2 convertToNodeSpace(Vec2 world) const;
    const Transform& transform() const;
    Transform worldTransform() const;

    // Appearance. Opacity reaches the children unless switched off; colour only when switched on.
    bool isVisible() const { return _visible; }
    void setVisible(bool visible);
    // Running, and visible together with all its ancestors.
    bool isShown() const;
    int opacity() const { return _color.a; }
    void setOpacity(int opacity);
    Color color() const { return _color.withAlpha(255); }
    void setColor(Color tint);
    void setCascadeOpacityEnabled(bool enabled);
    // Whether its opacity fades its children too; a colour layer's is only its own.
    bool cascadesOpacity() const { return _cascadeOpacity; }
    void setCascadeColorEnabled(bool enabled);
    // Children are neither drawn nor touched outside this node's bounds.
    bool clipsChildren() const { return _clipsChildren; }
    void setClipsChildren(bool clips);

    // Actions and timers advance only while the node is running and not paused, and end with it.
    void runAction(const Action& action);
    void stopAllActions();
    void stopActionByTag(int tag);
    bool hasAction(int tag) const;
    bool hasActions() const;
    // Timers are not actions: stopAllActions leaves them. An interval of 0 means every frame, and the function may
    // take the seconds since its last run.
    template <class F>
    TimerId after(double delay, F function) {
        return addTimer({this, std::move(function)}, delay, false);
    }
    template <class F>
    TimerId every(double interval, F function) {
        return addTimer({this, std::move(function)}, interval, true);
    }
    // Runs on every frame that there is, as every(0, ...) does, but the frame loop waits for it only while busy()
    // holds: work that keeps up with what is drawn, such as a layout, needs no frames of its own.
    template <class B, class F>
    TimerId eachFrame(B busy, F function) {
        return addTimer({this, std::move(function)}, 0, true, {this, std::move(busy)});
    }
    void cancel(TimerId timer);
    void cancelTimers();
    bool isPaused() const { return _paused; }
    void setPaused(bool paused) { _paused = paused; }

    // Input goes to shown nodes, topmost first. A touch-enabled node claims the touches that hit it and, unless told
    // otherwise, swallows them; so a plain Layer with touch enabled is a cover.
    bool isTouchEnabled() const { return _touchEnabled; }
    void setTouchEnabled(bool enabled) { _touchEnabled = enabled; }
    bool swallowsTouches() const { return _swallowsTouches; }
    void setSwallowTouches(bool swallow) { _swallowsTouches = swallow; }
    // Enables touch and stands in for handleTouch, for nodes that need no class of their own.
    void setTouchHandler(Callback<bool(const Touch&)> handler);
    // Stands in for onBackKey.
    void setBackKeyHandler(Callback<bool()> handler) { _backKeyHandler = std::move(handler); }
    // Whether a point of the screen is on this node: by default, within its bounds.
    virtual bool hitTest(Vec2 world) const;

    // Whether, at full opacity, it hides everything drawn before it within its bounds.
    bool paintsOver() const { return fillsBounds(); }

    // Runs once, just after the node's own onExit.
    void whenExits(Callback<> function) { _exitHooks.push_back(std::move(function)); }

    // For tools: the words that this node itself shows, and whether its box cuts them off; where in its own space
    // they lie, and the lines that they are broken into.
    virtual std::string displayedText() const { return {}; }
    virtual bool isTextCutOff() const { return false; }
    virtual Rect textBox() const { return bounds(); }
    virtual std::vector<std::u32string> textLines() const { return {}; }

protected:
    // The second step of construction: virtual calls work and the node may remove itself.
    virtual void onCreate() {}
    // Children hear of these four before their parent.
    virtual void onEnter() {}
    virtual void onEnterTransitionFinish() {}
    virtual void onExit() {}
    virtual void onCleanup() {}
    // Just before onEnter and onExit, for base classes that leave those two to their subclasses.
    virtual void beforeEnter() {}
    virtual void beforeExit() {}
    virtual void onContentSizeChanged() {}
    virtual void onParentResized() {}
    // The window changed shape; parents hear of it first.
    virtual void onScreenResized() {}

    // Paints this node in its own space. Call invalidate() whenever the result would differ, so that the screen paints
    // again where the node was and where it is now.
    virtual void draw(Canvas&) {}
    // Paints the node and its children; override it to wrap them in an effect.
    virtual void drawTree(Canvas& canvas);
    // Whether draw() paints every pixel of the bounds in the node's colour, so that at full opacity nothing drawn
    // before it shows there.
    virtual bool fillsBounds() const { return false; }
    // Whether it paints a see-through dark colour over all its bounds, as the cover under a dialog does; a node that
    // may do so tells the director (noteDimmer).
    virtual bool dims() const { return false; }
    // Whether, at full opacity, its drawing hides all that was drawn before it within the bounds: a colour that fills
    // them, or a picture whose every pixel is opaque stretched over them.
    virtual bool hidesBounds() const { return fillsBounds(); }
    // The part of the bounds that its drawing, at full opacity, hides all that was drawn before it within: all of them
    // where it hides them, or the opaque body of a picture with soft or round edges.
    virtual Rect opaqueBox() const { return hidesBounds() ? bounds() : Rect{}; }
    // Whether the children are drawn where they are placed, with no clip, mask or drawing transform of this node's.
    virtual bool drawsChildrenPlainly() const { return !_clipsChildren; }
    void invalidate() const;

    // For Began, the answer tells whether the node claims the touch and wants the other phases.
    virtual bool handleTouch(const Touch& touch);
    // Sees every phase of a touch that a descendant has claimed. Answering true to a move cancels the touch for the
    // descendant and sends the rest, from that move on, to this node's handleTouch.
    virtual bool interceptTouch(const Touch&) { return false; }
    // These answer true to stop the input from going further. The wheel's notches are positive away from the player.
    virtual bool onBackKey();
    virtual bool onWheel(Vec2 /*notches*/) { return false; }
    // For the node that has the keyboard (Input::setFocus). The composition is the input method's unfinished text.
    virtual void onTextInput(std::string_view) {}
    virtual void onTextComposition(std::string_view) {}
    virtual void onKey(Key) {}
    virtual void onFocusLost() {}

private:
    template <class T, class... Args>
    friend T* create(Args&&... args);
    friend class Canvas;
    friend class Director;
    friend class Hold;
    friend class Input;
    struct Task;

    void finishCreation();
    void insertChild(Node* child);
    void leaveParent();
    void noteVanishing() const;
    void enterTree();
    void finishTransition();
    void exitTree();
    void cleanupTree();
    void notifyScreenResized();
    void moved();
    TimerId addTimer(Callback<void(double)> function, double interval, bool repeats, Callback<bool()> busy = nullptr);
    void addTask(std::shared_ptr<Task> task);
    void advanceTasks(double elapsed);
    // The time until a task of the node has work: 0 while an action runs, nothing when no task waits.
    std::optional<double> untilDue() const;

    Node* _parent = nullptr;
    std::vector<Node*> _children;
    std::string _name;
    int _tag = -1;
    int _zOrder = 0;
    int _holds = 0;

    Vec2 _position;
    Vec2 _anchor;
    Size _size;
    Vec2 _scale{1, 1};
    Vec2 _skew;
    float _rotation = 0;
    Color _color;
    mutable Transform _transform;
    // What the node painted in the screen's last frame, in its pixels: by itself, and together with its descendants.
    PixelArea _ownInk{NODE_INK_BOXES};
    Rect _ink;

    std::vector<std::shared_ptr<Task>> _tasks;
    std::vector<Callback<>> _exitHooks;
    Callback<bool(const Touch&)> _touchHandler;
    Callback<bool()> _backKeyHandler;

    mutable bool _transformStale = false;
    mutable bool _listedAsDamaged = false;
    bool _visible = true;
    double _shownAt = 0;  // frame time of the last entering or showing: what went in the same frame was never seen
    bool _cascadeOpacity = true;
    bool _cascadeColor = false;
    bool _clipsChildren = false;
    bool _paused = false;
    bool _touchEnabled = false;
    bool _swallowsTouches = true;
    bool _running = false;
    bool _entered = false;
    bool _transitionFinished = false;
    bool _cleanedUp = false;
    bool _everAdded = false;
    bool _listedAsOrphan = false;
    bool _listedAsBusy = false;
};

template <class T, class... Args>
T* create(Args&&... args) {
    T* node = new T(std::forward<Args>(args)...);
    static_cast<Node*>(node)->finishCreation();
    return node;
}

// The part of Held that does not depend on the node's type.
class Hold {
public:
    Hold(Node* node = nullptr);
    Hold(const Hold& other) : Hold(other._node) {}
    Hold& operator=(Hold other);
    ~Hold();

protected:
    Node* _node;
};

// Keeps a node alive outside the tree: a template to clone, a row waiting to be used again.
template <class T>
class Held : Hold {
public:
    Held() = default;
    Held(T* node) : Hold(node) {}

    T* get() const { return static_cast<T*>(_node); }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
};

}  // namespace qx
