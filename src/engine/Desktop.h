// The clipboard and the system's browser. A headless run keeps both to itself.
#pragma once

#include "base/Callback.h"
#include "base/Owner.h"
#include "base/Singleton.h"

#include <optional>

#include <set>
#include <string>
#include <string_view>

namespace qx {

class Desktop {
public:
    explicit Desktop(bool headless) : _headless(headless) {}

    std::string clipboard() const;
    void setClipboard(std::string_view text);

    // Opens http and https addresses and those of the allowed app schemes; answers whether it could.
    bool openUrl(std::string_view url);
    void allowScheme(std::string scheme) { _schemes.insert(std::move(scheme)); }
    const std::string& lastOpenedUrl() const { return _lastOpenedUrl; }

    // Lets the user pick a picture with the desktop's file chooser, started without a shell; the path, or nothing
    // when he gives up, arrives on a later frame. False, and no call, where there is no chooser: a headless run, or
    // no zenity on the PATH.
    bool pickPicture(Callback<void(std::optional<std::string> path)> done);

private:
    bool _headless;
    std::string _clipboard;
    std::string _lastOpenedUrl;
    std::set<std::string> _schemes{"http", "https"};
    Owner _owner;  // of the chooser's polling
};

inline Singleton<Desktop> theDesktop;

// A box of the desktop's own with one line and OK, which needs neither the engine nor a window: for what stops the
// program before it has them, told to a player who started it from a menu and sees no terminal. Returns once he has
// closed it; false, at once, where there is no display to show it on.
bool showDesktopAlert(const std::string& title, const std::string& text);

}  // namespace qx
