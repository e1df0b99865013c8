/*
 * Reads the text form of keyframes into a list in order of time, and samples that list at a
 * moment. Each word becomes one key, and one bad word refuses the whole text. The sampling
 * searches by halves, which works only because parsing refuses times that go backwards and lists
 * without a key.
 */
#include "engine/anim/Keyframes.h"

#include "base/Text.h"

#include <algorithm>
#include <cmath>

namespace qx {

namespace {

struct ShortEase {
    std::string_view name;
    std::optional<Ease> ease;
};

constexpr ShortEase SHORT_EASES[] = {
    {"inout", Ease::SineInOut},
    {"back", Ease::BackOut},
    {"bounce", Ease::BounceOut},
    {"elastic", Ease::ElasticOut},
    {"step", {}},
};

std::optional<Keyframes::Key> parseKey(std::string_view word) {
    const auto parts = text::split(word, ":");
    if (parts.size() < 2 || parts.size() > 3) return {};
    const auto time = text::toDouble(parts[0]);
    if (!time) return {};
    Keyframes::Key key{static_cast<float>(*time), static_cast<float>(text::toDouble(parts[1]).value_or(0)), parts[1]};
    if (parts.size() == 3) {
        const auto* known = std::ranges::find(SHORT_EASES, parts[2], &ShortEase::name);
        // A short name is known by its place in the table, not by its ease: "step" is found and
        // yet has none.
        const bool isShort = known != std::end(SHORT_EASES);
        key.ease = isShort ? known->ease : parseEase(parts[2]);
        if (!isShort && !key.ease) return {};
    }
    return key;
}

}  // namespace

std::optional<Keyframes> Keyframes::parse(std::string_view text) {
    Keyframes result;
    for (const auto& word : text::split(text, " ")) {
        if (word.empty()) continue;
        auto key = parseKey(word);
        if (!key || (!result._keys.empty() && key->time < result.length())) return {};
        result._keys.push_back(std::move(*key));
    }
    if (result._keys.empty()) return {};
    return result;
}

Keyframes::Span Keyframes::spanAt(float time) const {
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin()) return {*next, *next, 0};
    const Key& from = *std::prev(next);
    if (next == _keys.end()) return {from, from, 0};
    // The next key is strictly later than this moment, so keys at equal times never divide by
    // zero. In "0:0 0.3:1.2:back 0.5:1", 0.4 is half way from 0.3 to 0.5, which numberAt() makes
    // 1.1.
    const float progress = (time - from.time) / (next->time - from.time);
    return {from, *next, next->ease ? applyEase(*next->ease, progress) : 0};
}

float Keyframes::numberAt(float time) const {
    const Span span = spanAt(time);
    return std::lerp(span.from.number, span.to.number, span.progress);
}

}  // namespace qx
