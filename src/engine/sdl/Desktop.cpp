/*
 * Passes clipboard text and addresses on to SDL; when headless it only remembers them, and an
 * address with a known scheme counts as opened.
 */
#include "engine/Desktop.h"

#include "base/Log.h"

#include <SDL.h>

namespace qx {

std::string Desktop::clipboard() const {
    if (_headless) return _clipboard;
    const std::unique_ptr<char, decltype(&SDL_free)> content(SDL_GetClipboardText(), SDL_free);
    return content.get();
}

void Desktop::setClipboard(std::string_view text) {
    // Copied first, because a view need not end in the null that SDL's C string needs.
    _clipboard = text;
    if (!_headless) SDL_SetClipboardText(_clipboard.c_str());
}

bool Desktop::openUrl(std::string_view url) {
    const auto colon = url.find("://");
    if (colon == url.npos || !_schemes.contains(text::toLower(url.substr(0, colon)))) {
        log::warn("An address with an unknown scheme is not opened");
        return false;
    }
    _lastOpenedUrl = url;
    return _headless || SDL_OpenURL(_lastOpenedUrl.c_str()) == 0;
}

bool showDesktopAlert(const std::string& title, const std::string& text) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

}  // namespace qx
