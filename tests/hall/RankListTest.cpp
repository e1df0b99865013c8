// The rank lists: rows cut to the list and the answer, built a few at a time, answers kept until they expire, a
// refused change of status that puts the buttons back and leaves the other page alone, scores written whole, and a
// page with nothing to show that leaves no blank band where the player's own row stands.
#include "support/AppTest.h"

#include "engine/ui/ListView.h"
#include "hall/core/QxApiRequest.h"
#include "hall/core/RankLists.h"
#include "hall/routes/SocialRoutes.h"
#include "hall/ui/rank/RankListLayer.h"

namespace qx {

// The smallest of the three figures decides. A list that counts 13 rows gets 12 when the total is
// 12, and one that counts 10 gets 7 when the answer carries only 7 entries, so no row is asked for
// without an entry to fill it.
TEST(RankRows, aPageBuildsNoMoreRowsThanTheListCountsAndTheAnswerHolds) {
    const struct {
        int wanted, total, entries, rows;
    } cases[] = {{5, 3, 3, 3}, {5, 12, 12, 5}, {9, 12, 12, 9}, {13, 12, 12, 12}, {10, 12, 7, 7}, {5, 0, 0, 0}};
    for (const auto& [wanted, total, entries, rows] : cases)
        EXPECT_EQ(RankListLayer::rowsWanted(wanted, total, entries), rows) << wanted << " " << total << " " << entries;
}

class RankListTest : public LoggedInTest {
protected:
    // The list must already be on the screen and be a ListView, since the cast checks neither;
    // wait for one of its rows first.
    static int rows(const char* list) { return static_cast<ListView*>(Driver::find(list))->itemCount(); }
};

TEST_F(RankListTest, theActivityPageGrowsByFourAndAReopeningWithinTheExpiryAsksNothing) {
    app.server("activity 150");
    ROUTE_RANK_LIST.open();
    app.until("rank_5");
    app.wait(1);
    EXPECT_EQ(rows("top_active_list"), 5);
    // One drag brings the next four rows, 5 to 9. The wait after rank_9 gives a further batch time
    // to come, so the count of 9 also shows that none does.
    app.drag({682, 200}, {682, 560});
    app.until("rank_9");
    app.wait(1);
    EXPECT_EQ(rows("top_active_list"), 9);
    app.tap("back_btn");
    app.until([] { return !Driver::find("RankListLayer"); }, "the ranks closed");

    const std::string answered = QxApiRequest::ranks().rankActiveList->fields.dump();
    // From here a web request would fail, so the rows of the second opening can only come from the
    // answer already held. The dump taken before must match it to the letter.
    app.server("web fail");
    ROUTE_RANK_LIST.open();
    app.until("rank_5");
    EXPECT_EQ(QxApiRequest::ranks().rankActiveList->fields.dump(), answered);
}

TEST_F(RankListTest, aRefusedLeavePutsTheButtonsBackAndASuccessChangesOnlyItsPage) {
    ROUTE_RANK_LIST.open();
    app.until("item_self_active");
    app.tap("score_list_label");
    // The score page is visited so that its answer is held as well; the last check reads
    // rankScoreList, which has to be filled by then.
    app.until("day_score_list/rank_1");
    app.tap("top_active_list_label");
    app.wait(1);

    app.server("web fail");
    app.tap("exit_rank_btn");
    app.until("\"排行榜设置修改失败\"");
    EXPECT_NE(Driver::find("item_self_active/exit_rank_btn"), nullptr);

    // The failure ordered above is spent on the first request, so the same tap succeeds now
    // without any new order to the server.
    app.tap("exit_rank_btn");
    app.until("\"已退出排行榜\"");
    // The two answers spell the status differently, RBStatus in the active list and RbStatus in
    // the score list, so each must be read by its own key. 0 is the status after leaving, 1 the
    // untouched one.
    EXPECT_EQ(QxApiRequest::ranks().rankActiveList->fields["Self"]["RBStatus"].asInt(), 0);
    EXPECT_EQ(QxApiRequest::ranks().rankScoreList->fields["Self"]["RbStatus"].asInt(), 1);
}

// The day's rank reads each score as the answer gives it, in every digit, as it is ranked by them.
TEST_F(RankListTest, theScoreRankWritesEachScoreWhole) {
    app.server("rounds won 3 202");
    ROUTE_RANK_LIST.open();
    app.until("item_self_active");
    app.tap("score_list_label");
    app.until("day_score_list/rank_5");
    const Json& ranked = QxApiRequest::ranks().rankScoreList->fields["Rank"];
    ASSERT_GE(ranked[0]["GameScore"].asInt64(), 10000) << "a score that a short form would write otherwise";
    for (int place = 1; place <= 5; ++place) {
        // Places count from 1 and the array from 0: the row rank_1 shows ranked[0].
        const Json& entry = ranked[static_cast<std::size_t>(place - 1)];
        const std::string row = "day_score_list/rank_" + std::to_string(place);
        EXPECT_EQ(Driver::find(row + "/score")->displayedText(), std::to_string(entry["GameScore"].asInt64()));
        EXPECT_EQ(Driver::find(row + "/change_score")->displayedText(),
                  std::to_string(entry["YesterdayScore"].asInt64()));
    }
}

// The expiry must lie after the server's time: now + 1 is still valid, now itself no longer. An
// answer without the field, or no answer at all, is not valid either.
TEST_F(RankListTest, anAnswerIsKeptUntilTheSecondItGivesAndNotThrough) {
    const auto withTime = [](std::optional<std::int64_t> time) {
        Json fields = Json::object({{"IsSuccess", true}});
        // IsSuccess is set in each case, so that only the time tells them apart.
        if (time) fields.set("ExpirationTime", *time);
        return std::optional(QxApiResult::fromJson(fields));
    };
    const UnixTime now = theClock->serverNow();
    EXPECT_TRUE(RankLists::isValid(withTime(now + 1)));
    EXPECT_FALSE(RankLists::isValid(withTime(now)));
    EXPECT_FALSE(RankLists::isValid(withTime(std::nullopt)));
    EXPECT_FALSE(RankLists::isValid(std::nullopt));
}

TEST_F(RankListTest, aPageWithoutItsOwnRowGivesItsBandToTheWellWithTheTipInTheMiddle) {
    const auto box = [](const char* name) { return Driver::find(name)->worldBox(); };
    app.server("web fail");
    ROUTE_RANK_LIST.open();
    app.until("top_active_panel/tip_text");
    app.wait(1);
    const Rect well = box("top_active_panel/list_well");
    // The hidden row is looked up through its panel; it keeps its place while invisible, which
    // gives the mark that the well's top is measured against.
    Node* ownRow = Driver::find("top_active_panel")->seekChildByName("item_self_active");
    EXPECT_FALSE(ownRow->isVisible());
    EXPECT_NEAR(well.top(), ownRow->worldBox().top(), 1);
    EXPECT_NEAR(box("top_active_list").top(), well.top() - 8, 1);
    const Rect tip = box("top_active_panel/tip_text");
    // A box's y is its lower edge, so half the height is added to reach the middle.
    EXPECT_NEAR(tip.y + tip.height / 2, well.y + well.height / 2, 1);

    // The failed answer must not be kept: a reopening asks again and gets its rows, and the well
    // then ends below the player's own row.
    app.tap("back_btn");
    app.until([] { return !Driver::find("RankListLayer"); }, "the ranks closed");
    ROUTE_RANK_LIST.open();
    app.until("rank_1");
    app.wait(1);
    EXPECT_LT(box("top_active_panel/list_well").top(), box("top_active_panel/item_self_active").y);
}

}  // namespace qx
