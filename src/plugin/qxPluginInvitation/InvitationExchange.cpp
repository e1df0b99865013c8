/*
 * Leads a prize exchange through three layers: the slots, the details of one prize, and the
 * confirmation that sends the request. The prize list is matched to fixed slots by template id,
 * and a tap passes the id and price on to the details. The confirmation needs a bound mobile
 * number, which is cached in theInvitationModule or fetched when missing. A successful exchange
 * sends EVENT_INVITE_ITEM_REFRESH, which brings the slots and the balance up to date.
 */
#include "plugin/qxPluginInvitation/InvitationExchange.h"

#include "base/Text.h"
#include "engine/Director.h"
#include "engine/ui/ImageView.h"
#include "hall/core/QxApiRequest.h"
#include "hall/core/QxClientLogic.h"
#include "hall/core/WebEvents.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/routes/AccountRoutes.h"
#include "host/Myself.h"
#include "plugin/qxPluginInvitation/InvitationModule.h"
#include "plugin/qxPluginInvitation/InvitationString.h"

#include <algorithm>

namespace qx {

namespace {

constexpr const char* PANELS[] = {"tip_panel", "confirm_panel", "success_panel"};
constexpr Color SHORT_OF_PRICE{255, 0, 0, 255};
constexpr Color ENOUGH_FOR_PRICE{162, 90, 44, 255};

std::string picture(std::string_view name) { return std::string(InvitationModule::RES) + std::string(name); }

// The layout counts its items from 1, so index 0 is item_1.
std::string slotName(std::size_t index) { return format("node_exchange/item_{}", index + 1); }

bool available(const Json& entry) {
    // AllowDraw and StockStatus default to 1, so an entry that lacks them counts as available; an
    // explicit 0 in either, or a reached daily limit, closes it.
    return entry["AllowDraw"].asInt(1) != 0 && entry["StockStatus"].asInt(1) != 0 && !entry["IsDailyLimit"].asBool();
}

}  // namespace

// The slots

void InvitationExchangeLayer::onInit() { _prizeIds = theInvitationModule.getPrizeTemplateIds(); }

void InvitationExchangeLayer::onLinkBtnCallBack() {
    closeOnTapOutside("img_bg");
    onClick("img_bg/img_close", [this] { onClose(); });
}

void InvitationExchangeLayer::registEvent() {
    listen(InvitationModule::EVENT_INVITE_ITEM_REFRESH, [this] { loadPrizes(); });
    listen(HallEventType::EVENT_ITEM_UPDATE, [this](int itemId) {
        // Updates of other items do not concern the balance shown here.
        if (itemId == theInvitationModule.getItemTemplatesId()) showBalance();
    });
}

void InvitationExchangeLayer::showBalance() {
    setText("img_bg/txt_exchange_item_count", InvitationModule::yuanText(theInvitationModule.getPhoneFate()) + "元");
}

void InvitationExchangeLayer::onEnter() {
    if (std::exchange(_entered, true)) return;
    showEnterAnimation(_rootNode);
    loadPrizes();
}

void InvitationExchangeLayer::loadPrizes() {
    theInvitationModule.requestPrizeTemplateList({this, [this](bool ok, const QxApiResult& list) {
                                                      if (!ok || !list.IsSuccess)
                                                          return showToast(InvitationString::STRING_FAILED_TO_GET_DATA);
                                                      takePrizes(list);
                                                  }});
    // Shown at once, without waiting for the list, so the balance appears even if that request
    // fails.
    showBalance();
}

void InvitationExchangeLayer::takePrizes(const QxApiResult& list) {
    for (const Json& entry : list["Items"].items()) {
        // The position of the id gives the slot: with ids {7, 9}, an entry for 9 is found at index
        // 1 and fills item_2. The order of the answer does not matter, and entries with unknown
        // ids are skipped.
        const auto slot = std::ranges::find(_prizeIds, entry["PrizeTemplateId"].asInt());
        if (slot == _prizeIds.end()) continue;
        const std::string name = "img_bg/" + slotName(static_cast<std::size_t>(slot - _prizeIds.begin()));
        const bool open = available(entry);
        setShown(name + "/img_mask", !open);
        child<ImageView>(name + "/img_inventory")
            ->setPicture(picture(open ? "images/exchange/img_have.png" : "images/exchange/img_not.png"));
        // The entry is captured by value, because the answer it comes from is only borrowed for
        // this call while the tap comes later.
        child<Widget>(name + "/btn_exchange")->onClick({this, [this, entry] { openPrize(entry); }});
        child<Widget>(name + "/btn_exchange")->setClickSound(true);
    }
}

void InvitationExchangeLayer::openPrize(const Json& entry) {
    if (!entry.has("PrizeTemplateId")) return;
    auto* details = create<InvitationPrizeDetailsLayer>(entry["PrizeTemplateId"].asInt());
    addChild(details);
    yieldPanel("img_bg", details);
    // Called after creation, since onMemberAsigned hides the ticket that this shows. The factor
    // brings the price into the unit of the balance it is compared with.
    details->setPrizeTicket(entry["ExchangePrice"].asDouble() * InvitationModule::TICKET_YUAN);
}

// The details

void InvitationPrizeDetailsLayer::onMemberAsigned() {
    // Ticket and stock stay hidden until there is something to show: setPrizeTicket reveals the
    // first, the answer to the detail request the second.
    setShown("prize_bg_img/ticket_img", false);
    setShown("prize_bg_img/stock_label", false);
    setText("prize_bg_img/number_text", "1");
}

void InvitationPrizeDetailsLayer::onLinkBtnCallBack() {
    closeOnTapOutside("prize_bg_img");
    onClick("prize_bg_img/close_btn", [this] { onClose(); });
    onClick("prize_bg_img/exchange_btn", [this] { exchange(); });
}

void InvitationPrizeDetailsLayer::setPrizeTicket(double price) {
    setShown("prize_bg_img/ticket_img", true);
    const double balance = theInvitationModule.getPhoneFate();
    auto* mine = child<Text>("prize_bg_img/ticket_img/mine_ticket_text");
    mine->setText(InvitationModule::yuanText(balance));
    // A balance equal to the price is enough: 5 against 5 gets the normal colour, 4.9 against 5
    // turns red.
    mine->setTextColor(balance < price ? SHORT_OF_PRICE : ENOUGH_FOR_PRICE);
    setText("prize_bg_img/ticket_img/cost_ticket_text", "/" + InvitationModule::yuanText(price));
}

void InvitationPrizeDetailsLayer::onEnter() {
    if (std::exchange(_entered, true)) return;
    showEnterAnimation(_rootNode);
    theInvitationModule.requestPrizeTemplateDetail(
        _prizeTemplateId, {this, [this](bool ok, const QxApiResult& details) {
                               if (!ok || !details.IsSuccess)
                                   return showToast(InvitationString::STRING_FAILED_TO_GET_DATA);
                               const std::string name = details["PrizeName"].asString();
                               setText("prize_bg_img/name_text", name);
                               setShown("prize_bg_img/stock_label", true);
                               setText("prize_bg_img/stock_label/stock_text", details["StockQty"].asString());
                               setText("prize_bg_img/detail_text", details["PrizeDetail"].asString());
                               // Kept for the confirmation, with a quantity of one. It stays unset
                               // until the details have arrived.
                               _record = InvitationPrizeRecord{name, 1, _prizeTemplateId};
                           }});
    if (theMyself->IsBindMobile() && theInvitationModule.getMobilePhone())
        theInvitationModule.requestGetBindMobile({this, [](bool ok, const QxApiResult& answer) {
                                                      if (ok && answer.IsSuccess)
                                                          theInvitationModule.setMobilePhone(
                                                              answer["MobileNum"].asString());
                                                  }});
}

void InvitationPrizeDetailsLayer::exchange() {
    auto* confirm = create<InvitationBindTipLayer>(_record, _prizeTemplateId);
    // Without a bound mobile number the user gets the panel that leads to binding one instead of
    // the confirmation. The choice follows creation because onMemberAsigned hides all the panels.
    if (theMyself->IsBindMobile())
        confirm->showConfirmPanel();
    else
        confirm->showTipPanel();
    theDirector->runningScene()->addChild(confirm);
    yieldPanel("prize_bg_img", confirm);
}

// The confirmation

void InvitationBindTipLayer::onMemberAsigned() {
    for (const char* panel : PANELS) setShown("bind_tip_img/" + std::string(panel), false);
    setShown("bind_tip_img/confirm_panel/phone_text", false);
    // The details may not have arrived when the user tapped, so there may be no record; the name
    // and number then keep the layout's text.
    if (!_record) return;
    setText("bind_tip_img/confirm_panel/name_text", _record->PrizeName);
    setText("bind_tip_img/confirm_panel/number_text", std::to_string(_record->PrizeNum));
    setText("bind_tip_img/success_panel/name_text", _record->PrizeName);
}

void InvitationBindTipLayer::onLinkBtnCallBack() {
    onClick("bind_tip_img/close_btn", [this] { onClose(); });
    onClick("bind_tip_img/tip_panel/bind_btn", [this] {
        // This layer goes first, so that it does not stay on the running scene over the binding
        // page.
        removeFromParent();
        ROUTE_BIND_MOBILE.open();
    });
    onClick("bind_tip_img/confirm_panel/submit_btn", [this] { submit(); });
    onClick("bind_tip_img/success_panel/finish_btn", [this] { onClose(); });
    onClick("bind_tip_img/record_text", [this] {
        theQxClientLogic->processAppUrl("rodive://goto_exchange?showLayer=record");
        removeFromParent();
    });
}

void InvitationBindTipLayer::registEvent() {
    // A number requested in onEnter comes back through this event instead of a callback; iniUI
    // needs the answer to tell failure from success.
    listen(HallEventType::EVENT_GET_BIND_MOBILE_FORM,
           [this](bool ok, const QxApiResult& answer) { iniUI(ok, &answer); });
}

void InvitationBindTipLayer::onEnter() {
    if (std::exchange(_entered, true)) return;
    showEnterAnimation(_rootNode, {this, [this] {
                                       // A cached number is used directly, and the null answer
                                       // tells iniUI that there is no request result to check.
                                       // Otherwise the number is asked for now.
                                       if (theInvitationModule.getMobilePhone())
                                           iniUI(true, nullptr);
                                       else
                                           theQxApiRequest->requestGetBindMobile();
                                   }});
}

void InvitationBindTipLayer::showTipPanel() { showPanel("tip_panel", "images/bindTip/tip_title.png"); }
void InvitationBindTipLayer::showConfirmPanel() { showPanel("confirm_panel", "images/bindTip/confirm_title.png"); }
void InvitationBindTipLayer::showSuccessPanel() { showPanel("success_panel", "images/bindTip/exhcange_title.png"); }

void InvitationBindTipLayer::showPanel(const char* panel, const char* title) {
    // Comparing as string_view compares the characters; comparing the bare pointers would depend
    // on where the literals are stored. One panel is shown and the others are hidden in the same
    // pass.
    for (const char* other : PANELS) setShown("bind_tip_img/" + std::string(other), std::string_view(other) == panel);
    child<ImageView>("bind_tip_img/title_img")->setPicture(picture(title));
}

void InvitationBindTipLayer::iniUI(bool ok, const QxApiResult* answer) {
    auto* submitButton = child<Widget>("bind_tip_img/confirm_panel/submit_btn");
    // Without a usable answer the exchange cannot be submitted. A null answer passes this test, as
    // it stands for a number already cached.
    if (answer && (!ok || !answer->IsSuccess)) return submitButton->setEnabled(false);
    // A number that is already cached wins over the one in the answer.
    if (answer && !theInvitationModule.getMobilePhone())
        theInvitationModule.setMobilePhone((*answer)["MobileNum"].asString());
    const auto number = theInvitationModule.getMobilePhone();
    const bool known = number.has_value();
    setShown("bind_tip_img/confirm_panel/phone_text", known);
    if (known) setText("bind_tip_img/confirm_panel/phone_text", *number);
    // The answer may arrive while an exchange is running; _submitting keeps it from enabling the
    // button again and letting a second exchange through.
    if (known && !_submitting) submitButton->setEnabled(true);
}

// The button waits while the request runs, so that one tap sends one exchange.
void InvitationBindTipLayer::submit() {
    auto* submitButton = child<Widget>("bind_tip_img/confirm_panel/submit_btn");
    _submitting = true;
    submitButton->setEnabled(false);
    theInvitationModule.requestItemExchangePrize(
        _prizeTemplateId, {this, [this, submitButton](bool ok, const QxApiResult& answer) {
                               // Cleared on every outcome, so that iniUI may enable the button
                               // again.
                               _submitting = false;
                               // The call itself failed, so the layer stays open and the button
                               // returns for another try.
                               if (!ok) {
                                   submitButton->setEnabled(true);
                                   return showToast(InvitationString::STRING_FAILED_TO_GET_DATA);
                               }
                               // A refusal ends the attempt: its message is shown, or a fixed text
                               // if it has none, and the layer closes.
                               if (!answer.IsSuccess) {
                                   showToast(answer.messageOr(InvitationString::STRING_PRIZE_EXCHANE_FAILED));
                                   return onClose();
                               }
                               showToast(InvitationString::STRING_PRIZE_EXCHANE_SUC);
                               // Makes the slot layer load the list and balance again, since the
                               // exchange may have changed both; this layer stays open on its
                               // success panel.
                               theHallEventMgr->sendUiHandler(InvitationModule::EVENT_INVITE_ITEM_REFRESH);
                               showSuccessPanel();
                           }});
}

}  // namespace qx
