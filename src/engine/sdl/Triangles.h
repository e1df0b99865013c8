// Turned pictures painted in our own code, where SDL's drawing in memory would blend each of their pixels slowly.
#pragma once

#include "engine/sdl/Renderer.h"

#include <span>

namespace qx {

// Premultiplied pixels, rows from the top.
struct PixelsView {
    Color* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;  // pixels from one row to the next

    Color& at(int x, int y) const { return pixels[static_cast<std::ptrdiff_t>(y) * stride + x]; }
};

// How many pixels of a row are worked out at once: four where the processor has the wide lanes for it, or one. Both
// paint the same pixels.
enum class Lanes { One, Widest };

// Composes the triangles, in order, over the area, whose top left pixel is the given whole one of the target: the picture
// is sampled between its four nearest pixels and multiplied by the corners' premultiplied colours, and a pixel is
// painted when its centre lies inside, so that two triangles sharing an edge paint each pixel of it once.
void paintTriangles(const PixelsView& area, Vec2 areaOrigin, const PixelsView& picture,
                    std::span<const Vertex> triangles, Lanes lanes = Lanes::Widest);

// Composes a picture of the area's size over it, pixel for pixel, multiplied by the premultiplied colour.
void paintUpright(const PixelsView& area, const PixelsView& picture, Color color, Lanes lanes = Lanes::Widest);

}  // namespace qx
