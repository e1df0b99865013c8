/*
 * Turns what nodes draw into premultiplied triangles in pixels and hands them to the renderer.
 * drawNode combines a node's transform and tint with those it inherits, lets the node draw itself
 * and its children through the methods here, and then puts the outer state back, so calls must
 * nest. The same walk can also record the ink of each node to find what needs repainting, list
 * opaque or masked boxes, or get pictures ready before they are shown. The cover tests at the end
 * tell a caller when earlier drawing would be hidden.
 */
#include "engine/Canvas.h"

#include "engine/Node.h"
#include "engine/Texture.h"
#include "engine/sdl/Fonts.h"
#include "engine/sdl/Renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qx {

namespace {

// Places within a picture run from 0 to 1 with y upwards, whatever its size in pixels.
constexpr Rect WHOLE{0, 0, 1, 1};
// Two triangles of three corners. drawMesh splits its damage by this count, so scattered quads
// must come as six points each.
constexpr std::size_t QUAD_VERTICES = 6;
// Chinese characters sit this far above their baseline's centre, in ems.
constexpr float BASELINE_BELOW_MIDDLE = 0.38f;
// How deep within a node the first thing that it draws is looked at, to see whether it hides the clip.
constexpr int COVER_DEPTH = 3;
// Opaque boxes smaller than this are not worth painting around.
constexpr float LEAST_OPAQUE_PIXELS = 128 * 128;

// With premultiplied colours, light that covers nothing is simply added.
Color premultiplied(Color color, bool additive) {
    // The channels are scaled by the alpha before it is dropped to 0, so additive light still
    // fades with its opacity.
    return (color * Color{color.a, color.a, color.a}).withAlpha(additive ? 0 : color.a);
}

float magnification(const Transform& transform) {
    // The longer of the two transformed unit axes: a scale of 2 by 3 gives 3, and turning it
    // changes nothing.
    return std::sqrt(std::max(transform.a * transform.a + transform.b * transform.b,
                              transform.c * transform.c + transform.d * transform.d));
}

Vertex vertex(const Picture& picture, Vec2 pixel, Vec2 place, Color color) {
    if (!picture) return {pixel, color, {}};
    const Rect& box = picture.pixels();
    const Size whole = picture.texture().size();
    // Places count upwards but texture rows count downwards, hence the subtraction from top. For a
    // box at y 10 with height 20 in a texture 100 high, place 1 gives 0.1 and place 0 gives 0.3.
    return {
        pixel, color, {(box.x + place.x * box.width) / whole.width, (box.top() - place.y * box.height) / whole.height}};
}

// The three spans of a nine-slice along one axis; borders shrink when the box is too small for them.
std::array<float, 4> cuts(float start, float length, float before, float after) {
    // Borders of 20 and 40 in a length of 30 are halved to 10 and 20, which leaves a middle of no
    // width. The lower bound avoids a division by zero when there are no borders.
    const float squeeze = std::min(1.f, length / std::max(before + after, 1e-3f));
    return {start, start + before * squeeze, start + length - after * squeeze, start + length};
}

Rect boxAround(std::span<const Vertex> vertices) {
    if (vertices.empty()) return {};
    Vec2 low = vertices.front().pixel;
    Vec2 high = low;
    for (const Vertex& vertex : vertices) {
        low = {std::min(low.x, vertex.pixel.x), std::min(low.y, vertex.pixel.y)};
        high = {std::max(high.x, vertex.pixel.x), std::max(high.y, vertex.pixel.y)};
    }
    return {low, Size(high.x - low.x, high.y - low.y)};
}

}  // namespace

// The density is taken from the starting transform and kept, so that drawGlyphs can later tell how
// far the nodes have scaled the text.
Canvas::Canvas(Renderer& renderer, const Transform& toPixels, const Rect& clipPixels)
    : _renderer(renderer), _toPixels(toPixels), _screenDensity(magnification(toPixels)), _clip(clipPixels) {
    _renderer.setClip(_clip);
}

bool Canvas::isVisible(const Rect& box) const { return _toPixels.apply(box).intersects(_clip); }

// The area is borrowed and must outlive the drawing. With measureOnly the drawing calls note their
// boxes and paint nothing.
void Canvas::recordInk(PixelArea& damage, bool measureOnly) {
    _damage = &damage;
    _measureOnly = measureOnly;
}

void Canvas::addInk(const Rect& pixels) {
    // Ink belongs to the innermost node being drawn; what is drawn outside any node is not
    // recorded.
    if (_inkDepth > 0) _inks[_inkDepth - 1].own.add(pixels);
}

void Canvas::noteInk(Node& node, const PixelArea& own, const Rect& withDescendants) {
    if (!(own == node._ownInk)) {
        // Both the old and the new place need painting when a node's ink changes. They are left
        // out for a node that is listed as damaged itself or is drawn within one that is, but the
        // new ink is stored all the same.
        if (!node._listedAsDamaged && _damagedAncestors == 0) {
            _damage->add(node._ownInk);
            _damage->add(own);
        }
        node._ownInk = own;
    }
    // Kept for the next walk, where drawNode can skip the whole branch if this box misses the
    // clip.
    node._ink = withDescendants;
}

void Canvas::recordOpaque(std::vector<Rect>& opaque) { _opaque = &opaque; }

void Canvas::recordMasked(std::vector<Rect>& masked) { _masked = &masked; }

// On whole pixels within it, so that a part of the frame painted within the box lies wholly inside.
void Canvas::noteOpaque(const Node& node) {
    const Rect box = _toPixels.apply(node.opaqueBox()).intersection(_clip);
    if (box.width * box.height < LEAST_OPAQUE_PIXELS) return;
    // Rounding goes inwards: a box from 0.4 to 300.7 is noted as 1 to 300, since its edge pixels
    // are only partly covered.
    const float left = std::ceil(box.x), top = std::ceil(box.y);
    _opaque->emplace_back(left, top, std::floor(box.right()) - left, std::floor(box.top()) - top);
}

void Canvas::quad(const Picture& picture, const Rect& box, const Rect& place, Color top, Color bottom, bool additive) {
    if (_tint.a == 0) return;
    if (_damage) {
        // Ink is noted before the visibility test, so a box outside the clip still counts as part
        // of the node's ink.
        addInk(_toPixels.apply(box));
        if (_measureOnly) return;
    }
    if (isVisible(box)) paintQuad(picture, box, place, top, bottom, additive);
}

void Canvas::paintQuad(const Picture& picture, const Rect& box, const Rect& place, Color top, Color bottom,
                       bool additive) {
    const Color upper = premultiplied(top * _tint, additive);
    const Color lower = top == bottom ? upper : premultiplied(bottom * _tint, additive);
    const Vertex a = vertex(picture, _toPixels.apply(Vec2{box.x, box.top()}), {place.x, place.top()}, upper);
    const Vertex b =
        vertex(picture, _toPixels.apply(Vec2{box.right(), box.top()}), {place.right(), place.top()}, upper);
    const Vertex c = vertex(picture, _toPixels.apply(Vec2{box.right(), box.y}), {place.right(), place.y}, lower);
    const Vertex d = vertex(picture, _toPixels.apply(box.origin()), place.origin(), lower);
    // The two triangles share the diagonal from a to c.
    const std::array corners{a, b, c, a, c, d};
    if (!picture) return _renderer.draw(nullptr, corners);
    if (_decodesAhead) return picture.texture().decodeAhead(true);
    // Screen pixels for each picture pixel, by the axis that needs more detail. Half of a 64 pixel
    // picture drawn 16 pixels wide gives 16 / 32 = 0.5. The absolute values are for flipped
    // pictures, whose place has a negative size.
    const float shrink =
        magnification(_toPixels) * std::max(std::abs(box.width / (place.width * picture.pixels().width)),
                                            std::abs(box.height / (place.height * picture.pixels().height)));
    if (_rehearses) prepareSmaller(picture, shrink);
    _renderer.draw(picture.texture().surface(_renderer, shrink), corners);
}

void Canvas::prepare(const Picture& picture) {
    if (picture && _decodesAhead) return picture.texture().decodeAhead(true);
    // The surface is asked for at full size and not drawn.
    if (picture) picture.texture().surface(_renderer, 1);
}

// What grows or shrinks on its way to the size that it is rehearsed at passes through the smaller copies too.
void Canvas::prepareSmaller(const Picture& picture, float shrink) {
    // A picture rehearsed at 0.8 also asks for its surfaces at 0.4 and 0.2.
    for (const float smaller : {shrink / 2, shrink / 4}) picture.texture().surface(_renderer, smaller);
}

void Canvas::fillRect(const Rect& box, Color top, Color bottom) { quad({}, box, WHOLE, top, bottom, false); }

void Canvas::fillRoundRect(const Rect& box, float radius, Color color) {
    // A box of 60 by 20 cannot take a radius of 15, so it gets 10 and its ends become half
    // circles.
    radius = std::min({radius, box.width / 2, box.height / 2});
    if (radius <= 0) return fillRect(box, color);
    const Picture& disc = _renderer.disc();
    const auto xs = cuts(box.x, box.width, radius, radius);
    const auto ys = cuts(box.y, box.height, radius, radius);
    // A middle column of full height, a strip on each side and four quarters of the disc tile the
    // box without overlapping; an overlap would show as a darker patch in a translucent colour.
    fillRect({xs[1], ys[0], xs[2] - xs[1], box.height}, color);
    for (const int x : {0, 1}) {
        fillRect({xs[2 * x], ys[1], radius, ys[2] - ys[1]}, color);
        for (const int y : {0, 1})
            quad(disc, {xs[2 * x], ys[2 * y], radius, radius}, {x * 0.5, y * 0.5, 0.5, 0.5}, color, color, false);
    }
}

void Canvas::drawLine(Vec2 from, Vec2 to, float width, Color color) {
    const Vec2 along = to - from;
    // Angles are clockwise while atan2 counts anticlockwise with y upwards, hence the minus: a
    // line straight up gives -90. The rectangle is then laid along the turned x axis, half its
    // width on either side.
    const float angle = -std::atan2(along.y, along.x) * 180 / std::numbers::pi_v<float>;
    transformed(Transform::translation(from) * Transform::rotation(angle), [&] {
        fillRect({0, -width / 2, along.length(), width}, color);
    });
}

void Canvas::drawPicture(const Picture& picture, const Rect& box, const Paint& paint) {
    // A flipped axis starts at 1 and runs by -1, so the left edge of the box shows the right edge
    // of the picture.
    const Rect place(paint.flipX, paint.flipY, paint.flipX ? -1 : 1, paint.flipY ? -1 : 1);
    if (picture) quad(picture, box, place, paint.tint, paint.tint, paint.additive);
}

void Canvas::drawNineSlice(const Picture& picture, const Rect& box, const Insets& insets, const Paint& paint) {
    if (!picture || insets == Insets{}) return drawPicture(picture, box, paint);
    // Measured, the nine pieces are the box that they tile.
    if (_damage && _measureOnly) {
        if (_tint.a != 0 && isVisible(box)) addInk(_toPixels.apply(box));
        return;
    }
    const Size size = picture.size();
    auto xs = cuts(box.x, box.width, insets.left, insets.right);
    auto ys = cuts(box.y, box.height, insets.bottom, insets.top);
    const auto us = cuts(0, 1, insets.left / size.width, insets.right / size.width);
    const auto vs = cuts(0, 1, insets.bottom / size.height, insets.top / size.height);
    // Flipping mirrors the cuts in the box and leaves those in the picture alone: 0, 10, 80, 100
    // becomes 100, 90, 20, 0, so the left border of 10 lands on the right with its width kept.
    for (std::size_t cut = 0; cut < xs.size(); ++cut) {
        if (paint.flipX) xs[cut] = box.x + box.right() - xs[cut];
        if (paint.flipY) ys[cut] = box.y + box.top() - ys[cut];
    }
    // One mesh, so that all nine pieces share their edges and their level of detail.
    std::vector<MeshPoint> points;
    points.reserve(9 * 6);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            for (const auto& [x, y] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}})
                points.push_back({{xs[column + x], ys[row + y]}, {us[column + x], vs[row + y]}, paint.tint});
    // SDL's drawing in memory shrinks a large middle with a stray column, where a smaller copy does better.
    const Rect& pixels = picture.pixels();
    const float shrink = _renderer.blendsOwn() ? 1
                                               : magnification(_toPixels) *
                                                     std::max(box.width / pixels.width, box.height / pixels.height);
    // The last argument makes the mesh count as one box of ink, in line with the measured case
    // above.
    if (isVisible(box)) drawMesh(picture, points, paint.additive, shrink, true);
}

void Canvas::drawMesh(const Picture& picture, std::span<const MeshPoint> points, bool additive, float shrink,
                      bool onePiece) {
    if (_tint.a == 0) return;
    std::vector<Vertex> vertices;
    vertices.reserve(points.size());
    for (const MeshPoint& point : points)
        vertices.push_back(vertex(picture, _toPixels.apply(point.position), point.place,
                                  premultiplied(point.color * _tint, additive)));
    // The vertices are already in pixels, so their boxes go in without another transform.
    if (_damage && onePiece) {
        addInk(boxAround(vertices));
        if (_measureOnly) return;
    } else if (_damage) {
        // By quads, so that scattered particles are damaged one by one.
        for (std::size_t first = 0; first < vertices.size(); first += QUAD_VERTICES)
            addInk(boxAround(std::span(vertices).subspan(first, std::min(QUAD_VERTICES, vertices.size() - first))));
        if (_measureOnly) return;
    }
    if (_decodesAhead && picture) return picture.texture().decodeAhead(true);
    if (_rehearses && picture) prepareSmaller(picture, shrink);
    _renderer.draw(picture ? picture.texture().surface(_renderer, shrink) : nullptr, vertices);
}

void Canvas::drawText(const TextBlock& text, const Rect& box, TextAlign align) {
    if (_tint.a == 0 || _decodesAhead) return;
    // The outlines of the whole text go down first; drawn glyph by glyph, an outline would cover
    // the edge of the letter before it.
    if (text.style().outlineWidth > 0) drawGlyphs(text, box, align, true);
    drawGlyphs(text, box, align, false);
}

void Canvas::drawGlyphs(const TextBlock& text, const Rect& box, TextAlign align, bool outline) {
    const TextStyle& style = text.style();
    // Glyphs keep one size while a node's scale is animated, and sit on whole pixels when it is not scaled at all.
    const float zoom = magnification(_toPixels) / _screenDensity;
    // A zoom of 1.5 doubles the density, 0.5 halves it and 1.1 leaves it, so an animated scale
    // passes through three glyph sizes at most and does not need new glyphs at every frame.
    const float density = _screenDensity * (zoom > 1.3f ? 2 : zoom < 0.6f ? 0.5f : 1);
    const bool snaps = std::abs(zoom - 1) < 1e-3f && _toPixels.b == 0 && _toPixels.c == 0;
    const Transform toLocal = _toPixels.inverse();
    // Rounding could bring tiny text to 0 pixels, so the size is held at 1 or more.
    const GlyphKind kind{style.face, std::max(1, static_cast<int>(std::lround(style.size * density))),
                         outline ? style.outlineWidth * density : 0};
    const float alignment = align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5f : 1;

    // A line is measured as the one box around its glyphs: a box for each glyph would cost more to keep than the
    // little it leaves unpainted.
    const bool measuring = _damage && _measureOnly;
    // Starts half a line above the box because the loop steps down before it draws: with a top of
    // 100 and a line height of 20, the lines are centred at 90, 70 and so on.
    float middle = box.top() + style.lineHeight() / 2;
    for (const TextBlock::Line& line : text.lines()) {
        middle -= style.lineHeight();
        Vec2 pen{box.x + (box.width - line.width) * alignment, middle - style.size * BASELINE_BELOW_MIDDLE};
        if (!isVisible(Rect{pen.x, middle, line.width, 0}.grown(style.size))) continue;
        const auto colorAt = [&](float y) {
            if (outline) return style.outlineColor;
            // The share of the bottom colour goes from 0 at half an em above the middle of the
            // line to 1 at half an em below it. paintQuad blends between the values at a glyph's
            // top and bottom edges.
            return mix(style.color, style.bottomColor.value_or(style.color),
                       std::clamp(0.5f + (middle - y) / style.size, 0.f, 1.f));
        };
        Rect lineInk;
        for (const char32_t character : line.text) {
            const Glyph& glyph = theFonts->glyph(kind, character);
            const Vec2 pixel = _toPixels.apply(pen);
            // Only the drawn position is rounded. The pen itself moves on unrounded, so the errors
            // do not add up along the line.
            const Vec2 origin = snaps ? toLocal.apply(Vec2{std::round(pixel.x), std::round(pixel.y)}) : pen;
            // Glyph boxes are in pixels at the chosen density, so dividing by it brings them back
            // to the node's units.
            const Rect ink{origin + glyph.box.origin() / density, glyph.box.size() * (1 / density)};
            pen.x += theFonts->advance(style.face, character) * style.size;
            // A character without a picture, such as a space, has moved the pen already and leaves
            // no ink.
            if (!glyph.picture) continue;
            if (_damage) lineInk = uniteBoxes(lineInk, ink);
            if (measuring || !isVisible(ink)) continue;
            // Glyphs with colours of their own are tinted white to keep them and take only the
            // opacity of the text.
            const Color plain = WHITE.withAlpha(style.color.a);
            // This goes past quad, which would record ink for each glyph as well as for the line.
            paintQuad(glyph.picture, ink, WHOLE, glyph.colored ? plain : colorAt(ink.top()),
                      glyph.colored ? plain : colorAt(ink.y), false);
        }
        if (_damage && !lineInk.empty()) addInk(_toPixels.apply(lineInk));
    }
}

void Canvas::drawNode(Node& node) {
    if (!node._visible) {
        // Empty ink makes the place that a newly hidden node covered count as damaged.
        if (_damage) noteInk(node, PixelArea(), {});
        return;
    }
    // This relies on ink from an earlier walk, and comes before any state changes, so there is
    // nothing to put back.
    if (_skipsUnpainted && !node._ink.intersects(_clip)) return;
    const Transform outerTransform = std::exchange(_toPixels, _toPixels * node.transform());
    const Color outerTint = std::exchange(_tint, _childTint * node._color);
    const Color inherited = _childTint;
    // A node that does not pass on its own opacity or colour still passes on what it inherits.
    _childTint = (node._cascadeColor ? _tint : inherited).withAlpha(node._cascadeOpacity ? _tint.a : inherited.a);
    if (_damage) {
        // Entries are kept by depth and used again for the next node at that depth, which saves
        // allocating them anew.
        if (_inks.size() == _inkDepth) _inks.emplace_back();
        _inks[_inkDepth].own.clear();
        _inks[_inkDepth++].withDescendants = {};
    }
    if (_opaque && _tint.a == 255 && _toPixels.b == 0 && _toPixels.c == 0) noteOpaque(node);
    const bool damaged = _damage && node._listedAsDamaged;
    // Counted while the descendants draw, so that noteInk does not add their boxes separately.
    _damagedAncestors += damaged ? 1 : 0;
    // The children's opacity is tested, not the node's own: a transparent node that does not pass
    // on its opacity can still have visible children. If theirs is 0, so is the node's own.
    if (_childTint.a > 0) node.drawTree(*this);
    _damagedAncestors -= damaged ? 1 : 0;
    if (_damage) {
        // The reference is taken only after drawTree, since deeper nodes may have grown the vector
        // and moved its entries.
        const Ink& ink = _inks[--_inkDepth];
        Rect withDescendants = ink.withDescendants;
        for (const Rect& box : ink.own.boxes()) withDescendants = uniteBoxes(withDescendants, box);
        noteInk(node, ink.own, withDescendants);
        if (_inkDepth > 0) {
            // Each node widens its parent's box, so the ink of a whole branch reaches every
            // ancestor without a second walk.
            Rect& outer = _inks[_inkDepth - 1].withDescendants;
            outer = uniteBoxes(outer, withDescendants);
        }
    }
    _toPixels = outerTransform;
    _tint = outerTint;
    _childTint = inherited;
}

void Canvas::transformed(const Transform& transform, const std::function<void()>& paint) {
    const Transform outer = std::exchange(_toPixels, _toPixels * transform);
    paint();
    _toPixels = outer;
}

void Canvas::clipped(const Rect& box, const std::function<void()>& paint) {
    const Rect inner = _toPixels.apply(box).intersection(_clip);
    // Clips only ever narrow as they nest. When nothing remains, paint is not called at all, so it
    // must not carry work that is needed regardless.
    if (inner.empty()) return;
    const Rect outer = std::exchange(_clip, inner);
    _renderer.setClip(_clip);
    paint();
    _renderer.setClip(_clip = outer);
}

// Uses the transform and opacity now in force, so it must be asked where the child would be drawn,
// within its parent's drawing.
bool Canvas::covers(const Node& child) const { return hidesClip(child, _toPixels, _childTint.a, COVER_DEPTH); }

bool Canvas::childCovers(const Node& parent) const {
    if (!parent._visible || _childTint.a != 255 || parent._color.a != 255 || !parent.drawsChildrenPlainly())
        return false;
    // The parent has not been entered yet, so its own transform is applied here, whereas covers
    // finds it already in place.
    const Transform whole = _toPixels * parent.transform();
    return std::ranges::any_of(parent._children,
                               [&](const Node* child) { return hidesClip(*child, whole, 255, COVER_DEPTH); });
}

// The node hides the clip, or the first thing drawn within it does (such as a dialog's opaque backdrop picture), and
// so what is drawn before the node is hidden too.
bool Canvas::hidesClip(const Node& node, const Transform& outer, std::uint8_t inherited, int depth) const {
    if (!node._visible) return false;
    const Transform whole = outer * node.transform();
    // A turned or skewed node is not accepted, because the upright box around it is larger than
    // what it really covers.
    if (inherited == 255 && node._color.a == 255 && whole.b == 0 && whole.c == 0) {
        const Rect box = whole.apply(node.opaqueBox());
        if (!box.empty() && box.x <= _clip.x && box.y <= _clip.y && box.right() >= _clip.right() &&
            box.top() >= _clip.top())
            return true;
    }
    if (depth == 0 || node._children.empty() || !node.drawsChildrenPlainly()) return false;
    // The division rounds down, so 255 with 254 gives 254, and a branch that is slightly
    // transparent can never count as opaque further down.
    const auto passed = static_cast<std::uint8_t>(node._cascadeOpacity ? inherited * node._color.a / 255 : inherited);
    // Only the first child is followed, and depth limits how far, so false may mean merely that no
    // cover was found.
    return hidesClip(*node._children.front(), whole, passed, depth - 1);
}

// Tells beforehand whether drawing under the inner transform would stay free of turning and
// skewing.
bool Canvas::isUpright(const Transform& inner) const {
    const Transform whole = _toPixels * inner;
    return whole.b == 0 && whole.c == 0;
}

void Canvas::masked(const std::function<void()>& mask, bool inverted, const std::function<void()>& content,
                    bool maskFillsClip) {
    // The mask is drawn in plain white at full opacity, so that a faded or tinted node does not
    // weaken its shape. The tints are put back before the content, which fades as usual.
    const auto opaqueMask = [&] {
        const Color tint = std::exchange(_tint, WHITE);
        const Color childTint = std::exchange(_childTint, WHITE);
        mask();
        _tint = tint;
        _childTint = childTint;
    };
    if (_measureOnly) {
        if (_masked && !_clip.empty()) _masked->push_back(_clip);
        // When measuring, mask and content both run unmasked, so the ink of each is recorded,
        // including parts that the mask would hide.
        return opaqueMask(), content();
    }
    _renderer.drawMasked(opaqueMask, inverted, content, maskFillsClip);
}

}  // namespace qx
