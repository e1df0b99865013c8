// Positions on the table that several views share, written at run time by the views that own the places:
// the card table layer writes each seat's played-cards area, the seats each seat's face picture.
#pragma once

#include "base/Singleton.h"
#include "dravelune/models/core/rules/GameShare.h"
#include "engine/Geometry.h"

namespace qx::game {

struct ConstDef {
    // Screen positions by view seat; the origin until the owning view has been built.
    PerView<Vec2> POS_OUT_CARD;
    PerView<Vec2> POS_FACE_IMG;
};

// The table screen installs one for each game, so that every game starts with empty positions.
inline Singleton<ConstDef> theConstDef;

}  // namespace qx::game
