// The mobile page of the login dialog: the SMS road, the token road of a remembered number, the resend countdown
// and the remembered numbers.
#include "base/Json.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ListView.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/HallUIDefine.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/core/QxApiRequest.h"
#include "hall/core/QxClientLogic.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/ui/login/AccountListLayer.h"
#include "hall/ui/login/KeyboardShift.h"
#include "hall/ui/login/LoginLayer.h"
#include "hall/ui/login/LoginVerifyLayer.h"
#include "host/WaitingLayer.h"

#include <algorithm>

namespace qx {

namespace {

constexpr int MOBILE_LENGTH = 11;
constexpr int CODE_LENGTH = 8;
constexpr float LIST_GAP = 2;
constexpr float CODE_KEYBOARD_SHIFT = 150;

bool useMicroService() { return theConfigMgr->GetUInt32Config(CONFIG_UINT32_LOGIN_WITH_MSAPI) >= 1; }

}  // namespace

bool LoginLayer::checkMobileNumber(const std::string& number) {
    if (number.empty()) return ToastLayer::show(ClientString::STRING_USER_INFO_PHONE_EMPTY), false;
    if (number.size() != MOBILE_LENGTH) return ToastLayer::show(ClientString::STRING_WRONG_MOBILE_NUMBER), false;
    if (!std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; }))
        return ToastLayer::show(ClientString::STRING_MOBILE_NUMBER_MUST_INT), false;
    return true;
}

void LoginLayer::buildMobilePage() {
    _mobile = child<EditBox>("mobile_textfield");
    _code = child<EditBox>("sms_verify_textfield");
    _mobile->setPlaceholderColor(HallUIDefine::Color::INPUT_FRONT_COLOR);
    _code->setPlaceholderColor(HallUIDefine::Color::INPUT_FRONT_COLOR);
    _mobile->setMaxLength(MOBILE_LENGTH);
    _mobile->setInputMode(EditBox::InputMode::Phone);
    _code->setMaxLength(CODE_LENGTH);
    _mobile->onEdit({this, [this](EditBox::EditEvent event) {
                         if (event == EditBox::EditEvent::Return) _bEditClose = false;
                     }});
    _code->onEdit({this, [this](EditBox::EditEvent event) {
                       shiftForKeyboard(_rootNode, event, CODE_KEYBOARD_SHIFT);
                       if (event == EditBox::EditEvent::Return) _bEditClose = false;
                   }});
    _mobileList = child<ScrollView>("mobile_scrollView");
    _mobileItem = takeTemplate(child("mobile_scrollView/saved_account_bg"));
    _mobileList->setVisible(false);
    onClick("btn_more_mobile", [this] { toggleMobileList(); });
    onClick("get_sms_verify_code_btn_2", [this] { getSmsCode(); });
    setShown("get_sms_verify_code_btn_2", true);
    setShown("get_sms_verify_code_btn_1", false);
    child<Button>("get_sms_verify_code_btn_1")->setEnabled(false);
    setShown("get_sms_verify_code_btn_1/num", false);
    setPhoneMode(true);
}

void LoginLayer::setPhoneMode(bool phone) {
    setShown("phone_number_bg_img", phone);
    setShown("sms_verify_bg_img", !phone);
}

void LoginLayer::getSmsCode() {
    theAudioMgr->playClick();
    const std::string number = _mobile->text();
    if (!checkMobileNumber(number)) return showToast(ClientString::STRING_LOGIN_MOBILE_NUMBER_ERROR);
    if (useMicroService()) {
        WaitingLayer::show(true);
        theMicroServiceApi->requestMobileLoginSMS(number);
        return;
    }
    auto* verify = create<LoginVerifyLayer>();
    verify->setTelNum(number);  // before it enters, which fetches the picture for the number
    addChild(verify);
    yieldClose("cacel_btn", verify);
}

void LoginLayer::onSmsAnswer(bool ok, const MApiOutput& answer) {
    WaitingLayer::show(false);
    if (ok && answer.succeeded()) return startTimer();
    showToast(ok ? MicroServiceApi::getErrorMsg(answer) : std::string(ClientString::STRING_GET_SMS_VERIFY_CODE_FAILED));
}

// The countdown

void LoginLayer::startTimer() {
    stopTimer();
    setShown("get_sms_verify_code_btn_2", false);
    setShown("get_sms_verify_code_btn_1", true);
    setShown("get_sms_verify_code_btn_1/num", true);
    _seconds = RESEND_SECONDS;
    setText("get_sms_verify_code_btn_1/num", std::to_string(_seconds));
    _timer = every(1, [this] { tickTimer(); });
}

void LoginLayer::tickTimer() {
    if (--_seconds >= 0) return setText("get_sms_verify_code_btn_1/num", std::to_string(_seconds));
    setShown("get_sms_verify_code_btn_1/num", false);
    setShown("get_sms_verify_code_btn_1", false);
    setShown("get_sms_verify_code_btn_2", true);
    stopTimer();
}

void LoginLayer::stopTimer() {
    if (_timer != TimerId::None) cancel(std::exchange(_timer, TimerId::None));
}

// Logging in

void LoginLayer::loginWithMobile() {
    const std::string code = _code->text();
    const std::string number = _mobile->text();
    const auto remembered = std::ranges::find(_lastMobileList, number, &LocalMobileEntry::mobile);
    if (remembered != _lastMobileList.end()) return loginWithToken(*remembered);
    if (!checkMobileNumber(number)) return;
    setPhoneMode(false);
    if (code.empty()) return getSmsCode();
    WaitingLayer::show(true);
    if (useMicroService())
        theMicroServiceApi->requestLoginWithMobile(number, code);
    else
        theQxApiRequest->requestSmsValidateCode(number, code);
}

void LoginLayer::afterCodeCheck() {
    WaitingLayer::show(false);
    stopTimer();
    setShown("get_sms_verify_code_btn_2", true);
    setShown("get_sms_verify_code_btn_1", false);
}

void LoginLayer::onCodeChecked(bool ok, const MApiOutput& answer) {
    afterCodeCheck();
    if (!ok) return showToast(ClientString::STRING_GET_ACCOUNT_LIST_FAILED);
    if (!answer.succeeded()) return showToast(MicroServiceApi::getErrorMsg(answer));
    accountStep(decodeAccountList(answer.data["users"]), answer.data["token"].asString());
}

void LoginLayer::onFormCodeChecked(bool ok, const QxApiResult& answer) {
    afterCodeCheck();
    if (ok && answer.IsSuccess) return accountStep(decodeAccountList(answer["UserInfos"]), answer["Token"].asString());
    showToast(answer.messageOr(ClientString::STRING_GET_ACCOUNT_LIST_FAILED));
}

void LoginLayer::loginWithToken(const LocalMobileEntry& entry) {
    WaitingLayer::show(true);
    _mobileInUse = entry;
    theMicroServiceApi->requestUserListWithMobile(entry.mobile, entry.token);
}

void LoginLayer::onTokenAnswer(bool ok, const MApiOutput& answer) {
    WaitingLayer::show(false);
    if (!_mobileInUse) return;
    const LocalMobileEntry entry = *_mobileInUse;
    if (ok && answer.succeeded()) return accountStep(decodeAccountList(answer.data), entry.token);
    forgetMobile(entry.mobile);  // a refused token: the next login takes the SMS road
}

// An answer that names no account, an empty list or one that is no list at all, means the number is bound to none.
void LoginLayer::accountStep(const std::vector<AccountListEntry>& accounts, const std::string& token) {
    if (accounts.empty()) return showToast(ClientString::STRING_MOBILE_PHONE_NO_BIND);
    const std::string number = _mobile->text();
    rememberMobile(number, token);
    QxClientLogic::account().accountList = accounts;
    if (accounts.size() > 1) {
        auto* chooser = add<AccountListLayer>(token);
        chooser->setSmsMobileLoginInfo(number);
        return;
    }
    AccountListLayer::loginByMobile(accounts.front(), token, number);
}

// The remembered numbers

void LoginLayer::rememberMobile(const std::string& number, std::optional<std::string> token) {
    const auto found = std::ranges::find(_lastMobileList, number, &LocalMobileEntry::mobile);
    if (found != _lastMobileList.end()) {
        if (!token) token = found->token;
        _lastMobileList.erase(found);
    }
    if (!token) return;
    _lastMobileList.insert(_lastMobileList.begin(), {number, *token});
    theQxClientLogic->saveLocalMobileList(_lastMobileList);
}

void LoginLayer::forgetMobile(const std::string& number) {
    std::erase_if(_lastMobileList, [&](const LocalMobileEntry& entry) { return entry.mobile == number; });
    theQxClientLogic->saveLocalMobileList(_lastMobileList);
    rebuildList();
}

void LoginLayer::toggleMobileList() {
    const bool open = !_mobileList->isVisible();
    if (open) rebuildMobileList();
    _mobileList->setVisible(open);
    setArrow("btn_more_mobile", open);
}

void LoginLayer::rebuildMobileList() {
    _mobileList->removeAllItems();
    for (const LocalMobileEntry& entry : _lastMobileList) {
        Node* item = _mobileList->addItem(_mobileItem.make());
        seek<Text>(item, "name_label")->setText(entry.mobile);
        const std::string number = entry.mobile;
        onClick(static_cast<Widget*>(item), [this, number] {
            rememberMobile(number, std::nullopt);
            _mobile->setText(_lastMobileList.front().mobile);
            toggleMobileList();
            loginWithToken(_lastMobileList.front());
            setPhoneMode(true);
        });
        onClick(seek<Widget>(item, "account_delete_btn"), [this, number] { forgetMobile(number); });
    }
    if (auto* list = dynamic_cast<ListView*>(_mobileList)) list->setGap(LIST_GAP);
}

}  // namespace qx
