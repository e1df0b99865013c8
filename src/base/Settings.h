// The settings of res/settings.ini, overridden by --set. "platform" in the section [device] is "device.platform".
// The file is the list of what exists: reading or setting any other key is a mistake.
#pragma once

#include "base/Singleton.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace qx {

class Settings {
public:
    explicit Settings(std::string_view iniText);

    bool has(std::string_view key) const { return _values.contains(key); }
    std::string string(std::string_view key) const;
    int integer(std::string_view key) const;
    std::int64_t int64(std::string_view key) const;
    double number(std::string_view key) const;
    bool flag(std::string_view key) const;

    // False for an unknown key.
    bool set(std::string_view key, std::string_view value);
    const std::map<std::string, std::string, std::less<>>& all() const { return _values; }

private:
    std::map<std::string, std::string, std::less<>> _values;
};

inline Singleton<Settings> theSettings;

}  // namespace qx
