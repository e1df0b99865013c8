/*
 * Answers whether the offer may pop up and whether it is still open, from three sources: the
 * configured quest's state, the player's pay level and the stored time of the last showing.
 * initModule has to run first, because with the quest id at 0 no quest is looked up and the three
 * quest questions all answer false. makePoped stores the showing time under the key that popedTime
 * reads, and isRecent judges that time, so isActive needs both an open quest and a recent showing.
 */
#include "plugin/qxPluginSurprisedRecharge/SurprisedRechargeModule.h"

#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/HallConstants.h"
#include "hall/config/HallRecords.h"
#include "hall/mgrs/PlazaQuestMgr.h"
#include "host/PlazaQuest.h"

namespace qx {

namespace {

constexpr int DAY_TURNS_AT_HOUR = 5;

}  // namespace

void SurprisedRechargeModule::initModule() {
    if (std::exchange(_initialised, true)) return;
    configure(GameClientLibUtil::readJsonToTable(std::string(RES) + "config/config.json"));
}

const PlazaQuest* SurprisedRechargeModule::quest() const {
    return _questId ? thePlazaQuestMgr->getQuestById(_questId) : nullptr;
}

bool SurprisedRechargeModule::isQuestProcessing() const {
    const PlazaQuest* found = quest();
    return found && found->GetStatus() == QUEST_STATUS_ACCEPT && !found->IsComplete() && !found->IsRewarded();
}

bool SurprisedRechargeModule::isQuestComplete() const {
    const PlazaQuest* found = quest();
    return found && found->IsComplete();
}

bool SurprisedRechargeModule::isQuestFinished() const {
    const PlazaQuest* found = quest();
    return found && found->IsRewarded();
}

// Only once the labels have come; before, a player counts as one who has paid nothing.
int SurprisedRechargeModule::payLevel() {
    if (!GameClientLibUtil::getUserLabels().finished) return 0;
    return static_cast<int>(GameClientLibUtil::getUserLabelNumber(HallConstants::UE_PAY_LVL).value_or(0));
}

bool SurprisedRechargeModule::isNeedPop() const { return isQuestProcessing() && payLevel() <= MOST_PAY_LEVEL; }

bool SurprisedRechargeModule::isActive() const {
    return (isQuestProcessing() || (isQuestComplete() && !isQuestFinished())) && isPoped();
}

UnixTime SurprisedRechargeModule::popedTime() {
    return theConfigMgr->getUserPluginCfg().GetInt64Default(POPED_TIME_KEY, 0);
}

void SurprisedRechargeModule::makePoped() const {
    Config& store = theConfigMgr->getUserPluginCfg();
    store.SetInt(POPED_TIME_KEY, theClock->now());
    store.Save();
}

// The lower limit matters before 05:00: at Wednesday 03:00 the turn is Wednesday 05:00, so a
// showing on Tuesday at 04:00, though only 23 hours old, is not later than Tuesday 05:00 and no
// longer counts.
bool SurprisedRechargeModule::isRecent(UnixTime shown, UnixTime now) {
    if (now - shown >= SECONDS_PER_DAY) return false;
    LocalTime turn = toLocalTime(now);
    turn.hour = DAY_TURNS_AT_HOUR;
    turn.minute = 0;
    turn.second = 0;
    const UnixTime todayTurn = toUnixTime(turn);
    return shown > todayTurn - SECONDS_PER_DAY && shown <= todayTurn + SECONDS_PER_DAY;
}

// The bound drops to each chosen price, so 30, 6, 6, 12 picks 30 and then the first 6. An empty
// list, or prices all at 1000 or above, gives nullopt.
std::optional<RechargeItem> SurprisedRechargeModule::cheapest(const RechargeList& packages) {
    std::optional<RechargeItem> choice;
    double bound = PRICE_BOUND;
    for (const RechargeItem& package : packages) {
        if (package.price >= bound) continue;
        choice = package;
        bound = package.price;
    }
    return choice;
}

std::optional<RechargeItem> SurprisedRechargeModule::getRecommendRecharge() const {
    return cheapest(theConfigMgr->getVCJson());
}

}  // namespace qx
