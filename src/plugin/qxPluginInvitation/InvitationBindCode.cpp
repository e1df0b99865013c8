/*
 * Takes an invite code from the clipboard or from typing and sends it to theInvitationModule to be
 * bound. The clipboard is read after the opening animation, and a code found there goes into the
 * edit box, where it can still be changed. A successful bind reports the quest, tells the
 * invitation views to refresh and closes the dialog; a failed one leaves it open for another try.
 */
#include "plugin/qxPluginInvitation/InvitationBindCode.h"

#include "engine/ui/EditBox.h"
#include "hall/config/QxAppHelper.h"
#include "hall/mgrs/HallEventMgr.h"
#include "host/PlazaSession.h"
#include "plugin/qxPluginInvitation/InvitationModule.h"
#include "plugin/qxPluginInvitation/InvitationString.h"

namespace qx {

namespace {

constexpr std::size_t CODE_BYTES = 6;

// Accepts 0x20 to 0x7E, the space included. Bytes of multi-byte UTF-8 characters fail whether char
// is signed or not: they are either negative or above 0x7F.
bool printableAscii(char c) { return c >= 0x20 && c < 0x7F; }

}  // namespace

std::string InvitationBindCode::codeFromShareText(std::string_view text) {
    // The label is tested first, so that other text which happens to hold the marker is not taken
    // for a code.
    if (text.find(InvitationString::STRING_INVITE_SHARE_LABLE) == std::string_view::npos) return {};
    const std::string_view marker = InvitationString::STRING_INVITE_SHARE_SUB;
    const std::size_t at = text.find(marker);
    if (at == std::string_view::npos) return {};
    std::string code;
    // substr shortens the count at the end of the text, so a short code is no error. If "AB12" and
    // a line break follow the marker, the loop stops at the break and returns "AB12".
    for (const char c : text.substr(at + marker.size(), CODE_BYTES)) {
        if (!printableAscii(c)) break;
        code += c;
    }
    return code;
}

// Opened by the pop-up queue before any invitation dialog, it reads the campaign here.
void InvitationBindCode::onInit() { theInvitationModule.getInviteSchemeId(); }

void InvitationBindCode::onMemberAsigned() { _code = child<EditBox>("img_bg/img_txt_bg/txt_field_code"); }

void InvitationBindCode::onLinkBtnCallBack() {
    closeOnTapOutside("img_bg");
    onClick("img_bg/btn_close", [this] { onClose(); });
    onClick("img_bg/btn_cancel", [this] { onClose(); });
    onClick("img_bg/btn_ok", [this] { bind(); });
}

void InvitationBindCode::onEnter() {
    // Runs once, so that entering the scene again does not overwrite what the user has typed.
    if (std::exchange(_entered, true)) return;
    showEnterAnimation(_rootNode, {this, [this] {
                                       const std::string code =
                                           codeFromShareText(theQxAppHelper->getStringFromClipboard());
                                       // Without a code on the clipboard the box is left as it is.
                                       if (!code.empty()) _code->setText(code);
                                   }});
}

void InvitationBindCode::onClose() {
    // The pop-up handler is removed through the dismissal, whichever way the dialog was closed.
    dismiss({this, [] { theHallEventMgr->removePopUpHandler(POP_UP_EVENT); }});
}

void InvitationBindCode::bind() {
    const std::string typed = _code->text();
    // An empty box is answered here, without a request.
    if (typed.empty()) return showToast(InvitationString::STRING_INPUT_INVITE_CODE);
    theInvitationModule.requestInviteBind(
        typed, {this, [this](bool ok, const MApiOutput& output) {
                    if (!ok) return showToast(InvitationString::STRING_FAILED_TO_GET_DATA);
                    // The call worked but the bind was refused: the answer's own message is
                    // preferred, and a fixed text stands in when it is null or empty.
                    if (output.code != InvitationModule::REQUEST_SUCCESS_CODE)
                        return showToast(output.msg && !output.msg->empty()
                                             ? *output.msg
                                             : std::string(InvitationString::STRING_INVITE_BIND_OCDE_FAILED));
                    thePlazaSession->SendQuestShareWechat(theInvitationModule.getInviteQuestId());
                    showToast(InvitationString::STRING_INVITE_BIND_OCDE_SUC);
                    // InvitationExchangeLayer listens for this event and reloads its prizes and
                    // balance.
                    theHallEventMgr->sendUiHandler(InvitationModule::EVENT_INVITE_ITEM_REFRESH);
                    onClose();
                }});
}

}  // namespace qx
