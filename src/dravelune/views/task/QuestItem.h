// One quest as the table sees it: the host's quest object or a record of the lobby's quest answers, read alike,
// with the reward entries of either turned into display records.
#pragma once

#include "base/Json.h"
#include "base/Owner.h"
#include "host/PlazaQuest.h"

#include <optional>
#include <string>
#include <vector>

namespace qx::game {

enum class QuestTag { DEFAULT = 0, TIMER = 1, LOTTERY = 2 };

// One reward entry. When Param2 is above 0, Param1 is the id and Param2 the count; otherwise Param1 is the count.
struct PackageItem {
    std::string Name;
    int PackageType = 0;
    Money Param1 = 0;
    Money Param2 = 0;
};

// One reward as it is shown.
struct PackageInfo {
    std::optional<std::string> name;
    Money count = 0;
    std::optional<std::string> icon;
};

struct QuestEventCount {
    int CurrentCount = 0;
    int EventCount = 0;
};

// A quest record of the lobby's answers.
struct QuestData {
    static QuestData fromJson(const Json& record);

    int QuestId = 0;
    int QuestType = 0;
    int Status = 0;
    bool Rewarded = false;
    std::optional<int> categoryId;
    std::string categoryName;
    std::optional<std::string> Title;
    std::string Details;
    std::vector<QuestEventCount> Events;
    std::optional<std::vector<PackageItem>> Package;
    std::string Logo;
    int TimeLimitType = 0;
    std::string DoQuestUrl;
    int Sort = 0;
};

namespace RewardConf {
std::vector<PackageInfo> parsePackageItems(const std::vector<PackageItem>& entries);
PackageInfo getPackageInfo(int packageType, Money id, Money count);
}  // namespace RewardConf

class QuestItem {
public:
    explicit QuestItem(PlazaQuest* quest);
    explicit QuestItem(QuestData record);

    int getQuestId() const;
    int getQuestType() const;
    bool isCompleted() const;
    bool isRewarded() const;
    int getCategoryId() const;
    std::string getCategoryName() const;
    int getState() const;
    std::string getTitle() const;
    std::string getDetail() const;
    int getCurrentEventCount() const;
    int getTotalEventCount() const;
    std::string getLogo() const;
    int getTimeLimitType() const;
    std::string getDoQuestUrl() const;
    int getSort() const;

    bool isAccepted() const { return getState() >= QUEST_STATUS_ACCEPT; }
    std::string getCurrentProgress() const;
    int getLeftEventCount() const { return getTotalEventCount() - getCurrentEventCount(); }

    void setTag(QuestTag tag) { _tag = tag; }
    std::optional<QuestTag> getTag() const { return _tag; }

    void setState(int state);
    void setRewarded(bool rewarded);
    void updateQuestProgress(int status, int eventFlag, const std::vector<int>& counts);
    // Timer quests count their seconds here; a host quest keeps the host's count.
    void updateTimerProgress(int count);
    // Takes over the other item's data; the tag and the reward list stay.
    void updateQuest(const QuestItem& other);

    std::vector<PackageItem> getPackageItems() const;
    const std::vector<PackageInfo>& getRewards();

private:
    const PlazaQuest* host() const { return _host.get(); }

    bool _isHost = false;
    Weak<PlazaQuest> _host;
    int _hostId = 0;  // kept for a host quest that has gone
    QuestData _record;
    std::optional<QuestTag> _tag;
    std::optional<std::vector<PackageInfo>> _rewards;
};

}  // namespace qx::game
