// The content of an INI file. Lines that cannot be read are skipped; a value may hold any text.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace qx {

class IniFile {
public:
    using Section = std::map<std::string, std::string, std::less<>>;
    using Sections = std::map<std::string, Section, std::less<>>;

    static IniFile parse(std::string_view text);
    std::string dump() const;

    std::optional<std::string> get(std::string_view section, std::string_view key) const;
    void set(std::string_view section, std::string_view key, std::string value);
    const Sections& sections() const { return _sections; }

private:
    Sections _sections;
};

}  // namespace qx
