// An XML element as plain data. Reading something absent gives an empty element or nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qx {

struct Xml {
    std::string tag;   // empty for a run of text between elements (only with keepTextRuns)
    std::string text;  // the element's own text, joined
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<Xml> children;

    // The root element, or nothing when the text is not XML. keepTextRuns also lists text among the children, in order.
    static std::optional<Xml> parse(std::string_view text, bool keepTextRuns = false);

    const Xml& child(std::string_view name) const;
    std::vector<const Xml*> childrenNamed(std::string_view name) const;

    std::optional<std::string_view> attribute(std::string_view name) const;
    std::string string(std::string_view name, std::string_view fallback = {}) const;
    int integer(std::string_view name, int fallback = 0) const;
    double number(std::string_view name, double fallback = 0) const;
};

}  // namespace qx
