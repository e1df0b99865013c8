#include "engine/Texture.h"

#include "base/Log.h"
#include "base/Workers.h"
#include "engine/PngReader.h"
#include "engine/sdl/Renderer.h"

#include <algorithm>
#include <fstream>
#include <ranges>

namespace qx {

namespace {

// Below this, sampling four texture pixels for one of the screen starts to show.
constexpr float SMOOTH_SHRINK = 0.42f;
// SDL's drawing in memory shrinks a picture by one pixel in two or more with a stray column, and by less, better.
constexpr float SMOOTH_SHRINK_IN_MEMORY = 0.71f;
// Larger pictures are backgrounds, which are never drawn small.
constexpr int MOST_PIXELS_TO_REDUCE = 3'000'000;
constexpr int SMALLEST_TO_REDUCE = 16;
// A shadow or a glow this faint is not what the eye takes for the picture's edge.
constexpr int FAINT_INK = 96;

std::optional<PictureSize> pngSize(const Path& file) {
    std::string header(24, '\0');
    std::ifstream(file, std::ios::binary).read(header.data(), static_cast<std::streamsize>(header.size()));
    if (header[1] != 'P' || header[2] != 'N' || header[3] != 'G') return {};
    return Image::declaredSize(header);
}

bool isReducible(Size size) {
    return size.width * size.height <= MOST_PIXELS_TO_REDUCE && std::min(size.width, size.height) >= SMALLEST_TO_REDUCE;
}

// On the engine's workers, or on a thread of its own where there are none, as in a test of the pictures alone.
template <class Task>
auto offTheLoop(Task task) {
    return theWorkers ? theWorkers->run(std::move(task)) : std::async(std::launch::async, std::move(task));
}

}  // namespace

std::shared_ptr<Texture> Texture::fromFile(const Path& file) {
    if (const auto size = pngSize(file); size && size->across > 0 && size->down > 0) {
        if (!Image::fits(*size)) {
            log::warn("the picture {} is too large to show", file.filename().string());
            return nullptr;
        }
        return std::make_shared<Texture>(file, Size(static_cast<float>(size->across), static_cast<float>(size->down)));
    }
    const auto image = Image::decode(readFile(file).value_or(""));
    return image ? std::make_shared<Texture>(file, Size(image->width, image->height)) : nullptr;
}

Texture::Texture(Image image) : _image(std::move(image)), _size(_image.width, _image.height) {}

std::shared_ptr<Texture> Texture::greyed() {
    if (!_greyTwin) {
        _greyTwin = _file.empty() ? std::make_shared<Texture>(_image) : std::make_shared<Texture>(_file, _size);
        _greyTwin->_grey = true;
    }
    return _greyTwin;
}

// Only the plain files that our own reader takes: the rest are decoded where they are drawn, as before.
void Texture::decodeAhead(bool everySize) {
    // A decoding under way serves, unless it was begun for fewer sizes than are now asked for.
    if (_file.empty() || (_ahead.valid() && (_everySizeAhead || !everySize))) return;
    // A grey twin's copies are made from its grey pixels, on the frame loop.
    const bool halves = _file.stem().native().ends_with("@2x");
    std::size_t smallest = _grey ? 0 : everySize ? SIZES - 1 : halves ? 1 : 0;
    // As surface() finds them: a picture too large or too small to reduce has no smaller copies.
    Size size = _size;
    for (std::size_t level = 0; level < smallest;
         ++level, size = {std::floor(size.width / 2), std::floor(size.height / 2)})
        if (!isReducible(size)) smallest = level;
    // A picture already drawn at one size, as a button that the lobby showed, has every other size that it may be
    // drawn at decoded too, without keeping its whole pixels for the size that it has.
    const auto has = [this](std::size_t level) { return static_cast<bool>(_levels[level]); };
    const auto waiting = [this](std::size_t level) {
        return level == 0 ? _decoded.image.has_value() : _decoded.smaller[level].has_value();
    };
    const bool missing = std::ranges::any_of(std::views::iota(std::size_t{0}, smallest + 1),
                                             [&](std::size_t level) { return !has(level) && !waiting(level); });
    if (everySize ? !missing : has(0) || has(1)) return;
    _everySizeAhead = everySize;
    // The copies follow the decoding begun before, which the workers took first, rather than read the file again.
    _ahead =
        offTheLoop([file = _file, smallest, keepsWhole = everySize && !has(0), begun = std::move(_ahead)]() mutable {
            const bool decodedBefore = begun.valid();
            Decoded decoded = decodedBefore ? begun.get() : Decoded{.image = readPlainPng(readFile(file).value_or(""))};
            decoded.keepsWhole = keepsWhole;
            if (!decoded.image || decoded.image->pixels.empty()) return decoded;
            if (!decodedBefore) decoded.opacities[0] = decoded.image->opacity();
            for (std::size_t level = 1; level <= smallest; ++level) {
                const Image& larger = level == 1 ? *decoded.image : *decoded.smaller[level - 1];
                if (decoded.smaller[level]) continue;
                decoded.smaller[level] = larger.resized(larger.width / 2, larger.height / 2);
                decoded.opacities[level] = decoded.smaller[level]->opacity();
            }
            return decoded;
        });
}

Texture::Decoded& Texture::decoded() {
    if (_ahead.valid()) _decoded = _ahead.get();
    return _decoded;
}

Image Texture::pixels(std::optional<Image> image) {
    if (!image) image = _file.empty() ? _image : Image::decode(readFile(_file).value_or(""));
    if (!image || image->pixels.empty()) {
        log::warn("Cannot decode the picture {}", _file.string());
        return {1, 1};
    }
    return _grey ? image->greyed() : std::move(*image);
}

// Each smaller copy is made the first time that it is drawn: most pictures are never drawn much reduced.
const std::shared_ptr<Surface>& Texture::surface(Renderer& renderer, float shrink) {
    std::size_t level = 0;
    // Pixels that the renderer was handed have no smaller copies.
    const bool reducible = !_file.empty() || !_image.pixels.empty();
    const float smooth = renderer.blendsOwn() ? SMOOTH_SHRINK : SMOOTH_SHRINK_IN_MEMORY;
    for (Size size = _size; reducible && shrink < smooth && level + 1 < _levels.size(); shrink *= 2, ++level) {
        if (!isReducible(size)) break;
        size = {std::floor(size.width / 2), std::floor(size.height / 2)};
    }
    if (!_levels[level]) {
        // The whole picture decoded ahead serves once, and a later size decodes the file again, as most are drawn
        // at one size, unless every size was asked for; the smaller copies asked for wait until each is drawn.
        Decoded& ahead = decoded();
        const bool known = ahead.image.has_value() && !ahead.image->pixels.empty();
        if (auto& copy = ahead.smaller[level]) {
            _opaque = ahead.opacities[0].whole;
            _opaqueCore = ahead.opacities[0].core;
            _levels[level] = renderer.upload(*copy, ahead.opacities[level]);
            renderer.freeAfterFrame(std::move(*std::exchange(copy, {})));
            if (!ahead.keepsWhole && ahead.image) renderer.freeAfterFrame(std::move(*std::exchange(ahead.image, {})));
            return _levels[level];
        }
        Image image = pixels(std::exchange(ahead.image, {}));
        // Greying leaves every pixel's opacity as it was.
        const Opacity opacity = known ? ahead.opacities[0] : image.opacity();
        _opaque = opacity.whole;
        _opaqueCore = opacity.core;
        for (std::size_t smaller = 0; smaller < level; ++smaller)
            image = image.resized(image.width / 2, image.height / 2);
        _levels[level] = renderer.upload(image, level == 0 ? std::optional(opacity) : std::nullopt);
        renderer.freeAfterFrame(std::move(image));
    }
    return _levels[level];
}

Rect Texture::inkWithin(const Rect& part) {
    const std::array<float, 4> key{part.x, part.y, part.width, part.height};
    if (const auto known = _inks.find(key); known != _inks.end()) return known->second;
    if (_file.empty() && _image.pixels.empty()) return _inks[key] = part;
    if (!_inkPixels) _inkPixels = pixels(decoded().image);
    const Image& image = *_inkPixels;
    const int left = std::max(0, static_cast<int>(part.x)), top = std::max(0, static_cast<int>(part.y));
    const int right = std::min(image.width, static_cast<int>(part.right()));
    const int bottom = std::min(image.height, static_cast<int>(part.top()));
    int inkLeft = right, inkRight = left, inkTop = bottom, inkBottom = top;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (image.at(x, y).a > FAINT_INK) {
                inkLeft = std::min(inkLeft, x), inkRight = std::max(inkRight, x + 1);
                inkTop = std::min(inkTop, y), inkBottom = std::max(inkBottom, y + 1);
            }
    const Rect ink = inkLeft < inkRight
                         ? Rect(static_cast<float>(inkLeft), static_cast<float>(inkTop),
                                static_cast<float>(inkRight - inkLeft), static_cast<float>(inkBottom - inkTop))
                         : Rect{};
    return _inks[key] = ink;
}

void Texture::forgetDecodedAhead() {
    if (_everySizeAhead) return;
    if (_ahead.valid()) _ahead.get();
    _decoded = {};
}

void Texture::release() {
    if (_ahead.valid()) _ahead.get();
    _decoded = {};
    _everySizeAhead = false;
    _inkPixels.reset();
    _levels = {};
    _greyTwin.reset();
}

}  // namespace qx
