// The login scene, its dialogs, and the account dialogs and settings of the lobby.
#include "engine/Director.h"
#include "gallery/Gallery.h"
#include "hall/core/QxClientLogic.h"
#include "hall/routes/AccountRoutes.h"
#include "hall/routes/LobbyRoutes.h"
#include "hall/routes/LoginRoutes.h"
#include "hall/routes/PopUpRoutes.h"
#include "hall/ui/login/AccountListLayer.h"
#include "hall/ui/login/LoginLayer.h"
#include "hall/ui/login/LoginVerifyLayer.h"
#include "hall/ui/login/WechatValidateLayer.h"
#include "host/ObjectMgr.h"

namespace qx::gallery {

namespace {

// The room that BindMobileLayer.room looks up. GetRoom's result is dereferenced there, so the room
// must exist once the login script has run.
constexpr int BEANS_ROOM = 1011;

// Puts further commands after the consent script. A script holds one command a line, hence the
// line break between them: consented("tap guest_btn") is CONSENTED's lines and then the tap.
std::string consented(std::string_view more) { return std::string(CONSENTED) + "\n" + std::string(more); }

void openChooser(Driver&) {
    // Replaces the whole shared account list, before the layer is made, so that a layer reading it
    // while being built finds these three. One account has no loginRight, so both cases are in the
    // picture. Each picture has its own process, so the list reaches no other entry.
    QxClientLogic::account().accountList = {{.userId = 1, .nickName = "游客58321", .loginRight = true},
                                            {.userId = 2, .nickName = "牌桌老将", .loginRight = false},
                                            {.userId = 3, .nickName = "春风十里", .loginRight = true}};
    theDirector->runningScene()->add<AccountListLayer>("token");
}

// Puts the two dialogs together by hand, without going through the login form: the verify layer
// gets its number first and then becomes a child of a LoginLayer already in the scene.
void openCaptcha(Driver&) {
    auto* dialog = theDirector->runningScene()->add<LoginLayer>();
    auto* verify = create<LoginVerifyLayer>();
    verify->setTelNum("13800138000");
    dialog->addChild(verify);
    dialog->yieldClose("cacel_btn", verify);
}

}  // namespace

// AgreementLayer and PrivacyLayer start without CONSENTED, as the consents are what they show.
// Entries with CONSENTED alone stay before the login; those with consented("login") open their
// dialog after it.
const Entries LOGIN_ENTRIES{
    {"LoginScene", CONSENTED},
    {"AgreementLayer", "wait 1"},
    {"PrivacyLayer", "wait 1\ntap ok_btn\nwait 1"},
    {"GuestWarningLayer", consented("tap guest_btn")},
    {"LoginLayer", consented("tap account_btn")},
    // As the lobby shows it again after a failed login with a user name.
    {"LoginLayer.again", CONSENTED, [](Driver&) { ROUTE_LOGIN_LAYER.open(); }},
    {"LoginLayer.account", consented("tap account_btn\nwait 1\ntap btn_account_login")},
    {"AccountListLayer", CONSENTED, openChooser, 1.2},
    {"LoginVerifyLayer", CONSENTED, openCaptcha, 1.5},
    {"WechatValidateLayer", CONSENTED, [](Driver&) { theDirector->runningScene()->add<WechatValidateLayer>(); }, 2},
    {"WechatValidateFailLayer", CONSENTED,
     [](Driver&) { theDirector->runningScene()->add<WechatValidateFailLayer>(); }},
    {"BindMobileLayer", consented("login"), [](Driver&) { ROUTE_BIND_MOBILE.open(); }},
    // The code's toast, hanging from the top edge over the dialog.
    {"BindMobileLayer.codeSent", consented("login"),
     [](Driver& driver) {
         ROUTE_BIND_MOBILE.open();
         // The toast is caught while it hangs: 0.6 seconds after it is found, plus the entry's
         // settle time of 0.3, make about 0.9 seconds before the picture. Longer waits risk a
         // picture without it.
         driver.run("tap mobile_num_textfield\ntype \"13900139000\"\nreturn\ntap obtain_btn\n"
                    "until \"验证码已发送，请注意查收\" 5\nwait 0.6");
     },
     0.3},
    {"BindMobileLayer.exchange", consented("login"), [](Driver&) { ROUTE_BIND_MOBILE_FOR_EXCHANGE.open(); }},
    {"BindMobileLayer.room", consented("login"),
     [](Driver&) { ROUTE_BIND_MOBILE_FOR_ROOM.open(*theObjectMgr->GetRoom(BEANS_ROOM)); }},
    {"GuestAccountTipLayer", consented("login"),
     [](Driver&) { ROUTE_GUEST_ACCOUNT_TIP.open("Guest58321", "k7Qm2x9A"); }},
    {"AccountBindTipLayer", consented("login"), [](Driver&) { ROUTE_ACCOUNT_BIND_TIP.open(); }},
    {"ModifyPwdLayer", consented("login"), [](Driver&) { ROUTE_MODIFY_PASSWORD.open(); }},
    {"SettingLayer", consented("login"), [](Driver&) { ROUTE_SETTING.open(); }},
};

}  // namespace qx::gallery
