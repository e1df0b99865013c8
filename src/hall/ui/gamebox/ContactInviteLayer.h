// A friend's invitation into his private room: his face and name and the room's game, with go and ignore. Go joins
// the room by its code and drops every other invitation; ignore drops this one and shows the next.
#pragma once

#include "hall/ui/base/DialogBase.h"
#include "host/Codes.h"

namespace qx {

class Contact;

class ContactInviteLayer : public DialogBase {
public:
    static constexpr const char* RESOURCE_FILENAME = "ui/ui_3/contact_invite_layer.csb";
    static constexpr float TEXT_GAP = 5;

    ContactInviteLayer() : DialogBase(RESOURCE_FILENAME) { setName("ContactInviteLayer"); }

    void setGameBoxContactInfo(const Contact& contact, const std::string& gameName, int boxId);
    int boxId() const { return _boxId; }
    void onClose() override { ignore(); }

private:
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void onEnter() override;
    void ignore();
    void go();

    int _boxId = 0;
    UserId _contactId = 0;
};

}  // namespace qx
