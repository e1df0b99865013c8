// One quest of the user, with its progress. theMyself owns and updates it: hold it as a Weak handle.
#pragma once

#include "base/Owner.h"
#include "host/Items.h"

#include <map>

namespace qx {

// The defaults describe a quest accepted once, with no events counted and no reward taken.
struct QuestProgress {
    int status = QUEST_STATUS_ACCEPT;
    int eventCount = 0;
    bool rewarded = false;
    int timesAccepted = 1;

    // Compares all four fields. PlazaSession::applyQuests uses it to decide whether the lobby's
    // news is a change, so a field added here joins that decision by itself.
    bool operator==(const QuestProgress&) const = default;
};

struct PlazaQuest : Owner {
    int id = 0;
    int categoryId = 0;
    QuestType type = QUEST_TYPE_DAILY;
    std::string title;
    std::string detail;
    std::string logo;
    std::string doQuestUrl;
    int sort = 0;
    int timeLimitType = 0;
    int nextQuestId = 0;
    int maxRepeatTimes = 1;
    int reqEventCount = 1;
    GivePackage givePkg;
    QuestProgress progress;

    int GetId() const { return id; }
    int GetCategoryId() const { return categoryId; }
    QuestType GetQuestType() const { return type; }
    const std::string& GetTitle() const { return title; }
    const std::string& GetDetail() const { return detail; }
    const std::string& GetLogo() const { return logo; }
    const std::string& GetDoQuestUrl() const { return doQuestUrl; }
    int GetSort() const { return sort; }
    int GetTimeLimitType() const { return timeLimitType; }
    int GetNextQuestId() const { return nextQuestId; }
    int GetMaxRepeatTimes() const { return maxRepeatTimes; }
    // Null when the package holds no items. Otherwise the pointer leads into this quest, so it
    // must not outlive it.
    const GivePackage* GetGivePkg() const { return givePkg.giveItems.empty() ? nullptr : &givePkg; }

    int GetStatus() const { return progress.status; }
    // Any status above QUEST_STATUS_ACCEPT counts as complete, so the answer depends on the order
    // of the enumerators.
    bool IsComplete() const { return progress.status > QUEST_STATUS_ACCEPT; }
    bool IsRewarded() const { return progress.rewarded; }
    int GetTimesAccepte() const { return progress.timesAccepted; }
    // A quest counts one event, of index 0.
    int GetEventCount(int index = 0) const { return index == 0 ? progress.eventCount : 0; }
    int GetReqEventCount(int index = 0) const { return index == 0 ? reqEventCount : 0; }

    void SetStatus(int status) { progress.status = status; }
    void SetRewarded(bool rewarded) { progress.rewarded = rewarded; }
    // A count for any index but 0 is dropped, which matches GetEventCount answering 0 for it. No
    // event is raised here; a caller that changes progress must tell others itself.
    void SetEventCount(int index, int count) {
        if (index == 0) progress.eventCount = count;
    }
};

using QuestMap = std::map<int, PlazaQuest*>;

}  // namespace qx
