// The quest panel lists the open daily quests claimable first, hides itself with nothing to list, folds bursts of
// quest updates into one refresh, words the red pack's wait in minutes or hands, and expands to whole rows.
#include "dravelune/views/GameEvents.h"
#include "dravelune/views/task/TaskProgressNode.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "hall/core/QxApiResult.h"
#include "support/EngineTest.h"

namespace qx::game {
namespace {

// The status follows from the numbers: progress at or past the goal makes the quest claimable, so
// 1 of 1 is a success and 1 of 3 is merely accepted. The goal comes before the progress here too.
QuestItem quest(int id, int category, int sort, int total, int current, int type = QUEST_TYPE_DAILY) {
    return QuestItem(QuestData{.QuestId = id,
                               .QuestType = type,
                               .Status = current >= total ? QUEST_STATUS_SUCCESS : QUEST_STATUS_ACCEPT,
                               .categoryId = category,
                               .Title = "任务" + std::to_string(id),
                               .Events = {{current, total}},
                               .Package = std::vector<PackageItem>{{.Name = "金蛋", .Param1 = 300}},
                               .Sort = sort});
}

class TaskPanelTest : public EngineTest {
protected:
    // The frame lets the panel run once before it is read. Quests cached before this call are
    // listed by then; those that arrive later wait for a refresh.
    TaskProgressNode* open() {
        auto* panel = scene()->add<TaskProgressNode>();
        panel->setPosition(1000, 500);
        frame();
        return panel;
    }
    std::vector<int> listed(const TaskProgressNode& panel) {
        std::vector<int> ids;
        for (const QuestItem* item : panel.listedQuests()) ids.push_back(item->getQuestId());
        return ids;
    }

    // Installed under the global name, through which the panel finds its quests; it lasts for one
    // test.
    Installed<QuestManager> cache{theQuestManager};
};

TEST_F(TaskPanelTest, ClaimableQuestsComeFirstAndVipQuestsNeedAVip) {
    cache->responseQuestsWithType({quest(1, QuestCategory::QUEST_CATEGORY_DAILY, 5, 3, 0),
                                   quest(2, QuestCategory::QUEST_CATEGORY_DAILY, 3, 1, 1),
                                   quest(3, QuestCategory::QUEST_CATEGORY_DAILY, 1, 3, 1),
                                   quest(4, QuestCategory::QUEST_CATEGORY_ARISTOCRAT, 0, 1, 0)},
                                  std::nullopt);
    TaskProgressNode* panel = open();
    // Quest 2 leads because it can be claimed, though its sort value is 3. The open ones follow by
    // sort value, 3 with 1 before 1 with 5. Quest 4 has the lowest value but is for VIPs, and
    // there is none here.
    EXPECT_EQ(listed(*panel), (std::vector<int>{2, 3, 1}));
    EXPECT_TRUE(seek<Node>(panel, "btn_task")->isVisible());
    EXPECT_TRUE(seek<Node>(panel, "imgClickArea")->isVisible()) << "the first quest can be claimed";
}

TEST_F(TaskPanelTest, NothingToListHidesTheButtonAndTheList) {
    TaskProgressNode* panel = open();
    EXPECT_TRUE(listed(*panel).empty());
    EXPECT_FALSE(seek<Node>(panel, "btn_task")->isVisible());
    EXPECT_FALSE(seek<Node>(panel, "node_bg")->isVisible());
}

TEST_F(TaskPanelTest, UpdatesWithinHalfASecondFoldIntoOneRefresh) {
    TaskProgressNode* panel = open();
    cache->responseQuestsWithType({quest(1, QuestCategory::QUEST_CATEGORY_DAILY, 1, 3, 0)}, std::nullopt);
    wait(0.3);
    // The second update comes 0.3 seconds into the wait and must not start it anew. At 0.4 nothing
    // is listed yet; at 0.55 both quests are, whereas a restarted wait would last until 0.8.
    cache->responseQuestsWithType({quest(2, QuestCategory::QUEST_CATEGORY_DAILY, 2, 3, 0)}, std::nullopt);
    wait(0.1);
    EXPECT_TRUE(listed(*panel).empty());
    wait(0.15);
    EXPECT_EQ(listed(*panel), (std::vector<int>{1, 2}));
}

TEST_F(TaskPanelTest, TheRedPackCountsMinutesOfPlayOrHandsStillToGo) {
    const struct {
        QuestItem quest;
        const char* words;
    } cases[] = {
        {quest(7, QuestCategory::QUEST_CATEGORY_GROWTH, 0, 300, 239, QUEST_TYPE_NEW), "2分钟后开奖"},
        {quest(8, QuestCategory::QUEST_CATEGORY_PLAY, 0, 5, 2), "3局后开奖"},
        {quest(9, QuestCategory::QUEST_CATEGORY_PLAY, 0, 5, 5), "立即开奖"},
    };
    for (const auto& entry : cases) {
        // Emptied for each case so that the panel finds no quest but the one under test, which is
        // filed before the panel opens and so needs no refresh.
        cache->reset();
        cache->responseQuestsWithType({entry.quest}, std::nullopt);
        TaskProgressNode* panel = open();
        EXPECT_EQ(seek<Text>(panel, "txt_left")->text(), entry.words) << entry.quest.getQuestId();
        panel->removeFromParent();
        frame();
    }
}

TEST_F(TaskPanelTest, ARebuildAskedFromOutsideListsAtOnce) {
    TaskProgressNode* panel = open();
    cache->responseQuestsWithType({quest(1, QuestCategory::QUEST_CATEGORY_DAILY, 1, 3, 0)}, std::nullopt);
    frame();
    EXPECT_TRUE(listed(*panel).empty()) << "the refresh waits out its half second";
    // This event rebuilds the list without the half second that a change in the cache waits out;
    // other tests here use it for the same reason.
    postEvent(GameEvents::EVENT_GET_ALLTASK);
    frame();
    EXPECT_EQ(listed(*panel), (std::vector<int>{1}));
}

// A quest of the lobby's that it reports past its goal is written at the goal; a count short of it as it is.
TEST_F(TaskPanelTest, ProgressIsWrittenNoFurtherThanItsGoal) {
    TaskProgressNode* panel = open();
    // Stands at 190 of 100, past its goal, which is the case to be cut; quest 2 at 40 of 100 must
    // come through unchanged.
    PlazaQuest ranOn;
    ranOn.id = 1;
    ranOn.categoryId = QuestCategory::QUEST_CATEGORY_DAILY;
    ranOn.title = "对局100局";
    ranOn.sort = 1;
    ranOn.reqEventCount = 100;
    ranOn.progress = {.status = QUEST_STATUS_SUCCESS, .eventCount = 190};
    cache->responseQuestsWithType({QuestItem(&ranOn), quest(2, QuestCategory::QUEST_CATEGORY_DAILY, 2, 100, 40)},
                                  std::nullopt);
    postEvent(GameEvents::EVENT_GET_ALLTASK);
    frame();
    // Touching the panel unfolds the list, after which both rows are read in sort order.
    tap(seek<Node>(panel, "touch_layer")->worldBox().center());
    auto* list = seek<ListView>(panel, "ListView");
    ASSERT_EQ(list->itemCount(), 2);
    std::vector<std::string> shown;
    for (int row = 0; row < list->itemCount(); ++row)
        shown.push_back(seek<Node>(list->item(row), "atl_progress")->displayedText());
    EXPECT_EQ(shown, (std::vector<std::string>{".100/100", ".40/100"}));
}

// A row reads title, progress, its label right after, the check, then 5 to the icon and 5 to the count, and ends 30
// further on.
TEST_F(TaskPanelTest, ARowLinesUpItsPartsFromTheTitleToTheCount) {
    // The quest is complete, 3 of 3, so that the check has its place in the row.
    cache->responseQuestsWithType({quest(1, QuestCategory::QUEST_CATEGORY_DAILY, 1, 3, 3)}, std::nullopt);
    TaskProgressNode* panel = open();
    Node* row = seek<ListView>(panel, "ListView")->item(0);
    // A bounding box is measured in the parent's space, so the edges of parts side by side can be
    // compared directly.
    const auto box = [row](const char* name) { return seek<Node>(row, name)->boundingBox(); };
    EXPECT_FLOAT_EQ(box("atl_progress").x, box("txt_Task").right() + 5);
    EXPECT_FLOAT_EQ(box("atl_label").x, box("atl_progress").right());
    EXPECT_FLOAT_EQ(box("Img_ok").x, box("atl_label").right());
    EXPECT_FLOAT_EQ(box("Img_reward").x, box("Img_ok").right() + 5);
    EXPECT_FLOAT_EQ(box("atl_rewardCount").x, box("Img_reward").right() + 5);
    // The width is measured from the title's left edge, so an indent before the title does not
    // count.
    EXPECT_FLOAT_EQ(row->contentSize().width, box("atl_rewardCount").right() - box("txt_Task").x + 30);
}

TEST_F(TaskPanelTest, TheExpandedListEndsOnAWholeRow) {
    TaskProgressNode* panel = open();
    cache->responseQuestsWithType({quest(1, QuestCategory::QUEST_CATEGORY_DAILY, 1, 3, 3),
                                   quest(2, QuestCategory::QUEST_CATEGORY_DAILY, 2, 3, 0),
                                   quest(3, QuestCategory::QUEST_CATEGORY_DAILY, 3, 3, 0)},
                                  std::nullopt);
    postEvent(GameEvents::EVENT_GET_ALLTASK);
    frame();
    auto* list = seek<ListView>(panel, "ListView");
    // Taken before the tap, as the list must be shown to grow from it.
    const float collapsed = list->contentSize().height;
    tap(seek<Node>(panel, "touch_layer")->worldBox().center());
    ASSERT_EQ(list->itemCount(), 3);
    const float row = list->item(0)->contentSize().height;
    // The list's height in rows: a list of 80 over rows of 40 would give 2, while 100 would give
    // 2.5 and cut a row. At least two rows must show.
    const float shown = list->contentSize().height / row;
    EXPECT_GT(list->contentSize().height, collapsed);
    EXPECT_GE(shown, 2);
    EXPECT_FLOAT_EQ(shown, std::round(shown)) << "no row is cut by the list's edge";
}

TEST_F(TaskPanelTest, RewardsClaimedElsewhereAddUpAndFloat) {
    TaskProgressNode* panel = open();
    const auto answer = [](bool success, int wealth) {
        return QxApiResult::fromJson(Json::object({{"IsSuccess", success}, {"WealthCount", wealth}}));
    };
    // The two successful answers add up to 300 + 200 = 500 under one name; the 900 of the failed
    // one is left out.
    postEvent(GameEvents::E_EVENT_WEB_TASK_REWARD,
              std::vector<QxApiResult>{answer(true, 300), answer(false, 900), answer(true, 200)});
    frame();
    ASSERT_EQ(panel->lastRewards().size(), 1u);
    EXPECT_EQ(panel->lastRewards().at("金蛋").count, 500);
    EXPECT_TRUE(panel->isPlayingRewards());
    // The floating rewards must have ended by themselves within two seconds.
    wait(2);
    EXPECT_FALSE(panel->isPlayingRewards());
}

// A room switch ends the launch, and its quests with it, a frame before the next launch's table replaces the old
// one: the old panel's play-time clock must not count on quests that are gone, nor on the next launch's.
class TaskPanelLaunchTest : public EngineTest {
protected:
    // Both launches use the same id, so a clock left over from the first would find the second
    // launch's quest and count on it.
    static constexpr int TIMER_QUEST = 11;
    // Replaces the cache with a new one holding a single play-time quest at 0. Its goal of 600
    // seconds lies far beyond the length of the test, so it cannot complete on the way.
    void launch() {
        cache.emplace(theQuestManager);
        (*cache)->responseQuestsWithType(
            {quest(TIMER_QUEST, QuestCategory::QUEST_CATEGORY_GROWTH, 0, 600, 0, QUEST_TYPE_NEW)}, std::nullopt);
    }
    // Reads the quest of the launch now running, so it may be called only between launch() and the
    // reset of the cache.
    int counted() const { return (*cache)->getQuestById(TIMER_QUEST)->getCurrentEventCount(); }

    // Optional so that a test can end a launch midway by destroying the cache, which the plain
    // member of the other fixture does not allow.
    std::optional<Installed<QuestManager>> cache;
};

TEST_F(TaskPanelLaunchTest, TheOldTablesPlayClockStopsWithItsLaunch) {
    launch();
    // The panel stays in the scene across the switch, as the old table's does.
    scene()->add<TaskProgressNode>();
    frame();
    postEvent(GameEvents::GAME_EVENT_GAME_START);
    // The game's start sets the clock going; two and a half seconds leave room for two full ticks.
    wait(2.5);
    ASSERT_GE(counted(), 2) << "the clock counts the seconds of play";
    cache.reset();
    launch();
    // No game start has been posted since the new launch, so three seconds must add nothing to its
    // quest.
    wait(3);
    EXPECT_EQ(counted(), 0);
}

}  // namespace
}  // namespace qx::game
