// What a layout file says about its animations: their lengths and events, and the keys of each animated property.
#pragma once

#include "engine/anim/Keyframes.h"

namespace qx {

// Slow decorations move together on a beat of this many a second, so that a screen of them paints half the frames
// and not every one: a move of less than FAST_WAY units a frame looks as smooth at this rate. Faster moves, such as a
// bag that drops in, follow every frame.
inline constexpr double DECORATION_BEATS = 30;
inline constexpr float FAST_WAY = 8;
// The beat that the frame clock is in; a decoration that saw another moves on in this frame.
std::int64_t decorationBeat();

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
