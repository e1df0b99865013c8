// What a node paints with in Node::draw. Coordinates are the node's own; its opacity and tint are applied for it.
#pragma once

#include "engine/Geometry.h"
#include "engine/Picture.h"
#include "engine/TextBlock.h"

#include <functional>
#include <span>

namespace qx {

class Node;
class Renderer;

struct Paint {
    Color tint;
    bool additive = false;
    bool flipX = false;
    bool flipY = false;
};

// The place in the picture goes from (0, 0) at its bottom left to (1, 1).
struct MeshPoint {
    Vec2 position;
    Vec2 place;
    Color color;
};

class Canvas {
public:
    // toPixels maps the screen's design units to the target's pixels, whose origin is at the top left.
    Canvas(Renderer& renderer, const Transform& toPixels, const Rect& clipPixels);

    void fillRect(const Rect& box, Color color) { fillRect(box, color, color); }
    void fillRect(const Rect& box, Color top, Color bottom);
    void fillRoundRect(const Rect& box, float radius, Color color);
    void drawLine(Vec2 from, Vec2 to, float width, Color color);
    // An empty picture draws nothing.
    void drawPicture(const Picture& picture, const Rect& box, const Paint& paint = {});
    void drawNineSlice(const Picture& picture, const Rect& box, const Insets& insets, const Paint& paint = {});
    // Three points a triangle; with an empty picture, in plain colours.
    void drawMesh(const Picture& picture, std::span<const MeshPoint> points, bool additive = false);
    // The first line stands at the top of the box; lines are aligned within its width and not clipped.
    void drawText(const TextBlock& text, const Rect& box, TextAlign align = TextAlign::Left);
    // Paints a node and its descendants, placed in the current space.
    void drawNode(Node& node);

    void transformed(const Transform& transform, const std::function<void()>& paint);
    void clipped(const Rect& box, const std::function<void()>& paint);
    // Shows the content only where the mask is opaque, or, inverted, only where it is not.
    void masked(const std::function<void()>& mask, bool inverted, const std::function<void()>& content);

    // Whether any of the box can be seen; lets long content skip what is scrolled away.
    bool isVisible(const Rect& box) const;

private:
    void quad(const Picture& picture, const Rect& box, const Rect& place, Color top, Color bottom, bool additive);
    void drawGlyphs(const TextBlock& text, const Rect& box, TextAlign align, bool outline);

    Renderer& _renderer;
    Transform _toPixels;
    float _screenDensity;
    Rect _clip;
    Color _tint;
    Color _childTint;
};

}  // namespace qx
