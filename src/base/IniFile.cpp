#include "base/IniFile.h"

// Only narrow text is used, so the header needs none of its own Unicode tables. Its templates are made here rather
// than taken from its shared library, which would bring the Unicode library's 30 MB into every start.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

namespace qx {

namespace {

// UTF-8, one value per key, and values that span lines.
struct Parser : CSimpleIniCaseA {
    Parser() : CSimpleIniCaseA(true, false, true) {}
};

}  // namespace

IniFile IniFile::parse(std::string_view text) {
    Parser parser;
    parser.LoadData(text.data(), text.size());
    Parser::TNamesDepend names;
    parser.GetAllSections(names);
    IniFile file;
    for (const auto& name : names)
        for (const auto& [key, value] : *parser.GetSection(name.pItem)) file.set(name.pItem, key.pItem, value);
    return file;
}

std::string IniFile::dump() const {
    Parser parser;
    for (const auto& [name, section] : _sections)
        for (const auto& [key, value] : section) parser.SetValue(name.c_str(), key.c_str(), value.c_str());
    std::string text;
    parser.Save(text);
    return text;
}

std::optional<std::string> IniFile::get(std::string_view section, std::string_view key) const {
    const auto values = _sections.find(section);
    if (values == _sections.end()) return {};
    const auto value = values->second.find(key);
    if (value == values->second.end()) return {};
    return value->second;
}

void IniFile::set(std::string_view section, std::string_view key, std::string value) {
    _sections[std::string(section)][std::string(key)] = std::move(value);
}

}  // namespace qx
