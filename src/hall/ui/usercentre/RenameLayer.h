// Changes the nickname: the name's characters and width are checked here, a random name may be asked for, and the
// lobby server's answer is told in the tip line; without a rename card the player is offered one.
#pragma once

#include "hall/ui/base/DialogBase.h"
#include "host/Codes.h"

#include <optional>
#include <string_view>

namespace qx {

class EditBox;

class RenameLayer : public DialogBase {
public:
    static constexpr const char* NAME = "RenameLayer";
    static constexpr const char* RESOURCE_FILENAME = "ui/ui_3/rename_layer.csb";
    static constexpr int MAX_NAME_WIDTH = 14;  // a Chinese character counts two

    // The complaint about a name, or none when it may be sent.
    static std::optional<std::string_view> checkName(std::string_view name);
    static std::size_t nameWidth(std::string_view name);

    void onClose() override;

private:
    void onInit() override;
    void onEnter() override;
    void onExit() override;
    void onTouchEnded(const Touch& touch) override;
    void onNameReturned();
    void askRandomName();
    void rename();
    void onAnswer(ModifyNicknameResult code);
    void showTip(std::string_view words);

    EditBox* _name = nullptr;
    std::string _defaultTip;
    bool _bEditClose = true;
};

}  // namespace qx
