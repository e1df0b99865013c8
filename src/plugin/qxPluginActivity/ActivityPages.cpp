/*
 * Provides the pages that the activity centre shows for single activities, and registers their
 * factories under the module names that the centre looks up. The two sign-in pages keep their data
 * in shared modules: a page's onInit reloads the module's configuration, onEnter asks for the
 * current state, and buttons are redrawn from the module when answers come. The modules write
 * sign-in dates to the user configuration before they run a page's callback, so a page can read
 * the new state inside it. Days and time windows are reckoned by the server's time.
 */
#include "plugin/qxPluginActivity/ActivityPages.h"

#include "plugin/qxPluginActivity/Activity.h"

#include "base/Clock.h"
#include "base/Settings.h"
#include "base/Text.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Route.h"
#include "engine/ui/AtlasText.h"
#include "engine/ui/ImageView.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/AppPushDefine.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/QxAppHelper.h"
#include "hall/core/AppAds.h"
#include "hall/core/AppPushHelper.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/core/SignInApi.h"
#include "hall/routes/PopUpRoutes.h"
#include "hall/ui/common/ReceiveRewardsLayer.h"
#include "host/MessageBoxLayer.h"
#include "host/PlazaSession.h"
#include "host/WaitingLayer.h"

namespace qx {

namespace {

constexpr const char* PAGE_FOLDER = "plugin/qxPluginActivity/res/";
constexpr int REWARD_Z = 4;

void openPrizeWheel() {
    // The wheel goes on the running scene and not on the page; if none could be made, the click
    // does nothing.
    if (Node* wheel = GameClientLibUtil::requireLottery()) theDirector->runningScene()->addChild(wheel);
}

// Taking the time from the session and not from the device keeps a changed device clock from
// opening a window.
UnixTime serverNow() { return thePlazaSession->GetServerTime(); }

// The noon and the night sign-ins' operations, for the page that shows both alike.
struct SlotOperations {
    // Pointers to member functions, so that shared code can pick the noon or the night variant by
    // slot at run time.
    bool (ActivitySignInModule::*canSignInTime)();
    ActivitySignInTimeState (ActivitySignInModule::*timeState)();
    ActivitySignInState (ActivitySignInModule::*state)();
};

// The table is indexed by slot, so noon must stay first and night second.
constexpr std::array<SlotOperations, 2> SLOT_OPERATIONS{{
    {&ActivitySignInModule::canSignInNoonTime, &ActivitySignInModule::getSignInTimeStateNoon,
     &ActivitySignInModule::getSignInStateNoon},
    {&ActivitySignInModule::canSignInNightTime, &ActivitySignInModule::getSignInTimeStateNight,
     &ActivitySignInModule::getSignInStateNight},
}};

ActivitySignInState signInState(ActivitySignInModule::Slot slot) {
    return (theActivitySignInModule.*SLOT_OPERATIONS[slot].state)();
}

}  // namespace

// The contract

ActivityPageLayer::ActivityPageLayer(std::string_view layout, std::string picture, bool pictureRequired)
    : QxBaseLayer(layout), _picture(std::move(picture)), _pictureRequired(pictureRequired) {}

void ActivityPageLayer::onMemberAsigned() {
    // Page 608 passes no picture and keeps the one in its layout.
    if (!_rootNode || _picture.empty()) return;
    // A required picture is set without looking for the file. An optional one that is absent
    // leaves the layout's own picture in place.
    if (_pictureRequired || theFileUtils->isFileExist(_picture)) child<ImageView>("activity_img")->setPicture(_picture);
}

// Pages 2 and 608

ActivityRuleLayer2::ActivityRuleLayer2()
    : ActivityPageLayer("plugin/qxPluginActivity/res/ui/activity_rule_0.csb",
                        "plugin/qxPluginActivity/res/images/activity_img_2.png", true) {}

void ActivityRuleLayer2::onLinkBtnCallBack() {
    // The whole picture is the button on this page.
    onClick("activity_img", [this] { onImgClick(); });
}

void ActivityRuleLayer2::onImgClick() { openPrizeWheel(); }

ActivityRuleLayer608::ActivityRuleLayer608()
    : ActivityPageLayer("plugin/qxPluginActivity/res/dansheng/activity_rule_32.csb") {}

void ActivityRuleLayer608::onLinkBtnCallBack() {
    onClick("btn_lucky_bag", [this] { onLuckyBagBtnClick(); });
    onClick("btn_goto_task", [this] { onGotoTaskBtnClick(); });
}

void ActivityRuleLayer608::onLuckyBagBtnClick() { openPrizeWheel(); }

void ActivityRuleLayer608::onGotoTaskBtnClick() { ROUTE_TASK.open(); }

// The noon and night module

void ActivitySignInModule::initModule() {
    const Json config = GameClientLibUtil::readJsonToTable(CONFIG);
    // Here and in the arrays below, noon comes first and night second, the order in which slots
    // index them.
    _ids = {config["noonSignInId"].asInt(), config["nightSignInId"].asInt()};
    _startHours = {config["noonStartTime"].asInt(), config["nightStartTime"].asInt()};
    _endHours = {config["noonEndTime"].asInt(), config["nightEndTime"].asInt()};
    const auto reward = [](const Json& entry) {
        return ActivitySignInReward{entry["count"].asInt64(), entry["icon"].asString(), entry["name"].asString()};
    };
    _rewards = {reward(config["noonReward"]), reward(config["nightReward"])};
    _channels = config["channels"].map([](const Json& channel) { return channel.asString(); });
    // Unknown makes the getters work the state out afresh, so an earlier opening's answers do not
    // carry over to a new day.
    _states = {SIGNIN_STATE_UNKNOWN, SIGNIN_STATE_UNKNOWN};
    _timeStates = {SIGNIN_TIME_UNKNOWN, SIGNIN_TIME_UNKNOWN};
}

// Four digits of year, two of month and two of day, padded with zeros: in this form text order is
// date order, which getSignInState relies on when it compares with "<".
std::string ActivitySignInModule::today() { return formatTime(serverNow(), "%Y%m%d"); }

// Both ends belong to the window; the end is the first second of the end hour.
bool ActivitySignInModule::canSignInTime(Slot slot) {
    // With hours 12 and 14, 11:59:59 is early, 12:00:00 and 14:00:00 are inside, and 14:00:01 is
    // late. Both hours are set on the same day, so the end hour has to come after the start hour.
    const UnixTime now = serverNow();
    LocalTime day = toLocalTime(now);
    day.minute = day.second = 0;
    day.hour = _startHours[slot];
    const UnixTime start = toUnixTime(day);
    day.hour = _endHours[slot];
    const UnixTime end = toUnixTime(day);
    // The result is kept as well as returned, because getSignInTimeState and the click handler
    // read the stored state later.
    _timeStates[slot] = now < start ? SIGNIN_TIME_EARLY : now <= end ? SIGNIN_TIME_OK : SIGNIN_TIME_LATE;
    return _timeStates[slot] == SIGNIN_TIME_OK;
}

ActivitySignInTimeState ActivitySignInModule::getSignInTimeState(Slot slot) {
    // Worked out on the first call and then reused. A caller that needs the present moment runs
    // canSignInTime first, as enterSlot does.
    if (_timeStates[slot] == SIGNIN_TIME_UNKNOWN) canSignInTime(slot);
    return static_cast<ActivitySignInTimeState>(_timeStates[slot]);
}

ActivitySignInState ActivitySignInModule::getSignInState(Slot slot) {
    if (_states[slot] == SIGNIN_STATE_UNKNOWN) {
        const std::string stored = theConfigMgr->getUserCfg().GetStringDefault(DATE_KEYS[slot]);
        // An older stored date means that today's sign-in is open; today's date means that it is
        // done. With nothing stored the state stays unknown, which tells the page to ask the
        // service.
        if (!stored.empty()) _states[slot] = stored < today() ? SIGNIN_STATE_OK : SIGNIN_STATE_COMPLETE;
    }
    return static_cast<ActivitySignInState>(_states[slot]);
}

void ActivitySignInModule::requestSignInInfo(int signInId, MApiCallback callback) {
    SignInApi::requestInfo(signInId, {this, [this, signInId, callback](bool ok, const MApiOutput& output) {
                                          if (ok && output.succeeded()) {
                                              // The answer is filed under the slot of the
                                              // requested id, so the noon and the night requests
                                              // may be under way together.
                                              const Slot slot = slotOf(signInId);
                                              const std::string date = SignInApi::lastSignInDate(
                                                  SignInApi::SignInInfoResponse::fromJson(output.data));
                                              _states[slot] = date == today() ? SIGNIN_STATE_COMPLETE : SIGNIN_STATE_OK;
                                              Config& config = theConfigMgr->getUserCfg();
                                              // The date is kept so that a later opening can
                                              // settle the state from the configuration without a
                                              // request.
                                              config.SetString(DATE_KEYS[slot], date);
                                              config.Save();
                                          }
                                          // Called on failure too, when the state is unchanged,
                                          // and on success after the state is set, so that the
                                          // page can draw from it.
                                          callback(ok, output);
                                      }});
}

void ActivitySignInModule::requestSingInDo(int signInId, MApiCallback callback) {
    SignInApi::requestSignIn(signInId, {this, [this, signInId, callback](bool ok, const MApiOutput& output) {
                                            if (ok && output.succeeded()) {
                                                const Slot slot = slotOf(signInId);
                                                // Set without asking the service again. After a
                                                // failure neither the state nor the date changes, so
                                                // the user can try once more.
                                                _states[slot] = SIGNIN_STATE_COMPLETE;
                                                Config& config = theConfigMgr->getUserCfg();
                                                config.SetString(DATE_KEYS[slot], today());
                                                config.Save();
                                            }
                                            callback(ok, output);
                                        }});
}

bool ActivitySignInModule::canChannelAfterSignIn() const {
    const std::string channel = theQxAppHelper->getAppChannel();
    // The listed text is searched for inside the app's channel: "abc" in the list matches the
    // channel "abc_01". An empty list matches nothing, so a missed sign-in cannot be made up then.
    return std::ranges::any_of(_channels, [&](const std::string& listed) { return text::contains(channel, listed); });
}

// The helper may be absent, so the pointer is tested before it is asked.
bool ActivitySignInModule::isSupportPush() const { return theAppPushHelper && theAppPushHelper->isSupportPush(); }

bool ActivitySignInModule::isPushSubscribed() const {
    // The noon topic stands for both, since subscribePush changes noon and night together.
    return isSupportPush() && theAppPushHelper->isPushSubscribed(AppPushDefine::ACTIVITY_SIGNIN_NOON);
}

bool ActivitySignInModule::isFristOpen() const {
    // True until recordFirstSubscribe has saved its flag, which the page does on leaving.
    return !theConfigMgr->getUserPluginCfg().GetBoolDefault(FIRST_SUBSCRIBED_KEY);
}

void ActivitySignInModule::recordFirstSubscribe() {
    Config& config = theConfigMgr->getUserPluginCfg();
    config.SetBool(FIRST_SUBSCRIBED_KEY, true);
    config.Save();
}

void ActivitySignInModule::subscribePush(bool subscribed) {
    // Both topics get the same value; changing one alone would make isPushSubscribed wrong for the
    // night.
    theMicroServiceApi->requestGetPush(subscribed, AppPushDefine::ACTIVITY_SIGNIN_NOON);
    theMicroServiceApi->requestGetPush(subscribed, AppPushDefine::ACTIVITY_SIGNIN_NIGHT);
}

// Page 604

ActivityRuleLayer604::ActivityRuleLayer604()
    : ActivityPageLayer(std::string(FOLDER) + "activity_rule_32.csb",
                        std::string(PAGE_FOLDER) + "images/activity_img_604.png") {}

// The configuration has to be loaded first, since entering the page uses the ids, hours and
// channels.
void ActivityRuleLayer604::onInit() { theActivitySignInModule.initModule(); }

void ActivityRuleLayer604::onLinkBtnCallBack() {
    // Stored in slot order, so that showButton can find a button by its slot.
    _buttons = {child<Button>("btn_signIn_noon"), child<Button>("btn_signIn_night")};
    onClick(_buttons[ActivitySignInModule::NOON], [this] { onSignInNoonBtnClick(); });
    onClick(_buttons[ActivitySignInModule::NIGHT], [this] { ononSignInNightBtnClick(); });
    // The box and the text beside it both toggle the reminder.
    onClick("daily_push_node/bg_img", [this] { onClickPush(); });
    onClick("daily_push_node/push_txt", [this] { onClickPush(); });
    const bool reminder = theActivitySignInModule.isSupportPush();
    setShown("daily_push_node", reminder);
    if (reminder) return;
    // Without the reminder under them, the cards stand in the middle of the room below the title.
    constexpr float NO_REMINDER_DROP = 36;
    for (const char* card : {"noon_card", "night_card"}) {
        Node* node = child(card);
        node->setPositionY(node->position().y - NO_REMINDER_DROP);
    }
}

void ActivityRuleLayer604::showButton(ActivitySignInModule::Slot slot, std::string_view picture, bool enabled) {
    _buttons[slot]->setPicture(std::string(FOLDER) + std::string(picture));
    _buttons[slot]->setEnabled(enabled);
}

// Inside the window, or after it where a missed sign-in can be made up: the service says whether today is signed.
void ActivityRuleLayer604::showAfterState(ActivitySignInModule::Slot slot, std::string_view available) {
    ActivitySignInModule& module = theActivitySignInModule;
    // The picture name is copied into a string, because the answer may come after the caller's
    // text view has ended.
    const auto show = [this, slot, available = std::string(available)] {
        if (signInState(slot) == SIGNIN_STATE_COMPLETE)
            showButton(slot, "btn_already_received.png", false);
        else
            showButton(slot, available, true);
    };
    if (signInState(slot) == SIGNIN_STATE_UNKNOWN) {
        // The button shows its picture but stays disabled until the service has answered, so that
        // a day already signed cannot be clicked in the meantime.
        showButton(slot, available, false);
        // The redraw runs after a failed request too. The state is then still unknown and the
        // button is enabled, which leaves the decision to the sign-in request itself.
        module.requestSignInInfo(module.signInId(slot), {this, show});
    } else {
        show();
    }
}

void ActivityRuleLayer604::enterSlot(ActivitySignInModule::Slot slot) {
    ActivitySignInModule& module = theActivitySignInModule;
    (module.*SLOT_OPERATIONS[slot].canSignInTime)();
    switch ((module.*SLOT_OPERATIONS[slot].timeState)()) {
    case SIGNIN_TIME_OK: showAfterState(slot, "btn_receive.png"); break;
    case SIGNIN_TIME_EARLY: showButton(slot, "btn_open_soon.png", false); break;
    // What remains is the time after the window. A listed channel offers the make-up button there;
    // other channels get a disabled one.
    default:
        if (module.canChannelAfterSignIn())
            showAfterState(slot, "btn_replacement.png");
        else
            showButton(slot, "btn_brought_up.png", false);
        break;
    }
}

void ActivityRuleLayer604::onEnter() {
    // The states are requested on the first entry and not again if the page is entered anew.
    if (_entered) return;
    _entered = true;
    enterSlot(ActivitySignInModule::NOON);
    enterSlot(ActivitySignInModule::NIGHT);
    const ActivitySignInModule& module = theActivitySignInModule;
    // On the first opening the reminder starts ticked where push is supported; later the box
    // follows the actual subscription.
    updateUserPush(module.isSupportPush() && module.isFristOpen());
}

void ActivityRuleLayer604::onExit() {
    ActivitySignInModule& module = theActivitySignInModule;
    if (!module.isSupportPush()) return;
    // The choice is sent when the page is left and not at each tap, so ticking and unticking in
    // between costs no request.
    const bool choice = _push.value_or(false);
    const bool subscribed = module.isPushSubscribed();
    // Not subscribed but ticked subscribes, and subscribed but unticked cancels. Subscribed and
    // ticked sends the subscription once more, and neither sends nothing.
    if (subscribed != choice)
        module.subscribePush(choice);
    else if (subscribed)
        module.subscribePush(true);
    // Saved whatever the choice was, so a user who unticked the box does not find it ticked by
    // force next time.
    module.recordFirstSubscribe();
}

void ActivityRuleLayer604::onSignInClick(ActivitySignInModule::Slot slot) {
    ActivitySignInModule& module = theActivitySignInModule;
    if (signInState(slot) == SIGNIN_STATE_COMPLETE) return;
    // This is the time state stored on entering; the click does not work it out again.
    const ActivitySignInTimeState time = (module.*SLOT_OPERATIONS[slot].timeState)();
    if (time == SIGNIN_TIME_OK) return signIn(slot);
    // Past the window, signing in needs a listed channel and then an advertisement that ends with
    // kPointsSpendSucceed; another result leaves everything as it was.
    if (time != SIGNIN_TIME_LATE || !module.canChannelAfterSignIn()) return;
    AppAds::playAds(kAdsTypeIncentive, {this, [this, slot](PlayResult result) {
                                            if (result == kPointsSpendSucceed) signIn(slot);
                                        }});
}

void ActivityRuleLayer604::signIn(ActivitySignInModule::Slot slot) {
    WaitingLayer::show(true);
    theActivitySignInModule.requestSingInDo(theActivitySignInModule.signInId(slot),
                                            {this, [this, slot](bool ok, const MApiOutput& output) {
                                                 // Taken away before the result is looked at, so that
                                                 // a failure does not leave the page covered.
                                                 WaitingLayer::show(false);
                                                 if (!ok || !output.succeeded()) return;
                                                 // The reward comes from the page's configuration by
                                                 // slot and not from the answer.
                                                 showSiginReward(theActivitySignInModule.rewardOf(slot));
                                                 showButton(slot, "btn_already_received.png", false);
                                             }});
}

void ActivityRuleLayer604::showSiginReward(const ActivitySignInReward& reward) {
    RewardList rewards;
    GameClientLibUtil::rewardConfig(rewards, reward.count, reward.icon, reward.name);
    // Added to the running scene, so the reward layer is not a child of the page, and given a
    // z-order of its own there.
    theDirector->runningScene()->addChild(create<ReceiveRewardsLayer>(std::move(rewards)), REWARD_Z);
}

void ActivityRuleLayer604::updateUserPush(bool force) {
    // Read from the subscription once. After that _push holds the user's choice, which a later
    // call must not overwrite.
    if (!_push) _push = theActivitySignInModule.isPushSubscribed();
    if (force) _push = true;
    setShown("daily_push_node/bg_img/select_img", *_push);
}

void ActivityRuleLayer604::onClickPush() {
    // The tick image is the state being toggled: visible gives false, hidden gives true.
    // updateUserPush then draws the new value.
    _push = !child("daily_push_node/bg_img/select_img")->isVisible();
    updateUserPush(false);
}

// The piggy bank module

void ActivityPiggyBankModule::initModule() {
    const Json config = GameClientLibUtil::readJsonToTable(CONFIG);
    // Two ids are in use: one for the sign-in calendar and one for the savings.
    _signInId = config["SignInId"].asInt();
    _savingId = config["SignInClassId"].asInt();
    _waiting = _saving = 0;
    // Without amounts getCurrentSignInRewardCount gives nothing, so no old reward is shown before
    // a new calendar has come.
    _dayAmounts.clear();
    _signedTimes = 0;
}

std::optional<std::int64_t> ActivityPiggyBankModule::getCurrentSignInRewardCount() const {
    // The number of past sign-ins is the index of the next day: after two, _dayAmounts[2] is the
    // third day's amount. Past the last day there is no amount.
    const auto day = static_cast<std::size_t>(_signedTimes);
    if (day >= _dayAmounts.size()) return std::nullopt;
    return _dayAmounts[day];
}

bool ActivityPiggyBankModule::canSignIn() const {
    // The stored date decides, so it must have been refreshed by requestSignInInfo. With no date
    // stored, signing in is allowed.
    return theConfigMgr->getUserCfg().GetStringDefault(DATE_KEY) != ActivitySignInModule::today();
}

void ActivityPiggyBankModule::requestSignInInfo(MApiCallback callback) {
    SignInApi::requestInfo(_signInId, {this, [this, callback](bool ok, const MApiOutput& output) {
                                           if (ok && output.succeeded()) {
                                               const auto info = SignInApi::SignInInfoResponse::fromJson(output.data);
                                               // No record means that nobody has signed in under
                                               // this account yet, so the first day's amount is
                                               // next.
                                               _signedTimes = info.record ? info.record->totalSignInTimes : 0;
                                               _dayAmounts.clear();
                                               // A day without items is entered as 0 and not
                                               // skipped, which keeps the index equal to the day.
                                               // Where a day has several items, the first one's
                                               // amount is taken.
                                               for (const SignInApi::DayAward& day : info.awards)
                                                   _dayAmounts.push_back(
                                                       day.items.empty() ? 0 : day.items.front().give_item_param1);
                                               Config& config = theConfigMgr->getUserCfg();
                                               // This is the date that canSignIn compares with
                                               // today, saved before the callback so that the page
                                               // can ask at once.
                                               config.SetString(DATE_KEY, SignInApi::lastSignInDate(info));
                                               config.Save();
                                           }
                                           callback(ok, output);
                                       }});
}

void ActivityPiggyBankModule::requestSingInDo(MApiCallback callback) {
    SignInApi::requestSignIn(_signInId, {this, [callback](bool ok, const MApiOutput& output) {
                                             if (ok && output.succeeded()) {
                                                 Config& config = theConfigMgr->getUserCfg();
                                                 // The count of past sign-ins is left alone here. The
                                                 // page depends on that: in the callback
                                                 // getCurrentSignInRewardCount still gives the amount
                                                 // of the day just signed, not of the next one.
                                                 config.SetString(DATE_KEY, ActivitySignInModule::today());
                                                 config.Save();
                                             }
                                             callback(ok, output);
                                         }});
}

void ActivityPiggyBankModule::requestSingInBankRewardInfo(MApiCallback callback) {
    SignInApi::requestSavings(_savingId, {this, [this, callback](bool ok, const MApiOutput& output) {
                                              if (ok && output.succeeded()) {
                                                  const auto savings = SignInApi::savingsFromJson(output.data);
                                                  // An amount that is missing from the answer keeps
                                                  // its earlier value and is not turned into 0.
                                                  _waiting = savings.waiting.value_or(_waiting);
                                                  _saving = savings.saving.value_or(_saving);
                                              }
                                              callback(ok, output);
                                          }});
}

void ActivityPiggyBankModule::requestSingInBankReward(MApiCallback callback) {
    // Nothing in the module changes on a take-out, so the callback can still read the amount that
    // was there before it.
    SignInApi::requestTakeOut(_savingId, std::move(callback));
}

// Page 701

ActivityRuleLayer701::ActivityRuleLayer701()
    : ActivityPageLayer(std::string(FOLDER) + "activity_rule_bank.csb",
                        std::string(PAGE_FOLDER) + "images/activity_img_701.png") {}

// Resets the amounts and the calendar, so it has to come before the requests made on entering.
void ActivityRuleLayer701::onInit() { theActivityPiggyBankModule.initModule(); }

void ActivityRuleLayer701::onLinkBtnCallBack() {
    onClick("btn_take_out", [this] { onTakeOutBtnClick(); });
    onClick("btn_receive", [this] { ononSignInBtnClick(); });
    // Disabled until the calendar has come and canSignIn can judge by a fresh date.
    child<Widget>("btn_receive")->setEnabled(false);
}

void ActivityRuleLayer701::showAmount(std::int64_t amount) {
    child<AtlasText>("atlas_wealth")->setText(std::to_string(amount));
}

void ActivityRuleLayer701::followSignInState() {
    theActivityPiggyBankModule.requestSignInInfo(
        {this, [this] {
             WaitingLayer::show(false);
             // This runs after a failed request as well and then judges by the date stored
             // earlier. The caller puts up the waiting layer, and it is taken down here.
             child<Widget>("btn_receive")->setEnabled(theActivityPiggyBankModule.canSignIn());
         }});
}

void ActivityRuleLayer701::onEnter() {
    // The requests belong to the first entry; entering again keeps what is shown.
    if (_entered) return;
    _entered = true;
    WaitingLayer::show(true);
    theActivityPiggyBankModule.requestSingInBankRewardInfo({this, [this] {
                                                                const ActivityPiggyBankModule& bank =
                                                                    theActivityPiggyBankModule;
                                                                // Savings of the prior period come first: while
                                                                // there are some, the take-out button stands in
                                                                // place of the sign-in button and the calendar is
                                                                // not asked for.
                                                                if (bank.getPriorPeriodWealth() > 0) {
                                                                    WaitingLayer::show(false);
                                                                    setShown("btn_take_out", true);
                                                                    setShown("btn_receive", false);
                                                                    showAmount(bank.getPriorPeriodWealth());
                                                                    return;
                                                                }
                                                                setShown("btn_take_out", false);
                                                                setShown("btn_receive", true);
                                                                child<Widget>("btn_receive")->setEnabled(false);
                                                                showAmount(bank.getCurrentPeriodWealth());
                                                                // The waiting layer stays up on this path until the
                                                                // calendar request has ended too.
                                                                followSignInState();
                                                            }});
}

void ActivityRuleLayer701::refuse(bool ok, const MApiOutput& output) {
    // A refusal by the service shows its message, or an empty one if it sent none. When the
    // request itself failed, nothing is shown here.
    if (ok) MessageBoxLayer::show(output.msg.value_or(""));
}

void ActivityRuleLayer701::onTakeOutBtnClick() {
    WaitingLayer::show(true);
    theActivityPiggyBankModule.requestSingInBankReward(
        {this, [this](bool ok, const MApiOutput& output) {
             WaitingLayer::show(false);
             if (!ok || !output.succeeded()) return refuse(ok, output);
             // Copied now, because the reward appears after the animation, when the module's
             // amount may have changed.
             const std::int64_t taken = theActivityPiggyBankModule.getPriorPeriodWealth();
             setShown("btn_take_out", false);
             setShown("btn_receive", true);
             // Enabled at once, before the calendar is known; the request after the animation
             // corrects it by the stored date.
             child<Widget>("btn_receive")->setEnabled(true);
             showAmount(theActivityPiggyBankModule.getCurrentPeriodWealth());
             // The reward and the calendar request wait for the pig's animation, so the coins do
             // not cover it.
             addSpineAnimi([this, taken] {
                 playReceiveRewards(taken);
                 theActivityPiggyBankModule.requestSignInInfo(
                     {this,
                      [this] { child<Widget>("btn_receive")->setEnabled(theActivityPiggyBankModule.canSignIn()); }});
             });
         }});
}

void ActivityRuleLayer701::ononSignInBtnClick() {
    WaitingLayer::show(true);
    theActivityPiggyBankModule.requestSingInDo(
        {this, [this](bool ok, const MApiOutput& output) {
             WaitingLayer::show(false);
             if (!ok || !output.succeeded()) return refuse(ok, output);
             // The module has not advanced its day count, so this is the reward of the sign-in
             // that just succeeded.
             const std::optional<std::int64_t> amount = theActivityPiggyBankModule.getCurrentSignInRewardCount();
             // Without the day's amount, as after a take-out whose calendar has not come yet, only the number is kept.
             if (amount) playReceiveRewards(*amount);
             // The module's savings do not yet include the new reward, so it is added for display:
             // a day's 500 on savings of 2000 shows 2500. Without the day's amount the 2000 stays.
             showAmount(amount.value_or(0) + theActivityPiggyBankModule.getCurrentPeriodWealth());
             setShown("btn_take_out", false);
             // Today's sign-in is used, so the button stays visible but cannot be pressed again.
             child<Widget>("btn_receive")->setEnabled(false);
         }});
}

void ActivityRuleLayer701::playReceiveRewards(std::int64_t count) {
    RewardList rewards;
    // The picture and the name are fixed, so this shows one kind of reward whatever the calendar's
    // item is; the count is what varies.
    GameClientLibUtil::rewardConfig(rewards, count, "images/Task3/happybeans.png",
                                    std::string(ClientString::STRING_HAPPYBEANS));
    theDirector->runningScene()->addChild(create<ReceiveRewardsLayer>(std::move(rewards)));
}

void ActivityRuleLayer701::addSpineAnimi(std::function<void()> done) {
    Layout* pig = loadLayout(std::string(FOLDER) + "spine/zhu.json");
    child("node_spine")->addChild(pig);
    // The handler is set before the animation starts, so its end cannot be missed.
    pig->onComplete({this, [done = std::move(done)] { done(); }});
    pig->play("idle");
}

// Registration

void registerActivityPages() {
    const auto page = [](std::string_view id, auto make) {
        // The cast gives factories of different page classes the same Node* result, which lets
        // them share one factory type. The id passes through activityPageModule, so "604" is found
        // when the activity with that id is selected; an id without an entry here leaves the
        // centre's right side without a page.
        theModules->add<Route<>::Factory>(activityPageModule(id), [make] { return static_cast<Node*>(make()); });
    };
    page("2", [] { return create<ActivityRuleLayer2>(); });
    page("604", [] { return create<ActivityRuleLayer604>(); });
    page("608", [] { return create<ActivityRuleLayer608>(); });
    page("701", [] { return create<ActivityRuleLayer701>(); });
    // An activity with a hide trigger is kept while this setting is on.
    theModules->add<HideModule>("activities.uibehave_3.src.hide.hideAct1",
                                [](const Json&) { return theSettings->flag("activity.hide_act_1_keeps"); });
}

}  // namespace qx
