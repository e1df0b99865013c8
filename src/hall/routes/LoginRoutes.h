// The login scene and its forms.
#pragma once

#include "engine/Route.h"

namespace qx {

// True: the user has come back to switch accounts, so nobody is logged in automatically.
inline constexpr Route<bool> ROUTE_LOGIN_SCENE{"LoginScene"};
// The form for user name and password.
inline constexpr Route<> ROUTE_LOGIN_LAYER{"LoginLayer"};
// The update plug-in's notice at login, or null when it has nothing to say.
inline constexpr Route<> ROUTE_LOGIN_NOTICE{"UpdatedVersionLayer.loginNotice"};

}  // namespace qx
