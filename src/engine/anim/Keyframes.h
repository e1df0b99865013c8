// Values over time, written "0:0 0.3:1.2:back 0.5:1". Timelines, skeletons and particles all play these.
#pragma once

#include "engine/Action.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qx {

class Keyframes {
public:
    struct Key {
        float time = 0;
        float number = 0;  // the text as a number, where it is one
        std::string text;
        std::optional<Ease> ease = Ease::Linear;  // the way from the key before; none is a step
    };

    // The two keys around a moment, and how far the value has come from the one to the other.
    struct Span {
        const Key& from;
        const Key& to;
        float progress;
    };

    // Nothing when a key is malformed, when the times go backwards or when there is no key.
    static std::optional<Keyframes> parse(std::string_view text);

    // Before the first key and after the last, the value is that key's.
    Span spanAt(float time) const;
    float numberAt(float time) const;

    const std::vector<Key>& keys() const { return _keys; }
    float length() const { return _keys.back().time; }

private:
    Keyframes() = default;

    std::vector<Key> _keys;
};

}  // namespace qx
