// The table's quest cache: the user's quests from the host and the lobby's answers, filed by id, type and
// category; the timer quests counted in seconds of play; the prize-wheel chances; and reward claims.
#pragma once

#include "apisdk/MApiOutput.h"
#include "dravelune/views/TableServices.h"
#include "dravelune/views/task/QuestItem.h"

#include <map>
#include <memory>

namespace qx {
class GameUser;
}

namespace qx::game {

namespace QuestCategory {
inline constexpr int QUEST_CATEGORY_DAILY = 30028;
inline constexpr int QUEST_CATEGORY_GROWTH = 30029;
inline constexpr int QUEST_CATEGORY_PLAY = 30030;
inline constexpr int QUEST_CATEGORY_WELFARE = 30031;
inline constexpr int QUEST_CATEGORY_OTHER = 30032;
inline constexpr int QUEST_CATEGORY_ACTIVITY = 60028;
inline constexpr int QUEST_CATEGORY_ARISTOCRAT = 60029;
inline constexpr int QUEST_CATEGORY_WEEKLY = 3;
}  // namespace QuestCategory

using QuestList = std::vector<QuestItem*>;
// ok, then the answer: a micro-service output, or the older form's result when the game has no client.
using QuestRewardCallback = Callback<void(bool ok, const MApiOutput* service, const QxApiResult* legacy)>;

class QuestManager : public TableQuests, public Owner {
public:
    static constexpr int TIMER_QUEST_MIN_EVENTS = 60;
    static constexpr int TIMER_QUEST_NEAR = 10;

    QuestManager();

    // What the table state hands in and feeds.
    void setGameData(GameData* table) override { _gameData = table; }
    void requestAllQuests() override;
    void updateQuestionProgress(int questId, int status, int eventFlag, int count) override;
    void updateQuest(PlazaQuest* quest, bool isNew) override;
    void responseQuestsWithType(const QxApiResult& answer) override;
    void responseOneKeyCollect(const QxApiResult& answer) override;
    void updateLotteryCount(bool force = false) override;
    PlazaQuest* getNextRecommendQuest() override;

    void reset();
    void responseQuestsWithType(const std::vector<QuestItem>& quests, std::optional<int> questType);
    void requestLotteryOpportunities();
    // Claims through the micro-services, or the older form when the game has none; reports a claim to analytics.
    void requestForQuestReward(const QuestItem& quest, bool inPlay, QuestRewardCallback callback);

    QuestItem* getQuestById(int id) const;
    QuestList getQuestByCategory(int categoryId) const;
    QuestList getQuestByType(int questType) const;
    const QuestList& allQuests() const { return _quests; }

    static bool isTimerQuest(const QuestItem& quest);
    QuestList getTimerQuests() const;
    QuestItem* getCurTimerQuest() const;
    int getLastTimerTick() const;
    bool isTimerQuestActive() const;

    QuestItem& getLotteryStateQuest();
    bool isLotteryStateQuestActive() { return getLotteryStateQuest().isCompleted(); }
    static bool isLotteryTask(int questId);

    QuestList getRecommendQuest() const;
    QuestItem* getNextRecommendItem() const;

    // "01:02:05", or "01:05" below an hour.
    static std::string getTimeString(int seconds, std::string_view separator = ":");

private:
    void insertQuest(QuestItem item);
    void postChange() const;
    GameUser* roomUser() const;

    std::vector<std::unique_ptr<QuestItem>> _owned;
    QuestList _quests;
    std::map<int, QuestItem*> _questsMap;
    std::map<int, QuestList> _questListWithType;
    std::map<int, QuestList> _questListWithCategory;
    std::map<int, UnixTime> _typeRecord;
    std::vector<int> _timerQuests;
    std::unique_ptr<QuestItem> _lotteryStateQuest;
    GameData* _gameData = nullptr;
    std::string _formBaseUrl;
};

inline Singleton<QuestManager> theQuestManager;

}  // namespace qx::game
