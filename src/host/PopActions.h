// How every dialog appears and disappears.
#pragma once

#include "engine/Action.h"

namespace qx {

// The length of both sequences below: 0.168 + 0.048 + 0.024 = 0.24. Change it together with their
// steps.
inline constexpr double POP_DURATION = 0.24;

inline Action popIn() {
    return act::sequence(
        {act::scaleTo(0, 0), act::scaleTo(0.168, 1.04f), act::scaleTo(0.048, 0.98f), act::scaleTo(0.024, 1)});
}

inline Action popOut() {
    return act::sequence({act::scaleTo(0.024, 0.98f), act::scaleTo(0.048, 1.04f), act::scaleTo(0.168, 0)});
}

}  // namespace qx
