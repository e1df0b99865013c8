// The guest road of the login scene: the stored serial, the accounts already offered, the upgraded guest, or a
// registration of the device.
#include "base/Text.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/HallConstants.h"
#include "hall/config/QxAppHelper.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/core/QxClientLogic.h"
#include "hall/ui/login/AccountListLayer.h"
#include "hall/ui/login/GuestWarningLayer.h"
#include "hall/ui/login/LoginScene.h"
#include "host/AppDelegateBase.h"
#include "host/PlazaController.h"
#include "host/WaitingLayer.h"

namespace qx {

namespace {

constexpr int APP_WITH_MAC_SERIALS = 41001;

}  // namespace

bool LoginScene::isForcedUpgrade() const {
    return theConfigMgr->GetUInt32Config(CONFIG_UINT32_UPGRADE_GUEST) == HallConstants::CFG_UPGRADE_GUEST_FORCE;
}

void LoginScene::onGuestLoginBtnClick() {
    if (!checkUserAgreed()) return;
    auto* warning = add<GuestWarningLayer>();
    warning->setCallback({this, [this](GuestWarningLayer::Road road) {
                              switch (road) {
                              case GuestWarningLayer::Road::Guest: return startLoginWithGuest();
                              case GuestWarningLayer::Road::Wechat: return on3rdLoginBtnClick();
                              case GuestWarningLayer::Road::Account: return onAccountLoginBtnClick();
                              }
                          }});
}

void LoginScene::startLoginWithGuest() {
    const bool storedRoads = !isForcedUpgrade();
    const std::string serial = QxClientLogic::savedGuestSerial();
    const UpgradeAccount upgraded = theConfigMgr->getUpgradeAccount();
    if (!serial.empty() && storedRoads) return tryLoginWityGuestV2(serial, nullptr);
    if (!QxClientLogic::account().accountList.empty()) return guestChoiceLogin();
    if (upgraded.userName && !upgraded.userName->empty() && storedRoads)
        return loginWithUpgradeAccount(*upgraded.userName, upgraded.password.value_or(""));
    guestRegister();
}

std::string LoginScene::guestClientKey() {
    std::string key = theAppDelegateBase->getDeviceId();
    const std::string mac = theQxAppHelper->getMacAddress();
    if (const std::string serial = thePlazaController->getSerialId(mac); serial != key) key += "," + serial;
    if (theConfigMgr->GetPlatform() == Platform::Android && theConfigMgr->GetAppId() == APP_WITH_MAC_SERIALS) {
        key += "," + thePlazaController->getSerialId(text::toUpper(mac));
        key += "," + thePlazaController->getSerialId(theQxAppHelper->getMacAddress2().value_or(""));
    }
    return key;
}

void LoginScene::guestRegister() {
    WaitingLayer::show(true);
    theMicroServiceApi->requestGuestRegister(guestClientKey());
}

void LoginScene::onGuestRegistered(bool ok, const MApiOutput& answer) {
    WaitingLayer::show(false);
    if (ok && answer.succeeded()) {
        QxClientLogic::account().accountList = decodeAccountList(answer.data);
        return guestChoiceLogin();
    }
    showToast(ok ? MicroServiceApi::getErrorMsg(answer) : std::string(ClientString::STRING_GET_ACCOUNT_LIST_FAILED));
}

void LoginScene::guestChoiceLogin() {
    const auto& accounts = QxClientLogic::account().accountList;
    if (accounts.size() > 1) {
        add<AccountListLayer>(std::nullopt);
    } else if (accounts.size() == 1) {
        const AccountListEntry entry = accounts.front();
        tryLoginWityGuestV2(entry.serialId, &entry);
    }
}

void LoginScene::tryLoginWityGuestV2(const std::string& serial, const AccountListEntry* entry) {
    if (entry && !entry->userName.empty()) {
        theConfigMgr->saveUpgradeAccount(entry->userName, entry->passwordDevice, serial);
        if (isForcedUpgrade()) return loginWithUpgradeAccount(entry->userName, entry->passwordDevice);
    }
    theQxClientLogic->guestLoginPlaza(serial, false);
}

void LoginScene::loginWithUpgradeAccount(const std::string& userName, const std::string& password) {
    WaitingLayer::show(true, false, 0);
    std::string transformed = thePlazaController->getUserPassword(password);
    if (const auto account = theConfigMgr->FindAccount(std::string_view(userName));
        account && !account->userPasswd.empty() && account->userPasswd != transformed)
        transformed = account->userPasswd;
    theQxClientLogic->accountLoginPlaza(userName, transformed);
}

}  // namespace qx
