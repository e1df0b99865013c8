// Changes the login password: the new one is checked here, the change goes to the lobby server, and once it is taken
// its transformed form replaces the old one in the user's record and saved account.
#pragma once

#include "hall/ui/base/DialogBase.h"
#include "host/Codes.h"

#include <optional>
#include <string>
#include <string_view>

namespace qx {

class EditBox;

class ModifyPwdLayer : public DialogBase {
public:
    static constexpr const char* NAME = "ModifyPwdLayer";
    static constexpr const char* RESOURCE_FILENAME = "ui/ui_3/modify_pwd_ui.csb";
    static constexpr int MIN_PASSWORD_LENGTH = 6;
    static constexpr int MAX_PASSWORD_LENGTH = 18;

    // The complaint about the entries, in the order they are judged; none when they may be sent.
    static std::optional<std::string_view> checkEntries(std::string_view oldPassword, std::string_view newPassword,
                                                        std::string_view repeated);

    void onClose() override { dismiss(); }

private:
    void onInit() override;
    void onEnter() override;
    void onExit() override;
    void onTouchEnded(const Touch& touch) override;
    void onKeyBack() override;
    void save();
    void onAnswer(ModifyPwdResult code);

    EditBox* _oldPassword = nullptr;
    EditBox* _newPassword = nullptr;
    EditBox* _repeated = nullptr;
    std::optional<std::string> _pending;  // the new password while its change is on the way
    bool _bEditClose = true;
};

}  // namespace qx
