// The login scene's layout and consents, the account lists of both web APIs, the WeChat prompt's outcomes, the
// settings rows and the binding dialog's reward claim.
#include "support/AppTest.h"

#include "base/Crypto.h"
#include "base/Json.h"
#include "base/Text.h"
#include "engine/Input.h"
#include "engine/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/QxAppHelper.h"
#include "hall/config/HallConstants.h"
#include "hall/core/QxClientLogic.h"
#include "hall/core/WebEvents.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/routes/AccountRoutes.h"
#include "hall/routes/LobbyRoutes.h"
#include "hall/tools/GameTreeHelper.h"
#include "hall/ui/login/AccountListLayer.h"
#include "hall/ui/login/LoginLayer.h"
#include "hall/ui/login/LoginScene.h"
#include "hall/ui/login/WechatValidateLayer.h"
#include "hall/ui/setting/SettingLayer.h"
#include "host/GameTree.h"
#include "host/PlazaController.h"

namespace qx {

using namespace HallEventType;

// Starts without a login, so the running scene is the login scene. login() gives null when another
// scene runs, and x() needs the named button to exist, as it reads the position without a check.
class LoginSceneTest : public AppTest {
protected:
    LoginScene* login() { return dynamic_cast<LoginScene*>(scene()); }
    float x(std::string_view button) { return Driver::find(button)->position().x; }
};

// Each button stands in the middle of an equal slot, at an odd multiple of half a slot. For three,
// half a slot is 227, giving 227, 3 * 227 = 681 and 5 * 227 = 1135; for two it is 341, giving 341
// and 3 * 341 = 1023; a single button stands at 682. The numbers are whole, so a change of
// rounding breaks the exact comparisons.
TEST_F(LoginSceneTest, spreadsTheShownButtonsEvenlyAndCentresALoneOne) {
    ASSERT_NE(login(), nullptr);
    login()->reformatLoginBtn(3);
    EXPECT_EQ(x("guest_btn"), 227);
    EXPECT_EQ(x("account_btn"), 681);
    EXPECT_EQ(x("wechat_btn"), 1135);
    login()->reformatLoginBtn(2);
    EXPECT_EQ(x("guest_btn"), 341);
    EXPECT_EQ(x("account_btn"), 1023);
    EXPECT_FALSE(shown("wechat_btn"));
    login()->reformatLoginBtn(1);
    EXPECT_EQ(x("guest_btn"), 682);
    EXPECT_FALSE(shown("account_btn"));
    // A count of zero does not empty the row: the account button is shown in place of the guest
    // button, so a way to log in remains.
    login()->reformatLoginBtn(0);
    EXPECT_TRUE(shown("account_btn"));
    EXPECT_FALSE(shown("guest_btn"));
}

// The versions read "App v" and "Res v", the second 25 after the end of the first, and the strip ends 40 after it.
TEST_F(LoginSceneTest, theVersionStripNamesTheAppAndItsResources) {
    const auto* app = dynamic_cast<const Text*>(Driver::find("app_version_text"));
    const auto* res = dynamic_cast<const Text*>(Driver::find("res_version_text"));
    // The casts give null for a missing node as well as for one that is not a Text, so this has to
    // stop the test before either is read.
    ASSERT_TRUE(app && res);
    EXPECT_TRUE(app->text().starts_with("App v")) << app->text();
    EXPECT_TRUE(res->text().starts_with("Res v")) << res->text();
    EXPECT_FLOAT_EQ(res->boundingBox().x, app->boundingBox().right() + 25);
    EXPECT_GE(Driver::find("version_bg")->contentSize().width, res->boundingBox().right() + 40);
}

// Follows a player through the consents in order: the agreement closed without consent, the
// agreement accepted, then the privacy page that follows it. The mark appears only after the
// second acceptance. From then on the box alone clears or sets both stored consents, without
// leading through the pages again.
TEST_F(LoginSceneTest, aFreshInstallAsksForBothConsentsAndTheBoxClearsAndSetsThem) {
    app.wait(1);
    EXPECT_TRUE(shown("AgreementLayer"));
    app.tap("AgreementLayer/close_btn");
    app.wait(1);
    EXPECT_FALSE(theUserDefault->get(LoginScene::KEY_AGREED).asBool());
    // This call is a step as well as a check: with no consent stored it returns false and opens
    // the agreement page, which the next tap on ok_btn relies on.
    EXPECT_FALSE(login()->checkUserAgreed()) << "closing stores nothing, and the page opens again";
    app.wait(1);
    app.tap("AgreementLayer/ok_btn");
    app.wait(1);
    EXPECT_TRUE(shown("PrivacyLayer"));
    EXPECT_FALSE(shown("agree_mark"));
    app.tap("PrivacyLayer/ok_btn");
    app.wait(1);
    EXPECT_TRUE(shown("agree_mark"));
    app.tap("agree_check");
    EXPECT_FALSE(theUserDefault->get(LoginScene::KEY_AGREED).asBool());
    EXPECT_FALSE(theUserDefault->get(LoginScene::KEY_PRIVATE).asBool());
    EXPECT_FALSE(shown("agree_mark"));
    app.tap("agree_check");
    EXPECT_TRUE(login()->checkUserAgreed());
    EXPECT_TRUE(shown("agree_mark"));
}

// The first read hands out the clear value and removes it from the plain store. The second read
// finds the same serial although its old key is gone, which shows that it was moved and not just
// dropped.
TEST_F(LoginSceneTest, aGuestSerialLeftInClearStillLogsInAndIsSealed) {
    theUserDefault->set(HallConstants::KEY_GUEST_SERIAL, "serial-of-old");
    EXPECT_EQ(QxClientLogic::savedGuestSerial(), "serial-of-old");
    EXPECT_FALSE(theUserDefault->has(HallConstants::KEY_GUEST_SERIAL));
    EXPECT_EQ(QxClientLogic::savedGuestSerial(), "serial-of-old");
}

// The key that finds the device's guests is this installation's own: no part of it is what every desktop would
// send, it holds from one registration to the next, and another installation, with a secret of its own, sends
// another.
TEST_F(LoginSceneTest, theGuestsDeviceKeyIsThisInstallationsOwn) {
    const std::string key = LoginScene::guestClientKey();
    // A hash of the fixed prefix and the reported MAC address alone, with no secret in it. The key
    // is a comma-separated list, so each part is compared by itself; comparing the whole would
    // miss one such part among others.
    const std::string everyDesktops = crypto::md5Hex("dravelune-device:" + theQxAppHelper->getMacAddress());
    for (const std::string& part : text::split(key, ",")) EXPECT_NE(part, everyDesktops);
    EXPECT_EQ(LoginScene::guestClientKey(), key);
    // Without its stored secret the app stands as a new installation would: the next call has to
    // work with another secret, and the key changes although the device is the same.
    theProtectedStore->erase("DeviceSecret");
    EXPECT_NE(LoginScene::guestClientKey(), key);
}

// Plays the answer to a guest registration straight into the event manager, so each test chooses
// the accounts that the login scene gets to see without a web service behind it.
class GuestRoadTest : public LoginSceneTest {
protected:
    // The text must be valid JSON, as the parsed value is taken without a check. The frame
    // afterwards lets the scene act on the answer before the test looks at the result.
    void answerRegistration(std::string_view accounts) {
        MApiOutput answer;
        answer.code = 200;
        answer.success = true;
        answer.data = Json::parse(accounts).value();
        theHallEventMgr->sendUiHandler(EVENT_GUEST_REGISTER, true, answer);
        app.frame();
    }
    // The username and password_device fields set this account apart from the plain guests of the
    // other answers, which carry only an id and a serial.
    static constexpr std::string_view UPGRADED =
        R"([{"user_id": 5, "nick_name": "乙", "login_right": 1, "serial_id": "s5", "username": "up5",
             "password_device": "pw5"}])";
};

// The number of accounts decides the road: two are kept in accountList and offered in the chooser,
// while a single one logs in directly and its serial is saved for the next time.
TEST_F(GuestRoadTest, twoAccountsOfTheDeviceOpenTheChooserAndOneLogsInAtOnce) {
    answerRegistration(R"([{"user_id": 1, "serial_id": "s1"}, {"user_id": 2, "serial_id": "s2"}])");
    app.wait(1);
    EXPECT_TRUE(shown("AccountListLayer"));
    EXPECT_EQ(QxClientLogic::account().accountList.size(), 2u);
    // The chooser of the first answer is taken away so that the second answer meets the scene as
    // it was at the start.
    scene()->removeChildByName("AccountListLayer");
    answerRegistration(R"([{"user_id": 3, "serial_id": "s3"}])");
    EXPECT_EQ(thePlazaController->getLoginType(), LOGIN_T_GUEST);
    EXPECT_EQ(thePlazaController->getGuestSerialId(), "s3");
    EXPECT_EQ(QxClientLogic::savedGuestSerial(), "s3");
}

// The same answer is played twice and only the configured number differs. At first the user name
// and password are merely remembered and the login goes by serial s5; with the forced upgrade they
// become the login itself.
TEST_F(GuestRoadTest, anUpgradedGuestIsRememberedAndLogsInByItsSerialUnlessTheUpgradeIsForced) {
    answerRegistration(UPGRADED);
    EXPECT_EQ(theConfigMgr->getUpgradeAccount().userName, "up5");
    EXPECT_EQ(theConfigMgr->getUpgradeAccount().password, "pw5");
    EXPECT_EQ(thePlazaController->getLoginType(), LOGIN_T_GUEST);
    EXPECT_EQ(thePlazaController->getGuestSerialId(), "s5");

    app.set("numbers.upgrade_guest", std::to_string(HallConstants::CFG_UPGRADE_GUEST_FORCE));
    answerRegistration(UPGRADED);
    EXPECT_EQ(thePlazaController->getLoginType(), LOGIN_T_USER_NAME);
    EXPECT_EQ(thePlazaController->loginData().userName, "up5");
    // The login carries the password in the form that getUserPassword makes of it, while the
    // remembered upgrade account above holds "pw5" as it came.
    EXPECT_EQ(thePlazaController->loginData().password, thePlazaController->getUserPassword("pw5"));
}

// Two kinds of failure arrive by the same event: an answer that came but carries a refusal with
// code 500, and a request that failed as a whole, whose output is empty. The second has no message
// of its own, so the scene supplies a general one. After both, the guest button must still be
// there for another try.
TEST_F(GuestRoadTest, aRefusedRegistrationIsToldAndTheSceneStaysUsable) {
    MApiOutput refused;
    refused.code = 500;
    refused.msg = "服务繁忙";
    theHallEventMgr->sendUiHandler(EVENT_GUEST_REGISTER, true, refused);
    app.frame();
    EXPECT_TRUE(shown("ToastLayer"));
    theHallEventMgr->sendUiHandler(EVENT_GUEST_REGISTER, false, MApiOutput{});
    app.wait(4);
    EXPECT_TRUE(shown("\"获取账号列表失败，请稍后再试\""));
    EXPECT_TRUE(shown("LoginScene/guest_btn"));
}

// The older API writes UserId and SerialId, the newer user_id and serial_id; both end in the same
// entry. The login right comes as a number, 1 for allowed and 0 for not.
TEST(AccountList, readsBothNamingsOfTheWebApis) {
    const Json older = Json::parse(R"([{"UserId": 7, "NickName": "甲", "LoginRight": 1, "SerialId": "s7"}])").value();
    const Json newer = Json::parse(
                           R"([{"user_id": 8, "nick_name": "乙", "login_right": 0, "serial_id": "s8", "username": "u8",
             "password_device": "p8"}])")
                           .value();
    const AccountListEntry a = decodeAccountList(older).at(0);
    EXPECT_EQ(a.userId, 7);
    EXPECT_EQ(a.nickName, "甲");
    EXPECT_TRUE(a.loginRight);
    EXPECT_EQ(a.serialId, "s7");
    const AccountListEntry b = decodeAccountList(newer).at(0);
    EXPECT_EQ(b.userId, 8);
    EXPECT_FALSE(b.loginRight);
    EXPECT_EQ(b.userName, "u8");
    EXPECT_EQ(b.passwordDevice, "p8");
    // An object in place of the array counts as no accounts and is not an error.
    EXPECT_TRUE(decodeAccountList(Json::parse("{}").value()).empty());
}

// The accounts go in as A, B, C and come out as C, A, B: those that may log in come first, and
// among them the later entry stands before the earlier one. B may not log in, so it is last and
// its button is disabled.
TEST_F(LoginSceneTest, theChooserListsTheAccountsThatMayLogInFirstAndDisablesTheOthers) {
    QxClientLogic::account().accountList = {{.userId = 1, .nickName = "A", .loginRight = true},
                                            {.userId = 2, .nickName = "B", .loginRight = false},
                                            {.userId = 3, .nickName = "C", .loginRight = true}};
    scene()->add<AccountListLayer>("token");
    app.wait(1);
    const auto& items = static_cast<ListView*>(Driver::find("account_list"))->items();
    ASSERT_EQ(items.size(), 3u);
    std::vector<std::string> names;
    for (Node* item : items) names.push_back(seek<Text>(item, "item_text")->text());
    EXPECT_EQ(names, (std::vector<std::string>{"C", "A", "B"}));
    EXPECT_FALSE(static_cast<Button*>(items[2])->isEnabled());
}

// With nothing to choose from, the chooser goes away by itself, without a tap.
TEST_F(LoginSceneTest, anEmptyAccountListClosesTheChooser) {
    QxClientLogic::account().accountList.clear();
    scene()->add<AccountListLayer>(std::nullopt);
    app.wait(1.5);
    EXPECT_FALSE(shown("AccountListLayer"));
}

// A failed confirmation closes the prompt and brings the failure layer only for a WeChat login.
// For a login from another place the same failure leaves the prompt standing, and a success closes
// it without a failure layer.
TEST_F(LoginSceneTest, theWechatPromptFailsOnlyWhenItsConfirmationFailsForAWechatLogin) {
    struct Case {
        ValidateReason reason;
        ValidateResult result;
        bool promptStays;
        bool failed;
    };
    for (const Case& c :
         {Case{ACCOUNT_VALIDATE_REASON_WX_LOGIN_CONFIRM, CONFIRM_ACCOUNT_VALIDATE_ERR_FAILED, false, true},
          Case{ACCOUNT_VALIDATE_REASON_OFFSITE_LOGIN, CONFIRM_ACCOUNT_VALIDATE_ERR_FAILED, true, false},
          Case{ACCOUNT_VALIDATE_REASON_OFFSITE_LOGIN, CONFIRM_ACCOUNT_VALIDATE_ERR_SUCCESS, false, false}}) {
        auto* prompt = scene()->add<WechatValidateLayer>();
        prompt->setValidateReason(c.reason);
        // The result arrives late but still within the prompt's countdown: 59 seconds here and
        // half a second below end before it runs out. A failure layer found afterwards therefore
        // comes from the event and not from the timeout.
        app.wait(59);
        theHallEventMgr->sendUiHandler(EVENT_USER_CONFIRM_ACCOUNT_VALIDATE, c.result);
        app.wait(0.5);
        EXPECT_EQ(shown("WechatValidateLayer"), c.promptStays) << c.reason << " " << c.result;
        EXPECT_EQ(Driver::findAll("WechatValidateFailLayer").size(), c.failed ? 1u : 0u);
        for (Node* node : scene()->children())
            if (node->name() == "WechatValidateLayer" || node->name() == "WechatValidateFailLayer")
                node->removeFromParent();
        app.wait(0.5);
    }
}

// The count shows 60s after the first second, so after 1.1 + 59 = 60.1 seconds it stands at 1s and
// the prompt is still open. The next second, at 61.1, closes it. The count of one failure layer
// catches a timeout that fires again.
TEST_F(LoginSceneTest, theWechatPromptGivesUpOnceAfterItsMinute) {
    scene()->add<WechatValidateLayer>();
    app.wait(1.1);
    EXPECT_TRUE(shown("count_text/\"60s\""));
    app.wait(59);
    EXPECT_TRUE(shown("count_text/\"1s\""));
    EXPECT_TRUE(shown("WechatValidateLayer"));
    app.wait(1);
    EXPECT_FALSE(shown("WechatValidateLayer"));
    EXPECT_EQ(Driver::findAll("WechatValidateFailLayer").size(), 1u);
}

// The web services answer the mobile login with the accounts of the number; an answer that succeeds without a list
// of them is a number bound to none, whichever road it came by.
TEST_F(LoginSceneTest, aMobileAnswerWithoutAccountsIsANumberBoundToNone) {
    // One number is remembered beforehand. It gives the size that must not grow in the loop, and
    // it is what lets the login button use the stored token further down.
    theQxClientLogic->saveLocalMobileList({{"13800138000", "old-token"}});
    scene()->add<LoginLayer>();
    app.wait(1);
    ASSERT_TRUE(shown("LoginLayer/mobile_login_panel"));
    const auto answer = [](std::string_view data) {
        MApiOutput output;
        output.code = MApiOutput::CODE_OK;
        output.success = true;
        output.data = Json::parse(data).value();
        return output;
    };
    // An empty list, an object and a string where the list belongs: all three are answers that
    // report success, so only the shape of "users" can tell that there is no account.
    for (std::string_view data : {R"({"users": [], "token": "t"})", R"({"users": {"user_id": 1}, "token": "t"})",
                                  R"({"users": "rubbish", "token": "t"})"}) {
        theHallEventMgr->sendUiHandler(EVENT_LOGIN_WITH_MOBILE, true, answer(data));
        app.frame();
        EXPECT_TRUE(shown("\"该手机号还没有绑定任何账号\"")) << data;
        EXPECT_EQ(theQxClientLogic->getLocalMobileList().size(), 1u) << data << ": nothing new is remembered";
        // Gives the toast time to go; one left on the screen would satisfy the next round's check
        // by itself.
        app.wait(4);
    }

    app.tap("LoginLayer/login_btn");  // the remembered number takes the token road
    // On this road the data itself is an object without a list. The message must be the same as on
    // the other road, and no mobile login may be started from the lone user_id.
    theHallEventMgr->sendUiHandler(EVENT_LOGIN_GET_USERIDS_WITH_TOKEN, true, answer(R"({"user_id": 1})"));
    app.frame();
    EXPECT_TRUE(shown("\"该手机号还没有绑定任何账号\""));
    EXPECT_TRUE(shown("LoginLayer"));
    EXPECT_NE(thePlazaController->getLoginType(), LOGIN_T_MOBILE);
}

// The arguments are the first place, the last place, the number of visible buttons and the middle.
// Six buttons have five gaps, so the step is (810 - 110) / 5 = 140. A single button has no gap to
// divide by and takes the middle, 460; none gives an empty row.
TEST(SettingRows, spreadsTheVisibleButtonsFromTheFirstPlaceToTheLastAndCentresALoneOne) {
    EXPECT_EQ(SettingLayer::spreadRow(110, 810, 6, 460), (std::vector<float>{110, 250, 390, 530, 670, 810}));
    EXPECT_EQ(SettingLayer::spreadRow(110, 810, 2, 460), (std::vector<float>{110, 810}));
    EXPECT_EQ(SettingLayer::spreadRow(110, 810, 1, 460), (std::vector<float>{460}));
    EXPECT_TRUE(SettingLayer::spreadRow(110, 810, 0, 460).empty());
}

class SettingTest : public LoggedInTest {};

// Of five games the first four are named, and 250 is left out. The escapes %3D and %26 stand for
// "=" and "&". The separator follows an id unless it is the fourth, so two games end in %26 while
// four do not.
TEST_F(SettingTest, theHelpPageNamesAtMostFourMainGames) {
    std::vector<std::unique_ptr<GameTreeNode>> games;
    for (int id : {202, 225, 230, 240, 250}) games.push_back(std::make_unique<GameTreeNode>(TreeNodeData{.data = id}));
    const auto address = [&](std::size_t count) {
        auto& entries = GameTreeHelper::lobbyGames().hallMainGame;
        // The list belongs to the shared lobby games, so each call empties it before filling in
        // its own count. The count may not exceed the five nodes made above.
        entries.clear();
        for (std::size_t i = 0; i < count; ++i) entries.emplace_back(games[i].get());
        const std::string whole = SettingLayer::helpAddress();
        // Only the part from "/gamerule/" on is compared, which keeps the test independent of the
        // configured host.
        return whole.substr(whole.find("/gamerule/"));
    };
    EXPECT_EQ(address(5), "/gamerule/31001.html?gameid%3D202%26225%26230%26240");
    EXPECT_EQ(address(2), "/gamerule/31001.html?gameid%3D202%26225%26");
}

// The switch and the volume are stored under separate keys and must change together. Each default
// passed here differs from the expected value, so a key that was never written fails the test
// instead of passing by chance.
TEST_F(SettingTest, turningTheMusicOffStoresZeroAndOnStoresAHundred) {
    ROUTE_SETTING.open();
    app.wait(1);
    app.tap("music_on_btn");
    EXPECT_FALSE(theUserDefault->get("sound-bg-switch").asBool(true));
    EXPECT_EQ(theUserDefault->get("sound-bg").asInt(-1), 0);
    app.tap("music_off_btn");
    EXPECT_TRUE(theUserDefault->get("sound-bg-switch").asBool(false));
    EXPECT_EQ(theUserDefault->get("sound-bg").asInt(-1), 100);
}

class BindMobileTest : public LoggedInTest {};

// The dialog may claim only the answer to its own request. This one succeeds but carries id 999,
// so it must neither close the dialog nor show a reward.
TEST_F(BindMobileTest, aQuestRewardOfAnotherRequestLeavesTheDialogOpen) {
    ROUTE_BIND_MOBILE.open();
    app.wait(1);
    MApiOutput answer;
    answer.code = 200;
    answer.success = true;
    theHallEventMgr->sendUiHandler(EVENT_QUEST_REWARD, true, answer, RequestInfo{.requestId = RequestId{999}});
    app.wait(1);
    EXPECT_TRUE(shown("BindMobileLayer"));
    EXPECT_FALSE(shown("ReceiveRewardsLayer"));
}

// Seven digits leave the button disabled. The second entry adds four to the text already in the
// field, 7 + 4 = 11, and enables it. Return ends the entry each time, before the button is looked
// at.
TEST_F(BindMobileTest, theObtainButtonWaitsForElevenDigits) {
    ROUTE_BIND_MOBILE.open();
    app.wait(1);
    app.tap("mobile_num_textfield");
    app.type("1390013");
    theInput->key(Key::Return);
    app.frame();
    EXPECT_FALSE(static_cast<Button*>(Driver::find("obtain_btn"))->isEnabled());
    app.tap("mobile_num_textfield");
    app.type("9000");
    theInput->key(Key::Return);
    app.frame();
    EXPECT_TRUE(static_cast<Button*>(Driver::find("obtain_btn"))->isEnabled());
}

}  // namespace qx
