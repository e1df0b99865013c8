#include "WebFixture.h"
#include "base/Crypto.h"
#include "engine/Image.h"
#include "host/channel/UserPlugin.h"
#include "local/rooms/GameBoxes.h"
#include "local/web/AccountRecords.h"
#include "local/web/Captcha.h"
#include "local/web/Verification.h"

namespace qx {

using local::theAccounts;
using local::theLedger;
using local::TokenKind;
using local::web::theVerification;

using WebServicesTest = WebFixture;

constexpr int OK = 200;

TEST_F(WebServicesTest, RefusesWhatItCannotTrust) {
    const User user = loggedIn();
    const Signed labels{.path = "/individual/user/scene?sceneId=2", .userId = user.id, .sessionKey = user.sessionKey};
    EXPECT_EQ(micro(labels)["code"].asInt(), OK);

    HttpRequest tampered = signedRequest({.method = "PUT",
                                          .path = "/activity/relief/1003",
                                          .body = Json::object({{"relief_rule_id", "1002"}}),
                                          .userId = user.id,
                                          .sessionKey = user.sessionKey});
    tampered.body = Json::object({{"relief_rule_id", "8"}}).dump();
    EXPECT_EQ(Json::parse(send(tampered).body)->operator[]("code").asInt(), local::web::code::SIGN_WRONG);

    HttpRequest unsigned_ = signedRequest(labels);
    unsigned_.headers.erase("x-qx-sign");
    EXPECT_EQ(Json::parse(send(unsigned_).body)->operator[]("code").asInt(), local::web::code::SIGN_WRONG);

    HttpRequest otherUser = signedRequest(labels);
    otherUser.headers["x-qx-userid"] = std::to_string(user.id + 1);
    otherUser.headers["x-qx-sign"] = GetMicroServiceSign(labels.path, otherUser.headers, {}, Json::object());
    EXPECT_EQ(Json::parse(send(otherUser).body)->operator[]("code").asInt(), local::web::code::SESSION_WRONG);

    EXPECT_EQ(micro({.path = labels.path, .userId = user.id, .sessionKey = "guessed"})["code"].asInt(),
              local::web::code::SESSION_WRONG);

    HttpRequest malformed = signedRequest({.method = "PUT", .path = "/account/app/login/guest"});
    malformed.body = "{\"client_key\": ";
    const HttpResponse refused = send(malformed);
    EXPECT_EQ(refused.status, 400);
    EXPECT_EQ(Json::parse(refused.body)->operator[]("code").asInt(), local::web::code::MALFORMED);

    const HttpResponse unknown = send({.url = "/activity/no-such-thing"});
    EXPECT_EQ(unknown.status, 404);
    EXPECT_EQ(unknown.body, "not found");
    EXPECT_EQ(send({.method = "DELETE", .url = "/rules"}).status, 404);
}

// A signed request is taken once and only near its time, and a body too large for a micro-service is not parsed.
TEST_F(WebServicesTest, RefusesReplayedStaleAndOversizedRequests) {
    const User user = loggedIn();
    const Signed labels{.path = "/individual/user/scene?sceneId=2", .userId = user.id, .sessionKey = user.sessionKey};
    const auto codeOf = [](const HttpRequest& request) {
        return Json::parse(send(request).body).value_or(Json())["code"].asInt();
    };
    const HttpRequest once = signedRequest(labels);
    EXPECT_EQ(codeOf(once), OK);
    EXPECT_EQ(codeOf(once), local::web::code::SIGN_WRONG);

    for (const std::int64_t minutes : {-6, 6}) {
        HttpRequest stale = signedRequest(labels);
        stale.headers["x-qx-timestamp"] = std::to_string(theClock->serverNowMs() + minutes * 60'000);
        stale.headers["x-qx-sign"] = GetMicroServiceSign(labels.path, stale.headers, {}, Json::object());
        EXPECT_EQ(codeOf(stale), local::web::code::SIGN_WRONG) << minutes;
    }
    HttpRequest withoutNonce = signedRequest(labels);
    withoutNonce.headers.erase("x-qx-nonce");
    withoutNonce.headers["x-qx-sign"] = GetMicroServiceSign(labels.path, withoutNonce.headers, {}, Json::object());
    EXPECT_EQ(codeOf(withoutNonce), local::web::code::SIGN_WRONG);
    // Still within the window a little later, and after the window a nonce may be forgotten without harm.
    theClock->setServerNow(theClock->serverNow() + 4 * SECONDS_PER_MINUTE);
    EXPECT_EQ(codeOf(signedRequest(labels)), OK);

    std::string keys;
    for (int key = 0; key < 80'000; ++key) keys += format("{}\"k{}\": {}", key ? ", " : "{", key, key);
    HttpRequest huge = signedRequest({.method = "PUT", .path = "/account/app/login/guest"});
    huge.body = keys + "}";
    const auto asked = std::chrono::steady_clock::now();
    EXPECT_EQ(send(huge).status, 413);
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(2));
}

// Every request comes from this one machine, which may register only a few new devices in an hour.
TEST_F(WebServicesTest, RegistersOnlyAFewNewGuestsAnHour) {
    const auto registration = [](int device) {
        return micro({.method = "PUT",
                      .path = "/account/app/login/guest",
                      .body = Json::object({{"product_key", "202"}, {"client_key", format("device-{}", device)}})});
    };
    for (int device = 0; device < 5; ++device) ASSERT_EQ(registration(device)["code"].asInt(), OK) << device;
    const Json refused = registration(5);
    EXPECT_EQ(refused["code"].asInt(), local::web::code::REFUSED);
    EXPECT_EQ(refused["msg"].asString(), "本设备注册游客过于频繁，请稍后再试");
    EXPECT_FALSE(
        form("POST", "/v2/User/Guest2", "ProductKey=202&ClientKey=device-6&AppId=31001")["IsSuccess"].asBool());
    // A device that has its guest still gets him.
    EXPECT_EQ(registration(2)["code"].asInt(), OK);
    theClock->setServerNow(theClock->serverNow() + SECONDS_PER_HOUR + 1);
    EXPECT_EQ(registration(5)["code"].asInt(), OK);
}

TEST_F(WebServicesTest, ExpiresTokensAndRenewsThemWithTheRefreshToken) {
    const User user = loggedIn();
    const Signed withToken{.path = "/account/safety/is_real_name", .userId = user.id, .token = user.oauthToken};
    EXPECT_EQ(micro(withToken)["code"].asInt(), OK);

    theAccounts->expireTokens(user.id, TokenKind::Oauth);
    EXPECT_EQ(micro(withToken)["code"].asInt(), local::web::code::TOKEN_EXPIRED);

    // The refresh is sent with the expired token in its headers, as the client sends it.
    const Json renewed = micro({.path = "/account/app/login/refresh_token?refresh_token=" + user.refreshToken,
                                .userId = user.id,
                                .token = user.oauthToken});
    ASSERT_EQ(renewed["code"].asInt(), OK);
    const std::string fresh = renewed["data"]["oauth_token"].asString();
    EXPECT_NE(fresh, user.oauthToken);
    EXPECT_EQ(micro({.path = withToken.path, .userId = user.id, .token = fresh})["code"].asInt(), OK);

    theAccounts->expireTokens(user.id, TokenKind::Refresh);
    EXPECT_EQ(micro({.path = "/account/app/login/refresh_token?refresh_token=" + user.refreshToken})["code"].asInt(),
              local::web::code::REFRESH_TOKEN_EXPIRED);
    EXPECT_EQ(micro({.path = "/account/app/login/refresh_token?refresh_token=forged"})["code"].asInt(),
              local::web::code::TOKEN_WRONG);
}

TEST_F(WebServicesTest, RegistersADeviceOnceAndLogsItsGuestIn) {
    const Signed registration{.method = "PUT",
                              .path = "/account/app/login/guest",
                              .body = Json::object({{"product_key", "202"}, {"client_key", "device-7,serial-7"}})};
    const Json first = micro(registration);
    ASSERT_EQ(first["code"].asInt(), OK);
    ASSERT_EQ(first["data"].size(), 1U);
    const Json& account = first["data"][std::size_t{0}];
    EXPECT_EQ(account["login_right"].asInt(), 1);
    EXPECT_EQ(micro(registration)["data"], first["data"]);

    // The older road finds the same guest by either of the device's keys.
    const Json older = form("POST", "/v2/User/Guest2", "ProductKey=202&ClientKey=serial-7&Spm=&AppId=31001");
    EXPECT_TRUE(older["IsSuccess"].asBool());
    EXPECT_EQ(older["UserId"], account["user_id"]);

    const auto login =
        theAccounts->authenticate({.type = LOGIN_T_GUEST, .guestSerial = account["serial_id"].asString()});
    EXPECT_EQ(login.result, LOGIN_ERR_SUCCESS);
    EXPECT_EQ(login.userId, account["user_id"].asInt());
}

// The serial that earlier clients sent beside their own id was the same on every desktop: whoever sends it alone
// finds nobody's guest, and the links that a ledger kept under it are dropped.
TEST_F(WebServicesTest, TheSerialThatEveryDesktopSentFindsNoGuest) {
    const std::string everyDesktops = crypto::md5Hex("dravelune-device:02:00:00:00:00:00");
    const Signed registration{
        .method = "PUT",
        .path = "/account/app/login/guest",
        .body = Json::object({{"product_key", "202"}, {"client_key", "device-3," + everyDesktops}})};
    const UserId guest = micro(registration)["data"][std::size_t{0}]["user_id"].asInt();
    ASSERT_NE(guest, 0);
    theAccounts->link("device", everyDesktops, guest);  // as an earlier version kept it

    local::web::defineAccountTables();  // at the next start
    EXPECT_TRUE(theAccounts->linked("device", everyDesktops).empty());
    const Json alone = micro({.method = "PUT",
                              .path = "/account/app/login/guest",
                              .body = Json::object({{"product_key", "202"}, {"client_key", everyDesktops}})});
    EXPECT_EQ(alone["code"].asInt(), local::web::code::MALFORMED);
    const Json older = form("POST", "/v2/User/Guest2", "ProductKey=202&ClientKey=" + everyDesktops + "&AppId=31001");
    EXPECT_FALSE(older["IsSuccess"].asBool());
    EXPECT_EQ(micro(registration)["data"][std::size_t{0}]["user_id"].asInt(), guest) << "his own id finds him";
}

// An upgraded guest's device learns his name and the password that the service gave him, until he changes it.
TEST_F(WebServicesTest, AnUpgradedGuestsDeviceGetsItsNameAndPasswordWhileThePasswordHolds) {
    const Signed registration{.method = "PUT",
                              .path = "/account/app/login/guest",
                              .body = Json::object({{"product_key", "202"}, {"client_key", "device-9"}})};
    const UserId userId = micro(registration)["data"][std::size_t{0}]["user_id"].asInt();
    EXPECT_FALSE(micro(registration)["data"][std::size_t{0}].has("password_device"));

    const std::string password = theAccounts->devicePassword(userId);
    ASSERT_TRUE(theAccounts->upgrade(userId, "dravel77", transformPassword(password)));
    const Json upgraded = micro(registration)["data"][std::size_t{0}];
    EXPECT_EQ(upgraded["username"].asString(), "dravel77");
    EXPECT_EQ(upgraded["password_device"].asString(), password);
    EXPECT_EQ(
        theAccounts
            ->authenticate({.type = LOGIN_T_USER_NAME, .userName = "dravel77", .password = transformPassword(password)})
            .result,
        LOGIN_ERR_SUCCESS);

    theAccounts->setPassword(userId, local::PasswordKind::Login, transformPassword("chosen_1"));
    EXPECT_FALSE(micro(registration)["data"][std::size_t{0}].has("password_device"));
}

TEST_F(WebServicesTest, LogsInByMobileWithAnSmsCode) {
    constexpr const char* MOBILE = "13800138000";
    const Signed askCode{
        .method = "POST", .path = "/account/app/login/mobile/sms", .body = Json::object({{"phone_num", MOBILE}})};
    EXPECT_EQ(micro(askCode)["code"].asInt(), OK);
    EXPECT_EQ(micro(askCode)["code"].asInt(), local::web::code::REFUSED);  // again within a minute
    EXPECT_EQ(
        micro({.method = "POST", .path = askCode.path, .body = Json::object({{"phone_num", "1380013800"}})})["msg"]
            .asString(),
        "手机号码格式有误");

    wait(61);
    const std::string code = theVerification->sendSms("login", MOBILE).value();
    const auto loginWith = [&](const std::string& typed) {
        return micro({.method = "PUT",
                      .path = "/account/app/login/mobile",
                      .body = Json::object({{"phone_num", MOBILE}, {"sms_code", typed}})});
    };
    EXPECT_EQ(loginWith("000000")["msg"].asString(), "验证码错误");
    const Json accepted = loginWith(code);
    ASSERT_EQ(accepted["code"].asInt(), OK);
    EXPECT_EQ(loginWith(code)["code"].asInt(), local::web::code::REFUSED);  // a code serves once

    const Json& users = accepted["data"]["users"];
    ASSERT_EQ(users.size(), 1U);
    const std::string token = accepted["data"]["token"].asString();
    const UserId userId = users[std::size_t{0}]["user_id"].asInt();
    EXPECT_EQ(theLedger->user(userId)->mobile, MOBILE);

    const Json listed = micro({.path = format("/account/app/login/mobile?phone_num={}&token={}", MOBILE, token)});
    EXPECT_EQ(listed["data"], users);
    EXPECT_EQ(
        micro({.path = format("/account/app/login/mobile?phone_num=13900000000&token={}", token)})["code"].asInt(),
        local::web::code::TOKEN_WRONG);
    EXPECT_EQ(theAccounts->authenticate({.type = LOGIN_T_MOBILE, .userId = userId, .accessToken = token}).result,
              LOGIN_ERR_SUCCESS);
}

TEST_F(WebServicesTest, DrawsPictureCodesAndSendsTheSmsOnlyForTheRightAnswer) {
    const local::web::Captcha captcha = local::web::makeArithmeticCaptcha();
    const auto picture = Image::decode(captcha.png);
    ASSERT_TRUE(picture);
    EXPECT_GT(picture->width, picture->height);
    EXPECT_TRUE(text::isDigits(captcha.answer));
    // Ink, not a blank page.
    EXPECT_GT(std::ranges::count_if(picture->pixels, [](Color pixel) { return pixel.r < 120; }), 300);

    constexpr const char* TEL = "Tel=13800138001";
    const Json fetched = form("GET", "/v2/Login/ArithmeticValidateCode", format("Uid=&Key=&AppId=31001&{}", TEL));
    ASSERT_TRUE(fetched["IsSuccess"].asBool());
    EXPECT_TRUE(Image::decode(crypto::base64Decode(fetched["Base64Str"].asString()).value_or("")));

    const auto check = [&](std::string_view answer) {
        return form("POST", "/v2/Login/CheckArithmeticValidateCode",
                    format("Uid=&Key=&AppId=31001&ValidateCode={}&{}", answer, TEL));
    };
    EXPECT_FALSE(check("-1")["IsSuccess"].asBool());
    theVerification->setPictureAnswer("login:13800138001", "12");
    EXPECT_TRUE(check("12")["IsSuccess"].asBool());
    EXPECT_FALSE(check("12")["IsSuccess"].asBool());  // the picture is used up
}

TEST_F(WebServicesTest, PaysReliefBelowTheLimitAndAsOftenAsTheRuleSays) {
    const User user = loggedIn();
    const auto relief = [&](const std::string& method) {
        Signed call{
            .method = method, .path = "/activity/relief/1003", .userId = user.id, .sessionKey = user.sessionKey};
        if (method == "GET")
            call.path += "?relief_rule_id=1002";
        else
            call.body = Json::object({{"relief_rule_id", "1002"}});
        return micro(call);
    };
    const Json info = relief("GET");
    ASSERT_EQ(info["code"].asInt(), OK);
    EXPECT_EQ(info["data"]["daily_relieve_times"].asInt(), 3);
    EXPECT_EQ(info["data"]["today_relieve_times"].asInt(), 0);
    EXPECT_EQ(info["data"]["givepkg"]["givepkg_items"][std::size_t{0}]["give_item_param1"].asInt(), 1000);

    EXPECT_EQ(relief("PUT")["code"].asInt(), local::web::code::REFUSED);  // a new guest is not poor

    std::vector<UserId> changed;
    theLedger->events().on(local::Ledger::EVENT_USER_CHANGED, this, [&](UserId id) { changed.push_back(id); });
    for (int claim = 1; claim <= 3; ++claim) {
        theLedger->setBalance(user.id, local::Currency::Wealth, 100);
        const Json paid = relief("PUT");
        ASSERT_EQ(paid["code"].asInt(), OK) << claim;
        EXPECT_EQ(paid["data"]["today_relieve_times"].asInt(), claim);
        EXPECT_EQ(theLedger->balance(user.id, local::Currency::Wealth), 1100);
    }
    EXPECT_EQ(std::ranges::count(changed, user.id), 6);  // each balance set, and each claim
    theLedger->setBalance(user.id, local::Currency::Wealth, 100);
    EXPECT_EQ(relief("PUT")["msg"].asString(), "今天的救济金已经领完了，明天再来吧");
    EXPECT_EQ(theLedger->balance(user.id, local::Currency::Wealth), 100);

    const Signed vipClaim{.method = "PUT",
                          .path = "/activity/relief/1003",
                          .body = Json::object({{"relief_rule_id", "4"}}),
                          .userId = user.id,
                          .sessionKey = user.sessionKey};
    EXPECT_EQ(micro(vipClaim)["code"].asInt(), local::web::code::VIP_FROZEN);
    theLedger->setAristocrat(user.id, {.point = 500, .level = 2, .expirdate = theClock->serverNow() + 86400});
    EXPECT_EQ(micro(vipClaim)["code"].asInt(), OK);
}

TEST_F(WebServicesTest, ChecksTheIdentityNumberOfARealName) {
    const User user = loggedIn();
    const auto authenticate = [&](const char* idNumber, const char* name) {
        return micro({.method = "POST",
                      .path = "/account/safety/real_name_auth",
                      .body = Json::object({{"id_num", idNumber}, {"real_name", name}, {"auth_type", "2"}}),
                      .userId = user.id,
                      .sessionKey = user.sessionKey});
    };
    const Signed asked{.path = "/account/safety/is_real_name", .userId = user.id, .sessionKey = user.sessionKey};
    EXPECT_FALSE(micro(asked)["data"].asBool());
    EXPECT_EQ(authenticate("11010519491231002Y", "张三")["msg"].asString(), "身份证号码有误");
    EXPECT_EQ(authenticate("110105194912310022", "张三")["msg"].asString(), "身份证号码有误");  // check digit
    EXPECT_EQ(authenticate("11010519491231002X", "Zhang")["msg"].asString(), "请输入真实姓名");
    EXPECT_EQ(authenticate("11010519491231002X", "张三")["code"].asInt(), OK);
    EXPECT_TRUE(micro(asked)["data"].asBool());
    EXPECT_EQ(theLedger->user(user.id)->guardianType, GUARDIAN_TYPE_ADULT);
}

TEST_F(WebServicesTest, ServesThePagesAndTheOlderFormsOfTheUser) {
    const HttpResponse rules = send({.url = "/rules"});
    EXPECT_EQ(rules.status, OK);
    EXPECT_TRUE(text::contains(rules.contentType, "text/html"));
    EXPECT_TRUE(text::contains(rules.body, "接风"));
    for (const char* page :
         {"/user-agreement", "/privacy-policy", "/customer-service.html", "/security/index?site=0", "/style.css"})
        EXPECT_EQ(send({.url = page}).status, OK) << page;

    const User user = loggedIn();
    const HttpResponse nick = send({.url = "/v2/User/RandomNick?" + userForm(user)});
    EXPECT_EQ(nick.status, OK);
    EXPECT_FALSE(theAccounts->findByNickname(nick.body));
    EXPECT_EQ(send({.url = format("/v2/User/RandomNick?Uid={}&Key=wrong&AppId=31001", user.id)}).status, 403);
    EXPECT_FALSE(
        form("GET", "/v2/User/UserBindMobile", format("Uid={}&Key=&AppId=31001", user.id))["IsSuccess"].asBool());
}

// A round's replay goes to a player of its room, as its record does, and to nobody else who holds a session.
TEST_F(WebServicesTest, ServesAReplayOnlyToAPlayerOfItsRoom) {
    Installed<local::GameBoxes> boxes{local::theGameBoxes};
    const User player = loggedIn(), stranger = loggedIn();
    theLedger->db().run("INSERT INTO game_box_chairs VALUES (555555, 100, 2, ?, 0, 0)", player.id);
    theLedger->db().run("INSERT INTO game_box_replays VALUES ('555555_100_1', 555555, 100, 1, 'the hand')");
    const auto fetch = [](const std::string& fields) { return send({.url = "/replays/555555_100_1?" + fields}); };
    EXPECT_EQ(fetch(userForm(player)).body, "the hand");
    EXPECT_EQ(fetch(userForm(stranger)).status, 404);
    EXPECT_EQ(fetch(format("Uid={}&Key=wrong", player.id)).status, 403);
    EXPECT_EQ(fetch("").status, 403);
}

}  // namespace qx

namespace qx {

TEST_F(WebServicesTest, TellsAQuestsStateAndPaysItsRewardOnce) {
    const User user = loggedIn();
    const local::QuestRule& rule = local::theWorld->quests.front();
    const int questId = rule.quest.id;
    const auto state = [&] {
        return form("GET", "/v2/UserQuest", format("{}&QuestId={}&GameId=202", userForm(user), questId));
    };
    EXPECT_TRUE(state()["IsSuccess"].asBool());
    EXPECT_FALSE(state()["Rewarded"].asBool());
    EXPECT_EQ(state()["Package"]["PackageItem"].size(), rule.quest.givePkg.giveItems.size());

    const Signed reward{
        .method = "PUT", .path = format("/quest/{}", questId), .userId = user.id, .sessionKey = user.sessionKey};
    EXPECT_EQ(micro(reward)["msg"].asString(), "任务还没有完成");
    local::theQuests->setProgress(user.id, questId,
                                  {.status = QUEST_STATUS_SUCCESS, .eventCount = rule.quest.reqEventCount});
    const Json paid = micro(reward);
    ASSERT_EQ(paid["code"].asInt(), OK);
    EXPECT_EQ(paid["data"]["givepkg"]["givepkg_items"].size(), rule.quest.givePkg.giveItems.size());
    EXPECT_EQ(micro(reward)["msg"].asString(), "奖励已经领取过了");
    EXPECT_TRUE(state()["Rewarded"].asBool());
    EXPECT_FALSE(form("GET", "/v2/UserQuest", format("{}&QuestId=1", userForm(user)))["IsSuccess"].asBool());
}

TEST_F(WebServicesTest, OffersANewerVersionOnlyWhenThereIsOne) {
    EXPECT_EQ(Json::parse(send({.url = "/update/check?app=dravelune"}).body)->operator[]("version").asString(), "");
    theSettings->set("web.newer_version", "3.9.0");
    const Json offered = Json::parse(send({.url = "/update/check?app=dravelune"}).body).value();
    EXPECT_EQ(offered["version"].asString(), "3.9.0");
    EXPECT_TRUE(text::contains(offered["path"].asString(), "3.9.0"));
}

}  // namespace qx

namespace qx {

TEST_F(WebServicesTest, LogsAChannelsUserInOnlyWithTheChannelsProof) {
    const auto login = [&](const std::string& token) {
        return micro({.method = "PUT",
                      .path = "/account/app/login/wechat",
                      .body = Json::object({{"channel_uid", "open-1"}, {"token", token}, {"type", "weixin"}})});
    };
    EXPECT_EQ(login("forged")["code"].asInt(), local::web::code::REFUSED);
    const Json first = login(channelLoginToken("open-1"));
    ASSERT_EQ(first["code"].asInt(), OK);
    EXPECT_EQ(login(channelLoginToken("open-1"))["data"]["user_id"], first["data"]["user_id"]);

    const LoginData data{.type = LOGIN_T_THIRD_PLATFORM,
                         .userId = first["data"]["user_id"].asInt(),
                         .accessToken = first["data"]["access_token"].asString(),
                         .platformId = first["data"]["platform_id"].asInt()};
    EXPECT_EQ(theAccounts->authenticate(data).result, LOGIN_ERR_SUCCESS);
}

}  // namespace qx

namespace qx {

TEST_F(WebServicesTest, GivesScriptsTheCodesThatTheSettingsName) {
    theSettings->set("web.sms_code", "246810");
    EXPECT_EQ(theVerification->sendSms("login", "13800138009"), "246810");
    for (const char* answer : {"0", "7", "1234"}) {
        theSettings->set("web.picture_answer", answer);
        const local::web::Captcha captcha = local::web::makeArithmeticCaptcha();
        EXPECT_EQ(captcha.answer, answer);
        EXPECT_TRUE(Image::decode(captcha.png));
    }
    EXPECT_EQ(local::web::makeDigitCaptcha().answer, "1234");
}

}  // namespace qx

namespace qx {

TEST_F(WebServicesTest, BindsAMobileWithItsCodeAndCompletesTheBindingQuest) {
    constexpr const char* MOBILE = "13700137000";
    constexpr int BIND_QUEST = 100412;
    const User user = loggedIn();
    const auto call = [&](auto&&... request) { return microAs(user, std::forward<decltype(request)>(request)...); };
    const Json badType = call("POST", "/user/sms_code", Json::object({{"type", "login"}, {"phone_num", MOBILE}}));
    EXPECT_EQ(badType["code"].asInt(), local::web::code::MALFORMED);
    ASSERT_EQ(call("POST", "/user/sms_code", Json::object({{"type", "bind"}, {"phone_num", MOBILE}}))["code"].asInt(),
              OK);
    EXPECT_EQ(
        call("PUT", "/user/phone_num", Json::object({{"sms_code", "000000"}, {"phone_num", MOBILE}}))["msg"].asString(),
        "验证码错误");
    EXPECT_EQ(call("GET", "/user/phone_num")["data"].asString(), "");

    wait(61);
    const std::string code = theVerification->sendSms("bind", MOBILE).value();
    const Json bind = Json::object({{"sms_code", code}, {"phone_num", MOBILE}});
    EXPECT_EQ(call("PUT", "/user/phone_num", bind)["code"].asInt(), OK);
    EXPECT_EQ(call("GET", "/user/phone_num")["data"].asString(), MOBILE);
    // Sent again as after a lost answer, with its spent code: it stands as bound, and the quest pays once.
    EXPECT_EQ(call("PUT", "/user/phone_num", bind)["code"].asInt(), OK);
    EXPECT_EQ(call("PUT", format("/quest/{}", BIND_QUEST))["code"].asInt(), OK);
    EXPECT_NE(call("PUT", format("/quest/{}", BIND_QUEST))["code"].asInt(), OK);
}

// A guest becomes an account of his mobile number and password. Sent again as after a lost answer, with its spent
// code, the same upgrade stands; with another password it is refused.
TEST_F(WebServicesTest, UpgradesAGuestOnceAndTellsARepeatThatItStands) {
    constexpr const char* MOBILE = "13600136000";
    const User user = loggedIn();
    const std::string code = theVerification->sendSms("upgrade", MOBILE).value();
    const std::string password = transformPassword("secret9");
    const auto upgrade = [&](const std::string& typed) {
        return form("POST", "/v2/user/GuestNormal",
                    format("{}&UserName={}&Password={}&VerifyCode={}", userForm(user), MOBILE, typed, code));
    };
    const Json first = upgrade(password);
    ASSERT_TRUE(first["IsSuccess"].asBool()) << first["Message"].asString();
    EXPECT_EQ(theLedger->user(user.id)->account, MOBILE);
    EXPECT_TRUE(upgrade(password)["IsSuccess"].asBool());
    EXPECT_FALSE(upgrade(transformPassword("other1"))["IsSuccess"].asBool());
    EXPECT_TRUE(theAccounts->checkPassword(user.id, local::PasswordKind::Login, password));
}

}  // namespace qx
