// The lobby scene and its own dialogs.
#pragma once

#include "engine/Route.h"
#include "hall/config/HallConstants.h"

namespace qx {

inline constexpr Route<HallConstants::HallSceneOrigin> ROUTE_HALL_SCENE{"HallScene"};
// The question before the app quits.
inline constexpr Route<> ROUTE_CLOSE_LAYER{"CloseLayer", 10000};
// Follows the download of the game with the given id, and tells whether it ended well.
inline constexpr Route<int, Callback<void(bool ready)>> ROUTE_DOWNLOAD_PROGRESS{"DownloadProgressLayer", 100};

// The lobby of an inner application, registered under the name of its entry module.
using InnerPlazaRoute = Route<>;

}  // namespace qx
