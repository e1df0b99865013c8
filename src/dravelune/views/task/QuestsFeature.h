// Offers the table's quest panel and the leave reminder to the table scene.
#pragma once

namespace qx::game {

void registerQuests();

}  // namespace qx::game
