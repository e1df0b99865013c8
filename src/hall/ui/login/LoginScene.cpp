// The login scene: its screen, the start decision, the consents and the account and third-platform roads.
#include "hall/ui/login/LoginScene.h"

#include "base/Log.h"
#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/KeyValueStore.h"
#include "engine/ui/ImageView.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/HallConstants.h"
#include "hall/config/HallUIDefine.h"
#include "hall/controller/UrlCommand.h"
#include "hall/core/QxClientLogic.h"
#include "hall/core/WebEvents.h"
#include "hall/mgrs/AnalyticsHelper.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/routes/LobbyRoutes.h"
#include "hall/routes/LoginRoutes.h"
#include "hall/ui/login/ConsentLayers.h"
#include "hall/ui/login/GuestWarningLayer.h"
#include "hall/ui/login/LoginLayer.h"
#include "hall/ui/login/WechatValidateLayer.h"
#include "host/AppDelegateBase.h"
#include "host/MessageBoxLayer.h"
#include "host/Myself.h"
#include "host/PlazaController.h"
#include "host/WaitingLayer.h"
#include "host/channel/ChannelSdk.h"
#include "host/channel/UserPlugin.h"

#include <cmath>

namespace qx {

using namespace HallEventType;

namespace {

constexpr const char* ACCOUNT_BTN_ADDIN = "images/addin/login/account_login_btn.png";
constexpr const char* GUEST_BTN_ADDIN = "images/addin/login/guest_login_btn.png";
constexpr const char* MOBILE_BTN = "images/Login3/mobile_btn.png";
constexpr const char* REGISTER_PRESENT = "images/Login3/register_present_img.png";
constexpr Vec2 PRESENT_POSITION{300, 80};
constexpr float PRESENT_SKEW = 20;
constexpr float PRESENT_SWING = 10;
constexpr double SWING_TIME = 0.3;
constexpr int SWINGS = 5;
constexpr double SWING_PAUSE = 2;
constexpr float BACKGROUND_MARGIN = 0.03f;
constexpr double PLUGIN_LOGIN_TIMEOUT = 10;
constexpr int EXIT_OK = 0;

bool stored(const char* key) { return theUserDefault->get(key).asBool(false); }
void store(const char* key, bool value) { theUserDefault->set(key, value); }
bool onWindows() { return theConfigMgr->GetPlatform() == Platform::Windows; }

}  // namespace

void LoginScene::onCreate() {
    setName(NAME);
    setTouchHandler({this, [](const Touch&) { return true; }});  // touches that no widget takes stop here
    loadRoot(RESOURCE_FILENAME);
    _accountBtn = child<Button>("account_btn");
    _guestBtn = child<Button>("guest_btn");
    _thirdBtn = child<Button>("wechat_btn");
    for (Button* button : {_accountBtn, _guestBtn, _thirdBtn}) button->setVisible(false);
    chooseButtonPictures();
    addRegisterPresent();
    fillVersionStrip();
    linkButtons();
    showCheckMark();
    setUpBackground();
}

void LoginScene::linkButtons() {
    onClick(_accountBtn, [this] { onAccountLoginBtnClick(); });
    onClick(_guestBtn, [this] { onGuestLoginBtnClick(); });
    onClick(_thirdBtn, [this] { on3rdLoginBtnClick(); });
    onClick("fix_btn", [this] { onFixBtnClick(); });
    child<Widget>("service_btn")->onClick({this, [this] { onServiceBtnClick(); }});
    onClick("agree_check", [this] { onCheckAgreedBtnClick(); });
    onClick("agreement_link", [this] { onCheckAgreedTip1Click(); });
    onClick("privacy_link", [this] { onCheckAgreedTip2Click(); });
}

void LoginScene::chooseButtonPictures() {
    if (theFileUtils->isFileExist(ACCOUNT_BTN_ADDIN)) {
        _accountBtn->setPicture(ACCOUNT_BTN_ADDIN);
        _accountBtn->useNaturalSize();
    }
    if (theConfigMgr->HasSwitchOption(SWITCH_OPT_MOBILE_LOGIN)) {
        _accountBtn->setPicture(MOBILE_BTN);
        _accountBtn->setTitle("");
        _accountBtn->useNaturalSize();
    }
    if (theFileUtils->isFileExist(GUEST_BTN_ADDIN)) {
        _guestBtn->setPicture(GUEST_BTN_ADDIN);
        _guestBtn->useNaturalSize();
    }
}

void LoginScene::addRegisterPresent() {
    if (!theConfigMgr->HasSwitchOption(SWITCH_OPT_3RD_LOGIN_PRESENT) ||
        theConfigMgr->HasSwitchOption(SWITCH_OPT_DIAMOND_HIDE))
        return;
    auto* badge = _thirdBtn->add<ImageView>(REGISTER_PRESENT);
    badge->setName("register_present_img");
    badge->setAnchorPoint({0.5f, 0});
    badge->setPosition(PRESENT_POSITION);
    badge->setSkew({PRESENT_SKEW, PRESENT_SKEW});
    const Action swing =
        act::sequence({act::rotateBy(SWING_TIME, PRESENT_SWING), act::rotateBy(SWING_TIME, -PRESENT_SWING)});
    badge->runAction(act::forever(act::sequence({act::repeat(swing, SWINGS), act::delay(SWING_PAUSE)})));
}

void LoginScene::fillVersionStrip() {
    auto* appText = child<Text>("app_version_text");
    auto* resText = child<Text>("res_version_text");
    appText->setText("App v" + theAppDelegateBase->getVersion());
    resText->setText("Res v" + thePlazaController->getPlazaAppInfo()->GetAppVersion());
    const float appEnd = appText->position().x + appText->contentSize().width * (1 - appText->anchorPoint().x);
    resText->setAnchorPoint({0, resText->anchorPoint().y});
    resText->setPositionX(appEnd + HallUIDefine::LOGIN_APPVERSION_SPLIT);
    Widget* strip = child<Widget>("version_bg");
    const float end = resText->position().x + resText->contentSize().width + HallUIDefine::LOGIN_APPVERSION_END_SPACE;
    if (end > strip->contentSize().width) strip->setContentSize({end, strip->contentSize().height});
}

void LoginScene::setUpBackground() {
    auto* background = child<ImageView>("bg_img");
    if (theConfigMgr->GetBoolConfig(CONFIG_BOOL_SHOW_ANIMATION)) {
        background->setPicture(HallUIDefine::Images::LOADING_BG);
        Layout* animation = loadLayout(BACKGROUND_ANIMATION);
        animation->setName("login_bg_ani");
        animation->setPosition(background->contentSize().center());
        background->addChild(animation);
        animation->loop("animation");
    }
    const float visible = theDirector->visibleSize().width;
    const float width = background->contentSize().width;
    if (width > 0 && width < visible) background->setScale(visible / width + BACKGROUND_MARGIN);
}

void LoginScene::onEnter() {
    listen(EVENT_PLAZA_INIT_FINISHED, [this] { onPlazaInitFinished(); });
    listen(EVENT_USER_ACCOUNT_VALIDATE,
           [this](ValidateReason reason, ValidateMethod method) { onAccountValidate(reason, method); });
    listen(EVENT_USER_AGREED_AGREEMENT, [this] { onAgreed(KEY_AGREED, KEY_PRIVATE); });
    listen(EVENT_USER_AGREED_PRIVACY, [this] { onAgreed(KEY_PRIVATE, KEY_AGREED); });
    listen(EVENT_GUEST_REGISTER, [this](bool ok, const MApiOutput& answer) { onGuestRegistered(ok, answer); });
    listen(EVENT_GUEST_SERIAL_FORGOTTEN, [this](const std::string& text) {
        MessageBoxLayer::show(text, MSGBOX_TYPE_OK, {this, [this] { startLoginWithGuest(); }});
    });
}

void LoginScene::onExit() { hallEventBus().off(this); }

void LoginScene::onEnterTransitionFinish() { startDecision(); }

// Start decision

void LoginScene::startDecision() {
    _isChannelLogin = false;
    _has3rdLogin = false;
    if (onWindows() && theConfigMgr->isRUZClient()) {
        startLauncherClient();
        return;
    }
    if (!onWindows()) pickUserPlugin();
    const bool showLogin = theConfigMgr->GetBoolConfig(CONFIG_BOOL_SHOW_LOGIN);
    if (_isChannelLogin) {
        centerLoginBtn();
    } else {
        int count = 0;
        if (theConfigMgr->GetBoolConfig(CONFIG_BOOL_SHOW_LOGIN_BTN)) ++count;
        if (_has3rdLogin && theConfigMgr->GetBoolConfig(CONFIG_BOOL_SHOW_WECHAT)) ++count;
        if (theConfigMgr->GetBoolConfig(CONFIG_BOOL_SHOW_GUEST)) ++count;
        reformatLoginBtn(count);
    }
    if (_isSwithAccount) {
        if (_accountMgrInfo)
            GameClientLibUtil::openUrlInBrowser(
                theConfigMgr->getAccountManagerUrl(_accountMgrInfo->uid, _accountMgrInfo->sessionKey));
        return;
    }
    if (isSystemPrompt()) return;
    tryAutoLogin(showLogin);
}

bool LoginScene::startLauncherClient() {
    if (thePlazaController->getUserId() > 0) {
        WaitingLayer::show(true, false, 0);
        if (!isSystemPrompt()) {
            theAppDelegateBase->login();
            thePlazaController->connectPlaza();
        }
        return true;
    }
    MessageBoxLayer::show(std::string(ClientString::STRING_START_FROM_PLAZA), MSGBOX_TYPE_OK,
                          {this, [](MessageBoxResult) { theDirector->end(EXIT_OK); }});
    return false;
}

void LoginScene::pickUserPlugin() {
    _userplugin = theChannelSdk->getUserPlugin();
    if (!_userplugin) return;
    // A plug-in that does not offer a third login beside ours is the channel's own, and the only road.
    if (!_userplugin->isFunctionSupported(UserPlugin::IS_THIRD_LOGIN) &&
        theConfigMgr->GetPlatform() == Platform::Android)
        _isChannelLogin = true;
    else
        _has3rdLogin = _userplugin->isThirdLogin();
    const std::string picture = "plugins/" + _userplugin->getPluginName() + "/user_btn.png";
    if (theFileUtils->isFileExist(picture)) {
        _thirdBtn->setPicture(picture);
        _thirdBtn->setTitle("");
    }
}

void LoginScene::centerLoginBtn() {
    _accountBtn->setPositionX(std::floor(theDirector->visibleSize().width / 2));
    _accountBtn->setVisible(true);
    _guestBtn->setVisible(false);
}

void LoginScene::reformatLoginBtn(int count) {
    for (Button* button : {_accountBtn, _guestBtn, _thirdBtn}) button->setVisible(false);
    if (count <= 0) {
        _accountBtn->setVisible(true);
        return;
    }
    const float step = std::floor(theDirector->visibleSize().width / (2.0f * count));
    const float y = _accountBtn->position().y;
    int placed = 0;
    const auto place = [&](Button* button) {
        ++placed;
        button->setPosition((2 * placed - 1) * step, y);
        button->setVisible(true);
    };
    if (theConfigMgr->GetBoolConfig(CONFIG_BOOL_SHOW_GUEST)) place(_guestBtn);
    if (theConfigMgr->GetBoolConfig(CONFIG_BOOL_SHOW_LOGIN_BTN) && placed < count) place(_accountBtn);
    if (placed < count && !onWindows() && theChannelSdk->getUserPlugin() && _has3rdLogin &&
        theConfigMgr->GetBoolConfig(CONFIG_BOOL_SHOW_WECHAT))
        place(_thirdBtn);
}

void LoginScene::tryAutoLogin(bool showLogin) {
    if (showLogin || !checkUserAgreed()) return;
    if (_isChannelLogin) return onAccountLoginBtnClick();
    const std::optional<SavedAccount> last = theConfigMgr->GetLastLoginAccount();
    if (_has3rdLogin && last && last->loginType == LOGIN_T_THIRD_PLATFORM && !last->accessToken.empty())
        return on3rdLoginBtnClick();
    const std::vector<LocalMobileEntry> mobiles = theQxClientLogic->getLocalMobileList();
    if (last && last->loginType == LOGIN_T_MOBILE && !last->accessToken.empty() && !mobiles.empty() &&
        mobiles.front().token == last->accessToken) {
        thePlazaController->setLoginType(LOGIN_T_MOBILE);
        thePlazaController->setUserId(last->userId);
        thePlazaController->setAccessToken(last->accessToken);
        thePlazaController->setLoginMobilephoneNum(mobiles.front().mobile);
        return switchToHallScene(false);
    }
    const std::vector<SavedAccount> accounts = theConfigMgr->GetAccountList();
    if (!accounts.empty()) switchToHallScene(accounts.front().userPasswd.empty());
    thePlazaController->setUserInfoForPlugin();
}

void LoginScene::switchToHallScene(bool passwordMissing) { thePlazaController->loginPlaza(passwordMissing); }

bool LoginScene::isSystemPrompt() {
    if (!ROUTE_LOGIN_NOTICE.isFilled()) return false;
    Node* notice = ROUTE_LOGIN_NOTICE.create();
    if (!notice) return false;
    addChild(notice);
    return true;
}

// Consents

bool LoginScene::checkUserAgreed() {
    if (stored(KEY_AGREED) && stored(KEY_PRIVATE)) return true;
    if (!stored(KEY_AGREED))
        theDirector->runningScene()->add<AgreementLayer>();
    else
        theDirector->runningScene()->add<PrivacyLayer>();
    return false;
}

void LoginScene::showCheckMark() { setShown("agree_mark", stored(KEY_AGREED) && stored(KEY_PRIVATE)); }

void LoginScene::onCheckAgreedBtnClick() {
    const bool agree = !child("agree_mark")->isVisible();
    store(KEY_AGREED, agree);
    store(KEY_PRIVATE, agree);
    setShown("agree_mark", agree);
}

void LoginScene::onCheckAgreedTip1Click() { theDirector->runningScene()->add<AgreementLayer>(); }
void LoginScene::onCheckAgreedTip2Click() { theDirector->runningScene()->add<PrivacyLayer>(); }

void LoginScene::onAgreed(const char* key, const char* otherKey) {
    store(key, true);
    setShown("agree_mark", stored(otherKey));
    checkUserAgreed();
}

// The account and third-platform roads

void LoginScene::startPluginLogin(UserPlugin& plugin) {
    theAnalyticsHelper->startLogin();
    if (plugin.isLogined()) return theAppDelegateBase->thirdPlatformLogin();
    WaitingLayer::show(true, true, PLUGIN_LOGIN_TIMEOUT);
    plugin.login();
}

void LoginScene::onAccountLoginBtnClick() {
    if (!checkUserAgreed()) return;
    if (!onWindows() && _isChannelLogin) {
        if ((_userplugin = theChannelSdk->getUserPlugin())) startPluginLogin(*_userplugin);
        return;
    }
    if (onWindows() && theConfigMgr->isBrantelClient()) return theAppDelegateBase->openWebDlg("", WUIWEBDLG_TYPE_LOGIN);
    add<LoginLayer>();
}

void LoginScene::on3rdLoginBtnClick() {
    if (!checkUserAgreed() || onWindows()) return;
    _userplugin = theChannelSdk->getUserPlugin();
    if (!_userplugin) return;
    thePlazaController->setLoginType(LOGIN_T_THIRD_PLATFORM);
    const std::optional<SavedAccount> last = theConfigMgr->GetLastLoginAccountByType(LOGIN_T_THIRD_PLATFORM);
    if (last && last->tokenExpireTime >= theClock->now()) {
        theAnalyticsHelper->startLogin();
        thePlazaController->setThirdPlatform(last->userId, last->thirdPlatformId, last->accessToken);
        thePlazaController->connectPlaza();
        return;
    }
    startPluginLogin(*_userplugin);
}

void LoginScene::onLoginCanel() { _accountBtn->setVisible(true); }

// Other controls and events

void LoginScene::onFixBtnClick() {
    MessageBoxLayer::confirm(std::string(ClientString::STRING_READY_TO_REPAIR),
                             {this, [] { thePlazaController->resetRemoteAssets(); }});
}

void LoginScene::onServiceBtnClick() {
    theAudioMgr->playClick();
    UrlCommand::gotoService();
}

bool LoginScene::onBackKey() {
    theAppDelegateBase->tryClose();
    return true;
}

void LoginScene::onAccountValidate(int reason, int method) {
    WaitingLayer::show(false);
    if (method != ACCOUNT_VALIDATE_METHOD_WX) return;
    auto* prompt = theDirector->runningScene()->add<WechatValidateLayer>();
    prompt->setValidateReason(static_cast<ValidateReason>(reason));
}

void LoginScene::onPlazaInitFinished() {
    if (std::exchange(_replaced, true)) return;
    log::info("logged in as user {} with wealth {}, opening the lobby", theMyself->GetId(), theMyself->GetWealth());
    if (!ROUTE_HALL_SCENE.open(HallConstants::HALLSCENE_FROM_LOGIN)) _replaced = false;
}

}  // namespace qx
