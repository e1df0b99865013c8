// What the table state asks of the game's other modules that are built beside it: the in-game quests, and the
// player's table settings. Quests are optional: without them the table plays on and offers no reminder.
#pragma once

#include "base/Singleton.h"
#include "hall/core/QxApiResult.h"
#include "host/Config.h"

namespace qx {
struct PlazaQuest;
}

namespace qx::game {

class GameData;

class TableQuests {
public:
    virtual ~TableQuests() = default;
    virtual void setGameData(GameData* table) = 0;
    virtual void requestAllQuests() = 0;
    virtual void updateQuestionProgress(int questId, int a, int b, int c) = 0;
    virtual void updateQuest(PlazaQuest* quest, bool isNew) = 0;
    virtual void responseQuestsWithType(const QxApiResult& answer) = 0;
    virtual void responseOneKeyCollect(const QxApiResult& answer) = 0;
    virtual void updateLotteryCount(bool force = false) = 0;
    // The first accepted, unfinished quest of the recommended ones.
    virtual PlazaQuest* getNextRecommendQuest() = 0;
};

inline Singleton<TableQuests> theTableQuests;

// The player's own table settings in the lobby's per-user file; written at once.
class TableSettings {
public:
    static constexpr const char* SORT_TYPE_KEY = "dravelune.SortType";

    int sortType() const;
    void setSortType(int sortType);
    void save();

private:
    Config& file() const;

    mutable std::optional<Config> _file;
};

inline Singleton<TableSettings> theTableSettings;

}  // namespace qx::game
