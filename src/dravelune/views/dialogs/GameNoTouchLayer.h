// A faint cover that takes every touch while the table's picture is captured for sharing.
#pragma once

#include "engine/Layer.h"

namespace qx::game {

class GameNoTouchLayer : public Layer {
public:
    static constexpr Color MASK{255, 255, 255, 25};
    static constexpr int MASK_Z = 11;

protected:
    void onCreate() override;
};

}  // namespace qx::game
