// Private rooms: the entry pages, the create, join, records and room-list dialogs, and the games' rule pages.
#pragma once

namespace qx {

void registerGameBox();

}  // namespace qx
