/*
 * Takes a room password and repeats the entry that asked for it. The caller first binds a match
 * daemon or null and then picks one of the two prompts; login stores the password on the room
 * before it enters the room or signs up for the match.
 */
#include "hall/ui/room/RoomPwdLayer.h"

#include "engine/ui/EditBox.h"
#include "engine/ui/Text.h"
#include "hall/config/ClientString.h"
#include "hall/core/MatchRoomDaemon.h"
#include "host/ObjectMgr.h"
#include "host/PlazaController.h"
#include "host/room/RoomController.h"

namespace qx {

void RoomPwdLayer::setMatchRoomDaemon(MatchRoomDaemon* daemon) {
    _daemon = daemon;
    // Remembered apart from the weak pointer: if the daemon goes while the dialog is open, login
    // does nothing instead of entering some room through the controller.
    _bound = daemon != nullptr;
}

void RoomPwdLayer::enterPwdModel() { showMessage(ClientString::STRING_PLEASE_ENTER_ROOM_PWD, _promptColor); }

// In the warning's red, so that a player who types again sees that the first try was refused.
void RoomPwdLayer::enterErrPwdModel() {
    showMessage(ClientString::STRING_ROOM_PWD_ERROR, HallUIDefine::Color::ALERT_COLOR);
}

void RoomPwdLayer::showMessage(std::string_view words, Color color) {
    auto* message = child<Text>("msg_text");
    message->setTextColor(color);
    message->setText(words);
}

void RoomPwdLayer::onMemberAsigned() {
    _password = child<EditBox>("pwd_field");
    // The layout's own colour is kept here, since the error prompt overwrites it.
    _promptColor = child<Text>("msg_text")->style().color;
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
        // The password must be on the room before the sign-up is sent again.
        if (RoomInfo* room = daemon->getRoomInfo()) room->SetPassword(password);
        daemon->signMatch();
    }
    removeFromParent();
}

}  // namespace qx
