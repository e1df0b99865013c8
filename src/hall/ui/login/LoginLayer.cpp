// The login dialog as a whole and its account page: the remembered page, the tabs, the saved accounts, the masked
// stored password and the login by user name.
#include "hall/ui/login/LoginLayer.h"

#include "engine/Route.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/HallUIDefine.h"
#include "hall/core/WebEvents.h"
#include "hall/mgrs/AnalyticsHelper.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/ui/common/WebViewLayer.h"
#include "hall/ui/login/KeyboardShift.h"
#include "host/AppDelegateBase.h"
#include "host/PlazaController.h"
#include "host/WaitingLayer.h"

namespace qx {

namespace {

constexpr int USER_NAME_LENGTH = 16;
constexpr int PASSWORD_LENGTH = 18;
constexpr float LIST_GAP = 2;
constexpr float ACCOUNT_KEYBOARD_SHIFT = 75;
constexpr std::string_view SECURITY_PAGE = "$base$/security/index?site=0";

using PageMemory = std::function<std::optional<bool>&()>;

// Which page the last dialog showed, for the whole run.
std::optional<bool>& inMobile() {
    constexpr std::string_view KEY = "LoginLayer._inMobile";
    if (const auto* memory = theModules->find<PageMemory>(KEY)) return (*memory)();
    auto flag = std::make_shared<std::optional<bool>>();
    theModules->add<PageMemory>(KEY, [flag]() -> std::optional<bool>& { return *flag; });
    return *flag;
}

// Eleven characters: the digit 1 and ten more digits.
bool isMobileNumber(const std::string& name) {
    return name.size() == 11 && name[0] == '1' &&
           std::ranges::all_of(name, [](char c) { return c >= '0' && c <= '9'; });
}

void styleField(EditBox* field, int maxLength) {
    field->setPlaceholderColor(HallUIDefine::Color::INPUT_FRONT_COLOR);
    field->setMaxLength(maxLength);
}

}  // namespace

void LoginLayer::onInit() {
    setName(NAME);
    loadRoot(RESOURCE_FILENAME);
    onClick("cacel_btn", [this] { onClose(); });
    buildAccountPage();
    buildMobilePage();
    child<Widget>("login_btn")->onClick({this, [this] {
                                             if (isMobilePage())
                                                 loginWithMobile();
                                             else
                                                 loginWithAccount();
                                         }});
    onClick("btn_account_login", [this] { showAccountPage(); });
    onClick("btn_mobile_login", [this] { showMobilePage(); });
    if (!theConfigMgr->HasSwitchOption(SWITCH_OPT_MOBILE_LOGIN)) {
        setShown("btn_account_login", false);
        setShown("btn_mobile_login", false);
        showAccountPage();
    } else {
        if (!inMobile()) inMobile() = true;
        if (*inMobile())
            showMobilePage();
        else
            showAccountPage();
    }
    _pwdString.clear();
    _bEditClose = true;
    _lastMobileList = theQxClientLogic->getLocalMobileList();
}

void LoginLayer::onEnter() {
    listen(HallEventType::EVENT_PLAZA_INIT_FINISHED, [] { WaitingLayer::show(false); });
    listen(HallEventType::EVENT_LOGIN_MOBILE_SMS,
           [this](bool ok, const MApiOutput& answer) { onSmsAnswer(ok, answer); });
    listen(HallEventType::EVENT_LOGIN_WITH_MOBILE,
           [this](bool ok, const MApiOutput& answer) { onCodeChecked(ok, answer); });
    listen(HallEventType::EVENT_LOGIN_CHECK_SMS_VERIFY_CODE,
           [this](bool ok, const QxApiResult& answer) { onFormCodeChecked(ok, answer); });
    listen(HallEventType::EVENT_LOGIN_GET_USERIDS_WITH_TOKEN,
           [this](bool ok, const MApiOutput& answer) { onTokenAnswer(ok, answer); });
    fillAccount(theConfigMgr->GetLastLoginAccount());
    if (!_lastMobileList.empty()) _mobile->setText(_lastMobileList.front().mobile);
    showEnterAnimation(_rootNode);
}

void LoginLayer::onExit() {
    hallEventBus().off(this);
    stopTimer();
}

void LoginLayer::onClose() {
    stopTimer();
    dismiss();
}

// Pages and lists

void LoginLayer::showAccountPage() {
    inMobile() = false;
    setShown("account_login_panel", true);
    setShown("mobile_login_panel", false);
    child<Button>("btn_account_login")->setEnabled(false);
    child<Button>("btn_mobile_login")->setEnabled(true);
    if (_mobileList->isVisible()) toggleMobileList();
    setShown("title_account", true);
    setShown("title_mobile", false);
}

void LoginLayer::showMobilePage() {
    inMobile() = true;
    setShown("mobile_login_panel", true);
    setShown("account_login_panel", false);
    if (_accountList->isVisible()) toggleAccountList();
    child<Button>("btn_mobile_login")->setEnabled(false);
    child<Button>("btn_account_login")->setEnabled(true);
    setShown("title_mobile", true);
    setShown("title_account", false);
}

bool LoginLayer::isMobilePage() const { return _mobileList && _mobileList->parent()->isVisible(); }

void LoginLayer::rebuildList() {
    if (isMobilePage())
        rebuildMobileList();
    else
        rebuildAccountList();
}

void LoginLayer::setArrow(const char* arrowName, bool open) {
    child<Button>(arrowName)->setPicture(open ? HallUIDefine::Images::BTN_ACCOUNT_UP
                                              : HallUIDefine::Images::BTN_ACCOUNT_DOWN);
}

void LoginLayer::closeLists() {
    if (_accountList->isVisible()) toggleAccountList();
    if (_mobileList->isVisible()) toggleMobileList();
}

void LoginLayer::onTouchEnded(const Touch& touch) {
    const bool listOpen = _accountList->isVisible() || _mobileList->isVisible();
    if (listOpen && !_accountList->worldBox().contains(touch.location)) {
        closeLists();
        _bEditClose = true;
    } else if (!_bEditClose) {
        _bEditClose = true;
    }
}

// The account page

void LoginLayer::buildAccountPage() {
    _account = child<EditBox>("account_textfield");
    _password = child<EditBox>("pwd_textfield");
    styleField(_account, USER_NAME_LENGTH);
    styleField(_password, PASSWORD_LENGTH);
    // No forced capitals: a name is matched as typed, and a lower-case first letter must stay possible.
    _password->setPassword(true);
    _account->onEdit({this, [this](EditBox::EditEvent event) {
                          shiftForKeyboard(_rootNode, event, ACCOUNT_KEYBOARD_SHIFT);
                          onUserNameEdit(static_cast<int>(event));
                      }});
    _password->onEdit({this, [this](EditBox::EditEvent event) {
                           shiftForKeyboard(_rootNode, event, ACCOUNT_KEYBOARD_SHIFT);
                           if (event == EditBox::EditEvent::Return) _bEditClose = false;
                       }});
    _accountList = child<ScrollView>("account_scrollView");
    _accountItem = takeTemplate(child("account_scrollView/saved_account_bg"));
    _accountList->setVisible(false);
    onClick("btn_more_account", [this] { toggleAccountList(); });
    onClick("forget_pass_btn", [this] { openSecurityPage(); });
}

void LoginLayer::onUserNameEdit(int event) {
    switch (static_cast<EditBox::EditEvent>(event)) {
    case EditBox::EditEvent::Began:
        _accountList->setVisible(false);
        setArrow("btn_more_account", false);
        _password->setText("");
        break;
    case EditBox::EditEvent::Return: {
        _bEditClose = false;
        const auto account = theConfigMgr->FindAccount(std::string_view(_account->text()));
        if (account)
            fillAccount(account);
        else
            setStoredPassword("");
        break;
    }
    default: break;
    }
}

void LoginLayer::fillAccount(const std::optional<SavedAccount>& account) {
    if (account && !account->userName.empty()) {
        _account->setText(account->userName);
        setStoredPassword(account->userPasswd);
    } else {
        _account->setText("");
        _password->setText("");
    }
}

// The stored value never enters the field; the mask stands for it.
void LoginLayer::setStoredPassword(const std::string& stored) {
    if (stored.empty()) return _password->setText("");
    _pwdString = stored;
    _password->setText(PASSWORD_MASK);
}

std::string LoginLayer::passwordToSend() {
    if (_password->text() != PASSWORD_MASK) _pwdString = thePlazaController->getUserPassword(_password->text());
    return _pwdString;
}

void LoginLayer::toggleAccountList() {
    const bool open = !_accountList->isVisible();
    if (open) rebuildAccountList();
    _accountList->setVisible(open);
    setArrow("btn_more_account", open);
}

void LoginLayer::rebuildAccountList() {
    _accountList->removeAllItems();
    for (const SavedAccount& account : theConfigMgr->GetAccountList()) {
        if (account.userName == _account->text() || account.userPasswd.empty() || isMobileNumber(account.userName))
            continue;
        Node* item = _accountList->addItem(_accountItem.make());
        seek<Text>(item, "name_label")->setText(account.userName);
        seek<ImageView>(item, "account_head_img")
            ->setPicture(theAppDelegateBase->loadFace(account.customFaceId, account.faceId));
        const std::string name = account.userName;
        onClick(static_cast<Widget*>(item), [this, name] {
            const auto found = theConfigMgr->FindAccount(std::string_view(name));
            if (!found) return;
            fillAccount(found);
            toggleAccountList();
        });
        onClick(seek<Widget>(item, "account_delete_btn"), [this, name] {
            if (const auto found = theConfigMgr->FindAccount(std::string_view(name)))
                theConfigMgr->RemoveAccount(found->userId);
            rebuildList();
        });
    }
    if (auto* list = dynamic_cast<ListView*>(_accountList)) list->setGap(LIST_GAP);
}

void LoginLayer::loginWithAccount() {
    theAudioMgr->playClick();
    if (_account->text().empty()) return showToast(ClientString::STRING_USER_INFO_HELP_103);
    if (_password->text().empty()) return showToast(ClientString::STRING_USER_INFO_HELP_104);
    WaitingLayer::show(true, true, 0, {this, [](WaitingResult) {}});
    theAnalyticsHelper->startLogin();
    thePlazaController->setUserName(_account->text());
    thePlazaController->setUserPwd(passwordToSend());
    thePlazaController->setLoginType(LOGIN_T_USER_NAME);
    theAppDelegateBase->login();
    thePlazaController->connectPlaza();
}

void LoginLayer::openSecurityPage() {
    auto* page = add<WebViewLayer>();
    page->loadURL(theConfigMgr->expandUrl(SECURITY_PAGE));
}

}  // namespace qx
