// What a node paints with in Node::draw. Coordinates are the node's own; its opacity and tint are applied for it.
#pragma once

#include "engine/Geometry.h"
#include "engine/Picture.h"
#include "engine/PixelArea.h"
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
    // A mesh drawn much smaller than its picture may take a smaller copy where the renderer shrinks badly. A mesh in
    // one piece, such as a sliced picture, paints one box; scattered quads, such as particles, each their own.
    void drawMesh(const Picture& picture, std::span<const MeshPoint> points, bool additive = false, float shrink = 1,
                  bool onePiece = false);
    // The first line stands at the top of the box; lines are aligned within its width and not clipped.
    void drawText(const TextBlock& text, const Rect& box, TextAlign align = TextAlign::Left);
    // Paints a node and its descendants, placed in the current space.
    void drawNode(Node& node);

    void transformed(const Transform& transform, const std::function<void()>& paint);
    void clipped(const Rect& box, const std::function<void()>& paint);
    // Shows the content only where the mask is opaque, or, inverted, only where it is not.
    // A mask that is upright and fills the clip where it is drawn is cheaper.
    void masked(const std::function<void()>& mask, bool inverted, const std::function<void()>& content,
                bool maskFillsClip = false);
    // Whether what is drawn in the given space, within the current one, stands upright on the screen's pixels.
    bool isUpright(const Transform& inner) const;

    // Whether the child, drawn now, would hide everything within the clip that its parent has drawn before it.
    bool covers(const Node& child) const;
    // Whether one of the node's children, drawn now within it, would hide everything within the clip.
    bool childCovers(const Node& parent) const;
    bool hidesClip(const Node& node, const Transform& outer, std::uint8_t inherited, int depth) const;

    // Whether any of the box can be seen; lets long content skip what is scrolled away.
    bool isVisible(const Rect& box) const;

    // For the screen's frame: notes on each node where it paints, and adds to the damage where that changed without
    // the node saying so. When only measuring, nothing is painted.
    void recordInk(PixelArea& damage, bool measureOnly);
    // While measuring, notes the boxes (in pixels) that opaque nodes hide everything drawn before them within, in the
    // order that they are drawn.
    void recordOpaque(std::vector<Rect>& opaque);
    // While measuring, notes the boxes (in pixels) within which masked drawings are painted.
    void recordMasked(std::vector<Rect>& masked);
    // For a part of a frame that has just been measured: leaves out the nodes that paint nothing within the clip.
    void skipUnpainted() { _skipsUnpainted = true; }
    // For a drawing that shows nothing and only makes pictures ready: a node that draws nothing yet, such as an
    // emitter before its first particle, hands what it will draw with to prepare().
    void rehearse() { _rehearses = true; }
    bool rehearses() const { return _rehearses; }
    // For a rehearsal that only starts decoding, on threads, every picture met at every size, and draws no text.
    void decodeAhead() { _rehearses = _decodesAhead = true; }
    void prepare(const Picture& picture);

private:
    void quad(const Picture& picture, const Rect& box, const Rect& place, Color top, Color bottom, bool additive);
    // The same without its ink, which the caller keeps, for a box that the caller found visible.
    void paintQuad(const Picture& picture, const Rect& box, const Rect& place, Color top, Color bottom, bool additive);
    void drawGlyphs(const TextBlock& text, const Rect& box, TextAlign align, bool outline);
    void addInk(const Rect& pixels);
    void prepareSmaller(const Picture& picture, float shrink);
    void noteInk(Node& node, const PixelArea& own, const Rect& withDescendants);
    void noteOpaque(const Node& node);

    Renderer& _renderer;
    Transform _toPixels;
    float _screenDensity;
    Rect _clip;
    Color _tint;
    Color _childTint;
    struct Ink {
        PixelArea own{NODE_INK_BOXES};
        Rect withDescendants;
    };
    // One for each node being painted, the innermost last; kept from node to node to spare allocations.
    std::vector<Ink> _inks;
    std::size_t _inkDepth = 0;
    PixelArea* _damage = nullptr;
    std::vector<Rect>* _opaque = nullptr;
    std::vector<Rect>* _masked = nullptr;
    // Within a node that is damaged, whose boxes before and after cover those of all its descendants.
    int _damagedAncestors = 0;
    bool _measureOnly = false;
    bool _skipsUnpainted = false;
    bool _rehearses = false;
    bool _decodesAhead = false;
};

}  // namespace qx
