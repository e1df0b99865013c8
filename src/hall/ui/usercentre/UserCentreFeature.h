// The user centre and the dialogs that change the user's profile.
#pragma once

namespace qx {

void registerUserCentre();

}  // namespace qx
