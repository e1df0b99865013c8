/*
 * Files the user's quests under id, category and type, and keeps a set of the finished ones whose
 * reward is still unclaimed. Quests come from theMyself in bulk or singly from callers; each
 * passes through the index and then the check that adds it to the set or takes it out. The lobby
 * and the running game have separate indexes over the same quest records. The set changes before
 * the count event goes out, because the event carries no number and listeners have to ask for it.
 */
#include "hall/mgrs/PlazaQuestMgr.h"

#include "hall/config/ConfigMgr.h"
#include "hall/config/GameClientLibRewards.h"
#include "hall/mgrs/AnalyticsHelper.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "host/GameAppRuntime.h"
#include "host/Myself.h"
#include "host/room/RoomSession.h"

namespace qx {

namespace {

void announceCount() { theHallEventMgr->sendUiHandler(HallEventType::EVENT_QUEST_AWARD_COUNT_CHANGED); }

// A thing with an id has the id first and its count second; a diamond reward always starts with its count.
QuestRewardItem toReward(const GiveItem& item) {
    const bool isDiamond = item.giveItemType == GIVE_ITEM_TYPE_DIAMOND;
    // Item (1001, 5) gives id 1001 and count 5; (500, 0) gives count 500 and id 0. A diamond
    // reward (500, 3) still counts 500, with 3 as its id. Only a negative first value lets a
    // diamond take the id-first reading.
    const bool idFirst = item.param2 > 0 && !(isDiamond && item.param1 >= 0);
    const int giftId = static_cast<int>(idFirst ? item.param1 : item.param2);
    return {.icon = GameClientLibRewards::getRewardIconPathAndName(item.giveItemType, giftId, item.name).img,
            .name = item.name,
            .count = idFirst ? item.param2 : item.param1,
            .giftId = giftId,
            .giftType = item.giveItemType};
}

}  // namespace

void QuestIndex::add(PlazaQuest& quest) {
    // A known id gets its pointer replaced and stops here; going on would list the quest twice in
    // its groups. It stays in the groups of its first filing.
    if (!_questMap.insert_or_assign(quest.GetId(), &quest).second) return;
    _questCategroyMap[quest.GetCategoryId()].push_back(quest.GetId());
    _questTypeMap[quest.GetQuestType()].push_back(quest.GetId());
}

PlazaQuest* QuestIndex::find(int questId) const {
    const auto found = _questMap.find(questId);
    // Null for an unknown id. The index holds Weak handles, not the quests themselves, which is
    // why resolve checks each result again.
    return found == _questMap.end() ? nullptr : found->second.get();
}

QuestList QuestIndex::ofCategories(const std::vector<int>& categoryIds) const {
    return resolve(_questCategroyMap, categoryIds);
}

QuestList QuestIndex::ofTypes(const std::vector<QuestType>& types) const {
    return resolve(_questTypeMap, {types.begin(), types.end()});
}

QuestList QuestIndex::resolve(const std::map<int, std::vector<int>>& groups, const std::vector<int>& keys) const {
    QuestList quests;
    for (const int key : keys) {
        const auto group = groups.find(key);
        // A key without quests is skipped, but a key given twice yields its quests twice.
        if (group == groups.end()) continue;
        for (const int questId : group->second)
            if (PlazaQuest* quest = find(questId)) quests.push_back(quest);
    }
    return quests;
}

QuestRewardRecord& PlazaQuestMgr::rewards() { return theHallDataMgr->perLogin<QuestRewardRecord>(); }

void PlazaQuestMgr::reset() {
    // Empties the lobby's index and the set; the game's index stays, and no event is sent.
    _quests = {};
    _unreceivedQuestMap.clear();
}

void PlazaQuestMgr::classifyQuests() {
    for (const auto& [id, quest] : theMyself->GetQuests()) classifySingleQuest(*quest);
    // Sent once after the loop, so listeners refresh once and see the final count.
    announceCount();
}

void PlazaQuestMgr::classifySingleQuest(PlazaQuest& quest) {
    AppErrorChecker::checkQuest(quest, "PlazaQuestMgr:classifySingleQuest");
    _quests.add(quest);
    checkUnreceivQuest(quest);
}

void PlazaQuestMgr::updateQuest(PlazaQuest& quest) {
    AppErrorChecker::checkQuest(quest, "PlazaQuestMgr:updateQuest");
    // Refreshes the pointer of a quest already filed; a new quest enters through
    // classifySingleQuest instead.
    if (getQuestById(quest.GetId())) _quests.add(quest);
    checkUnreceivQuest(quest);
    announceCount();
}

void PlazaQuestMgr::checkUnreceivQuest(const PlazaQuest& quest) {
    if (std::ranges::count(getShowQuestCategoryList(), quest.GetCategoryId()) == 0) return;
    // Tested before completion, so that a claimed quest leaves the set even if it also counts as
    // complete. A quest that is neither leaves the set as it was.
    if (quest.IsRewarded())
        _unreceivedQuestMap.erase(quest.GetId());
    else if (quest.IsComplete())
        _unreceivedQuestMap.insert(quest.GetId());
}

void PlazaQuestMgr::calUnRewardQuestCount() {
    // Starts from nothing, so ids whose category is no longer shown drop out too.
    _unreceivedQuestMap.clear();
    for (const PlazaQuest* quest : getQuestsByCategoryList(getShowQuestCategoryList())) checkUnreceivQuest(*quest);
    announceCount();
}

QuestList PlazaQuestMgr::getQuestsByTypeId(std::optional<QuestType> type) const {
    if (type) return getQuestsByTypeList({*type});
    return getQuestsByTypeList(
        {QUEST_TYPE_LEVEL, QUEST_TYPE_DAILY, QUEST_TYPE_VIP, QUEST_TYPE_MATCH, QUEST_TYPE_HONOR, QUEST_TYPE_ACHIEVE});
}

std::vector<QuestRewardItem> PlazaQuestMgr::getRewardsByQuest(const PlazaQuest* quest) {
    std::vector<QuestRewardItem> rewards;
    // A null quest or one without a package gives an empty list.
    if (const GivePackage* package = quest ? quest->GetGivePkg() : nullptr)
        std::ranges::transform(package->giveItems, std::back_inserter(rewards), toReward);
    return rewards;
}

std::vector<int> PlazaQuestMgr::getShowQuestCategoryList() {
    std::vector<int> ids;
    for (const TaskCategory& category : theConfigMgr->getHallCfg().TaskCfg)
        if (category.showCategory) ids.push_back(category.categoryId);
    return ids;
}

// The room and the lobby share one record of each quest, so the room's user holds those of theMyself.
void PlazaQuestMgr::initGameQuests() {
    // Emptied before the session check, so that without a room or its user no quests of an earlier
    // game remain.
    _gameQuests = {};
    const RoomSession* session = theGameAppRuntime->GetRoomSession();
    if (!session || !session->GetMyself()) return;
    for (const auto& [id, quest] : theMyself->GetQuests()) _gameQuests.add(*quest);
}

}  // namespace qx
