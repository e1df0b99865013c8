/*
 * Turns the configured list of quest ids and the state of those quests into a ladder: the order of
 * the ids is the order of the steps, and the highest rewarded one gives the progress and the
 * chances left. initModule has to run before anything else is asked, since the ids, the big steps
 * and the rewards come from _config. The reward tables are built on first use and then kept, so a
 * table built too early would stay as it was.
 */
#include "plugin/qxPluginAdvertising/AdvertisingModule.h"

#include "base/Text.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/BuildEnv.h"
#include "hall/mgrs/PlazaQuestMgr.h"

#include <algorithm>

namespace qx {

namespace {

constexpr double PERCENT = 100;

std::vector<int> idsOf(const Json& list) {
    return list.map([](const Json& id) { return id.asInt(); });
}

bool holds(const std::vector<int>& ids, int id) { return std::ranges::find(ids, id) != ids.end(); }

}  // namespace

void AdvertisingModule::initModule() {
    // The flag is set before the file is read, so a second call does nothing, whatever the first
    // one found.
    if (std::exchange(_loaded, true)) return;
    _config = GameClientLibUtil::readJsonToTable(CONFIG);
}

std::vector<int> AdvertisingModule::getQuestIds() const {
    return idsOf(_config[buildEnv() == ENUM_BUILD_DEV ? "quests_dev" : "quests"]);
}

std::vector<const PlazaQuest*> AdvertisingModule::getQuests() const {
    std::vector<const PlazaQuest*> quests;
    for (const int id : getQuestIds()) quests.push_back(thePlazaQuestMgr->getQuestById(id));
    return quests;
}

// The highest rewarded step, not the number of them: a step paid out of order counts the ones below it.
int AdvertisingModule::getLastRewardedIdx() const {
    const auto quests = getQuests();
    // Positions count from 1, hence the index one lower. A null entry, a quest the user lacks, is
    // passed over. With only the third of five steps rewarded the result is 3, which leaves 2
    // chances.
    for (auto position = static_cast<int>(quests.size()); position > 0; --position) {
        const PlazaQuest* quest = quests[static_cast<std::size_t>(position - 1)];
        if (quest && quest->IsRewarded()) return position;
    }
    return 0;
}

double AdvertisingModule::getProgress() const {
    const int steps = getMaxChance();
    // PERCENT is a double, so the division keeps its fraction: position 1 of 8 gives 12.5. An
    // empty ladder gives 0 instead of a division by zero.
    return steps == 0 ? 0 : getLastRewardedIdx() * PERCENT / steps;
}

bool AdvertisingModule::checkAdQuest(const PlazaQuest* quest) const {
    return quest && holds(getQuestIds(), quest->GetId());
}

bool AdvertisingModule::isBigRewardByIdx(int position) const {
    return holds(idsOf(_config["bigRewardIdx"]), position);
}

// A later prototype file replaces an earlier one's quest of the same id.
LadderReward AdvertisingModule::getQuestReward(int questId) {
    if (!_prototypes) {
        _prototypes.emplace();
        for (const Json& app : _config["prototypeApps"].items()) {
            const Json file = GameClientLibUtil::readJsonToTable(format("quests/{}/quests.json", app.asString()));
            for (const Json& prototype : file["quests"].items()) {
                // Only the first item of a quest's package counts as its reward.
                const Json& first = prototype["givePkg"]["givePkgItem"][0];
                (*_prototypes)[prototype["questId"].asInt()] = {
                    .rewardType = static_cast<GiveItemType>(first["giveItemType"].asInt()),
                    .rewardCount = first["param1"].asInt64()};
            }
        }
    }
    if (const auto found = _prototypes->find(questId); found != _prototypes->end()) return found->second;
    // A quest that no prototype file names pays the configuration's common amount.
    return {.rewardType = GIVE_ITEM_TYPE_HB, .rewardCount = _config["rewardWealth"].asInt64()};
}

const std::vector<LadderReward>& AdvertisingModule::getQuestRewardList() {
    if (!_rewards) {
        _rewards.emplace();
        // One entry for each configured id in the same order, so entry i belongs to position i +
        // 1.
        for (const int id : getQuestIds()) _rewards->push_back(getQuestReward(id));
    }
    return *_rewards;
}

std::string AdvertisingModule::eventName() const {
    return _config["actInfo"][0]["event"].asString(DEFAULT_EVENT);
}

}  // namespace qx
