// What a layout file says about its animations: their lengths and events, and the keys of each animated property.
#pragma once

#include "engine/anim/Keyframes.h"

namespace qx {

struct Animation {
    std::string name;
    float length = 0;
    std::vector<Keyframes::Key> events;
};

struct Track {
    enum class Property { X, Y, Scale, ScaleX, ScaleY, Rotation, Opacity, Tint, Visible, Picture };

    // Nothing for an unknown property, or for keys that do not suit it.
    static std::optional<Track> parse(std::string_view animation, std::string_view property, std::string_view keys);

    std::string animation;
    Property property;
    Keyframes keys;
};

}  // namespace qx
