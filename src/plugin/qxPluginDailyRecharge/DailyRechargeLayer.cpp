/*
 * Runs the daily packs' dialog around one selected tab and the purchase states kept in the module.
 * Choosing a tab redraws price, rewards and buy button, and each answer from the mall updates the
 * states first and then the button. A purchase carries the index of its pack along, so its result
 * is applied to that pack even after the player changes tabs. Whenever states change, the dialog
 * also checks whether the day's packs are finished.
 */
#include "plugin/qxPluginDailyRecharge/DailyRechargeLayer.h"

#include "apisdk/MApiOutput.h"
#include "base/Text.h"
#include "engine/Route.h"
#include "engine/ui/AtlasText.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/common/Plugins.h"
#include "hall/config/QxAppHelper.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/core/WebEvents.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/ui/common/ReceiveRewardsLayer.h"

namespace qx {

using namespace HallEventType;

namespace {

constexpr const char* PLUGIN = "DailyRecharge";
constexpr AppChannel XIAOMI = AppChannel::XiaoMi;
// The daily packs belong to the first recharge's pop-up item, which they end on every close.
constexpr const char* POP_UP_EVENT = "firstRecharge";

std::string tabName(int index) { return "panel_bg/img_bg/btn_tab_" + std::to_string(index); }
std::string rewardName(int index) { return "panel_bg/img_bg/img_reward_" + std::to_string(index); }

// Up to fourteen significant digits without trailing zeros: 6.0 gives 6 and 12.5 stays 12.5.
std::string numberText(double value) { return format("{:.14g}", value); }

}  // namespace

DailyRechargeLayer::DailyRechargeLayer()
    : DialogBase(LAYOUT),
      _purchase({.bought = {this, [this](const VcOffer& offer, const MApiOutput&) { onBought(offer); }},
                 .requesting = {this, [this](bool running) {
                                    // The end of a request does not simply enable the button
                                    // again: the pack's state decides, so one marked as bought
                                    // stays disabled.
                                    if (running) return void(child<Button>("panel_bg/btn_buy")->setEnabled(false));
                                    updateRechargeState();
                                }},
                 // The VC of a top-up buys the pack tapped only if it can still be bought, as the tap asked.
                 .toppedUp = {this, [this](const VcOffer& offer) { buyTier(offer.choice); }}}) {}

void DailyRechargeLayer::onMemberAsigned() {
    // A tab without a configured pack keeps the layout's title, and choosing it does nothing
    // because onRechargeChoosed refuses it.
    for (int i = 1; i <= DailyRechargeModule::MAX_RECHARGE; ++i) {
        makeTableUnselected(i);
        if (const DailyRechargeTier* entry = tier(i))
            child<Button>(tabName(i))->setTitle(numberText(entry->price) + "元礼包");
    }
    setShown("panel_bg/btn_buy/img_tip", !theQxAppHelper->isAppChannel(XIAOMI));
}

void DailyRechargeLayer::onLinkBtnCallBack() {
    for (int i = 1; i <= DailyRechargeModule::MAX_RECHARGE; ++i)
        onClick(tabName(i), [this, i] { onRechargeChoosed(i); });
    onClick("panel_bg/btn_buy", [this] { onBuy(); });
    closeOnTapOutside("panel_bg");
    onRechargeChoosed(1);
}

void DailyRechargeLayer::registEvent() {
    listen(EVENT_UPDATE_MALL_ITEMS,
           [this](bool ok, const MApiOutput& output, const RequestInfo& info) { onUpdateMallItems(ok, output, info); });
}

void DailyRechargeLayer::onEnter() { theMicroServiceApi->requestMallItems(theDailyRechargeModule.getMallInst()); }

// Takes the tab's index, counted from 1, and returns null outside the list: with three packs, 0
// and 4 give null and 3 gives the last entry. The pointer refers to the module's entry, not to a
// copy.
const DailyRechargeTier* DailyRechargeLayer::tier(int index) const {
    const auto& list = theDailyRechargeModule.getRechargeList();
    if (index < 1 || index > static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<std::size_t>(index - 1)];
}

void DailyRechargeLayer::onRechargeChoosed(int index) {
    if (!tier(index) || index == _selectIdx) return;
    // The old tab is released while _selectIdx still names it. The index is then replaced before
    // the redraws below, because they read it to find the pack.
    if (_selectIdx) makeTableUnselected(_selectIdx);
    _selectIdx = index;
    makeTableSelected(index);
    updateRechargeInfo();
    updateRechargeState();
    updateRewards(tier(index)->rewards);
}

void DailyRechargeLayer::makeTableSelected(int index) {
    // The chosen tab cannot be pressed again until another one is chosen.
    child<Button>(tabName(index))->setEnabled(false);
    setShown(tabName(index) + "/img_sel", true);
    setShown(tabName(index) + "/img_nor", false);
}

void DailyRechargeLayer::makeTableUnselected(int index) {
    child<Button>(tabName(index))->setEnabled(true);
    setShown(tabName(index) + "/img_sel", false);
    setShown(tabName(index) + "/img_nor", true);
}

void DailyRechargeLayer::updateRechargeInfo() {
    // Dereferenced without a check, so call this only once _selectIdx names an existing pack, as
    // onRechargeChoosed makes sure.
    const DailyRechargeTier& chosen = *tier(_selectIdx);
    child<AtlasText>("panel_bg/atlas_vc_count")->setText(std::to_string(chosen.vc));
    setText("panel_bg/btn_buy/txt_price", numberText(chosen.price) + "元");
}

// Not learned yet: no button. Bought: a button that cannot be pressed, without its price in VC.
void DailyRechargeLayer::updateRechargeState() {
    const DailyRechargeTier* chosen = tier(_selectIdx);
    if (!chosen) return;
    const DailyRechargeState state = theDailyRechargeModule.checkRechargeStage(chosen->mallId);
    auto* buy = child<Button>("panel_bg/btn_buy");
    buy->setVisible(state != RECHARGE_STATE_UNKOWN);
    // The pack's state can still be enabled while its purchase is on its way. Without the second
    // condition, changing tabs or a mall answer in that time would make the button pressable
    // again.
    buy->setEnabled(state == RECHARGE_STATE_ENABLED && !_purchase.requesting());
    setShown("panel_bg/vc_row", state == RECHARGE_STATE_ENABLED);
}

void DailyRechargeLayer::updateRewards(const std::vector<DailyRechargeReward>& rewards) {
    // Runs over all the slots, not just the pack's rewards, so that slots filled by the tab shown
    // before are hidden.
    for (int i = 1; i <= DailyRechargeModule::MAX_REWARDS; ++i) {
        const bool present = i <= static_cast<int>(rewards.size());
        setShown(rewardName(i), present);
        if (!present) continue;
        const DailyRechargeReward& reward = rewards[static_cast<std::size_t>(i - 1)];
        child<ImageView>(rewardName(i) + "/img_item")->setPicture(reward.image);
        // A count of 3 is written after the name as x3; a count of 0 leaves the name alone.
        setText(rewardName(i) + "/txt_name",
                reward.count > 0 ? reward.name + "x" + std::to_string(reward.count) : reward.name);
    }
}

// Whichever screen asked: every item the mall names takes the state it says.
void DailyRechargeLayer::onUpdateMallItems(bool isSuccess, const MApiOutput& output, const RequestInfo&) {
    // Either kind of failure leaves the states known so far untouched.
    if (!isSuccess || !output.succeeded()) return;
    for (const Json& item : output.data.items()) {
        const int mallId = item["mall_item_id"].asInt();
        // No purchases left means the pack is disabled; a pack the answer does not name keeps its
        // state.
        const bool left = item["purchasable_times"].asInt64() > 0;
        theDailyRechargeModule.setRechargeState(mallId, left ? RECHARGE_STATE_ENABLED : RECHARGE_STATE_DISABLED);
    }
    updateRechargeState();
    calculateTodayFinished();
}

void DailyRechargeLayer::onBuy() { buyTier(_selectIdx); }

// Shared by the tap and the finished top-up, so both pass the same state check. Before a tab is
// chosen the index is 0, which finds no pack and buys nothing.
void DailyRechargeLayer::buyTier(int index) {
    const DailyRechargeTier* chosen = tier(index);
    if (!chosen || theDailyRechargeModule.checkRechargeStage(chosen->mallId) != RECHARGE_STATE_ENABLED) return;
    _purchase.buy({.mallItemId = chosen->mallId, .mallInstId = chosen->mallInst, .vc = chosen->vc, .choice = index});
}

// The pack chosen at the tap was bought, whichever tab shows now.
void DailyRechargeLayer::onBought(const VcOffer& offer) {
    const DailyRechargeTier* bought = tier(offer.choice);
    if (!bought) return;
    // Marked at once without asking the mall again, and before the calls below, which read this
    // state: buying the last open pack is what completes the day.
    theDailyRechargeModule.setRechargeState(bought->mallId, RECHARGE_STATE_DISABLED);
    updateRechargeState();
    showRewardLayer(*bought);
    calculateTodayFinished();
}

void DailyRechargeLayer::showRewardLayer(const DailyRechargeTier& bought) {
    RewardList rewards;
    for (const DailyRechargeReward& reward : bought.rewards)
        GameClientLibUtil::rewardConfig(rewards, reward.count, reward.image, reward.name, false);
    // The list is captured by copy because the local one is gone when the delay ends.
    after(REWARD_DELAY, [rewards] { ReceiveRewardsLayer::show(rewards); });
}

void DailyRechargeLayer::calculateTodayFinished() {
    theDailyRechargeModule.calculateTodayFinished();
    // Reads the stored mark rather than this call's result, so once the day is marked the event
    // goes out on every further call that day.
    if (DailyRechargeModule::isTodayFinished())
        theHallEventMgr->sendUiHandler(DailyRechargeModule::EVENT_TYPE_TODAYFINSHED);
}

void DailyRechargeLayer::onClose() {
    theHallEventMgr->removePopUpHandler(POP_UP_EVENT);
    removeFromParent();
}

void registerDailyRecharge() {
    theModules->add<Route<>::Factory>(pluginModuleName(PLUGIN, "DailyRechargeLayer"),
                                      [] { return static_cast<Node*>(create<DailyRechargeLayer>()); });
}

}  // namespace qx
