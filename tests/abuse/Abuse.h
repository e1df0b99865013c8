// What the abuse tests share.
#pragma once

#include "harness/Driver.h"

namespace qx::abuse {

// The application on this data folder.
AppOptions in(const Path& folder);

// Logs a new guest in, as Driver::login does, and keeps him on this device as the guest button does.
void logInKeptGuest(Driver& app);

// The guest of this device again, as the login screen's guest button does, up to the lobby; a new guest when the
// device has forgotten him.
void logInAgain(Driver& app);

}  // namespace qx::abuse
