/*
 * Turns a tap on the bank button into a login request or, when no password is kept, into the login
 * dialog. The password sent is also put in the shared bank state, the same state that decides
 * whether the button counts as valid.
 */
#include "plugin/qxPluginBank/BankBtnLayer.h"

#include "engine/Route.h"
#include "hall/common/Plugins.h"
#include "hall/config/ConfigMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/routes/ShopRoutes.h"
#include "host/Myself.h"
#include "host/PlazaSession.h"
#include "host/WaitingLayer.h"

namespace qx {

namespace {

constexpr const char* PLUGIN = "Bank";
constexpr const char* BOTTOM_NORMAL = "plugin/ui/bottom_normal_ui.csb";

// The remembered password where the player asked for it, else the one of the last login on this device.
std::string keptPassword() {
    // With the setting on but nothing remembered, the choice still falls through to the password
    // below, which may be empty as well.
    if (theConfigMgr->GetBoolConfig(CONFIG_BOOL_RECORD_BANK_PWD) && !theMyself->GetBankPasswd().empty())
        return theMyself->GetBankPasswd();
    return theConfigMgr->_bankPwd;
}

}  // namespace

BankBtnLayer::BankBtnLayer() : ShortcutBtnLayer(BOTTOM_NORMAL, PICTURE, true) {}

bool BankBtnLayer::isValidate() { return HallEventMgr::bank().BankLoginError || HallEventMgr::bank().BankWealth > 0; }

void BankBtnLayer::onBtnClicked() {
    announceClick();
    const std::string password = keptPassword();
    if (password.empty()) return void(ROUTE_BANK_LOGIN.open());
    // Stored before the request goes out, so the shared state already holds the password being
    // tried when the answer comes.
    HallEventMgr::bank().bankPassword = password;
    WaitingLayer::show(true);
    thePlazaSession->SendLoginBank(password, BANK_VERIFY_TYPE_PWD);
}

void registerBank() {
    theModules->add<Route<>::Factory>(pluginModuleName(PLUGIN, "BankBtnLayer"),
                                      [] { return static_cast<Node*>(create<BankBtnLayer>()); });
}

}  // namespace qx
