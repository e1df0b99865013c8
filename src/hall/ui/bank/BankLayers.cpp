#include "hall/ui/bank/BankLayers.h"

#include "engine/Director.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Slider.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/HallUIDefine.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/routes/ShopRoutes.h"
#include "hall/ui/common/ToastLayer.h"
#include "host/Myself.h"
#include "host/PlazaController.h"
#include "host/PlazaSession.h"
#include "host/WaitingLayer.h"

namespace qx {

using namespace HallEventType;

namespace {

constexpr int FULL = 100;
constexpr int TEN_POINTS = 10;

const std::pair<WithdrawResult, const char*> WITHDRAW_TEXTS[] = {
    {WITHDRAW_WEALTH_ERR_BANKPASS_UNINIT, ClientString::STRING_WITHDRAW_WEALTH_ERR_BANKPASS_UNINIT},
    {WITHDRAW_WEALTH_ERR_WEALTH_NOTENOUGH, ClientString::STRING_WITHDRAW_WEALTH_ERR_WEALTH_NOTENOUGH},
    {WITHDRAW_WEALTH_ERR_VERIFY_CODE_WRONG, ClientString::STRING_WITHDRAW_WEALTH_ERR_VERIFY_CODE_WRONG},
    {WITHDRAW_WEALTH_ERR_VERIFY_CODE_EXPIRED, ClientString::STRING_WITHDRAW_WEALTH_ERR_VERIFY_CODE_EXPIRED},
    {WITHDRAW_WEALTH_ERR_ACCESS_TOKEN_WRONG, ClientString::STRING_WITHDRAW_WEALTH_ERR_ACCESS_TOKEN_WRONG},
    {WITHDRAW_WEALTH_ERR_ACCESS_TOKEN_EXPIRED, ClientString::STRING_WITHDRAW_WEALTH_ERR_ACCESS_TOKEN_EXPIRED},
};

int percentOf(Money purse, Money bank) {
    return purse + bank > 0 ? static_cast<int>(FULL * purse / (purse + bank)) : 0;
}

// The split by a share of the whole, when a step of 10000 would leave less than nothing.
BankLayer::Split byPercent(int percent, Money total) {
    const Money purse = total * percent / FULL;
    return {purse, total - purse, percent};
}

}  // namespace

void BankLoginLayer::onMemberAsigned() {
    _password = child<EditBox>("bg_img/pwd_field");
    _password->setMaxLength(static_cast<int>(MAX_PASSWORD));
    _remember = child<CheckBox>("bg_img/remember_box");
    _remember->setSelected(theConfigMgr->GetBoolConfig(CONFIG_BOOL_RECORD_BANK_PWD));
    if (_remember->isSelected()) _password->setText(theMyself->GetBankPasswd());
    child<Widget>("bg_img/login_btn")->setEnabled(false);
}

void BankLoginLayer::onLinkBtnCallBack() {
    closeOnTapOutside("bg_img");
    onClick("bg_img/close_btn", [this] { onClose(); });
    onClick("bg_img/login_btn", [this] { login(); });
    onClick("bg_img/set_btn", [] { ROUTE_BANK_PWD_SET.open(); });
    _remember->onChange(
        {this, [](bool ticked) { theConfigMgr->WriteUserBoolConfig(CONFIG_BOOL_RECORD_BANK_PWD, ticked); }});
    _password->onEdit({this, [this](EditBox::EditEvent event) {
                           if (event == EditBox::EditEvent::Return) _ignoreTouch = true;
                       }});
}

void BankLoginLayer::registEvent() {
    listen(EVENT_CHECK_BANK_PASS_INIT, [this](bool initialised) { onPasswordChecked(initialised); });
    listen(EVENT_LOGIN_BANK, [this](LoginBankResult result, Money) { onLoginBank(result); });
    // The first password, once set, logs in at once, so that the bank opens.
    listen(EVENT_SET_FIRST_BANK_PASS, [this](const std::string& password) {
        onPasswordChecked(true);
        _password->setText(password);
        login();
    });
}

// Without a password the bank cannot be logged into, so the dialog offers to set one.
void BankLoginLayer::onPasswordChecked(bool initialised) {
    if (!initialised) showToast(ClientString::STRING_INIT_BANK_PWD);
    child<Widget>("bg_img/login_btn")->setEnabled(initialised);
    setShown("bg_img/set_btn", !initialised);
}

void BankLoginLayer::onEnter() {
    thePlazaSession->SendCheckBankPassInit();
    showEnterAnimation(child("bg_img"), {this, [this] {
                                             if (_remember->isSelected() && !theMyself->GetBankPasswd().empty())
                                                 login();
                                         }});
}

void BankLoginLayer::onTouchEnded(const Touch& touch) {
    if (std::exchange(_ignoreTouch, false)) return;
    DialogBase::onTouchEnded(touch);
}

void BankLoginLayer::login() {
    _sent = _password->text();
    HallEventMgr::bank().bankPassword = _sent;
    WaitingLayer::show(true, /*cancellable*/ true, /*timeout*/ 0, {this, [this](WaitingResult result) {
                                                                       if (result == WAITINGLAYER_RESULT_CANCEL)
                                                                           removeFromParent();
                                                                   }});
    thePlazaSession->SendLoginBank(_sent, BANK_VERIFY_TYPE_PWD);
}

void BankLoginLayer::onLoginBank(LoginBankResult result) {
    if (result == LOGIN_BANK_ERR_SUCCESS) {
        theConfigMgr->writeStringUserConfig(CONFIG_STRING_BANK_PWD, _sent);
        const std::string remembered = _remember->isSelected() ? _sent : std::string();
        if (remembered != theMyself->GetBankPasswd()) {
            theMyself->SetBankPasswd(remembered);
            thePlazaController->saveAccount();
        }
    }
    removeFromParent();
}

void BankPwdSetLayer::onLinkBtnCallBack() {
    closeOnTapOutside("bg_img");
    onClick("bg_img/close_btn", [this] { onClose(); });
    onClick("bg_img/ok_btn", [this] { submit(); });
}

void BankPwdSetLayer::registEvent() {
    listen(EVENT_MODIFY_BANK_PASS, [this](ModifyBankPwdResult result) {
        WaitingLayer::show(false);
        if (result != MODIFY_BANK_PWD_ERR_SUCCESS) return showToast(ClientString::STRING_BANK_PWD_SET_FAILED);
        showToast(ClientString::STRING_BANK_PWD_SET_SUCCESS);
        const std::string password = std::exchange(_sent, {});
        removeFromParent();
        theHallEventMgr->sendUiHandler(EVENT_SET_FIRST_BANK_PASS, password);
    });
}

void BankPwdSetLayer::submit() {
    const std::string password = child<EditBox>("bg_img/pwd_field")->text();
    if (password.size() < MIN_PASSWORD) return showToast(ClientString::STRING_BANK_PWD_LENGTH);
    if (password != child<EditBox>("bg_img/confirm_field")->text())
        return showToast(ClientString::STRING_BANK_PWD_MISMATCH);
    _sent = password;
    WaitingLayer::show(true);
    thePlazaSession->SendSetBankPass(password);
}

BankLayer::Split BankLayer::reset(Money purse, Money bank) {
    const int percent = purse <= 0 ? 0 : bank <= 0 ? FULL : percentOf(purse, bank);
    return {purse, bank, percent};
}

BankLayer::Split BankLayer::plus(const Split& split, Money total) {
    if (split.bank <= STEP) {
        if (split.percent < FULL - TEN_POINTS) return byPercent((split.percent + TEN_POINTS) % FULL, total);
        return {total, 0, FULL};
    }
    const Money purse = split.purse + STEP;
    const Money bank = split.bank - STEP;
    return {purse, bank, percentOf(purse, bank)};
}

BankLayer::Split BankLayer::minus(const Split& split, Money total) {
    if (split.purse <= STEP) {
        if (split.percent > TEN_POINTS) return byPercent((split.percent - TEN_POINTS) % FULL, total);
        return {0, total, 0};
    }
    const Money purse = split.purse - STEP;
    const Money bank = split.bank + STEP;
    return {purse, bank, percentOf(purse, bank)};
}

BankLayer::Split BankLayer::slide(int percent, Money total) {
    Money purse = 0;
    if (total > ROUNDED_ABOVE && percent < FULL)
        purse = percent * (total / STEP) / FULL * STEP;
    else if (percent >= FULL)
        purse = total;
    else if (percent > 0)
        purse = total * percent / FULL;
    return {purse, total - purse, percent};
}

void BankLayer::onMemberAsigned() { _slider = child<Slider>("bg_img/wealth_slider"); }

void BankLayer::onLinkBtnCallBack() {
    closeOnTapOutside("bg_img");
    onClick("bg_img/close_btn", [this] { onClose(); });
    onClick("bg_img/cancel_btn", [this] { onClose(); });
    onClick("bg_img/reset_btn", [this] { show(reset(theMyself->GetWealth(), _balance)); });
    onClick("bg_img/plus_btn", [this] { show(plus(_split, total())); });
    onClick("bg_img/minus_btn", [this] { show(minus(_split, total())); });
    onClick("bg_img/take_btn", [this] { takeOut(); });
    _slider->onChange({this, [this](float percent) { show(slide(static_cast<int>(percent), total())); }});
}

void BankLayer::registEvent() {
    listen(EVENT_WITHDRAW_WEALTH, [this](WithdrawResult result) { onWithdraw(result); });
}

void BankLayer::setBankWealth(Money balance) {
    _balance = balance;
    show(reset(theMyself->GetWealth(), _balance));
}

Money BankLayer::total() const { return theMyself->GetWealth() + _balance; }

void BankLayer::show(const Split& split) {
    _split = split;
    const Money purse = theMyself->GetWealth();
    const bool unchanged = std::exchange(_succeeded, false) || split.purse == purse;
    setShown("bg_img/take_btn", !unchanged && split.purse > purse);
    setShown("bg_img/deposit_btn", !unchanged && split.purse < purse);
    setShown("bg_img/cancel_btn", unchanged);
    if (unchanged && std::exchange(_operationSent, false)) {
        auto* ok = child<Button>("bg_img/cancel_btn");
        ok->setPictures(HallUIDefine::Images::OK_BTN_MEDIUM_BG);
        ok->setTitle("确定");
    }
    _slider->setPercent(split.percent);
    // Whole numbers, so that a step of 10000 shows in every digit it moves.
    setText("bg_img/purse_text", std::to_string(split.purse));
    setText("bg_img/bank_text", std::to_string(split.bank));
}

void BankLayer::takeOut() {
    WaitingLayer::show(true);
    thePlazaSession->SendWithdrawWealth(_password, _balance - _split.bank, BANK_VERIFY_TYPE_PWD);
    _operationSent = true;
}

void BankLayer::onWithdraw(WithdrawResult result) {
    WaitingLayer::show(false);
    if (result == WITHDRAW_WEALTH_ERR_SUCCESS) {
        _balance = _split.bank;
        HallEventMgr::bank().BankWealth = _balance;
        _succeeded = true;
        // The purse has not grown yet on this frame: the split stands as the new one.
        show({_split.purse, _split.bank, _split.percent});
        return void(ToastLayer::show(ClientString::WITHDRAW_WEALTH_ERR_SUCCESS, TOAST_SECONDS));
    }
    if (result == WITHDRAW_WEALTH_ERR_PASSWORD_WRONG) {
        ToastLayer::show(ClientString::STRING_WITHDRAW_BANK_PWD_ERROR, TOAST_SECONDS);
        theMyself->SetBankPasswd("");
        thePlazaController->saveAccount();
        Node* parent = this->parent();
        removeFromParent();
        if (parent) parent->addChild(create<BankLoginLayer>());
        return;
    }
    const auto text = std::ranges::find(WITHDRAW_TEXTS, result, &std::pair<WithdrawResult, const char*>::first);
    ToastLayer::show(text == std::end(WITHDRAW_TEXTS) ? ClientString::STRING_WITHDRAW_WEALTH_ERR_FAILED : text->second,
                     TOAST_SECONDS);
}

}  // namespace qx
