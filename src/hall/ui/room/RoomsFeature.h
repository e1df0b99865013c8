// Offers the screens between the choice of a room and its table: the room password, the table list and the match
// dialogs.
#pragma once

namespace qx {

void registerRooms();

}  // namespace qx
