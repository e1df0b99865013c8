// The friends page: how it shows players and orders them, who counts as inactive, and what its tabs send, read back
// from the local lobby server's ledger.
#include "support/AppTest.h"

#include "engine/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/core/QxClientLogic.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/routes/LobbyRoutes.h"
#include "hall/routes/SocialRoutes.h"
#include "hall/ui/contact/ContactLayer.h"
#include "hall/ui/contact/ContactRules.h"
#include "hall/ui/contact/DailyShareLayer.h"
#include "host/Myself.h"
#include "host/PlazaSession.h"
#include "local/Accounts.h"
#include "local/Ledger.h"
#include "local/Mails.h"
#include "local/Quests.h"
#include "local/World.h"
#include "local/lobby/Contacts.h"

namespace qx {

namespace {

// A fixed present keeps the expected texts and orders independent of the clock.
constexpr UnixTime NOW = 2'000'000'000;
constexpr UnixTime DAY = contact::SECONDS_PER_DAY;

Contact away(UserId id, UnixTime logout) { return {.user = {.userId = id}, .logoutTime = logout}; }
// An online friend may still carry an old logout time, which the rules have to ignore.
Contact online(UserId id, UnixTime staleLogout = 0) {
    return {.user = {.userId = id}, .online = true, .logoutTime = staleLogout};
}

}  // namespace

// Minutes are rounded up, so 61 seconds read as 2 minutes. Up to 30 minutes are told in minutes,
// then hours up to 1440 minutes, then days. 31 minutes already read as 1 hour, and 43201 minutes
// as 30 whole days. A logout in the future, here by 500 seconds, reads as 1 minute.
TEST(ContactRules, theLeaveTimeIsCountedInMinutesHoursAndDays) {
    const struct {
        UnixTime ago;
        const char* shown;
    } cases[] = {
        {30 * 60, "30分钟前"}, {31 * 60, "1小时前"},   {1440 * 60, "24小时前"},
        {1441 * 60, "1天前"},  {43201 * 60, "30天前"}, {-500, "1分钟前"},
        {1, "1分钟前"},        {61, "2分钟前"},        {3 * 1440 * 60, "3天前"},
    };
    for (const auto& [ago, shown] : cases) EXPECT_EQ(contact::getLeaveTime(NOW - ago, NOW), shown) << ago;
    // Zero stands for no known logout and reads as just gone, not as the decades that the
    // subtraction would give.
    EXPECT_EQ(contact::getLeaveTime(0, NOW), "1分钟前");
}

TEST(ContactRules, friendsAreOrderedOnlineFirstThenByTheirLastLogout) {
    // Friend 3 has no known logout and ranks as the latest to leave: right after friend 2, who is
    // online, and before friend 4, who left 100 seconds ago.
    const std::map<UserId, Contact> contacts{
        {1, away(1, NOW - 500)}, {2, online(2)}, {3, away(3, 0)}, {4, away(4, NOW - 100)}, {5, away(5, NOW - 900)}};
    std::vector<UserId> ids;
    for (const Contact* shown : contact::loadSelect(contacts, contact::Order::OnlineFirst))
        ids.push_back(shown->GetId());
    EXPECT_EQ(ids, (std::vector<UserId>{2, 3, 4, 1, 5}));
    ids.clear();
    // The other order is the exact reverse, so friend 3 stays next to the one online.
    for (const Contact* shown : contact::loadSelect(contacts, contact::Order::OfflineFirst))
        ids.push_back(shown->GetId());
    EXPECT_EQ(ids, (std::vector<UserId>{5, 1, 4, 3, 2}));
}

TEST(ContactRules, inactiveFriendsAreAwayForWholeDaysAndNeverOnline) {
    // Friend 1 is away for exactly seven days, which counts, and friend 2 for one second less,
    // which does not. Friend 3 has no known logout and friend 4 is online with a logout of 30 days
    // ago, so neither is listed.
    const std::map<UserId, Contact> contacts{
        {1, away(1, NOW - 7 * DAY)}, {2, away(2, NOW - 7 * DAY + 1)}, {3, away(3, 0)}, {4, online(4, NOW - 30 * DAY)}};
    EXPECT_EQ(contact::inactiveFriends(contacts, 7, NOW), (std::vector<UserId>{1}));
    // With a limit of one day friend 2 is far past it and joins the list, while 3 and 4 stay out.
    EXPECT_EQ(contact::inactiveFriends(contacts, 1, NOW), (std::vector<UserId>{1, 2}));
}

// One direction runs 7, 3, 1 and back to 7, and the other runs against it, so the chooser has no
// end at which an arrow stops working.
TEST(ContactRules, theChooserDaysFormARing) {
    EXPECT_EQ(contact::neighbourDays(7, true), 3);
    EXPECT_EQ(contact::neighbourDays(3, true), 1);
    EXPECT_EQ(contact::neighbourDays(1, true), 7);
    EXPECT_EQ(contact::neighbourDays(7, false), 1);
    EXPECT_EQ(contact::neighbourDays(1, false), 3);
}

TEST(ContactRules, anUnwrittenMottoShowsTheDefaultAndOthersAreCut) {
    // The lower-case text is what an unwritten motto holds. The comparison minds the case, so a
    // player who writes Hello World keeps it.
    EXPECT_EQ(contact::rowMotto("hello world"), ClientString::STRING_CONTACT_DEFAULT_MOTTO);
    EXPECT_EQ(contact::rowMotto("Hello World"), "Hello World");
    // Eleven characters still stand whole, as cutting one to add two dots would save nothing.
    // Twelve are cut to ten and the dots.
    EXPECT_EQ(contact::rowMotto("一二三四五六七八九十一"), "一二三四五六七八九十一");
    EXPECT_EQ(contact::rowMotto("一二三四五六七八九十一二"), "一二三四五六七八九十..");
    // The short form is longer than the row's: of these 23 letters 20 remain before the dots.
    EXPECT_EQ(contact::shortMotto("abcdefghijklmnopqrstuvw"), "abcdefghijklmnopqrst..");
}

TEST(ContactRules, theNobleBarFillsByTheLevelsPointsAndShowsAtMostAMillion) {
    struct Case {
        int level;
        Money points;
        contact::NobleBar bar;
    };
    // At level 0, 75 points of 150 fill half the bar. At level 10 the 2,000,000 points are shown
    // as 1,000,000 of 1,000,000, so the bar stays at 100 percent. At level 12, 500,000 of the same
    // million give 50.
    for (const Case& c :
         {Case{0, 75, {75, 150, 50}}, Case{3, 10000, {10000, 10000, 100}},
          Case{10, 2'000'000, {1'000'000, 1'000'000, 100}}, Case{12, 500'000, {500'000, 1'000'000, 50}}}) {
        const contact::NobleBar bar = contact::nobleBar(c.level, c.points);
        EXPECT_EQ(bar.points, c.bar.points) << c.level;
        EXPECT_EQ(bar.need, c.bar.need) << c.level;
        EXPECT_EQ(bar.percent, c.bar.percent) << c.level;
    }
}

class ContactPageTest : public LoggedInTest {
protected:
    static UserId bot(int place) { return local::theWorld->bots[static_cast<std::size_t>(place)].id; }

    // Makes friends of the bots at these places in the world's list; the wait lets the news reach
    // the client before the test goes on.
    void befriend(std::initializer_list<int> bots) {
        for (const int place : bots) app.server("friend " + std::to_string(place));
        app.wait(0.5);
    }
    // Opens the page and closes the greeting if it came up, so that later taps reach the page
    // itself. The result is null if the page is not there.
    ContactLayer* open() {
        ROUTE_CONTACT.open({});
        app.wait(1.5);
        if (Node* greeting = Driver::find("layerFirstRecommend/btn_close")) app.tap(Driver::path(greeting));
        app.wait(0.5);
        return dynamic_cast<ContactLayer*>(Driver::find("layerContact"));
    }
    // Counts the applications addressed to this user in the server's own ledger, so a test sees
    // what was really sent and not what the page believes.
    static int pendingApplications(UserId to) {
        return static_cast<int>(local::theLedger->db().number("SELECT count(*) FROM applications WHERE user = ?", to));
    }
};

TEST_F(ContactPageTest, theFirstTabDependsOnTwoFriendsAndTheGreetingComesOncePerDevice) {
    befriend({0});
    ContactLayer* page = open();
    ASSERT_TRUE(page);
    // One friend is too few for the list of friends, so the page starts on the tab that finds
    // some; with the second friend it starts on the list.
    EXPECT_EQ(page->currentTab(), ContactLayer::Tab::FindFriends);
    app.tap("layerContact/btn_close");
    befriend({1});
    page = open();
    EXPECT_EQ(page->currentTab(), ContactLayer::Tab::MyFriends);
    EXPECT_FALSE(shown("layerFirstRecommend"));
}

// The greeting's nine recommended players stand whole in its list, names and all: none is cut by its lower edge.
TEST_F(ContactPageTest, theGreetingShowsEveryRecommendedPlayerWhole) {
    // The route is opened directly, as the fixture's open() would close the greeting under test.
    ROUTE_CONTACT.open({});
    app.wait(1.5);
    const Node* list = Driver::find("layerFirstRecommend/listView_people");
    ASSERT_TRUE(list);
    const Rect inside = list->worldBox();
    const std::vector<Node*> names = Driver::findAll("layerFirstRecommend/text_name");
    ASSERT_EQ(names.size(), 9U);
    for (const Node* name : names) {
        const Rect box = name->worldBox();
        SCOPED_TRACE(name->displayedText());
        EXPECT_FALSE(name->displayedText().empty());
        // Both edges are checked, with half a unit allowed for rounding, since a row may hang over
        // the top as well as the bottom.
        EXPECT_GE(box.y, inside.y - 0.5F);
        EXPECT_LE(box.y + box.height, inside.y + inside.height + 0.5F);
    }
}

// Both balances are written in the short form with its three decimals, under the mark of their unit.
TEST_F(ContactPageTest, theBalancesKeepTheirThreeDecimalsBesideTheirUnit) {
    // Amounts are counted in ten thousands and written with four digits: 10000 becomes 1.000.
    // 123456 is 12.3456 and becomes 12.34, cut and not rounded, which would give 12.35.
    app.server("wealth 10000");
    app.server("gold 123456");
    app.wait(0.5);
    ASSERT_TRUE(open());
    EXPECT_EQ(Driver::find("layerContact/wealth_atlas")->displayedText(), "1.000");
    EXPECT_EQ(Driver::find("layerContact/vc_atlas")->displayedText(), "12.34");
    EXPECT_TRUE(shown("layerContact/wan_img"));
    EXPECT_TRUE(shown("layerContact/vc_wan_img"));
}

TEST_F(ContactPageTest, removingInactiveFriendsSparesThoseOnlineAndThoseRecentlySeen) {
    befriend({0, 1, 2, 3});
    app.server("presence 2 away 20000");  // two weeks
    // The times are in minutes: 600 are ten hours, less than the shortest choice of one day, and
    // the 20000 above are more than the longest of seven. The outcome is thus the same whichever
    // day count the dialog starts with.
    app.server("presence 3 away 600");
    app.wait(0.5);
    open();
    app.tap("layerContact/btn_1");
    app.tap("layerClearFriends/btn_clear");
    app.wait(1);
    EXPECT_FALSE(theMyself->FindContact(bot(2)));
    for (const int kept : {0, 1, 3}) EXPECT_TRUE(theMyself->FindContact(bot(kept))) << kept;
}

// The recommended players get the user's own signature; the search result, the motto its panel shows.
TEST_F(ContactPageTest, addAllAsksEveryStrangerShownAndSkipsFriends) {
    // The bots are told to hold their answers, so that the applications stay in the ledger and can
    // be counted.
    for (int place = 0; place < 12; ++place) app.server("bot-answers " + std::to_string(place) + " wait");
    befriend({0, 1});
    open();
    app.tap("btn_findFriends");
    app.wait(1);
    const auto& batch = QxClientLogic::contacts().recommendUsers;
    ASSERT_EQ(batch.size(), 6u);
    const auto message = [](UserId to) {
        return local::theLedger->db().first("SELECT message FROM applications WHERE user = ?", to)->text(0);
    };
    UserId found = 0;
    // The search needs a stranger who is not recommended already. Places 2 to 11 give ten
    // candidates and the batch takes at most six of them, so one is always left.
    for (int place = 2; place < 12 && found == 0; ++place)
        if (std::ranges::none_of(batch, [&](const RecommendedUser& user) { return user.user_id == bot(place); }))
            found = bot(place);
    ASSERT_NE(found, 0);
    app.tap("textField_findName");
    app.type(std::to_string(found));
    app.tap("btn_findName");
    app.wait(1);
    // The motto is read from the panel before the tap, as that very text has to arrive as the
    // message.
    const std::string motto = dynamic_cast<Text&>(*Driver::find("img_FindResultBg/text_motto")).text();
    app.tap("layerContact/btn_1");
    app.wait(1);
    for (const RecommendedUser& user : batch) {
        EXPECT_EQ(pendingApplications(user.user_id), 1) << user.user_id;
        EXPECT_EQ(message(user.user_id), theMyself->GetSignature());
    }
    EXPECT_EQ(pendingApplications(found), 1);
    EXPECT_EQ(message(found), motto);
    // If the two texts were equal, the checks above could not tell which of them was sent to whom.
    EXPECT_NE(motto, theMyself->GetSignature());
    // Everyone shown has been asked by now, so a second tap tells so.
    app.tap("layerContact/btn_1");
    EXPECT_TRUE(shown("\"" + std::string(ClientString::STRING_CONTACT_HAVE_ALLADD) + "\""));
}

TEST_F(ContactPageTest, refuseAllAnswersOnlyThoseStillWaiting) {
    for (const int place : {3, 4, 5}) app.server("push application " + std::to_string(place) + " 你好");
    app.wait(1);
    // Counts the answers that the server confirms, one event for each application.
    int answeredAll = 0;
    theHallEventMgr->registerUiHandler(HallEventType::EVENT_CONTACT_USER_VERIFY_RESULT, this, [&] { ++answeredAll; });
    open();
    app.tap("btn_applyFriends");
    app.tap("example#1/btn_yes");
    app.wait(1);
    // Agreeing to the first row was confirmed by the same event, so the count starts anew for the
    // refusals.
    answeredAll = 0;
    app.tap("layerContact/btn_2");
    app.wait(1);
    // Three applied and one was accepted, which leaves two to refuse.
    EXPECT_EQ(answeredAll, 2);
    EXPECT_EQ(pendingApplications(theMyself->GetId()), 0);
    // The accepted player remains the one contact: the refusals neither add a friend nor take this
    // one away.
    EXPECT_EQ(theMyself->GetContacts().size(), 1u);
    EXPECT_TRUE(QxClientLogic::contacts().verifyContacts.empty());
}

// A player who applied twice is refused once for each application; one agreed to meanwhile is not refused.
TEST_F(ContactPageTest, refuseAllAnswersEveryApplicationOfThoseStillWaiting) {
    // The pause after each application keeps them in this order, so that bot 5 is the newest and
    // stands in the first row.
    for (const int place : {3, 4, 3, 5}) {
        app.server("push application " + std::to_string(place) + " 你好");
        app.wait(0.5);
    }
    int answered = 0;
    theHallEventMgr->registerUiHandler(HallEventType::EVENT_CONTACT_USER_VERIFY_RESULT, this, [&] { ++answered; });
    open();
    app.tap("btn_applyFriends");
    app.tap("example#1/btn_yes");  // the newest, the third player's
    app.wait(1);
    ASSERT_NE(theMyself->FindContact(bot(5)), nullptr);
    answered = 0;
    app.tap("layerContact/btn_2");
    app.wait(1);
    // Bot 3 applied twice and bot 4 once, which makes three answers for two players.
    EXPECT_EQ(answered, 3);
    EXPECT_EQ(pendingApplications(theMyself->GetId()), 0);
    // Refusing the rest must not undo the friendship agreed to a moment before.
    EXPECT_NE(theMyself->FindContact(bot(5)), nullptr);
    EXPECT_EQ(theMyself->GetContacts().size(), 1U);
}

// The applications' two buttons answer only while somebody asks, and the other tabs' buttons answer again.
TEST_F(ContactPageTest, theApplicationsButtonsAnswerOnlyWhileSomebodyAsks) {
    // A button that is missing counts as one that does not answer, so the negative checks hold for
    // either; the positive ones need it there and enabled.
    const auto answers = [](const char* name) {
        const auto* button = dynamic_cast<const Button*>(Driver::find(std::string("layerContact/") + name));
        return button && button->isEnabled();
    };
    befriend({0, 1});
    open();
    app.tap("btn_applyFriends");
    EXPECT_FALSE(answers("btn_1"));
    EXPECT_FALSE(answers("btn_2"));
    // The application arrives while its tab is open, and the buttons have to wake without the tab
    // being chosen again.
    app.server("push application 3 你好");
    app.wait(1);
    EXPECT_TRUE(answers("btn_1"));
    EXPECT_TRUE(answers("btn_2"));
    // Refusing all empties the list under the open tab, which must put both buttons back to sleep.
    app.tap("layerContact/btn_2");
    app.wait(1);
    EXPECT_FALSE(answers("btn_1"));
    EXPECT_FALSE(answers("btn_2"));
    // The tabs share these two buttons, so the state left by the empty list must not stay with
    // them on the next tab.
    app.tap("btn_findFriends");
    EXPECT_TRUE(answers("btn_1"));
    EXPECT_TRUE(answers("btn_2"));
}

TEST_F(ContactPageTest, aBoardLookupIsNeverTakenForTheTabsSearch) {
    befriend({0, 1});
    // The message from bot 1 gives the board a writer to show when it is opened over the search
    // tab.
    app.server("board 1 明天见");
    open();
    app.tap("btn_findFriends");
    app.wait(1);
    app.tap("btn_playerMessage");
    app.wait(1.5);
    // The result panel belongs to the search box; what the board asks for must not bring it up.
    EXPECT_FALSE(Driver::find("img_FindResultBg"));
    app.tap("layerMsgBoard/btn_close");
    app.tap("textField_findName");
    app.type(std::to_string(bot(7)));
    app.tap("btn_findName");
    app.wait(1);
    // A real search brings up the panel, which shows that it was missing before for the right
    // reason.
    EXPECT_TRUE(shown("img_FindResultBg"));
}

TEST_F(ContactPageTest, theSearchAsksOnceATapOfItsButtonAndNotWhenTheBoxIsLeft) {
    befriend({0, 1});
    open();
    app.tap("btn_findFriends");
    app.wait(1);
    int answers = 0;
    // Each answer to a search raises this event, so a search sent twice for one tap would count 2.
    theHallEventMgr->registerUiHandler(HallEventType::EVENT_USER_SEARCH_USER, this, [&] { ++answers; });
    app.tap("textField_findName");
    app.type(std::to_string(bot(7)));
    app.tap("btn_findName");
    app.wait(1);
    EXPECT_EQ(answers, 1);
    app.tap("textField_findName");  // which empties it
    // A tap outside the box ends the editing. With the box empty, a search started by that would
    // show up as the notice about empty input or as a second answer.
    app.tap("img_cutLine");
    app.wait(0.5);
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(shown("\"" + std::string(ClientString::STRING_INPUT_EMPTY) + "\""));
}

// A new friend refreshes the application views by the event that a new application brings, and lights no mark.
TEST_F(ContactPageTest, theApplicationMarkTellsOfWaitingApplicationsOnly) {
    befriend({0, 1});
    open();
    // The friend is made while the page is open, so the page gets the refreshing event and has to
    // look whether an application waits at all.
    befriend({2});
    EXPECT_FALSE(shown("img_newApplyTip"));
    app.server("push application 3 你好");
    app.wait(1);
    EXPECT_TRUE(shown("img_newApplyTip"));
}

TEST_F(ContactPageTest, aFriendsBoardTakesOneTextAndRefusesTheNextWithinTheCoolDown) {
    befriend({0, 1});
    open();
    app.tap("example_myFriend#1/btn_editMsg");
    app.wait(1);
    // The contacts are kept by id, and the first of them is taken for the friend in the first row.
    const UserId shownFriend = theMyself->GetContacts().begin()->first;
    // The two texts go out about half a second apart, so the second falls within the cool-down.
    for (const char* text : {"第一句", "第二句"}) {
        app.tap("text_editMsg");
        app.type(text);
        app.tap("btn_sendMsg");
        app.wait(0.5);
    }
    EXPECT_TRUE(shown("\"" + std::string(ClientString::STRING_CONTACT_SEND_TOO_FAST) + "\""));
    // The refused text must reach neither the server's board nor, further down, the client's own
    // copy of what was left there.
    const auto left = local::mails::of(shownFriend, local::mails::BOARD);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left.front().body, "第一句");
    EXPECT_EQ(QxClientLogic::contactsOfUser().contactMsgForOther[shownFriend], (std::vector<std::string>{"第一句"}));
    // Two more seconds end the cool-down, and the third text becomes the second one on the server.
    app.wait(2);
    app.tap("text_editMsg");
    app.type("第三句");
    app.tap("btn_sendMsg");
    app.wait(0.5);
    EXPECT_EQ(local::mails::of(shownFriend, local::mails::BOARD).size(), 2u);
}

TEST_F(ContactPageTest, theOwnBoardTakesEachTextOffTheServerOnce) {
    befriend({0, 1});
    app.server("board 0 早上好");
    app.server("board 1 晚上打牌");
    open();
    app.tap("btn_playerMessage");
    app.wait(1.5);
    // The client keeps both texts itself, because the server gives them up once they are fetched.
    EXPECT_EQ(QxClientLogic::contactsOfUser().contactMsgForSelf.size(), 2u);
    EXPECT_TRUE(local::mails::of(theMyself->GetId(), local::mails::BOARD).empty());
    app.tap("layerMsgBoard/btn_close");
    app.tap("btn_playerMessage");
    app.wait(1.5);
    // Opening the board again finds nothing new on the server and must neither lose the kept texts
    // nor add them a second time.
    EXPECT_EQ(QxClientLogic::contactsOfUser().contactMsgForSelf.size(), 2u);
    EXPECT_TRUE(shown("\"晚上打牌\""));
}

// The own board has no send area: its paper ends under its one message as far as the message stands from its sides.
TEST_F(ContactPageTest, theOwnBoardsPaperEndsUnderItsLastMessage) {
    befriend({0});
    app.server("board 0 早上好");
    open();
    app.tap("btn_playerMessage");
    app.wait(1.5);
    const Node* paper = Driver::find("layerMsgBoard/panel_main");
    const Node* row = Driver::find("layerMsgBoard/listView_msg/panel_example");
    ASSERT_TRUE(paper && row);
    const Rect outer = paper->worldBox(), inner = row->worldBox();
    // A box's y is its lower edge, so this compares the gap under the message with the gap at its
    // left side.
    EXPECT_NEAR(inner.y - outer.y, inner.x - outer.x, 0.5F);
}

// The card writes a name without its carriage returns, cut to ten columns as the friends page cuts it.
TEST_F(ContactPageTest, theCardWritesANameWithoutCarriageReturnsCutToTenColumns) {
    // Hangs a card with the given nickname on the open page, reads the name as written and closes
    // the card. The text is copied first, because the card that holds it goes away.
    const auto nameOnCard = [this](const std::string& nickname) {
        open();
        const PlayerCard card{.userId = bot(3), .nickname = nickname};
        Driver::find("layerContact")->addChild(ROUTE_USER_CARD.create(card, {}));
        app.wait(0.5);
        const std::string shown(static_cast<Text*>(Driver::find("layerUserInfo/text_playerName"))->text());
        app.tap("layerUserInfo/btn_close");
        app.wait(0.5);
        return shown;
    };
    EXPECT_EQ(nameOnCard("ab\rcd"), "abcd");
    EXPECT_EQ(nameOnCard("一二三四五六七八"), GameClientLibUtil::getShortName("一二三四五六七八", 10, 7));
    // The expected text above comes from the cutting function itself, so this makes sure that it
    // does cut this name.
    EXPECT_NE(nameOnCard("一二三四五六七八"), "一二三四五六七八");
}

TEST_F(ContactPageTest, theOwnMottoIsEditedWholeAndSentOnlyWhenChanged) {
    // Eighteen characters, long enough for the resting box to shorten them.
    const std::string motto = "一二三四五六七八九十一二三四五六七八";
    PropertyData properties;
    properties.SetPropertyString(USER_ATTR_SIGNATURE, motto);
    thePlazaSession->SendModifyProfile(properties);
    // The motto goes through the server and has to come back before the page reads it.
    app.wait(1);
    open();
    app.tap("btn_personInfo");
    app.wait(1);
    auto* box = dynamic_cast<EditBox*>(Driver::find("textField_motto"));
    ASSERT_TRUE(box);
    EXPECT_NE(box->text(), motto);  // shortened while it rests
    app.tap("textField_motto");
    // Editing has to start from the full text; started from the shortened one, it would save the
    // motto with its end cut off.
    EXPECT_EQ(box->text(), motto);
    // Nothing was typed, so leaving the box must not send the motto, and no success is announced.
    app.run("return");
    app.wait(0.5);
    EXPECT_FALSE(shown("\"" + std::string(ClientString::STRING_RANK_PROCLAIM_EDIT_SUCCESS) + "\""));
    app.tap("textField_motto");
    app.type("！");
    app.run("return");
    app.wait(0.5);
    // The typed mark is added behind the whole motto, which shows that the box did not save its
    // shortened form.
    EXPECT_EQ(theMyself->GetSignature(), motto + "！");
    EXPECT_TRUE(shown("\"" + std::string(ClientString::STRING_RANK_PROCLAIM_EDIT_SUCCESS) + "\""));
}

}  // namespace qx

namespace qx {

// A long list shows its first rows at once and makes the others over the next frames, each friend once.
TEST_F(ContactPageTest, aLongFriendListIsCompleteAfterAFewFrames) {
    constexpr int FRIENDS = 60;
    for (int made = 0; made < FRIENDS; ++made)
        local::contacts::befriend(theMyself->GetId(), local::theAccounts->createUser());
    app.wait(0.5);
    // Marks the greeting as seen, so that it does not come up over the list. The fixture's open()
    // is of no use here, as it waits far longer than the one frame to be looked at.
    theUserDefault->set(ContactLayer::FIRST_OPEN_KEY, 1);
    ROUTE_CONTACT.open({});
    app.frame();
    auto* list = static_cast<ListView*>(Driver::find("scroll_mainView"));
    ASSERT_TRUE(list);
    // After a single frame the list must still be growing; a full one would mean that all 60 rows
    // were made at once.
    EXPECT_LT(list->itemCount(), FRIENDS);
    app.wait(1);
    EXPECT_EQ(list->itemCount(), FRIENDS);
    app.tap("layerContact/btn_selectWay");
    app.tap("btn_loadSelect");  // the order changes and the list is made again
    app.wait(1);
    // Rows left over from the first order would make the count exceed 60, and rows lost in the
    // change would make it fall short.
    EXPECT_EQ(list->itemCount(), FRIENDS);
}

TEST_F(ContactPageTest, anApplicationRowSaysWhetherTheApplicantIsOnline) {
    app.server("presence 3 online");
    app.server("presence 4 away 30");
    for (const int place : {3, 4}) app.server("push application " + std::to_string(place) + " 你好");
    app.wait(0.5);
    open();
    app.tap("btn_applyFriends");
    app.wait(1);
    for (const auto& [place, online] : {std::pair{3, true}, std::pair{4, false}}) {
        Node* found = nullptr;
        // A row carries its applicant's id as its tag, so it is found whatever order the
        // applications stand in.
        for (Node* item : static_cast<ListView*>(Driver::find("listView_apply"))->items())
            if (item->tag() == static_cast<int>(bot(place))) found = item;
        ASSERT_TRUE(found) << place;
        // The row has two texts for the two states, and exactly one of them may be visible.
        EXPECT_EQ(seek(found, "text_online")->isVisible(), online) << place;
        EXPECT_EQ(seek(found, "text_outline")->isVisible(), !online) << place;
    }
}

// A chain's next quest is held once the one before is claimed, so the dialog shows one quest per chain and moves on.
TEST_F(ContactPageTest, theFriendQuestsShowEachChainsCurrentQuestAndMoveOnOnceOneIsClaimed) {
    app.set("contact.friend_quests", "true");
    app.server("mobile 13800138000");
    // One friend is just what the chain's first quest asks, so it can be claimed at once.
    befriend({0});
    open();
    app.tap("btn_friendReward");
    app.wait(1);
    EXPECT_TRUE(shown("layerContactQuest/\"添加1位好友\""));
    // A quest's reward reads as its last item's count alone.
    std::vector<std::string> counts;
    for (const Node* count : Driver::findAll("layerContactQuest/reward_count"))
        counts.push_back(static_cast<const Text*>(count)->text());
    EXPECT_NE(std::ranges::find(counts, "500"), counts.end());
    // The amount must stand alone, without a multiplication sign before it.
    EXPECT_TRUE(std::ranges::none_of(counts, [](const std::string& text) { return text.starts_with("×"); }));
    // The chain's next quest is not yet held here; claiming the first one makes the server hand it
    // out, as the check after the claim shows.
    EXPECT_FALSE(local::theQuests->find(theMyself->GetId(), 1302));
    app.tap("layerContactQuest/btn_getReward");
    app.wait(1.5);
    EXPECT_TRUE(shown("ReceiveRewardsLayer"));
    EXPECT_TRUE(local::theQuests->find(theMyself->GetId(), 1302));
    EXPECT_TRUE(shown("layerContactQuest/\"再添加3位好友\""));
    EXPECT_FALSE(shown("layerContactQuest/\"添加1位好友\""));
}

// A quest that the lobby reports past its goal reads as reached, not as more than it asks.
TEST_F(ContactPageTest, aFriendQuestsCountIsWrittenNoFurtherThanItsGoal) {
    constexpr int PAST = 90;
    app.set("contact.friend_quests", "true");
    befriend({0});
    open();
    // The progress is pushed 90 past the goal in the client's own data, before the dialog is
    // opened and reads it. An entry may be without its quest.
    for (const auto& [id, quest] : theMyself->GetQuests())
        if (quest) quest->progress.eventCount = quest->GetReqEventCount() + PAST;
    app.tap("btn_friendReward");
    app.wait(1);
    const std::vector<Node*> reached = Driver::findAll("layerContactQuest/finish_cont");
    const std::vector<Node*> goals = Driver::findAll("layerContactQuest/sum_count");
    ASSERT_FALSE(reached.empty());
    // The two lists are compared row by row, which needs one goal for each count.
    ASSERT_EQ(reached.size(), goals.size());
    // The goal is written with a slash before it, so a count held at its goal equals it once the
    // slash is added.
    for (std::size_t row = 0; row < reached.size(); ++row)
        EXPECT_EQ("/" + static_cast<const Text*>(reached[row])->text(), static_cast<const Text*>(goals[row])->text());
}

// The share quest claimed while the dialog is open is celebrated with what the quest paid into the ledger.
TEST_F(ContactPageTest, theDailyShareCelebratesWhatItsQuestPaid) {
    ROUTE_DAILY_SHARE.open();
    // Plays the sharing through to its success notice, which is what makes the quest claimable.
    app.run("until DailyShareLayer\ntap wechat_btn\ntap \"发送\"\nuntil \"分享成功\" 5\nwait 1");
    const Money before = theMyself->GetWealth();
    theMicroServiceApi->requestQuestReward(theConfigMgr->getHallCfg().DailyShareTaskId);
    app.run("until ReceiveRewardsLayer 5");
    // What was paid is measured by the balance, not taken from a constant, so the celebration is
    // held against the real sum.
    const Money paid = theMyself->GetWealth() - before;
    ASSERT_GT(paid, 0);
    // Were the two sums equal, the last two checks would contradict each other.
    ASSERT_NE(paid, DailyShareLayer::SHOWN_REWARD);  // the world's share quest pays another sum
    EXPECT_TRUE(shown("ReceiveRewardsLayer/\"/" + GameClientLibUtil::amountText(paid) + "\""));
    // The amount printed on the share dialog must not be celebrated in place of the sum paid.
    EXPECT_FALSE(
        shown("ReceiveRewardsLayer/\"/" + GameClientLibUtil::amountText(DailyShareLayer::SHOWN_REWARD) + "\""));
}

}  // namespace qx
