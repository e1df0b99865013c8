// Logging into the lobby server by every road, and what a refused, failed or lost connection leaves behind.
#include "SessionFixture.h"

#include "base/Text.h"
#include "engine/Input.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Layout.h"
#include "host/AppDelegateBase.h"
#include "host/channel/ChannelSdk.h"
#include "host/channel/UserPlugin.h"

namespace qx {

// Each handler appends its name to seen, so the joined string shows the order of arrival even when
// several events come in one frame.
TEST_F(SessionTest, aGuestLoginIsAnsweredOnLaterFramesInItsOrder) {
    const UserId guest = newGuest();
    // The braced list needs one pair type, which the first entry sets, so just events of the same
    // Event type as EVENT_LOGIN_SUCCESS fit here. EVENT_SERVER_TIME passes a time to its handlers,
    // which makes it a different type, so it is recorded on its own after the loop.
    for (const auto& [event, name] : {std::pair{&Plaza::EVENT_LOGIN_SUCCESS, "success"},
                                      {&Plaza::EVENT_RECEIVE_GAME_TREE_BEFORE, "tree-before"},
                                      {&Plaza::EVENT_RECEIVE_GAME_TREE, "tree"},
                                      {&Plaza::EVENT_PLAZA_SYS_MSGS, "messages"},
                                      {&Plaza::EVENT_QUEST_CREATE_PROGRESS, "quests"},
                                      {&Plaza::EVENT_PLAZA_INIT_FINISHED, "init"}})
        record(*event, name);
    record(Plaza::EVENT_SERVER_TIME, "time");

    startGuestLogin(guest);
    EXPECT_TRUE(seen.empty()) << "answered inside the call";
    // The fixture's own handler counts this event. It is the last of the seven, so waiting for it
    // covers the whole sequence.
    ASSERT_TRUE(until([&] { return initsFinished == 1; }));

    EXPECT_EQ(text::join(seen, " "), "time success tree-before tree messages quests init");
    EXPECT_EQ(theMyself->GetId(), guest);
    // The ledger is the server's own record, so this compares the client's copy with its source
    // and not with a fixed starting sum.
    EXPECT_EQ(theMyself->GetWealth(), local::theLedger->balance(guest, local::Currency::Wealth));
    EXPECT_FALSE(theMyself->GetSessionKey().empty());
    EXPECT_TRUE(thePlazaSession->isLoggedIn());
    EXPECT_TRUE(thePlazaController->isPlazaInitFinished());
    EXPECT_TRUE(theObjectMgr->GetGameTreeRoot() && theObjectMgr->GetGameTreeRoot()->HasChildren());
}

TEST_F(SessionTest, theLoggedInAccountIsSavedAndARestartLogsInWithTheSameBalance) {
    const UserId guest = newGuest();
    loginAsGuest(guest);
    const Money wealth = theMyself->GetWealth();
    // The test never calls saveAccount: the login itself must have written this entry.
    const auto saved = theConfigStore->GetLastLoginAccount();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->userId, guest);
    EXPECT_EQ(saved->loginType, LOGIN_T_GUEST);
    EXPECT_EQ(saved->serialId, local::theAccounts->guestSerial(guest));

    // Both the host and the servers are destroyed and built again, but initsFinished belongs to
    // the fixture and keeps its value. The first login left it at 1, so the second is awaited as
    // 2.
    restart();
    // A saved account does not log in by merely starting the host; that takes the loginPlaza call
    // below.
    EXPECT_EQ(theMyself->GetId(), 0);
    thePlazaController->loginPlaza(saved->userPasswd.empty());
    ASSERT_TRUE(until([&] { return initsFinished == 2; }));
    EXPECT_EQ(theMyself->GetId(), guest);
    EXPECT_EQ(theMyself->GetWealth(), wealth);
}

TEST_F(SessionTest, aUserNameLoginNeedsItsPassword) {
    const UserId user = newGuest();
    // The upgrade turns the guest into an account with a name and keeps its id, which is why the
    // login further down must give the same user. The password is handed over already transformed.
    ASSERT_TRUE(local::theAccounts->upgrade(user, "lanterns", transformPassword("secret1")));
    // LOGIN_ERR_SUCCESS stands for "nothing heard yet" here, so the wait ends at the first real
    // error code.
    LoginResult refused = LOGIN_ERR_SUCCESS;
    thePlazaSession->RegisterScriptHandler(Plaza::EVENT_LOGIN_ERROR, this, [&](LoginResult code) { refused = code; });

    thePlazaController->setUserName("lanterns");
    thePlazaController->setUserPwd(thePlazaController->getUserPassword("wrong"));
    thePlazaController->setLoginType(LOGIN_T_USER_NAME);
    thePlazaController->connectPlaza();
    ASSERT_TRUE(until([&] { return refused != LOGIN_ERR_SUCCESS; }));
    EXPECT_EQ(refused, LOGIN_ERR_PASS_WRONG);
    EXPECT_FALSE(thePlazaSession->isLoggedIn());
    EXPECT_EQ(theMyself->GetId(), 0);

    // The password alone is set again. The name and the login type are still in the controller, so
    // a refusal must not clear them.
    thePlazaController->setUserPwd(thePlazaController->getUserPassword("secret1"));
    thePlazaController->connectPlaza();
    ASSERT_TRUE(until([&] { return initsFinished == 1; }));
    EXPECT_EQ(theMyself->GetId(), user);
    EXPECT_EQ(theMyself->GetAccount(), "lanterns");
    // The typed text went through getUserPassword, and what the user object keeps equals
    // transformPassword of the same text: the plain "secret1" is not what is held.
    EXPECT_EQ(theMyself->GetPasswd(), transformPassword("secret1"));
}

// Without its password a name logs in by the token that its last login was given, while the token holds.
TEST_F(SessionTest, aNameWithoutItsPasswordLogsInByItsToken) {
    const UserId user = newGuest();
    ASSERT_TRUE(local::theAccounts->upgrade(user, "lanterns", transformPassword("secret1")));
    thePlazaController->setUserName("lanterns");
    thePlazaController->setUserPwd(transformPassword("secret1"));
    thePlazaController->setLoginType(LOGIN_T_USER_NAME);
    thePlazaController->connectPlaza();
    ASSERT_TRUE(until([&] { return initsFinished == 1; }));
    // A copy is changed and saved back. Clearing the password while leaving the token fields alone
    // makes the token the one proof that the next start can present.
    SavedAccount saved = *theConfigStore->GetLastLoginAccount();
    saved.userPasswd.clear();
    theConfigStore->SaveAccount(saved);

    restart();
    thePlazaController->loginPlaza(true);
    ASSERT_TRUE(until([&] { return initsFinished == 2; }));
    EXPECT_EQ(theMyself->GetId(), user);
    EXPECT_EQ(thePlazaController->getLoginType(), LOGIN_T_USER_NAME) << "still an account with a name";

    // The token is ended on both sides: here for the server, and below in the saved account, whose
    // expiry is put one second before the server's time. With a server time of 1000 the saved
    // expiry is 999, already past when loginPlaza reads it.
    local::theAccounts->expireTokens(user, local::TokenKind::Oauth);
    // Read afresh, because the copy from before the restart would overwrite whatever the second
    // login has saved since.
    saved = *theConfigStore->GetLastLoginAccount();
    saved.oauthTokenExpireTime = thePlazaSession->GetServerTime() - 1;
    theConfigStore->SaveAccount(saved);
    restart();
    thePlazaController->loginPlaza(true);
    // When nothing is sent there is no event to wait for, so the test lets three seconds pass, in
    // which a login would have raised the count to 3.
    wait(3);
    EXPECT_EQ(initsFinished, 2) << "an expired token is not tried";
    // The user is not told either: the start simply stays at the login without a message.
    EXPECT_TRUE(boxTexts().empty());
}

// A mobile login presents the token that the SMS check gave; the same token logs in again after a restart.
TEST_F(SessionTest, aMobileLoginPresentsItsToken) {
    const UserId user = newGuest();
    // The token comes straight from the accounts, so no SMS step runs here. The login rests on the
    // user id and this token.
    const std::string token = local::theAccounts->issueToken(user, local::TokenKind::Access).text;
    thePlazaController->setUserId(user);
    thePlazaController->setAccessToken(token);
    thePlazaController->setLoginMobilephoneNum("13800000000");
    thePlazaController->setLoginType(LOGIN_T_MOBILE);
    thePlazaController->connectPlaza();
    ASSERT_TRUE(until([&] { return initsFinished == 1; }));
    EXPECT_EQ(theMyself->GetId(), user);

    restart();
    // None of the controller's fields are set again after the restart, so the id, the token and
    // the login type must all come from the saved account.
    thePlazaController->loginPlaza(false);
    ASSERT_TRUE(until([&] { return initsFinished == 2; }));
    EXPECT_EQ(theMyself->GetId(), user);
}

TEST_F(SessionTest, aRefusedLoginIsToldToTheUserAndLeavesNobodyLoggedIn) {
    thePlazaController->setUserName("nobody_here");
    thePlazaController->setUserPwd(thePlazaController->getUserPassword("secret1"));
    thePlazaController->setLoginType(LOGIN_T_USER_NAME);
    thePlazaController->connectPlaza();
    ASSERT_TRUE(until([&] { return !boxTexts().empty(); }));
    // Comparing the whole list also proves that there is exactly one box, so the refusal is not
    // told twice.
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"账号不存在，请检查后重新登录！"});
    EXPECT_EQ(theMyself->GetId(), 0);
    EXPECT_FALSE(thePlazaSession->isLoggedIn());
    EXPECT_EQ(initsFinished, 0);
}

// A serial that the lobby does not know would be refused at every start: the screen is told to forget it.
TEST_F(SessionTest, aRefusedGuestSerialIsHandedToTheScreenToForgetInsteadOfShown) {
    std::vector<std::string> told;
    thePlazaController->RegisterScriptHandler(PlazaController::EventType::EVENT_GUEST_SERIAL_REFUSED, this,
                                              [&](const std::string& text) { told.push_back(text); });
    // No account was created with this serial, so the lobby has nothing to match it with.
    thePlazaController->setGuestSerialId("7-0000");
    thePlazaController->setLoginType(LOGIN_T_GUEST);
    thePlazaController->connectPlaza();
    ASSERT_TRUE(until([&] { return !told.empty(); }));
    EXPECT_EQ(told, std::vector<std::string>{"本机保存的游客身份已失效，将为您重新进入游客账号。"});
    // The event takes the place of the message box. A refused user name, as in the test above,
    // does show one.
    EXPECT_TRUE(boxTexts().empty());
    EXPECT_FALSE(thePlazaSession->isLoggedIn());
}

}  // namespace qx

namespace qx {

namespace {

// The base constructor has already started the host when this constructor runs, so the handlers
// are bound to the session and controller of that first run. After restart() a test must register
// again what it still wants to count.
class LostConnectionTest : public SessionTest {
protected:
    LostConnectionTest() {
        thePlazaSession->RegisterScriptHandler(Plaza::EVENT_CONNECT_FAILED, this, [this] { ++failures; });
        thePlazaController->RegisterScriptHandler(PlazaController::EventType::EVENT_SWITCH_LOGIN_SCENE, this,
                                                  [this] { ++backToLogin; });
    }

    // Failed attempts to connect, counted one by one, including those made while restoring a lost
    // connection.
    int failures = 0;
    // How often the controller asked for the login scene, which is its sign that it has given up
    // the session.
    int backToLogin = 0;
};

}  // namespace

// The token stays with the account: only the server can say that it is no good.
TEST_F(LostConnectionTest, anUnreachableServerIsToldAndKeepsTheSavedToken) {
    const UserId guest = newGuest();
    loginAsGuest(guest);
    const auto saved = theConfigStore->GetLastLoginAccount();
    // An empty token would make the comparison at the end hold even if the token had been wiped.
    ASSERT_TRUE(saved && !saved->oauthToken.empty());

    restart();
    // The restart replaced the session that the constructor registered with, so the failure
    // handler has to be added again.
    thePlazaSession->RegisterScriptHandler(Plaza::EVENT_CONNECT_FAILED, this, [this] { ++failures; });
    // Set after the restart, since that builds new servers; set before, it would have been lost
    // with the old lobby.
    local::theLobby->reachable = false;
    thePlazaController->loginPlaza(false);
    ASSERT_TRUE(until([&] { return failures == 1; }));
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"无法连接服务器，请检查网络后重试！"});
    const auto after = theConfigStore->GetLastLoginAccount();
    ASSERT_TRUE(after);
    EXPECT_EQ(after->oauthToken, saved->oauthToken);
    EXPECT_EQ(after->serialId, saved->serialId);
    EXPECT_EQ(theMyself->GetId(), 0);
}

TEST_F(LostConnectionTest, aLostConnectionIsRestoredWithoutTheUser) {
    const UserId guest = newGuest();
    loginAsGuest(guest);
    local::theLobby->connectionOf(guest)->hangUp(false);
    // Restoring a connection is a complete new login, so the init event comes a second time in the
    // same run.
    ASSERT_TRUE(until([&] { return initsFinished == 2; }));
    EXPECT_EQ(theMyself->GetId(), guest);
    // After a successful restoration the counter reads -1, and not 0 or the number of tries that
    // were made.
    EXPECT_EQ(thePlazaController->getReconnectTimes(), -1);
    EXPECT_EQ(backToLogin, 0);
    EXPECT_TRUE(boxTexts().empty());
}

TEST_F(LostConnectionTest, aConnectionThatCannotBeRestoredLeavesForTheLogin) {
    loginAsGuest(newGuest());
    // The lobby is made unreachable before the connection is cut. In the other order the first
    // attempt to restore it could succeed.
    local::theLobby->reachable = false;
    local::theLobby->connectionOf(theMyself->GetId())->hangUp(false);
    ASSERT_TRUE(until([&] { return backToLogin == 1; }));
    // Three attempts fail before the controller gives up, and they share one message at the end. A
    // failed first login, by contrast, is told after a single failure.
    EXPECT_EQ(failures, 3);
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"与服务器的连接已断开，请重新登录！"});
    EXPECT_EQ(initsFinished, 1);
}

TEST_F(LostConnectionTest, aLoginElsewhereEndsThisSessionForGood) {
    const UserId guest = newGuest();
    loginAsGuest(guest);
    bool elsewhere = false;
    thePlazaSession->RegisterScriptHandler(Plaza::EVENT_CONNECT_CLOSED, this, [&](bool other) { elsewhere = other; });

    // A bare second session plays the other device. It is declared before its connection, so it is
    // still alive when the connection's handle is released.
    PlazaSession other;
    const auto connection = local::theLobby->connect(other);
    // The same guest serial identifies the same account, so the lobby now sees one user logging in
    // twice.
    connection->login({.type = LOGIN_T_GUEST, .guestSerial = local::theAccounts->guestSerial(guest)});
    ASSERT_TRUE(until([&] { return backToLogin == 1; }));
    // The flag separates this ending from a plain loss of connection, which would be restored
    // without asking.
    EXPECT_TRUE(elsewhere);
    EXPECT_FALSE(thePlazaSession->isLoggedIn());
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"您的账号已在其他地方登录，如非本人操作，请及时修改密码！"});
    // Had the session tried to restore itself, as it does after a plain loss, the count would
    // reach 2 within this time and the two devices would keep throwing each other out.
    wait(5);
    EXPECT_EQ(initsFinished, 1) << "logged in again by itself";
}

}  // namespace qx

namespace qx {

// The channel's plug-in logs in first; the lobby checks its proof and hands the host the account it stands for.
TEST_F(SessionTest, aChannelLoginIsCheckedByTheLobbyAndThenLogsIn) {
    std::optional<ThirdPlatformLogin> channel;
    theAppDelegateBase->RegisterScriptHandler(AppDelegateBase::EventType::ThirdPlatformLoginedCallback, this,
                                              [&](const ThirdPlatformLogin& login) { channel = login; });
    // With this set, the channel's result goes to the registered handler, and the host does not
    // log into the lobby until loginPlazaWithThirdPlatform brings the outcome of the check.
    theAppDelegateBase->setVerifyThirdLoginInScript(true);
    UserPlugin* plugin = theChannelSdk->getUserPlugin();
    ASSERT_TRUE(plugin);
    plugin->login();
    ASSERT_TRUE(until([&] { return channel.has_value(); }));
    EXPECT_EQ(channel->channelUserId, plugin->getUserID());
    EXPECT_EQ(channel->token, plugin->getAccessToken());
    EXPECT_EQ(initsFinished, 0) << "the host waits for the lobby's check";

    // A failed check, the first argument being false, is told by a box within the call itself: no
    // frame is awaited before the next line looks for it.
    theAppDelegateBase->loginPlazaWithThirdPlatform(false, "", 0, 0, "");
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"第三方账号登录失败，请稍后重试！"});

    const UserId user = newGuest();
    // The lobby login uses a token for the lobby's own account, not the channel's token that the
    // plug-in holds.
    const std::string token = local::theAccounts->issueToken(user, local::TokenKind::Access).text;
    theAppDelegateBase->loginPlazaWithThirdPlatform(true, "", user, 7, token);
    ASSERT_TRUE(until([&] { return initsFinished == 1; }));
    EXPECT_EQ(theMyself->GetId(), user);
    EXPECT_EQ(theConfigStore->GetLastLoginAccount()->loginType, LOGIN_T_THIRD_PLATFORM);

    restart();
    // The test does not call the plug-in again: the saved account is enough for the second run.
    thePlazaController->loginPlaza(true);
    ASSERT_TRUE(until([&] { return initsFinished == 2; }));
    EXPECT_EQ(theMyself->GetId(), user);
}

}  // namespace qx

namespace qx {

TEST_F(SessionTest, aRememberedBankPasswordStaysWithItsOwnAccount) {
    const UserId first = newGuest();
    loginAsGuest(first);
    // The flag and the password are both in place before saveAccount runs, and all three steps
    // happen while the first account is logged in.
    theConfigStore->WriteUserBoolConfig(CONFIG_BOOL_RECORD_BANK_PWD, true);
    theMyself->SetBankPasswd("135790");
    thePlazaController->saveAccount();

    // This login replaces the running one without a logout between them, which is where a password
    // left in the user object would leak into the next account.
    loginAsGuest(newGuest());
    EXPECT_EQ(theMyself->GetBankPasswd(), "");
    loginAsGuest(first);
    // The field was empty a moment ago for the other account, so the value must have been read
    // back from what was saved.
    EXPECT_EQ(theMyself->GetBankPasswd(), "135790");
}

}  // namespace qx

namespace qx {

// The desktop's web login is the host's own dialog; its login goes the usual way.
TEST_F(SessionTest, theWebLoginDialogLogsInByNameAndPassword) {
    const UserId user = newGuest();
    ASSERT_TRUE(local::theAccounts->upgrade(user, "deskuser", transformPassword("pass99")));
    theAppDelegateBase->openWebDlg("", WUIWEBDLG_TYPE_LOGIN);
    wait(0.5);
    Node* dialog = scene()->seekChildByName("WebLoginLayer");
    ASSERT_TRUE(dialog);
    // Taps go through the input at the button's place on screen, as a user's would, instead of
    // calling its handler. The position is looked up at each call.
    const auto centreOf = [&](std::string_view name) { return seek(dialog, name)->worldBox().center(); };

    // Both fields are still empty, so the dialog answers with its own message and starts no login.
    tap(centreOf("login_btn"));
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"请输入账号和密码！"});
    for (Node* box : scene()->children())
        if (auto* message = dynamic_cast<MessageBoxLayer*>(box)) message->close(MSGBOX_RESULT_OK);
    // A press at once after the box went would count as aimed at the box.
    wait(Input::VANISH_GUARD);

    seek<EditBox>(dialog, "account_field")->setText("deskuser");
    seek<EditBox>(dialog, "password_field")->setText("pass99");
    tap(centreOf("login_btn"));
    ASSERT_TRUE(until([&] { return initsFinished == 1; }));
    EXPECT_EQ(theMyself->GetId(), user);
    // The dialog goes away with the login, so the dialog pointer must not be used from here on.
    EXPECT_EQ(scene()->seekChildByName("WebLoginLayer"), nullptr);
}

}  // namespace qx
