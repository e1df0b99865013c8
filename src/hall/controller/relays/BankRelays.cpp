// The bank's answers, and the silent login by which the lobby learns the balance.
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/controller/relays/HostRelay.h"
#include "hall/routes/ShopRoutes.h"
#include "host/MessageBoxLayer.h"
#include "host/Myself.h"
#include "host/PlazaController.h"
#include "host/PlazaSession.h"
#include "host/WaitingLayer.h"

namespace qx {

using namespace HallEventType;

namespace {

std::string rememberedBankPassword() {
    if (theConfigMgr->GetBoolConfig(CONFIG_BOOL_RECORD_BANK_PWD) && !theMyself->GetBankPasswd().empty())
        return theMyself->GetBankPasswd();
    if (!theConfigMgr->_bankPwd.empty()) return theConfigMgr->_bankPwd;
    return HallConstants::defaultBankPassword();
}

void askForBankPassword() {
    theMyself->SetBankPasswd("");
    thePlazaController->saveAccount();
    MessageBoxLayer::show(ClientString::STRING_BANK_PWD_ERROR, MSGBOX_TYPE_OK,
                          {theHallEventMgr.get(), [] { ROUTE_BANK_LOGIN.open(); }});
}

}  // namespace

void HallEventMgr::checkBankPreview() {
    _onlyGetBankInfo = true;
    thePlazaSession->SendLoginBank(rememberedBankPassword(), BANK_VERIFY_TYPE_PWD);
}

void HallEventMgr::onLoginBank(LoginBankResult result, Money balance) {
    WaitingLayer::show(false);
    if (result != LOGIN_BANK_ERR_SUCCESS) bank().BankLoginError = true;
    bank().BankWealth = balance;

    if (!std::exchange(_onlyGetBankInfo, false)) {
        if (result == LOGIN_BANK_ERR_SUCCESS) ROUTE_BANK.open(balance);
        if (result == LOGIN_BANK_ERR_PASSWORD_WRONG) askForBankPassword();
    }
    sendUiHandler(EVENT_LOGIN_BANK, result, balance);
}

void HallEventMgr::registBankHandlers(const Owner* listener) {
    using Plaza = PlazaSession::EventType;
    const HostRelay plaza(*thePlazaSession, listener);
    plaza.on(Plaza::EVENT_LOGIN_BANK, [this](LoginBankResult result, Money balance) { onLoginBank(result, balance); });
    plaza.on(Plaza::EVENT_USER_GET_BANK_WEALTH, [](Money balance) { bank().BankWealth = balance; });
    plaza.relay(Plaza::EVENT_CHECK_BANK_PASS_INIT, EVENT_CHECK_BANK_PASS_INIT);
    plaza.relay(Plaza::EVENT_DEPOSIT_WEALTH, EVENT_DEPOSIT_WEALTH);
    plaza.relay(Plaza::EVENT_WITHDRAW_WEALTH, EVENT_WITHDRAW_WEALTH);
    plaza.relay(Plaza::EVENT_MODIFY_BANK_PASS, EVENT_MODIFY_BANK_PASS);
}

}  // namespace qx
