/*
 * Draws the wealth, happy beans or VC packages as a grid and carries a tapped one through its
 * purchase. A package priced in VC is exchanged at the mall when the balance covers it; otherwise
 * a VC package is paid for first, with the wanted one waiting in _target until the gold update
 * sets off the exchange. _payingFlag marks that a payment is under way, and a new tap clears both.
 * The bonus table, shared with the creator where one is passed, decides the labels and is counted
 * down after an exchange.
 */
#include "hall/ui/shop/RechargeCurrencyPanel.h"

#include "engine/Director.h"
#include "engine/ui/AtlasText.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/HallUIDefine.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/core/PayEventMgr.h"
#include "hall/core/QxClientLogic.h"
#include "hall/mgrs/AnalyticsHelper.h"
#include "hall/mgrs/HallCacheMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/ui/common/PayResultHandler.h"
#include "hall/ui/common/ReceiveRewardsLayer.h"
#include "hall/ui/shop/RechargePayLayer.h"
#include "host/MessageBoxLayer.h"
#include "host/Myself.h"
#include "host/WaitingLayer.h"

#include <algorithm>

namespace qx {

using namespace HallEventType;

namespace {

constexpr const char* VC_PRICE_TYPE = "gold";

// The g format drops trailing zeros, so 6.0 becomes 6 and 4.99 stays; it keeps six significant
// digits, beyond which a price would be rounded.
std::string priceText(double price) { return fmt::format("{:g}", price); }

}  // namespace

// A table that is passed in is used in place and written to by this panel, so it must outlive the
// panel. Without one, _bonus points to the panel's own _noBonus, so it is never null.
RechargeCurrencyPanel::RechargeCurrencyPanel(Kind kind, Size size, MallBonusTable* bonus, TipCallback tip)
    : QxBaseLayer(RESOURCE_FILENAME), _kind(kind), _size(size), _bonus(bonus ? bonus : &_noBonus),
      _tip(std::move(tip)) {}

RechargeCurrencyPanel::RechargeCurrencyPanel(InGame, Kind kind, Size size)
    : QxBaseLayer(IN_GAME_FILENAME), _kind(kind), _size(size), _inGame(true), _bonus(&_noBonus) {}

// The bonus digits draw "/" as the per-cent sign.
std::string RechargeCurrencyPanel::bonusText(double percent) { return fmt::format("{:.3g}/", percent); }

void RechargeCurrencyPanel::onInit() {
    // The value of _kind is the index, so the names must stand in the order of Kind's enumerators.
    static constexpr const char* NAMES[] = {"RechargeWealthPanel", "RechargeHappyBeansPanel", "RechargeVCPanel"};
    setName(NAMES[static_cast<int>(_kind)]);
    setContentSize(_size);
}

void RechargeCurrencyPanel::onMemberAsigned() {
    _rootNode->setContentSize(_size);
    _grid = child<ScrollView>("list_scroll");
    _cellTemplate = takeTemplate(child("item_cell"));
}

// The VC page shows no mall bonuses and can be drawn at once; the other kinds are drawn from
// onEnter or when the mall answers.
void RechargeCurrencyPanel::onLinkBtnCallBack() {
    if (_kind == Kind::VC) loadItemInfo();
}

void RechargeCurrencyPanel::registEvent() {
    listen(EVENT_IAP_PLUGIN_CALL_BACK,
           [this](PayResultCode code, const PayMessage& message, PayPlugin* plugin, std::optional<int> rechargeId) {
               onIAPPluginCallback(code, message, plugin, rechargeId);
           });
    if (_kind == Kind::VC) return;
    listen(EVENT_USER_UPDATE, [this] { onUserUpdate(); });
    // The flag falls when the pay layer closes, so a later change of gold does not spend VC on a
    // package the player gave up.
    listen(EVENT_CLOSE_PAY_LAYER, [this] { _payingFlag = false; });
    listen(EVENT_SHOPPING_IN_MALL,
           [this](bool ok, const MApiOutput& output, const RequestInfo& info) { onShoppingInMall(ok, output, info); });
    if (!_inGame) {
        listen(EVENT_RECHARGE_MALL_ITEMS_UPDATE, [this](const MallBonusTable& bonus) { updatExtraLabel(bonus); });
        return;
    }
    listen(EVENT_UPDATE_MALL_ITEMS,
           [this](bool ok, const MApiOutput& output, const RequestInfo&) { onUpdateMallItems(ok, output); });
}

void RechargeCurrencyPanel::onEnter() {
    // Both values are stored before the log call, which reads them back from the cache.
    theHallCacheMgr->setPurchaseEnterType(std::string(HallConstants::ENTER_NAME_SHOP));
    theHallCacheMgr->setPurchaseOpenType(std::string(HallConstants::PURCHASE_OPEN_TYPE_USER));
    theAnalyticsHelper->logPurchaseOpenEvent(theHallCacheMgr->getPurchaseEnterType(),
                                             theHallCacheMgr->getPurchaseOpenType());
    if (_inGame) theMicroServiceApi->requestMallItems(theConfigMgr->getMallInstantId());
    // The compact wealth page waits for the mall's answer, so that its bonus labels come with it.
    if (_kind == Kind::HappyBeans || (_kind == Kind::Wealth && !_inGame)) loadItemInfo();
}

// Any answer is taken, whoever asked: entries of earlier answers stay unless replaced, and a failed answer still
// draws the grid with what the page has.
void RechargeCurrencyPanel::onUpdateMallItems(bool ok, const MApiOutput& output) {
    if (ok && output.succeeded()) {
        for (const Json& item : output.data.items())
            (*_bonus)[item["mall_item_id"].asInt()] = MallBonusEntry::fromMallItem(item);
    }
    loadItemInfo();
}

void RechargeCurrencyPanel::onExit() {
    stopAllActions();
    // The boxes hang on the scene or the shop, not on this panel, and would stay behind when it
    // goes.
    closeBoxes();
}

const RechargeList& RechargeCurrencyPanel::packages() const {
    switch (_kind) {
    case Kind::Wealth: return theConfigMgr->getRechargeJson();
    case Kind::HappyBeans: return theConfigMgr->getRechargeHappyBeansJson();
    case Kind::VC: break;
    }
    return theConfigMgr->getVCJson();
}

int RechargeCurrencyPanel::bonusGiftType() const {
    return _kind == Kind::HappyBeans ? GIVE_ITEM_TYPE_HB : GIVE_ITEM_TYPE_WEALTH;
}

void RechargeCurrencyPanel::loadItemInfo() {
    // _columns must be set before the cells are filled, since fillCell uses it to find the first
    // cell of a row.
    _columns = columnsFor(theDirector->visibleSize().width);
    _grid->removeAllItems();
    int labelled = 0;
    const RechargeList& list = packages();
    for (std::size_t i = 0; i < list.size(); ++i) {
        Node* cell = _grid->addItem(_cellTemplate->make());
        const int position = static_cast<int>(i) + 1;
        // Tags count from 1 in the list's order; redrawBonus finds the cells by them.
        cell->setTag(position);
        cell->setName(fmt::format("package_{}", position));
        fillCell(cell, list[i], position);
        if (showBonus(cell, list[i])) ++labelled;
    }
    // The tip is told the count before an empty list returns, so that a 0 reaches it too.
    if (_tip) _tip(labelled);
    if (list.empty()) return;
    const Node* model = _grid->items().front();
    const float gap = _inGame ? model->contentSize().height / IN_GAME_ROW_GAP_PART : ROW_GAP;
    GameClientLibUtil::alignItemsWithAverage(_grid, model, GameClientLibUtil::Direction::Horizontally, _columns, gap,
                                             GameClientLibUtil::factorForWholeRows(*_grid, model, _columns, gap));
    GameClientLibUtil::centreItemsAcross(_grid);
    if (!_inGame) fitShelves();
}

// The plank under each row reaches from its first cell to its last, however many cells a row holds at this width,
// and past them on either side as far as the page leaves room.
void RechargeCurrencyPanel::fitShelves() {
    constexpr float OVERHANG = 20;
    const auto& cells = _grid->items();
    const auto columns = static_cast<std::size_t>(_columns);
    const float page = _grid->contentSize().width;
    for (std::size_t first = 0; first < cells.size(); first += columns) {
        // With 3 columns and 7 cells the last row starts at index 6, and min(7, 9) - 1 is 6 too,
        // so its plank spans that one cell.
        const Node* last = cells[std::min(cells.size(), first + columns) - 1];
        const Rect cell = seek(cells[first], "cell_btn")->boundingBox();
        const float left = cells[first]->position().x + cell.x;
        const float right = last->position().x + cell.right();
        // With a page of 700, left at 12 and right at 690, the room is 12 and 10, so the plank
        // reaches 10 past both ends and is 698 long. A row wider than the page gets no overhang.
        const float overhang = std::clamp(std::min(left, page - right), 0.0F, OVERHANG);
        Node* shelf = seek(cells[first], "shelf_img");
        shelf->setPositionX(-overhang);
        shelf->setContentSize({right - left + 2 * overhang, shelf->contentSize().height});
    }
}

void RechargeCurrencyPanel::fillCell(Node* cell, const RechargeItem& package, int position) {
    if (_inGame) {
        seek(cell, "hot_img")->setVisible(package.hot);
    } else {
        seek(cell, "price_plate")->setVisible(_kind != Kind::VC);
        seek<Text>(cell, "price_plate/price_text")->setText(priceText(package.price));
        // At 4 columns positions 1, 5 and 9 show a plank; the rest hide theirs, as one plank
        // serves the whole row.
        seek(cell, "shelf_img")->setVisible((position - 1) % _columns == 0);
    }
    seek<Text>(cell, "title_text")->setText(package.name);
    auto* icon = seek<ImageView>(cell, "icon_img");
    icon->setPicture(package.image);
    const bool forVc = _kind != Kind::VC && package.vc;
    // The price digits draw "/" as the yuan sign before a money price.
    seek<AtlasText>(cell, "buy_btn/price_text")
        ->setText(forVc ? std::to_string(*package.vc) : "/" + priceText(package.price));
    seek(cell, "buy_btn/vc_img")->setVisible(forVc);
    // The package is captured by value, so a tap does not depend on the config's list staying
    // where it is.
    const auto tapped = [this, package] { onRechargeBtnClick(package); };
    onClick(seek<Widget>(cell, "buy_btn"), tapped);
    onClick(seek<Widget>(cell, "cell_btn"), tapped);
}

bool RechargeCurrencyPanel::showBonus(Node* cell, const RechargeItem& package) {
    Node* label = seek(cell, "extra_img");
    // The VC page looks up nothing and so takes the same path as a package without an entry.
    const auto entry = _kind == Kind::VC ? _bonus->end() : _bonus->find(package.id);
    const bool shown = entry != _bonus->end() && entry->second.leftTimes > 0;
    label->setVisible(shown);
    if (!shown) return false;
    // A bonus of another currency keeps the label's words as they were.
    if (const auto percent = entry->second.percentOf(package, bonusGiftType()))
        seek<AtlasText>(label, "extra_text")->setText(bonusText(*percent));
    return true;
}

void RechargeCurrencyPanel::updatExtraLabel(const MallBonusTable& bonus) {
    // The sender may pass the very table that _bonus points to; then the contents are already new
    // and just the labels need drawing.
    if (&bonus != _bonus) *_bonus = bonus;
    redrawBonus();
}

void RechargeCurrencyPanel::redrawBonus() {
    int labelled = 0;
    const RechargeList& list = packages();
    for (std::size_t i = 0; i < list.size(); ++i) {
        // No cell is found before the grid is drawn, and the package is then not counted.
        if (Node* cell = _grid->innerContainer()->childByTag(static_cast<int>(i) + 1); cell)
            labelled += showBonus(cell, list[i]) ? 1 : 0;
    }
    if (_tip) _tip(labelled);
}

void RechargeCurrencyPanel::onRechargeBtnClick(const RechargeItem& package) {
    // An earlier top-up is forgotten first; otherwise its gold update could still exchange for the
    // old package.
    _target.reset();
    _payingFlag = false;
    if (_kind == Kind::VC) return rechargeVc(package);
    if (!package.vc) {
        if (_kind == Kind::Wealth || _inGame) recharge(package);
        return;
    }
    if (*package.vc <= theMyself->GetGold()) {
        confirm(RechargeConfirmLayer::Box::Vc, {std::to_string(*package.vc) + ClientString::STRING_VC, package.name},
                [this, package] { excharge(package); });
        return;
    }
    // With 60 VC and a package at 100, a VC package is looked for to cover the need. If none is
    // found, the exchange is sent anyway and the mall's answer tells the player.
    const RechargeItem* topUp = theQxClientLogic->checkRightVcRechargePay(*package.vc);
    if (!topUp) return excharge(package);
    // The wanted package is set before recharge, whose pay box names it and whose chooser receives
    // it.
    _target = package;
    recharge(*topUp);
}

void RechargeCurrencyPanel::excharge(const RechargeItem& package) {
    closeBoxes();
    WaitingLayer::show(true);
    // onShoppingInMall accepts the answer when a target is set and the request id matches, so both
    // are stored here.
    _target = package;
    _requestId = theMicroServiceApi->requestShoppingInMall({.mallItemId = theConfigMgr->getMallId(package.id),
                                                            .mallInstId = theConfigMgr->getMallInstantId(),
                                                            .priceType = VC_PRICE_TYPE,
                                                            .count = 1});
}

void RechargeCurrencyPanel::onShoppingInMall(bool ok, const MApiOutput& output, const RequestInfo& info) {
    WaitingLayer::show(false);
    if (info.requestId != _requestId || !_target) return;
    const RechargeItem package = *_target;
    if (!ok) return void(MessageBoxLayer::show(ClientString::STRING_EXCHANGE_WEALTH_ERROR));
    if (!output.succeeded()) {
        const std::string text =
            output.msg ? MicroServiceApi::getErrorMsg(output) : std::string(ClientString::STRING_EXCHANGE_WEALTH_ERROR);
        return void(MessageBoxLayer::show(text));
    }
    showToast(ClientString::STRING_EXCHANGE_SUCCEED);
    const auto entry = _bonus->find(package.id);
    // The bonus is judged before leftTimes is lowered below, so the last remaining one still
    // appears among the rewards.
    const bool withBonus = entry != _bonus->end() && entry->second.leftTimes > 0;
    if (output.data.has("item_type")) {
        const int currencyType = _kind == Kind::HappyBeans ? GIVE_ITEM_TYPE_HB : GIVE_ITEM_TYPE_WEALTH;
        const RewardIcon bought = GameClientLibUtil::getRewardIconPathAndName(currencyType);
        RewardList rewards{{output.data["item_count"].asInt64(), bought.img, bought.name}};
        if (withBonus) {
            for (const MallBonusEntry::Gift& gift : entry->second.givepkg) {
                const RewardIcon icon = GameClientLibUtil::getRewardIconPathAndName(gift.type, gift.itemId.value_or(0));
                rewards.push_back({gift.count, icon.img, icon.name});
            }
        }
        ReceiveRewardsLayer::show(rewards);
    }
    if (entry != _bonus->end()) {
        entry->second.leftTimes = std::max(0, entry->second.leftTimes - 1);
        if (_inGame) return loadItemInfo();
        redrawBonus();
    }
    if (!_inGame) theHallEventMgr->sendUiHandler(EVENT_RECHARGE_MALL_ITEM_SUCCESS, package.id);
}

void RechargeCurrencyPanel::recharge(const RechargeItem& package) {
    closeBoxes();
    if (thePayEventMgr->getIAPCount() == 0) return showToast(ClientString::STRING_FAILED_TO_GET_DATA);
    theHallCacheMgr->setPurchaseItem(package);
    // With one payment plugin there is nothing to choose, so a confirm box stands in; there the
    // flag rises on OK, whereas the chooser has it raised at once.
    if (thePayEventMgr->getIAPCount() == 1) return showPayBox(package);
    openChooser(package);
    _payingFlag = true;
}

void RechargeCurrencyPanel::showPayBox(const RechargeItem& package) {
    RechargeConfirmLayer::Words words{fmt::format("{}(￥{})", package.name, priceText(package.price))};
    if (_target) {
        words.second = std::to_string(_target->vc.value_or(0)) + ClientString::STRING_VC;
        words.target = _target->name;
    }
    confirm(RechargeConfirmLayer::Box::Pay, std::move(words), [this, package] {
        // The plugins are read again on OK, as the list may have emptied while the box was open.
        const auto& plugins = thePayEventMgr->getIAPPlugins();
        if (plugins.empty()) return;
        _payingFlag = true;
        thePayEventMgr->payInPlugin(package, plugins.front());
    });
}

void RechargeCurrencyPanel::confirm(RechargeConfirmLayer::Box box, RechargeConfirmLayer::Words words,
                                    std::function<void()> onOk) {
    closeBoxes();
    auto* layer = create<RechargeConfirmLayer>(box, std::move(words), Callback<>{this, std::move(onOk)});
    boxParent()->addChild(layer, CHOOSER_ZORDER);
    _box = layer;
}

// The compact shop may lie deep in a table's layers, under others of the scene: its boxes go on the shop itself.
Node* RechargeCurrencyPanel::boxParent() {
    if (!_inGame) return theDirector->runningScene();
    // The climb starts at the panel itself and ends at the nearest ModalLayer, or at the topmost
    // node if there is none.
    Node* shop = this;
    while (shop->parent() && !dynamic_cast<ModalLayer*>(shop)) shop = shop->parent();
    return shop;
}

void RechargeCurrencyPanel::closeBoxes() {
    if (_box) _box->removeFromParent();
}

void RechargeCurrencyPanel::openChooser(const RechargeItem& package) {
    Node* chooser = create<RechargePayLayer>(package, _target);
    boxParent()->addChild(chooser, CHOOSER_ZORDER);
    _chooser = chooser;
}

void RechargeCurrencyPanel::rechargeVc(const RechargeItem& package) {
    if (thePayEventMgr->getIAPCount() == 0) return showToast(ClientString::STRING_FAILED_TO_GET_DATA);
    theHallCacheMgr->setPurchaseItem(package);
    // _paying keeps the package until onIAPPluginCallback shows its reward.
    _paying = package;
    if (thePayEventMgr->getIAPCount() == 1)
        return thePayEventMgr->payInPlugin(package, thePayEventMgr->getIAPPlugins().front());
    openChooser(package);
}

void RechargeCurrencyPanel::onUserUpdate() {
    if (!theMyself->IsFieldUpdate(USER_FIELD_GOLD) || !_payingFlag || !_target) return;
    excharge(*_target);
    // Lowering the flag keeps a second gold update from buying the package twice.
    _payingFlag = false;
    if (_chooser) _chooser->removeFromParent();
}

void RechargeCurrencyPanel::onIAPPluginCallback(PayResultCode code, const PayMessage& message, PayPlugin* plugin,
                                                std::optional<int> rechargeId) {
    if (endsPayment(code)) _payingFlag = false;
    // The plugin event is not tied to one page, so _paying tells whether this VC page started a
    // payment.
    if (!handlePayResult(code, message, plugin) || _kind != Kind::VC || !_paying) return;
    showPackageReward(*this, *_paying, rechargeId);
    // Cleared after the reward has read it, so that a repeated result shows no second reward.
    _paying.reset();
}

}  // namespace qx
