// The mail box, its detail, and the lobby's mail button with its dot for unread mail; the broadcast banner and box.
#pragma once

#include "hall/ui/hall/ShortcutButtons.h"

namespace qx {

class MessageBtnLayer : public ShortcutBtnLayer {
public:
    MessageBtnLayer();
    bool isShowBtn() override;
    // Lit while mail is unread, or until the box has been opened today.
    static bool dotLit();

private:
    void onBtnClicked() override;
    void registEvent() override;
    void onEnter() override;
    void showDot(bool lit);
};

void registerMail();

}  // namespace qx
