// The ladder of rewarded adverts: the quests that the adverts of a day pay, in order, how far the user has climbed,
// and what each step gives, read once from the plug-in's configuration and the quests' prototype files.
#pragma once

#include "base/Json.h"
#include "base/Owner.h"
#include "host/Codes.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qx {

struct PlazaQuest;

struct LadderReward {
    GiveItemType rewardType = GIVE_ITEM_TYPE_HB;
    Money rewardCount = 0;
};

class AdvertisingModule : public Owner {
public:
    static constexpr const char* RES = "plugin/qxPluginAdvertising/res/";
    static constexpr const char* CONFIG = "plugin/qxPluginAdvertising/res/config/actInfo.json";
    // The quest event of an advert watched, where the configuration names none.
    static constexpr const char* DEFAULT_EVENT = "Task";

    // Reads the configuration, once a run.
    void initModule();
    const Json& config() const { return _config; }

    std::vector<int> getQuestIds() const;
    // In ladder order; null where the user has no such quest.
    std::vector<const PlazaQuest*> getQuests() const;
    int getMaxChance() const { return static_cast<int>(getQuestIds().size()); }
    // The highest rewarded position, from 1; 0 when none is.
    int getLastRewardedIdx() const;
    // In percent.
    double getProgress() const;
    int getLeftChance() const { return getMaxChance() - getLastRewardedIdx(); }
    int getLeftTimes() const { return getLeftChance(); }
    bool checkAdQuest(const PlazaQuest* quest) const;
    bool isBigRewardByIdx(int position) const;
    LadderReward getQuestReward(int questId);
    const std::vector<LadderReward>& getQuestRewardList();

    // The event that each watched advert sends.
    std::string eventName() const;

private:
    Json _config;
    bool _loaded = false;
    std::optional<std::map<int, LadderReward>> _prototypes;
    std::optional<std::vector<LadderReward>> _rewards;
};

inline AdvertisingModule theAdvertisingModule;

}  // namespace qx
