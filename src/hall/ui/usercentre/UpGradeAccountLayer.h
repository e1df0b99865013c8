// Turns a guest into an account bound to a mobile number: a picture code comes before the SMS code, and the upgrade
// goes to the older form-post service; on success the user, the saved account and the lobby learn of it.
#pragma once

#include "base/Owner.h"
#include "hall/ui/base/DialogBase.h"

#include <optional>
#include <string_view>

namespace qx {

class EditBox;
class WaitingLayer;
struct QxApiResult;

class UpGradeAccountLayer : public DialogBase {
public:
    static constexpr const char* NAME = "UpGradeAccountLayer";
    static constexpr const char* RESOURCE_FILENAME = "ui/ui_3/upgrade_account_ui.csb";
    static constexpr int WAIT_SECONDS = 30;

    // The complaint about a password, or none.
    static std::optional<std::string_view> checkPassword(std::string_view password);

    // Once the picture code is taken: the SMS code can be asked for again after the wait.
    void startCountdown();
    void onClose() override;

private:
    void onInit() override;
    void onEnter() override;
    void onExit() override;
    void onTouchEnded(const Touch& touch) override;
    void askCode();
    void tick();
    void stopCountdown();
    void save();
    void onUpgraded(bool ok, const QxApiResult& answer);

    EditBox* _mobile = nullptr;
    EditBox* _code = nullptr;
    EditBox* _password = nullptr;
    int _seconds = 0;
    TimerId _tick = TimerId::None;
    bool _bEditClose = true;
};

// The picture code before an SMS code for the upgrade.
class UpGradeAccountVerifyLayer : public DialogBase {
public:
    static constexpr const char* NAME = "UpGradeAccountVerifyLayer";
    static constexpr const char* RESOURCE_FILENAME = "ui/ui_3/upgrade_account_verify.csb";

    explicit UpGradeAccountVerifyLayer(std::string mobile) : _mobile(std::move(mobile)) {}
    void onClose() override { runCloseAnimationAndRemove(_rootNode); }

private:
    void onInit() override;
    void onEnter() override;
    void onTouchEnded(const Touch& touch) override;
    void showBusy(bool busy);
    void fetchPicture();
    void submit();
    void onChecked(bool ok, const QxApiResult& answer);

    std::string _mobile;
    EditBox* _answer = nullptr;
    WaitingLayer* _busy = nullptr;
    bool _bEditClose = true;
};

}  // namespace qx
