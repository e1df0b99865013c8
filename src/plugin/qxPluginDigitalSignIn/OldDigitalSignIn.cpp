/*
 * Draws the dialog from the state that theDigitalSignInModule holds: a request goes out, its
 * answer updates the screen, and showStatus copies the module's values into the rollers, labels
 * and buttons. Entering the scene asks for the status and starts the clock; a tap on btn_go rolls
 * today's digit while the request runs, and btn_receive claims the final reward. The rollers are
 * made in onMemberAsigned and must exist before showStatus or draw runs. Answers may come after
 * the dialog has left the scene, so the callbacks test _open before they touch a node.
 */
#include "plugin/qxPluginDigitalSignIn/OldDigitalSignIn.h"

#include "base/Text.h"
#include "engine/Director.h"
#include "engine/ui/Panel.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/HallUIDefine.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/ui/common/ReceiveRewardsLayer.h"
#include "host/Amount.h"
#include "host/Myself.h"
#include "host/WaitingLayer.h"

namespace qx {

namespace {

// Seconds for each step of a rolling digit, so a full turn through ten digits takes 0.6 seconds.
constexpr double ROLL_STEP = 0.06;
constexpr double ROLL_SETTLE = 0.5;
// Shorter than a minute, so that the minutes shown never lag by a whole minute.
constexpr double CLOCK_SECONDS = 50;
constexpr double FINAL_DELAY = 1;
constexpr int DIGITS = 10;
constexpr Color TODAY_COLOUR = Color::hex(0xFFFFFF);
constexpr Color DAY_COLOUR = Color::hex(0xA14F2E);

// Both are needed: ok tells whether the call itself worked, output.success whether the request was
// granted.
bool succeeded(bool ok, const MApiOutput& output) { return ok && output.success; }

void toastRefusal(bool ok, const MApiOutput& output) {
    // A failed call stays silent here, and so does a refusal with a null or empty message; an
    // empty toast is never shown.
    if (ok && output.msg && !output.msg->empty()) ToastLayer::show(*output.msg);
}

void showWealth(std::int64_t wealth) {
    // Zero or less means nothing was won, so no reward window opens.
    if (wealth <= 0) return;
    RewardList rewards;
    GameClientLibUtil::rewardConfig(rewards, wealth, HallUIDefine::Images::WEALTH_ICON, "金蛋");
    ReceiveRewardsLayer::show(std::move(rewards));
}

}  // namespace

// The roller

DigitalUI* DigitalUI::create(int digit) {
    auto* roller = qx::create<DigitalUI>();
    // resetNumber writes through _digits, so onCreate must have run by the time create returns the
    // node.
    roller->resetNumber(digit);
    return roller;
}

void DigitalUI::onCreate() {
    _digits = qx::create<AtlasText>();
    _digits->setAtlas(std::string(DigitalSignInModule::RES) + "images/fiveDaySigin/digits.png", "0123456789");
    addChild(_digits);
}

void DigitalUI::show(int digit) {
    // Wraps any integer into 0 to 9, negative ones too, since % keeps the sign: 10 gives 0, and -1
    // gives (-1 + 10) % 10 = 9. This lets startRoll count up without end.
    _shown = ((digit % DIGITS) + DIGITS) % DIGITS;
    _digits->setText(std::to_string(_shown));
}

void DigitalUI::startRoll() {
    // A second call while rolling changes nothing; otherwise the first timer's id would be lost
    // and that timer could no longer be cancelled.
    if (_roll != TimerId::None) return;
    _roll = every(ROLL_STEP, [this] { show(_shown + 1); });
}

void DigitalUI::rollToNumber(int digit, Callback<> done) {
    // The digit keeps rolling for another half second before it stops, so even an immediate answer
    // leaves a visible roll. The callback runs after the final digit is set.
    after(ROLL_SETTLE, [this, digit, done = std::move(done)] {
        // Clearing _roll together with the cancel lets a later startRoll begin again.
        if (_roll != TimerId::None) cancel(std::exchange(_roll, TimerId::None));
        show(digit);
        done();
    });
}

void DigitalUI::resetNumber(int digit) {
    // Stops at once, without the settling time or a callback. showStatus relies on this to put a
    // roller on the module's number even if it is still turning.
    if (_roll != TimerId::None) cancel(std::exchange(_roll, TimerId::None));
    show(digit);
}

// The final reward

DigitalFinalRewardLayer* DigitalFinalRewardLayer::create(std::int64_t wealth, Callback<> callback) {
    return qx::create<DigitalFinalRewardLayer>(wealth, std::move(callback));
}

void DigitalFinalRewardLayer::onMemberAsigned() {
    setText("img_bg/txt_wealth", GameClientLibUtil::amountText(_wealth) + "金蛋");
}

void DigitalFinalRewardLayer::onLinkBtnCallBack() {
    onClick("img_bg/btn_ok", [this] { onClose(); });
}

void DigitalFinalRewardLayer::onClose() {
    // A second tap during the closing must not start another dismissal, which would hand over
    // _callback twice.
    if (isClosing()) return;
    dismiss({this, [this] { _callback(); }});
}

// The dialog

void DigitalSignInLayer::onMemberAsigned() {
    for (int slot = 1; slot <= DigitalSignInModule::SLOT_COUNT; ++slot) {
        // Slots count from 1 in the layout and in the module, but from 0 in _rollers:
        // img_num_item_1 holds _rollers[0]. The roller sits at the centre of its frame.
        Node* frame = child("img_num_item_" + std::to_string(slot));
        DigitalUI* roller = DigitalUI::create(0);
        roller->setPosition({frame->contentSize().width / 2, frame->contentSize().height / 2});
        frame->addChild(roller);
        _rollers[static_cast<std::size_t>(slot - 1)] = roller;
    }
}

void DigitalSignInLayer::onLinkBtnCallBack() {
    onClick("btn_close", [this] {
        // The counterpart of the pause event that onEnter sends.
        theHallEventMgr->sendUiHandler(HallEventType::EVENT_HALL_RESUME_ANIM);
        dismiss();
    });
    onClick("btn_go", [this] { draw(); });
    onClick("btn_receive", [this] { receive(); });
}

void DigitalSignInLayer::onEnter() {
    // Set before the request, because requestStatus drops its answer while _open is false.
    _open = true;
    requestStatus();
    showTimeLeft();
    every(CLOCK_SECONDS, [this] { showTimeLeft(); });
    theHallEventMgr->sendUiHandler(HallEventType::EVENT_HALL_PAUSE_ANIM);
    showEnterAnimation(child("img_bg"));
}

void DigitalSignInLayer::onExit() { _open = false; }

void DigitalSignInLayer::requestStatus() {
    WaitingLayer::show(true);
    theDigitalSignInModule.requestSignInInfo({this, [this](bool ok, const MApiOutput& output) {
                                                  // Taken down before the checks below, so that the
                                                  // waiting cover goes even if the request failed or
                                                  // the dialog has left the scene.
                                                  WaitingLayer::show(false);
                                                  if (!_open || !succeeded(ok, output)) return;
                                                  showStatus();
                                                  if (theDigitalSignInModule.hasReceiveFinalReward())
                                                      theHallEventMgr->sendUiHandler(
                                                          DigitalSignInModule::EVENT_SIGNIN_FIN);
                                              }});
}

void DigitalSignInLayer::showTimeLeft() {
    const DigitalSignInModule& module = theDigitalSignInModule;
    const UnixTime now = theClock->now();
    const OwnedItem* item = theMyself->GetItemByID(module.itemId());
    // A null item, or an activity whose end has passed, leaves the clock at zero, even if the item
    // itself would last longer.
    const bool open = item && (item->count != 0 || item->timeExpired > now) && module.getEndTime() > now;
    // The clock runs to the item's expiry. With 93,784 seconds left it shows 1 day, 02 hours and
    // 03 minutes: 93,784 is one day and 7,384 seconds, which hold two hours and 184 seconds.
    const std::int64_t left = open && item->timeExpired > now ? item->timeExpired - now : 0;
    setText("img_time/atlas_day", std::to_string(left / SECONDS_PER_DAY));
    setText("img_time/atlas_hour", format("{:02}", left % SECONDS_PER_DAY / 3600));
    setText("img_time/atlas_min", format("{:02}", left % 3600 / 60));
}

void DigitalSignInLayer::showStatus() {
    const DigitalSignInModule& module = theDigitalSignInModule;
    const bool claimable = module.canReceiveFinalReward() && !module.hasReceiveFinalReward();
    child<Button>("btn_receive")->setEnabled(claimable);
    // The remaining days and the claim exclude each other; the days also show once the reward has
    // been received.
    setShown("remain_node", !claimable);
    setText("remain_node/atlas_day", std::to_string(std::max(0, module.getRemaindDay())));
    // The score read as a number, in full digits.
    setText("txt_totalrewards", std::to_string(amountOfText(module.scoreText())));
    for (int slot = 1; slot <= DigitalSignInModule::SLOT_COUNT; ++slot)
        _rollers[static_cast<std::size_t>(slot - 1)]->resetNumber(module.getSignInNumberByIdx(slot));
    // One draw a day, and none once the current day is past the last slot. This also settles the
    // button after a successful draw, which leaves it disabled.
    child<Button>("btn_go")->setEnabled(!module.isTodaySignedIn() &&
                                        module.getCurrentDay() <= DigitalSignInModule::SLOT_COUNT);
    for (int slot = 1; slot <= DigitalSignInModule::SLOT_COUNT; ++slot) {
        auto* label = child<Text>("txt_day_" + std::to_string(slot));
        const bool today = slot == module.getCurrentDay();
        label->setTextColor(today ? TODAY_COLOUR : DAY_COLOUR);
        if (!today) continue;
        // In the panel's own space: the panel may still be popping in from nothing, when the screen's space says
        // nothing of where the label stands in it.
        auto* row = dynamic_cast<Stack*>(label->parent());
        // The row is laid out first, because the label's bounding box is read just below and has
        // to be current.
        if (row) row->arrange();
        Node* mark = child("img_today");
        // The label's box is in the row's space, so the row's transform carries its centre into
        // the parent's. Without a Stack as parent the label's own position serves.
        mark->setPosition(row ? row->transform().apply(label->boundingBox().center()) : label->position());
    }
}

void DigitalSignInLayer::draw() {
    const int slot = theDigitalSignInModule.getCurrentDay();
    // Guards the array index below: a day outside the slots has no roller.
    if (slot < 1 || slot > DigitalSignInModule::SLOT_COUNT) return;
    DigitalUI* roller = _rollers[static_cast<std::size_t>(slot - 1)];
    roller->startRoll();
    child<Button>("btn_go")->setEnabled(false);
    // The slot and roller are captured at the tap, so the answer lands on the slot that was drawn
    // even if the module's current day has moved on by then.
    theDigitalSignInModule.requestSignIn(slot, {this, [this, slot, roller](bool ok, const MApiOutput& output) {
                                                    if (!_open) return;
                                                    if (!succeeded(ok, output)) {
                                                        child<Button>("btn_go")->setEnabled(true);
                                                        toastRefusal(ok, output);
                                                        // A failed draw gives the button back and lets the
                                                        // roller settle on 0.
                                                        return roller->rollToNumber(0);
                                                    }
                                                    roller->rollToNumber(
                                                        theDigitalSignInModule.getSignInNumberByIdx(slot),
                                                        {this, [this] {
                                                             // Runs once the roller has stopped, so that neither
                                                             // the refreshed status nor the reward window gives
                                                             // the number away during the roll.
                                                             showStatus();
                                                             showWealth(theDigitalSignInModule.getSignInRewards());
                                                         }});
                                                }});
}

void DigitalSignInLayer::receive() {
    WaitingLayer::show(true);
    theDigitalSignInModule.requestFinalRewards(
        {this, [this](bool ok, const MApiOutput& output) {
             WaitingLayer::show(false);
             if (!_open) return;
             if (!succeeded(ok, output)) return toastRefusal(ok, output);
             // Recorded before showStatus, which reads the module again to set the claim button.
             theDigitalSignInModule.recordFinishedSignin();
             showStatus();
             theHallEventMgr->sendUiHandler(DigitalSignInModule::EVENT_SIGNIN_FIN);
             const std::int64_t wealth = theDigitalSignInModule.getFinalRewards().value_or(0);
             // The amount is copied now, so the delayed window does not depend on the module's
             // later state. Closing that window dismisses this dialog as well.
             after(FINAL_DELAY, [this, wealth] {
                 addChild(DigitalFinalRewardLayer::create(wealth, {this, [this] { dismiss(); }}));
             });
         }});
}

}  // namespace qx
