// The first scene: the login buttons that the configuration enables, the two consents that guard every road, the
// automatic login, and the switch to the lobby once the host has logged in.
#pragma once

#include "base/Clock.h"
#include "engine/Layer.h"
#include "hall/ui/base/Screen.h"
#include "host/Codes.h"

#include <optional>

namespace qx {

class Button;
class UserPlugin;
struct AccountListEntry;

// Who asked for the account-management page, opened once the scene shows.
struct AccountMgrInfo {
    UserId uid = 0;
    std::string sessionKey;
};

class LoginScene : public Screen<Scene> {
public:
    static constexpr const char* NAME = "LoginScene";
    static constexpr const char* RESOURCE_FILENAME = "ui/login_ui.csb";
    static constexpr const char* BACKGROUND_ANIMATION = "animation/spine/loading/loadingbg.json";
    static constexpr const char* KEY_AGREED = "IsAgreed";
    static constexpr const char* KEY_PRIVATE = "IsPrivate";

    explicit LoginScene(bool switchAccount = false, std::optional<AccountMgrInfo> accountMgr = {})
        : _isSwithAccount(switchAccount), _accountMgrInfo(std::move(accountMgr)) {}

    // Opens the missing consent page and answers false while a consent is missing.
    bool checkUserAgreed();
    void tryAutoLogin(bool showLogin);
    void switchToHallScene(bool passwordMissing);
    void reformatLoginBtn(int count);
    void centerLoginBtn();
    bool isSystemPrompt();

    void onAccountLoginBtnClick();
    void on3rdLoginBtnClick();
    void onGuestLoginBtnClick();
    void onLoginCanel();

    // The guest road
    void startLoginWithGuest();
    void guestChoiceLogin();
    void tryLoginWityGuestV2(const std::string& serial, const AccountListEntry* entry);
    void loginWithUpgradeAccount(const std::string& userName, const std::string& password);
    void guestRegister();
    // The device's ids as the guest registration names the device.
    static std::string guestClientKey();

private:
    void onCreate() override;
    void onEnter() override;
    void onEnterTransitionFinish() override;
    void onExit() override;
    bool onBackKey() override;

    void chooseButtonPictures();
    void addRegisterPresent();
    void fillVersionStrip();
    void setUpBackground();
    void linkButtons();
    void startDecision();
    bool startLauncherClient();
    void pickUserPlugin();
    void showCheckMark();
    void onCheckAgreedBtnClick();
    void onCheckAgreedTip1Click();
    void onCheckAgreedTip2Click();
    void onAgreed(const char* key, const char* otherKey);
    void onFixBtnClick();
    void onServiceBtnClick();
    void onGuestRegistered(bool ok, const struct MApiOutput& answer);
    void onAccountValidate(int reason, int method);
    void onPlazaInitFinished();
    void startPluginLogin(UserPlugin& plugin);
    bool isForcedUpgrade() const;

    Button* _accountBtn = nullptr;
    Button* _guestBtn = nullptr;
    Button* _thirdBtn = nullptr;
    bool _isSwithAccount;
    std::optional<AccountMgrInfo> _accountMgrInfo;
    bool _isChannelLogin = false;
    bool _has3rdLogin = false;
    UserPlugin* _userplugin = nullptr;  // fetched again before each use
    bool _replaced = false;
};

}  // namespace qx
