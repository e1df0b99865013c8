// The login cycle: the per-login reset, the queries that follow a login, and the check of a channel's own login.
#include "base/Text.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/HallConstants.h"
#include "hall/config/QxAppHelper.h"
#include "hall/controller/relays/HostRelay.h"
#include "hall/core/AppPushHelper.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/core/PopUpMgr.h"
#include "hall/core/QxClientLogic.h"
#include "hall/mgrs/AnalyticsHelper.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/PlazaQuestMgr.h"
#include "hall/tools/LoginStateHelper.h"
#include "host/AppDelegateBase.h"
#include "host/MessageBoxLayer.h"
#include "host/Myself.h"
#include "host/PlazaController.h"
#include "host/PlazaSession.h"

namespace qx {

using namespace HallEventType;

namespace {

// Set at the first finished login of the run, which also adds the app's scheme.
struct GameBoxEntryRecord {
    bool autoEnterGameBox = false;
};

void onLoginSuccess() {
    if (theMyself->IsFirstLogin()) theAnalyticsHelper->logKwaiRegisterEvent();
    theHallDataMgr->clean();
    theHallDataMgr->relogin();
    thePlazaQuestMgr->reset();
    theQxClientLogic->stopPlazaSysMsgTimer();
    theConfigMgr->loadUserConfigValue();
    // Before anything that may send a request, or it would go out in the previous user's name.
    theMicroServiceApi->updateUserProperties();
    theAppPushHelper->initHelper();
    theHallEventMgr->sendUiHandler(EVENT_LOGIN_SUCCESS);
    theAnalyticsHelper->login(theMyself->GetId());
    theAnalyticsHelper->logLoginEvent(LOGIN_ERR_SUCCESS);
}

void onLoginError(LoginResult code) {
    theAnalyticsHelper->logLoginEvent(code);
    if (code == LOGIN_ERR_ACCESS_TOKEN_EXPIRED || code == LOGIN_ERR_ACCESS_TOKEN_WRONG)
        theHallEventMgr->sendUiHandler(EVENT_OAUTH_INFO_INVALIDATE);
}

void onGuestSerialRefused(const std::string& text) {
    theConfigMgr->SetSecret(HallConstants::KEY_GUEST_SERIAL, "");
    QxClientLogic::account().accountList.clear();
    theHallEventMgr->sendUiHandler(EVENT_GUEST_SERIAL_FORGOTTEN, text);
}

void requestLabelsThenRelief() {
    const auto requestRelief = [] { theMicroServiceApi->requestReliefInfo(); };
    if (theHallDataMgr->isUserLableCacheValidate()) return requestRelief();
    theMicroServiceApi->requestUserSceneLabels(theConfigMgr->getHallCfg().UserLabelsSceneId,
                                               {theHallEventMgr.get(), requestRelief});
}

void onPlazaInitFinished() {
    if (!std::exchange(theHallDataMgr->perRun<GameBoxEntryRecord>().autoEnterGameBox, true)) theAppDelegateBase->addNewScheme();
    requestLabelsThenRelief();
    if (!MicroServiceApi::realName().realNameInfo) theMicroServiceApi->requestIsRealName();
    if (!MicroServiceApi::weights().gameWeights) theMicroServiceApi->requestGameWeights();
    theLoginStateHelper->updateLoginState();
    thePlazaSession->SendQueryContacts();
    thePopUpMgr->reset();

    theHallEventMgr->sendUiHandler(EVENT_PLAZA_INIT_FINISHED);
    theHallEventMgr->tryRequestGameStageInfo();
    theHallEventMgr->queryGameProfile();
    theHallEventMgr->checkBankPreview();
}

void onThirdPlatformUser(bool, const MApiOutput& output) {
    const Json& user = output.data;
    if (!output.succeeded() || !user.isObject())
        return theAppDelegateBase->loginPlazaWithThirdPlatform(false, "", 0, 0, "");
    theAppDelegateBase->loginPlazaWithThirdPlatform(true, "", user["user_id"].asInt(), user["platform_id"].asInt(),
                                                    user["access_token"].asString());
}

void onThirdPlatformLogined(const ThirdPlatformLogin& login) {
    if (theConfigMgr->GetUInt32Config(CONFIG_UINT32_LOGIN_WITH_MSAPI) == 0) return;
    if (theQxAppHelper->isAppChannel(AppChannel::HuaWei) && login.channelUserId.empty()) {
        MessageBoxLayer::show(ClientString::STRING_LOGIN_HW_NO_REALNAME);
        return;
    }
    theMicroServiceApi->requestThirdPlatformUser({theHallEventMgr.get(), onThirdPlatformUser},
                                                 text::toLower(login.platform), login.channel, login.channelUserId,
                                                 login.token, login.spm);
}

void onServerTime(UnixTime serverTime) {
    GameClientLibUtil::setServerTime(serverTime);
    theHallEventMgr->sendUiHandler(EVENT_SERVER_TIME, serverTime);
}

}  // namespace

void registLoginHandlers(const Owner* listener) {
    using Plaza = PlazaSession::EventType;
    const HostRelay plaza(*thePlazaSession, listener);
    plaza.on(Plaza::EVENT_LOGIN_SUCCESS, onLoginSuccess);
    plaza.on(Plaza::EVENT_LOGIN_ERROR, onLoginError);
    plaza.on(Plaza::EVENT_PLAZA_INIT_FINISHED, onPlazaInitFinished);
    plaza.on(Plaza::EVENT_SERVER_TIME, onServerTime);
    plaza.relay(Plaza::EVENT_USER_MOBILE_LOGIN_TOKEN, EVENT_LOGIN_MOBILE_TOKEN_CALL_BACK);
    plaza.relay(Plaza::EVENT_USER_ACCOUNT_VALIDATE, EVENT_USER_ACCOUNT_VALIDATE);
    plaza.relay(Plaza::EVENT_USER_CONFIRM_ACCOUNT_VALIDATE, EVENT_USER_CONFIRM_ACCOUNT_VALIDATE);

    const HostRelay lobby(*thePlazaController, listener);
    lobby.on(PlazaController::EventType::EVENT_GUEST_SERIAL_REFUSED, onGuestSerialRefused);

    const HostRelay app(*theAppDelegateBase, listener);
    app.on(AppDelegateBase::EventType::ThirdPlatformLoginedCallback, onThirdPlatformLogined);
}

}  // namespace qx
