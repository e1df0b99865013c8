/*
 * Parses with pugixml and copies the tree into plain Xml values, which then stand apart from the
 * parser's document. The lookups fall back to an empty element, nothing or the caller's default.
 */
#include "base/Xml.h"

#include "base/Text.h"

#include <pugixml.hpp>

#include <algorithm>

namespace qx {

namespace {

// Bounds the recursion of read(). The root is at depth 0; elements below depth 64 are left out
// with their contents.
constexpr int MAX_DEPTH = 64;

Xml read(const pugi::xml_node& node, bool keepTextRuns, int depth) {
    Xml element{.tag = node.name()};
    for (const auto& attribute : node.attributes())
        element.attributes.emplace_back(attribute.name(), attribute.value());
    for (const auto& child : node.children()) {
        if (child.type() != pugi::node_element) {
            // Text around child elements is joined: "a<b>x</b>c" gives "ac", and the "x" belongs
            // to the child.
            element.text += child.value();
            if (keepTextRuns) element.children.push_back({.text = child.value()});
        } else if (depth < MAX_DEPTH) {
            element.children.push_back(read(child, keepTextRuns, depth + 1));
        }
    }
    return element;
}

}  // namespace

std::optional<Xml> Xml::parse(std::string_view text, bool keepTextRuns) {
    pugi::xml_document document;
    // pugixml drops runs made of blanks alone by default; the flag keeps the spaces between
    // elements.
    const unsigned options = pugi::parse_default | (keepTextRuns ? pugi::parse_ws_pcdata : 0);
    if (!document.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8)) return {};
    return read(document.document_element(), keepTextRuns, 0);
}

const Xml& Xml::child(std::string_view name) const {
    // One shared empty element lets calls be chained through missing children without a check.
    static const Xml absent;
    const auto found = std::ranges::find(children, name, &Xml::tag);
    return found == children.end() ? absent : *found;
}

// The pointers lead into children and hold only until that vector changes or the element goes.
std::vector<const Xml*> Xml::childrenNamed(std::string_view name) const {
    std::vector<const Xml*> found;
    for (const Xml& element : children)
        if (element.tag == name) found.push_back(&element);
    return found;
}

std::optional<std::string_view> Xml::attribute(std::string_view name) const {
    for (const auto& [key, value] : attributes)
        if (key == name) return value;
    return {};
}

std::string Xml::string(std::string_view name, std::string_view fallback) const {
    return std::string(attribute(name).value_or(fallback));
}

// An absent attribute reads as an empty string, which is no number, so it gives the fallback just
// like a malformed one.
int Xml::integer(std::string_view name, int fallback) const { return text::toInt(string(name)).value_or(fallback); }

double Xml::number(std::string_view name, double fallback) const {
    return text::toDouble(string(name)).value_or(fallback);
}


}  // namespace qx
