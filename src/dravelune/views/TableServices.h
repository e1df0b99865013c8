// What the table state asks of the in-game quests, which are built beside it. They are optional: without them the
// table plays on and offers no reminder before leaving.
#pragma once

#include "base/Singleton.h"
#include "hall/core/QxApiResult.h"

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

}  // namespace qx::game
