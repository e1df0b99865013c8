// The friend room at the table: the ready panel, the record panel, the dismiss vote and the invitations.
#pragma once

namespace qx::game {

void registerFriendRoom();

}  // namespace qx::game
