/*
 * Sends a typed invite code to the server and records a successful binding in the account data.
 * The cached check in inviteCodeInfo reads the other way round from a usual result: a check
 * without success means that a code is already bound. The save button consults it before sending,
 * and a successful answer brings it to that state and tells the lobby.
 */
#include "hall/ui/contact/InvateCodeLayer.h"

#include "base/Text.h"
#include "engine/ui/EditBox.h"
#include "hall/config/ClientString.h"
#include "hall/core/QxApiRequest.h"
#include "hall/core/QxApiResult.h"
#include "hall/core/QxClientLogic.h"
#include "hall/core/WebEvents.h"
#include "hall/mgrs/HallEventMgr.h"

namespace qx {

void InvateCodeLayer::onLinkBtnCallBack() {
    onClick("close_btn", [this] { onClose(); });
    onClick("save_btn", [this] { save(); });
    _code = child<EditBox>("code_textfield");
    _code->onEdit({this, [this](EditBox::EditEvent event) {
                       if (event == EditBox::EditEvent::Return) _keyboardJustClosed = true;
                   }});
}

// The touch that closes the keyboard, outside the panel, leaves the dialog open.
void InvateCodeLayer::onTouchEnded(const Touch& touch) {
    // Reading the flag also clears it, so the end of editing spares the dialog one touch only; the
    // next one outside the panel closes it.
    if (std::exchange(_keyboardJustClosed, false)) return;
    if (!child("bg_img")->hitTest(touch.location)) onClose();
}

void InvateCodeLayer::save() {
    const auto& known = QxClientLogic::account().inviteCodeInfo;
    // Without a cached check the request goes out, and the server's answer decides.
    if (known && !known->IsSuccess)
        return showToast(known->Message.empty() ? std::string(ClientString::STRING_BINDED_INVITE_CODE)
                                                : known->Message);
    const std::string typed = _code->text();
    if (typed.empty()) return showToast(ClientString::STRING_INVITE_CODE_NULL);
    theQxApiRequest->requestBindInviteCode(typed,
                                           {this, [this](bool, const QxApiResult& answer) { onAnswer(answer); }});
}

void InvateCodeLayer::onAnswer(const QxApiResult& answer) {
    // An answer that is not present gets the general failure text; a refusal shows its own message
    // if it has one. Both leave the dialog open for another try.
    if (!answer.present()) return showToast(ClientString::STRING_BIND_INVITE_CODE_FAILD);
    if (!answer.IsSuccess) return showToast(answer.messageOr(ClientString::STRING_BIND_INVITE_CODE_FAILD));
    auto& known = QxClientLogic::account().inviteCodeInfo;
    // A cached check that still allowed binding is turned into one that forbids it. Its message is
    // emptied, so a later save shows the standard already-bound text.
    if (known && known->IsSuccess) {
        known->IsSuccess = false;
        known->Message.clear();
    }
    showToast(ClientString::STRING_BIND_INVITE_CODE_SUCCESS);
    QxClientLogic::account().bindedInviteCode = true;
    // The invite button hears it as a check that finds the code bound, and puts its dot out.
    QxApiResult bound = QxApiResult::fromJson(Json::object({{"IsSuccess", false}}));
    theHallEventMgr->sendUiHandler(HallEventType::EVENT_CHECK_BIND_INVITE_CODE, true, bound);
    // Comes last, after the account data is updated and the event is sent.
    removeFromParent();
}

}  // namespace qx
