/*
 * Flattens the sections of an INI text into one map of strings, and converts a value anew each
 * time it is read.
 */
#include "base/Settings.h"

#include "base/IniFile.h"
#include "base/Log.h"

namespace qx {

Settings::Settings(std::string_view iniText) {
    const IniFile file = IniFile::parse(iniText);
    // A key outside a named section keeps its bare name, without a leading dot.
    for (const auto& [name, section] : file.sections())
        for (const auto& [key, value] : section) _values[name.empty() ? key : name + "." + key] = value;
}

std::string Settings::string(std::string_view key) const {
    if (const auto found = _values.find(key); found != _values.end()) return found->second;
    log::error("settings.ini has no setting {}", key);
    return {};
}

// A value that does not parse gives 0 just as a missing key does, but only the missing key is
// logged.
int Settings::integer(std::string_view key) const { return text::toInt(string(key)).value_or(0); }
std::int64_t Settings::int64(std::string_view key) const { return text::toInt64(string(key)).value_or(0); }
double Settings::number(std::string_view key) const { return text::toDouble(string(key)).value_or(0); }
bool Settings::flag(std::string_view key) const { return text::toBool(string(key)).value_or(false); }

// Overwrites existing entries only, so the set of keys stays as the constructor made it.
bool Settings::set(std::string_view key, std::string_view value) {
    const auto found = _values.find(key);
    if (found != _values.end()) found->second = value;
    return found != _values.end();
}

}  // namespace qx
