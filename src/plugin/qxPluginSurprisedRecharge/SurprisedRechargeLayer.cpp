/*
 * Sells a recommended recharge package and hands out the reward of the quest tied to it, with a
 * bar button that shows itself while the offer is active. The dialog offers either paying or
 * collecting, depending on the quest, and switches when a quest update arrives. Payment and reward
 * answers come as shared events, so the dialog remembers what it started, a payment flag and a
 * request id, to tell its own answers from others. State changes reach the button through events,
 * and it asks the module afresh each time.
 */
#include "plugin/qxPluginSurprisedRecharge/SurprisedRechargeLayer.h"

#include "apisdk/GivePkgItem.h"
#include "apisdk/MApiOutput.h"
#include "base/Text.h"
#include "engine/Director.h"
#include "engine/Route.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/common/Plugins.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/HallConstants.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/core/WebEvents.h"
#include "hall/mgrs/AnalyticsHelper.h"
#include "hall/mgrs/HallCacheMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/mgrs/PlazaQuestMgr.h"
#include "hall/routes/PopUpRoutes.h"
#include "hall/ui/common/PayResultHandler.h"
#include "hall/ui/common/ReceiveRewardsLayer.h"
#include "host/PlazaQuest.h"
#include "host/WaitingLayer.h"

namespace qx {

using namespace HallEventType;

namespace {

constexpr const char* PANEL = "panel_touch/img_bg";
constexpr std::size_t REWARD_CELLS = 3;

std::string res(std::string_view path) { return std::string(SurprisedRechargeModule::RES) + std::string(path); }

// Up to 14 significant digits with no trailing zeros: 6.0 gives "6元" and 12.5 gives "12.5元".
std::string priceText(double price) { return format("{:.14g}元", price); }

}  // namespace

// The dialog

void SurprisedRechargeLayer::onInit() {
    setName(NAME);
    theSurprisedRechargeModule.initModule();
    // Every showing counts, however the dialog was opened, and the button checks itself again.
    theSurprisedRechargeModule.makePoped();
    // Sent after makePoped, so that the button's check already sees this showing counted.
    theHallEventMgr->sendUiHandler(SurprisedRechargeModule::EVENT_UPDATE_STATE);
}

void SurprisedRechargeLayer::onMemberAsigned() {
    // With no package to recommend, the picture, name and price stay as the layout has them, and
    // the click on the button reports the lack.
    if (const auto package = theSurprisedRechargeModule.getRecommendRecharge()) {
        child<ImageView>(std::string(PANEL) + "/img_package")->setPicture(package->image);
        setText(std::string(PANEL) + "/txt_package", package->name);
        child<Button>(std::string(PANEL) + "/btn_recharge")->setTitle(priceText(package->price) + " 立即购买");
    }
    loadRewards();
    checkQuestState();
}

// What collecting the quest gives, as its give-package says.
void SurprisedRechargeLayer::loadRewards() {
    const auto rewards = thePlazaQuestMgr->getRewardsByQuestId(theSurprisedRechargeModule.getRechargeQuestId());
    for (std::size_t i = 0; i < REWARD_CELLS; ++i) {
        // The layout numbers its cells from 1, so index 0 is reward_1. Two rewards fill reward_1
        // and reward_2 and hide reward_3; a fourth reward would not be shown.
        const std::string cell = format("{}/reward_{}", PANEL, i + 1);
        setShown(cell, i < rewards.size());
        if (i >= rewards.size()) continue;
        child<ImageView>(cell + "/img_item")->setPicture(rewards[i].icon);
        setText(cell + "/txt_count", rewards[i].name + "×" + GameClientLibUtil::amountText(rewards[i].count));
    }
}

void SurprisedRechargeLayer::onLinkBtnCallBack() {
    onClick(std::string(PANEL) + "/btn_recharge", [this] { onRechargeClicked(); });
    onClick(std::string(PANEL) + "/btn_receive", [this] { onReceiveClicked(); });
    onClick(std::string(PANEL) + "/btn_close", [this] { onCloseClicked(); });
    closeOnTapOutside(PANEL);
}

void SurprisedRechargeLayer::registEvent() {
    listen(EVENT_IAP_PLUGIN_CALL_BACK, [this](PayResultCode code, const PayMessage& message, PayPlugin* plugin,
                                              std::optional<int>) { onIAPPluginCallback(code, message, plugin); });
    listen(EVENT_QUEST_UPDATE_PROGRESS, [this](PlazaQuest* quest, bool) {
        // The event comes for other quests too, and the pointer may be null.
        if (quest && quest->GetId() == theSurprisedRechargeModule.getRechargeQuestId()) checkQuestState();
    });
    listen(EVENT_QUEST_REWARD,
           [this](bool ok, const MApiOutput& output, const RequestInfo& info) { handleQuestReward(ok, output, info); });
    listen(EVENT_RECEIVE_REWARD_BTN_CLICK, [this] { onClose(); });
    // A chooser closed without paying: no later success belongs to this dialog.
    listen(EVENT_CLOSE_PAY_LAYER, [this] { _paying = false; });
}

void SurprisedRechargeLayer::onEnter() {
    showEnterAnimation(child(PANEL));
    // Both types are stored before the log call, which reads them back from the cache.
    theHallCacheMgr->setPurchaseEnterType(std::string(HallConstants::ENTER_NAME_SURPRISE_GIFT));
    theHallCacheMgr->setPurchaseOpenType(std::string(HallConstants::PURCHASE_OPEN_TYPE_AUTO));
    theAnalyticsHelper->logPurchaseOpenEvent(theHallCacheMgr->getPurchaseEnterType(),
                                             theHallCacheMgr->getPurchaseOpenType());
}

// Complete: collect instead of paying; rewarded: nothing left to collect.
void SurprisedRechargeLayer::checkQuestState() {
    // Exactly one of the two buttons shows. The receive button stays in place after collecting,
    // but disabled.
    const bool complete = theSurprisedRechargeModule.isQuestComplete();
    setShown(std::string(PANEL) + "/btn_recharge", !complete);
    setShown(std::string(PANEL) + "/btn_receive", complete);
    child<Button>(std::string(PANEL) + "/btn_receive")->setEnabled(!theSurprisedRechargeModule.isQuestFinished());
}

void SurprisedRechargeLayer::onRechargeClicked() {
    // Kept in the member because the payment result comes later, and the reward shown then must be
    // the package that was bought, even if the recommendation has changed.
    _package = theSurprisedRechargeModule.getRecommendRecharge();
    // Nothing under the bound: there is nothing to sell.
    if (!_package) return showToast(ClientString::STRING_FAILED_TO_GET_DATA);
    // Records whether a payment began, so that a later success can be told from one started
    // elsewhere.
    _paying = GameClientLibUtil::rechargePay(*_package);
}

void SurprisedRechargeLayer::onReceiveClicked() {
    WaitingLayer::show(true);
    // The id of the request is what handleQuestReward matches; the waiting layer stays until that
    // answer comes.
    _rewardRequest = theMicroServiceApi->requestQuestReward(theSurprisedRechargeModule.getRechargeQuestId());
}

// Only the answer to this dialog's own collection counts.
void SurprisedRechargeLayer::handleQuestReward(bool success, const MApiOutput& output, const RequestInfo& info) {
    if (!_rewardRequest || info.requestId != *_rewardRequest) return;
    // Cleared before the outcome is judged, so the same answer is not handled twice. The waiting
    // layer is hidden after the match, which leaves one raised for somebody else's request alone.
    _rewardRequest.reset();
    WaitingLayer::show(false);
    if (!success || !output.succeeded()) return showToast(MicroServiceApi::getErrorMsg(output));
    const Json& items = output.data["givepkg"]["givepkg_items"];
    // A claim can succeed without listing items; then there is nothing to show.
    if (items.isNull()) return;
    RewardList rewards = GameClientLibUtil::parsePackageItems(GivePkgItem::listFromJson(items));
    if (!rewards.empty()) addChild(create<ReceiveRewardsLayer>(std::move(rewards)));
}

// The plug-in's own message says best why a payment failed. A success that this dialog did not start only toasts.
void SurprisedRechargeLayer::onIAPPluginCallback(int ret, const PayMessage& msg, PayPlugin* iaps) {
    // Read before the next line clears the flag, or this dialog's own success would look like a
    // foreign one.
    const bool ours = _paying;
    // A code that neither succeeds nor ends the payment leaves the flag up, since the final result
    // is still to come.
    if (ret == kPaySuccess || endsPayment(ret)) _paying = false;
    const bool paid = handlePayResult(ret, msg, iaps, PayFailureText::MessageFirst, PaySuccessText::ReplaceWhenFlagged);
    if (!paid || !ours || !_package) return;
    // The delayed call holds its own copy, so a new click that replaces _package does not change
    // what is shown.
    const RechargeItem package = *_package;
    after(REWARD_DELAY,
          [package] { ReceiveRewardsLayer::show({{.wealth = 1, .img = package.image, .name = package.name}}); });
}

void SurprisedRechargeLayer::onCloseClicked() {
    // A second tap during the closing animation would otherwise start it again.
    if (isClosing()) return;
    runCloseAnimationAndRemove(child(PANEL));
}

// The button

void SurprisedRechargeBtnLayer::onMemberAsigned() {
    child<Button>("btn")->setPicture(res("plugin_btn.png"));
    // Hidden until the first check finds the offer active.
    child("btn")->setVisible(false);
    setContentSize(_rootNode->contentSize());
}

void SurprisedRechargeBtnLayer::onLinkBtnCallBack() {
    child<Button>("btn")->onClick({this, [this] { onPluginBtnClick(); }});
}

void SurprisedRechargeBtnLayer::registEvent() {
    // Updates of any quest lead to a check, as the check itself asks the module and does not use
    // the quest passed in.
    listen(EVENT_QUEST_UPDATE_PROGRESS, [this](PlazaQuest*, bool) { checkPluginValidate(); });
    listen(EVENT_QUEST_CREATE_PROGRESS, [this] { checkPluginValidate(); });
    listen(SurprisedRechargeModule::EVENT_UPDATE_STATE, [this] { checkPluginValidate(); });
}

// Once the bar has placed it.
void SurprisedRechargeBtnLayer::onEnter() {
    after(0, [this] { checkPluginValidate(); });
}

void SurprisedRechargeBtnLayer::checkPluginValidate() {
    if (theSurprisedRechargeModule.isActive())
        validatePlugin();
    else
        invalidatePlugin();
}

void SurprisedRechargeBtnLayer::validatePlugin() {
    // Taken before the visibility changes: the bar is asked to sort again on a real change, not on
    // each repeated check.
    const bool wasHidden = !isVisible();
    child("btn")->setVisible(true);
    setVisible(true);
    if (wasHidden) theHallEventMgr->sendUiHandler(EVENT_PLUGIN_RESORT, SurprisedRechargeModule::PLUGIN);
}

void SurprisedRechargeBtnLayer::invalidatePlugin() {
    const bool wasVisible = isVisible();
    stopAllActions();
    child("btn")->setVisible(false);
    setVisible(false);
    if (wasVisible) theHallEventMgr->sendUiHandler(EVENT_PLUGIN_RESORT, SurprisedRechargeModule::PLUGIN);
}

// The page's opening was logged as automatic; the purchases from here are the user's.
void SurprisedRechargeBtnLayer::onPluginBtnClick() {
    if (Node* dialog = requirePlugin(SurprisedRechargeModule::PLUGIN, "SurprisedRechargeLayer"))
        theDirector->runningScene()->addChild(dialog);
    // Must follow addChild, because the dialog's onEnter stores the automatic type and would
    // overwrite this one.
    theHallCacheMgr->setPurchaseOpenType(std::string(HallConstants::PURCHASE_OPEN_TYPE_USER));
}

void registerSurprisedRecharge() {
    theModules->add<Route<>::Factory>(pluginModuleName(SurprisedRechargeModule::PLUGIN, "SurprisedRechargeBtnLayer"),
                                      [] { return static_cast<Node*>(create<SurprisedRechargeBtnLayer>()); });
    theModules->add<Route<>::Factory>(pluginModuleName(SurprisedRechargeModule::PLUGIN, "SurprisedRechargeLayer"),
                                      [] { return static_cast<Node*>(create<SurprisedRechargeLayer>()); });
    // The pop-up's question, asked when the second liveness box has been claimed.
    theModules->add<PluginCheck>(pluginModuleName(SurprisedRechargeModule::PLUGIN, "SurprisedRechargeModule"), [] {
        // The pop-up may ask before a dialog has been opened, so the module is initialised here as
        // well as in the dialog's onInit.
        theSurprisedRechargeModule.initModule();
        return theSurprisedRechargeModule.isNeedPop();
    });
    ConfigMgr::addPluginFile(res("plugin.json"));
}

}  // namespace qx
