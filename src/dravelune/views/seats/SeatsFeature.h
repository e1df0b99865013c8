// Offers the seats, the table's panels and its dialogs to the table scene.
#pragma once

namespace qx::game {

void registerSeats();

}  // namespace qx::game
