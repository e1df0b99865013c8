// Whether the lobby scene is on stage, and whether it has handled the end of this login: what the relays of host
// events and the lobby's pages ask of the scene, which says both as it enters, leaves and finishes the login.
#pragma once

namespace qx::LobbyStage {

// For the whole run.
struct StageRecord {
    bool hallSceneExist = false;
    // Counts the lobby scene's entries, so that a screen can tell a bar made again within one showing of the lobby
    // from a new showing.
    int hallEntries = 0;
};

// Afresh at each login.
struct LoginRecord {
    bool plazaInited = false;
};

StageRecord& stage();
LoginRecord& login();

}  // namespace qx::LobbyStage
