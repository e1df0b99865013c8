// Offers the table scene to the game's launch.
#pragma once

namespace qx::game {

void registerTable();

}  // namespace qx::game
