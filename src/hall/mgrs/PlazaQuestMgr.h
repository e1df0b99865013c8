// Indexes the user's quests by id, category and type, and counts the rewards waiting in the task centre.
// The lists that it gives out are the caller's own.
#pragma once

#include "base/Singleton.h"
#include "host/PlazaQuest.h"

#include <optional>
#include <set>

namespace qx {

using QuestList = std::vector<PlazaQuest*>;

struct QuestRewardItem {
    std::string icon;
    std::string name;
    Money count = 0;
    int giftId = 0;  // the item or prize; 0 for a currency
    GiveItemType giftType = GIVE_ITEM_TYPE_WEALTH;
};

// Quests in the order of their filing, each once.
class QuestIndex {
public:
    void add(PlazaQuest& quest);
    PlazaQuest* find(int questId) const;
    // Group after group, in the order given.
    QuestList ofCategories(const std::vector<int>& categoryIds) const;
    QuestList ofTypes(const std::vector<QuestType>& types) const;

private:
    QuestList resolve(const std::map<int, std::vector<int>>& groups, const std::vector<int>& keys) const;

    std::map<int, Weak<PlazaQuest>> _questMap;
    std::map<int, std::vector<int>> _questCategroyMap;
    std::map<int, std::vector<int>> _questTypeMap;
};

// The count of quest rewards ready to collect that the lobby server last gave for this login.
struct QuestRewardRecord {
    int QuestCount = 0;
};

class PlazaQuestMgr {
public:
    static QuestRewardRecord& rewards();
    void reset();
    // These three send EVENT_QUEST_AWARD_COUNT_CHANGED.
    void classifyQuests();
    void updateQuest(PlazaQuest& quest);
    void calUnRewardQuestCount();

    void classifySingleQuest(PlazaQuest& quest);
    void checkUnreceivQuest(const PlazaQuest& quest);

    PlazaQuest* getQuestById(int id) const { return _quests.find(id); }
    QuestList getQuestsByCategoryId(int categoryId) const { return _quests.ofCategories({categoryId}); }
    QuestList getQuestsByCategoryList(const std::vector<int>& ids) const { return _quests.ofCategories(ids); }
    // Without a type: the level, daily, VIP, match, honour and achievement quests.
    QuestList getQuestsByTypeId(std::optional<QuestType> type = {}) const;
    QuestList getQuestsByTypeList(const std::vector<QuestType>& types) const { return _quests.ofTypes(types); }

    static std::vector<QuestRewardItem> getRewardsByQuest(const PlazaQuest* quest);
    std::vector<QuestRewardItem> getRewardsByQuestId(int id) const { return getRewardsByQuest(getQuestById(id)); }

    // Complete but unclaimed quests of the categories that the task centre shows.
    int getUnreceivedQuestCount() const { return static_cast<int>(_unreceivedQuestMap.size()); }
    static std::vector<int> getShowQuestCategoryList();

    // A second index, of the running game's user; no event keeps it up to date.
    void initGameQuests();
    QuestList getGameQuestsByCategoryId(int categoryId) const { return _gameQuests.ofCategories({categoryId}); }
    QuestList getGameQuestsByTypeList(const std::vector<QuestType>& types) const { return _gameQuests.ofTypes(types); }

private:
    QuestIndex _quests;
    QuestIndex _gameQuests;
    std::set<int> _unreceivedQuestMap;
};

inline Singleton<PlazaQuestMgr> thePlazaQuestMgr;

}  // namespace qx
