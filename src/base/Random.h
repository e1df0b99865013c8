// Seeded chance for play and presentation; the same seed gives the same run on every platform.
// Keys, salts and tokens come from crypto::randomBytes instead.
#pragma once

#include "base/Singleton.h"

#include <cstdint>
#include <iterator>
#include <utility>

namespace qx {

class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    std::uint64_t next();
    // Both ends included.
    int between(int low, int high);
    double real(double low = 0, double high = 1);
    bool chance(double probability) { return real() < probability; }

    template <class Range>
    auto& pick(Range& items) {
        assert(!std::empty(items));
        return items[next() % std::size(items)];
    }
    template <class Range>
    void shuffle(Range& items) {
        for (auto left = std::size(items); left > 1; --left) std::swap(items[left - 1], items[next() % left]);
    }

private:
    std::uint64_t _state;
};

inline Singleton<Random> theRandom;

}  // namespace qx
