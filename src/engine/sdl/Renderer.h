// Batches triangles for the graphics card, or for SDL's own drawing in memory where the card's would cost more.
// Positions are pixels from the top left; colours are premultiplied.
#pragma once

#include "engine/Image.h"
#include "engine/Picture.h"

#include <functional>
#include <span>

struct SDL_Texture;
struct SDL_Rect;
struct SDL_FRect;

namespace qx {

class Window;
// Pixels on the graphics card.
class Surface;
struct PixelsView;
struct Upright;

// What the renderer holds, in bytes of pixels: the pictures it was handed, and what it made of them and keeps from
// frame to frame, so that a budget can hold each kind.
struct RendererHoldings {
    std::size_t pictures = 0;       // pictures handed to it, glyph pages among them
    std::size_t scaled = 0;         // parts of pictures copied at the sizes they are drawn at
    std::size_t resampled = 0;      // upright parts resampled for painting in our code
    std::size_t premultiplied = 0;  // pictures' pixels as painted in our code, turned or faded
    std::size_t masks = 0;          // masks kept from frame to frame
    std::size_t premultipliedInPlace = 0;  // of the pictures, those whose own pixels are premultiplied
    std::size_t scratch = 0;        // layers and areas for painting in memory
    std::size_t made() const { return scaled + resampled + premultiplied + masks + scratch; }
};

struct Vertex {
    Vec2 pixel;
    Color color;
    Vec2 place;
};

class Renderer {
public:
    using Paint = std::function<void()>;

    explicit Renderer(Window& window) : _window(window) {}

    // Where the opacity of the pixels is known, as from the thread that decoded them, they are not looked through
    // again.
    std::shared_ptr<Surface> upload(const Image& image, const std::optional<Opacity>& known = std::nullopt);
    // Pixels that were uploaded and are no longer needed: they are freed once the frame is shown, so that a frame that
    // uploads many pictures, such as the first, does not wait for their memory to be given back.
    void freeAfterFrame(Image&& image);
    // How many pictures were handed to the renderer so far.
    std::uint64_t uploads() const { return _uploads; }
    RendererHoldings holdings();
    // A picture of clear pixels, to be filled in parts by update().
    std::shared_ptr<Surface> clearSurface(int width, int height);
    void update(Surface& surface, const Image& image, int left, int top);

    Rect screenBox(Size screen) const;
    // The window's picture is kept from frame to frame, so that a frame may paint over only what changed: in the
    // window itself where it keeps what it showed, else in a picture of its size that is copied to it. A frame must
    // paint it whole when the kept picture is not of the window's size.
    bool keepsFrame() const;
    // A frame painted in parts names them (pixels from the top left), so that only they are sent to the display where
    // the window's pixels are ours.
    void drawFrame(bool whole, const Paint& paint, std::span<const Rect> parts = {});
    // Sends the kept picture to the display again, unchanged, where the window keeps what it showed.
    void showAgain();
    // Moves the kept frame's pixels within the area by whole pixels, where it can do so in place; tells whether it
    // did. What is moved out of the area is lost, and what comes in at its edges is left as it was.
    bool shiftFrame(const Rect& area, int across, int down);
    // What the window shows, for tests; and for tests of windows that forget what they showed, a picture kept apart
    // and copied to the window at every frame, wherever the window is.
    Image shownFrame();
    void keepFrameApart() {
        _windowKeepsPicture = false;
        _keptSize = {};
    }
    Image drawImage(int width, int height, const Paint& paint);
    // A mask that covers the whole clip where it is drawn at all (an upright picture filling the clip) is drawn
    // straight over the content, which saves a layer.
    void drawMasked(const Paint& mask, bool inverted, const Paint& content, bool maskFillsClip = false);

    void setClip(const Rect& pixels);
    void draw(const std::shared_ptr<Surface>& surface, std::span<const Vertex> triangles);

    // Lets go of the room kept for painting in memory, which the next frame that needs it makes again.
    void releaseScratch();

    // A white circle, for round corners.
    const Picture& disc();

    // Runs the painting with nothing drawn, so that every picture it draws is decoded and handed to the renderer,
    // and those that will be painted in our code are made ready for it, ahead of the frame that first shows them.
    void rehearse(const Paint& paint);

    // For benchmarks: batches are built and then dropped, which leaves only the program's own work.
    void discardBatches() { _discards = true; }
    // Whether the renderer blends as we ask (premultiplied colours, masks multiplying); SDL's drawing in memory
    // blends only with straight colours, so pictures go to it straight and masks are combined here.
    bool blendsOwn();

private:
    std::shared_ptr<Surface> makeSurface(int width, int height, int access);
    std::uint32_t pixelFormat();
    // Pixels of that format hold their colours in the order blue, green, red.
    bool swapsRedAndBlue();
    std::shared_ptr<Surface> borrowLayer();
    enum class Clear { Transparent, Black, Not };
    void drawInto(Surface* target, const Paint& paint, Clear clear = Clear::Transparent);
    bool windowKeepsPicture();
    void present(std::span<const Rect> parts);
    void flush();
    void flushStraight(const std::shared_ptr<Surface>& surface);
    void flushEachPicture(const SDL_Rect& clip);
    const Surface* scaledCopy(const std::shared_ptr<Surface>& surface, const SDL_Rect& from, const SDL_FRect& box,
                              int flip);
    // Lets go of the copies that are made again as they were when next drawn, if none was drawn since that frame.
    void dropUnusedCopies(std::uint64_t since);
    bool paintTurnedHere(const std::shared_ptr<Surface>& surface, const SDL_Rect& clip);
    bool paintUprightHere(const std::shared_ptr<Surface>& surface, const Upright& upright, const PixelsView& picture,
                          Color* window, int stride, const SDL_Rect& within);
    Color* windowPixels(int& stride);
    PixelsView premultipliedPixels(Surface& surface);
    void premultiplyInPlace(Surface& surface);
    void straightenInPlace(Surface& surface);
    void drawnBySdl(Surface& surface);
    bool copyUnscaledHere(Surface& surface, const SDL_Rect& from, const SDL_FRect& box, bool opaque);
    void addSmallTriangles(const std::array<Vertex, 3>& corners, bool textured);
    void drawMaskedHere(const Paint& mask, bool inverted, const Paint& content);
    Image readBack(const Rect& area);
    struct DrawnBatch {
        std::weak_ptr<Surface> surface;
        const Surface* raw;  // null for plain colours
        std::uint64_t version;
        std::vector<Vertex> vertices;
        Rect clip;
        std::vector<std::size_t> starts;  // where each picture drawn begins among the vertices
    };
    struct KeptStencil {
        std::vector<DrawnBatch> drawn;
        Rect box;  // whole pixels
        Image stencil;
        std::uint64_t lastFrame;
    };
    Image stencilFor(const Paint& mask, const SDL_Rect& pixels, Surface& layer);

    Window& _window;
    std::optional<bool> _windowKeepsPicture;
    std::shared_ptr<Surface> _frame;  // when the window does not keep its picture
    Size _keptSize;
    std::shared_ptr<Surface> _batchSurface;
    std::vector<Vertex> _batch;
    std::vector<std::size_t> _drawStarts;  // where each picture drawn begins in the batch
    Rect _clip;
    Surface* _target = nullptr;
    std::vector<std::shared_ptr<Surface>> _layers;
    Picture _disc;
    std::optional<bool> _blendsOwn;
    std::optional<std::uint32_t> _pixelFormat;
    std::optional<bool> _paintsWindow;  // SDL draws in memory into the window's own pixels
    std::vector<Vertex> _straight;
    std::shared_ptr<Surface> _maskedArea;  // what a mask let through, for renderers that do not blend as we ask
    std::shared_ptr<Surface> _turnedArea;  // a large turned picture, painted in memory
    std::vector<Color> _turnedPixels;
    bool _multiplying = false;  // what is drawn now multiplies what is there by its opacity
    bool _discards = false;
    bool _rehearsing = false;
    std::uint64_t _uploads = 0;
    std::vector<Image> _spent;
    std::uint64_t _frames = 0;
    std::uint64_t _lastRelease = 0;
    std::vector<std::weak_ptr<Surface>> _scaledOwners;  // surfaces with scaled parts
    std::vector<DrawnBatch>* _recording = nullptr;  // what is drawn is noted here, not drawn
    std::vector<KeptStencil> _stencils;
    std::vector<std::weak_ptr<Surface>> _pictures;  // every picture handed to it that may still be held
};

inline Singleton<Renderer> theRenderer;

}  // namespace qx
