// Offers the lobby scene, its dialogs and its plug-in buttons to the rest of the app.
#pragma once

namespace qx {

void registerLobby();

}  // namespace qx
