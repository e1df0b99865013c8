// The player's rank signature, edited from the activity rank and sent as it is typed.
#pragma once

#include "hall/ui/base/DialogBase.h"

namespace qx {

class EditBox;

class RankEditProclaimLayer : public DialogBase {
public:
    static constexpr const char* RESOURCE_FILENAME = "ui/ui_3/edit_proclaim_layer.csb";
    static constexpr int LONGEST = 20;
    static constexpr float KEYBOARD_SHIFT = 50;

    RankEditProclaimLayer() : DialogBase(RESOURCE_FILENAME) { setName("RankEditProclaimLayer"); }
    void onClose() override { dismiss(); }

private:
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void onEnter() override;
    // Only the buttons and the back key close it.
    void onTouchEnded(const Touch&) override {}
    void send();

    EditBox* _field = nullptr;
};

}  // namespace qx
