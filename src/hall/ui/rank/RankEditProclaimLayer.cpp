/*
 * Shows the player's signature from the cached activity rank in an edit box and sends the edited
 * text to the server. On success the text goes into the same cached answer, from which the parent
 * RankListLayer then redraws the player's own row. The dialog closes after the answer, whether it
 * was accepted or refused.
 */
#include "hall/ui/rank/RankEditProclaimLayer.h"

#include "engine/ui/EditBox.h"
#include "hall/config/ClientString.h"
#include "hall/core/QxApiRequest.h"
#include "hall/core/RankLists.h"
#include "hall/ui/login/KeyboardShift.h"
#include "hall/ui/rank/RankListLayer.h"

namespace qx {

void RankEditProclaimLayer::onMemberAsigned() {
    _field = child<EditBox>("edit_bg/edit_field");
    _field->setMaxLength(LONGEST);
    _field->setCapitalizeWords(true);
    // With no cached activity rank the field keeps its layout's text.
    if (const auto& active = QxApiRequest::ranks().rankActiveList)
        _field->setText((*active)["Self"]["SignATure"].asString());
}

void RankEditProclaimLayer::onLinkBtnCallBack() {
    onClick("close_btn", [this] { onClose(); });
    onClick("ok_btn", [this] { send(); });
    _field->onEdit({this, [this](EditBox::EditEvent event) { shiftForKeyboard(_rootNode, event, KEYBOARD_SHIFT); }});
}

void RankEditProclaimLayer::onEnter() { showEnterAnimation(_rootNode); }

void RankEditProclaimLayer::send() {
    // Copied before the request, so that the cache later gets the text that was sent, even if the
    // field has changed by then.
    const std::string text = _field->text();
    theQxApiRequest->requestEditSignATure(
        text, {this, [this, text](bool ok, const QxApiResult& answer) {
                   if (ok && answer.IsSuccess) {
                       showToast(ClientString::STRING_RANK_PROCLAIM_EDIT_SUCCESS);
                       auto& active = QxApiRequest::ranks().rankActiveList;
                       if (active) {
                           Json self = (*active)["Self"];
                           self.set("SignATure", text);
                           active->fields.set("Self", std::move(self));
                       }
                       // Must follow the cache update, because updateMineActiveItem draws from the
                       // cache.
                       if (auto* ranks = dynamic_cast<RankListLayer*>(parent())) ranks->updateMineActiveItem();
                   } else {
                       showToast(answer.messageOr(ClientString::STRING_RANK_PROCLAIM_EDIT_FAILED));
                   }
                   onClose();
               }});
}

}  // namespace qx
