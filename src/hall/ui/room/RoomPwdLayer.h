// Asks for the password of a locked room, and enters the room again with it: through the room controller, or
// through the match daemon whose sign-up needed it.
#pragma once

#include "hall/config/HallUIDefine.h"
#include "hall/ui/base/DialogBase.h"

namespace qx {

class EditBox;
class MatchRoomDaemon;

class RoomPwdLayer : public DialogBase {
public:
    static constexpr int MAX_PASSWORD_LENGTH = 12;

    RoomPwdLayer() : DialogBase(HallUIDefine::Csb::ROOM_PWD_LAYER) { setName("RoomPwdLayer"); }

    void setMatchRoomDaemon(MatchRoomDaemon* daemon);
    void enterPwdModel();
    // The password given before was wrong.
    void enterErrPwdModel();
    void onClose() override { dismiss(); }

private:
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void onEnter() override { showEnterAnimation(_rootNode); }
    void login();
    void showMessage(std::string_view words, Color color);

    Weak<EditBox> _password;
    Weak<MatchRoomDaemon> _daemon;
    bool _bound = false;
    Color _promptColor;
};

}  // namespace qx
