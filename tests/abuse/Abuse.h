// What the abuse tests share.
#pragma once

#include "harness/Driver.h"

namespace qx::abuse {

// The application on this data folder.
AppOptions in(const Path& folder);

// A fresh install's player: consents, taps the guest button, and is registered as this device's guest.
void logInKeptGuest(Driver& app);

// The guest of this device again, through the login screen as a player gets there: he closes what it tells him with
// OK, gives his consent where it is asked again, and taps the guest button where he is not logged in by himself. A
// new guest only where the device and the servers have both forgotten him. Ends in the lobby, or at the table where a
// hand of his still plays.
void logInAgain(Driver& app);

}  // namespace qx::abuse
