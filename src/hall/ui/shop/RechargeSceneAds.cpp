// The shop's advert box: on the item, dress-up and table-scene tabs a watched advert advances the tab's quest, the
// claimed quest brings a free draw of the tab's lottery, and the box shows whether a draw or an advert is left today.
#include "apisdk/GivePkgItem.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ConfigMgr.h"
#include "hall/core/AppAds.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/mgrs/PlazaQuestMgr.h"
#include "hall/ui/common/ReceiveRewardsLayer.h"
#include "hall/ui/shop/RechargeScene.h"
#include "host/PlazaQuest.h"
#include "host/PlazaSession.h"

namespace qx {

using namespace HallConstants;

namespace {

constexpr const char* BOX_SKELETON = "animation/spine/shopAds/box.json";
constexpr const char* NO_CHANCE_IDLE = "idle_1";
constexpr const char* CHANCE_IDLE = "idle_2";
constexpr const char* OPEN = "idle_3";
constexpr const char* TOMORROW_BUTTON = "images/RechargeFull3/btn_tommor.png";
constexpr const char* ADVERT_BUTTON = "images/RechargeFull3/btn_ads.png";
constexpr const char* DAILY_LIMIT = "您今日看视频免费获得道具次数已满，明日再试试吧";
constexpr double FOLLOW_UP_DELAY = 0.1;

struct AdsTab {
    ShopPanel panel;
    const char* button;
    const char* questKey;
    const char* lotteryKey;
    const char* picture;
};

// Ties each advert tab to its button, to the two keys under which the lottery configuration holds
// its quest and lottery ids, and to the middle part of its picture's file name.
constexpr AdsTab ADS_TABS[] = {
    {SHOP_ITEM, "tab_item", "ShopItemLotteryQuestId", "ShopItemLotteryId", "item"},
    {SHOP_DRESSUP, "tab_dressup", "ShopDressUpLotteryQuestId", "ShopDressUpLotteryId", "dress"},
    {SHOP_SCENE, "tab_scene", "ShopSceneLotteryQuestId", "ShopSceneLotteryId", "scene"},
};

// Null means that the tab has no advert; getItemAdsInfo then returns quest id 0, which hides the
// box.
const AdsTab* adsTabOf(ShopPanel panel) {
    for (const AdsTab& tab : ADS_TABS)
        if (tab.panel == panel) return &tab;
    return nullptr;
}

int configured(const char* key) { return theConfigMgr->getLotteryJson()[key].asInt(); }

}  // namespace

RechargeScene::AdsInfo RechargeScene::getItemAdsInfo(ShopPanel tab) const {
    const AdsTab* ads = adsTabOf(tab);
    if (!ads) return {};
    AdsInfo info{.questId = configured(ads->questKey),
                 .lotteryId = configured(ads->lotteryKey),
                 .imgTipName = ads->picture,
                 .opportunities = 0};
    if (_chanceCounts) {
        // Once counts have arrived, a missing lottery gives no value instead of 0. With counts {7:
        // 2}, lottery 7 has 2 draws and lottery 8 has none listed.
        const auto count = _chanceCounts->find(info.lotteryId);
        info.opportunities = count == _chanceCounts->end() ? std::nullopt : std::optional(count->second);
    }
    const auto rewarded = _adsRewarded.find(info.questId);
    // A quest that was never recorded counts as rewarded, so it offers nothing to claim.
    info.isReward = rewarded == _adsRewarded.end() || rewarded->second;
    return info;
}

// The three lotteries are asked for together, whichever of their tabs the shop shows.
void RechargeScene::inItAdsModule() {
    std::vector<int> lotteries;
    for (const AdsTab& tab : ADS_TABS) {
        const int questId = configured(tab.questKey);
        const PlazaQuest* quest = isPresent(tab.panel) ? thePlazaQuestMgr->getQuestById(questId) : nullptr;
        // A missing quest or an absent tab is recorded as rewarded, which keeps the free badge
        // from promising a reward that cannot be earned.
        _adsRewarded[questId] = !quest || quest->IsRewarded();
        lotteries.push_back(configured(tab.lotteryKey));
    }
    theMicroServiceApi->requestLotteryOpportunities(lotteries);
    updateAdsCtrlState();
}

void RechargeScene::onAdsChances(bool ok, const MApiOutput& answer) {
    // A failed answer leaves the earlier counts in place.
    if (!ok || !answer.succeeded()) return;
    std::map<int, std::int64_t> counts;
    for (const Json& entry : answer.data.items())
        counts[entry["lottery_id"].asInt()] = entry["opportunities"].asInt64();
    // The whole table is replaced, so a lottery that the new answer does not list loses its former
    // count.
    _chanceCounts = std::move(counts);
    updateAdsCtrlState();
}

void RechargeScene::updateAdsCtrlState() {
    if (!_adsSupported) return;
    const AdsInfo info = getItemAdsInfo();
    const bool boxed = info.questId != 0;
    setShown("ads_panel", boxed);
    setShown("role_node", !boxed);
    if (boxed) {
        child<ImageView>("ads_panel/ads_type_img")->setPicture("images/RechargeFull3/img_ads_" + info.imgTipName + ".png");
        // An unlisted lottery has no value, and comparing that with 0 is false, so it keeps the
        // advert button. A rewarded quest with a count of 0 gives the button for tomorrow.
        const bool doneToday = info.isReward && info.opportunities == 0;
        child<Button>("ads_panel/ads_play_btn")->setPicture(doneToday ? TOMORROW_BUTTON : ADVERT_BUTTON);
        // The box is loaded when first needed and then reused for the other advert tabs.
        if (!_adsBox) {
            _adsBox = loadLayout(BOX_SKELETON);
            child("ads_panel/ads_box_node")->addChild(_adsBox);
        }
        // An idle loop started now would cut off the opening animation; onAdsDraw calls this
        // method again when that has ended.
        if (!_adsBoxOpening) _adsBox->loop(doneToday ? NO_CHANCE_IDLE : CHANCE_IDLE);
    }
    // The free badges are set for the offered advert tabs, whichever tab is shown. A tab is marked
    // while its quest is unrewarded or a draw is left; here an unlisted lottery counts as 0 draws.
    for (const AdsTab& tab : ADS_TABS) {
        if (!isPresent(tab.panel)) continue;
        const AdsInfo ads = getItemAdsInfo(tab.panel);
        setShown(std::string(tab.button) + "/free_img", !ads.isReward || ads.opportunities.value_or(0) > 0);
    }
}

// Takes the nearest step to a prize: a draw that is left, then the reward of a completed quest,
// and an advert only when neither is there. With 1 draw left the tap draws at once, even if the
// quest is still open.
void RechargeScene::onPlayAdsBtnClick() {
    const AdsInfo info = getItemAdsInfo();
    if (info.opportunities.value_or(0) > 0) return theMicroServiceApi->requestLottery(info.lotteryId);
    const PlazaQuest* quest = thePlazaQuestMgr->getQuestById(info.questId);
    if (quest && quest->IsComplete() && !quest->IsRewarded()) {
        theMicroServiceApi->requestQuestReward(info.questId);
        return;
    }
    // One advert plays at a time; afterAdvert clears the flag, whatever the result.
    if (_adsPlaying) return;
    _adsPlaying = true;
    AppAds::playAds(kAdsTypeIncentive, {this, [this](PlayResult result) { afterAdvert(result); }});
}

void RechargeScene::afterAdvert(PlayResult result) {
    _adsPlaying = false;
    if (result != kPointsSpendSucceed) {
        if (const std::string_view text = AppAds::PlayResultErrMsg(result); !text.empty()) showToast(text);
        return;
    }
    // The quest is that of the tab shown when the advert ends, which need not be the tab where it
    // was started.
    const int questId = getItemAdsInfo().questId;
    const PlazaQuest* quest = thePlazaQuestMgr->getQuestById(questId);
    if (!quest) return;
    // An unfinished quest is advanced here, and the chain goes on in onAdsQuestProgress when the
    // progress event arrives.
    if (!quest->IsComplete()) return thePlazaSession->SendQuestShareWechat(questId);
    if (!quest->IsRewarded()) {
        theMicroServiceApi->requestQuestReward(questId);
        return;
    }
    showToast(DAILY_LIMIT);
}

// Only the shown tab's quest goes on: a chain left on another tab waits until that tab is shown and tapped again.
void RechargeScene::onAdsQuestProgress(const PlazaQuest* quest) {
    const AdsInfo info = getItemAdsInfo();
    if (!quest || info.questId == 0 || quest->GetId() != info.questId) return;
    // The reward is tested before completion, because a rewarded quest may still report itself
    // complete and would then be claimed again. A completed quest is claimed, its rewarded update
    // asks for the draw, and onAdsDraw shows the prize.
    if (quest->IsRewarded()) {
        _adsRewarded[info.questId] = true;
        // The id is copied before the delay, so a change of tab within that 0.1 second does not
        // redirect the draw.
        const int lotteryId = info.lotteryId;
        after(FOLLOW_UP_DELAY, [lotteryId] { theMicroServiceApi->requestLottery(lotteryId); });
    } else if (quest->IsComplete()) {
        const int questId = info.questId;
        after(FOLLOW_UP_DELAY, [questId] { theMicroServiceApi->requestQuestReward(questId); });
    }
}

void RechargeScene::onAdsDraw(bool ok, const MApiOutput& answer) {
    if (!ok || !answer.succeeded()) return;
    const auto gifts = GivePkgItem::listFromJson(answer.data["givepkg_items"]);
    ReceiveRewardsLayer::show(GameClientLibUtil::parsePackageItems(gifts));
    if (_adsBox) {
        // The flag is set before the update at the end of this method, which would otherwise
        // replace the opening with an idle loop. When the animation's duration has passed, the
        // flag is cleared and the idle loop is chosen by the new count.
        _adsBoxOpening = true;
        _adsBox->play(OPEN);
        after(_adsBox->duration(OPEN), [this] {
            _adsBoxOpening = false;
            updateAdsCtrlState();
        });
    }
    // A draw may be answered before any counts have arrived, so the table is created if needed.
    // The answer carries the draws that remain, and the count is stored as given instead of being
    // reduced by one.
    if (!_chanceCounts) _chanceCounts.emplace();
    (*_chanceCounts)[answer.data["lottery_id"].asInt()] = answer.data["opportunities"].asInt64();
    updateAdsCtrlState();
}

}  // namespace qx
