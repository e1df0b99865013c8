// Binding the invite code of the friend who invited the user. A share text of the campaign on the clipboard fills the
// code in. Opened from the invitation dialog, or by the pop-up queue's rule "Invitation", which it ends on closing.
#pragma once

#include "hall/ui/base/DialogBase.h"

#include <string_view>

namespace qx {

class EditBox;

class InvitationBindCode : public DialogBase {
public:
    static constexpr const char* LAYOUT = "plugin/qxPluginInvitation/res/ui/invite_bind_code.csb";
    static constexpr const char* POP_UP_EVENT = "Invitation";

    InvitationBindCode() : DialogBase(LAYOUT) {}
    void onClose() override;

    // The code of a share text: the six bytes behind the first code marker, stopping at the first that is not
    // printable ASCII; empty unless the text holds the share label.
    static std::string codeFromShareText(std::string_view text);

private:
    void onInit() override;
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void onEnter() override;
    void bind();

    EditBox* _code = nullptr;
    bool _entered = false;
};

}  // namespace qx
