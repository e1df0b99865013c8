#include "hall/ui/usercentre/UserInfoLayer.h"

#include "apisdk/MApiOutput.h"
#include "base/Text.h"
#include "engine/Director.h"
#include "engine/ui/AtlasText.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/core/AristocratHelper.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/core/QxApiRequest.h"
#include "hall/core/QxClientLogic.h"
#include "hall/core/WebEvents.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/routes/AccountRoutes.h"
#include "hall/routes/PopUpRoutes.h"
#include "hall/routes/ShopRoutes.h"
#include "hall/routes/UserCentreRoutes.h"
#include "hall/ui/usercentre/AchievementPanel.h"
#include "hall/ui/usercentre/HonoraryTitleCtrl.h"
#include "hall/ui/usercentre/PackagePanel.h"
#include "hall/ui/usercentre/UserFaceLayer.h"
#include "host/AppDelegateBase.h"
#include "host/Myself.h"
#include "host/PlazaSession.h"

namespace qx {

using namespace HallEventType;

namespace {

struct TabParts {
    UserInfoLayer::Tab tab;
    const char* button;
    const char* panel;
    const char* title;    // shown while the tab is not chosen
    const char* titleOn;  // and while it is
};

constexpr TabParts TABS[] = {
    {UserInfoLayer::Tab::UserCenter, "center_tab_btn", "profile_panel", "center_title_1", "center_title_2"},
    {UserInfoLayer::Tab::Package, "package_tab_btn", "package_panel", "package_title_1", "package_title_2"},
    {UserInfoLayer::Tab::Achievement, "achievement_tab_btn", "achievement_panel", "achievement_title_1",
     "achievement_title_2"},
};

constexpr const char* GUEST_ACCOUNT_LABEL = "images/UserInfo3/Info/update_account_label_1.png";
constexpr const char* ACCOUNT_LABEL = "images/UserInfo3/Info/update_account_label_2.png";

}  // namespace

// The balances' atlas draws "/" as its minus and passes over the value's own "-".
std::string UserInfoLayer::charmText(Money charm) {
    return charm < 0 ? "/" + std::to_string(charm) : std::to_string(charm);
}

void UserInfoLayer::onInit() {
    setName(NAME);
    loadRoot(RESOURCE_FILENAME);
    closeOnTapOutside("bg_img");
    onClick("close_btn", [this] { onClose(); });
    _wechatLogin = GameClientLibUtil::isWechatLogin();
    _nicknameFontSize = child<Text>("nickname_text")->style().size;
    for (const TabParts& parts : TABS) {
        child<Widget>(parts.button)->onClick({this, [this, tab = parts.tab] { selectTab(tab); }});
        setShown(parts.title, false);
        setShown(parts.titleOn, false);
        setShown(parts.panel, false);
    }
    prepareProfile();
    Node* packageNode = child("package_panel");
    Node* panels = packageNode->parent();
    _package = create<PackagePanel>(packageNode, _wechatLogin);
    panels->addChild(_package);
    _achievement = create<AchievementPanel>(child("achievement_panel"));
    panels->addChild(_achievement);
    if (theConfigMgr->HasSwitchOption(SWITCH_OPT_ACHIEVMENT)) setShown("achievement_tab_btn", false);
}

void UserInfoLayer::selectTab(Tab tab) {
    switch (tab) {
    case Tab::UserCenter: initUserCenter(); break;
    case Tab::Package: _package->initPacketInfo(); break;
    case Tab::Achievement:
        _achievement->initAchievementInfo();
        _achievement->initMyAchievementRewardInfo();
        break;
    }
    for (const TabParts& parts : TABS) {
        const bool chosen = parts.tab == tab;
        child<Widget>(parts.button)->setEnabled(!chosen);
        setShown(parts.panel, chosen);
        setShown(parts.title, !chosen);
        setShown(parts.titleOn, chosen);
    }
}

void UserInfoLayer::onEnter() {
    listen(EVENT_USER_UPDATE, [this] {
        initUserCenter();
        bindAccountButton();
    });
    listen(EVENT_CUSTOM_FACE_DOWNLOADED, [this](const std::string& face) {
        if (face == theMyself->GetCustomFace()) showFace();
    });
    listen(EVENT_BINDED_MOBILE, [this] { setText("mobile_text", QxClientLogic::account().mobilePhone.value_or("")); });
    listen(EVENT_GET_BIND_MOBILE, [this](bool ok, const MApiOutput& answer) {
        if (!ok || !answer.succeeded()) return;
        QxClientLogic::account().mobilePhone = answer.data.asString();
        setText("mobile_text", *QxClientLogic::account().mobilePhone);
    });
    listen(EVENT_EQUIP_SLOT_EQUIP, [this](EquipResult result) { _package->handleEquipSlotEquip(result); });
    listen(EVENT_EQUIP_SLOT_UNWIELD, [this](EquipResult result) { _package->handleEquipSlotUnwield(result); });
    listen(EVENT_ACHIEVEMENT_GET_REWARD,
           [this](bool ok, const QxApiResult& answer) { _achievement->onBoxReward(ok, answer); });
    showEnterAnimation(_rootNode, {this, [this] { afterPopIn(); }});
}

void UserInfoLayer::afterPopIn() {
    if (theMyself->IsBindMobile()) {
        if (!QxClientLogic::account().mobilePhone)
            theMicroServiceApi->requestGetBindMobile();
        else
            setText("mobile_text", *QxClientLogic::account().mobilePhone);
    }
    theQxApiRequest->requestAchievementMainList();
    theQxApiRequest->requestAchievementRewardList();
    theQxApiRequest->requestMyAchievementPt();
    const float width = theDirector->visibleSize().width;
    if (width < FULL_WIDTH) _rootNode->setScale(width / FULL_WIDTH);
}

void UserInfoLayer::onExit() {
    hallEventBus().off(this);
    if (!std::exchange(_changedGender, false)) return;
    PropertyData properties;
    properties.SetPropertyUint32(USER_ATTR_GENDER, static_cast<std::uint32_t>(theMyself->GetGenderType()));
    thePlazaSession->SendModifyProfile(std::move(properties));
}

void UserInfoLayer::onClose() {
    hallEventBus().off(this);
    dismiss();
}

void UserInfoLayer::leave() { removeFromParent(); }

UserInfoLayer* UserInfoLayer::of(Node* node) {
    for (Node* up = node; up; up = up->parent())
        if (auto* centre = dynamic_cast<UserInfoLayer*>(up)) return centre;
    return nullptr;
}

void UserInfoLayer::prepareProfile() {
    onClick("face_panel", [this] {
        if (!_wechatLogin) addChild(create<UserFaceLayer>());
    });
    child<Widget>("copy_btn")->onClick({this, [] {
                                            theAppDelegateBase->copyToClipboard(std::to_string(theMyself->GetId()));
                                            showToast(ClientString::STRING_COPY_RIGHT);
                                        }});
    child<CheckBox>("male_check")->onChange({this, [this](bool) { chooseGender(GENDER_MALE); }});
    child<CheckBox>("female_check")->onChange({this, [this](bool) { chooseGender(GENDER_FEMALE); }});
    setShown("certification_btn", !theConfigMgr->HasSwitchOption(SWITCH_OPT_ANTI_ADDITION_HIDE));
    child<Widget>("certification_btn")->onClick({this, [] { theQxClientLogic->openRealAuthUI(); }});

    const bool bindHidden = theConfigMgr->HasSwitchOption(SWITCH_OPT_BIND_PHONE_HIDE);
    setShown("bind_mobile_btn", !bindHidden);
    setShown("mobile_bg_img", !bindHidden);
    onClick("bind_mobile_btn", [this] {
        if (theMyself->IsBindMobile()) return showToast(ClientString::STRING_BINDED_MOBILE);
        if (Node* dialog = ROUTE_BIND_MOBILE.create()) addChild(dialog);
    });
    setShown("account_btn", !theConfigMgr->HasSwitchOption(SWITCH_OPT_MDF_PW_UPGRADE_ACC_HIDE));
    bindAccountButton();

    const bool recharge = theConfigMgr->GetBoolConfig(CONFIG_BOOL_SHOW_RECHARGE);
    setShown("add_wealth_btn", recharge);
    setShown("add_hpbean_btn", recharge);
    setShown("add_ticket_btn", recharge && !theConfigMgr->HasSwitchOption(SWITCH_OPT_EXCHANGE_HIDE));
    onClick("add_wealth_btn", [this] { openShop(HallConstants::SHOP_WEALTH); });
    onClick("add_hpbean_btn", [this] { openShop(HallConstants::SHOP_HAPPYBEANS); });
    onClick("add_vc_btn", [this] { openShop(HallConstants::SHOP_VC); });
    onClick("add_ticket_btn", [this] {
        ROUTE_EXCHANGE.open(ExchangePage::Award);
        leave();
    });

    auto* rename = child<Button>("rename_btn");
    rename->setVisible(!theConfigMgr->HasSwitchOption(SWITCH_OPT_RENAMW_HIDE));
    rename->setEnabled(!_wechatLogin);
    setShown("edit_img", !_wechatLogin);
    onClick(rename, [] { ROUTE_RENAME.open(); });

    const bool titles = theConfigMgr->HasSwitchOption2(SWITCH_OPT_2_SHOW_HONORARY_TITLE);
    setShown("title_panel", titles);
    if (titles) {
        _titleBadge = create<HonoraryTitleCtrl>();
        child("title_holder")->addChild(_titleBadge);
        onClick("title_rule_btn", [this] { addChild(create<HonoraryTitleRuleLayer>()); });
    }
    placeBalanceRows();
}

// A guest who upgrades meanwhile gets the password change from then on.
void UserInfoLayer::bindAccountButton() {
    const bool guest = theMyself->GetUserType() == UT_GUEST;
    child<ImageView>("account_label_img")->setPicture(guest ? GUEST_ACCOUNT_LABEL : ACCOUNT_LABEL);
    onClick("account_btn", [this, guest] {
        if (Node* dialog = guest ? ROUTE_GUEST_UPGRADE.create() : ROUTE_MODIFY_PASSWORD.create()) addChild(dialog);
    });
}

// Without happy beans the four rows left are spread evenly between the first and the last.
void UserInfoLayer::placeBalanceRows() {
    if (theConfigMgr->HasSwitchOption2(SWITCH_OPT_2_SHOW_HPBEAN)) return;
    setShown("hpbean_row", false);
    const float top = child("vc_row")->position().y;
    const float bottom = child("charm_row")->position().y;
    child("wealth_row")->setPositionY(top - (top - bottom) / 3);
    child("ticket_row")->setPositionY(top - 2 * (top - bottom) / 3);
}

void UserInfoLayer::initUserCenter() {
    const Myself& me = *theMyself;
    setText("id_text", "ID：" + std::to_string(me.GetId()));
    const std::string mobile = !me.IsBindMobile()                     ? std::string(ClientString::STRING_UNBOUND)
                               : QxClientLogic::account().mobilePhone ? *QxClientLogic::account().mobilePhone
                                                                      : std::string(ClientString::STRING_BINDED);
    setText("mobile_text", mobile);
    setShown("bind_tip_img", !me.IsBindMobile());
    // The balances in full digits, with no unit.
    child<AtlasText>("wealth_row/value_text")->setText(std::to_string(me.GetWealth()));
    child<AtlasText>("vc_row/value_text")->setText(std::to_string(me.GetGold()));
    child<AtlasText>("hpbean_row/value_text")->setText(std::to_string(me.GetHpBeen()));
    child<AtlasText>("ticket_row/value_text")->setText(std::to_string(me.GetAwardTicket()));
    child<AtlasText>("charm_row/value_text")->setText(charmText(me.GetCharm()));
    auto* nickname = child<Text>("nickname_text");
    nickname->setText(me.GetNickname());
    TextStyle style = nickname->style();
    style.size = utf8::length(me.GetNickname()) > LONG_NICKNAME ? LONG_NICKNAME_FONT_SIZE : _nicknameFontSize;
    nickname->setStyle(style);
    showFace();
    showAristocrat();
    showGender();
    const bool guardianUnknown = me.GetGuardianType() == GUARDIAN_TYPE_NOT_AUTHORIZED;
    child<Widget>("certification_btn")->setEnabled(guardianUnknown);
    const UserGameInfo* game = theUserGameInfoMgr->FindUserGameInfo(me.GetId(), theConfigMgr->GetGameId());
    setText("title_score_text", "积分：" + std::to_string(game ? game->GetScore() : 0));
    if (_titleBadge) _titleBadge->setMySelfHonoraryTitleInfo();
}

void UserInfoLayer::showFace() {
    child<ImageView>("face_img")
        ->setPicture(theAppDelegateBase->loadFace(theMyself->GetCustomFace(), theMyself->GetFaceId()));
}

void UserInfoLayer::showAristocrat() {
    const AristocratStatus status = AristocratHelper::getAristocratInfo();
    GameClientLibUtil::showAristocratBadge(child("profile_panel"), status.level, status.isFrozen);
}

void UserInfoLayer::showGender() {
    const bool female = theMyself->GetGenderType() == GENDER_FEMALE;
    auto* male = child<CheckBox>("male_check");
    auto* femaleBox = child<CheckBox>("female_check");
    male->setSelected(!female);
    male->setEnabled(female);
    femaleBox->setSelected(female);
    femaleBox->setEnabled(!female);
}

// Kept on the user's record only; the final choice goes to the server as the dialog leaves.
void UserInfoLayer::chooseGender(GenderType gender) {
    const GenderType current = theMyself->GetGenderType();
    const bool unchanged = gender == GENDER_MALE ? current != GENDER_FEMALE : current == GENDER_FEMALE;
    if (!unchanged) {
        theMyself->SetGender(gender);
        _changedGender = true;
    }
    showGender();
}

void UserInfoLayer::openShop(HallConstants::ShopPanel panel) {
    ROUTE_RECHARGE_SCENE.open(panel);
    leave();
}

}  // namespace qx
