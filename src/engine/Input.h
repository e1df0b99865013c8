// Hands touches, the wheel, the back key and typed text to the nodes. The window feeds it, and so do the tools.
#pragma once

#include "base/Singleton.h"
#include "engine/Node.h"

namespace qx {

class Input {
public:
    // Aimed, the press is meant for what stands there now, as the tools' taps on a named target are.
    void touchDown(Vec2 point, bool aimed = false);
    void touchMove(Vec2 point);
    void touchUp(Vec2 point);
    void cancelTouch();
    // Goes to the topmost node under the point that takes it, and not through one that swallows touches.
    void wheel(Vec2 point, Vec2 notches);
    void backKey();

    void text(std::string_view typed);
    void composition(std::string_view unfinished);
    void key(Key key);
    // A touch that starts outside the focused node takes the focus away.
    void setFocus(Node* node);
    Node* focus() const { return _focus; }

    // The nodes that claimed the touch in progress, topmost first.
    const std::vector<Weak<Node>>& claimants() const { return _claimants; }
    // The shown nodes that the point is not clipped from, topmost first; all shown nodes without a point.
    static std::vector<Node*> shownNodes(std::optional<Vec2> point = {});

    // A press aimed at a control that has just gone would land on whatever took its place, so a touch that begins
    // where something that takes touches was hidden or removed moments before reaches nothing, unless what takes it
    // stood over the control that went.
    static constexpr double VANISH_GUARD = 0.3;
    // Called as the node is hidden or leaves the tree, while it is still shown.
    void noteVanishing(const Node& node);
    bool guards(Vec2 point) const;

private:
    void advance(TouchPhase phase, Vec2 point);
    Node* offerToAncestors(Node* claimant);

    struct Vanished {
        std::vector<Rect> boxes;
        std::vector<Weak<Node>> above;  // what takes touches over the boxes, drawn over what went
        double at;
    };

    Touch _touch;
    std::vector<Vanished> _vanished;
    std::vector<Weak<Node>> _claimants;
    Weak<Node> _focus;
};

inline Singleton<Input> theInput;

}  // namespace qx
