// The wheel's draw: the checks of each kind before it, the request, the answer and what follows the stop.
#include "base/Clock.h"
#include "base/Text.h"
#include "engine/Director.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/core/QxClientLogic.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/routes/PopUpRoutes.h"
#include "hall/routes/ShopRoutes.h"
#include "hall/ui/common/PropGuideLayer.h"
#include "hall/ui/common/ReceiveRewardsLayer.h"
#include "host/MessageBoxLayer.h"
#include "host/Myself.h"
#include "plugin/qxPluginNewLottery/NewLotteryLayer.h"

namespace qx {

using namespace HallEventType;

namespace {

// Each limited kind keeps a date and a count in the user's plugin config; the count means
// something only together with its date.
constexpr const char* NORMAL_DATE = "NewLottery.LotteryTimeDate";
constexpr const char* NORMAL_COUNT = "NewLottery.LotteryTodayCount";
constexpr const char* SURPRISED_DATE = "NewLottery.LotterySurpisedTimeDate";
constexpr const char* SURPRISED_COUNT = "NewLottery.LotterySurpisedTodayCount";
// Under the reward dialog (which stands at 100), so that the prize shows first and the guide follows once it is taken,
// instead of hiding it with the two dialogs' tap-to-close lines one over the other.
constexpr int PROP_GUIDE_ZORDER = 99;
constexpr const char* PRIZE_NAME = "$prizeName$";

// Offers the shop when wealth falls short. The shop opens on the wheel itself for the collection
// kind and on the running scene for the surprised kind.
void offerShop(bool onWheel, Node* wheel) {
    MessageBoxLayer::show(std::string(ClientString::STRING_WEALTH_NOT_ENOUGH_RECHARGE), MSGBOX_TYPE_OK_CANCEL,
                          {wheel, [onWheel, wheel](MessageBoxResult result) {
                               if (result != MSGBOX_RESULT_OK) return;
                               Node* shop = ROUTE_RECHARGE_SCENE.create(HallConstants::SHOP_WEALTH);
                               if (!shop) return;
                               if (onWheel) return wheel->addChild(shop);
                               theDirector->runningScene()->addChild(shop);
                           }});
}

}  // namespace

// The day of the device's zone, of the server's time when one came, else of the device clock.
std::string NewLotteryLayer::todayKey() const {
    const LocalTime day = toLocalTime(_serverTime.value_or(theClock->now()));
    return format("{:04}{:02}{:02}", day.year, day.month, day.day);
}

// A count stored on another day reads as 0, so a new day needs no reset at midnight.
int NewLotteryLayer::todayCount(const char* dateKey, const char* countKey) const {
    const Config& store = theConfigMgr->getUserPluginCfg();
    return store.GetStringDefault(dateKey) == todayKey() ? store.GetIntDefault(countKey) : 0;
}

// An unknown fee counts as not enough, so callers that would offer the shop test the fee first.
// Wealth equal to the fee is enough.
bool NewLotteryLayer::isWealthEnough() { return _feeValue && theMyself->GetWealth() >= *_feeValue; }

// The first check that fails ends the tap.
bool NewLotteryLayer::checkBeforeDraw() {
    switch (_lotteryType) {
    case LotteryType::Normal:
        if (!_lotteryCount) return false;
        // The day's limit comes before the chances, so that a player who has reached it is not
        // sent to earn chances that cannot be used today.
        if (todayCount(NORMAL_DATE, NORMAL_COUNT) >= _maxCount) {
            showToast(ClientString::STRING_NO_LOTTERY_TORROW_AGAIN);
            return false;
        }
        if (*_lotteryCount < 1) {
            showToast(ClientString::STRING_NO_LOTTERY_PALY_GAME_AGAIN);
            // On the free wheel this opens the panel with the ways to earn chances.
            onRightTopBtnClick();
            return false;
        }
        break;
    case LotteryType::Collection:
        // Until the fee has come the tap does nothing; without this test isWealthEnough would fail
        // and the shop would be offered to a player who may have plenty.
        if (!_feeValue) return false;
        if (!isWealthEnough()) {
            offerShop(true, this);
            return false;
        }
        break;
    case LotteryType::Surprised:
        if (!_feeValue) return false;
        if (!isWealthEnough()) {
            offerShop(false, this);
            return false;
        }
        if (todayCount(SURPRISED_DATE, SURPRISED_COUNT) >= _maxCount) {
            showToast(ClientString::STRING_SURPISED_LOTTERY_LIMIT);
            return false;
        }
        break;
    }
    // startDraw reads the id without a test of its own and relies on this one.
    return _lottery.LotteryId.has_value();
}

void NewLotteryLayer::onLotteryBtnClick() {
    if (_isOntheWay || !checkBeforeDraw()) return;
    startDraw();
}

// The flag goes up before the request, because handleLotteryMessage ignores answers while it is
// down. The spin also starts first: its reset would wipe out a target and follow-up set by an
// answer.
void NewLotteryLayer::startDraw() {
    _isOntheWay = true;
    // Held from here until failDraw, finishDraw or onExit lets it go.
    _barHold.emplace();
    enableLotteryBtns(false);
    theAudioMgr->playMusic(AudioMgr::Sound::LOTTERY, true);
    startLotteryAni();
    theMicroServiceApi->requestLottery(*_lottery.LotteryId);
}

// The common way out of a draw without a prize. It undoes what startDraw set up, so a new tap can
// draw again; an empty message brings no toast.
void NewLotteryLayer::failDraw(std::string_view message) {
    if (_ring) _ring->setVisible(false);
    enableLotteryBtns(true);
    _isOntheWay = false;
    _barHold.reset();
    resetLotteryAni();
    if (!message.empty()) showToast(message);
    theAudioMgr->stopMusic(AudioMgr::Sound::LOTTERY);
}

// Draw answers of others, such as the shop's advert draws, arrive on the same event: only one that comes while this
// dialog's own draw is under way is its own.
void NewLotteryLayer::handleLotteryMessage(bool ok, const MApiOutput& answer) {
    if (!_isOntheWay) return;
    // A refused answer and one that cannot be read as a result end the same way, through an empty
    // result.
    const auto result = ok && answer.succeeded() ? LotteryDrawResult::fromJson(answer.data) : std::nullopt;
    if (!result) return failDraw(MicroServiceApi::getErrorMsg(answer));
    // Item 0 means that nothing was won; the pointer then stops on the wheel's slot for that case,
    // if the config names one.
    const int itemId = result->item_id == 0 ? _noHitItem.value_or(0) : result->item_id;
    const auto slot = getHitItemIdx(itemId);
    // An item that is not on this wheel has no slot to stop on, so the draw ends as a failure
    // instead of leaving the pointer turning.
    if (!slot) return failDraw(DATA_ERROR);
    if (_lotteryType == LotteryType::Normal) {
        _lotteryCount = result->opportunities;
        iniLotteryCount();
    }
    // The draw is counted when the answer comes, not when the prize is shown, so closing the
    // dialog during the turn does not save a draw from the day's limit.
    countTodayDraw();
    const LotteryPrizeEntry& prize = _lotteries[*slot - 1];
    _itemName = prize.ItemName;
    _itemType = prize.ItemType;
    // Result and slot are captured by value, because the follow-up runs seconds later, when the
    // locals of this call are gone.
    stopLotteryAni(static_cast<int>(*slot), [this, result = *result, slot = *slot] { finishDraw(result, slot); });
}

// The collection kind has no daily limit in checkBeforeDraw and so keeps no count.
void NewLotteryLayer::countTodayDraw() {
    if (_lotteryType == LotteryType::Collection) return;
    const bool normal = _lotteryType == LotteryType::Normal;
    const char* dateKey = normal ? NORMAL_DATE : SURPRISED_DATE;
    const char* countKey = normal ? NORMAL_COUNT : SURPRISED_COUNT;
    Config& store = theConfigMgr->getUserPluginCfg();
    const std::string today = todayKey();
    // Compared before the new date is written; afterwards the days would match and an old count
    // would go on. A stored 3 becomes 4 on the same day and 1 on the next.
    const bool sameDay = store.GetStringDefault(dateKey) == today;
    store.SetString(dateKey, today);
    store.SetInt(countKey, sameDay ? store.GetIntDefault(countKey) + 1 : 1);
    store.Save();
}

void NewLotteryLayer::finishDraw(const LotteryDrawResult& result, std::size_t slot) {
    enableLotteryBtns(true);
    // Lowered before switchTo below, which refuses to change the wheel while a draw is under way.
    _isOntheWay = false;
    const LotteryPrizeEntry& prize = _lotteries[slot - 1];
    showRewardLayer(prize.ItemCount, NewLotteryModule::RES + prize.ImagePath, prize.ItemName);
    _barHold.reset();
    showPropGuideLayer(result);
    // Comes last, since switchTo loads another wheel's prizes and the reference to the prize would
    // no longer hold. An unknown count is an empty optional, which does not equal 0, so it does
    // not cause a switch.
    if (_lotteryType == LotteryType::Normal && _lotteryCount == 0) switchTo(LotteryType::Surprised);
}

void NewLotteryLayer::showRewardLayer(std::int64_t count, const std::string& image, const std::string& name) {
    RewardList rewards;
    GameClientLibUtil::rewardConfig(rewards, count, image, name);
    ReceiveRewardsLayer::show(std::move(rewards));
}

// The guide is about the first item of the gift package; the others are not looked at. It is left
// out in a game or when checkPropConfig accepts the prop.
void NewLotteryLayer::showPropGuideLayer(const LotteryDrawResult& result) {
    if (result.givepkg_items.empty()) return;
    const GivePkgItem& first = result.givepkg_items.front();
    PropGuideInfo info{.Type = first.give_item_type};
    if (result.firstItemHasParam2) info.ItemId = static_cast<int>(first.give_item_param1);
    if (theQxClientLogic->checkPropConfig(info) || GameClientLibUtil::checkInGame()) return;
    auto* guide = create<PropGuideLayer>();
    guide->setPropInfo(info);
    theDirector->runningScene()->addChild(guide, PROP_GUIDE_ZORDER);
}

// A physical prize won on the free wheel is claimed at the prize counter, which a closed reward dialog offers.
void NewLotteryLayer::showPrizeTipLayer() {
    if (_itemType != LotteryWheelConfig::PHYSICAL_PRIZE || _lotteryType != LotteryType::Normal) return;
    std::string text(ClientString::STRING_LOTTERY_TO_PRIZE);
    // A text without the placeholder is shown as it stands.
    if (const auto at = text.find(PRIZE_NAME); at != std::string::npos)
        text.replace(at, std::string_view(PRIZE_NAME).size(), _itemName);
    MessageBoxLayer::show(std::move(text), MSGBOX_TYPE_OK_CANCEL, {this, [this](MessageBoxResult result) {
                              if (result != MSGBOX_RESULT_OK) return;
                              if (Node* prizes = ROUTE_EXCHANGE.create(ExchangePage::Prize)) addChild(prizes);
                          }});
}

}  // namespace qx
