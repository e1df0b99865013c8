/*
 * Makes picture codes by drawing text as thick polylines on a small canvas and encoding it as PNG,
 * with no font involved. A maker picks the question and its answer, then `drawText` lays down the
 * paper, the noise and the glyphs, in that order, so that the text stays on top. Dots, waves and
 * glyph strokes all end in `drawSegment`, which blends soft-edged pixels into the image. The
 * random source and the settings are globals that must be ready before a maker is called.
 */
#include "local/web/Captcha.h"

#include "base/Random.h"
#include "base/Settings.h"
#include "base/Text.h"
#include "engine/Image.h"

#include <cmath>

namespace qx::local::web {

namespace {

constexpr int WIDTH = 240;
constexpr int HEIGHT = 96;
// The grid's extent, used to find a glyph's middle; coordinates in the table below must keep to
// it.
constexpr float GLYPH_WIDTH = 4;
constexpr float GLYPH_HEIGHT = 6;
constexpr float GLYPH_SCALE = 9;    // pixels per grid step, at most
constexpr float GLYPH_ROOM = 5.5F;  // grid steps of width that a glyph takes with the gap to the next
constexpr float STROKE = 2.6F;      // half the width of a stroke, in pixels
constexpr int NOISE_DOTS = 260;
constexpr int NOISE_LINES = 4;
constexpr float PI = 3.14159265F;

struct Point {
    float x;
    float y;
};

// Each glyph is a few polylines on a grid four steps wide and six high, y downwards.
using Stroke = std::vector<Point>;
struct Glyph {
    char name;
    std::vector<Stroke> strokes;
};

// Built on the first call and kept, so references into it stay valid. The question mark must
// remain the last entry, because `glyphOf` falls back on it.
const std::vector<Glyph>& glyphs() {
    static const std::vector<Glyph> table = {
        {'0', {{{1, 0}, {3, 0}, {4, 1}, {4, 5}, {3, 6}, {1, 6}, {0, 5}, {0, 1}, {1, 0}}}},
        {'1', {{{1, 1}, {2, 0}, {2, 6}}, {{1, 6}, {3, 6}}}},
        {'2', {{{0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 2}, {0, 6}, {4, 6}}}},
        {'3', {{{0, 0}, {4, 0}, {2, 2.5F}, {3, 2.5F}, {4, 3.5F}, {4, 5}, {3, 6}, {1, 6}, {0, 5}}}},
        {'4', {{{3, 6}, {3, 0}, {0, 4}, {4, 4}}}},
        {'5', {{{4, 0}, {0, 0}, {0, 2.5F}, {3, 2.5F}, {4, 3.5F}, {4, 5}, {3, 6}, {0, 6}}}},
        {'6', {{{3, 0}, {1, 0}, {0, 1}, {0, 5}, {1, 6}, {3, 6}, {4, 5}, {4, 3.5F}, {3, 2.5F}, {0, 2.5F}}}},
        {'7', {{{0, 0}, {4, 0}, {1.5F, 6}}}},
        {'8',
         {{{1, 0},
           {3, 0},
           {4, 1},
           {4, 2},
           {3, 3},
           {1, 3},
           {0, 4},
           {0, 5},
           {1, 6},
           {3, 6},
           {4, 5},
           {4, 4},
           {3, 3},
           {1, 3},
           {0, 2},
           {0, 1},
           {1, 0}}}},
        {'9', {{{4, 3.5F}, {1, 3.5F}, {0, 2.5F}, {0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 5}, {3, 6}, {1, 6}}}},
        {'+', {{{2, 1.5F}, {2, 4.5F}}, {{0.5F, 3}, {3.5F, 3}}}},
        {'-', {{{0.5F, 3}, {3.5F, 3}}}},
        {'=', {{{0.5F, 2}, {3.5F, 2}}, {{0.5F, 4}, {3.5F, 4}}}},
        {'?', {{{0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 2}, {2, 3.5F}, {2, 4.5F}}, {{2, 5.7F}, {2, 6}}}},
    };
    return table;
}

const Glyph& glyphOf(char name) {
    for (const Glyph& glyph : glyphs())
        if (glyph.name == name) return glyph;
    return glyphs().back();
}

// Scales the channels by the alpha, as `blend` needs: a channel of 200 at alpha 110 becomes 86.
Color ink(std::uint8_t alpha, Color color) {
    const auto part = [alpha](std::uint8_t value) { return static_cast<std::uint8_t>(value * alpha / 255); };
    return {part(color.r), part(color.g), part(color.b), alpha};
}

// Lays premultiplied colour over the pixel.
void blend(Image& image, int x, int y, Color color, float coverage) {
    // `drawSegment` passes pixels beyond the edges and outside the stroke; they are dropped here,
    // so callers need not clip.
    if (x < 0 || y < 0 || x >= image.width || y >= image.height || coverage <= 0) return;
    // Coverage above 1 is capped, so the inside of a stroke keeps the colour's own alpha. Half
    // coverage of alpha 150 gives 75.
    const Color top = ink(static_cast<std::uint8_t>(std::min(1.0F, coverage) * color.a), color.withAlpha(255));
    Color& below = image.at(x, y);
    const auto over = [&](std::uint8_t a, std::uint8_t b) {
        // The upper colour is already multiplied, so only the lower one is weakened. Since `a` is
        // at most `top.a`, the sum can't pass 255: 64 at alpha 128 over 255 gives 64 + 127 = 191.
        return static_cast<std::uint8_t>(a + b * (255 - top.a) / 255);
    };
    below = {over(top.r, below.r), over(top.g, below.g), over(top.b, below.b), over(top.a, below.a)};
}

void drawSegment(Image& image, Point from, Point to, float halfWidth, Color color) {
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    // A dot is a segment of length zero; without this floor the division below would be 0 / 0.
    const float lengthSquared = std::max(dx * dx + dy * dy, 1e-4F);
    // The box is one pixel wider than the stroke on each side, which leaves room for the soft
    // edge.
    const int left = static_cast<int>(std::floor(std::min(from.x, to.x) - halfWidth - 1));
    const int right = static_cast<int>(std::ceil(std::max(from.x, to.x) + halfWidth + 1));
    const int top = static_cast<int>(std::floor(std::min(from.y, to.y) - halfWidth - 1));
    const int bottom = static_cast<int>(std::ceil(std::max(from.y, to.y) + halfWidth + 1));
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            const float px = static_cast<float>(x) + 0.5F;
            const float py = static_cast<float>(y) + 0.5F;
            // The nearest point of the segment, as a share of its length. Clamping it to the ends
            // makes them round.
            const float along = std::clamp(((px - from.x) * dx + (py - from.y) * dy) / lengthSquared, 0.0F, 1.0F);
            const float distance = std::hypot(px - (from.x + along * dx), py - (from.y + along * dy));
            // Fades over one pixel around the edge. With a half width of 2.6, a distance of 2 is
            // fully covered, 3 gives 0.1 and 3.1 gives nothing.
            blend(image, x, y, color, halfWidth + 0.5F - distance);
        }
    }
}

// Caps the joints, so that thick polylines have no notches.
void drawDot(Image& image, Point centre, float radius, Color color) {
    drawSegment(image, centre, centre, radius, color);
}

Image paper() {
    Image image(WIDTH, HEIGHT);
    constexpr Color TOP = Color::hex(0xFFFAEE);
    constexpr Color BOTTOM = Color::hex(0xF8E9C8);
    for (int y = 0; y < HEIGHT; ++y) {
        // Divided by the last row's index, so that the first row is exactly TOP and the last
        // exactly BOTTOM.
        const float share = static_cast<float>(y) / (HEIGHT - 1);
        const auto mixPart = [share](std::uint8_t a, std::uint8_t b) {
            return static_cast<std::uint8_t>(std::lround(a + (b - a) * share));
        };
        const Color row{mixPart(TOP.r, BOTTOM.r), mixPart(TOP.g, BOTTOM.g), mixPart(TOP.b, BOTTOM.b), 255};
        for (int x = 0; x < WIDTH; ++x) image.at(x, y) = row;
    }
    return image;
}

Color randomInk() {
    constexpr Color INKS[] = {Color::hex(0x5A3A1E), Color::hex(0x174C9A), Color::hex(0x8E1E24), Color::hex(0x0B6148),
                              Color::hex(0x3D2487)};
    return INKS[theRandom->between(0, static_cast<int>(std::size(INKS)) - 1)];
}

float randomBetween(float low, float high) {
    constexpr int STEPS = 1000;
    // Both ends can come up. Between 6 and 18, a draw of 250 gives 9.
    return low + (high - low) * static_cast<float>(theRandom->between(0, STEPS)) / STEPS;
}

void drawNoise(Image& image) {
    for (int dot = 0; dot < NOISE_DOTS; ++dot)
        drawDot(image, {randomBetween(0, WIDTH), randomBetween(0, HEIGHT)}, randomBetween(0.4F, 1.2F),
                randomInk().withAlpha(110));
    for (int line = 0; line < NOISE_LINES; ++line) {
        // A wave across the picture, in short pieces.
        const float base = randomBetween(HEIGHT * 0.2F, HEIGHT * 0.8F);
        const float height = randomBetween(6, 18);
        const float phase = randomBetween(0, 2 * PI);
        const float waves = randomBetween(0.5F, 2);
        const Color color = randomInk().withAlpha(150);
        Point last{0, base + height * std::sin(phase)};
        for (int x = 4; x <= WIDTH; x += 4) {
            // At x = 0 this formula gives the starting point above, so the pieces join without a
            // jump.
            const Point next{static_cast<float>(x), base + height * std::sin(phase + waves * 2 * PI * x / WIDTH)};
            drawSegment(image, last, next, 0.9F, color);
            last = next;
        }
    }
}

// Tilt, size and ink are drawn once per glyph, so its strokes stay together while neighbours
// differ. `origin` is the middle of the glyph, not its corner.
void drawGlyph(Image& image, char name, Point origin, float size) {
    const float angle = randomBetween(-0.3F, 0.3F);
    const float scale = size * randomBetween(0.85F, 1.1F);
    const Color color = randomInk();
    const auto place = [&](Point grid) {
        // Moves the grid's middle to zero first; otherwise the turn would swing the glyph away
        // from its place.
        const float x = (grid.x - GLYPH_WIDTH / 2) * scale;
        const float y = (grid.y - GLYPH_HEIGHT / 2) * scale;
        return Point{origin.x + x * std::cos(angle) - y * std::sin(angle),
                     origin.y + x * std::sin(angle) + y * std::cos(angle)};
    };
    for (const Stroke& stroke : glyphOf(name).strokes) {
        for (std::size_t at = 0; at < stroke.size(); ++at) {
            drawDot(image, place(stroke[at]), STROKE, color);
            if (at + 1 < stroke.size()) drawSegment(image, place(stroke[at]), place(stroke[at + 1]), STROKE, color);
        }
    }
}

std::string drawText(const std::string& text) {
    Image image = paper();
    drawNoise(image);
    // One more slot than characters leaves a margin at both sides. Four digits get 48 pixels each
    // and a scale of about 8.7; the seven characters of "12+15=?" get 30 and about 5.5.
    const float step = static_cast<float>(WIDTH) / static_cast<float>(text.size() + 1);
    const float size = std::min(GLYPH_SCALE, step / GLYPH_ROOM);
    for (std::size_t at = 0; at < text.size(); ++at)
        drawGlyph(image, text[at],
                  {step * static_cast<float>(at + 1) + randomBetween(-3, 3), HEIGHT / 2.0F + randomBetween(-8, 8)},
                  size);
    // If encoding fails the picture is an empty string, and the caller still gets the answer with
    // it.
    return image.encodePng().value_or("");
}

}  // namespace

Captcha makeArithmeticCaptcha() {
    constexpr int LARGEST = 20;
    int first = theRandom->between(1, LARGEST);
    int second = theRandom->between(1, LARGEST);
    bool adds = theRandom->between(0, 1) == 1;
    // Keeps the result from going negative: 5 and 12 become 12-5. Equal numbers give 0.
    if (!adds && second > first) std::swap(first, second);
    // A non-negative number in the setting fixes the result. For 12, `first` may be 5 and `second`
    // becomes 7; for 0 the question turns into a subtraction of a number from itself, such as 9-9.
    if (const auto wanted = text::toInt(theSettings->string("web.picture_answer")); wanted && *wanted >= 0) {
        // The question is still drawn afresh; only its result is the one asked for.
        adds = *wanted > 0;
        if (adds) first = theRandom->between(0, *wanted);
        second = adds ? *wanted - first : first;
    }
    const int result = adds ? first + second : first - second;
    return {std::to_string(result), drawText(format("{}{}{}=?", first, adds ? '+' : '-', second))};
}

Captcha makeDigitCaptcha() {
    constexpr int DIGITS = 4;
    std::string digits = theSettings->string("web.picture_answer");
    // The same setting serves both kinds of picture, but here it counts only if it is exactly four
    // digits, so 12 is ignored. The code stays a string, which keeps leading zeros.
    if (digits.size() != DIGITS || !text::isDigits(digits)) {
        digits.clear();
        for (int at = 0; at < DIGITS; ++at) digits += static_cast<char>('0' + theRandom->between(0, 9));
    }
    return {digits, drawText(digits)};
}

}  // namespace qx::local::web
