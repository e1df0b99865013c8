// The clipboard and the system's browser. A headless run keeps both to itself.
#pragma once

#include "base/Singleton.h"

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

private:
    bool _headless;
    std::string _clipboard;
    std::string _lastOpenedUrl;
    std::set<std::string> _schemes{"http", "https"};
};

inline Singleton<Desktop> theDesktop;

}  // namespace qx
