#include "hall/ui/room/RoomPwdLayer.h"

#include "engine/ui/EditBox.h"
#include "hall/config/ClientString.h"
#include "hall/core/MatchRoomDaemon.h"
#include "host/ObjectMgr.h"
#include "host/PlazaController.h"
#include "host/room/RoomController.h"

namespace qx {

void RoomPwdLayer::setMatchRoomDaemon(MatchRoomDaemon* daemon) {
    _daemon = daemon;
    _bound = daemon != nullptr;
}

void RoomPwdLayer::enterPwdModel() { setText("msg_text", ClientString::STRING_PLEASE_ENTER_ROOM_PWD); }

void RoomPwdLayer::enterErrPwdModel() { setText("msg_text", ClientString::STRING_ROOM_PWD_ERROR); }

void RoomPwdLayer::onMemberAsigned() {
    _password = child<EditBox>("pwd_field");
    if (_password) _password->setMaxLength(MAX_PASSWORD_LENGTH);
}

void RoomPwdLayer::onLinkBtnCallBack() {
    closeOnTapOutside("bg_img");
    onClick("close_btn", [this] { onClose(); });
    onClick("cancel_btn", [this] { onClose(); });
    onClick("login_btn", [this] { login(); });
}

// Any text is taken, the empty one too: the room's server judges it.
void RoomPwdLayer::login() {
    const std::string password = thePlazaController->getUserPassword(_password ? _password->text() : "");
    if (!_bound) {
        if (RoomInfo* room = theRoomController->GetRoomInfo()) {
            room->SetPassword(password);
            theRoomController->EnterRoom(room);
        }
    } else if (MatchRoomDaemon* daemon = _daemon) {
        if (RoomInfo* room = daemon->getRoomInfo()) room->SetPassword(password);
        daemon->signMatch();
    }
    removeFromParent();
}

}  // namespace qx
