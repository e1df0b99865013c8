/*
 * Turns picture files and SDL surfaces into images whose colours are multiplied by their opacity,
 * and images back into PNG files with straight colours. Decoding tries the quick reader for plain
 * PNG files first and falls back on SDL_image, which is loaded only when that fallback or saving
 * needs it.
 */
#include "engine/sdl/Pixels.h"

#include "engine/PngReader.h"
#include "engine/SharedLibrary.h"

#include <SDL_image.h>

#include <algorithm>

namespace qx {

namespace {

// SDL's picture library, with the decoders of every format that it brings, is loaded the first time that a picture
// is not one of our plain PNG files, or is saved: most runs never need it.
struct PictureLibrary {
    PictureLibrary() {
        library.find(load, "IMG_Load_RW");
        library.find(savePng, "IMG_SavePNG_RW");
    }

    SharedLibrary library{"libSDL2_image-2.0.so.0"};
    decltype(&IMG_Load_RW) load = nullptr;
    decltype(&IMG_SavePNG_RW) savePng = nullptr;
};

// Kept until the program ends.
const PictureLibrary& pictureLibrary() {
    static const PictureLibrary* const library = new PictureLibrary;
    return *library;
}

}  // namespace

std::optional<Image> takeImage(SDL_Surface* surface) {
    SDL_Surface* rgba = surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(surface);
    if (!rgba) return {};
    Image image(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are stepped by the pitch, as SDL may pad them beyond the width.
        const auto* from = reinterpret_cast<const Color*>(static_cast<const char*>(rgba->pixels) + y * rgba->pitch);
        Color* to = image.pixels.data() + y * rgba->w;
        for (const Color* end = from + rgba->w; from != end; ++from, ++to)
            if (from->a > 0) *to = from->a == 255 ? *from : *from * Color{from->a, from->a, from->a};
    }
    SDL_FreeSurface(rgba);
    return image;
}

std::optional<Image> decodeThroughSdl(std::string_view bytes) {
    const auto load = pictureLibrary().load;
    // The loader is null when the library could not provide it; the picture then counts as
    // unreadable.
    if (bytes.empty() || !load) return {};
    return takeImage(load(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
}

std::optional<Image> Image::decode(std::string_view bytes) {
    const auto size = declaredSize(bytes);
    // The size is checked before any pixels are decoded, so an oversized picture is refused early.
    if (!size || !fits(*size)) return {};
    if (auto plain = readPlainPng(bytes)) return plain;
    return decodeThroughSdl(bytes);
}

bool Image::savePng(const Path& file) const {
    const auto encoded = encodePng();
    return encoded && writeFile(file, *encoded);
}

// Undoes the multiplication on a copy, since PNG files hold straight colours.
std::optional<std::string> Image::encodePng() const {
    std::vector<Color> plain = pixels;
    for (Color& pixel : plain) {
        if (pixel.a == 0 || pixel.a == 255) continue;
        const auto restore = [&pixel](int value) {
            // A channel of 64 at opacity 128 becomes 127. Light brighter than its opacity would
            // pass 255, as 200 at opacity 100 gives 510, and is capped.
            return static_cast<std::uint8_t>(std::min(255, value * 255 / pixel.a));
        };
        pixel = {restore(pixel.r), restore(pixel.g), restore(pixel.b), pixel.a};
    }
    constexpr std::size_t ROOM_FOR_HEADERS = 1 << 16;
    // The memory stream cannot grow, so room is set aside beforehand: five bytes a pixel plus
    // 65536, or 115536 for 100 by 100 pixels.
    std::string encoded(plain.size() * (sizeof(Color) + 1) + ROOM_FOR_HEADERS, '\0');
    SDL_RWops* stream = SDL_RWFromMem(encoded.data(), static_cast<int>(encoded.size()));
    // The surface borrows the pixels of the copy, which must outlive it.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(plain.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    const auto save = pictureLibrary().savePng;
    const bool done = surface && !plain.empty() && save && save(surface, stream, SDL_FALSE) == 0;
    // The position tells how much was written, so it is read before the stream closes; SDL_FALSE
    // above kept the stream open for this.
    encoded.resize(SDL_RWtell(stream));
    SDL_FreeSurface(surface);
    SDL_RWclose(stream);
    if (!done) return {};
    return encoded;
}

}  // namespace qx
