// Something to draw: a picture file, a frame of a sheet or pixels made at run time. Cheap to copy.
// Files are decoded when they are first drawn; "x@2x.png" stands in for "x.png" at twice the resolution.
#pragma once

#include "base/Singleton.h"
#include "engine/Geometry.h"

#include <map>
#include <string>
#include <vector>

namespace qx {

struct Image;
class Texture;

class Picture {
public:
    Picture() = default;
    // density is pixels per design unit.
    Picture(std::shared_ptr<Texture> texture, Rect pixels, float density);
    explicit Picture(Image image, float density = 1);

    explicit operator bool() const { return _texture != nullptr; }
    bool operator==(const Picture&) const = default;

    // In design units.
    Size size() const { return _pixels.size() * (1 / _density); }
    // A part, in design units from this picture's bottom left corner.
    Picture cropped(const Rect& part) const;
    Picture greyed() const;
    // The part that the eye sees, without its soft shadow or clear margins, in design units from the bottom left.
    Rect inkBox() const;

    Texture& texture() const { return *_texture; }
    // Within the texture, from its top left corner.
    const Rect& pixels() const { return _pixels; }

private:
    friend class PictureCache;

    std::shared_ptr<Texture> _texture;
    Rect _pixels;
    float _density = 1;
};

// Where the picture's ink falls when it is drawn over the box: stretched, or sliced by the insets, whose corners
// keep their size; flipped across or up.
Rect inkOver(const Picture& picture, const Rect& box, const Insets& insets = {}, bool flipX = false,
             bool flipY = false);

// Picture files whose decoding begins, side by side off the frame loop, before the cache is made: the first screen's,
// while the window opens. The cache takes them in.
class PicturesAhead {
public:
    PicturesAhead() = default;
    explicit PicturesAhead(const std::vector<std::string>& names);

private:
    friend class PictureCache;
    std::vector<std::pair<std::string, std::shared_ptr<Texture>>> _files;  // by full path
};

class PictureCache {
public:
    PictureCache() = default;
    explicit PictureCache(PicturesAhead ahead);

    // A frame of a loaded sheet (a leading '#' is allowed), else a file under the search paths.
    // A missing one logs an error, once, and is empty; so is the empty name, without the error.
    Picture get(std::string_view name);
    // The same without the error, for pictures that may rightly be absent.
    Picture find(std::string_view name);

    void addSheet(std::string_view path);
    // After a file has been written anew.
    void forget(std::string_view path);
    // Frees the pictures that no node shows. Sheets stay known and are decoded again when needed.
    void purgeUnused();
    // While on, each picture file, or a loaded sheet's, is decoded off the frame loop as soon as a node takes it:
    // the first screen's pictures are then decoded side by side before it is drawn.
    // Turned off, it forgets what was decoded for pictures that the first screen did not draw.
    void decodeAhead(bool on);
    // Decodes the picture, or a loaded sheet's, and every smaller copy that it may be drawn from on a thread of its
    // own now, whatever the above, for a picture that a scene will draw at sizes that its window decides, in a frame
    // that has no time for it. What was decoded waits while the picture given back is held, though no node shows it.
    Picture decodeEverySizeAhead(std::string_view name);
    // Decodes the picture, or a loaded sheet's, off the frame loop now, for a screen that will soon be built: its
    // pixels wait while the picture given back is held, until they are drawn or decoding ahead is next turned off.
    Picture decodeSoon(std::string_view name);

private:
    std::map<std::string, Picture, std::less<>> _files;  // by full path
    std::map<std::string, Picture, std::less<>> _frames;
    std::map<std::string, std::vector<std::string>, std::less<>> _sheets;
    bool _decodingAhead = false;
};

inline Singleton<PictureCache> thePictures;

}  // namespace qx
