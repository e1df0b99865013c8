// Maps a score in the app's own game to the honorary title that it earns, from the levels of the title file.
#pragma once

#include "host/Codes.h"

#include <optional>

namespace qx {

struct HonoraryTitleLevel;

namespace HonoraryTitleHelper {

// The levels' own entries; null for a score in a gap between levels or with no levels at all.
const HonoraryTitleLevel* getUserHonoraryTitleByScore(std::optional<Money> score);
// Null also when the host knows nothing of the user's game.
const HonoraryTitleLevel* getUserHonoraryTitleById(UserId userId);
const HonoraryTitleLevel* getMySelfHonoraryTitleInfo();

}  // namespace HonoraryTitleHelper

}  // namespace qx
