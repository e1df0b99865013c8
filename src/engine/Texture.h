// Inside the engine: the pixels behind pictures. Nothing is decoded or sent to the renderer before it is drawn,
// unless decoding it was started ahead, off the frame loop.
#pragma once

#include "engine/Image.h"

#include <array>
#include <future>
#include <map>
#include <optional>

namespace qx {

class Renderer;
class Surface;

class Texture {
public:
    // Null when the file is not a picture.
    static std::shared_ptr<Texture> fromFile(const Path& file);
    Texture(Path file, Size pixels) : _file(std::move(file)), _size(pixels) {}
    explicit Texture(Image image);
    // Wraps pixels that the renderer already has.
    Texture(std::shared_ptr<Surface> surface, Size pixels) : _size(pixels), _levels{std::move(surface)} {}

    Size size() const { return _size; }
    // Whether every pixel is opaque, known once the pixels have been handed to the renderer.
    bool isOpaque() const { return _opaque; }
    // A large box of opaque pixels about the middle (from the top left), such as the body of a band with round ends;
    // empty when there is none. Known, as the above, once the pixels have been handed to the renderer.
    const Rect& opaqueCore() const { return _opaqueCore; }
    // Decodes the file off the frame loop, so that the first drawing finds its pixels ready; with everySize,
    // also every smaller copy that it may be drawn from, so that a frame that draws it much reduced, at whatever size,
    // only hands the pixels to the renderer.
    void decodeAhead(bool everySize = false);
    // Forgets pixels decoded ahead that nothing drew, but for those decoded at every size, which a scene holds for
    // the frames that will draw them and which go with the picture.
    void forgetDecodedAhead();
    std::shared_ptr<Texture> greyed();
    // The smallest box of the part (from the top left) that holds every pixel more than faintly opaque; all of it for
    // pixels that only the renderer has. Decodes the file once and keeps the answers.
    Rect inkWithin(const Rect& part);
    // shrink is the screen pixels per texture pixel: much reduced pictures come from a smaller copy, to stay smooth.
    const std::shared_ptr<Surface>& surface(Renderer& renderer, float shrink);
    void release();

private:
    static constexpr std::size_t SIZES = 3;
    // What a thread decodes ahead: the pixels, whether all are opaque, and the smaller copies asked for (for a picture
    // of twice the density, the copy of half its size that it is most often drawn from). Each is let go once it is
    // handed to the renderer; the whole picture too, once a smaller copy is, unless every size was asked for, as for
    // a picture that grows through them.
    struct Decoded {
        std::optional<Image> image;
        std::array<std::optional<Image>, SIZES> smaller;
        bool keepsWhole = false;
        // Of the whole picture and of each smaller copy, found on the thread that made it.
        std::array<Opacity, SIZES> opacities;
    };

    Decoded& decoded();
    Image pixels(std::optional<Image> decoded);

    Path _file;
    Image _image;
    Size _size;
    bool _grey = false;
    std::shared_ptr<Texture> _greyTwin;
    std::array<std::shared_ptr<Surface>, SIZES> _levels;
    bool _opaque = false;
    Rect _opaqueCore;
    std::future<Decoded> _ahead;
    bool _everySizeAhead = false;
    Decoded _decoded;
    std::optional<Image> _inkPixels;
    std::map<std::array<float, 4>, Rect> _inks;
};

}  // namespace qx
