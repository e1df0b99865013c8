// Chooses the account's face: a built-in one goes to the lobby server, a picture of the player's own is uploaded,
// which is a VIP's privilege. The chooser closes once the host reports the new face.
#pragma once

#include "engine/ui/Layout.h"
#include "hall/ui/base/DialogBase.h"

#include <optional>

namespace qx {

class UserFaceLayer : public DialogBase {
public:
    static constexpr const char* NAME = "UserFaceLayer";
    static constexpr const char* RESOURCE_FILENAME = "ui/ui_3/user_face_layer.csb";
    static constexpr int COLUMNS = 5;
    static constexpr float ROW_GAP = 25;

    void onClose() override { dismiss(); }
    std::optional<int> chosenFace() const { return _faceId; }

private:
    void onInit() override;
    void onEnter() override;
    void onExit() override;
    void showFaces();
    void choose(int faceId, Node* frame);
    void confirm();
    void customFace();
    void uploadPicture(const std::string& path);

    std::optional<int> _faceId;
    Weak<Node> _lastFrame;
    std::optional<LayoutTemplate> _cellTemplate;
};

}  // namespace qx
