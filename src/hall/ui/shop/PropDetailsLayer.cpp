/*
 * Sells a chosen count of one shop item and follows the purchase to its result. setCount keeps the
 * count in range and redraws the prices, and buy picks the route: a packet to the lobby server for
 * an item without a mall id, otherwise a mall request in VC, wealth or beans. Both routes cover
 * the dialog with a waiting overlay until an answer arrives. Success leaves the dialog open for
 * another purchase, while a shortage that the server or the mall reports goes through offerShop,
 * which closes it.
 */
#include "hall/ui/shop/PropDetailsLayer.h"

#include "base/Text.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/HallConstants.h"
#include "hall/config/HallUIDefine.h"
#include "hall/config/MSApiError.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/core/QxClientLogic.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/routes/ShopRoutes.h"
#include "hall/tools/DressUpHelper.h"
#include "hall/ui/common/ReceiveRewardsLayer.h"
#include "hall/ui/shop/RechargeItemPanels.h"
#include "host/AppDelegateBase.h"
#include "host/MessageBoxLayer.h"
#include "host/Myself.h"
#include "host/PlazaSession.h"
#include "host/WaitingLayer.h"

namespace qx {

using namespace HallEventType;
using namespace HallConstants;

namespace {

using HallUIDefine::Images::PRICE_HPBEAN_ICON;
using HallUIDefine::Images::PRICE_VC_ICON;
using HallUIDefine::Images::PRICE_WEALTH_ICON;
constexpr std::string_view MALL_PAY_HAPPYBEANS = "happyBeans";
// The face that a worn head frame is drawn to ring.
constexpr float SEAT_FRAME_SIZE = 96;

// The switch decides whether the item's price is shown, measured and paid in beans or in wealth.
// updatePrices and buy both ask here, so the balance that colours the price is the one that buy
// compares.
bool showsBeans() { return theConfigMgr->HasSwitchOption2(SWITCH_OPT_2_SHOW_HPBEAN); }

void openBeanShop() { ROUTE_RECHARGE_SCENE.open(SHOP_HAPPYBEANS); }

void openShopAt(ShopPanel panel) {
    // An open shop takes the event and turns to the panel; the route is opened when nobody took
    // it, so that a second shop is not stacked on the first.
    if (theHallEventMgr->sendUiHandler(EVENT_RECHARGE_SCENE_SHOW, panel)) return;
    ROUTE_RECHARGE_SCENE.open(panel);
}

// VC is short: the VC page where there are VC packages, else the wealth page.
void openVcShop() {
    if (theConfigMgr->getVCJson().empty()) return PropDetailsLayer::showRechargeSceneWithWealth();
    PropDetailsLayer::showRechargeSceneWithVC();
}

}  // namespace

void PropDetailsLayer::showRechargeSceneWithWealth() { openShopAt(SHOP_WEALTH); }

void PropDetailsLayer::showRechargeSceneWithVC() { openShopAt(SHOP_VC); }

void PropDetailsLayer::onInit() { setName(NAME); }

void PropDetailsLayer::onMemberAsigned() {
    setText("bg_img/name_text", _itemInfo.name);
    setText("bg_img/intro_text", _itemInfo.intro);
    if (const std::string icon = RechargeItemPanel::iconOf(_itemInfo); theFileUtils->isFileExist(icon))
        child<ImageView>("bg_img/icon_img")->setPicture(icon);
    setShown("bg_img/head_node", false);
    setShown("bg_img/card_node", false);
    showPreview();
    // A price of zero means that the item is not sold in that currency, so its button is hidden.
    const bool wealth = _itemInfo.price > 0;
    const bool vc = _itemInfo.vcPrice > 0;
    setShown("bg_img/buttons/vc_buy_btn", vc);
    setShown("bg_img/buttons/wealth_buy_btn", wealth);
    setCount(MIN_COUNT);
}

// Items without a dress-up entry keep the plain icon. A head frame is shown around the player's
// own face. For a card the picture is tested before the icon is hidden, so a card never trades its
// icon for an empty picture.
void PropDetailsLayer::showPreview() {
    const DressUpEntry* entry = DressUpHelper::getDressUpInfo(_itemInfo.itemId);
    if (!entry) return;
    if (entry->classid == DRESSUP_CLASS_HEAD) {
        setShown("bg_img/icon_img", false);
        setShown("bg_img/head_node", true);
        const std::string face = theAppDelegateBase->loadFace(theMyself->GetCustomFace(), theMyself->GetFaceId());
        child<ImageView>("bg_img/head_node/face_img")->setPicture(face);
        if (!entry->csb.empty()) {
            // A frame is drawn around its centre for a face of the seats' size; here it rings the larger face.
            Node* holder = child("bg_img/head_node/face_img");
            Layout* frame = loadLayout(entry->csb);
            frame->setPosition(holder->contentSize().center());
            // The frame's drawing fits a face 96 wide, so a holder 144 wide gives a scale of 1.5.
            frame->setScale(holder->contentSize().width / SEAT_FRAME_SIZE);
            holder->addChild(frame);
            frame->loop();
        }
    } else if (entry->classid == DRESSUP_CLASS_CARD && !entry->normal.empty()) {
        setShown("bg_img/icon_img", false);
        setShown("bg_img/card_node", true);
        child<ImageView>("bg_img/card_node/card_img")->setPicture(entry->normal);
    }
}

void PropDetailsLayer::onLinkBtnCallBack() {
    closeOnTapOutside("bg_img");
    onClick("bg_img/close_btn", [this] { onClose(); });
    onClick("bg_img/plus_btn", [this] { setCount(_count + 1); });
    onClick("bg_img/minus_btn", [this] { setCount(_count - 1); });
    onClick("bg_img/buttons/vc_buy_btn", [this] { buy(PayButton::VC); });
    onClick("bg_img/buttons/wealth_buy_btn", [this] { buy(PayButton::Wealth); });
    auto* field = child<EditBox>("bg_img/count_field");
    // The field serves for typing alone and the label shows the count: the label is blanked when
    // editing begins, and setCount fills it again at the end.
    field->onEdit({this, [this, field](EditBox::EditEvent event) {
                       if (event == EditBox::EditEvent::Began) return setText("bg_img/count_text", "");
                       // The return that follows the end of editing would find the box already emptied.
                       if (event != EditBox::EditEvent::Ended) return;
                       // Text that is no number counts as 1, and so do 0 and negative numbers; 150
                       // passes here and is cut to 99 by setCount.
                       const int typed = text::toInt(field->text()).value_or(MIN_COUNT);
                       field->setText("");
                       setCount(typed > MIN_COUNT ? typed : MIN_COUNT);
                   }});
}

void PropDetailsLayer::registEvent() {
    listen(EVENT_BUY_ITEM, [this](BuyItemResult result) { handlePurchaseResult(result); });
    listen(EVENT_BUY_MALL, [this](BuyItemResult result, int) { handlePurchaseResult(result); });
    listen(EVENT_SHOPPING_IN_MALL,
           [this](bool ok, const MApiOutput& output, const RequestInfo& info) { onShoppingInMall(ok, output, info); });
}

void PropDetailsLayer::onEnter() { showEnterAnimation(child("bg_img")); }

// Changes of the count go through here, which keeps the label, the two buttons and the prices in
// step with _count. At 99 the plus button is disabled, at 1 the minus button.
void PropDetailsLayer::setCount(int count) {
    _count = std::clamp(count, MIN_COUNT, MAX_COUNT);
    setText("bg_img/count_text", std::to_string(_count));
    child<Widget>("bg_img/plus_btn")->setEnabled(_count < MAX_COUNT);
    child<Widget>("bg_img/minus_btn")->setEnabled(_count > MIN_COUNT);
    updatePrices();
}

// The first line shows beans or wealth if the item has such a price, else VC; the second appears
// when it has both. At price 0 and vcPrice 5, a count of 4 puts 20 VC on the first line and hides
// the second.
void PropDetailsLayer::updatePrices() {
    const bool wealth = _itemInfo.price > 0;
    const bool both = wealth && _itemInfo.vcPrice > 0;
    const auto line = [this](const char* name, const char* icon, Money total, Money balance) {
        child<ImageView>(std::string("bg_img/prices/") + name + "_img")->setPicture(icon);
        auto* amount = child<qx::Text>(std::string("bg_img/prices/") + name + "_text");
        amount->setText(std::to_string(total));
        // A total equal to the balance can still be paid and keeps the normal colour.
        amount->setTextColor(total > balance ? SHORT_COLOR : PRICE_COLOR);
    };
    if (wealth)
        line("first", showsBeans() ? PRICE_HPBEAN_ICON : PRICE_WEALTH_ICON, _count * _itemInfo.price,
             showsBeans() ? theMyself->GetHpBeen() : theMyself->GetWealth());
    else
        line("first", PRICE_VC_ICON, _count * _itemInfo.vcPrice, theMyself->GetGold());
    setShown("bg_img/prices/or_text", both);
    setShown("bg_img/prices/second_img", both);
    setShown("bg_img/prices/second_text", both);
    if (both) line("second", PRICE_VC_ICON, _count * _itemInfo.vcPrice, theMyself->GetGold());
}

void PropDetailsLayer::buy(PayButton button) {
    // The horn asks for a minimum of wealth whichever button was pressed, so it is tested before
    // the ways of paying part.
    if (_itemInfo.itemId == ITEM_BIG_HORN && theMyself->GetWealth() < BUY_BIG_HORN_MIN_WEALITH)
        return showToast(ClientString::STRING_NO_ENOUGH_WEALTH_BUY_BIG_HORN);
    // This toast informs and does not stop the purchase.
    if (_itemInfo.itemId == ITEM_RENAME_CARD && theQxClientLogic->isThirdLogin())
        showToast(ClientString::STRING_WECHAT_USER_BUY_RENAME_CARD);
    // No balance is compared on this route: the server judges the purchase and its answer comes to
    // handlePurchaseResult.
    if (_itemInfo.mallId == 0) {
        setBusy(true);
        thePlazaSession->SendBuyItemPacket(_itemInfo.itemId, _count);
        return;
    }
    // The VC button pays in VC and is measured against the VC balance.
    if (button == PayButton::VC) {
        // Three items at 20 VC cost 60, so a balance of 50 goes to the shop offer without a
        // request.
        if (theMyself->GetGold() < _count * _itemInfo.vcPrice)
            return offerShop(ClientString::STRING_VC_NOT_ENOUGH_RECHARGE, openVcShop);
        return sendMallPurchase(MALL_PAY_VC);
    }
    const bool beans = showsBeans();
    const Money total = _count * (_itemInfo.price > 0 ? _itemInfo.price : _itemInfo.vcPrice);
    const Money balance = beans ? theMyself->GetHpBeen() : theMyself->GetWealth();
    if (balance >= total) return sendMallPurchase(beans ? MALL_PAY_HAPPYBEANS : MALL_PAY_WEALTH);
    // The price is the same number in either currency: at a total of 500 with 300 beans and 800
    // wealth, the player is asked to pay the 500 in wealth instead. Declining leaves the dialog
    // open.
    if (beans && theMyself->GetWealth() > total) {
        MessageBoxLayer::show(ClientString::STRING_HAPPYBEAN_NOT_ENOUGH_1, MSGBOX_TYPE_OK_CANCEL,
                              {this, [this](MessageBoxResult result) {
                                   if (result == MSGBOX_RESULT_OK) sendMallPurchase(MALL_PAY_WEALTH);
                               }});
        return;
    }
    // Unlike offerShop, cancel here keeps the dialog, so that the count can be lowered and tried
    // again.
    MessageBoxLayer::show(ClientString::STRING_HAPPYBEAN_NOT_ENOUGH_2, MSGBOX_TYPE_OK_CANCEL,
                          {this, [this](MessageBoxResult result) {
                               if (result != MSGBOX_RESULT_OK) return;
                               openBeanShop();
                               onClose();
                           }});
}

void PropDetailsLayer::sendMallPurchase(std::string_view payType) {
    setBusy(true);
    // The event may also carry the answer to a request made elsewhere; the id kept here lets
    // onShoppingInMall tell its own.
    _mallRequestId = theMicroServiceApi->requestShoppingInMall({.mallItemId = theConfigMgr->getMallId(_itemInfo.mallId),
                                                                .mallInstId = theConfigMgr->getMallInstantId(),
                                                                .priceType = std::string(payType),
                                                                .count = _count});
}

void PropDetailsLayer::onShoppingInMall(bool ok, const MApiOutput& output, const RequestInfo& info) {
    setBusy(false);
    if (info.requestId != _mallRequestId) return;
    if (!ok) return showToast(ClientString::STRING_API_ERROR);
    if (output.succeeded()) return showReward();
    // The three shortages lead to the shop and close the dialog; other refusals show the mall's
    // message and leave it open.
    switch (output.code.value_or(0)) {
    case MSApiError::MALL_VC_NOT_ENOUGH: return offerShop(ClientString::STRING_VC_NOT_ENOUGH_RECHARGE, openVcShop);
    case MSApiError::MALL_WEALTH_NOT_ENOUGH:
        return offerShop(ClientString::STRING_WEALTH_NOT_ENOUGH_RECHARGE, showRechargeSceneWithWealth);
    case MSApiError::MALL_HPBEAN_NOT_ENOUGH:
        return offerShop(ClientString::STRING_HAPPYBEAN_NOT_ENOUGH_2, openBeanShop);
    default: showToast(MicroServiceApi::getErrorMsg(output));
    }
}

void PropDetailsLayer::handlePurchaseResult(BuyItemResult result) {
    setBusy(false);
    // Success and shortages return early, the latter because offerShop closes the dialog after the
    // player's answer. The remaining results fall through to onClose, and codes not listed close
    // it without a toast.
    switch (result) {
    case BUY_ITEM_ERR_SUCCESS: return showReward();
    case BUY_ITEM_ERR_NOT_ENOUGH_WEALTH:
        return offerShop(ClientString::STRING_WEALTH_NOT_ENOUGH_RECHARGE, showRechargeSceneWithWealth);
    case BUY_ITEM_ERR_NOT_ENOUGH_VC: return offerShop(ClientString::STRING_VC_NOT_ENOUGH_RECHARGE, openVcShop);
    case BUY_ITEM_ERR_CANT_FIND: showToast(ClientString::STRING_ITEM_NO_FIND); break;
    case BUY_ITEM_ERR_WEALTH_LOCKED: showToast(ClientString::STRING_DEPOSIT_WEALTH_ERR_LOCKED); break;
    case BUY_ITEM_ERR_DENYED: showToast(ClientString::STRING_AUCTION_BUY_PROPS_FAIL); break;
    default: break;
    }
    onClose();
}

void PropDetailsLayer::offerShop(const char* text, void (*open)()) {
    MessageBoxLayer::show(text, MSGBOX_TYPE_OK_CANCEL, {this, [this, open](MessageBoxResult result) {
                                                            if (result == MSGBOX_RESULT_OK) open();
                                                            onClose();
                                                        }});
}

void PropDetailsLayer::showReward() {
    ReceiveRewardsLayer::show({{_count, RechargeItemPanel::iconOf(_itemInfo), _itemInfo.name}});
    // The purchase may have changed a balance, so the totals are coloured afresh against the
    // balances as they stand now.
    updatePrices();
}

void PropDetailsLayer::setBusy(bool busy) {
    WaitingLayer::embedWhile(busy, _waitingLayer, child("bg_img"), OVERLAY_ZORDER);
}

}  // namespace qx
