// Chooses the account's face: a built-in one goes to the lobby server, a picture of the player's own is uploaded,
// which is a VIP's privilege. The chooser closes once the host reports the new face.
#pragma once

#include "engine/ui/Layout.h"
#include "hall/ui/base/DialogBase.h"

#include <optional>
#include <string_view>

namespace qx {

class UserFaceLayer : public DialogBase {
public:
    static constexpr const char* NAME = "UserFaceLayer";
    static constexpr const char* RESOURCE_FILENAME = "ui/ui_3/user_face_layer.csb";
    static constexpr int COLUMNS = 5;
    static constexpr float ROW_GAP = 25;

    static constexpr std::uintmax_t MAX_PICTURE_BYTES = 5 * 1024 * 1024;
    static constexpr int FACE_SIDE = 256;
    static constexpr std::string_view NOT_PICTURE = "所选文件不是图片，请选择PNG或JPG图片";
    static constexpr std::string_view NOT_SMALL = "图片太大，请选择5MB以内的图片";
    static constexpr std::string_view NOT_FITTING = "图片尺寸太大，请选择4096×4096以内的图片";

    // The middle square of the picture at the face's size, as PNG data; or why there is none.
    struct PreparedFace {
        std::string png;
        std::string_view complaint;
    };
    static PreparedFace prepareFace(const std::string& path);

    void onClose() override { dismiss(); }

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
