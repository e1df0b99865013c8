/*
 * Turns names into parts of shared textures and works out where their visible ink falls. A picture
 * is a texture pointer, a rectangle of its pixels and a density, so crops and the frames of a
 * sheet share one texture. Texture pixels count down from the top left and design units up from
 * the bottom left, which is why cropping and ink boxes turn y over. The cache tries sheet frames
 * before files, so a sheet must be added before its frames can be found. The pointers' use counts
 * tell purgeUnused what is still held outside the cache.
 */
#include "engine/Picture.h"

#include "base/Log.h"
#include "engine/FileUtils.h"
#include "engine/Texture.h"

#include <algorithm>
#include <sstream>

namespace qx {

Picture::Picture(std::shared_ptr<Texture> texture, Rect pixels, float density)
    : _texture(std::move(texture)), _pixels(pixels), _density(density) {}

// Reading _texture here relies on its being declared before _pixels.
Picture::Picture(Image image, float density)
    : _texture(std::make_shared<Texture>(std::move(image))), _pixels({}, _texture->size()), _density(density) {}

Picture Picture::cropped(const Rect& part) const {
    // At density 2, in pixels {10, 20, 100, 60}, the part {5, 5, 20, 10} has its top at 15, so its
    // corner is x = 10 + 10 = 20, y = 20 + 60 - 30 = 50, and its size 40 by 20.
    const Vec2 corner{_pixels.x + part.x * _density, _pixels.y + _pixels.height - part.top() * _density};
    return {_texture, {corner, part.size() * _density}, _density};
}

Rect Picture::inkBox() const {
    if (!_texture) return {};
    const Rect ink = _texture->inkWithin(_pixels);
    if (ink.empty()) return {};
    return {(ink.x - _pixels.x) / _density, (_pixels.top() - ink.top()) / _density, ink.width / _density,
            ink.height / _density};
}

namespace {

// One side's clear margin on the drawn box: kept within a slice's fixed edge, else stretched with the middle.
float drawnMargin(float margin, float fixed, float otherFixed, float shown, float drawn) {
    if (fixed <= 0 && otherFixed <= 0) return margin * drawn / shown;
    if (margin <= fixed) return margin;
    const float middle = shown - fixed - otherFixed;
    // With 100 shown, both edges 20 and 160 drawn, a margin of 35 becomes 20 + 15 * 120 / 60 = 50.
    // Where the edges leave no middle, the margin stays as it is.
    return middle > 0 ? fixed + (margin - fixed) * (drawn - fixed - otherFixed) / middle : margin;
}

}  // namespace

Rect inkOver(const Picture& picture, const Rect& box, const Insets& insets, bool flipX, bool flipY) {
    const Size size = picture.size();
    const Rect ink = picture.inkBox();
    // An empty size must stop here, as drawnMargin divides by it.
    if (size.empty() || ink.empty()) return {};
    float left = ink.x, right = size.width - ink.right(), bottom = ink.y, top = size.height - ink.top();
    // The margins change sides before the insets are applied, so the insets belong to the sides of
    // the box as drawn.
    if (flipX) std::swap(left, right);
    if (flipY) std::swap(bottom, top);
    const float drawnLeft = drawnMargin(left, insets.left, insets.right, size.width, box.width);
    const float drawnRight = drawnMargin(right, insets.right, insets.left, size.width, box.width);
    const float drawnBottom = drawnMargin(bottom, insets.bottom, insets.top, size.height, box.height);
    const float drawnTop = drawnMargin(top, insets.top, insets.bottom, size.height, box.height);
    return {box.x + drawnLeft, box.y + drawnBottom, std::max(0.0f, box.width - drawnLeft - drawnRight),
            std::max(0.0f, box.height - drawnBottom - drawnTop)};
}

Picture Picture::greyed() const { return _texture ? Picture(_texture->greyed(), _pixels, _density) : *this; }

PicturesAhead::PicturesAhead(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        const auto file = theFileUtils->find(name);
        // Compared by full path, so two names that lead to one file decode it once.
        if (!file || std::ranges::any_of(_files, [&](const auto& known) { return known.first == file->native(); }))
            continue;
        if (auto texture = Texture::fromFile(*file)) {
            texture->decodeAhead();
            _files.emplace_back(file->native(), std::move(texture));
        }
    }
}

PictureCache::PictureCache(PicturesAhead ahead) {
    for (auto& [path, texture] : ahead._files) {
        const float density = Path(path).stem().native().ends_with("@2x") ? 2 : 1;
        _files.try_emplace(path, Picture(texture, {{}, texture->size()}, density));
    }
}

Picture PictureCache::get(std::string_view name) {
    Picture picture = find(name);
    // Called only to report the missing name; its result is not used.
    if (!picture && !name.empty()) theFileUtils->require(name);
    return picture;
}

Picture PictureCache::find(std::string_view name) {
    if (name.starts_with('#')) name.remove_prefix(1);
    if (const auto frame = _frames.find(name); frame != _frames.end()) {
        if (_decodingAhead) frame->second._texture->decodeAhead();
        return frame->second;
    }
    const auto file = theFileUtils->find(name);
    if (!file) return {};
    if (const auto known = _files.find(file->native()); known != _files.end()) return known->second;
    const auto texture = Texture::fromFile(*file);
    if (!texture) {
        log::warn("{} is not a picture", file->string());
        return {};
    }
    if (_decodingAhead) texture->decodeAhead();
    const float density = file->stem().native().ends_with("@2x") ? 2 : 1;
    return _files[*file] = Picture(texture, {{}, texture->size()}, density);
}

void PictureCache::addSheet(std::string_view path) {
    if (_sheets.contains(path)) return;
    const auto file = theFileUtils->require(path);
    if (!file) return;
    std::istringstream lines(readFile(*file).value_or(""));
    std::string keyword, name;
    float density = 0;
    lines >> keyword >> name >> density;
    const auto texture = Texture::fromFile(file->parent_path() / name);
    // Nothing is recorded before this check, so a sheet that failed can be added again later.
    if (keyword != "sheet" || density <= 0 || !texture) return log::error("{} is not a picture sheet", path);
    if (_decodingAhead) texture->decodeAhead();
    auto& names = _sheets[std::string(path)];
    // Reads a name and four pixel numbers at a time and ends at the first entry that does not
    // parse. Names cannot hold spaces, and a name already known from another sheet now means this
    // frame.
    for (Rect box; lines >> name >> box.x >> box.y >> box.width >> box.height; names.push_back(name))
        _frames[name] = Picture(texture, box, density);
}

void PictureCache::decodeAhead(bool on) {
    // Goes on only when the switch turns from on to off.
    if (!std::exchange(_decodingAhead, on) || on) return;
    for (const auto& [path, picture] : _files) picture._texture->forgetDecodedAhead();
    for (const auto& [name, frame] : _frames) frame._texture->forgetDecodedAhead();
}

Picture PictureCache::decodeEverySizeAhead(std::string_view name) {
    Picture picture;
    if (const auto sheet = _sheets.find(name); sheet == _sheets.end()) {
        picture = get(name);
    } else if (const auto frame = sheet->second.empty() ? _frames.end() : _frames.find(sheet->second.front());
               frame != _frames.end()) {
        picture = frame->second;
    }
    if (picture) picture._texture->decodeAhead(true);
    return picture;
}

Picture PictureCache::decodeSoon(std::string_view name) {
    Picture picture = find(name);
    if (picture) picture._texture->decodeAhead();
    return picture;
}

void PictureCache::forget(std::string_view path) {
    // Pictures already handed out keep the old texture; only the next find reads the file again.
    if (const auto file = theFileUtils->find(path)) _files.erase(*file);
}

void PictureCache::purgeUnused() {
    // A count of 1 means that only this entry holds the texture.
    std::erase_if(_files, [](const auto& entry) { return entry.second._texture.use_count() == 1; });
    std::map<Texture*, long> frameCounts;
    // Three frames of a sheet make three uses, so the third one counted releases the pixels. A
    // copy held elsewhere makes it four, which the count never reaches.
    for (const auto& [name, frame] : _frames)
        if (++frameCounts[frame._texture.get()] == frame._texture.use_count()) frame._texture->release();
}

}  // namespace qx
