/*
 * Runs the first-recharge screens and registers them as plug-in modules. The dialog fills itself
 * from theFirstRechargeModule and hands the payment to its VcMallPurchase; a completed purchase
 * sends the refresh event, which switches the lobby button to the daily packs. The button also
 * learns its mode from mall answers and stores it for the login through setFirstRechargeUsed. The
 * chooser reads that stored value first and sends its own request only when it is still unset,
 * then stays in the scene until the dialog that it opened exits.
 */
#include "plugin/qxPluginNewFirstRecharge/FirstRechargeLayer.h"

#include "apisdk/MApiOutput.h"
#include "base/Text.h"
#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Route.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/common/Plugins.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/QxAppHelper.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/core/QxApiRequest.h"
#include "hall/core/WebEvents.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/ui/common/ReceiveRewardsLayer.h"
#include "host/Codes.h"
#include "plugin/qxPluginDailyRecharge/DailyRechargeModule.h"

namespace qx {

using namespace HallEventType;

namespace {

constexpr AppChannel XIAOMI = AppChannel::XiaoMi;
constexpr const char* DAILY_PLUGIN = "DailyRecharge";
constexpr const char* DAILY_DIALOG = "DailyRechargeLayer";
constexpr double REFRESH_DELAY = 0.1;
constexpr std::size_t REWARD_CELLS = 4;

std::string res(std::string_view path) { return std::string(FirstRechargeModule::RES) + std::string(path); }

// A missing dialog passes through as null, which leaveWith takes as nothing to wait for.
Node* addToScene(Node* dialog) {
    if (dialog) theDirector->runningScene()->addChild(dialog);
    return dialog;
}

bool firstRechargeSwitchedOn() { return theConfigMgr->HasSwitchOption(SWITCH_OPT_FIRST_RECHARGE); }

}  // namespace

// The dialog

FirstRechargeLayer::FirstRechargeLayer()
    : DialogBase(LAYOUT),
      _purchase(
          {.bought = {this,
                      [this](const VcOffer&, const MApiOutput&) {
                          // The lobby button hears of the purchase through this event, so it turns
                          // to the daily packs while the rewards are still being shown here.
                          theFirstRechargeModule.saveFirstRechargeState();
                          showRewardLayer();
                      }},
           .requesting = {this, [this](bool running) { child<Button>("panel_bg/btn_pay")->setEnabled(!running); }}}) {}

void FirstRechargeLayer::onMemberAsigned() {
    // Without a configured image the picture of the layout stays.
    if (const std::string& image = theFirstRechargeModule.getFristRechargeImage(); !image.empty())
        child<ImageView>("panel_bg/img_bg")->setPicture(image);
    setShown("panel_bg/img_tip", !theQxAppHelper->isAppChannel(XIAOMI));
    const auto& rewards = theFirstRechargeModule.getRechargeRewards();
    // The layout's cells count from 1, so reward 0 fills reward_1. With two rewards, reward_3 and
    // reward_4 are hidden and skipped; a fifth reward would get no cell here, though
    // showRewardLayer would still list it.
    for (std::size_t i = 0; i < REWARD_CELLS; ++i) {
        const std::string cell = "panel_bg/reward_" + std::to_string(i + 1);
        setShown(cell, i < rewards.size());
        if (i >= rewards.size()) continue;
        child<ImageView>(cell + "/img_item")->setPicture(rewards[i].img);
        setText(cell + "/txt_count", rewards[i].name + "×" + GameClientLibUtil::amountText(rewards[i].count));
    }
    child<Button>("panel_bg/btn_pay")
        ->setTitle(format("{}V币 立即购买", theFirstRechargeModule.getFirstRechargeInfo().vc));
}

void FirstRechargeLayer::onLinkBtnCallBack() {
    onClick("panel_bg/btn_pay", [this] { recharge(); });
    onClick("panel_bg/btn_close", [this] { onClose(); });
    closeOnTapOutside("panel_bg");
}

void FirstRechargeLayer::onEnter() { showEnterAnimation(child("panel_bg")); }

void FirstRechargeLayer::recharge() {
    // Mall ids, price and the optional top-up come from one configuration, so the price sent is
    // the one on the button's title.
    const FirstRechargeConfig& offer = theFirstRechargeModule.getFirstRechargeInfo();
    _purchase.buy({.mallItemId = offer.mallId, .mallInstId = offer.mallInst, .vc = offer.vc, .topUp = offer.topUp});
}

void FirstRechargeLayer::showRewardLayer() {
    RewardList rewards;
    for (const FirstRechargeReward& reward : theFirstRechargeModule.getRechargeRewards())
        GameClientLibUtil::rewardConfig(rewards, reward.count, reward.img, reward.name, false);
    // Input is off during the delay, so the player can neither buy again nor close the dialog
    // before the rewards appear.
    setTouchEnabled(false);
    setKeyboardEnabled(false);
    after(REWARD_DELAY, [this, rewards] {
        ReceiveRewardsLayer::show(rewards);
        onClose();
    });
}

// However it was opened, the dialog ends the pop-up queue's item of the first recharge.
void FirstRechargeLayer::onClose() {
    // The close button, a tap outside and the end of the reward delay can each ask to close; only
    // the first request may start the animation and end the queue's item.
    if (isClosing()) return;
    runCloseAnimationAndRemove(child("panel_bg"),
                               {this, [] { theHallEventMgr->removePopUpHandler(FirstRechargeModule::POP_UP_EVENT); }});
}

// The button

bool FirstRechargeBtnLayer::isShowBtn() {
    if (firstRechargeSwitchedOn()) return true;
    // A button that is switched off must not react to later mall or recharge events, which could
    // make it visible again.
    unregistEvent();
    return false;
}

void FirstRechargeBtnLayer::onMemberAsigned() {
    auto* button = child<Button>("btn");
    button->setPicture(res("first_recharge_btn.png"));
    setContentSize(_rootNode->contentSize());
    // One round swings 10 degrees and back three times, 3 × 0.4 = 1.2 seconds, then rests for 2
    // seconds.
    const Action swing = act::sequence(
        {act::repeat(act::sequence({act::rotateBy(0.2, 10), act::rotateBy(0.2, -10)}), 3), act::delay(2)});
    if (theDirector->showsDecorations()) button->runAction(act::forever(swing).onBeat());
    // The button starts hidden; validatePlugin shows it after a mall answer or a purchase.
    setVisible(false);
}

void FirstRechargeBtnLayer::onLinkBtnCallBack() {
    child<Button>("btn")->onClick({this, [this] { onFirstRechargeBtnClick(); }});
}

void FirstRechargeBtnLayer::registEvent() {
    listen(EVENT_REFRESH_FIRST_RECHARGE, [this] { refreshFirstRechargeBtn(); });
    listen(DailyRechargeModule::EVENT_TYPE_TODAYFINSHED, [this] { handleRechargeTodayFinished(); });
    listen(EVENT_UPDATE_MALL_ITEMS,
           [this](bool ok, const MApiOutput& output, const RequestInfo& info) { onUpdateMallItems(ok, output, info); });
}

void FirstRechargeBtnLayer::onEnter() {
    // The request refreshes the mode and visibility by way of onUpdateMallItems, while
    // checkValidate hides the button at once if today's daily packs are already finished.
    theMicroServiceApi->requestMallItems(theFirstRechargeModule.getFristMallInstId());
    checkValidate();
}

void FirstRechargeBtnLayer::onFirstRechargeBtnClick() {
    theAudioMgr->playClick();
    // While the mode is still unknown, dailyMode is false and the click opens the first-recharge
    // dialog.
    FirstRechargePopLayer::popupFirstRecharge(dailyMode());
}

void FirstRechargeBtnLayer::setMode(bool firstRechargeUsed) {
    // The member serves this button's clicks, the per-login value serves the chooser; both must
    // change together or the two would open different dialogs.
    _firstRechargeUsed = firstRechargeUsed;
    FirstRechargeModule::setFirstRechargeUsed(firstRechargeUsed);
    child<Button>("btn")->setPicture(res(firstRechargeUsed ? "day_recharge_btn.png" : "first_recharge_btn.png"));
}

void FirstRechargeBtnLayer::refreshFirstRechargeBtn() {
    // The mode is stored before the delay, so a click or a chooser within that 0.1 second already
    // goes to the daily packs; only the picture and the visibility wait.
    _firstRechargeUsed = true;
    FirstRechargeModule::setFirstRechargeUsed(true);
    after(REFRESH_DELAY, [this] {
        setMode(true);
        validatePlugin();
    });
}

// Any screen's answer about the mall says whether the pack is left; one that does not list it changes no mode.
void FirstRechargeBtnLayer::onUpdateMallItems(bool requestSucceed, const MApiOutput& output, const RequestInfo&) {
    if (!requestSucceed || output.data.isNull() || !firstRechargeSwitchedOn()) return;
    if (!output.succeeded()) return;
    for (const Json& item : output.data.items()) {
        if (item["mall_item_id"].asInt() != theFirstRechargeModule.getFristMallId()) continue;
        // With purchasable_times 1 the pack is still offered and the mode is false; with 0 it is
        // used up and the button turns to the daily packs.
        setMode(item["purchasable_times"].asInt64() <= 0);
    }
    // The order matters: the button is shown first, then hidden again if the daily packs are
    // finished for today. The other way round it would stay visible with nothing to offer.
    validatePlugin();
    checkValidate();
}

// Every daily pack is bought: nothing is left to lead to today.
void FirstRechargeBtnLayer::handleRechargeTodayFinished() { invalidatePlugin(); }

void FirstRechargeBtnLayer::checkValidate() {
    if (DailyRechargeModule::isTodayFinished()) invalidatePlugin();
}

void FirstRechargeBtnLayer::validatePlugin() {
    setVisible(true);
    child("btn")->setVisible(true);
    // Sent after the visibility has changed, so that whoever arranges the buttons finds the new
    // state.
    theHallEventMgr->sendUiHandler(EVENT_PLUGIN_RESORT, "");
}

void FirstRechargeBtnLayer::invalidatePlugin() {
    setVisible(false);
    child("btn")->setVisible(false);
    theHallEventMgr->sendUiHandler(EVENT_PLUGIN_RESORT, "");
}

// The pop-up queue's chooser

Node* FirstRechargePopLayer::popupFirstRecharge(bool firstRechargeUsed) {
    return addToScene(firstRechargeUsed ? requirePlugin(DAILY_PLUGIN, DAILY_DIALOG)
                                        : requirePlugin(FirstRechargeBtnLayer::PLUGIN, "FirstRechargeLayer"));
}

void FirstRechargePopLayer::registEvent() {
    listen(EVENT_CHECK_VIRGIN_RECHARGE,
           [this](bool ok, const QxApiResult& output) { handleCheckFirstRechargeBtn(ok, output); });
}

// Where the button has not learned yet whether the pack is left, the chooser asks itself, so that its item ends.
void FirstRechargePopLayer::onEnter() {
    // The chooser may enter before the button or the dialog has loaded the configuration, and the
    // request below needs its recharge id. A repeated call does nothing.
    theFirstRechargeModule.initModule();
    if (const auto used = FirstRechargeModule::firstRechargeUsed()) return leaveWith(popupFirstRecharge(*used));
    theQxApiRequest->requestUserPurchaseCountCheck(theFirstRechargeModule.getFristRechargeId());
}

void FirstRechargePopLayer::handleCheckFirstRechargeBtn(bool requestSucceed, const QxApiResult& output) {
    // The event may arrive again or answer another request; once a dialog is chosen, a further
    // answer must not open a second one.
    if (_decided) return;
    // IsSuccess means that the pack can still be bought, hence the negation: success opens the
    // first-recharge dialog, a refusal the daily one.
    if (requestSucceed && output.present()) return leaveWith(popupFirstRecharge(!output.IsSuccess));
    // Without a usable answer no dialog opens whose closing could end the queue's item, so it is
    // ended here.
    theHallEventMgr->removePopUpHandler(FirstRechargeModule::POP_UP_EVENT);
    leaveWith(nullptr);
}

// The queue follows the chooser, so the chooser stays, unseen, until the dialog that it opened has gone.
void FirstRechargePopLayer::leaveWith(Node* dialog) {
    // Set before anything else, so that handleCheckFirstRechargeBtn ignores answers arriving while
    // the dialog is open.
    _decided = true;
    if (!dialog) return removeFromParent();
    dialog->whenExits({this, [this] { removeFromParent(); }});
}

void registerNewFirstRecharge() {
    // The factory is a plain function pointer, so the lambdas below may capture nothing and need
    // the cast to return exactly Node*. The dialog's name must match the one that
    // popupFirstRecharge requires.
    const auto add = [](const char* module, Node* (*make)()) {
        theModules->add<Route<>::Factory>(pluginModuleName(FirstRechargeBtnLayer::PLUGIN, module), make);
    };
    add("NewFirstRechargeBtnLayer", [] { return static_cast<Node*>(create<FirstRechargeBtnLayer>()); });
    add("FirstRechargeLayer", [] { return static_cast<Node*>(create<FirstRechargeLayer>()); });
    add("FirstRechargePopLayer", [] { return static_cast<Node*>(create<FirstRechargePopLayer>()); });
    ConfigMgr::addPluginFile(res("plugin.json"));
}

}  // namespace qx
