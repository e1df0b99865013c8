/*
 * Runs the month card dialog as a chain of answers. Entering asks for the legacy card's state;
 * without a configured legacy card the mall's list follows, which ends in the receive panel or in
 * the shop. _hasMonthCardOld decides which of the two services the receive button calls, and
 * _monthCardItem names the mall card it receives for. A purchase or a mall receive asks for the
 * list again, so the panel shown follows the service's records and not a local count.
 */
#include "plugin/qxPluginMonthCard/MonthCardLayer.h"

#include "apisdk/GivePkgItem.h"
#include "base/Text.h"
#include "engine/ui/AtlasText.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/HallConstants.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/core/QxApiRequest.h"
#include "hall/core/QxApiResult.h"
#include "hall/core/WebEvents.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallCacheMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/ui/common/ReceiveRewardsLayer.h"
#include "hall/ui/common/ToastLayer.h"
#include "host/Amount.h"
#include "host/MessageBoxLayer.h"

namespace qx {

using namespace HallEventType;

namespace {

constexpr float ENTRY_GAP = 10;
constexpr int YUAN_IN_VC = 10;
constexpr const char* WEALTH_IMAGE = "images/Task3/wealth.png";

// The service's own text is used if the call went through or at least brought an error code; a
// failure with neither gets the general text.
void showFailure(bool ok, const MApiOutput& output) {
    MessageBoxLayer::show(ok || output.code ? MicroServiceApi::getErrorMsg(output, ClientString::STRING_MONTHCARD_ERROR)
                                            : std::string(ClientString::STRING_MONTHCARD_ERROR));
}

RewardList packageRewards(const Json& items) {
    return GameClientLibUtil::parsePackageItems(GivePkgItem::listFromJson(items));
}

// The legacy form: the day's wealth, then the card's items with the names the service gives them.
RewardList legacyRewards(const QxApiResult& answer) {
    RewardList rewards;
    GameClientLibUtil::rewardConfig(rewards, amountOf(answer["DailyWealth"]), WEALTH_IMAGE,
                                    ClientString::STRING_SCORE_TYPE_WEALTH);
    for (const Json& item : answer["MonthCard"]["GivePackage"]["Items"].items()) {
        RewardIcon icon = GameClientLibUtil::getRewardIconPathAndName(
            item["ItemType"].asInt(), item["ItemParam"].asInt(), item["ItemName"].asString());
        GameClientLibUtil::rewardConfig(rewards, item["ItemNum"].asInt64(), std::move(icon.img), std::move(icon.name));
    }
    return rewards;
}

}  // namespace

void MonthCardLayer::setEnterName(std::string enterName) {
    _enterName = std::move(enterName);
    // Only the pop-up queue's name counts as an automatic opening; any other name, an empty one
    // included, is recorded as the user's.
    theHallCacheMgr->setPurchaseOpenType(std::string(_enterName == HallConstants::ENTER_NAME_POPUP
                                                         ? HallConstants::PURCHASE_OPEN_TYPE_AUTO
                                                         : HallConstants::PURCHASE_OPEN_TYPE_USER));
}

void MonthCardLayer::onInit() {
    // The cards must be loaded before the first answer arrives, because both the state and the
    // list handler look their card up here.
    _cfg = MonthCardModule::readCards();
    MonthCardModule::initModule();
}

void MonthCardLayer::onMemberAsigned() {
    auto* list = child<ScrollView>("recharge_panel/monthcard_scrollView");
    // The shop's entries are made from this template, so it is taken before
    // showMonthCardRechargePanel first empties the list.
    _itemListModule = takeTemplate(seek(list, "monthcard_example"));
    setShown("recharge_panel", true);
    setShown("receive_panel", false);
}

void MonthCardLayer::onLinkBtnCallBack() {
    onClick("close_btn", [this] { onClose(); });
    onClick("receive_panel/receive_btn", [this] { onReceiveMonthCardClick(); });
}

void MonthCardLayer::registEvent() {
    // The legacy service answers through events, while the mall's answers come to the callback
    // given with each request.
    listen(EVENT_MONTH_CARD_STATE, [this](bool ok, const QxApiResult& answer) { handleMonthCardState(ok, answer); });
    listen(EVENT_MONTH_CARD_RECEIVE,
           [this](bool ok, const QxApiResult& answer) { handleMonthCardReceive(ok, answer); });
    listen(EVENT_RECEIVE_REWARD_BTN_CLICK, [this] { handleReceiveReward(); });
}

void MonthCardLayer::onEnter() {
    child<Layout>("fileNode")->play();
    // The first request is handed to the enter animation as its callback and starts the whole
    // chain of answers.
    showEnterAnimation(_rootNode, {this, [] { theQxApiRequest->requestMonthCardState(); }});
}

// However it closes, a dialog that the pop-up queue opened lets the queue go on.
void MonthCardLayer::onExit() {
    if (_enterName == HallConstants::ENTER_NAME_POPUP) theHallEventMgr->removePopUpHandler(POP_UP_EVENT);
}

// A legacy card counts only if the answer succeeded and its RechargeId is in the configuration;
// otherwise the mall's list is asked for.
void MonthCardLayer::handleMonthCardState(bool ok, const QxApiResult& answer) {
    setShown("recharge_panel", false);
    const Json& card = answer["MonthCard"];
    const auto entry = std::ranges::find(_cfg, card["RechargeId"].asInt(), &MonthCardEntry::rechargeId);
    if (ok && answer.IsSuccess && card.isObject() && entry != _cfg.end()) {
        _hasMonthCardOld = true;
        _monthCardItem = *entry;
        return showReceivePanel(entry->dailyItemImg, answer["Days"].asInt(), answer["HasReceived"].asBool());
    }
    // Once a legacy card has been shown, a later failed state answer doesn't fall through to the
    // mall's list. The flag is never cleared while the dialog lives.
    if (_hasMonthCardOld) return;
    MonthCardModule::requestMonthCardList(
        {this, [this](bool listed, const MApiOutput& output) { handleMonthCardListCallBack(listed, output); }});
}

// The last record that is a configured card stays on screen; a list with none of them is the shop.
void MonthCardLayer::handleMonthCardListCallBack(bool ok, const MApiOutput& output) {
    // Ends the waiting display before the result is tested, so that a failure doesn't leave it on
    // screen.
    WaitingLayer::show(false);
    if (!ok || !output.succeeded()) return showFailure(ok, output);
    bool shown = false;
    for (const Json& record : output.data.items()) {
        const auto entry = std::ranges::find(_cfg, record["month_card_id"].asInt(), &MonthCardEntry::monthCardId);
        if (entry == _cfg.end()) continue;
        _monthCardItem = *entry;
        const int returned = record["returned_times"].asInt();
        // A card with no returns yet can't have been taken today, whatever its last_return_time
        // says.
        const bool takenToday = returned > 0 && MonthCardModule::isServerToday(record["last_return_time"].asString());
        // The days left are the card's total less the returns made: 30 in all with 12 returned
        // shows 18.
        showReceivePanel(entry->dailyItemImg_1, entry->totalTimes - returned, takenToday);
        // The service's record also corrects the stored date, for instance after a receive on
        // another device, and so hides the lobby button.
        if (takenToday) markReceivedToday();
        shown = true;
    }
    if (!shown) showMonthCardRechargePanel();
}

void MonthCardLayer::showReceivePanel(const std::string& picture, int days, bool takenToday) {
    // Without a configured picture the panel keeps the one it already shows.
    if (!picture.empty()) child<ImageView>("receive_panel/receive_bg")->setPicture(picture);
    setText("receive_panel/receive_days",
            text::replaceAll(ClientString::STRING_MONTHCARD_DAYS, "$days$", std::to_string(days)));
    // The button and the "received" text exclude each other, so a day already taken can't be
    // tapped again here.
    setShown("receive_panel/receive_btn", !takenToday);
    setShown("receive_panel/received_text", takenToday);
    setShown("receive_panel", true);
    setShown("recharge_panel", false);
}

void MonthCardLayer::showMonthCardRechargePanel() {
    WaitingLayer::show(false);
    setShown("receive_panel", false);
    setShown("recharge_panel", true);
    auto* list = child<ScrollView>("recharge_panel/monthcard_scrollView");
    // The shop can be shown more than once, and without this its entries would double.
    list->removeAllItems();
    for (const MonthCardEntry& entry : _cfg) {
        Node* item = list->addItem(_itemListModule.make());
        if (!entry.itemImg.empty()) seek<ImageView>(item, "bg")->setPicture(entry.itemImg);
        seek<Text>(item, "amount")->setText(std::to_string(entry.vc));
        // Whole-number division: a price of 300 VC is shown as 30, and 305 as 30 too.
        seek<AtlasText>(item, "atlasLabel_price")->setText(std::to_string(entry.vc / YUAN_IN_VC));
        // The entry is captured by copy, so each button keeps its own card after the loop has
        // moved on.
        onClick(seek<Widget>(item, "buy_btn"), [this, entry] { onMonthCardItemClick(entry); });
    }
    const auto& items = list->items();
    // An empty configuration stops here, since the code below reads the first item.
    if (items.empty()) return;
    const Size cell = _itemListModule.size();
    const float count = static_cast<float>(items.size());
    const float width = list->contentSize().width;
    // Cells that don't fit side by side are left to the shared alignment; a row that fits is
    // centred below. With a width of 900 and cells of 280, three cells (840) are centred and four
    // (1120) are not.
    if (count * cell.width > width) {
        return GameClientLibUtil::alignItemsWithAverage(list, items.front(), GameClientLibUtil::Direction::Vertically,
                                                        1);
    }
    // The row keeps the height at which the layout stands the template: its lower edge where the template's was.
    const float left = std::floor((width - count * cell.width - (count - 1) * ENTRY_GAP) / 2);
    // Read before the loop moves the first item, as its own box is the measure for the row.
    const float foot = items.front()->boundingBox().y;
    // For three cells of 280 in a width of 900, left is (900 - 840 - 20) / 2 = 20, which puts the
    // cells at 20, 310 and 600. The anchor at the lower left corner makes these positions the
    // cells' own edges.
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i]->setAnchorPoint({0, 0});
        items[i]->setPosition(left + static_cast<float>(i) * (cell.width + ENTRY_GAP), foot);
    }
}

void MonthCardLayer::onMonthCardItemClick(const MonthCardEntry& entry) {
    theAudioMgr->playClick();
    _monthCardItem = entry;
    // The configuration holds the mall's ids as keys, which theConfigMgr turns into those the
    // purchase needs.
    _purchase.buy({.mallItemId = theConfigMgr->getMallId(entry.mallId),
                   .mallInstId = theConfigMgr->getMallInstantId(entry.mallInst),
                   .vc = entry.vc});
}

// The purchase's own gifts, then the list again, which turns the dialog to the new card.
void MonthCardLayer::onBought(const MApiOutput& output) {
    ReceiveRewardsLayer::show(packageRewards(output.data["givepkg_items"]));
    MonthCardModule::requestMonthCardList(
        {this, [this](bool ok, const MApiOutput& listed) { handleMonthCardListCallBack(ok, listed); }});
}

// A legacy card takes precedence over a mall card. Without either there is nothing to receive and
// the tap ends after its sound.
void MonthCardLayer::onReceiveMonthCardClick() {
    theAudioMgr->playClick();
    if (_hasMonthCardOld) return theQxApiRequest->requestMonthCardReceive();
    if (!_monthCardItem) return;
    WaitingLayer::show(true);
    MonthCardModule::requestMonthCardReward(
        _monthCardItem->monthCardId,
        {this, [this](bool ok, const MApiOutput& output) { handleMonthCardRewardCallBack(ok, output); }});
}

// A refused legacy receive closes the dialog, whereas a refused mall receive shows its message and
// leaves the dialog open. After a success the panel is refreshed by handleReceiveReward.
void MonthCardLayer::handleMonthCardReceive(bool ok, const QxApiResult& answer) {
    WaitingLayer::show(false);
    if (!ok || !answer.present() || !answer.IsSuccess) {
        ToastLayer::show(ClientString::STRING_MONTHCARD_RECEIVE_FAILED);
        return onClose();
    }
    markReceivedToday();
    ReceiveRewardsLayer::show(legacyRewards(answer));
}

void MonthCardLayer::handleMonthCardRewardCallBack(bool ok, const MApiOutput& output) {
    WaitingLayer::show(false);
    if (!ok || !output.succeeded()) return showFailure(ok, output);
    markReceivedToday();
    ReceiveRewardsLayer::show(packageRewards(output.data["givepkg"]["givepkg_items"]));
    // The new list brings the lower number of days and swaps the button for the "received" text.
    MonthCardModule::requestMonthCardList(
        {this, [this](bool listed, const MApiOutput& answer) { handleMonthCardListCallBack(listed, answer); }});
}

// Starts again from the legacy state for either kind of card; for a mall card the state handler
// goes on to the list.
void MonthCardLayer::handleReceiveReward() { theQxApiRequest->requestMonthCardState(); }

// The date is stored before the event goes out, so a listener that asks isShowBtn already gets the
// new answer. A repeated call on the same day writes the same date, and the lobby button, already
// hidden, ignores the event.
void MonthCardLayer::markReceivedToday() {
    MonthCardModule::setUserReciveMonthCardTime();
    theHallEventMgr->sendUiHandler(MonthCardModule::MONTHCARD_RECEVIED);
}

}  // namespace qx
