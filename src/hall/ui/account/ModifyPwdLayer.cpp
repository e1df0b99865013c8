#include "hall/ui/account/ModifyPwdLayer.h"

#include "base/Text.h"
#include "engine/ui/EditBox.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/HallUIDefine.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/ui/login/KeyboardShift.h"
#include "host/Myself.h"
#include "host/PlazaController.h"
#include "host/PlazaSession.h"
#include "host/WaitingLayer.h"

#include <algorithm>

namespace qx {

namespace {

// On iOS the dialog rises over the keyboard while the lower boxes are edited.
constexpr float NEW_PASSWORD_SHIFT = 30;
constexpr float REPEAT_SHIFT = 120;

bool isPasswordCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

std::optional<std::string_view> ModifyPwdLayer::checkEntries(std::string_view oldPassword, std::string_view newPassword,
                                                             std::string_view repeated) {
    if (oldPassword.empty()) return ClientString::STRING_ENTER_OLD_PWD;
    if (newPassword.empty()) return ClientString::STRING_ENTER_NEW_PWD;
    if (repeated.empty()) return ClientString::STRING_ENTER_NEW_PWD_AGAIN;
    if (newPassword == oldPassword) return ClientString::STRING_NEW_OLD_PWD_MUST_NOT_SAME;
    const auto length = static_cast<int>(utf8::length(newPassword));
    if (length < MIN_PASSWORD_LENGTH || length > MAX_PASSWORD_LENGTH) return ClientString::STRING_PWD_LENGTH_RANGE;
    if (!std::ranges::all_of(newPassword, isPasswordCharacter)) return ClientString::STRING_WRONG_PWD_CHAR;
    if (newPassword != repeated) return ClientString::STRING_TWO_PWD_NOT_SAME;
    return std::nullopt;
}

void ModifyPwdLayer::onInit() {
    setName(NAME);
    loadRoot(RESOURCE_FILENAME);
    const auto field = [this](const char* name, float shift) {
        auto* box = child<EditBox>(name);
        box->setMaxLength(MAX_PASSWORD_LENGTH);
        box->setPlaceholderColor(HallUIDefine::Color::INPUT_FRONT_COLOR);
        TextStyle style = box->style();
        style.color = HallUIDefine::Color::INPUT_COLOR;
        box->setStyle(style);
        box->onEdit({this, [this, shift](EditBox::EditEvent event) {
                         shiftForKeyboard(_rootNode, event, shift);
                         if (event == EditBox::EditEvent::Return) _bEditClose = false;
                     }});
        return box;
    };
    _oldPassword = field("old_pwd_textfield", 0);
    _newPassword = field("new_pwd_textfield", NEW_PASSWORD_SHIFT);
    _repeated = field("repeat_pwd_textfield", REPEAT_SHIFT);
    onClick("close_btn", [this] { onClose(); });
    onClick("save_btn", [this] { save(); });
}

void ModifyPwdLayer::onEnter() {
    listen(HallEventType::EVENT_MODIFY_PASSWORD, [this](ModifyPwdResult code) { onAnswer(code); });
    showEnterAnimation(_rootNode);
}

void ModifyPwdLayer::onExit() { hallEventBus().off(this); }

// A touch that ends an edit by "return" closes nothing; the next one outside the dialog does.
void ModifyPwdLayer::onTouchEnded(const Touch& touch) {
    if (!std::exchange(_bEditClose, true)) return;
    if (!child("bg_img")->worldBox().contains(touch.location)) onClose();
}

void ModifyPwdLayer::onKeyBack() {
    if (!_pending) onClose();
}

void ModifyPwdLayer::save() {
    const std::string oldPassword = _oldPassword->text();
    const std::string newPassword = _newPassword->text();
    if (const auto complaint = checkEntries(oldPassword, newPassword, _repeated->text())) return showToast(*complaint);
    WaitingLayer::show(true);
    thePlazaSession->SendModifyPassword(oldPassword, newPassword);
    _pending = newPassword;
}

void ModifyPwdLayer::onAnswer(ModifyPwdResult code) {
    WaitingLayer::show(false);
    const std::string newPassword = std::exchange(_pending, std::nullopt).value_or("");
    switch (code) {
    case MODIFY_PWD_ERR_SUCCESS: {
        const std::string transformed = thePlazaController->getUserPassword(newPassword);
        theMyself->SetPasswd(transformed);
        if (auto account = theConfigMgr->FindAccount(theMyself->GetId())) {
            account->userPasswd = transformed;
            theConfigMgr->SaveAccount(*account);
        }
        showToast(ClientString::STRING_MODIFY_PWD_SUCCESS);
        return removeFromParent();
    }
    case MODIFY_PWD_ERR_INCORRECT: return showToast(ClientString::STRING_MODIFY_PWD_ERR_INCORRECT);
    case MODIFY_PWD_ERR_FAILED: return showToast(ClientString::STRING_MODIFY_PWD_ERR_FAILED);
    }
}

}  // namespace qx
