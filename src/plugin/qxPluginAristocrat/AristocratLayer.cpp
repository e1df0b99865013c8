/*
 * Draws the VIP panel and sells the discounted gift of each level. The user's own level drives the
 * points bar and the recharge button, while the selected level drives the page of privileges and
 * the gift under it. Gifts are bought on one of two roads: through _purchase, or by a message to
 * the lobby server whose answer returns as an event. onNodeLoaded fixes the road in _mallRoad, and
 * registEvent must run after it, since the events it listens to depend on that choice.
 */
#include "plugin/qxPluginAristocrat/AristocratLayer.h"

#include "base/Text.h"
#include "engine/ui/AtlasText.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollView.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ClientString.h"
#include "hall/core/AppAds.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/mgrs/PlazaQuestMgr.h"
#include "hall/ui/common/PayResultHandler.h"
#include "hall/ui/common/ReceiveRewardsLayer.h"
#include "host/MessageBoxLayer.h"
#include "host/Myself.h"
#include "host/PlazaSession.h"
#include "plugin/qxPluginAristocrat/AristocratModule.h"

#include <cmath>

namespace qx {

using namespace HallEventType;

namespace {

constexpr double POINTS_PER_YUAN = 10;
constexpr int PREROGATIVES_PER_ROW = 3;
constexpr float PREROGATIVE_GAP = 5;
constexpr float GIFT_GAP = 35;
constexpr float GIFT_COUNT_MARGIN = 4;  // the least room left beside a gift's count within its cell
constexpr const char* TRIAL_USED_UP = "您今日看视频体验大会员特权次数已满，明日再试试吧";

std::string resource(std::string_view path) { return std::string(AristocratCfg::ResPath) + std::string(path); }

// A shorter last row of privileges stands in the middle under the full rows.
void centreLastRow(const ScrollView& view, int perLine) {
    const int count = view.itemCount();
    if (count <= perLine) return;
    // The index of the last row's first item. With 3 in a row, 5 items give 3 and one place
    // missing, so the last two move by half a pitch; 7 items give 6 and two missing, so the last
    // one moves by a whole pitch.
    const int first = (count - 1) / perLine * perLine;
    const int missing = perLine - (count - first);
    if (missing == 0) return;
    // Measured from items already placed, so the list has to be aligned first. The return above
    // for a single row also makes sure that there is a second item to measure.
    const float pitch = view.item(1)->position().x - view.item(0)->position().x;
    for (int i = first; i < count; ++i) {
        Node* item = view.item(i);
        item->setPositionX(item->position().x + pitch * static_cast<float>(missing) / 2);
    }
}

std::string withCount(const char* text, std::int64_t count) {
    return text::replaceAll(text, "$count$", std::to_string(count));
}

RewardList giftRewards(const std::vector<AristocratGiftItem>& gifts) {
    RewardList rewards;
    for (const AristocratGiftItem& gift : gifts) {
        RewardIcon icon = GameClientLibUtil::getRewardIconPathAndName(gift.itemType, gift.itemId);
        GameClientLibUtil::rewardConfig(rewards, gift.itemCnt, std::move(icon.img), std::move(icon.name));
    }
    return rewards;
}

}  // namespace

// The order of the tests decides which reason the user hears. Too little VC comes first, so a
// frozen user who is also short gets VcShort. For a page of level 1 or more, NotFit remains for
// one case: the gift is missing from the purchasable items, for instance because their list has
// not come yet.
AristocratLayer::BuyCheck AristocratLayer::isPreferGiftCanBuy(int pageLevel, const AristocratInfo& record,
                                                              std::int64_t balance, std::int64_t price,
                                                              const MallItemTimes* item) {
    if (balance < price) return BuyCheck::VcShort;
    const int level = record.level;
    if (level > 0 && !record.isFrozen && pageLevel <= level && item && item->userPurchasableTimes > 0)
        return BuyCheck::CanBuy;
    if (record.isFrozen) return BuyCheck::Frozen;
    if (pageLevel > level) return BuyCheck::LevelTooLow;
    if (item && item->userPurchasableTimes <= 0) return BuyCheck::NoneLeft;
    return BuyCheck::NotFit;
}

void AristocratLayer::onMemberAsigned() {
    _prerogatives = child<ScrollView>("aristocrat_scrollview");
    _gifts = child<ScrollView>("node_preferential/reward_scrollview");
    // The example cells are taken out before anything is drawn, as each later redraw empties the
    // lists and makes its items from them.
    _prerogativeExample = takeTemplate(seek(_prerogatives, "example"));
    _giftExample = takeTemplate(seek(_gifts, "example"));
    setShown("rule_click_panel", false);
}

void AristocratLayer::onLinkBtnCallBack() {
    onClick("close_btn", [this] { onClose(); });
    onClick("help_btn", [this] { setShown("rule_click_panel", true); });
    onClick("rule_close_btn", [this] { setShown("rule_click_panel", false); });
    onClick("recharge_btn", [this] { recharge(); });
    onClick("back_btn", [this] { drawAristocratLvGiftInfo(_curSelectLevel - 1); });
    onClick("next_btn", [this] { drawAristocratLvGiftInfo(_curSelectLevel + 1); });
    onClick("buy_btn", [this] { confirmBuy(); });
    onClick("btn_play_ads", [this] { playTrialAd(); });
}

void AristocratLayer::onNodeLoaded() {
    // The road comes first because the drawing below already looks up gifts by the id of that
    // road. The record comes before the page, since it sets the level at which the page opens.
    _mallRoad = AristocratModule::compareVersion();
    updateAristocratInfo(myRecord());
    drawAristocratLvGiftInfo(_myAristocratLevel);
    getPreferGiftInfo();
    showTrialProgress();
}

void AristocratLayer::registEvent() {
    listen(EVENT_UPDATE_ARISTOCRAT_INFO, [this](int schemeId, const std::vector<int>&, const AristocratInfo&) {
        if (schemeId != AristocratCfg::schemeId) return;
        // The event's own arguments only tell which scheme changed; the new state is read from the
        // user's record. The page then jumps to the user's level, even if he was looking at
        // another.
        updateAristocratInfo(myRecord());
        drawAristocratLvGiftInfo(_myAristocratLevel);
    });
    listen(EVENT_QUEST_UPDATE_PROGRESS, [this](PlazaQuest* quest, bool) { onQuestProgress(quest); });
    // Every pay result is explained by the mall road's purchase, on either road.
    if (_mallRoad) {
        listen(EVENT_UPDATE_MALL_ITEMS,
               [this](bool ok, const MApiOutput& output, const RequestInfo& info) { onMallItems(ok, output, info); });
    } else {
        listen(EVENT_USER_UPDATE, [this] { onVcUpdate(); });
        // A payment that ends unpaid, or a chooser closed without paying: no VC that arrives later buys unasked.
        listen(EVENT_IAP_PLUGIN_CALL_BACK,
               [this](PayResultCode code, const PayMessage&, PayPlugin*, std::optional<int>) {
                   if (endsPayment(code)) _isBuyPreferGift.reset();
               });
        listen(EVENT_CLOSE_PAY_LAYER, [this] { _isBuyPreferGift.reset(); });
        listen(EVENT_BUY_MALL, [this](BuyItemResult result, int mallItemId) { onBuyMall(result, mallItemId); });
        listen(EVENT_MALL_QUERY_MALL_ITEM_INFO,
               [this](const std::vector<MallItemTimes>& items) { onMallItemTimes(items); });
    }
}

void AristocratLayer::onEnter() { showEnterAnimation(child("img_bg")); }

AristocratInfo AristocratLayer::myRecord() const {
    // Returned by value, with a default record where the user has none, so callers need no null
    // check and hold values that do not change under them.
    const AristocratInfo* record = theMyself->GetAristocratInfoById(AristocratCfg::schemeId);
    return record ? *record : AristocratInfo{};
}

void AristocratLayer::updateAristocratInfo(const AristocratInfo& record) {
    _myAristocratLevel = std::clamp(record.level, 0, AristocratCfg::MAX_LEVEL);
    const bool top = _myAristocratLevel >= AristocratCfg::MAX_LEVEL;
    // At the top level this asks for level 11, which levelPoints answers with the top's points;
    // the value is then not used.
    const std::int64_t threshold = AristocratCfg::levelPoints(_myAristocratLevel + 1);
    auto* bar = child<ProgressBar>("process_loadingbar");
    // At the top there is no next level to name, nor anything left to pay for it.
    setShown("recharge_tip_text", !top);
    setShown("aristocrat_text", !top);
    setText("aristocrat_text", text::replaceAll(ClientString::STRING_ARISTOCRAT_LEVEL_TEXT, "$level$",
                                                std::to_string(_myAristocratLevel + 1)));
    if (top) {
        bar->setPercent(100);
        child<AtlasText>("process_loadingbar/process_atlas")->setText(std::to_string(record.point));
    } else {
        // Rounded up, as a sum rounded down would fall short of the level. At level 1 with 185
        // points, 315 are missing to 500, which is 31.5 yuan and is shown as 32. Should the points
        // already exceed the threshold, the text says 0.
        const auto missing = static_cast<std::int64_t>(std::ceil((threshold - record.point) / POINTS_PER_YUAN));
        setText("recharge_tip_text",
                withCount(ClientString::STRING_ARISTOCRAT_RECHARGE_TIP_TEXT, std::max<std::int64_t>(missing, 0)));
        bar->setPercent(
            GameClientLibUtil::calProcessPercent(static_cast<double>(record.point), static_cast<double>(threshold)) *
            100);
        child<AtlasText>("process_loadingbar/process_atlas")->setText(fmt::format("{}.{}", record.point, threshold));
    }
    // The button names what it charges: the packages come in fixed sizes, so it is often more than the line above says.
    if (const auto package = GameClientLibUtil::getAristocratRecharge(_myAristocratLevel + 1))
        child<Button>("recharge_btn")->setTitle(fmt::format("充值￥{:g}", package->price));
    // Both states are written each time, because the same nodes are drawn again when a freeze
    // begins or ends.
    setShown("process_loadingbar/frozen_img", record.isFrozen);
    setShown("process_loadingbar/process_atlas", !record.isFrozen);
    bar->setPicture(resource(record.isFrozen ? "Layer/process_frozen.png" : "Layer/process.png"));
}

void AristocratLayer::drawAristocratLvGiftInfo(int level) {
    // The clamp lets callers pass a level unchecked: a user at level 0 starts on page 1, and the
    // two arrows simply ask for one less or one more.
    _curSelectLevel = std::clamp(level, 1, AristocratCfg::MAX_LEVEL);
    setShown("back_btn", _curSelectLevel > 1);
    setShown("next_btn", _curSelectLevel < AristocratCfg::MAX_LEVEL);
    child<AtlasText>("aristocrat_atlas")->setText(std::to_string(_curSelectLevel));
    _prerogatives->removeAllItems();
    for (const AristocratPrerogative& entry : AristocratCfg::level(_curSelectLevel).prerogativeShow) {
        Node* item = _prerogatives->addItem(_prerogativeExample.make());
        seek<Text>(item, "gift_name")->setText(entry.title);
        seek<ImageView>(item, "img")->setPicture(resource("Layer/prerogativeIcon/" + entry.imgPath));
        seek<Text>(item, "instruction_text")->setText(entry.instruction);
    }
    if (!_prerogatives->items().empty()) {
        // Two rows stand whole in the view and leave it nothing to scroll, so that it shows no bar.
        const Node* model = _prerogatives->items().front();
        // The order matters: the alignment places the items, the centring moves them all together,
        // and only then can the last row be shifted by the pitch between placed items.
        GameClientLibUtil::alignItemsWithAverage(
            _prerogatives, model, GameClientLibUtil::Direction::Horizontally, PREROGATIVES_PER_ROW, PREROGATIVE_GAP,
            GameClientLibUtil::factorForWholeRows(*_prerogatives, model, PREROGATIVES_PER_ROW, PREROGATIVE_GAP));
        GameClientLibUtil::centreItemsAcross(_prerogatives);
        centreLastRow(*_prerogatives, PREROGATIVES_PER_ROW);
    }
    drawGiftArea();
}

void AristocratLayer::drawGiftArea() {
    _gifts->removeAllItems();
    // Only a user at level 0 is offered the trial, and only where adverts are supported; otherwise
    // the gift stands in its place. In the trial case the gift list stays empty.
    const bool trial = _myAristocratLevel == 0 && AppAds::isSupportAd();
    setShown("node_trail", trial);
    setShown("node_preferential", !trial);
    if (trial) return;
    const AristocratPreferentialGift& gift = AristocratCfg::level(_curSelectLevel).preferentialGift;
    setText("vc_cost_btn", std::to_string(gift.vcPrice));
    updateBuyState();
    for (const AristocratGiftItem& entry : gift.gifts) {
        Node* item = _gifts->addItem(_giftExample.make());
        seek<ImageView>(item, "img")
            ->setPicture(GameClientLibUtil::getRewardIconPathAndName(entry.itemType, entry.itemId).img);
        // The whole count, after the point that the atlas draws as a times sign; a long one shrinks to its cell.
        auto* count = seek<AtlasText>(item, "count");
        count->setText("." + std::to_string(entry.itemCnt));
        // The width as drawn, with the cell's own scale included, and measured after the text is
        // set. A count 120 wide at scale 0.8 in a room of 90 gets scale 0.6.
        const float wide = count->contentSize().width * count->scale();
        const float room = item->contentSize().width - GIFT_COUNT_MARGIN;
        if (wide > room) count->setScale(count->scale() * room / wide);
    }
    if (_gifts->items().empty()) return;
    // One row at the gifts' own gap; a row that cannot stand whole scrolls from its start, with no bar, as the page's
    // other lists.
    const auto count = static_cast<float>(_gifts->items().size());
    // There is one gap fewer than there are cells. Cells 100 wide in a view of 400: three take 370
    // and are centred, four take 505 and scroll.
    const bool fits = count * _giftExample.size().width + (count - 1) * GIFT_GAP <= _gifts->contentSize().width;
    GameClientLibUtil::alignItemsWithAverage(_gifts, _gifts->items().front(), GameClientLibUtil::Direction::Vertically,
                                             1, GIFT_GAP);
    if (fits)
        GameClientLibUtil::centreItemsAcross(_gifts);
    else
        _gifts->scrollToStart();
}

void AristocratLayer::updateBuyState() {
    const MallItemTimes* item = findItem(itemIdOf(AristocratCfg::level(_curSelectLevel).preferentialGift));
    // A gift that is not in the list counts like one with no purchase left, so bought_btn stands
    // there until the answer about the items arrives.
    const bool left = item && item->userPurchasableTimes > 0;
    setShown("buy_btn", left);
    setShown("bought_btn", !left);
    const bool buying = _buyingLevel || _purchase.requesting();
    // The button is off while a purchase runs on either road and on pages above the user's level.
    // A frozen record or too little VC leaves it on, so that buyPreferGift can tell the reason.
    child<Button>("buy_btn")->setEnabled(!buying && myRecord().level >= _curSelectLevel);
}

int AristocratLayer::itemIdOf(const AristocratPreferentialGift& gift) const {
    // Each road knows the same gift by its own id, and _mallItems holds ids of the road in use, so
    // lookups have to go through here.
    return _mallRoad ? gift.mallId_new : static_cast<int>(gift.mallId);
}

const MallItemTimes* AristocratLayer::findItem(int mallItemId) const {
    const auto found = std::ranges::find(_mallItems, mallItemId, &MallItemTimes::mallItemId);
    // The pointer leads into _mallItems and holds only until the next answer replaces the list.
    return found == _mallItems.end() ? nullptr : &*found;
}

void AristocratLayer::getPreferGiftInfo() {
    if (_mallRoad) {
        // The id is kept for onMallItems to compare. A newer request overwrites it, so a late
        // answer to an older one is ignored.
        _mallItemsRequestId = theMicroServiceApi->requestMallItems(AristocratCfg::mallInst);
        return;
    }
    // All levels are asked for at once, so turning a page needs no further request.
    std::vector<int> ids;
    for (int level = 1; level <= AristocratCfg::MAX_LEVEL; ++level)
        ids.push_back(static_cast<int>(AristocratCfg::level(level).preferentialGift.mallId));
    thePlazaSession->SendQueryUserItemPurchasableTimes(theMyself->GetId(), static_cast<int>(ids.size()), ids);
}

// Only the answer to this panel's own question: another screen's list of another instance is not this one.
void AristocratLayer::onMallItems(bool ok, const MApiOutput& output, const RequestInfo& info) {
    if (info.requestId != _mallItemsRequestId) return;
    // A failed answer keeps the list as it was; the area is drawn again in either case.
    if (ok && output.succeeded()) {
        _mallItems = output.data.map([](const Json& item) {
            const int left = item["purchasable_times"].asInt();
            return MallItemTimes{item["mall_item_id"].asInt(), left > 0 ? left : 0};
        });
    }
    drawGiftArea();
}

void AristocratLayer::onMallItemTimes(const std::vector<MallItemTimes>& items) {
    _mallItems = items;
    drawGiftArea();
}

void AristocratLayer::confirmBuy() {
    // The level is fixed at the tap: a change of the record can turn the page while the box is
    // open, and the purchase must still be for the gift whose price was confirmed.
    const int level = _curSelectLevel;
    const std::int64_t price = AristocratCfg::level(level).preferentialGift.vcPrice;
    MessageBoxLayer::show(withCount(ClientString::STRING_ARISTOCRAT_PREFERENTIAL_VC_COST, price), MSGBOX_TYPE_OK_CANCEL,
                          {this, [this, level](MessageBoxResult result) {
                               if (result == MSGBOX_RESULT_OK) buyPreferGift(level);
                           }});
}

void AristocratLayer::buyPreferGift(int level) {
    // The disabled button is not enough of a guard, since onVcUpdate also comes here without a
    // tap.
    if (_buyingLevel || _purchase.requesting()) return;
    const AristocratPreferentialGift& gift = AristocratCfg::level(level).preferentialGift;
    // Record and balance are read at this moment, because the confirmation or a recharge may have
    // taken a while.
    const AristocratInfo record = myRecord();
    const std::int64_t balance = theMyself->GetGold();
    const BuyCheck check = isPreferGiftCanBuy(level, record, balance, gift.vcPrice, findItem(itemIdOf(gift)));
    if (check == BuyCheck::CanBuy) {
        // A purchase waiting for VC is forgotten before this one starts; otherwise the next change
        // of the balance would buy again.
        _isBuyPreferGift.reset();
        if (_mallRoad) return _purchase.buy(offerOf(level));
        // Set before the message goes out, since onBuyMall accepts an answer only for the level
        // noted here. It also turns the button off.
        setBuying(level);
        thePlazaSession->SendBuyMallItem(static_cast<int>(gift.mallId), 1);
        return;
    }
    // These two reasons get a plain notice, with no step for the user to take after it; the
    // remaining ones get a box with OK and cancel.
    if (check == BuyCheck::NotFit || check == BuyCheck::NoneLeft) {
        MessageBoxLayer::show(check == BuyCheck::NotFit
                                  ? ClientString::STRING_ARISTOCRAT_PREFERENTIAL_GIFT_NOT_FIT
                                  : ClientString::STRING_ARISTOCRAT_PREFERENTIAL_NOT_ENOUGH_TIMES);
        return;
    }
    const char* reason = check == BuyCheck::Frozen        ? ClientString::STRING_ARISTOCRAT_PREFERENTIAL_GIFT_FROZEN
                         : check == BuyCheck::LevelTooLow ? ClientString::STRING_ARISTOCRAT_PREFERENTIAL_NOT_ENOUGH_LV
                                                          : ClientString::STRING_ARISTOCRAT_PREFERENTIAL_NOT_ENOUGH_VC;
    MessageBoxLayer::show(reason, MSGBOX_TYPE_OK_CANCEL, {this, [this, level](MessageBoxResult result) {
                                                              if (result != MSGBOX_RESULT_OK) return;
                                                              const std::int64_t price =
                                                                  AristocratCfg::level(level).preferentialGift.vcPrice;
                                                              // Read again at the answer, as the balance may have
                                                              // changed while the box was open. With a price of
                                                              // 300 and a balance of 120, the recharge is asked
                                                              // for 180.
                                                              const std::int64_t balance = theMyself->GetGold();
                                                              if (price <= balance) return;
                                                              if (_mallRoad) return _purchase.buy(offerOf(level));
                                                              // Noted before the recharge begins, so that
                                                              // onVcUpdate can go on with this gift once the VC
                                                              // arrives.
                                                              _isBuyPreferGift = level;
                                                              GameClientLibUtil::fastRechargeVc(price - balance);
                                                          }});
}

void AristocratLayer::setBuying(std::optional<int> level) {
    _buyingLevel = level;
    updateBuyState();
}

// The gift of the level chosen at the tap, in the mall instance of the discounted gifts, with the scheme's rights.
VcOffer AristocratLayer::offerOf(int level) const {
    const AristocratPreferentialGift& gift = AristocratCfg::level(level).preferentialGift;
    return {.mallItemId = gift.mallId_new,
            .mallInstId = AristocratCfg::mallInst,
            .vc = gift.vcPrice,
            .choice = level,
            .aristocratSchemeId = AristocratCfg::schemeId};
}

// The gifts shown are those of the level bought, whichever page is shown when the answer comes.
void AristocratLayer::onBought(int level) {
    ReceiveRewardsLayer::show(giftRewards(AristocratCfg::level(level).preferentialGift.gifts));
    // The purchase has used up one of the allowed times, so the counts are asked for again; the
    // buttons follow when the answer comes.
    getPreferGiftInfo();
}

void AristocratLayer::onBuyMall(BuyItemResult result, int mallItemId) {
    // Without a purchase under way, or with another item's id, the answer belongs to something
    // other than this panel's gift.
    if (!_buyingLevel || mallItemId != static_cast<int>(AristocratCfg::level(*_buyingLevel).preferentialGift.mallId))
        return;
    // Copied first, because setBuying clears the optional it is read from. The clearing happens on
    // success and failure alike, which frees the button again.
    const int level = *_buyingLevel;
    setBuying(std::nullopt);
    if (result == BUY_ITEM_ERR_SUCCESS) return onBought(level);
    // The result codes with a text of their own; for a code not listed here the purchase ends
    // without a toast.
    constexpr std::pair<BuyItemResult, const char*> TEXTS[] = {
        {BUY_ITEM_ERR_CANT_FIND, ClientString::STRING_ITEM_NO_FIND},
        {BUY_ITEM_ERR_NOT_ENOUGH_WEALTH, ClientString::STRING_WEALTH_NOT_ENOUGH_RECHARGE},
        {BUY_ITEM_ERR_WEALTH_LOCKED, ClientString::STRING_DEPOSIT_WEALTH_ERR_LOCKED},
        {BUY_ITEM_ERR_DENYED, ClientString::STRING_AUCTION_BUY_PROPS_FAIL},
        {BUY_ITEM_ERR_NOT_ENOUGH_VC, ClientString::STRING_VC_NOT_ENOUGH_RECHARGE},
    };
    for (const auto& [code, text] : TEXTS)
        if (code == result) return showToast(text);
}

void AristocratLayer::onVcUpdate() {
    // User updates come for other fields too, so only a change of the VC goes on, and only while a
    // gift is waiting for it.
    if (!_isBuyPreferGift || !theMyself->IsFieldUpdate(USER_FIELD_GOLD)) return;
    const int level = *_isBuyPreferGift;
    // Cleared before the attempt, so one recharge leads to one attempt. buyPreferGift checks
    // everything anew, and if the VC is still short it asks the user again.
    _isBuyPreferGift.reset();
    buyPreferGift(level);
}

void AristocratLayer::playTrialAd() {
    AppAds::playAds(kAdsTypeIncentive, {this, [this](PlayResult result) {
                                            if (result != kPointsSpendSucceed) {
                                                // An empty text stands for a result that needs no
                                                // message, and nothing is shown.
                                                if (const auto text = AppAds::PlayResultErrMsg(result); !text.empty())
                                                    showToast(text);
                                                return;
                                            }
                                            // Looked up after the advert rather than before it, so
                                            // that the state is the one at its end. A quest
                                            // already rewarded sends no request; the user learns
                                            // that the day's tries are used up.
                                            const PlazaQuest* quest =
                                                thePlazaQuestMgr->getQuestById(AristocratCfg::trailQuestId);
                                            if (!quest) return;
                                            if (quest->IsRewarded()) return showToast(TRIAL_USED_UP);
                                            thePlazaSession->SendQuestShareWechat(AristocratCfg::trailQuestId);
                                        }});
}

void AristocratLayer::onQuestProgress(PlazaQuest* quest) {
    // Other quests and progress short of the reward are passed over; the layer with the rewards
    // comes only when the trial quest is paid.
    if (!quest || quest->GetId() != AristocratCfg::trailQuestId || !quest->IsRewarded()) return;
    const auto items = thePlazaQuestMgr->getRewardsByQuestId(AristocratCfg::trailQuestId);
    if (items.empty()) return;
    RewardList rewards;
    for (const QuestRewardItem& item : items)
        GameClientLibUtil::rewardConfig(rewards, item.count, item.icon, item.name);
    add<ReceiveRewardsLayer>(std::move(rewards));
    showTrialProgress();
}

void AristocratLayer::showTrialProgress() {
    // The count is that of the quest's first event: one of three done reads 1/3. Without the quest
    // the text is a plain 0.
    const PlazaQuest* quest = thePlazaQuestMgr->getQuestById(AristocratCfg::trailQuestId);
    child<AtlasText>("node_trail/atlas_ads_quest")
        ->setText(quest ? fmt::format("{}/{}", quest->GetEventCount(0), quest->GetReqEventCount(0)) : "0");
}

void AristocratLayer::recharge() {
    // The same lookup as for the button's title in updateAristocratInfo, so the sum charged is the
    // sum named there. Where there is no package, the tap does nothing.
    if (const auto package = GameClientLibUtil::getAristocratRecharge(_myAristocratLevel + 1))
        GameClientLibUtil::rechargePay(*package);
}

}  // namespace qx
