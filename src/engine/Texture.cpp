#include "engine/Texture.h"

#include "base/Log.h"
#include "engine/sdl/Renderer.h"

#include <fstream>

namespace qx {

namespace {

// Below this, sampling four texture pixels for one of the screen starts to show.
constexpr float SMOOTH_SHRINK = 0.42f;
// Larger pictures are backgrounds, which are never drawn small.
constexpr int MOST_PIXELS_TO_REDUCE = 3'000'000;

std::optional<Size> pngSize(const Path& file) {
    std::array<unsigned char, 24> header{};
    std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(header.data()), header.size());
    if (header[1] != 'P' || header[2] != 'N' || header[3] != 'G') return {};
    return Size(header[18] << 8 | header[19], header[22] << 8 | header[23]);
}

}  // namespace

std::shared_ptr<Texture> Texture::fromFile(const Path& file) {
    if (const auto size = pngSize(file); size && !size->empty()) return std::make_shared<Texture>(file, *size);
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

Image Texture::pixels() const {
    auto image = _file.empty() ? _image : Image::decode(readFile(_file).value_or(""));
    if (!image || image->pixels.empty()) {
        log::warn("Cannot decode the picture {}", _file.string());
        return {1, 1};
    }
    return _grey ? image->greyed() : std::move(*image);
}

const std::shared_ptr<Surface>& Texture::surface(Renderer& renderer, float shrink) {
    if (!_levels[0]) {
        Image image = pixels();
        _levels[0] = renderer.upload(image);
        for (std::size_t level = 1; level < _levels.size(); ++level) {
            if (image.width * image.height > MOST_PIXELS_TO_REDUCE || std::min(image.width, image.height) < 16) break;
            image = image.resized(image.width / 2, image.height / 2);
            _levels[level] = renderer.upload(image);
        }
    }
    std::size_t level = 0;
    for (; shrink < SMOOTH_SHRINK && level + 1 < _levels.size() && _levels[level + 1]; shrink *= 2) ++level;
    return _levels[level];
}

void Texture::release() {
    _levels = {};
    _greyTwin.reset();
}

}  // namespace qx
