/*
 * Files quest records from the host and from lobby answers into one owned store, with raw-pointer
 * lists by id, type and category laid over it. A record whose id is already held is updated in
 * place, so pointers handed out stay good until reset() empties the store. Changes are announced
 * by E_EVENT_QUEST_STATE_UPDATE, on which views read the lists again. Reward claims go through the
 * micro-service client when it is valid and otherwise through the older form, while the lottery
 * count has no such second way. The timer-quest questions rest on the timer list being sorted by
 * total count.
 */
#include "dravelune/views/task/QuestManager.h"

#include "base/Clock.h"
#include "dravelune/views/GameConfigMgr.h"
#include "dravelune/views/GameData.h"
#include "dravelune/views/GameEvents.h"
#include "dravelune/views/task/MApiModule.h"
#include "hall/config/ConfigMgr.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/mgrs/HallDataMgr.h"
#include "host/ConfigStore.h"
#include "host/Myself.h"

#include <algorithm>
#include <fmt/format.h>

namespace qx::game {
namespace {

constexpr int QUEST_TYPE_ACTIVITY_ANSWER = QUEST_TYPE_ACTIVITY;
constexpr int LAST_RECORDED_TYPE = 5;

}  // namespace

QuestManager::QuestManager() {
    if (theConfigStore) _formBaseUrl = theConfigStore->GetUrl(CONFIG_URL_API_DOMAIN);
}

// Frees the quests, so a caller holding a QuestItem pointer or a QuestList must drop it before
// this runs. The lottery state quest and the table data are kept.
void QuestManager::reset() {
    _owned.clear();
    _quests.clear();
    _questsMap.clear();
    _questListWithType.clear();
    _questListWithCategory.clear();
    _typeRecord.clear();
    _timerQuests.clear();
}

GameUser* QuestManager::roomUser() const { return _gameData ? _gameData->getMyself() : nullptr; }

void QuestManager::postChange() const { postEvent(GameEvents::E_EVENT_QUEST_STATE_UPDATE); }

void QuestManager::requestAllQuests() {
    if (!theMyself) return;
    std::vector<QuestItem> quests;
    for (const auto& [id, quest] : theMyself->GetQuests()) quests.emplace_back(quest);
    responseQuestsWithType(quests, std::nullopt);
}

// Without a type the batch counts as a full set, and types 0 to LAST_RECORDED_TYPE are stamped
// with the time; with a type, that one is.
void QuestManager::responseQuestsWithType(const std::vector<QuestItem>& quests, std::optional<int> questType) {
    for (const QuestItem& quest : quests) insertQuest(quest);
    const UnixTime now = theClock ? theClock->now() : 0;
    if (questType)
        _typeRecord[*questType] = now;
    else
        for (int type = 0; type <= LAST_RECORDED_TYPE; ++type) _typeRecord[type] = now;
    // An activity answer is filed silently. An empty questType compares unequal to it, so a full
    // set does post.
    if (questType != QUEST_TYPE_ACTIVITY_ANSWER) postChange();
}

void QuestManager::responseQuestsWithType(const QxApiResult& answer) {
    std::vector<QuestItem> quests;
    for (const Json& record : answer["Quests"].items()) quests.emplace_back(QuestData::fromJson(record));
    responseQuestsWithType(quests, answer["QuestType"].toInt());
}

// The id decides between update and insert. The type and category lists are filled when an id is
// first seen, which keeps a repeated record from being listed twice.
void QuestManager::insertQuest(QuestItem item) {
    const int id = item.getQuestId();
    QuestItem* held = getQuestById(id);
    if (held) {
        held->updateQuest(item);
    } else {
        // The lists hold plain pointers, so the item lives on the heap: its address stays the same
        // when _owned grows.
        _owned.push_back(std::make_unique<QuestItem>(std::move(item)));
        held = _owned.back().get();
        _questsMap[id] = held;
        _quests.push_back(held);
        _questListWithType[held->getQuestType()].push_back(held);
        _questListWithCategory[held->getCategoryId()].push_back(held);
    }
    if (!isTimerQuest(*held)) return;
    held->setTag(QuestTag::TIMER);
    // One entry per id, although the same quest arrives again with later batches. The ascending
    // order by total count is what getLastTimerTick and getCurTimerQuest rely on.
    if (std::ranges::find(_timerQuests, id) != _timerQuests.end()) return;
    _timerQuests.push_back(id);
    std::ranges::stable_sort(_timerQuests, {},
                             [this](int questId) { return _questsMap[questId]->getTotalEventCount(); });
}

// Progress for an id not held is dropped without an event.
void QuestManager::updateQuestionProgress(int questId, int status, int eventFlag, int count) {
    QuestItem* quest = getQuestById(questId);
    if (!quest) return;
    quest->updateQuestProgress(status, eventFlag, {count});
    postChange();
}

// The new-or-not flag is ignored, since insertQuest finds that out from the id.
void QuestManager::updateQuest(PlazaQuest* quest, bool) {
    if (!quest) return;
    insertQuest(QuestItem(quest));
    postChange();
}

// A missing TaskId reads as -1. For a lottery task the chances are asked for again, and the change
// is posted at once without waiting for that answer.
void QuestManager::responseOneKeyCollect(const QxApiResult& answer) {
    if (isLotteryTask(answer["TaskId"].asInt(-1))) requestLotteryOpportunities();
    postChange();
}

// With no chances left this stays silent unless forced.
void QuestManager::updateLotteryCount(bool force) {
    if (isLotteryStateQuestActive() || force) postChange();
}

void QuestManager::requestLotteryOpportunities() {
    if (!theMApiModule || !theMApiModule->isValidate()) return;
    std::optional<int> lotteryId;
    // The hall's lottery id comes first and the config's is the substitute; with neither, nothing
    // is asked.
    if (theHallDataMgr) lotteryId = MicroServiceApi::lottery().lotteryId;
    if (!lotteryId && theConfigMgr) lotteryId = theConfigMgr->getLotteryJson()["LotteryId"].toInt();
    if (!lotteryId) return;
    const int id = *lotteryId;
    theMApiModule->requestLotteryOpportunities(std::to_string(id),
                                               {this, [this, id](bool ok, const MApiOutput& out) {
                                                    if (!ok || !out.succeeded()) return;
                                                    for (const Json& entry : out.data.items()) {
                                                        if (entry["lottery_id"].asInt(-1) != id) continue;
                                                        // The count is stored before the events go out,
                                                        // because updateLotteryCount and listeners reading
                                                        // the table data need the new number.
                                                        if (_gameData)
                                                            _gameData->setLotteryCount(entry["opportunities"].asInt());
                                                        postEvent(GameEvents::GAME_EVENT_UPDATA_LOTTERYCOUNT,
                                                                  _gameData ? _gameData->getLotteryCount() : 0);
                                                        postEvent(GameEvents::EVENT_STATE_SCENE_ICON);
                                                        updateLotteryCount();
                                                        return;
                                                    }
                                                }});
}

// The callback gets at most one non-null answer, and none when the call failed. Its ok speaks for
// the call alone: a refused claim still arrives with ok true, so the receiver must look into the
// answer as well.
void QuestManager::requestForQuestReward(const QuestItem& quest, bool inPlay, QuestRewardCallback callback) {
    const int questId = quest.getQuestId();
    const std::string scene = inPlay ? "playing" : "free";
    // Captures the id and not the quest, because the answer comes later and reset() may have freed
    // the item by then. Wealth is read when the report is made.
    const auto report = [this, questId, scene] {
        const GameUser* user = roomUser();
        logTaskReward(questId, scene, user ? user->GetWealth() : 0);
    };
    if (theMApiModule && theMApiModule->isValidate()) {
        theMApiModule->requestQuestReward(questId, {this, [callback, report](bool ok, const MApiOutput& out) {
                                                        callback(ok, ok ? &out : nullptr, nullptr);
                                                        if (ok && out.succeeded()) report();
                                                    }});
        return;
    }
    requestLegacyQuestReward(_formBaseUrl, questId, {this, [callback, report](bool ok, const QxApiResult& out) {
                                                         callback(ok, nullptr, ok && out.present() ? &out : nullptr);
                                                         if (ok && out.IsSuccess) report();
                                                     }});
}

QuestItem* QuestManager::getQuestById(int id) const {
    const auto found = _questsMap.find(id);
    return found == _questsMap.end() ? nullptr : found->second;
}

// Returns a copy of the list, so a caller may sort or trim it freely, but the quests in it are the
// shared ones.
QuestList QuestManager::getQuestByCategory(int categoryId) const {
    const auto found = _questListWithCategory.find(categoryId);
    return found == _questListWithCategory.end() ? QuestList{} : found->second;
}

QuestList QuestManager::getQuestByType(int questType) const {
    const auto found = _questListWithType.find(questType);
    return found == _questListWithType.end() ? QuestList{} : found->second;
}

// With the minimum of 60, a QUEST_TYPE_NEW quest with a total of 59 is an ordinary quest and one
// with 60 is a timer quest.
bool QuestManager::isTimerQuest(const QuestItem& quest) {
    return quest.getQuestType() == QUEST_TYPE_NEW && quest.getTotalEventCount() >= TIMER_QUEST_MIN_EVENTS;
}

QuestList QuestManager::getTimerQuests() const {
    QuestList quests;
    // The lookup cannot give null here: insertQuest fills the id map before the timer list, and
    // reset() empties both.
    for (const int id : _timerQuests) quests.push_back(getQuestById(id));
    return quests;
}

// The first accepted and unrewarded quest in ascending order. Completion is not tested, so callers
// that advance the count must check it themselves.
QuestItem* QuestManager::getCurTimerQuest() const {
    for (QuestItem* quest : getTimerQuests())
        if (quest->isAccepted() && !quest->isRewarded()) return quest;
    return nullptr;
}

// The total of the last completed timer quest. With totals 300, 600 and 1200 and the first two
// completed it gives 600; with none completed, 0.
int QuestManager::getLastTimerTick() const {
    int tick = 0;
    for (const QuestItem* quest : getTimerQuests())
        if (quest->isCompleted()) tick = quest->getTotalEventCount();
    return tick;
}

// True near either end of a stretch. Between ticks 300 and 600, a count of 592 has 8 left and 305
// is 5 past the last tick, so both pass; 450 is 150 from each and fails.
bool QuestManager::isTimerQuestActive() const {
    const QuestItem* current = getCurTimerQuest();
    if (!current) return false;
    const bool near = current->getLeftEventCount() <= TIMER_QUEST_NEAR ||
                      current->getCurrentEventCount() - getLastTimerTick() <= TIMER_QUEST_NEAR;
    const GameUser* user = roomUser();
    return near && user && user->InPlay();
}

// A made-up quest with id 0 that is not filed in the lists, so lookups by id or category do not
// find it through here. It is built on first use, and its state is worked out anew from the
// lottery count on each call.
QuestItem& QuestManager::getLotteryStateQuest() {
    if (!_lotteryStateQuest) {
        QuestData record{.QuestId = 0, .Status = QUEST_STATUS_ACCEPT, .Package = std::vector<PackageItem>{}};
        if (theGameConfigMgr) record.Title = theGameConfigMgr->text("TASK_CAN_LOTTERY");
        _lotteryStateQuest = std::make_unique<QuestItem>(std::move(record));
        _lotteryStateQuest->setTag(QuestTag::LOTTERY);
    }
    const bool chances = _gameData && _gameData->getLotteryCount() > 0;
    _lotteryStateQuest->setState(chances ? QUEST_STATUS_SUCCESS : QUEST_STATUS_ACCEPT);
    return *_lotteryStateQuest;
}

bool QuestManager::isLotteryTask(int questId) {
    if (!theGameConfigMgr) return false;
    const auto ids = theGameConfigMgr->lotteryQuests();
    return std::ranges::find(ids, questId) != ids.end();
}

// Keeps the order of the configuration and skips entries whose quest the user does not hold.
QuestList QuestManager::getRecommendQuest() const {
    QuestList quests;
    if (!theGameConfigMgr) return quests;
    for (const RecommendQuest& entry : theGameConfigMgr->recommendQuests())
        if (QuestItem* quest = getQuestById(entry.id)) quests.push_back(quest);
    return quests;
}

QuestItem* QuestManager::getNextRecommendItem() const {
    for (QuestItem* quest : getRecommendQuest())
        if (quest->isAccepted() && !quest->isCompleted()) return quest;
    return nullptr;
}

// Gives the host's record for the quest, looked up by id, rather than the item kept here.
PlazaQuest* QuestManager::getNextRecommendQuest() {
    const QuestItem* quest = getNextRecommendItem();
    return quest && theMyself ? theMyself->findQuest(quest->getQuestId()) : nullptr;
}

// 3725 seconds give 3725 / 3600 = 1 hour, 125 / 60 = 2 minutes and 5 seconds. Pass zero or more,
// as the countdown does by clamping.
std::string QuestManager::getTimeString(int seconds, std::string_view separator) {
    const int hours = seconds / 3600;
    const int minutes = seconds % 3600 / 60;
    std::string text = hours > 0 ? fmt::format("{:02}{}", hours, separator) : std::string();
    return text + fmt::format("{:02}{}{:02}", minutes, separator, seconds % 60);
}

}  // namespace qx::game
