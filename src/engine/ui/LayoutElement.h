// One element of a layout file with its styles applied, and the typed reading of its attributes.
// A value that cannot be read logs an error and counts as absent.
#pragma once

#include "engine/Geometry.h"
#include "engine/anim/Animation.h"

#include <initializer_list>

namespace qx {

struct LayoutElement {
    struct Attribute {
        std::string name;
        std::string value;
        mutable bool understood = false;
    };

    // Each of these marks the attribute as understood.
    const std::string* find(std::string_view name) const;
    std::string_view string(std::string_view name) const;
    // "\n" becomes a line feed.
    std::string words(std::string_view name) const;
    std::optional<float> number(std::string_view name) const;
    std::vector<float> numbers(std::string_view name) const;
    // One number serves for both.
    std::optional<Vec2> pair(std::string_view name) const;
    std::optional<bool> flag(std::string_view name) const;
    // The first word of the value; colors() gives all.
    std::optional<Color> color(std::string_view name) const;
    std::vector<Color> colors(std::string_view name) const;
    Insets insets(std::string_view name) const;
    // The names are those of the enumeration's values, in order.
    template <class Enum>
    std::optional<Enum> choice(std::string_view name, std::initializer_list<std::string_view> names) const {
        const auto index = indexAmong(name, names);
        return index ? std::optional(static_cast<Enum>(*index)) : std::nullopt;
    }

    void complain(std::string_view problem) const;
    void complainOf(std::string_view attribute) const;
    // Once, of the attributes that nothing has read.
    void complainOfUnknown() const;

    std::string file;
    std::string tag;
    std::vector<Attribute> attributes;  // those of styles first
    std::vector<Track> tracks;
    std::vector<LayoutElement> children;

private:
    std::optional<int> indexAmong(std::string_view name, std::initializer_list<std::string_view> names) const;
};

std::vector<std::string> splitWords(std::string_view text);

}  // namespace qx
