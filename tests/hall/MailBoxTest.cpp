// The mail box and the mail detail: the lifetimes, the receive-all's rewards summed by kind, the unread count that
// opening a mail lowers once, the answers that belong to another screen, and the widths its texts are cut to.
#include "support/AppTest.h"

#include "base/Clock.h"
#include "base/Json.h"
#include "engine/Director.h"
#include "engine/ui/AtlasText.h"
#include "engine/ui/ScrollView.h"
#include "hall/config/ConfigMgr.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/core/QxClientLogic.h"
#include "hall/routes/LobbyRoutes.h"
#include "hall/ui/mail/MailDetailLayer.h"
#include "hall/ui/mail/MailRecord.h"
#include "hall/ui/mail/MessageLayer.h"
#include "host/Myself.h"
#include "local/Mails.h"

namespace qx {

TEST(MailTexts, theLifeLeftIsRoundedUpToDaysOverADayAndToHoursWithinOne) {
    const struct {
        std::int64_t seconds;
        const char* text;
    } cases[] = {{86401, "2天后删除"}, {86400, "24小时后删除"}, {3599, "1小时后删除"}, {3601, "2小时后删除"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(mailLifeText(seconds), text) << seconds;
}

class MailBoxTest : public LoggedInTest {
protected:
    void openBox() {
        ROUTE_MESSAGE.open();
        app.until("mail_1");
    }
    static int rows() { return static_cast<ScrollView*>(Driver::find("mail_list"))->itemCount(); }
};

TEST_F(MailBoxTest, openingAnUnreadMailLowersTheCountOnce) {
    openBox();
    app.wait(1);
    const int before = QxClientLogic::messages().mailCount;
    ASSERT_EQ(before, local::theMails->unreadCount(theMyself->GetId(), local::Mails::SYSTEM));
    app.tap("mail_3/mail_bg_image");
    app.until("MailDetailLayer");
    app.wait(1);
    EXPECT_EQ(QxClientLogic::messages().mailCount, before - 1);
    app.tap("close_btn");
    app.wait(2);
    // Opened again, a read mail lowers nothing.
    app.tap("mail_3/mail_bg_image");
    app.until("MailDetailLayer");
    app.wait(1);
    EXPECT_EQ(QxClientLogic::messages().mailCount, before - 1);
}

TEST_F(MailBoxTest, theMessageBoardsListLeavesTheBoxAsItIsAndAFailedListShowsTheEmptyTip) {
    openBox();
    app.wait(1);
    ASSERT_EQ(rows(), 3);
    theMicroServiceApi->requestMailListDetail(3);
    app.wait(1);
    EXPECT_EQ(rows(), 3);
    app.tap("mail_3/mail_bg_image");
    app.until("MailDetailLayer");
    app.wait(1);
    app.tap("close_btn");
    app.server("web fail");  // the list that the closing asks for
    app.until("ToastLayer");
    app.wait(1);
    EXPECT_TRUE(shown("mail_no_tips"));
    EXPECT_FALSE(shown("receive_btn"));
}

// The unread count covers every mail as soon as the list comes, though the rows below the first follow a batch a
// frame.
TEST_F(MailBoxTest, aLongListIsCountedWhenItComesAndItsRowsFollowToTheLast) {
    constexpr int MORE = 60;
    for (int made = 0; made < MORE; ++made) {
        local::Mail mail;
        mail.type = local::Mails::SYSTEM;
        mail.title = format("系统邮件{}", made + 1);
        mail.body = "请查收。";
        mail.expires = theClock->serverNow() + SECONDS_PER_DAY;
        local::theMails->send(theMyself->GetId(), std::move(mail));
    }
    const int unread = local::theMails->unreadCount(theMyself->GetId(), local::Mails::SYSTEM);
    ROUTE_MESSAGE.open();
    app.until([] { return rows() > 0; }, "the first rows");
    EXPECT_LT(rows(), 3 + MORE);
    EXPECT_EQ(theConfigMgr->_unreadLetterCount, unread);
    app.until([] { return rows() == 3 + MORE; }, "every row");
}

// A long title and body are cut where they reach 20 and 40 of their widths, and the detail's title at 30.
TEST_F(MailBoxTest, longTitlesAndBodiesAreCutAtTheirKeptWidths) {
    local::Mail mail;
    mail.type = local::Mails::SYSTEM;
    mail.title = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    mail.body = "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJ";
    mail.expires = theClock->serverNow() + SECONDS_PER_DAY;
    const std::int64_t id = local::theMails->send(theMyself->GetId(), std::move(mail));
    const std::string row = format("mail_{}", id);
    ROUTE_MESSAGE.open();
    app.until(row);
    app.wait(1);
    EXPECT_EQ(Driver::find(row + "/mail_title_text")->displayedText(), "ABCDEFGHIJKLMNOPQRST..");
    EXPECT_EQ(Driver::find(row + "/mail_content_text")->displayedText(),
              "abcdefghijklmnopqrstuvwxyz0123456789ABCD..");
    app.tap(row + "/mail_bg_image");
    app.until("MailDetailLayer");
    app.wait(1);
    EXPECT_EQ(Driver::find("MailDetailLayer/title_text")->displayedText(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123..");
}

TEST_F(MailBoxTest, receivedRewardsSumOneKindButKeepDifferentItemsApart) {
    const Json attachment = *Json::parse(R"({"PackageItemsGroup": [
        {"GiveItemType": 0, "GiveItemParam1": 0, "GiveItemName": "金蛋", "GiveItemCount": 200},
        {"GiveItemType": 0, "GiveItemParam1": 0, "GiveItemName": "金蛋", "GiveItemCount": 300}],
      "ItemsGroup": [{"Id": 2, "Count": 1}, {"Id": 2003, "Count": 4}, {"Id": 2, "Count": 2}]})");
    const RewardList rewards = MessageLayer::receivedRewards(attachment);
    ASSERT_EQ(rewards.size(), 3U);
    EXPECT_EQ(rewards[0].wealth, 500);
    EXPECT_EQ(rewards[1].wealth, 3);
    EXPECT_EQ(rewards[2].wealth, 4);
    EXPECT_TRUE(MessageLayer::receivedRewards(*Json::parse(R"({"ItemsGroup": []})")).empty());
}

// A mail is as tall as its text: an attachment's cells stand right under it, and a mail without one is a shorter
// dialog still, with its button under the text.
TEST_F(MailBoxTest, aPlainMailMakesADialogAsTallAsItsText) {
    openBox();
    const auto dialogHeight = [this](std::string_view mail) {
        app.tap(format("{}/mail_bg_image", mail));
        app.until("MailDetailLayer");
        app.wait(1);
        const float height = Driver::find("MailDetailLayer/bg_img")->worldBox().height;
        const Rect text = Driver::find("content_scrollView")->worldBox();
        EXPECT_GE(text.height, Driver::find("content_text")->worldBox().height) << mail << " cuts its text";
        EXPECT_GT(text.y, Driver::find("receive_btn")->worldBox().top()) << mail;
        if (const Node* cells = Driver::find("attachment_list"); cells && cells->isVisible()) {
            EXPECT_LT(text.y - cells->worldBox().top(), 40) << mail << " leaves room under its text";
        }
        app.tap("close_btn");
        app.wait(2);
        return height;
    };
    const float attached = dialogHeight("mail_1");
    EXPECT_LT(dialogHeight("mail_3"), attached - 100);
}

// A package's counts are the atlas's "/" and the short form as it comes, with its unit's picture from 10000 on.
TEST_F(MailBoxTest, anAttachmentsCountsAreTheShortFormWithItsUnit) {
    MailRecord mail{.mailId = "9", .mailTitle = "测试", .readed = true};
    mail.attachment = MailAttachmentRecord{.type = MailAttachmentRecord::PACKAGE};
    for (const std::int64_t count : {25000, 1234567, 9999, 250000000})
        mail.attachment->items.push_back({.giveItemType = 0, .giveItemCount = count});
    theDirector->runningScene()->add<MailDetailLayer>(mail);
    app.until("MailDetailLayer");
    app.wait(1);
    using Cell = std::tuple<std::string, bool, bool>;
    std::vector<Cell> shown;
    for (Node* number : Driver::findAll("attachment_number_txt")) {
        const Node* row = number->parent();
        shown.emplace_back(static_cast<AtlasText*>(number)->text(), row->childByName("wan_img")->isVisible(),
                           row->childByName("yi_img")->isVisible());
    }
    std::vector<Cell> expected{
        {"/2.500", true, false}, {"/123.4", true, false}, {"/9999", false, false}, {"/2.500", false, true}};
    std::ranges::sort(shown);
    std::ranges::sort(expected);
    EXPECT_EQ(shown, expected);
}

}  // namespace qx
