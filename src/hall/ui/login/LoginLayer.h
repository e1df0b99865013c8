// The login dialog: the account page (user name and password, saved accounts) and the mobile page (number and SMS
// code, remembered numbers), behind two tabs and one login button.
#pragma once

#include "engine/ui/Layout.h"
#include "hall/core/QxClientLogic.h"
#include "hall/ui/base/DialogBase.h"
#include "host/LoginData.h"

#include <optional>

namespace qx {

class Button;
class EditBox;
class ScrollView;
struct AccountListEntry;
struct MApiOutput;
struct QxApiResult;

class LoginLayer : public DialogBase {
public:
    static constexpr const char* NAME = "LoginLayer";
    static constexpr const char* RESOURCE_FILENAME = "ui/ui_3/login_layer.csb";
    static constexpr const char* PASSWORD_MASK = "*******";
    static constexpr int RESEND_SECONDS = 90;

    // Starts the resend countdown of the mobile page.
    void startTimer();
    void onClose() override;

    // Whether the number may be asked for a code; shows the reason when not.
    static bool checkMobileNumber(const std::string& number);

private:
    void onInit() override;
    void onEnter() override;
    void onExit() override;
    void onTouchEnded(const Touch& touch) override;

    // The account page
    void buildAccountPage();
    void fillAccount(const std::optional<SavedAccount>& account);
    void setStoredPassword(const std::string& stored);
    std::string passwordToSend();
    void onUserNameEdit(int event);
    void toggleAccountList();
    void rebuildAccountList();
    void loginWithAccount();
    void openSecurityPage();

    // The mobile page
    void buildMobilePage();
    void setPhoneMode(bool phone);
    void getSmsCode();
    void loginWithMobile();
    void loginWithToken(const LocalMobileEntry& entry);
    void onSmsAnswer(bool ok, const MApiOutput& answer);
    void onCodeChecked(bool ok, const MApiOutput& answer);
    void onFormCodeChecked(bool ok, const QxApiResult& answer);
    void onTokenAnswer(bool ok, const MApiOutput& answer);
    void afterCodeCheck();
    void accountStep(const std::vector<AccountListEntry>& accounts, const std::string& token);
    void rememberMobile(const std::string& number, std::optional<std::string> token);
    void forgetMobile(const std::string& number);
    void toggleMobileList();
    void rebuildMobileList();
    void stopTimer();
    void tickTimer();

    void showAccountPage();
    void showMobilePage();
    bool isMobilePage() const;
    void rebuildList();
    void closeLists();
    void setArrow(const char* arrowName, bool open);

    EditBox* _account = nullptr;
    EditBox* _password = nullptr;
    EditBox* _mobile = nullptr;
    EditBox* _code = nullptr;
    ScrollView* _accountList = nullptr;
    ScrollView* _mobileList = nullptr;
    LayoutTemplate _accountItem;
    LayoutTemplate _mobileItem;
    std::string _pwdString;
    bool _bEditClose = true;
    std::vector<LocalMobileEntry> _lastMobileList;
    std::optional<LocalMobileEntry> _mobileInUse;
    TimerId _timer = TimerId::None;
    int _seconds = 0;
};

}  // namespace qx
