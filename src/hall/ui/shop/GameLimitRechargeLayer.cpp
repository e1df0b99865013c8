/*
 * Sells a single configured pack for VC inside a time window. The entry is looked up once at
 * construction, and without one the dialog removes itself on entering. After the entrance
 * animation a one-second tick counts the window down and closes the dialog at its end. A tap on
 * the panel and the arrival of a top-up both go through buy(), which hands the offer to the shared
 * purchase helper. Its bought callback shows the rewards, marks the offer as bought, tells the
 * listeners and closes.
 */
#include "hall/ui/shop/GameLimitRechargeLayer.h"

#include "base/Clock.h"
#include "base/Text.h"
#include "engine/ui/AtlasText.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/HallConstants.h"
#include "hall/mgrs/AnalyticsHelper.h"
#include "hall/mgrs/HallCacheMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/ui/common/ReceiveRewardsLayer.h"

namespace qx {

using namespace HallEventType;

namespace {

constexpr double TICK_SECONDS = 1;

}  // namespace

// Without a given score type, the beans switch in the config decides. _happyBeans has to stay
// declared before _entry in the class, because members are initialised in declaration order and
// the lookup of the entry reads it.
GameLimitRechargeLayer::GameLimitRechargeLayer(std::optional<ScoreType> scoreType, Color color)
    : DialogBase(RESOURCE_FILENAME, color),
      _happyBeans(scoreType ? *scoreType == ScoreType::HAPPYBEAN
                            : theConfigMgr->HasSwitchOption2(SWITCH_OPT_2_SHOW_HPBEAN)),
      _entry(theConfigMgr->getGameLimitRecharge(_happyBeans, GameClientLibUtil::getGameLimitId())),
      _purchase({.bought = {this, [this](const VcOffer&, const MApiOutput&) { onBought(); }},
                 // A top-up's VC that lands while the offer closes, its window over or closed by the player, buys
                 // nothing, as a tap then would: the VC stays his.
                 .toppedUp = {this, [this](const VcOffer&) { buy(); }}},
                {.failureText = PayFailureText::MessageFirst, .logsPackAnalytics = true}) {}

std::string GameLimitRechargeLayer::remainingText(std::int64_t seconds) {
    constexpr std::int64_t MINUTE = 60;
    constexpr std::int64_t HOUR = 3600;
    // Whole hours are dropped, so 754 gives "12:34" and 1800 gives "30:00", but 3600 would give
    // "00:00". The format fits only windows shorter than an hour.
    return format("{:02}:{:02}", seconds % HOUR / MINUTE, seconds % MINUTE);
}

void GameLimitRechargeLayer::setTipText(const std::optional<std::string>& text) {
    setText("bg_img/tip_text", text.value_or(""));
}

void GameLimitRechargeLayer::onMemberAsigned() {
    setText("bg_img/tip_text", "");
    setText("bg_img/time_text", "");
    // The fields below dereference _entry. A dialog without one stays blank here and is taken away
    // in onEnter().
    if (!_entry) return;
    auto* title = child<ImageView>("bg_img/title_img");
    title->setPicture(TITLE_FOLDER + _entry->title_img);
    title->setVisible(false);
    // The price digits draw the "/" after the VC as the air before the coin that follows.
    child<AtlasText>("bg_img/price_row/price")->setText(format("{}/", _entry->vcCost()));
    addRewards();
}

void GameLimitRechargeLayer::addRewards() {
    auto* list = child<ScrollView>("bg_img/showItemScrollView");
    list->setTouchEnabled(false);
    // The example cell is taken out once as a template, and a copy of it is made for each reward.
    const LayoutTemplate example = takeTemplate(child("bg_img/example"));
    for (const PackageContent& reward : _entry->reward) {
        Node* item = list->addItem(example.make());
        seek<ImageView>(item, "img")->setPicture(reward.image);
        seek<Text>(item, "count")->setText(format("x{}", reward.count));
        seek<Text>(item, "name")->setText(reward.name);
    }
    // With no cells, front() would be invalid and count - 1 would wrap round to a huge unsigned
    // number.
    if (list->items().empty()) return;
    const Size cell = list->items().front()->contentSize();
    const std::size_t count = list->items().size();
    // Gaps lie only between cells: four cells of 100 with the gap of 10 need 430. A list narrower
    // than that gets the shared averaging layout instead of fixed gaps.
    if (count * cell.width + (count - 1) * REWARD_GAP > list->contentSize().width) {
        return GameClientLibUtil::alignItemsWithAverage(
            list, list->items().front(), GameClientLibUtil::Direction::Horizontally, static_cast<int>(count));
    }
    // The first cell sits half a cell in and each next one a cell and a gap further: 50, 160, 270
    // for cells of 100. The row is then centred as a whole.
    for (std::size_t i = 0; i < count; ++i)
        list->items()[i]->setPosition(cell.width / 2 + i * (cell.width + REWARD_GAP), list->contentSize().height / 2);
    GameClientLibUtil::centreItemsAcross(list);
}

void GameLimitRechargeLayer::onLinkBtnCallBack() {
    onClick("bg_img/close_btn", [this] { onClose(); });
    onClick("bg_img", [this] { buy(); });
}

void GameLimitRechargeLayer::onEnter() {
    // No entry for the window's offer: there is nothing to sell.
    if (!_entry) return removeFromParent();
    // The countdown starts only when the entrance animation is over, so an expired window closes a
    // dialog that has fully arrived.
    showEnterAnimation(child("bg_img"), {this, [this] { startCountdown(); }});
    // _broken is read here, so setIsBrokenRecharge() must be called before the dialog enters the
    // scene for the right entry name to be logged.
    theHallCacheMgr->setPurchaseEnterType(std::string(_broken ? HallConstants::ENTER_NAME_BROKEN_RECHARGE
                                                              : HallConstants::ENTER_NAME_WIN_LIMIT_RECHARGE));
    theHallCacheMgr->setPurchaseOpenType(std::string(HallConstants::PURCHASE_OPEN_TYPE_AUTO));
    theAnalyticsHelper->logPurchaseOpenEvent(theHallCacheMgr->getPurchaseEnterType(),
                                             theHallCacheMgr->getPurchaseOpenType());
}

void GameLimitRechargeLayer::startCountdown() {
    // The clock is read once; from then on the ticks do the counting. If 300 of 1800 seconds have
    // passed, the count starts at 1500.
    _remaining = GameClientLibUtil::LIMIT_OFFER_SECONDS - (theClock->now() - GameClientLibUtil::getGameLimitTime());
    if (_remaining <= 0) return onClose();
    every(TICK_SECONDS, [this] {
        // The check comes before the text, so "00:01" is the last time shown and the tick after it
        // closes the dialog.
        if (_remaining <= 0) return onClose();
        setText("bg_img/time_text", remainingText(_remaining));
        --_remaining;
    });
}

void GameLimitRechargeLayer::buy() {
    // The top-up callback can come while the closing animation runs, so the check has to be here
    // and not only on the button.
    if (!_entry || isClosing()) return;
    theHallCacheMgr->setPurchaseItem(RechargeItem{.id = _entry->id, .name = _entry->name, .price = _entry->price});
    std::optional<RechargeItem> topUp;
    // An entry without newRechargeId leaves topUp empty, so the purchase helper gets no money
    // package to offer for missing VC.
    if (_entry->newRechargeId)
        topUp = RechargeItem{.id = *_entry->newRechargeId, .name = _entry->name, .price = _entry->price};
    _purchase.buy({.mallItemId = theConfigMgr->getMallId(_entry->id),
                   .mallInstId = theConfigMgr->getMallInstantId(),
                   .vc = _entry->vcCost(),
                   .topUp = std::move(topUp)});
}

void GameLimitRechargeLayer::onBought() {
    RewardList rewards;
    for (const PackageContent& reward : _entry->reward)
        rewards.push_back({.wealth = reward.count, .img = reward.image, .name = reward.name});
    // The rewards are raised above the dialog, which is still on the scene while its closing
    // animation runs. show() may give null, hence the test.
    if (auto* shown = ReceiveRewardsLayer::show(rewards)) shown->setZOrder(REWARDS_ZORDER);
    GameClientLibUtil::setGameLimitRechargeBought();
    theHallEventMgr->sendUiHandler(EVENT_GAME_RECHARGED_CALL_BACK);
    onClose();
}

// The animation runs on the loaded root node, or on the layer itself if there is none.
void GameLimitRechargeLayer::onClose() { runCloseAnimationAndRemove(_rootNode ? _rootNode : this); }

}  // namespace qx
