// The mail services: the welcome mails listed with their times in the server's zone, an attachment paid once, the
// receive-all in its two groups, and ids that reach the path only as one segment.
#include "WebFixture.h"
#include "local/Achievements.h"

#include <map>

namespace qx {

using local::theLedger;
using local::theMails;

// Mails are put in place by calling the mail service directly, then listed, taken and deleted
// through signed web requests, and the ledger shows what was really paid. The helpers take the
// user as an argument, and each test logs in its own. A direct call and a web request work on the
// same mailbox, so a test may act through one and check through the other.
class MailServicesTest : public WebFixture {
protected:
    // Only builds the request; nothing is sent until it is handed to micro. The id and the session
    // key come from the same user, so the request is signed as him.
    static Signed call(const User& user, std::string method, std::string path) {
        return {.method = std::move(method), .path = std::move(path), .userId = user.id, .sessionKey = user.sessionKey};
    }
    static Json list(const User& user) { return micro(call(user, "GET", "/user/mail?mail_type=0")); }
};

TEST_F(MailServicesTest, welcomeMailsArriveOnceAndAreListedNewestFirstInTheServersZone) {
    const User user = loggedIn();
    theMails->welcome(user.id);
    // The second welcome must add nothing: the list below holds 3 mails, not 6.
    theMails->welcome(user.id);
    const Json listed = list(user);
    ASSERT_EQ(listed["data"].size(), 3U);
    EXPECT_EQ(listed["total_count"].asInt(), 3);
    EXPECT_EQ(theMails->unreadCount(user.id, local::Mails::SYSTEM), 3);
    // The list runs from the newest, so the welcome mail is the last of the three.
    const Json& welcome = listed["data"][2];
    EXPECT_EQ(welcome["mail_title"].asString(), "欢迎来到游戏大厅");
    EXPECT_EQ(welcome["attachment"]["type"].asInt(), 2);
    EXPECT_EQ(welcome["attachment"]["giftpkg"]["items"][0]["give_item_count"].asInt(), 25000);
    EXPECT_EQ(welcome["create_time"].asString(), local::Mails::serverTimeText(theClock->serverNow()));
    // Second 0 is midnight in UTC, so 08:00:00 fixes the server's zone at eight hours ahead of it.
    EXPECT_EQ(local::Mails::serverTimeText(0), "1970-01-01 08:00:00");
}

TEST_F(MailServicesTest, anAttachmentPaysOnceAndReceiveAllGroupsWhatIsLeft) {
    const User user = loggedIn();
    theMails->welcome(user.id);
    // Taken after the mails have arrived, so the difference below comes from taking attachments
    // alone.
    const Money wealth = theLedger->balance(user.id, local::Currency::Wealth);
    const std::string welcomePath = format("/user/mail/{}/attachment", list(user)["data"][2]["mail_id"].asString());
    EXPECT_EQ(micro(call(user, "PUT", welcomePath))["code"].asInt(), 200);
    EXPECT_EQ(micro(call(user, "PUT", welcomePath))["msg"].asString(), "附件已经领取过了");
    // Checked after both requests: a second payment would show as 50,000 more.
    EXPECT_EQ(theLedger->balance(user.id, local::Currency::Wealth), wealth + 25000);

    const Json all = micro(call(user, "PUT", "/user/mail/attachment?mail_type=0"));
    ASSERT_EQ(all["code"].asInt(), 200);
    const Json& attachment = all["data"]["Attachment"];
    // The wealth package was already taken on its own, so only the three of item 2 are left to
    // group.
    EXPECT_TRUE(attachment["PackageItemsGroup"].empty());
    ASSERT_EQ(attachment["ItemsGroup"].size(), 1U);
    EXPECT_EQ(attachment["ItemsGroup"][0]["Id"].asInt(), 2);
    EXPECT_EQ(attachment["ItemsGroup"][0]["Count"].asInt(), 3);
    EXPECT_EQ(theLedger->item(user.id, 2)->count, 3);
    // Receive-all must pass over the taken attachment, so the wealth stays where the single
    // payment left it.
    EXPECT_EQ(theLedger->balance(user.id, local::Currency::Wealth), wealth + 25000);
    EXPECT_TRUE(
        micro(call(user, "PUT", "/user/mail/attachment?mail_type=0"))["data"]["Attachment"]["ItemsGroup"].empty());
}

TEST_F(MailServicesTest, aMailIsReadDeletedAndGoneWhenItExpires) {
    const User user = loggedIn();
    const std::int64_t soon = theMails->send(user.id, {.title = "短", .expires = theClock->serverNow() + 10});
    const std::int64_t later = theMails->send(user.id, {.title = "长", .expires = theClock->serverNow() + 1000});
    Signed read = call(user, "PUT", format("/user/mail/{}", later));
    EXPECT_EQ(micro(read)["code"].asInt(), 80400);  // without its action
    // The request without an action must not mark the mail as read, so both still count.
    EXPECT_EQ(theMails->unreadCount(user.id, local::Mails::SYSTEM), 2);
    // A crafted id stays one segment: it names no other path.
    EXPECT_EQ(micro(call(user, "DELETE", "/user/mail/1%2Fattachment"))["msg"].asString(), "邮件不存在");
    EXPECT_EQ(micro(call(user, "DELETE", format("/user/mail/{}", soon)))["code"].asInt(), 200);
    EXPECT_EQ(list(user)["data"].size(), 1U);
    // This mail expired a second before it was sent, so the list keeps its one entry, the mail
    // with 1,000 seconds to run.
    theMails->send(user.id, {.title = "旧", .expires = theClock->serverNow() - 1});
    EXPECT_EQ(list(user)["data"].size(), 1U);
    EXPECT_EQ(micro(call(user, "DELETE", "/user/mail?mail_type=0"))["code"].asInt(), 200);
    EXPECT_TRUE(list(user)["data"].empty());
}

// An achievement's step, once reached, sends its reward as a mail that says what it is for; nothing is paid until
// the player takes it, and a step pays once however often it is looked at.
TEST_F(MailServicesTest, aReachedAchievementStepMailsItsRewardOnce) {
    Installed<local::Achievements> achievements{local::theAchievements};
    const User user = loggedIn();
    const Money wealth = theLedger->balance(user.id, local::Currency::Wealth);
    // One won round reaches two steps at once, the first round played and the first win, hence two
    // mails.
    theLedger->recordRound(user.id, {.gameId = 202, .outcome = local::RoundOutcome::Win});
    local::theAchievements->reach(user.id);
    local::theAchievements->reach(user.id);
    const auto mails = theMails->of(user.id, local::Mails::SYSTEM);
    // The count is checked before the map is filled, as two mails with the same title would fall
    // together into one entry there.
    ASSERT_EQ(mails.size(), 2U);
    std::map<std::string, Money> rewards;
    // Keyed by title, the rewards compare without regard to the mails' order; at(0) throws if a
    // mail carries nothing to give.
    for (const local::Mail& mail : mails) rewards[mail.title] = mail.gives.giveItems.at(0).param1;
    EXPECT_EQ(rewards, (std::map<std::string, Money>{{"成就达成：初次上桌", 500}, {"成就达成：首战告捷", 800}}));
    EXPECT_NE(mails[0].body.find("「"), std::string::npos);
    EXPECT_EQ(theLedger->balance(user.id, local::Currency::Wealth), wealth);
    EXPECT_EQ(theMails->receiveAll(user.id, local::Mails::SYSTEM).size(), 2U);
    // 500 + 800 = 1,300, paid only now that the mails are received.
    EXPECT_EQ(theLedger->balance(user.id, local::Currency::Wealth), wealth + 1300);
}

}  // namespace qx
