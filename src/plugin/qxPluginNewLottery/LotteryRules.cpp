/*
 * Registers the ways to earn lottery chances and the rule texts under the names by which they are
 * looked up. The advert way goes from watchAdvert through the player's result to afterAdvert,
 * which reports the quest to the lobby server.
 */
#include "plugin/qxPluginNewLottery/LotteryRules.h"

#include "engine/FileUtils.h"
#include "engine/Route.h"
#include "hall/core/AppAds.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/core/QxClientLogic.h"
#include "hall/mgrs/PlazaQuestMgr.h"
#include "hall/ui/common/ToastLayer.h"
#include "host/PlazaQuest.h"
#include "host/PlazaSession.h"
#include "plugin/qxPluginNewLottery/NewLotteryLayer.h"

namespace qx {

namespace {

constexpr const char* QUICK_GAME = "rodive://goto_game?gameid=230";
constexpr const char* ADVERT_LIMIT = "您今日看视频获得福袋次数已满2次，明日再试试吧";

constexpr std::pair<const char*, const char*> RULE_TEXTS[] = {{NORMAL_RULE, "lottery/rule.txt"},
                                                              {COLLECTION_RULE, "lottery/collection_rule.txt"},
                                                              {SURPRISED_RULE, "lottery/surprised_rule.txt"}};

void quickGame(const LotteryApproach&, const Owner*) { theQxClientLogic->processAppUrl(QUICK_GAME); }

// A watched advert makes the lobby server count the quest's event, while the quest can still be done today.
void afterAdvert(int questId, PlayResult result) {
    if (result != kPointsSpendSucceed) {
        // Some results have no message, and then the player sees no toast.
        if (const std::string_view text = AppAds::PlayResultErrMsg(result); !text.empty()) ToastLayer::show(text);
        return;
    }
    // The quest is looked up afresh because it may have gone or changed while the advert played.
    const PlazaQuest* quest = thePlazaQuestMgr->getQuestById(questId);
    if (!quest) return;
    if (quest->GetMaxRepeatTimes() != 0 && quest->GetMaxRepeatTimes() >= quest->GetTimesAccepte() &&
        !quest->IsRewarded())
        return thePlazaSession->SendQuestShareWechat(questId);
    ToastLayer::show(ADVERT_LIMIT);
}

// A quest already complete is claimed without an advert.
void watchAdvert(const LotteryApproach& approachInfo, const Owner* owner) {
    // A way without a quest gets id 0; if no quest is found, the advert still plays and
    // afterAdvert ends quietly.
    const int questId = approachInfo.questId.value_or(0);
    const PlazaQuest* quest = thePlazaQuestMgr->getQuestById(questId);
    if (quest && quest->IsComplete() && !quest->IsRewarded()) {
        theMicroServiceApi->requestQuestReward(questId);
        return;
    }
    // The id is captured by value, since the approach is only a reference that may be gone when
    // the result comes; the owner bounds the wait.
    AppAds::playAds(kAdsTypeIncentive, {owner, [questId](PlayResult result) { afterAdvert(questId, result); }});
}

}  // namespace

void registerLotteryRules() {
    // The name is APPROACH_RULE_PREFIX followed by the way's id, so a new way needs its own number
    // here.
    theModules->add<LotteryApproachRule>("lottery.approach_rule_1", LotteryApproachRule{quickGame});
    theModules->add<LotteryApproachRule>("lottery.approach_rule_2", LotteryApproachRule{watchAdvert});
    for (const auto& [name, file] : RULE_TEXTS)
        theModules->add<LotteryRuleText>(name, [path = std::string(file)] {
            // The file is read at each request, not at registration; an unreadable one gives an
            // empty text.
            return theFileUtils->read(path).value_or("");
        });
}

}  // namespace qx
