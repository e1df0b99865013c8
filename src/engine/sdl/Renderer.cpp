#include "engine/sdl/Renderer.h"

#include "base/Log.h"
#include "engine/sdl/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace qx {

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, place) == offsetof(SDL_Vertex, tex_coord));

class Surface {
public:
    Surface(SDL_Texture* made, Size pixels) : texture(made), size(pixels) {}
    Surface(const Surface&) = delete;
    ~Surface() { SDL_DestroyTexture(texture); }

    SDL_Texture* const texture;
    const Size size;
};

namespace {

constexpr int DISC_PIXELS = 96;

SDL_BlendMode blendMode(SDL_BlendFactor source, SDL_BlendFactor target) {
    return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, source, target, SDL_BLENDOPERATION_ADD);
}

SDL_BlendMode over() { return blendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA); }

SDL_BlendMode multiply() { return blendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA); }

// The software renderer has no blend modes of ours; with its own, soft edges come out a little dark.
void setBlend(SDL_Texture* texture, SDL_BlendMode mode) {
    if (SDL_SetTextureBlendMode(texture, mode) != 0) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

SDL_Rect wholePixels(const Rect& box) {
    const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
    return {round(box.x), round(box.y), round(box.right()) - round(box.x), round(box.top()) - round(box.y)};
}

}  // namespace

std::shared_ptr<Surface> Renderer::makeSurface(int width, int height, int access) {
    SDL_Texture* texture = SDL_CreateTexture(_window.renderer(), SDL_PIXELFORMAT_RGBA32, access, width, height);
    if (!texture) log::error("Cannot make a texture of {} by {}: {}", width, height, SDL_GetError());
    setBlend(texture, over());
    return std::make_shared<Surface>(texture, Size(width, height));
}

std::shared_ptr<Surface> Renderer::upload(const Image& image) {
    auto surface = makeSurface(image.width, image.height, SDL_TEXTUREACCESS_STATIC);
    update(*surface, image, 0, 0);
    return surface;
}

void Renderer::update(Surface& surface, const Image& image, int left, int top) {
    const SDL_Rect area{left, top, image.width, image.height};
    SDL_UpdateTexture(surface.texture, &area, image.pixels.data(), image.width * static_cast<int>(sizeof(Color)));
}

Rect Renderer::screenBox(Size screen) const { return _window.screenBox(screen); }

bool Renderer::keepsFrame() const { return _keptSize == _window.pixelSize(); }

// Shows three shades in turn, and reads each back after showing it: a window that swaps between pictures, or
// forgets them, gets a copy of the kept picture at every frame instead.
bool Renderer::windowKeepsPicture() {
    SDL_Renderer* renderer = _window.renderer();
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    const SDL_Rect corner{0, 0, 1, 1};
    for (const Uint8 shade : {8, 16, 24}) {
        SDL_SetRenderDrawColor(renderer, shade, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        std::array<Uint8, sizeof(Color)> shown{};
        if (SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, shown.data(), sizeof(Color)) != 0 ||
            shown[0] != shade)
            return false;
    }
    return true;
}

void Renderer::drawFrame(bool whole, const Paint& paint) {
    if (_discards) {
        paint();
        return flush();
    }
    if (!_windowKeepsPicture) {
        _windowKeepsPicture = windowKeepsPicture();
        log::debug("The window {} its picture from frame to frame", *_windowKeepsPicture ? "keeps" : "does not keep");
    }
    const Size size = _window.pixelSize();
    const Clear clear = whole ? Clear::Black : Clear::Not;
    SDL_Renderer* renderer = _window.renderer();
    if (*_windowKeepsPicture) {
        drawInto(nullptr, paint, clear);
    } else {
        if (!_frame || _frame->size != size)
            _frame = makeSurface(static_cast<int>(size.width), static_cast<int>(size.height), SDL_TEXTUREACCESS_TARGET);
        drawInto(_frame.get(), paint, clear);
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_SetTextureBlendMode(_frame->texture, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer, _frame->texture, nullptr, nullptr);
    }
    SDL_RenderPresent(renderer);
    _keptSize = size;
}

Image Renderer::shownFrame() {
    const Size size = _window.pixelSize();
    Image image(static_cast<int>(size.width), static_cast<int>(size.height));
    SDL_Renderer* renderer = _window.renderer();
    flush();
    SDL_SetRenderTarget(renderer, _frame && !_windowKeepsPicture.value_or(true) ? _frame->texture : nullptr);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                         image.width * static_cast<int>(sizeof(Color)));
    SDL_SetRenderTarget(renderer, _target ? _target->texture : nullptr);
    return image;
}

Image Renderer::drawImage(int width, int height, const Paint& paint) {
    Image image(width, height);
    const auto target = makeSurface(width, height, SDL_TEXTUREACCESS_TARGET);
    drawInto(target.get(), [&] {
        paint();
        flush();
        SDL_RenderReadPixels(_window.renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                             width * static_cast<int>(sizeof(Color)));
    });
    return image;
}

void Renderer::drawInto(Surface* target, const Paint& paint, Clear clear) {
    SDL_Renderer* renderer = _window.renderer();
    flush();
    Surface* outer = std::exchange(_target, target);
    SDL_SetRenderTarget(renderer, target ? target->texture : nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, clear == Clear::Black ? 255 : 0);
    if (clear != Clear::Not) SDL_RenderClear(renderer);
    paint();
    flush();
    _target = outer;
    SDL_SetRenderTarget(renderer, outer ? outer->texture : nullptr);
}

// A target-sized surface that nothing else is using.
std::shared_ptr<Surface> Renderer::borrowLayer() {
    const Size size = _target ? _target->size : _window.pixelSize();
    std::erase_if(_layers, [size](const auto& layer) { return layer->size != size; });
    for (const auto& layer : _layers)
        if (layer.use_count() == 1) return layer;
    return _layers.emplace_back(
        makeSurface(static_cast<int>(size.width), static_cast<int>(size.height), SDL_TEXTUREACCESS_TARGET));
}

void Renderer::drawMasked(const Paint& mask, bool inverted, const Paint& content, bool maskFillsClip) {
    if (_discards) return mask(), content();
    const auto contentLayer = borrowLayer();
    const SDL_Rect area = wholePixels(_clip);
    const auto copy = [&](const Surface& layer, SDL_BlendMode mode) {
        flush();
        setBlend(layer.texture, mode);
        SDL_RenderSetClipRect(_window.renderer(), nullptr);
        SDL_RenderCopy(_window.renderer(), layer.texture, &area, &area);
    };
    // Only the clip's pixels are used: clearing the whole layers would cost more than drawing a small mask.
    const auto clearArea = [&] {
        SDL_Renderer* renderer = _window.renderer();
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderFillRect(renderer, &area);
    };
    // Multiplying what is there by the mask's opacity, straight over the content, needs blending of our own, which
    // some renderers lack.
    if (maskFillsClip && !inverted && SDL_SetTextureBlendMode(contentLayer->texture, multiply()) == 0) {
        drawInto(
            contentLayer.get(),
            [&] {
                clearArea();
                content();
                flush();
                _multiplying = true;
                mask();
                flush();
                _multiplying = false;
            },
            Clear::Not);
        return copy(*contentLayer, over());
    }
    const auto maskLayer = borrowLayer();
    const auto drawMask = [&] {
        clearArea();
        mask();
    };
    const auto drawContent = [&] {
        clearArea();
        content();
        copy(*maskLayer, inverted ? blendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA) : multiply());
    };
    drawInto(maskLayer.get(), drawMask, Clear::Not);
    drawInto(contentLayer.get(), drawContent, Clear::Not);
    copy(*contentLayer, over());
}

void Renderer::setClip(const Rect& pixels) {
    if (pixels != _clip) flush();
    _clip = pixels;
}

void Renderer::draw(const std::shared_ptr<Surface>& surface, std::span<const Vertex> triangles) {
    if (surface != _batchSurface) {
        flush();
        _batchSurface = surface;
    }
    _batch.insert(_batch.end(), triangles.begin(), triangles.end());
}

void Renderer::flush() {
    if (!_batch.empty() && !_discards) {
        SDL_Renderer* renderer = _window.renderer();
        const SDL_Rect clip = wholePixels(_clip);
        SDL_RenderSetClipRect(renderer, &clip);
        SDL_Texture* texture = _batchSurface ? _batchSurface->texture : nullptr;
        const SDL_BlendMode mode = _multiplying ? multiply() : over();
        if (SDL_SetRenderDrawBlendMode(renderer, mode) != 0) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        if (texture && _multiplying) setBlend(texture, mode);
        if (!SDL_RectEmpty(&clip))
            SDL_RenderGeometry(renderer, texture, reinterpret_cast<const SDL_Vertex*>(_batch.data()),
                               static_cast<int>(_batch.size()), nullptr, 0);
        if (texture && _multiplying) setBlend(texture, over());
    }
    _batch.clear();
    _batchSurface.reset();
}

const Picture& Renderer::disc() {
    if (_disc) return _disc;
    constexpr float RADIUS = DISC_PIXELS / 2.f;
    Image image(DISC_PIXELS, DISC_PIXELS);
    for (int y = 0; y < DISC_PIXELS; ++y)
        for (int x = 0; x < DISC_PIXELS; ++x) {
            const float inside = RADIUS + 0.5f - (Vec2(x + 0.5, y + 0.5) - Vec2{RADIUS, RADIUS}).length();
            image.at(x, y) = mix({0, 0, 0, 0}, WHITE, std::clamp(inside, 0.f, 1.f));
        }
    return _disc = Picture(std::move(image));
}

}  // namespace qx
