/*
 * Offers two share buttons and reports a successful share to the session for the configured quest.
 * The result of a share does not itself bring the reward: a quest update event does, and its
 * listener marks the quest rewarded and opens the rewards dialog. The _rewarded flag links the two
 * paths, since it stops both further reports and a second celebration.
 */
#include "hall/ui/contact/DailyShareLayer.h"

#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ConfigMgr.h"
#include "hall/core/AppShare.h"
#include "hall/mgrs/AnalyticsHelper.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/PlazaQuestMgr.h"
#include "hall/ui/common/ReceiveRewardsLayer.h"
#include "host/PlazaQuest.h"
#include "host/PlazaSession.h"

namespace qx {

namespace {

constexpr int WEALTH_REWARD_TYPE = 0;

}  // namespace

void DailyShareLayer::onInit() {
    setName(NAME);
    _questId = theConfigMgr->getHallCfg().DailyShareTaskId;
    const PlazaQuest* quest = thePlazaQuestMgr->getQuestById(_questId);
    // A quest that is not found counts as rewarded, so the dialog still shares but neither reports
    // to the session nor celebrates.
    _rewarded = !quest || quest->IsRewarded();
}

void DailyShareLayer::onLinkBtnCallBack() {
    closeOnTapOutside("bg_img");
    onClick("close_btn", [this] { onClose(); });
    onClick("wechat_btn", [this] { share(SharePlatform::Friend); });
    onClick("wechat_moments_btn", [this] { share(SharePlatform::Moments); });
}

void DailyShareLayer::onEnter() {
    listen(HallEventType::EVENT_QUEST_UPDATE_PROGRESS, [this](PlazaQuest* quest) {
        // Updates of other quests and of one not yet rewarded pass by; the _rewarded test lets a
        // repeated update open no second celebration.
        if (!quest || quest->GetId() != _questId || !quest->IsRewarded() || _rewarded) return;
        _rewarded = true;
        // What the quest paid; the usual share reward only when its package is not known here.
        RewardList rewards;
        for (const QuestRewardItem& item : PlazaQuestMgr::getRewardsByQuest(quest))
            GameClientLibUtil::rewardConfig(rewards, item.count, item.icon, item.name);
        if (rewards.empty()) {
            const RewardIcon icon = GameClientLibUtil::getRewardIconPathAndName(WEALTH_REWARD_TYPE);
            GameClientLibUtil::rewardConfig(rewards, SHOWN_REWARD, icon.img, icon.name);
        }
        ReceiveRewardsLayer::show(std::move(rewards));
    });
    showEnterAnimation(_rootNode);
}

void DailyShareLayer::share(SharePlatform platform) {
    _lastShare = theConfigMgr->getHallCfg().getChannelShareInfo().share.toShareInfo(platform);
    // The server time at the tap serves as the id under which both the showing and the outcome of
    // this share are logged.
    _shareId = GameClientLibUtil::getServerTime();
    theAnalyticsHelper->logShareShow(_shareId, _lastShare.title, true, platform);
    // The result comes back through a callback, so onShared reads the share's title and platform
    // from _lastShare.
    AppShare::share(_lastShare, {this, [this](ShareResult result) { onShared(result); }});
}

// Each success before the quest is known to be rewarded counts again.
void DailyShareLayer::onShared(ShareResult result) {
    showToast(AppShare::resultText(result));
    // Only success is reported to the session, while the toast and the log cover every result.
    if (result == kShareSuccess && !_rewarded) thePlazaSession->SendQuestShareWechat(_questId);
    theAnalyticsHelper->logShareOut(_shareId, _lastShare.title, _lastShare.platform, result);
}

}  // namespace qx
