// Offers the screens between the choice of a room and its table: the room password and the table list.
#pragma once

namespace qx {

void registerRooms();

}  // namespace qx
