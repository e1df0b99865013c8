// The quest cache files quests once, orders the timer quests, reads reward entries and writes clock texts.
#include "dravelune/views/task/QuestManager.h"
#include "support/EngineTest.h"

namespace qx::game {
namespace {

// The goal comes before the progress in the parameters, but the event is written progress first:
// record(3, QUEST_TYPE_NEW, 180, 10) stands at 10 of 180.
QuestItem record(int id, int type, int total, int current = 0, int status = QUEST_STATUS_ACCEPT,
                 bool rewarded = false) {
    return QuestItem(QuestData{.QuestId = id,
                               .QuestType = type,
                               .Status = status,
                               .Rewarded = rewarded,
                               .categoryId = 30028,
                               .Events = {{current, total}}});
}

class QuestCacheTest : public EngineTest {
protected:
    // Held directly and not installed as the global manager; each test gets a fresh fixture and so
    // starts with an empty cache.
    QuestManager cache;
};

TEST_F(QuestCacheTest, TimerQuestsAreNoviceQuestsOfAMinuteOrMoreHeldInOrderOnce) {
    cache.responseQuestsWithType({record(1, QUEST_TYPE_NEW, 300), record(2, QUEST_TYPE_NEW, 60),
                                  record(3, QUEST_TYPE_NEW, 180), record(4, QUEST_TYPE_NEW, 59)},
                                 std::nullopt);
    // Quest 3 arrives a second time with progress 10. It must update the entry already filed: the
    // cache still holds four quests, and the timer list names 3 once.
    cache.responseQuestsWithType({record(3, QUEST_TYPE_NEW, 180, 10)}, std::nullopt);
    std::vector<int> order;
    for (const QuestItem* quest : cache.getTimerQuests()) order.push_back(quest->getQuestId());
    // Ordered by goal, not by arrival: 60, 180 and 300 seconds. Quest 4, a second short of the
    // minute, is filed without a tag.
    EXPECT_EQ(order, (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(cache.getQuestById(3)->getTag(), QuestTag::TIMER);
    EXPECT_FALSE(cache.getQuestById(4)->getTag());
    EXPECT_EQ(cache.allQuests().size(), 4u);
    EXPECT_EQ(cache.getQuestById(3)->getCurrentEventCount(), 10);
}

TEST_F(QuestCacheTest, TheCurrentTimerQuestFollowsTheLastCompletedOne) {
    cache.responseQuestsWithType(
        {record(2, QUEST_TYPE_NEW, 60, 60, QUEST_STATUS_SUCCESS, true), record(3, QUEST_TYPE_NEW, 180, 65)},
        std::nullopt);
    // Quest 2 is done and its reward taken, so the turn passes to quest 3, which is still open.
    // The last tick reads 60 although quest 3 stands at 65.
    ASSERT_NE(cache.getCurTimerQuest(), nullptr);
    EXPECT_EQ(cache.getCurTimerQuest()->getQuestId(), 3);
    EXPECT_EQ(cache.getLastTimerTick(), 60);
    EXPECT_FALSE(cache.isTimerQuestActive());  // no user in play at this table
}

TEST_F(QuestCacheTest, RewardEntriesReadTheirIdAndCountByTheSecondParameter) {
    const auto rewards = RewardConf::parsePackageItems({{.Name = "金蛋", .PackageType = 0, .Param1 = 500, .Param2 = 0},
                                                        {.Name = "钻", .PackageType = 11, .Param1 = 5, .Param2 = 3},
                                                        {.Name = "券", .PackageType = 4, .Param1 = 7, .Param2 = 0}});
    ASSERT_EQ(rewards.size(), 3u);
    EXPECT_EQ(rewards[0].name, "金蛋");
    // The count is Param1 whether Param2 is 0, as here, or 3, as in the next entry.
    EXPECT_EQ(rewards[0].count, 500);
    EXPECT_EQ(rewards[1].count, 5);
    // The entry names no picture, so the icon has to come from the parser.
    EXPECT_EQ(rewards[2].icon, "images/Misc3/ticket_img.png");
}

TEST_F(QuestCacheTest, ClockTexts) {
    // 3725 seconds are one hour, two minutes and five seconds. The hours are written only when
    // there are some, while minutes and seconds keep two digits even at zero.
    EXPECT_EQ(QuestManager::getTimeString(3725), "01:02:05");
    EXPECT_EQ(QuestManager::getTimeString(65), "01:05");
    EXPECT_EQ(QuestManager::getTimeString(0), "00:00");
}

TEST_F(QuestCacheTest, ProgressOfAnUnknownQuestIsDropped) {
    cache.responseQuestsWithType({record(7, QUEST_TYPE_DAILY, 5, 1)}, std::nullopt);
    // Quest 8 was never filed: its update must neither create an entry nor touch quest 7, which
    // goes from 1 of 5 to 5/5 by its own update.
    cache.updateQuestionProgress(8, QUEST_STATUS_SUCCESS, 1, 5);
    cache.updateQuestionProgress(7, QUEST_STATUS_SUCCESS, 1, 5);
    EXPECT_TRUE(cache.getQuestById(7)->isCompleted());
    EXPECT_EQ(cache.getQuestById(7)->getCurrentProgress(), "5/5");
    EXPECT_EQ(cache.getQuestById(8), nullptr);
}

}  // namespace
}  // namespace qx::game
