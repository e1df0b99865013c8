// The invitation plug-in: the code taken from a share text on the clipboard, in white, balances in yuan, the invite
// information asked once an opening, a typed code that reaches the service as typed, the exchange's submit button,
// which waits while its request runs and is disabled only by a failed number request, and the awards for friends
// enough, paid once each and listed in the user's log.
#include "plugin/qxPluginInvitation/InvitationBindCode.h"
#include "plugin/qxPluginInvitation/InvitationExchange.h"
#include "plugin/qxPluginInvitation/InvitationModule.h"
#include "plugin/qxPluginInvitation/InvitationString.h"
#include "support/AppTest.h"

#include "base/Text.h"
#include "engine/Desktop.h"
#include "engine/ui/EditBox.h"
#include "hall/common/Plugins.h"
#include "hall/core/PopCommond.h"
#include "hall/core/QxClientLogic.h"
#include "host/Myself.h"
#include "local/Accounts.h"
#include "local/Control.h"
#include "local/Invitations.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

// The control's "item" command and GetItemByID both take this ID, so a test reads back what it
// granted.
constexpr int TICKETS = 3310;

// Built from the plug-in's own format and label, so the parser meets its real wording and not a
// copy.
std::string shareText(std::string_view code) {
    return format(InvitationString::STRING_INVITE_SHARE_TIP, InvitationString::STRING_INVITE_SHARE_LABLE, code,
                  "https://example.com");
}

// A null item counts as zero tickets.
int tickets() { return theMyself->GetItemByID(TICKETS) ? theMyself->GetItemByID(TICKETS)->count : 0; }

// The module is a global that outlives a test, so the fixture initialises it again for each one.
class InvitationTest : public LoggedInTest {
protected:
    InvitationTest() { theInvitationModule.initModule(); }

    // Splitting at n occurrences gives n + 1 pieces, hence the minus one: a log naming the path
    // twice splits into three. A longer path that begins with this one is counted too.
    int requestsOf(std::string_view path) const {
        return static_cast<int>(text::split(app.logText(), std::string(path)).size()) - 1;
    }
};

TEST(InvitationCodeTest, TheCodeIsTheSixPrintableBytesBehindTheFirstMarkerOfAShareText) {
    const std::string label = InvitationString::STRING_INVITE_SHARE_LABLE;
    struct Case {
        std::string clipboard;
        std::string code;
    };
    // Without the label there is no code, but the marker may stand before the label, as FIRST1
    // shows. A code may be shorter than six: it ends at the text's end (AB1) or at the first byte
    // that is not printable ASCII, so a line break right behind the marker leaves it empty. The
    // literal with \xA9 is split because C and D are hex digits and would be read into the escape.
    for (const Case& c : {Case{shareText("K7PX2M"), "K7PX2M"}, Case{label + "\n邀请码:AB1", "AB1"},
                          Case{"邀请码:K7PX2M", ""}, Case{"邀请码:FIRST1 " + label + " 邀请码:SECOND", "FIRST1"},
                          Case{label + "邀请码:AB\xC3\xA9"
                                       "CD",
                               "AB"},
                          Case{label + "邀请码:\nABCDEF", ""}, Case{label + " no marker", ""}})
        EXPECT_EQ(InvitationBindCode::codeFromShareText(c.clipboard), c.code) << c.clipboard;
}

TEST(InvitationYuanTest, BalancesAndPricesAreWrittenWithoutTrailingZeros) {
    struct Case {
        int tickets;
        const char* shown;
    };
    // Ten tickets make one yuan: 15 read 1.5, and 10 read 1 rather than 1.0.
    for (const Case& c :
         {Case{0, "0"}, Case{3, "0.3"}, Case{7, "0.7"}, Case{10, "1"}, Case{15, "1.5"}, Case{1234, "123.4"}})
        EXPECT_EQ(InvitationModule::yuanText(c.tickets * InvitationModule::TICKET_YUAN), c.shown) << c.tickets;
}

TEST_F(InvitationTest, TheBalanceCountsTheTicketItem) {
    EXPECT_EQ(theInvitationModule.getPhoneFate(), 0);
    local::theControl->run(format("item {} 7", TICKETS));
    app.wait(0.5);
    EXPECT_EQ(InvitationModule::yuanText(theInvitationModule.getPhoneFate()), "0.7");
}

TEST_F(InvitationTest, TheInviteInformationIsAskedOnceAnOpeningButNotKeptBeforeJoining) {
    app.tap("InvitationBtnLayer/btn");
    app.until("txt_own/\"1\"");
    // The join pays ten tickets, which txt_own shows as 1 yuan. Waiting for the invite number as
    // well makes sure that the first answer is in before requests are counted.
    app.until([] { return !Driver::find("txt_invite_num/\"\"") && tickets() == 10; }, "the join");
    // The first answer said "not joined", so the list asks again; then it is kept.
    EXPECT_EQ(requestsOf("GET /activity/invite/user/info"), 1);
    // The first opening of the list adds the second request, whose answer is kept; the second
    // opening must add none, so the total stays at two.
    for (int time = 0; time < 2; ++time) {
        app.tap("panel_phone_fate_click");
        app.wait(0.5);
        app.tap("invite_list_panel/img_close");
    }
    EXPECT_EQ(requestsOf("GET /activity/invite/user/info"), 2);
    EXPECT_TRUE(theInvitationModule.cachedInviteInfo().has_value());
    // A kept answer is given before the request returns.
    bool given = false;
    // The flag is read straight after the call with no wait between, so an answer that came later
    // would fail the test.
    theInvitationModule.requestInviteInfo({this, [&given](bool ok, const MApiOutput&) { given = ok; }});
    EXPECT_TRUE(given);
}

TEST_F(InvitationTest, ATypedCodeReachesTheServiceAsTyped) {
    const UserId inviter = theMyself->GetId();
    std::string code;
    local::theInvitations->join(inviter, local::theInvitations->campaign().id, code);
    // A second login makes another user, so the code to be bound is not the user's own.
    app.login();
    std::vector<std::string> messages;
    // The first text holds characters that have a meaning in JSON, in URLs or in form values, and
    // the second is not ASCII. Both must come back as an unknown code, not as "failed": a refused
    // code still arrives with ok true and its reason in msg. The real code then shows that a good
    // one passes.
    for (const std::string& typed : std::vector<std::string>{"\"}{\\ \n&=?%20", "邀请码", code}) {
        theInvitationModule.requestInviteBind(typed, {this, [&messages](bool ok, const MApiOutput& output) {
                                                          messages.push_back(ok ? output.msg.value_or("") : "failed");
                                                      }});
        // One request is answered before the next is sent, which keeps the messages in the order
        // typed.
        app.wait(0.5);
    }
    EXPECT_EQ(messages, (std::vector<std::string>{"邀请码不存在，请检查后重新输入", "邀请码不存在，请检查后重新输入",
                                                  "success"}));
}

TEST_F(InvitationTest, AGarbledClipboardFillsOnlyItsPrintableStart) {
    // The clipboard must be set before the dialog opens, since the dialog fills its field from it.
    // The code ends at \xFF, and the printable XYZ further on is not joined to Q7.
    theDesktop->setClipboard(std::string(InvitationString::STRING_INVITE_SHARE_LABLE) + "邀请码:Q7\xFF\x01XYZ");
    PopCommond::popUpWithSrc(pluginModuleName("Invitation", "InvitationBindCode"));
    app.wait(1);
    auto* code = dynamic_cast<EditBox*>(Driver::find("txt_field_code"));
    EXPECT_EQ(code->text(), "Q7");
    // The code and the placeholder both stand in white.
    EXPECT_EQ(code->style().color, (Color{255, 255, 255}));
    EXPECT_EQ(code->placeholderColor(), (Color{255, 255, 255}));
}

class InvitationExchangeTest : public InvitationTest {
protected:
    // The phone number and the tickets are granted before the dialog is created, and the wait for
    // the number's text lets its opening settle, so that a test starts from a filled panel.
    InvitationBindTipLayer* confirm() {
        local::theControl->run("mobile 13800138000");
        local::theControl->run(format("item {} 25", TICKETS));
        app.wait(0.5);
        auto* dialog = create<InvitationBindTipLayer>(InvitationPrizeRecord{"1元话费", 1, 151}, 151);
        dialog->showConfirmPanel();
        scene()->addChild(dialog);
        app.until("phone_text/\"13800138000\"");
        return dialog;
    }
    static bool submitEnabled(Node* dialog) { return seek<Widget>(dialog, "submit_btn")->isEnabled(); }
};

TEST_F(InvitationExchangeTest, AHandlerCallWithoutAnAnswerKeepsSubmitAndAFailedOneDisablesIt) {
    InvitationBindTipLayer* dialog = confirm();
    // The first argument is true in both calls, so the answer alone decides: null leaves the
    // button as it was, while IsSuccess false disables it.
    dialog->iniUI(true, nullptr);
    EXPECT_TRUE(submitEnabled(dialog));
    const QxApiResult refused = QxApiResult::fromJson(Json::object({{"IsSuccess", false}}));
    dialog->iniUI(true, &refused);
    EXPECT_FALSE(submitEnabled(dialog));
}

TEST_F(InvitationExchangeTest, TheRecordTextFollowsTheLinkToTheExchangeRecords) {
    confirm();
    std::vector<std::string> taken;
    theQxClientLogic->setGameProcessAppUrlCallFunc({this, [&](std::string_view url) { taken.emplace_back(url); }});
    app.tap("record_text");
    // The handler refers to a local vector and theQxClientLogic outlives the test, so it is
    // removed before the vector goes.
    theQxClientLogic->setGameProcessAppUrlCallFunc({});
    EXPECT_EQ(taken, (std::vector<std::string>{"rodive://goto_exchange?showLayer=record"}));
    EXPECT_FALSE(app.tryTap("submit_btn"));
}

TEST_F(InvitationExchangeTest, SubmitWaitsWhileItsRequestRunsSoThatOneExchangeIsPaid) {
    Node* dialog = confirm();
    app.tap("submit_btn");
    // Checked without a wait: the button has to be disabled by the tap itself, not by the answer.
    EXPECT_FALSE(submitEnabled(dialog));
    EXPECT_FALSE(app.tryTap("submit_btn"));
    app.until("\"兑换成功！\"");
    app.until("success_panel/finish_btn");
    app.wait(0.5);
    // 25 tickets less the 10 of the prize; a second payment would leave 5.
    EXPECT_EQ(tickets(), 15);
    EXPECT_EQ(requestsOf("POST /v2/Prize/ItemExchangePrize"), 1);

    // The one exchange is the one record of the log of prizes paid in tickets.
    std::optional<QxApiResult> record;
    theInvitationModule.requestAwardRecord({this, [&record](bool, const QxApiResult& answer) { record = answer; }});
    app.until([&record] { return record.has_value(); }, "the record");
    EXPECT_EQ((*record)["Items"].size(), 1u);
    EXPECT_EQ((*record)["TotalCount"].asInt(), 1);
}

TEST_F(InvitationTest, AnAwardIsPaidOnceForEachLevelReachedAndTheLogListsEveryPayment) {
    const UserId me = theMyself->GetId();
    const int campaign = local::theInvitations->campaign().id;
    std::string code;
    ASSERT_EQ(local::theInvitations->join(me, campaign, code), local::InviteResult::Done);
    for (int friends = 0; friends < 2; ++friends)
        ASSERT_EQ(local::theInvitations->bind(local::theAccounts->createUser(), campaign, code),
                  local::InviteResult::Done);
    app.wait(0.5);
    // Read after the join and both binds have reached the client, so that the later difference is
    // the award alone.
    const int before = tickets();

    std::vector<MApiOutput> answers;
    const auto keep = [&answers](bool, const MApiOutput& output) { answers.push_back(output); };
    // No level is named here, and the one level reached is paid.
    theInvitationModule.requestInviteAward({}, {this, keep});
    app.until([&answers] { return answers.size() == 1; }, "the award");
    ASSERT_TRUE(answers[0].succeeded()) << answers[0].msg.value_or("");
    EXPECT_EQ(answers[0].data["levels"].size(), 1u) << "two friends reach the first level only";
    app.wait(0.5);
    EXPECT_EQ(tickets(), before + 10);

    // Level 1 is already paid, level 2 needs more friends, and without a level nothing is left to
    // pay. The checks below rely on the answers arriving in this order.
    for (const std::optional<int> level : {std::optional(1), std::optional(2), std::optional<int>()})
        theInvitationModule.requestInviteAward(level, {this, keep});
    app.until([&answers] { return answers.size() == 4; }, "the refusals");
    for (std::size_t i = 1; i < answers.size(); ++i) EXPECT_FALSE(answers[i].succeeded()) << i;
    EXPECT_EQ(answers[1].msg, "该奖励已经领取过了");
    EXPECT_EQ(answers[2].msg, "邀请的好友还不够，暂时无法领取");
    app.wait(0.5);
    EXPECT_EQ(tickets(), before + 10);

    theInvitationModule.requestInviteLog({this, keep});
    app.until([&answers] { return answers.size() == 5; }, "the log");
    std::vector<std::string> kinds;
    int paid = 0;
    // This user has spent nothing and got tickets from the invitation alone, so the log's payments
    // add up to the whole balance.
    for (const Json& entry : answers[4].data["logs"].items()) {
        kinds.push_back(entry["type"].asString());
        paid += entry["tickets"].asInt();
    }
    // Sorted so that the log's own order does not matter. The refused claims leave no entry.
    std::ranges::sort(kinds);
    EXPECT_EQ(text::join(kinds, " "), "award invite invite join");
    EXPECT_EQ(paid, tickets());
}

}  // namespace
}  // namespace qx
