/*
 * Runs the countdown of the sale button from the stored window date and hides the button once that
 * time is up. On entering, registEvent refreshes the ladder and copies the stored date, and
 * onEnterTransitionFinish works out from that copy whether the window is still open. After that
 * the dialog drives the button through two events: one carries the new purchase count, the other
 * restarts the countdown. The steps and the saved progress live in the shared module, so a change
 * made here goes to its setters first and then to saveData.
 */
#include "plugin/qxPluginLimitTimeRecharge/LimitTimeRechargeBtnLayer.h"

#include "engine/Director.h"
#include "engine/Route.h"
#include "engine/ui/AtlasText.h"
#include "hall/common/Plugins.h"
#include "hall/config/ConfigMgr.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "plugin/qxPluginLimitTimeRecharge/LimitTimeRechargeLayer.h"
#include "plugin/qxPluginLimitTimeRecharge/LimitTimeRechargeModule.h"

namespace qx {

namespace {

constexpr double TICK_SECONDS = 1;
LimitTimeRechargeModule& ladder() { return theLimitTimeRechargeModule; }

}  // namespace

bool LimitTimeRechargeBtnLayer::isShowBtn() { return !theConfigMgr->IsOnlyGame(); }

void LimitTimeRechargeBtnLayer::onMemberAsigned() {
    setContentSize(_rootNode->contentSize());
    _btn = child<Widget>("btn");
    _timeAtlas = child<AtlasText>("time_atlas");
}

// The dialog is built anew on each tap, through the plugin registry. Where none comes back, the
// tap only plays its sound.
void LimitTimeRechargeBtnLayer::onLinkBtnCallBack() {
    _btn->onClick({this, [this] {
                       theAudioMgr->playClick();
                       if (Node* sale = requirePlugin(LimitTimeRechargeModule::PLUGIN, "LimitTimeRechargeLayer"))
                           theDirector->runningScene()->addChild(sale);
                   }});
}

// initModule has to come before the two reads: its day check may set the date to now and the count
// to 0, and the copies must hold those new values.
void LimitTimeRechargeBtnLayer::registEvent() {
    ladder().initModule();
    listen(EVENT_LIMIT_RECHARGE_PAY, [this](int count) { setRechargedStatus(count); });
    listen(EVENT_LIMIT_RECHARGE_RESET, [this](std::optional<std::int64_t> seconds) { resetTimer(seconds); });
    _limitTimeRechargeDate = ladder().getLimitTimeRechargeDate();
    _rechargedCount = ladder().getLimitTimeRechargedCount();
}

// A window opened more than two hours ago, or one that a clock set back puts in the future, is over.
void LimitTimeRechargeBtnLayer::onEnterTransitionFinish() {
    // Opened 1800 seconds ago, the window has 5400 left and the button reads "01/30". At exactly
    // 7200 the check still passes, but startCountdown(0) then hides the button.
    const UnixTime elapsed = theClock->now() - _limitTimeRechargeDate;
    if (ladder().hasRechargeChance() && elapsed >= 0 && elapsed <= LimitTimeRechargeModule::WINDOW_SECONDS) {
        validatePlugin();
        startCountdown(LimitTimeRechargeModule::WINDOW_SECONDS - elapsed);
    } else {
        invalidatePlugin();
    }
    // hasRechargeChance may have started a new day, so the progress is saved on both paths.
    ladder().saveData();
}

void LimitTimeRechargeBtnLayer::validatePlugin() {
    _btn->setVisible(true);
    setShownInBar(true);
}

void LimitTimeRechargeBtnLayer::invalidatePlugin() {
    stopCountdown();
    _btn->setVisible(false);
    setShownInBar(false);
}

// The bar is asked to sort again only on a real change, so repeated calls cost nothing.
void LimitTimeRechargeBtnLayer::setShownInBar(bool shown) {
    if (isVisible() == shown) return;
    setVisible(shown);
    theHallEventMgr->sendUiHandler(HallEventType::EVENT_PLUGIN_RESORT, LimitTimeRechargeModule::PLUGIN);
}

// The count is stored before hasRechargeChance is asked, since that compares the stored count with
// the length of the ladder.
void LimitTimeRechargeBtnLayer::setRechargedStatus(int count) {
    _rechargedCount = count;
    ladder().setLimitTimeRechargeCount(count);
    ladder().saveData();
    if (!ladder().hasRechargeChance()) invalidatePlugin();
}

// Without seconds a new step's window opens now; with them the button only follows the dialog's countdown.
void LimitTimeRechargeBtnLayer::resetTimer(std::optional<std::int64_t> seconds) {
    stopCountdown();
    if (!seconds) _limitTimeRechargeDate = theClock->now();
    ladder().setLimitTimeRechargeDate(_limitTimeRechargeDate);
    ladder().saveData();
    startCountdown(seconds.value_or(LimitTimeRechargeModule::WINDOW_SECONDS));
}

// The time shows at once, not a second later on a blank pill.
void LimitTimeRechargeBtnLayer::startCountdown(std::int64_t seconds) {
    // Stopping first keeps a single timer running, however often a window is restarted.
    stopCountdown();
    _secondsLeft = seconds;
    if (_secondsLeft <= 0) return invalidatePlugin();
    tick();
    _countdown = every(TICK_SECONDS, [this] { tick(); });
}

void LimitTimeRechargeBtnLayer::stopCountdown() {
    // The handle is cleared as it is cancelled, so a second stop does nothing.
    if (_countdown != TimerId::None) cancel(std::exchange(_countdown, TimerId::None));
}

// Shows the time before taking a second off: a start at 2 shows 2 at once, 1 a second later, and
// hides the button on the tick after that.
void LimitTimeRechargeBtnLayer::tick() {
    if (_secondsLeft <= 0) return invalidatePlugin();
    _timeAtlas->setText(LimitTimeRechargeModule::buttonTime(_secondsLeft));
    --_secondsLeft;
}

void registerLimitTimeRecharge() {
    using Module = LimitTimeRechargeModule;
    theModules->add<Route<>::Factory>(pluginModuleName(Module::PLUGIN, "LimitTimeRechargeBtnLayer"),
                                      [] { return static_cast<Node*>(create<LimitTimeRechargeBtnLayer>()); });
    theModules->add<Route<>::Factory>(pluginModuleName(Module::PLUGIN, "LimitTimeRechargeLayer"), [] {
        // The count is read when the dialog is created, not at registration, so it opens at the
        // step reached by then.
        return static_cast<Node*>(
            create<LimitTimeRechargeLayer>(std::nullopt, theLimitTimeRechargeModule.getLimitTimeRechargedCount()));
    });
    ConfigMgr::addPluginFile(std::string(Module::RES) + "plugin.json");
}

}  // namespace qx
