/*
 * Shows the sign-in calendar one week at a time, signs the player in for today and lets him choose
 * a daily reminder. The dialog opens in a blank state, asks the module for the sign-in data on the
 * next frame, and draws the current week when the answer arrives. The module holds the rewards,
 * the current day and whether today is signed; the view is redrawn from these after loading, after
 * a week tab is tapped and after signing in. Only the reminder choice is kept in the dialog, and
 * it is sent when closeView runs. The lobby button and the dialog are both registered as plugin
 * modules at the end.
 */
#include "plugin/qxPluginLongSignIn/LongSignInLayer.h"

#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Route.h"
#include "engine/ui/AtlasText.h"
#include "engine/ui/ImageView.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/common/Plugins.h"
#include "hall/config/ConfigMgr.h"
#include "hall/controller/UrlCommand.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/ui/common/ReceiveRewardsLayer.h"
#include "host/WaitingLayer.h"
#include "plugin/signin/SignInButton.h"

namespace qx {

namespace {

constexpr const char* PLUGIN = "LongSignIn";
constexpr PopEvent POP_UP_EVENT = PopEvent::SignIn;
constexpr double WAIT_SECONDS = 5;
// Seconds of pause after each title animation, one entry for each. A whole round takes 5 seconds.
constexpr std::array<double, 3> TITLE_PAUSES{1, 1, 3};

std::string dayName(int index) { return "item_panel/day_item_" + std::to_string(index); }

// Days count from 1 and the list from 0. For day 0 the unsigned index wraps to a huge number, so
// the check on the day itself comes first. Null also covers a list shorter than the calendar, and
// callers then leave the item as it was.
const SignInReward* rewardOfDay(const std::vector<SignInReward>& rewards, int day) {
    const auto index = static_cast<std::size_t>(day - 1);
    return day >= 1 && index < rewards.size() ? &rewards[index] : nullptr;
}

}  // namespace

void LongSignInLayer::onInit() { theLongSignInModule.initModule(); }

// Nodes in the layout are numbered from 1 and the arrays from 0, hence the shift by one here and
// wherever an item is looked up.
void LongSignInLayer::onMemberAsigned() {
    for (std::size_t i = 0; i < _title_anims.size(); ++i)
        _title_anims[i] = child<Layout>("img_title/file_title_particle_" + std::to_string(i + 1));
    for (int week = 1; week <= WEEKS; ++week)
        _week_item[static_cast<std::size_t>(week - 1)] = child<Widget>("top_panel/week_item_" + std::to_string(week));
    for (int day = 1; day <= WEEK_DAYS; ++day) {
        _day_item[static_cast<std::size_t>(day - 1)] = child(dayName(day));
    }
    setShown("btn_goto_game", false);
    // The reminder row appears only where the reminder reports push support.
    setShown("daily_push_node", theLongSignInModule.reminder().isSupportPush());
}

void LongSignInLayer::onLinkBtnCallBack() {
    closeOnTapOutside("img_bg");
    onClick("btn_close", [this] { closeView(); });
    onClick("btn_signin", [this] { signIn(); });
    for (int week = 1; week <= WEEKS; ++week)
        onClick(_week_item[static_cast<std::size_t>(week - 1)], [this, week] {
            // The rewards are fetched at the time of the tap, not captured when the button is
            // linked. Until they are loaded a tap on a week does nothing.
            if (const auto* rewards = theLongSignInModule.getSignInRewards()) updateView(*rewards, week);
        });
    onClick("btn_goto_game", [] { UrlCommand::gotoGame(theConfigMgr->GetGameId()); });
    onClick("daily_push_node/bg_img", [this] { onClickPush(); });
    onClick("daily_push_node/push_txt", [this] { onClickPush(); });
}

// The view is reset before the request goes out, so the layout's own marks and an enabled sign-in
// button are not seen while waiting.
void LongSignInLayer::onNodeLoaded() {
    startTitleAnim();
    resetView();
    // On the next frame, so that whoever opens the dialog finds it, and not the busy overlay, on top.
    after(0, [this] { requestSignInData(); });
    const SignInReminder& reminder = theLongSignInModule.reminder();
    // On a first opening with push support the reminder starts out ticked, whatever its stored
    // state.
    updateUserPush(reminder.isSupportPush() && reminder.isFristOpen());
}

// On failure the message is shown and the view stays as it was, which on opening means a disabled
// sign-in button. The overlay is taken down before either outcome is handled.
void LongSignInLayer::requestSignInData() {
    WaitingLayer::show(true, false, WAIT_SECONDS);
    theLongSignInModule.requestSignInInfo({this, [this](bool success, const std::string& message) {
                                               WaitingLayer::show(false);
                                               if (!success) return showToast(message);
                                               showCurrentWeek();
                                           }});
}

void LongSignInLayer::showCurrentWeek() {
    const auto* rewards = theLongSignInModule.getSignInRewards();
    if (!rewards) return;
    // Taking one off first keeps the seventh day in its own week: day 7 gives 6 / 7 + 1 = 1 and
    // day 8 gives 7 / 7 + 1 = 2.
    updateView(*rewards, (theLongSignInModule.getCurrentSignInDay() - 1) / WEEK_DAYS + 1);
}

// Hides and stops the marks and disables both action buttons. refreshSignInButton enables the
// right one again once the state of the day is known.
void LongSignInLayer::resetView() {
    setShown("top_panel/img_week_choose", false);
    child<Button>("btn_signin")->setEnabled(false);
    for (const char* mark : {"item_panel/file_choose_normal", "item_panel/file_choose_big", "file_signin_btn"}) {
        auto* node = child<Layout>(mark);
        node->setVisible(false);
        node->stop();
    }
    auto* game = child<Button>("btn_goto_game");
    game->setVisible(false);
    game->setEnabled(false);
}

// The week is only the one being looked at. The sign-in button takes its state from today,
// whichever week is open.
void LongSignInLayer::updateView(const std::vector<SignInReward>& rewards, int week) {
    refreshWeekItems(rewards, week);
    refreshDayItemsInWeek(rewards, week);
    refreshSignInButton();
}

// Each tab shows the reward of its week's last day, so tab 2 shows day 14.
void LongSignInLayer::refreshWeekItems(const std::vector<SignInReward>& rewards, int week) {
    Node* highlight = child("top_panel/img_week_choose");
    highlight->setVisible(false);
    for (int tab = 1; tab <= WEEKS; ++tab) {
        Node* item = _week_item[static_cast<std::size_t>(tab - 1)];
        if (const SignInReward* reward = rewardOfDay(rewards, tab * WEEK_DAYS)) updateItemView(item, *reward);
        if (tab != week) continue;
        // The highlight moves sideways only and keeps its own height.
        highlight->setPosition({item->position().x, highlight->position().y});
        highlight->setVisible(true);
    }
}

// Item 3 of week 2 is day 7 * 1 + 3 = 10. With day 10 current, days 1 to 9 show as signed, and day
// 10 joins them once today is signed.
void LongSignInLayer::refreshDayItemsInWeek(const std::vector<SignInReward>& rewards, int week) {
    const LongSignInModule& module = theLongSignInModule;
    const int current = module.getCurrentSignInDay();
    for (int i = 1; i <= WEEK_DAYS; ++i) {
        Node* item = _day_item[static_cast<std::size_t>(i - 1)];
        const int day = WEEK_DAYS * (week - 1) + i;
        const bool signedDay = day < current || (day == current && module.isTodaySignIn());
        if (const SignInReward* reward = rewardOfDay(rewards, day)) updateItemView(item, *reward);
        seek(item, "img_signined")->setVisible(signedDay);
        seek(item, "file_item/Particle_1")->setVisible(!signedDay);
        seek(item, "img_choose")->setVisible(false);
        seek<AtlasText>(item, "atlas_day")->setText(std::to_string(day));
    }
    tipItemWaitSigninToday(week);
}

// Marks the day waiting to be signed, if it lies in the week on view. Both marks are cleared
// first, because the last week drawn may have used either.
void LongSignInLayer::tipItemWaitSigninToday(int week) {
    auto* normal = child<Layout>("item_panel/file_choose_normal");
    auto* big = child<Layout>("item_panel/file_choose_big");
    for (Layout* mark : {normal, big}) {
        mark->setVisible(false);
        mark->stop();
    }
    const LongSignInModule& module = theLongSignInModule;
    // With day 10 current, week 2 gives item 3. Week 1 gives 10 and week 3 gives -4, both outside
    // 1 to 7, so no mark shows there.
    const int index = module.getCurrentSignInDay() - WEEK_DAYS * (week - 1);
    if (module.isTodaySignIn() || index < 1 || index > WEEK_DAYS) return;
    // The seventh item takes the big mark, the others the normal one.
    Layout* mark = index == WEEK_DAYS ? big : normal;
    mark->setPosition(_day_item[static_cast<std::size_t>(index - 1)]->position());
    mark->setVisible(true);
    mark->loop();
}

// The count reads the point, which the atlas draws as a times sign, and the whole count: ".500".
void LongSignInLayer::updateItemView(Node* view, const SignInReward& reward) {
    const auto gift = reward.getFirstGift();
    // A reward without a gift leaves the item's picture and count unchanged.
    if (!gift) return;
    seek<ImageView>(view, "img_item")->setPicture(theSignInGiftModule.getGiftShowImage(*gift));
    seek<AtlasText>(view, "atlas_num")->setText("." + std::to_string(SignInGiftModule::getGiftCount(*gift)));
}

// The glow and the game button are opposites: before signing the glow loops, afterwards it is
// hidden and the way to the game opens. The sign-in button stays visible in both states and is
// only disabled after signing.
void LongSignInLayer::refreshSignInButton() {
    auto* glow = child<Layout>("file_signin_btn");
    auto* signInButton = child<Button>("btn_signin");
    auto* game = child<Button>("btn_goto_game");
    const bool signedToday = theLongSignInModule.isTodaySignIn();
    glow->setVisible(!signedToday);
    if (signedToday) {
        glow->showStart();
    } else {
        glow->loop();
    }
    signInButton->setVisible(true);
    signInButton->setEnabled(!signedToday);
    game->setVisible(signedToday);
    game->setEnabled(signedToday);
}

// The check covers a call that comes when today is already signed, so no second request is sent.
// Nothing on the view changes until the answer reports success.
void LongSignInLayer::signIn() {
    if (theLongSignInModule.isTodaySignIn()) return;
    WaitingLayer::show(true);
    theLongSignInModule.requestSignInDo({this, [this](bool success, const std::string& message) {
                                             WaitingLayer::show(false);
                                             if (!success) return showToast(message);
                                             signInSuccess();
                                         }});
}

// The redraw goes back to the current week even if the player signed in while looking at another.
// It also brings up the signed mark and the game button.
void LongSignInLayer::signInSuccess() {
    showGiftsWithAnim(theLongSignInModule.getNowSignInGifts());
    showCurrentWeek();
}

// No gifts means no reward dialog. Otherwise all of them are gathered into one list and shown
// together, with the picture meant for the animation and not the one on the calendar.
void LongSignInLayer::showGiftsWithAnim(const std::vector<SignInGift>& gifts) {
    if (gifts.empty()) return;
    RewardList rewards;
    for (const SignInGift& gift : gifts)
        GameClientLibUtil::rewardConfig(rewards, SignInGiftModule::getGiftCount(gift),
                                        theSignInGiftModule.getGiftAnimImage(gift),
                                        theSignInGiftModule.getGiftName(gift));
    ReceiveRewardsLayer::show(std::move(rewards));
}

// The three sparkles of the title play one after the other, with a pause after each, for as long as the dialog is up.
void LongSignInLayer::startTitleAnim() {
    std::vector<Action> steps;
    for (std::size_t i = 0; i < _title_anims.size(); ++i) {
        steps.push_back(act::call(this, [this, i] { _title_anims[i]->play(); }));
        steps.push_back(act::delay(TITLE_PAUSES[i]));
    }
    runAction(act::forever(act::sequence(std::move(steps))));
}

// The stored state is read only while there is no choice yet. After that the local value wins, so
// a tap is not overwritten by a later read. Forcing sets the tick in any case, and by the last
// line a value is always present.
void LongSignInLayer::updateUserPush(bool force) {
    if (!_isPushSubscribed) _isPushSubscribed = theLongSignInModule.reminder().isPushSubscribed();
    if (force) _isPushSubscribed = true;
    setShown("daily_push_node/bg_img/select_img", *_isPushSubscribed);
}

void LongSignInLayer::onClickPush() {
    // The new choice is the opposite of what the tick shows. As it is set before the update,
    // updateUserPush only redraws it.
    _isPushSubscribed = !child("daily_push_node/bg_img/select_img")->isVisible();
    updateUserPush(false);
}

// The choice is sent once, on closing, and not at each tap. Leaving the scene comes last, since
// removal may destroy the dialog. With no choice made yet, it sends false.
void LongSignInLayer::closeView() {
    theLongSignInModule.reminder().sendChoice(_isPushSubscribed.value_or(false));
    theHallEventMgr->removePopUpHandler(POP_UP_EVENT);
    removeFromParent();
}

void LongSignInBtnLayer::onMemberAsigned() {
    child<Button>("btn")->setPicture(std::string(LongSignInModule::RES) + "signin_btn.png");
    setContentSize(_rootNode->contentSize());
    wobble(child("btn"));
}

void LongSignInBtnLayer::onLinkBtnCallBack() {
    onClick("btn", [] {
        if (Node* dialog = requirePlugin(PLUGIN, "LongSignInLayer")) theDirector->runningScene()->addChild(dialog);
    });
}

// The plugin and layer names form the key of each factory. The button asks for "LongSignInLayer"
// by that name, so the two must change together.
void registerLongSignIn() {
    theModules->add<Route<>::Factory>(pluginModuleName(PLUGIN, "LongSignInBtnLayer"),
                                      [] { return static_cast<Node*>(create<LongSignInBtnLayer>()); });
    theModules->add<Route<>::Factory>(pluginModuleName(PLUGIN, "LongSignInLayer"),
                                      [] { return static_cast<Node*>(create<LongSignInLayer>()); });
    ConfigMgr::addPluginFile("plugin/qxPluginLongSignIn/res/plugin.json");
}

}  // namespace qx
