/*
 * Hands out a relief claim and offers a quick purchase beside it. The relief record is copied at
 * construction; it fixes the claim's number and whether an advert is needed, and without claims
 * left the dialog removes itself on entering. A claim goes out directly, after a successful share
 * or after a watched advert, and its answer comes back as an event that shows the reward and
 * closes. A claim made after a share waits for the quest's update instead, so that both rewards
 * are shown together. The quick purchase spends VC at once or first tops up the shortfall and buys
 * when the gold changes.
 */
#include "hall/ui/shop/GetReliefLayer.h"

#include "base/Text.h"
#include "engine/FileUtils.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/HallConstants.h"
#include "hall/config/MSApiError.h"
#include "hall/core/AppAds.h"
#include "hall/core/AppShare.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/mgrs/AnalyticsHelper.h"
#include "hall/mgrs/HallCacheMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/mgrs/PlazaQuestMgr.h"
#include "hall/ui/common/PayResultHandler.h"
#include "hall/ui/common/ReceiveRewardsLayer.h"
#include "host/MessageBoxLayer.h"
#include "host/Myself.h"
#include "host/PlazaQuest.h"
#include "host/PlazaSession.h"

#include <algorithm>

namespace qx {

using namespace HallEventType;

namespace {

constexpr const char* VC_PRICE_TYPE = "gold";

// The highest payment up to which each package of the list, from the cheapest, is offered.
constexpr double QUICK_PURCHASE_STEPS[] = {3, 12, 30};

}  // namespace

// _record is a copy and stays as it was when the dialog opened, while claim() and reliefReward()
// look at the shared record first, which may have been refreshed since.
GetReliefLayer::GetReliefLayer(std::optional<bool> happyBeanRoom, Color color)
    : DialogBase(RESOURCE_FILENAME, color), _happyBeanRoom(happyBeanRoom.value_or(theConfigMgr->playsWithHappyBeans())),
      _record(MicroServiceApi::relief().reliefWealthInfo) {}

// The number of steps strictly exceeded is the index into the sorted list: paid 10 exceeds only 3
// and gives the second cheapest, while exactly 3 still gives the cheapest. A missing payment
// counts as 0.
std::optional<RechargeItem> GetReliefLayer::pickQuickPurchase(RechargeList packages, std::optional<double> maxPaid) {
    // The list is taken by value, so sorting leaves the caller's order alone. Packages of equal
    // price keep their configured order.
    std::ranges::stable_sort(packages, {}, &RechargeItem::price);
    const double paid = maxPaid.value_or(0);
    const auto position = static_cast<std::size_t>(
        std::ranges::count_if(QUICK_PURCHASE_STEPS, [paid](double step) { return paid > step; }));
    // A payment of 35 exceeds all three steps and asks for the fourth package; with only three
    // there is no offer, and the buy button is hidden.
    if (position >= packages.size()) return {};
    return packages[position];
}

void GetReliefLayer::onInit() { setName(NAME); }

void GetReliefLayer::onMemberAsigned() {
    _quickPurchase =
        pickQuickPurchase(theConfigMgr->getChannelRecharge(theConfigMgr->getBrokeRechargeJson(_happyBeanRoom)),
                          GameClientLibUtil::getUserLabelNumber(HallConstants::UE_MAX_PAY));
    if (!_record) return;
    std::string tip = child<Text>("bg_img/tip_text")->text();
    // A beans room's relief is counted in beans, and its tip says so.
    const RewardIcon currency =
        GameClientLibUtil::getRewardIconPathAndName(_happyBeanRoom ? GIVE_ITEM_TYPE_HB : GIVE_ITEM_TYPE_WEALTH);
    tip = text::replaceAll(tip, "$item$", currency.name);
    tip = text::replaceAll(tip, "$relief$", std::to_string(_record->Wealth));
    setText("bg_img/tip_text", text::replaceAll(tip, "$count$", std::to_string(_record->CurrentCount)));
    setShown("bg_img/share_panel", theConfigMgr->GetBoolConfig(CONFIG_BOOL_SHOW_APP_SHARE));
    if (_happyBeanRoom) {
        child<ImageView>("bg_img/share_panel/share_tip_img")->setPicture(HAPPY_BEAN_SHARE_TIP);
        child<ImageView>("bg_img/title_node/chest_img")->setPicture(HAPPY_BEAN_CHEST);
    }
    if (_quickPurchase && theFileUtils->isFileExist(_quickPurchase->bntIcon))
        child<Button>("bg_img/buy_btn")->setPictures(_quickPurchase->bntIcon);
    setShown("bg_img/buy_btn", _quickPurchase.has_value());
    // With 3 claims in total and 3 left this is claim 1; with 1 left it is claim 3. shareQuest()
    // uses the number to find its quest.
    _claimNumber = _record->TotalCount - _record->CurrentCount + 1;
    // The test is for equality: with AdsRewardCount 1, only the claim made when one is left needs
    // the advert.
    _advertMode = _record->CurrentCount == _record->AdsRewardCount;
    if (_advertMode) {
        // This has to follow the config switch above, which may have shown the panel. An advert
        // claim offers no share.
        setShown("bg_img/share_panel", false);
        child<Button>("bg_img/claim_btn")->setPictures(ADVERT_CLAIM_IMAGE);
        setShown("bg_img/claim_btn/claim_text_img", false);
    }
}

void GetReliefLayer::onLinkBtnCallBack() {
    onClick("bg_img/close_btn", [this] { onClose(); });
    onClick("bg_img/claim_btn", [this] { onClaimClicked(); });
    onClick("bg_img/buy_btn", [this] { onQuickPurchase(); });
    // The whole panel toggles the mark, not just the small box.
    onClick("bg_img/share_panel", [this] {
        auto* mark = child<CheckBox>("bg_img/share_panel/share_check");
        mark->setSelected(!mark->isSelected());
    });
}

void GetReliefLayer::registEvent() {
    listen(EVENT_RELIEF_GET, [this](bool ok, const MApiOutput& output) { onClaimAnswer(ok, output); });
    listen(EVENT_SHOPPING_IN_MALL,
           [this](bool ok, const MApiOutput& output, const RequestInfo& info) { onShoppingInMall(ok, output, info); });
    listen(EVENT_IAP_PLUGIN_CALL_BACK, [this](PayResultCode code, const PayMessage& message, PayPlugin* plugin,
                                              std::optional<int>) { onPayResult(code, message, plugin); });
    listen(EVENT_USER_UPDATE, [this] {
        // Gold changes for many reasons, so only one that arrives while a top-up is awaited leads
        // to the purchase. The flag is cleared before buy(), so a second update cannot buy twice.
        if (!_paying || !theMyself->IsFieldUpdate(USER_FIELD_GOLD)) return;
        _paying = false;
        buy();
    });
    listen(EVENT_QUEST_UPDATE_PROGRESS, [this](PlazaQuest* quest, bool) { onQuestUpdate(quest); });
}

void GetReliefLayer::onEnter() {
    // Nothing is known of today's claims, or none is left: there is nothing to offer.
    if (!_record || _record->CurrentCount <= 0) return removeFromParent();
    showEnterAnimation(child("bg_img"));
    // The animated nodes are optional: a node that is not a Layout is simply left still.
    if (auto* title = dynamic_cast<Layout*>(child("bg_img/title_node"))) title->play("open");
    if (auto* glow = dynamic_cast<Layout*>(child("bg_img/deco_node"))) glow->loop("shine");
    theAnalyticsHelper->logOpenRelief(theHallCacheMgr->getReliefEnter());
}

void GetReliefLayer::onExit() {
    theHallEventMgr->sendUiHandler(EVENT_RELIEF_LAYER_CLOSE);
    // The entry name has been logged in onEnter() and is cleared here, so that it does not stick
    // to the next opening.
    theHallCacheMgr->setReliefEnter({});
}

void GetReliefLayer::onClose() {
    // Several answers can each ask to close; the check keeps it to one refresh of the relief
    // record and one dismissal.
    if (isClosing()) return;
    theMicroServiceApi->requestReliefInfo();
    dismiss();
}

void GetReliefLayer::onClaimClicked() {
    if (_advertMode) {
        AppAds::playAds(kAdsTypeIncentive, {this, [this](PlayResult result) {
                                                if (result == kPointsSpendSucceed) {
                                                    // A share made earlier must not count for this
                                                    // claim, or its answer would wait for a quest update
                                                    // instead of showing the reward.
                                                    _shareClaim = false;
                                                    return claim();
                                                }
                                                if (const auto words = AppAds::PlayResultErrMsg(result); !words.empty())
                                                    showToast(std::string(words));
                                            }});
        return;
    }
    if (child("bg_img/share_panel")->isVisible() && child<CheckBox>("bg_img/share_panel/share_check")->isSelected())
        return share();
    _shareClaim = false;
    claim();
}

void GetReliefLayer::share() {
    const ShareInfo info = theConfigMgr->getHallCfg().getChannelShareInfo().share.toShareInfo(SharePlatform::Friend);
    // The server time serves as the share's id and is kept with the title, so that the result
    // logged in onShared() matches the showing logged here.
    _shareId = GameClientLibUtil::getServerTime();
    _shareTitle = info.title;
    theAnalyticsHelper->logShareShow(_shareId, _shareTitle, false, info.platform);
    AppShare::share(info, {this, [this](ShareResult result) { onShared(result); }});
}

// Claim 2 takes the second id of the list for the room's currency. A claim beyond the list, or a
// number below 1, has no quest.
std::optional<int> GetReliefLayer::shareQuest() const {
    const HallCfg& cfg = theConfigMgr->getHallCfg();
    const std::vector<int>& quests = _happyBeanRoom ? cfg.ReliefHBShareTaskId : cfg.ReliefShareTaskId;
    if (_claimNumber < 1 || _claimNumber > std::ssize(quests)) return {};
    return quests[_claimNumber - 1];
}

void GetReliefLayer::onShared(ShareResult result) {
    showToast(AppShare::resultText(result));
    theAnalyticsHelper->logShareOut(_shareId, _shareTitle, SharePlatform::Friend, result);
    if (result != kShareSuccess) return;
    // Without a share quest for this claim the share earns nothing, and the claim is made as a plain one.
    _shareClaim = shareQuest().has_value();
    claim();
}

void GetReliefLayer::claim(std::optional<int> ruleId) {
    // One claim at a time: further taps are dropped until the answer or the guard's timer clears
    // the flag.
    if (_requesting) return;
    _requesting = true;
    const int serial = ++_claimSerial;
    // The timer clears the flag only if its own claim is still the latest. If claim 1 is answered
    // after 5 seconds and claim 2 starts at 10, the timer of claim 1 fires at 20, sees serial 2
    // and leaves the flag set.
    after(CLAIM_GUARD_SECONDS, [this, serial] { _requesting = _requesting && serial != _claimSerial; });
    const auto& record = MicroServiceApi::relief().reliefWealthInfo;
    const bool advert = record && record->CurrentCount == record->AdsRewardCount;
    theMicroServiceApi->requestGetRelief({}, ruleId, advert);
}

RewardConfigItem GetReliefLayer::reliefReward() const {
    const RewardIcon icon =
        GameClientLibUtil::getRewardIconPathAndName(_happyBeanRoom ? GIVE_ITEM_TYPE_HB : GIVE_ITEM_TYPE_WEALTH);
    const auto& record = MicroServiceApi::relief().reliefWealthInfo;
    // The shared record wins when present. The fallback relies on _record, which is set in a
    // dialog that got past onEnter().
    return {.wealth = (record ? *record : *_record).ReliefWealth, .img = icon.img, .name = icon.name};
}

void GetReliefLayer::onClaimAnswer(bool ok, const MApiOutput& output) {
    _requesting = false;
    if (ok && output.succeeded()) {
        // Nothing is shown and the dialog stays open: the quest is reported first, and
        // onQuestUpdate() shows the relief with the quest's gifts. The dereference relies on
        // onShared() having found a quest before it set _shareClaim.
        if (_shareClaim) return thePlazaSession->SendQuestShareWechat(*shareQuest());
        ReceiveRewardsLayer::show({reliefReward()});
        return onClose();
    }
    if (ok && output.code == MSApiError::RELIEF_ARISTOCRAT_FROZEN) {
        // The claim is repeated with the configured rule id. It passes the guard in claim() only
        // because _requesting was cleared at the top.
        claim(theConfigMgr->getHallCfg().ReliefRuleId);
        return onClose();
    }
    showToast(MicroServiceApi::getErrorMsg(output));
    onClose();
}

void GetReliefLayer::onQuestUpdate(const PlazaQuest* quest) {
    const auto wanted = shareQuest();
    // Updates of other quests or without a reward are ignored, and a repeated update of the wanted
    // one must not show the rewards twice.
    if (!quest || !wanted || quest->GetId() != *wanted || !quest->IsRewarded() || _questRewardShown) return;
    _questRewardShown = true;
    RewardList rewards;
    for (const QuestRewardItem& gift : PlazaQuestMgr::getRewardsByQuest(quest)) {
        const RewardIcon icon = GameClientLibUtil::getRewardIconPathAndName(gift.giftType, gift.giftId, gift.name);
        rewards.push_back({.wealth = gift.count, .img = icon.img, .name = icon.name});
    }
    // The relief joins the quest's gifts here because the answer to a shared claim showed no
    // reward of its own.
    rewards.push_back(reliefReward());
    ReceiveRewardsLayer::show(rewards);
    onClose();
}

void GetReliefLayer::onQuickPurchase() {
    if (!_quickPurchase || !_quickPurchase->vc) return;
    if (theMyself->GetGold() >= *_quickPurchase->vc) return buy();
    _paying = true;
    // Only the shortfall is topped up: a price of 60 with 45 in hand asks for 15. The purchase
    // follows from the EVENT_USER_UPDATE listener.
    GameClientLibUtil::fastRechargeVc(*_quickPurchase->vc - theMyself->GetGold());
}

// _quickPurchase must be set. Both callers keep to this: the tap checks it, and _paying is raised
// only after that check.
void GetReliefLayer::buy() {
    _mallRequestId = theMicroServiceApi->requestShoppingInMall({.mallItemId = _quickPurchase->id,
                                                                .mallInstId = theConfigMgr->getMallInstantId(),
                                                                .priceType = VC_PRICE_TYPE,
                                                                .count = 1});
    theAnalyticsHelper->logVcoinPackClick(_quickPurchase->id);
}

void GetReliefLayer::onShoppingInMall(bool ok, const MApiOutput& output, const RequestInfo& info) {
    // The event reports mall purchases in general, so the request id picks out the answer to this
    // dialog's own.
    if (info.requestId != _mallRequestId || !_quickPurchase) return;
    const int vc = _quickPurchase->vc.value_or(0);
    // A request that failed outright gets the general message and is not logged as a result; a
    // refusal in the answer is logged with its code below.
    if (!ok) return void(MessageBoxLayer::show(ClientString::STRING_EXCHANGE_WEALTH_ERROR));
    theAnalyticsHelper->logVcoinPackPayResult(_quickPurchase->id, vc, output.succeeded(), output.code.value_or(0));
    if (!output.succeeded()) {
        return void(
            MessageBoxLayer::show(MicroServiceApi::getErrorMsg(output, ClientString::STRING_EXCHANGE_WEALTH_ERROR)));
    }
    showToast(ClientString::STRING_EXCHANGE_SUCCEED);
    // The relief's icon and name are borrowed for the room's currency, and only the amount is
    // replaced. Widening vc first keeps the product from overflowing an int.
    RewardConfigItem bought = reliefReward();
    bought.wealth = std::int64_t{vc} * SCORE_PER_VC;
    ReceiveRewardsLayer::show({bought});
    onClose();
}

// Any payment's result: the purchase itself waits for the VC to arrive.
void GetReliefLayer::onPayResult(PayResultCode code, const PayMessage& message, PayPlugin* plugin) {
    if (endsPayment(code)) _paying = false;
    handlePayResult(code, message, plugin, PayFailureText::MessageFirst, PaySuccessText::Plain);
}

}  // namespace qx
