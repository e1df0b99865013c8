/*
 * Shows one invitation and keeps the shared contact state in step with it. The readingInvite flag
 * is raised on entry and lowered by both ignore() and go(), while the inviter list loses one entry
 * or all of them. Closing the dialog counts as ignoring.
 */
#include "hall/ui/gamebox/ContactInviteLayer.h"

#include "engine/ui/ImageView.h"
#include "hall/core/QxClientLogic.h"
#include "hall/ui/gamebox/GameBoxLayerJoin.h"
#include "host/AppDelegateBase.h"
#include "host/Social.h"

namespace qx {

void ContactInviteLayer::onMemberAsigned() { setText("room_name_text", ""); }

void ContactInviteLayer::onLinkBtnCallBack() {
    onClick("ignore_btn", [this] { ignore(); });
    onClick("goto_btn", [this] { go(); });
}

void ContactInviteLayer::setGameBoxContactInfo(const Contact& contact, const std::string& gameName, int boxId) {
    _boxId = boxId;
    _contactId = contact.GetId();
    child<ImageView>("face_img")
        ->setPicture(theAppDelegateBase->loadFace(contact.GetCustomFace(), contact.GetFaceId()));
    setText("nickname_text", contact.GetNickname());
    auto* name = child<Text>("room_name_text");
    name->setText(gameName);
    // The two texts read as one line.
    Node* after = child("text_2");
    // Starts from the name's right edge, whatever its anchor: x 100, width 80 and anchor 0.5 give
    // 100 + 40 + 5 = 145.
    after->setPosition(name->position().x + name->contentSize().width * (1 - name->anchorPoint().x) + TEXT_GAP,
                       name->position().y + name->contentSize().height * (0.5f - name->anchorPoint().y));
}

void ContactInviteLayer::onEnter() {
    QxClientLogic::contacts().readingInvite = true;
    showEnterAnimation(_rootNode);
}

void ContactInviteLayer::ignore() {
    QxClientLogic::contacts().contactInviterList.erase(_contactId);
    QxClientLogic::contacts().readingInvite = false;
    // The callback is tied to the client logic, not to this dialog, which is going away.
    dismiss({theQxClientLogic.get(), [] { theQxClientLogic->showNexContactInviteLayer(); }});
}

void ContactInviteLayer::go() {
    // Without a room id the tap leaves the invitations and the flag untouched.
    if (_boxId == 0) return;
    QxClientLogic::contacts().contactInviterList.clear();
    QxClientLogic::contacts().readingInvite = false;
    tryEnterGameBoxByCode(_boxId);
}

}  // namespace qx
