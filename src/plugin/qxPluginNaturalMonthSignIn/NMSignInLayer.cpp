#include "plugin/qxPluginNaturalMonthSignIn/NMSignInLayer.h"

#include "base/Text.h"
#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Route.h"
#include "engine/ui/AtlasText.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/common/Plugins.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/HallConstants.h"
#include "hall/controller/UrlCommand.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/core/WebEvents.h"
#include "hall/mgrs/AnalyticsHelper.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/ui/common/ReceiveRewardsLayer.h"
#include "host/MessageBoxLayer.h"
#include "host/WaitingLayer.h"
#include "plugin/signin/SignInButton.h"

#include <cmath>

namespace qx {

namespace {

constexpr const char* PLUGIN = "NaturalMonthSignIn";
constexpr const char* RES = "plugin/qxPluginNaturalMonthSignIn/res/";
constexpr double WAIT_SECONDS = 30;
constexpr double DRAW_DELAY = 1;
constexpr int OVER_DIALOG_Z = 10;
constexpr int FIRST_MILESTONE = 7;
constexpr double BAR_DAYS = 21;
constexpr const char* MONTH_COUNT =
    "<font size = '20' color = '#943105'>本月累计签到<font color = '#2c9f08'>{}</font>天</font>";
constexpr const char* NOTHING_TO_MAKE_UP = "本月没有可以补签的日子";

void toastFailure(const MApiOutput& output) { ToastLayer::show(MicroServiceApi::getErrorMsg(output)); }

void logClick(const std::string& scene) { theAnalyticsHelper->logClickActivButton(PLUGIN, scene); }

std::string res(std::string_view path) { return std::string(RES) + std::string(path); }

bool succeeded(bool ok, const MApiOutput& output) { return ok && output.succeeded(); }

}  // namespace

void NMSignInLayer::onMemberAsigned() {
    _pages = child<PageView>("img_bg/pageview");
    _pageTemplate = takeTemplate(seek(_pages, "page_item"));
    for (int i = 1; i <= MILESTONES; ++i)
        _milestones.push_back(child("img_loadingbar/item_bottom_" + std::to_string(i)));
}

void NMSignInLayer::onLinkBtnCallBack() {
    onClick("btn_close", [this] {
        logClick("close");
        closeDialog();
    });
    onClick("btn_signin", [this] {
        logClick("signin");
        signIn();
    });
    onClick("btn_game", [] {
        logClick("game");
        UrlCommand::gotoGame(theConfigMgr->GetGameId());
    });
    onClick("btn_supplementary_signature", [this] {
        logClick("repair");
        makeUp();
    });
    onClick("btn_rule", [this] {
        logClick("rule");
        cover(create<NMSignInRuleLayer>());
    });
    onClick("btn_left", [this] { turnPage(-1); });
    onClick("btn_right", [this] { turnPage(1); });
    child<CheckBox>("check_reminder")->onChange({this, [this](bool selected) {
                                                     logClick("subscribed");
                                                     _reminder = selected;
                                                 }});
    _pages->onTurn({this, [this](int) { setArrows(); }});
}

void NMSignInLayer::onNodeLoaded() {
    NMSignInModule& module = theNMSignInModule;
    const SignInReminder& push = module.reminder();
    auto* reminder = child<CheckBox>("check_reminder");
    setShown("row_reminder", push.isSupportPush());
    if (!_reminder) _reminder = push.isPushSubscribed();
    if (push.isSupportPush() && push.isFristOpen()) _reminder = true;
    reminder->setSelected(*_reminder);
    makePages();
    setArrows();
    WaitingLayer::show(true, false, WAIT_SECONDS);
    module.checkSingInInfo({this, [this] {
                                theNMSignInModule.requestSignInInfo(
                                    {this, [this](bool ok, const MApiOutput& output) { onInformation(ok, output); }});
                            }});
}

void NMSignInLayer::registEvent() {
    listen(HallEventType::EVENT_SHOPPING_IN_MALL,
           [this](bool ok, const MApiOutput& output, const RequestInfo& info) { onShoppingInMall(ok, output, info); });
}

void NMSignInLayer::onEnter() { showEnterAnimation(child("img_bg")); }

void NMSignInLayer::onExit() {
    theHallEventMgr->removePopUpHandler(PLUGIN);
    unregistEvent();
}

void NMSignInLayer::makePages() {
    _pageCount = (theNMSignInModule.getValidateDayNum() + WEEK_DAYS - 1) / WEEK_DAYS;
    _pages->removeAllItems();
    for (int page = 0; page < _pageCount; ++page) {
        Node* copy = _pages->addItem(_pageTemplate.make());
        for (int i = 1; i <= WEEK_DAYS; ++i) seek(copy, "img_item_" + std::to_string(i))->setVisible(false);
    }
}

void NMSignInLayer::onInformation(bool ok, const MApiOutput& output) {
    WaitingLayer::show(false);
    if (!succeeded(ok, output)) return toastFailure(output);
    fillCalendar();
    showResigninCount();
    showMonthCount();
    showSignInState();
    if (theNMSignInModule.hasLotteryChance()) draw(NMSignInModule::DEFAULT_LOTTERY_DAY);
}

void NMSignInLayer::fillCalendar() {
    _slots.clear();
    const int days = theNMSignInModule.getValidateDayNum();
    for (int day = 1; day <= days; ++day) {
        const NMSigninData* data = theNMSignInModule.getSigninData(day);
        const auto pageIndex = static_cast<std::size_t>((day - 1) / WEEK_DAYS);
        Node* page = pageIndex < _pages->items().size() ? _pages->items()[pageIndex] : nullptr;
        if (!data || !page) continue;
        Node* slot = seek(page, "img_item_" + std::to_string((day - 1) % WEEK_DAYS + 1));
        fillSlot(slot, *data, false);
        _slots[day] = slot;
        if (day % WEEK_DAYS == 0 && day / WEEK_DAYS <= MILESTONES)
            fillSlot(_milestones[static_cast<std::size_t>(day / WEEK_DAYS - 1)], *data, true);
    }
}

// A day shows its first reward: an item or prize by name, anything else by its count.
void NMSignInLayer::fillSlot(Node* slot, const NMSigninData& day, bool milestone) {
    slot->setVisible(true);
    if (day.rewards.empty()) return;
    const NMSignInRewardRecord& reward = day.rewards.front();
    seek<ImageView>(slot, "img_icon")->setPicture(reward.rewardIcon);
    const bool named = reward.rewardType == GIVE_ITEM_TYPE_ITEM || reward.rewardType == GIVE_ITEM_TYPE_PRIZE;
    seek<Text>(slot, "txt_name")->setText(reward.rewardName);
    seek(slot, "txt_name")->setVisible(named);
    seek<AtlasText>(slot, "atlas_num")->setText("/" + std::to_string(reward.rewardCount));
    seek(slot, "atlas_num")->setVisible(!named);
    if (milestone) {
        seek(slot, "img_name")->setVisible(true);
        return;
    }
    seek<AtlasText>(slot, "atlas_day_no")->setText(std::to_string(day.dayNo));
    auto* toggle = seek<ImageView>(slot, "img_toggle");
    toggle->setVisible(day.toggle.has_value());
    if (day.toggle) toggle->setPicture(res("imgs/img_toggle_" + std::to_string(*day.toggle) + ".png"));
    const bool signedDay = theNMSignInModule.isDaySignined(day.dayNo);
    seek(slot, "img_mask")->setVisible(signedDay);
    seek(slot, "img_signined")->setVisible(signedDay);
    if (auto* records = tryFind<Widget>(slot, "btn_records")) {
        records->setVisible(day.isLottery);
        onClick(records, [this] {
            logClick("records");
            cover(create<NMSignInRecordsLayer>());
        });
    }
}

void NMSignInLayer::cover(Node* dialog) {
    yieldClose("btn_close", dialog);
    addChild(dialog, OVER_DIALOG_Z);
}

void NMSignInLayer::showResigninCount() {
    child<AtlasText>("atlas_supplementary_signature")->setText(std::to_string(theNMSignInModule.getCanReSigninDay()));
}

void NMSignInLayer::showMonthCount() {
    if (_monthCount) _monthCount->removeFromParent();
    Node* bubble = child("img_bubble");
    auto* line = create<RichText>(format(MONTH_COUNT, theNMSignInModule.getTotalSigninDay()));
    line->setPosition({bubble->contentSize().width / 2, bubble->contentSize().height * 0.6F});
    bubble->addChild(line);
    _monthCount = line;
}

void NMSignInLayer::showSignInState() {
    const NMSignInModule& module = theNMSignInModule;
    const bool signedToday = module.isTodaySignined();
    setShown("btn_signin", !signedToday);
    setShown("btn_game", signedToday);
    _pages->scrollToPage((module.getCurrentDayNo() - 1) / WEEK_DAYS);
    const int reached = module.getTotalSigninDay() / WEEK_DAYS;
    for (int i = 1; i <= MILESTONES; ++i)
        dynamic_cast<ImageView*>(_milestones[static_cast<std::size_t>(i - 1)])
            ->setPicture(res(i <= reached ? "imgs/img_bottom_bg_2.png" : "imgs/img_bottom_bg_1.png"));
    const double progress = (module.getCurrentDayNo() - FIRST_MILESTONE) / BAR_DAYS * 100;
    child<ProgressBar>("img_loadingbar/loadingbar")->setPercent(std::clamp(progress, 0.0, 100.0));
    for (const auto& [day, slot] : _slots)
        seek(slot, "img_hightlight")->setVisible(day == module.getTotalSigninDay() + 1);
}

void NMSignInLayer::setArrows() {
    const int page = _pages->currentPage();
    setShown("btn_left", page > 0);
    setShown("btn_right", page < _pageCount - 1);
}

void NMSignInLayer::turnPage(int step) {
    _pages->scrollToPage(std::clamp(_pages->currentPage() + step, 0, std::max(0, _pageCount - 1)));
    setArrows();
}

void NMSignInLayer::signIn() {
    WaitingLayer::show(true, false, WAIT_SECONDS);
    theNMSignInModule.requestDoSignin({this, [this](bool ok, const MApiOutput& output) {
                                           WaitingLayer::show(false);
                                           if (!succeeded(ok, output)) return toastFailure(output);
                                           afterSignIn();
                                       }});
}

void NMSignInLayer::afterSignIn() {
    const NMSignInModule& module = theNMSignInModule;
    const int day = module.getSinginedDayNo();
    if (module.isNextCycle()) fillCalendar();
    _pages->scrollToPage((day - 1) / WEEK_DAYS);
    if (!module.isLotterySignin(day)) return stamp(day, module.getSigninRewards(day));
    WaitingLayer::show(true, false, WAIT_SECONDS);
    runAction(act::sequence({act::delay(DRAW_DELAY), act::call(this, [this, day] { draw(day); })}));
}

void NMSignInLayer::draw(int day) {
    theNMSignInModule.requestLottery(
        {this, [this, day](bool ok, const MApiOutput& output, std::vector<NMSignInRewardRecord> rewards) {
             WaitingLayer::show(false);
             if (!succeeded(ok, output)) return toastFailure(output);
             stamp(day, std::move(rewards));
         }});
}

void NMSignInLayer::stamp(int day, std::vector<NMSignInRewardRecord> rewards) {
    const auto found = _slots.find(day);
    const auto finish = [this, day, rewards = std::move(rewards)] {
        if (const auto slot = _slots.find(day); slot != _slots.end()) seek(slot->second, "img_mask")->setVisible(true);
        showRewards(rewards);
        showResigninCount();
        showMonthCount();
        showSignInState();
    };
    if (found == _slots.end()) return finish();
    // The stamp lands at the size that its layout gives every day's stamp, clear of the day's count.
    Node* mark = seek(found->second, "img_signined");
    const float rest = mark->scale();
    mark->setVisible(true);
    mark->setOpacity(0);
    mark->setScale(rest * 1.5F);
    mark->runAction(act::sequence({act::spawn({act::fadeIn(0.1), act::scaleTo(0.2, rest * 0.9F)}),
                                   act::scaleTo(0.05, rest), act::call(this, finish)}));
}

// Only a list with something in it opens the reward dialog.
void NMSignInLayer::showRewards(const std::vector<NMSignInRewardRecord>& rewards) {
    if (rewards.empty()) return;
    RewardList list;
    for (const NMSignInRewardRecord& reward : rewards)
        GameClientLibUtil::rewardConfig(list, reward.rewardCount, reward.rewardIcon, reward.rewardName);
    ReceiveRewardsLayer::show(std::move(list));
}

void NMSignInLayer::makeUp() {
    const NMSignInModule& module = theNMSignInModule;
    // With no missed day there is nothing to use a card on, so none is sold or spent.
    if (module.getCanReSigninDay() == 0) return ToastLayer::show(NOTHING_TO_MAKE_UP);
    const int cards = module.getResigninItemCount();
    if (cards > 0) {
        MessageBoxLayer::confirm(text::replaceAll(module.getMessage("userItemRepair"), "%d", std::to_string(cards)),
                                 {this, [this] { startResignin(); }});
        return;
    }
    const std::int64_t price = module.getResigninItemPrice();
    MessageBoxLayer::confirm(text::replaceAll(module.getMessage("buyItemRepair"), "%d", std::to_string(price)),
                             {this, [this, price] {
                                  const NMSignInModule& shop = theNMSignInModule;
                                  _purchase = thePUtil->shoppingInMall({.mallItemId = shop.getItemMallId(),
                                                                        .mallInstId = shop.getItemMallInstantId(),
                                                                        .priceType = HallConstants::MALL_PAY_WEALTH},
                                                                       price);
                              }});
}

void NMSignInLayer::onShoppingInMall(bool ok, const MApiOutput& output, const RequestInfo& info) {
    if (!_purchase || info.requestId != *_purchase) return;
    _purchase.reset();
    if (!succeeded(ok, output)) return toastFailure(output);
    startResignin();
}

void NMSignInLayer::startResignin() {
    WaitingLayer::show(true, false, WAIT_SECONDS);
    theNMSignInModule.requestDoResignin({this, [this](bool ok, const MApiOutput& output) {
                                             WaitingLayer::show(false);
                                             if (!succeeded(ok, output)) return toastFailure(output);
                                             afterSignIn();
                                         }});
}

void NMSignInLayer::closeDialog() {
    NMSignInModule& module = theNMSignInModule;
    module.reminder().sendChoice(_reminder.value_or(false));
    if (module.isTodaySigninFinished()) {
        theHallEventMgr->sendUiHandler(NMSignInModule::EVENT_TYPE_SIGNINFINSHED);
        module.saveUserCfg();
    }
    dismiss();
}

// The rules

// The whole rule scrolls, with no bar, where it is longer than the view.
void NMSignInRuleLayer::onMemberAsigned() {
    auto* view = child<ScrollView>("scrollview");
    auto* rule = child<Text>("text_rule");
    rule->setText(theNMSignInModule.getRuleInfo());
    const float height = std::max(view->contentSize().height, rule->contentSize().height);
    view->setInnerSize({view->contentSize().width, height});
    rule->setPosition(0, height);
    view->setScrollBarEnabled(false);
}

void NMSignInRuleLayer::onLinkBtnCallBack() {
    closeOnTapOutside("img_bg");
    onClick("btn_close", [this] { removeFromParent(); });
}

// The draw records

void NMSignInRecordsLayer::onMemberAsigned() {
    auto* list = child<ListView>("listview");
    _row = takeTemplate(seek(list, "example"));
    list->setScrollBarEnabled(false);
    theNMSignInModule.requestLotteryRecords({this, [this](bool ok, const MApiOutput& output) {
                                                 if (!succeeded(ok, output)) return toastFailure(output);
                                                 fill();
                                             }});
}

void NMSignInRecordsLayer::onLinkBtnCallBack() {
    closeOnTapOutside("img_bg");
    onClick("btn_close", [this] { removeFromParent(); });
}

void NMSignInRecordsLayer::fill() {
    auto* list = child<ListView>("listview");
    list->removeAllItems();
    for (const NMLotteryRecord& record : theNMSignInModule.getLotteryRecords()) {
        Node* row = list->addItem(_row.make());
        seek<Text>(row, "txt_name")->setText(record.nickname);
        seek<Text>(row, "txt_reward")->setText(record.itemName);
    }
    setShown("txt_empty", theNMSignInModule.getLotteryRecords().empty());
    fitRows(list);
}

// A few winners make a shorter dialog, not a tall one with empty paper under them; past its full height the list
// scrolls.
void NMSignInRecordsLayer::fitRows(ListView* list) {
    Node* dialog = child("img_bg");
    if (!_listRoom) _listRoom = list->contentSize().height;
    const float above = dialog->contentSize().height - list->contentSize().height;
    const float most = *_listRoom;
    const auto rows = static_cast<float>(std::max<std::size_t>(theNMSignInModule.getLotteryRecords().size(), 1));
    const float shown = std::min(most, rows * _row.size().height + (rows - 1) * list->gap());
    dialog->setContentSize({dialog->contentSize().width, above + shown});
}

// The button

void NaturalMonthSignInBtnLayer::onMemberAsigned() {
    child<Button>("btn")->setPicture(res("signin_btn.png"));
    setContentSize(_rootNode->contentSize());
    wobble(child("btn"));
}

void NaturalMonthSignInBtnLayer::onLinkBtnCallBack() {
    onClick("btn", [] {
        if (Node* dialog = requirePlugin(PLUGIN, "NaturalMonthSignInLayer"))
            theDirector->runningScene()->addChild(dialog);
        theAnalyticsHelper->logOpenActivPage(PLUGIN, "Hall");
    });
}

void NaturalMonthSignInBtnLayer::registEvent() {
    listen(NMSignInModule::EVENT_TYPE_SIGNINFINSHED, [this] { hide(); });
}

void NaturalMonthSignInBtnLayer::onEnter() {
    theNMSignInModule.initModule();
    if (theNMSignInModule.isTodaySigninFinished()) hide();
}

void NaturalMonthSignInBtnLayer::hide() {
    if (!isVisible()) return;
    setVisible(false);
    theHallEventMgr->sendUiHandler(HallEventType::EVENT_PLUGIN_RESORT, PLUGIN);
}

void registerNaturalMonthSignIn() {
    theModules->add<Route<>::Factory>(pluginModuleName(PLUGIN, "NaturalMonthSignInBtnLayer"),
                                      [] { return static_cast<Node*>(create<NaturalMonthSignInBtnLayer>()); });
    theModules->add<Route<>::Factory>(pluginModuleName(PLUGIN, "NaturalMonthSignInLayer"),
                                      [] { return static_cast<Node*>(create<NMSignInLayer>()); });
    ConfigMgr::addPluginFile(res("plugin.json"));
}

}  // namespace qx
