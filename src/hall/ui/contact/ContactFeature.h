// The friends feature: the friends page, its dialogs, the player card and the friends buttons of the lobby's bars.
#pragma once

namespace qx {

void registerContact();

}  // namespace qx
