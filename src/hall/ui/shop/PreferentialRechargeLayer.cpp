/*
 * Shows a row of packs sold for VC and, if the player leaves without buying, leads him on to the
 * next offer. The packs come from the caller, and a pack's index travels through the purchase
 * helper and back to pick its rewards. A purchase blocks touches, waits a moment, then shows the
 * rewards and removes the dialog without onClose(). Closing by hand goes through leadOn(), which
 * notifies the game or, in the hall, opens the relief dialog or asks for the score room's entry
 * amount. _bought and _current carry what leadOn() needs to know.
 */
#include "hall/ui/shop/PreferentialRechargeLayer.h"

#include "engine/Director.h"
#include "engine/ui/AtlasText.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/HallConstants.h"
#include "hall/controller/RoomEntry.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/mgrs/AnalyticsHelper.h"
#include "hall/mgrs/HallCacheMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/ui/common/ReceiveRewardsLayer.h"
#include "hall/ui/shop/GetReliefLayer.h"
#include "host/Myself.h"

namespace qx {

using namespace HallEventType;

namespace {

constexpr const char* MAN_LOOP = "wanzheng";
constexpr std::string_view TITLE_ANIMATIONS[] = {"animation/16ChaoZhi.csb", "animation/17haohua.csb",
                                                 "animation/18ZhuanYun.csb"};

// Trailing zeros are dropped: 6.0 becomes "6" and 4.5 stays "4.5".
std::string priceText(double price) { return fmt::format("{:g}", price); }

}  // namespace

PreferentialRechargeLayer::PreferentialRechargeLayer(RechargeList packs, bool isHappyBeanRoom, Color color)
    : DialogBase(RESOURCE_FILENAME, color), _packs(std::move(packs)), _happyBeanRoom(isHappyBeanRoom),
      _purchase({.bought = {this, [this](const VcOffer& offer, const MApiOutput&) { onBought(offer.choice); }}},
                {.logsPackAnalytics = true}) {
    // Until a pack is tapped, the first one stands for the offer, and its price is passed on if
    // the dialog is closed.
    if (!_packs.empty()) _current = _packs.front();
}

// Title types count from 1, so 2 gives the second animation. Values such as 0 or 4 give an empty
// view, and the caller then loads no title.
std::string_view PreferentialRechargeLayer::titleAnimation(int titleType) {
    if (titleType < 1 || titleType > std::ssize(TITLE_ANIMATIONS)) return {};
    return TITLE_ANIMATIONS[titleType - 1];
}

void PreferentialRechargeLayer::onMemberAsigned() {
    setShown("recharge_panel", true);
    _list = child<ScrollView>("recharge_panel/prerecharge_scrollView");
    if (!_packs.empty()) {
        // The first pack's title type decides the heading for the whole row.
        if (const std::string_view title = titleAnimation(_packs.front().title_type); !title.empty()) {
            Layout* animation = loadLayout(title);
            child("recharge_panel/title_node")->addChild(animation);
            animation->loop();
        }
    }
    Layout* man = loadLayout(MAN_ANIMATION);
    child("recharge_panel/man_node")->addChild(man);
    man->loop(MAN_LOOP);
}

void PreferentialRechargeLayer::onLinkBtnCallBack() {
    onClick("recharge_panel/close_btn", [this] { onClose(); });
}

void PreferentialRechargeLayer::onEnter() {
    showEnterAnimation(child("recharge_panel"));
    addItems();
    theHallCacheMgr->setPurchaseEnterType(std::string(HallConstants::ENTER_NAME_LIMIT_RECHARGE));
    theHallCacheMgr->setPurchaseOpenType(std::string(HallConstants::PURCHASE_OPEN_TYPE_AUTO));
    theAnalyticsHelper->logPurchaseOpenEvent(theHallCacheMgr->getPurchaseEnterType(),
                                             theHallCacheMgr->getPurchaseOpenType());
}

void PreferentialRechargeLayer::addItems() {
    // The example is taken out before the list is filled, and each pack gets its own copy.
    const LayoutTemplate example = takeTemplate(child("recharge_panel/example"));
    _list->removeAllItems();
    for (std::size_t i = 0; i < _packs.size(); ++i) {
        const RechargeItem& pack = _packs[i];
        Node* item = _list->addItem(example.make());
        item->setName(fmt::format("pack_{}", i + 1));
        seek<ImageView>(item, "item_bg")->setPicture(pack.img);
        seek<Text>(item, "name_text")->setText(pack.name);
        seek<AtlasText>(item, "atlasLabel_price")->setText(std::to_string(pack.vcCost()));
        seek<AtlasText>(item, "atlasLabel_yuan")->setText(priceText(pack.price));
        // The index is captured by value, as the handler runs long after this loop. It refers to
        // _packs, whose order must therefore not change while the dialog is open.
        onClick(seek<Widget>(item, "buy_btn"), [this, i] { onBuy(static_cast<int>(i)); });
    }
    // Leaving here protects front() and keeps size() - 1 from wrapping round on an empty list.
    if (_list->items().empty()) return;
    const Size cell = _list->items().front()->contentSize();
    const float width = _packs.size() * cell.width + (_packs.size() - 1) * ITEM_GAP;
    // Three cells of 200 need 600 and two gaps. A row wider than the list is spread by the shared
    // averaging layout; a narrower one keeps the fixed gap and is centred.
    if (width > _list->contentSize().width) {
        return GameClientLibUtil::alignItemsWithAverage(
            _list, _list->items().front(), GameClientLibUtil::Direction::Horizontally, static_cast<int>(_packs.size()));
    }
    for (std::size_t i = 0; i < _list->items().size(); ++i)
        _list->items()[i]->setPosition(cell.width / 2 + i * (cell.width + ITEM_GAP), _list->contentSize().height / 2);
    GameClientLibUtil::centreItemsAcross(_list);
}

void PreferentialRechargeLayer::onBuy(int index) {
    const RechargeItem& pack = _packs[index];
    // The pack tapped last is remembered even if its purchase fails, so leadOn() reports that
    // price and not the first pack's.
    _current = pack;
    theHallCacheMgr->setPurchaseItem(RechargeItem{.id = pack.id, .name = pack.name, .price = pack.price});
    // The choice comes back in the offer given to the bought callback, which is how onBought()
    // knows the pack.
    _purchase.buy({.mallItemId = theConfigMgr->getMallId(pack.id),
                   .mallInstId = theConfigMgr->getMallInstantId(),
                   .vc = pack.vcCost(),
                   .choice = index});
}

void PreferentialRechargeLayer::onBought(int index) {
    // Set before the delay, so that a close during it does not lead on to another offer.
    _bought = true;
    showToast(ClientString::STRING_EXCHANGE_SUCCEED);
    const RechargeItem pack = _packs[index];
    // Touches stay off for the delay, so no second pack can be bought while the first one's
    // rewards are pending.
    setTouchEnabled(false);
    // The rewards come on the scene, as the offer goes without its closing step.
    after(REWARD_DELAY, [this, pack] {
        // The rewards are built from this object's fields, so they have to be shown before the
        // dialog is removed.
        showRewards(pack);
        removeFromParent();
    });
}

void PreferentialRechargeLayer::showRewards(const RechargeItem& pack) {
    const RewardIcon currency =
        GameClientLibUtil::getRewardIconPathAndName(_happyBeanRoom ? GIVE_ITEM_TYPE_HB : GIVE_ITEM_TYPE_WEALTH);
    RewardList rewards;
    for (const PackageContent& content : pack.item) {
        // Content with an item id takes the icon and name of that item. Anything else is treated
        // as the room's currency: its own picture, but the currency's name.
        if (content.itemId) {
            const RewardIcon icon = GameClientLibUtil::getRewardIconPathAndName(GIVE_ITEM_TYPE_ITEM, *content.itemId);
            rewards.push_back({.wealth = content.count, .img = icon.img, .name = icon.name});
        } else {
            rewards.push_back({.wealth = content.count, .img = content.image, .name = currency.name});
        }
    }
    ReceiveRewardsLayer::show(rewards);
}

void PreferentialRechargeLayer::onClose() {
    if (isClosing()) return;
    // leadOn() runs before dismiss(), and the isClosing() check above keeps a second tap from
    // opening a second follow-up.
    if (!_bought) leadOn();
    dismiss();
}

void PreferentialRechargeLayer::leadOn() {
    // An offer opened without packs has no price to report and passes 0.
    const double price = _current ? _current->price : 0;
    // In a game the next step is left to whoever listens for the event, and none of the hall's
    // dialogs below is opened.
    if (_inGame) return void(theHallEventMgr->sendUiHandler(EVENT_PREFERENTIAL_RECHAREGE_LAYER_CLOSE, price));
    const auto& relief = MicroServiceApi::relief().reliefWealthInfo;
    // Without a relief record it is unknown whether claims are left, so nothing follows.
    if (!relief) return;
    if (relief->CurrentCount > 0) {
        auto* dialog = create<GetReliefLayer>(_happyBeanRoom);
        dialog->setPreRechargePrice(price);
        // The relief dialog goes on the running scene and not under this layer, which is about to
        // be dismissed.
        theDirector->runningScene()->addChild(dialog);
        return;
    }
    // Reached only when no relief is left. The request is made if the switch is off, the chosen
    // game is the score room and the player's wealth is below its minimum; wealth equal to the
    // minimum is enough to skip it.
    if (!theConfigMgr->HasSwitchOption(SWITCH_OPT_SCORE_ROOM_ENTER) &&
        RoomEntry::choices().currentGameId == SCORE_ROOM_GAME &&
        theMyself->GetWealth() < theConfigMgr->getScoreRoomCfg().minScoreEnter)
        GameClientLibUtil::requireScoreRoomEnter();
}

}  // namespace qx
