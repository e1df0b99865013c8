// Binds the code of the player who invited the user, once; the lobby remembers that it is bound.
#pragma once

#include "hall/ui/base/DialogBase.h"

namespace qx {

class EditBox;
struct QxApiResult;

class InvateCodeLayer : public DialogBase {
public:
    static constexpr const char* NAME = "InviteCodeLayer";
    static constexpr const char* RESOURCE_FILENAME = "ui/ui_3/invite_code_layer.csb";

    InvateCodeLayer() : DialogBase(RESOURCE_FILENAME) {}
    void onClose() override { dismiss(); }

private:
    void onInit() override { setName(NAME); }
    void onLinkBtnCallBack() override;
    void onEnter() override { showEnterAnimation(_rootNode); }
    void onTouchEnded(const Touch& touch) override;
    void save();
    void onAnswer(const QxApiResult& answer);

    EditBox* _code = nullptr;
    bool _keyboardJustClosed = false;
};

}  // namespace qx
