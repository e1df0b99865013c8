// The dialogs that the user centre opens and that other features supply.
#pragma once

#include "engine/Route.h"

namespace qx {

// The upgrade of a guest to an account with a mobile number and a password.
inline constexpr Route<> ROUTE_GUEST_UPGRADE{"UpGradeAccountLayer"};
// The pictures of the pictures folder, for a face of the user's own where the desktop has no file chooser.
inline constexpr Route<> ROUTE_PICTURE_LIST{"PictureListLayer"};
// An item's details, with its purchase.
inline constexpr Route<int> ROUTE_PROP_DETAILS{"PropDetailsLayer"};

}  // namespace qx
