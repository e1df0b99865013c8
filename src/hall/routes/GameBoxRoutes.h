// The private-room dialogs that the entry pages open and that the private-room feature supplies: the records of the
// user's finished rooms and the list of his open ones.
#pragma once

#include "engine/Route.h"

namespace qx {

// The number is the page the dialog was opened for, which it keeps and uses for nothing.
inline constexpr Route<int> ROUTE_GAME_BOX_RECORD{"GameBoxRecord", 10};
inline constexpr Route<int> ROUTE_GAME_BOX_LIST{"GameBoxListLayer", 10};

}  // namespace qx
