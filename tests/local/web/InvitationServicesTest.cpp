// The invitation service between two users: joining gives a code and the first tickets once; binding refuses an
// unknown code, one's own, a second bind and a late one, and pays both sides once; and the phone-credit prizes paid
// in tickets, refused without a bound mobile and taken once a day, each in one transaction.
#include "WebFixture.h"

#include "local/Invitations.h"
#include "local/Prizes.h"

namespace qx {

using local::theInvitations;
using local::theLedger;

class InvitationServicesTest : public WebFixture {
protected:
    static constexpr int TICKETS = 3310;
    static constexpr int ONE_YUAN = 151;  // 10 tickets, once a day

    // Sends a signed call as the given user with POST as the default method; reads pass GET, with
    // their fields in the path.
    static Json call(const User& user, std::string path, Json body = Json::object(), std::string method = "POST") {
        return microAs(user, std::move(method), std::move(path), std::move(body));
    }
    static Json bind(const User& user, const std::string& code) {
        return call(user, "/activity/invite/bind", Json::object({{"invite_scheme_id", "2101"}, {"share_code", code}}));
    }
    // Uses the same path as bind; the action header makes it ask whether a bind is possible
    // instead of making one. The header is set on the finished request, after signedRequest has
    // built it, and an answer that does not parse becomes an empty Json.
    static Json check(const User& user) {
        Signed request{
            .method = "POST", .path = "/activity/invite/bind", .userId = user.id, .sessionKey = user.sessionKey};
        HttpRequest sent = signedRequest(request);
        sent.headers["action"] = "check";
        return Json::parse(send(sent).body).value_or(Json());
    }
    // Returns the code from the data field. Joining also pays 10 tickets, which the counts in the
    // tests include.
    static std::string join(const User& user) {
        return call(user, "/activity/invite/join", Json::object({{"invite_scheme_id", "2101"}}))["data"].asString();
    }
    // A user who has never held a ticket has no such item, which counts as none.
    static int tickets(const User& user) { return theLedger->item(user.id, TICKETS).value_or(OwnedItem{}).count; }
    static Json exchange(const User& user, int prize) {
        return form("POST", "/v2/Prize/ItemExchangePrize", userForm(user) + format("&PrizeTemplateId={}", prize));
    }
    // Finds the prize as the user's own list shows it, with its flags for this user and day. It
    // looks at the first page of 30 entries and returns an empty Json when the prize is not there.
    static Json slot(const User& user, int prize) {
        const Json list =
            form("GET", "/v2/Prize/PrizeTemplateList", userForm(user) + "&PageIndex=1&PageSize=30&PrizeExchangeType=2");
        for (const Json& entry : list["Items"].items())
            if (entry["PrizeTemplateId"].asInt() == prize) return entry;
        return {};
    }
    // Reads the whole profile and writes it back with one field changed, so the rest stays as it
    // was. The user must already be in the ledger.
    static void bindMobile(const User& user) {
        auto profile = *theLedger->user(user.id);
        profile.mobile = "13800138000";
        theLedger->updateUser(profile);
    }

    Installed<local::Prizes> prizes{local::thePrizes};
    Installed<local::Invitations> invitations{theInvitations};
};

TEST_F(InvitationServicesTest, joiningGivesASixCharacterCodeAndTheFirstTicketsOnce) {
    const User user = loggedIn();
    // Before joining there is no code to show, and the service says so with a code of its own.
    EXPECT_EQ(call(user, "/activity/invite/user/info?invite_scheme_id=2101", Json::object(), "GET")["code"].asInt(),
              1409004);
    const std::string code = join(user);
    EXPECT_EQ(code.size(), 6U);
    EXPECT_TRUE(std::ranges::all_of(code, [](char c) { return std::isupper(c) || std::isdigit(c); })) << code;
    EXPECT_EQ(tickets(user), 10);
    const Json again = call(user, "/activity/invite/join", Json::object({{"invite_scheme_id", "2101"}}));
    // The second join is refused rather than answered with the old code, and the count stays at
    // 10; the code can still be read through the user info.
    EXPECT_EQ(again["code"].asInt(), 1409005);
    EXPECT_EQ(tickets(user), 10);
    const Json info = call(user, "/activity/invite/user/info?invite_scheme_id=2101", Json::object(), "GET");
    EXPECT_EQ(info["data"]["invite_code"].asString(), code);
    EXPECT_TRUE(info["data"]["user_invitees"].isArray());
    // A scheme that does not exist gets a different error from that of a repeated join.
    EXPECT_EQ(call(user, "/activity/invite/join", Json::object({{"invite_scheme_id", "999"}}))["code"].asInt(), 80600);
}

TEST_F(InvitationServicesTest, aBindPaysBothOnceAndIsRefusedForAWrongCodeOrASecondTime) {
    const User inviter = loggedIn();
    const User invitee = loggedIn();
    const std::string code = join(inviter);
    EXPECT_EQ(check(invitee)["code"].asInt(), 200);
    // Refusals: unknown, garbled and one's own codes; none pays anything.
    for (const std::string wrong : {"ZZZZZZ", "\"}\\ 邀请码", ""})
        EXPECT_EQ(bind(invitee, wrong)["msg"].asString(), "邀请码不存在，请检查后重新输入") << wrong;
    EXPECT_EQ(bind(inviter, code)["msg"].asString(), "不能绑定自己的邀请码");
    // These 10 come from joining; the refused binds added nothing.
    EXPECT_EQ(tickets(inviter), 10);
    EXPECT_EQ(tickets(invitee), 0);

    EXPECT_EQ(bind(invitee, code)["code"].asInt(), 200);
    // The invitee never joined, so the count goes from 0 to 10 by the bind alone.
    EXPECT_EQ(tickets(invitee), 10);
    // The inviter gets 20 for the bind on top of the 10 from joining.
    EXPECT_EQ(tickets(inviter), 30);
    EXPECT_EQ(bind(invitee, code)["msg"].asString(), "您已经绑定过邀请码了");
    EXPECT_NE(check(invitee)["code"].asInt(), 200);
    EXPECT_EQ(tickets(invitee), 10);
    EXPECT_EQ(tickets(inviter), 30);

    // The inviter's info now lists the invitee, once, although the bind was sent twice.
    const Json invitees = call(inviter, "/activity/invite/user/info?invite_scheme_id=2101", Json::object(),
                               "GET")["data"]["user_invitees"];
    ASSERT_EQ(invitees.size(), 1U);
    EXPECT_EQ(invitees[std::size_t{0}]["invitee_id"].asInt64(), invitee.id);
}

TEST_F(InvitationServicesTest, aCodeCanBeBoundOnlyWithinADayOfRegistering) {
    const User inviter = loggedIn();
    const std::string code = join(inviter);
    const User late = loggedIn();
    // The late user registered just before this, so 25 hours puts the account one hour past the
    // limit of 24.
    theClock->setServerNow(theClock->serverNow() + 25 * SECONDS_PER_HOUR);
    EXPECT_NE(check(late)["code"].asInt(), 200);
    EXPECT_EQ(bind(late, code)["msg"].asString(), "注册超过24小时，无法再绑定邀请码");
    // Still the 10 from joining: a late bind pays the inviter nothing.
    EXPECT_EQ(tickets(inviter), 10);
}

TEST_F(InvitationServicesTest, aPhoneCreditPrizeNeedsABoundMobileAndIsTakenOnceADay) {
    const User user = loggedIn();
    // Enough for two exchanges at 10 tickets, with 5 over: the count goes 25, 15, 5.
    theLedger->addItem(user.id, TICKETS, 25);
    EXPECT_EQ(exchange(user, ONE_YUAN)["Message"].asString(), "请先绑定手机号");
    // A refused exchange must leave the tickets untouched.
    EXPECT_EQ(tickets(user), 25);
    bindMobile(user);
    EXPECT_TRUE(slot(user, ONE_YUAN)["AllowDraw"].asInt() == 1 && !slot(user, ONE_YUAN)["IsDailyLimit"].asBool());
    EXPECT_TRUE(exchange(user, ONE_YUAN)["IsSuccess"].asBool());
    EXPECT_EQ(tickets(user), 15);
    EXPECT_TRUE(slot(user, ONE_YUAN)["IsDailyLimit"].asBool());
    // 15 tickets would still pay for this prize, so the refusal comes from the daily limit and not
    // from the price.
    EXPECT_EQ(exchange(user, ONE_YUAN)["Message"].asString(), "今日兑换次数已达上限");
    EXPECT_EQ(tickets(user), 15);
    // This prize costs more than the 15 tickets left.
    EXPECT_EQ(exchange(user, 153)["Message"].asString(), "您的兑换券不足");
    // A prize of the award tickets' catalogue is not for these tickets.
    EXPECT_EQ(exchange(user, 101)["Message"].asString(), "奖品不存在");
    // A full day lands on the next date whatever the hour, which lifts the daily limit.
    theClock->setServerNow(theClock->serverNow() + SECONDS_PER_DAY);
    EXPECT_FALSE(slot(user, ONE_YUAN)["IsDailyLimit"].asBool());
    EXPECT_TRUE(exchange(user, ONE_YUAN)["IsSuccess"].asBool());
    EXPECT_EQ(tickets(user), 5);
}

}  // namespace qx
