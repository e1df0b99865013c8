// The lobby's two web clients against the local services, and the faults of their answers.
#include "support/AppTest.h"

#include "engine/net/HttpClient.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/MSApiError.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/core/OauthTokenMgr.h"
#include "hall/core/QxApiRequest.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "host/Myself.h"
#include "host/channel/AnalyticsMgr.h"

namespace qx {

using namespace HallEventType;

using WebClientsTest = LoggedInTest;

// Whether the latest relief claim was recorded as a success.
std::optional<bool> lastReliefRecord() {
    // Walks from the newest record back, so the first body that parses as JSON and has the key
    // decides. Records of other kinds and unreadable bodies are passed over.
    for (auto record = theAnalyticsMgr->recent().rbegin(); record != theAnalyticsMgr->recent().rend(); ++record)
        if (const auto body = Json::parse(record->body); body && body->has("is_alms_receive_success"))
            return (*body)["is_alms_receive_success"].asBool();
    // An empty result equals neither true nor false, so a claim that was never recorded fails both
    // kinds of check below.
    return {};
}

// Plug-ins and the card game know these answers by their numbers; two answers never share one by mistake.
TEST(WebEventIds, AnswersComeUnderTheNumbersOfTheEventTable) {
    const std::pair<int, int> ids[] = {
        {EVENT_CHECK_VIRGIN_RECHARGE.id, 1024}, {EVENT_API_ADD_RECHARGE_LIMIT.id, 1041},
        {EVENT_LOGIN_GET_USERIDS_WITH_TOKEN.id, 1042}, {EVENT_GUEST_UPGRADE.id, 1034},
        {EVENT_MAIL_LIST_DETAIL.id, 20003}, {EVENT_GET_BIND_MOBILE.id, 20011},
        {EVENT_TASK_ONE_KEY_COLLECTION.id, 1032}, {EVENT_QUEST_REWARD.id, 10008},
    };
    // A mismatch prints both numbers, though not the name of the event.
    for (const auto& [id, expected] : ids) EXPECT_EQ(id, expected);
}

// Sends no request of its own: all it reads must already have been stored when the fixture's login
// is done.
TEST_F(WebClientsTest, TheLobbyHasWhatItAskedForAfterTheLogin) {
    const auto& relief = MicroServiceApi::relief().reliefWealthInfo;
    ASSERT_TRUE(relief);
    EXPECT_EQ(relief->ReliefWealth, 1000);
    // CurrentCount is what is left, not what is used: it equals the total before any claim, and
    // the next test sees it fall by one.
    EXPECT_EQ(relief->CurrentCount, relief->TotalCount);
    EXPECT_GE(relief->TotalCount, 3);
    const auto& realName = MicroServiceApi::realName().realNameInfo;
    ASSERT_TRUE(realName);
    EXPECT_FALSE(realName->isRealName);
    const auto& weights = MicroServiceApi::weights().gameWeights;
    ASSERT_TRUE(weights);
    EXPECT_EQ(weights->size(), theConfigMgr->getHallCfg().innerGames.size());
    EXPECT_TRUE(theHallDataMgr->isUserLableCacheValidate());
    EXPECT_TRUE(GameClientLibUtil::getUserLabels().values.contains("PT_USER_REGISTER_TIME_I"));
}

TEST_F(WebClientsTest, AReliefClaimReachesTheUsersRecord) {
    app.server("wealth 100");
    app.wait(0.5);
    std::vector<int> codes;
    // Folds each answer into one number: -1 for a failure, 0 for a success without a code,
    // otherwise the code itself.
    theHallEventMgr->registerUiHandler(EVENT_RELIEF_GET, this, [&](bool ok, const MApiOutput& output) {
        codes.push_back(ok ? output.code.value_or(0) : -1);
    });
    theMicroServiceApi->requestGetRelief();
    app.until([&] { return !codes.empty(); }, "the claim");
    EXPECT_EQ(codes, std::vector{200});
    // The balance is awaited apart from the answer, as the two need not come together: 100 held
    // and the relief of 1000 make 1100.
    app.until([] { return theMyself->GetWealth() == 1100; }, "the new balance");
    const auto& relief = MicroServiceApi::relief().reliefWealthInfo;
    EXPECT_EQ(relief->CurrentCount, relief->TotalCount - 1);
    EXPECT_EQ(lastReliefRecord(), true);

    theMicroServiceApi->requestGetRelief();  // 1100 is too much for another
    // The list already holds the first code, so only its size tells that the second answer has
    // come.
    app.until([&] { return codes.size() == 2; }, "the refusal");
    EXPECT_NE(codes[1], 200);
    EXPECT_EQ(lastReliefRecord(), false);  // as it was, not as the claim hoped
    EXPECT_EQ(theMyself->GetWealth(), 1100);
}

// The claim is paid although its answer never came back: the client hears a failure, and the lobby's balance and a
// second claim tell the truth.
TEST_F(WebClientsTest, AClaimWhoseAnswerIsLostIsPaidOnceAndTheBalanceShowsIt) {
    app.server("wealth 100");
    app.wait(0.5);
    std::vector<int> codes;
    theHallEventMgr->registerUiHandler(EVENT_RELIEF_GET, this, [&](bool ok, const MApiOutput& output) {
        codes.push_back(ok ? output.code.value_or(0) : -1);
    });
    // Must be set before the claim is sent, as it is that claim's answer that is to go missing.
    app.server("web lost");
    theMicroServiceApi->requestGetRelief();
    app.until([&] { return !codes.empty(); }, "the failure");
    EXPECT_EQ(codes, std::vector{-1});
    // No answer brought this figure: the claim was heard as -1, yet 100 and the relief of 1000
    // show that it was paid.
    app.until([] { return theMyself->GetWealth() == 1100; }, "the new balance");
    theMicroServiceApi->requestGetRelief();
    app.until([&] { return codes.size() == 2; }, "the refusal");
    EXPECT_NE(codes[1], 200);
    // A second payment would have made it 2100.
    EXPECT_EQ(theMyself->GetWealth(), 1100);
}

TEST_F(WebClientsTest, ASilentServerFailsAfterTenSecondsWithTheDefaultText) {
    app.server("web silent on");
    std::vector<std::string> texts;
    // Successes and failures go into one list, so the checks cover their number and order as well
    // as the text.
    theHallEventMgr->registerUiHandler(EVENT_QUERY_REAL_NAME, this, [&](bool ok, const MApiOutput& output) {
        texts.push_back(ok ? "answered" : MicroServiceApi::getErrorMsg(output));
    });
    theMicroServiceApi->requestIsRealName();
    // The two waits bracket the limit: at 9.9 seconds nothing may have been reported, at 10.1 the
    // failure must be there, and just once.
    app.wait(9.9);
    EXPECT_TRUE(texts.empty());
    app.wait(0.2);
    EXPECT_EQ(texts, std::vector<std::string>{MSApiErrorString::DEFAULT});
    app.server("web silent off");
}

TEST_F(WebClientsTest, AHungRequestFailsAtItsTimeOutAndAGarbledOneAtOnce) {
    std::vector<std::string> texts;
    theHallEventMgr->registerUiHandler(EVENT_QUERY_REAL_NAME, this, [&](bool ok, const MApiOutput& output) {
        texts.push_back(ok ? "answered" : MicroServiceApi::getErrorMsg(output));
    });
    // A std::string of its own, so that the braced vectors below compare as vectors of strings.
    const std::string failed(MSApiErrorString::DEFAULT);
    app.server("web hang");
    theMicroServiceApi->requestIsRealName();
    app.wait(9.9);
    EXPECT_TRUE(texts.empty());
    app.wait(0.2);
    EXPECT_EQ(texts, std::vector{failed});

    theMicroServiceApi->requestIsRealName();  // only one request hangs
    app.wait(0.5);
    EXPECT_EQ(texts, (std::vector<std::string>{failed, "answered"}));

    app.server("web rubbish");
    theMicroServiceApi->requestIsRealName();
    // Half a second is far below the ten of the time-out, so this failure can only come from the
    // answer being unreadable.
    app.wait(0.5);
    EXPECT_EQ(texts, (std::vector<std::string>{failed, "answered", failed}));

    // The form client takes nothing from the same rubbish.
    app.server("web rubbish");
    // Starts empty, so that the wait can tell "no answer yet" from an answer with nothing in it,
    // which is false. The handler ignores its success flag, as an unreadable body may still come
    // with a good status.
    std::optional<bool> present;
    theQxApiRequest->requestUpgradeAccountVerifyImg(
        {this, [&](bool, const QxApiResult& result) { present = result.present(); }});
    app.until([&] { return present.has_value(); }, "the form's answer");
    EXPECT_EQ(present, false);
}

TEST_F(WebClientsTest, OverlappingRoundLogsAreKeptOnce) {
    // Doubled braces are format's escape for single ones. The logs differ in BoxCode alone, so
    // only that can tell them apart.
    const auto log = [](int code) {
        return format(R"({{"BoxCode": {}, "BeginTime": 1700000000, "GameId": 202, "Players": [], "GameRounds": []}})",
                      code);
    };
    // Log 2 is in both answers, the overlap that must be stored once. The time stamps differ so
    // that the end of the test can tell which one was kept.
    const std::string answers[] = {
        format(R"({{"IsSuccess": true, "TimeStamp": 20, "Data": [{}, {}]}})", log(1), log(2)),
        format(R"({{"IsSuccess": true, "TimeStamp": 30, "Data": [{}, {}]}})", log(2), log(3)),
    };
    std::vector<std::string> stamps;
    int next = 0;
    // Notes the time stamp each request asks from and serves the answers in turn. There are two
    // answers, so the test must send no more than two requests.
    theHttpClient->setTransport([&](const HttpRequest& request) {
        stamps.push_back(parseQuery(splitUrl(request.url).query)["TimeStamp"]);
        return std::optional(HttpResponse{200, answers[next++], "application/json"});
    });
    // Both are asked before either answer comes, so both ask from the same time stamp.
    theQxApiRequest->requestBoxRecordList({202});
    theQxApiRequest->requestBoxRecordList({202});
    app.wait(0.5);
    // An empty function takes the transport off again. It holds references to locals of this test,
    // so it must not outlive them.
    theHttpClient->setTransport({});

    EXPECT_EQ(stamps, (std::vector<std::string>{"0", "0"}));
    std::vector<int> codes;
    for (const auto& entry : QxApiRequest::boxRecords().gameBoxRecordList) codes.push_back(entry.BoxCode);
    // Four logs came in and three are kept: 2 stands once, and the order is checked too.
    EXPECT_EQ(codes, (std::vector{2, 1, 3}));
    // The stamp of the second answer, from which a later request can go on.
    EXPECT_EQ(QxApiRequest::boxRecords().lastRoundLog, 30);
}

TEST_F(WebClientsTest, ANetworkFailureLeavesTheStoredTokenAlone) {
    const UserId userId = theMyself->GetId();
    // Due for a refresh, not yet expired.
    const UnixTime soon = theClock->now() + SECONDS_PER_DAY + SECONDS_PER_HOUR;
    theConfigMgr->SaveAccount(
        {.userId = userId, .oauthToken = "stored", .oauthTokenExpireTime = soon, .refreshOauthToken = "refresh"});
    theConfigMgr->UpdateAccountOauthToken(userId, "stored", soon, "refresh");

    // Runs one refresh against a fixed response and returns the token left in the saved account,
    // not the one handed to the callback. Each run has a fresh manager, so nothing a manager
    // remembers reaches the next run.
    const auto refreshWith = [&](std::optional<HttpResponse> response) {
        theHttpClient->setTransport([response](const HttpRequest&) { return response; });
        OauthTokenMgr manager;
        bool answered = false;
        manager.queryOauthTokenByUserId(userId, {this, [&](const auto&, const auto&) { answered = true; }});
        app.until([&] { return answered; }, "the refresh");
        theHttpClient->setTransport({});
        return theConfigMgr->FindAccount(userId)->oauthToken;
    };
    // Has to run first: the refusal below empties the stored token, after which there would be
    // nothing left to keep.
    EXPECT_EQ(refreshWith(HttpResponse{}), "stored");
    const auto refused = format(R"({{"code": {}, "msg": "expired"}})", MSApiError::REFRESH_TOKEN_EXPIRED);
    // The HTTP status is 200 here, so it is the code in the body that clears the token.
    EXPECT_EQ(refreshWith(HttpResponse{200, refused, "application/json"}), "");
}

}  // namespace qx

namespace qx {

TEST_F(WebClientsTest, TheFormClientTellsTheStatusAndTakesWhatJsonItFinds) {
    // The flag follows the status alone: 200 and 206 pass, while 199 and 207 just outside fail, as
    // does 304. A result is present only when the status passes and the body is JSON, so 199 with
    // good JSON has none, and 200 with an empty or HTML body is a success without a result.
    const struct {
        int status;
        const char* body;
        bool ok;
        bool present;
    } cases[] = {
        {206, R"({"IsSuccess": true})", true, true},
        {199, R"({"IsSuccess": true})", false, false},
        {207, R"({"IsSuccess": true})", false, false},
        {304, "", false, false},
        {200, "", true, false},
        {200, "<html>", true, false},
    };
    for (const auto& [status, body, ok, present] : cases) {
        theHttpClient->setTransport([&](const HttpRequest&) {
            return std::optional(HttpResponse{status, body, "application/json"});
        });
        // Holds flag and presence together and is new for each case, so an earlier answer cannot
        // end the wait.
        std::optional<std::pair<bool, bool>> answer;
        theQxApiRequest->requestUpgradeAccountVerifyImg({this, [&](bool isOk, const QxApiResult& result) {
                                                             answer = {isOk, result.present()};
                                                         }});
        app.until([&] { return answer.has_value(); }, "the answer");
        EXPECT_EQ(answer, std::pair(ok, present)) << status << " " << body;
    }
    theHttpClient->setTransport({});

    // A value with the form's own signs reaches the server whole.
    std::string sent;
    theHttpClient->setTransport([&](const HttpRequest& request) {
        // A request without a body leaves this empty, and the last check then fails.
        sent = request.body.value_or("");
        return std::optional(HttpResponse{200, "{}", "application/json"});
    });
    theQxApiRequest->requestBindInviteCode("a&b=c+d%e 码", {});
    app.wait(0.1);
    theHttpClient->setTransport({});
    // Parsing undoes the escapes. Sent raw, the value would be cut at its first sign: InviteCode
    // would be just "a", and "b" a field of its own.
    EXPECT_EQ(parseQuery(sent)["InviteCode"], "a&b=c+d%e 码");
}

}  // namespace qx
