/*
 * Reads the text attributes of an element as numbers, colours, flags and choices. The readers go
 * through find, which marks an attribute as understood, so complainOfUnknown has to run after all
 * of them and reports what is left. The marks are mutable because a resolved element is shared and
 * constant.
 */
#include "engine/ui/LayoutElement.h"

#include "base/Log.h"

namespace qx {

// Drops the empty words that runs of spaces leave, so "a  b" gives two.
std::vector<std::string> splitWords(std::string_view text) {
    auto words = text::split(text, " ");
    std::erase(words, "");
    return words;
}

const std::string* LayoutElement::find(std::string_view name) const {
    for (const Attribute& attribute : attributes) {
        if (attribute.name != name) continue;
        attribute.understood = true;
        return &attribute.value;
    }
    return nullptr;
}

// An absent attribute and an empty one look the same here; find tells them apart. The view points
// into the element and lives no longer than it.
std::string_view LayoutElement::string(std::string_view name) const {
    const auto* value = find(name);
    return value ? std::string_view(*value) : std::string_view();
}

std::string LayoutElement::words(std::string_view name) const { return text::replaceAll(string(name), "\\n", "\n"); }

std::vector<float> LayoutElement::numbers(std::string_view name) const {
    std::vector<float> values;
    for (const auto& word : splitWords(string(name))) {
        const auto value = text::toDouble(word);
        if (!value) {
            complainOf(name);
            // One bad word discards the whole list, so that the numbers after it do not slip into
            // wrong places.
            return {};
        }
        values.push_back(static_cast<float>(*value));
    }
    return values;
}

std::optional<float> LayoutElement::number(std::string_view name) const {
    const auto values = numbers(name);
    if (values.size() > 1) complainOf(name);
    return values.size() == 1 ? std::optional(values[0]) : std::nullopt;
}

std::optional<Vec2> LayoutElement::pair(std::string_view name) const {
    const auto values = numbers(name);
    if (values.size() > 2) complainOf(name);
    if (values.empty()) return {};
    // A single number is both front and back: "5" gives (5, 5).
    return Vec2{values.front(), values.back()};
}

std::optional<bool> LayoutElement::flag(std::string_view name) const {
    if (string(name).empty()) return {};
    const auto value = text::toBool(string(name));
    if (!value) complainOf(name);
    return value;
}

std::optional<Color> LayoutElement::color(std::string_view name) const {
    const auto value = string(name);
    if (value.empty()) return {};
    // Words after the first are left to the caller, as with the width that may follow an outline's
    // colour.
    const auto color = Color::parse(value.substr(0, value.find(' ')));
    if (!color) complainOf(name);
    return color;
}

// Unlike numbers, this skips an unreadable word and keeps the others.
std::vector<Color> LayoutElement::colors(std::string_view name) const {
    std::vector<Color> values;
    for (const auto& word : splitWords(string(name))) {
        if (const auto color = Color::parse(word))
            values.push_back(*color);
        else
            complainOf(name);
    }
    return values;
}

// Four numbers are left, top, right and bottom. "10 20" gives 10 at the left and right and 20 at
// the top and bottom, "8" gives 8 on each side, and an absent attribute gives none.
Insets LayoutElement::insets(std::string_view name) const {
    const auto sides = numbers(name);
    if (sides.size() == 4) return {sides[0], sides[1], sides[2], sides[3]};
    const Vec2 both = pair(name).value_or(Vec2{});
    return {both.x, both.y, both.x, both.y};
}

std::optional<int> LayoutElement::indexAmong(std::string_view name,
                                             std::initializer_list<std::string_view> names) const {
    if (string(name).empty()) return {};
    const auto* found = std::ranges::find(names, string(name));
    // The place of the word in the list becomes the value of the enumeration in choice, so the two
    // orders must agree.
    if (found != names.end()) return static_cast<int>(found - names.begin());
    complainOf(name);
    return {};
}

void LayoutElement::complain(std::string_view problem) const {
    log::error("layout {}: <{} name=\"{}\">: {}", file, tag, string("name"), problem);
}

void LayoutElement::complainOf(std::string_view attribute) const {
    complain(format("cannot read {}=\"{}\"", attribute, string(attribute)));
}

void LayoutElement::complainOfUnknown() const {
    // The exchange marks the attribute as it is reported, so building again from the same cached
    // element does not repeat the error.
    for (const Attribute& attribute : attributes)
        if (!std::exchange(attribute.understood, true)) complain(format("unknown attribute {}", attribute.name));
}

}  // namespace qx
