/*
 * Leads a prize claim through three panels of one layer, of which showPanel shows one at a time.
 * Whoever creates the layer picks the first panel; onClaimed later moves on to the success panel.
 * Once the entry animation ends, the bound number is taken from the account or requested, and its
 * answer arrives as an event. submit either opens the address form or sends the exchange itself,
 * whose answer comes back to onClaimed.
 */
#include "hall/ui/prize/BindTipLayer.h"

#include "apisdk/MApiOutput.h"
#include "base/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ClientString.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/core/QxApiRequest.h"
#include "hall/core/QxClientLogic.h"
#include "hall/core/WebEvents.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/routes/AccountRoutes.h"
#include "hall/ui/prize/AddresseeInfoLayer.h"
#include "hall/ui/prize/PrizeRecords.h"

namespace qx {

using namespace HallEventType;

namespace {

constexpr const char* PANELS[] = {"tip_panel", "confirm_panel", "success_panel"};

}  // namespace

BindTipLayer::BindTipLayer(QxApiResult details, int prizeId)
    : DialogBase(RESOURCE_FILENAME), _details(std::move(details)), _prizeId(prizeId) {
    setName("BindTipLayer");
}

void BindTipLayer::onMemberAsigned() {
    for (const char* panel : PANELS) setShown(panel, false);
    setShown("number_row", false);
    // Without details the texts stay as the layout has them.
    if (!_details.present()) return;
    const std::string name = _details["PrizeName"].asString();
    setText("confirm_panel/name_text", name);
    setText("confirm_panel/count_text", format("×{}", _details["PrizeNum"].asInt()));
    setText("success_panel/name_text", name);
}

void BindTipLayer::onLinkBtnCallBack() {
    onClick("close_btn", [this] { onClose(); });
    onClick("bind_btn", [this] {
        removeFromParent();
        ROUTE_BIND_MOBILE.open();
    });
    onClick("submit_btn", [this] { submit(); });
    onClick("finish_btn", [this] { onClose(); });
    // Both panels have a child named record_text, so the panel's name goes into the path to reach
    // each of them.
    for (const char* panel : {"confirm_panel", "success_panel"})
        onClick(std::string(panel) + "/record_text", [this] {
            theHallEventMgr->sendUiHandler(EVENT_EXCHANGE_RECORD_TEXT_CLICKED);
            removeFromParent();
        });
}

void BindTipLayer::registEvent() {
    listen(EVENT_GET_BIND_MOBILE, [this](bool ok, const MApiOutput& output) { onBoundMobile(ok, output); });
    listen(EVENT_PRIZE_ECHANGE, [this](bool ok, const QxApiResult& answer) { onClaimed(ok, answer); });
}

void BindTipLayer::onEnter() {
    showEnterAnimation(_rootNode, {this, [this] {
                                       // The number is requested only when the account does not
                                       // know it yet; otherwise it shows without a request.
                                       if (QxClientLogic::account().mobilePhone)
                                           showNumber();
                                       else
                                           theMicroServiceApi->requestGetBindMobile();
                                   }});
}

void BindTipLayer::onClose() {
    busy(false);
    dismiss();
}

void BindTipLayer::busy(bool shown) {
    // Repeated calls with the same state do nothing, so onClose can switch the overlay off without
    // knowing whether a request is running.
    if (_busy == shown) return;
    _busy = shown;
    theGameClientLibUtil->showWaitingLayer(_rootNode, shown);
}

void BindTipLayer::showTipPanel() { showPanel("tip_panel", "images/Exchange/tip_title.png"); }
void BindTipLayer::showConfirmPanel() { showPanel("confirm_panel", "images/Exchange/confirm_title.png"); }
void BindTipLayer::showSuccessPanel() { showPanel("success_panel", "images/Exchange/exhcange_title.png"); }

void BindTipLayer::showPanel(const char* panel, const char* title) {
    // The string_view makes this compare the characters; comparing two const char* would compare
    // addresses, which need not match for equal texts.
    for (const char* other : PANELS) setShown(other, std::string_view(other) == panel);
    child<ImageView>("title_img")->setPicture(title);
}

void BindTipLayer::showNumber() {
    setShown("number_row", true);
    // The number is dereferenced unchecked, so callers must first make sure that the account has
    // one, as onEnter and onBoundMobile do.
    setText("number_text", *QxClientLogic::account().mobilePhone);
}

void BindTipLayer::onBoundMobile(bool ok, const MApiOutput& output) {
    // This is a reference into the account, so a fetched number is kept there and the next opening
    // of the layer finds it. A number already known is not overwritten.
    auto& mobile = QxClientLogic::account().mobilePhone;
    if (ok && output.succeeded()) {
        if (!mobile) mobile = output.data.toString();
        if (mobile) showNumber();
        return;
    }
    // With no number from either source the claim cannot be submitted; if one was known, a failed
    // request changes nothing.
    if (!mobile) child<Button>("submit_btn")->setEnabled(false);
}

void BindTipLayer::submit() {
    // Goods need an address first, so the form opens on top of this layer and sends its own
    // request. Other prizes are claimed right here, with the overlay up until onClaimed.
    if (static_cast<PrizeType>(_details["PrizeType"].asInt()) == PrizeType::Goods) {
        auto* form = create<AddresseeInfoLayer>(_prizeId);
        form->showWithPrize();
        addChild(form);
        return;
    }
    busy(true);
    theQxApiRequest->requestPrizeExchange(_prizeId);
}

void BindTipLayer::onClaimed(bool ok, const QxApiResult& answer) {
    busy(false);
    theHallEventMgr->sendUiHandler(EVENT_EXCHANGE_PRIZE_SUCCEED);
    // A failed request leaves the layer open, so the claim can be submitted again. An answer that
    // refuses the claim closes it, after showing the answer's message or, if it has none, the
    // fixed text.
    if (!ok) return showToast(ClientString::STRING_REQUEST_AWARD_FAID);
    if (answer.IsSuccess) return showSuccessPanel();
    showToast(answer.messageOr(ClientString::STRING_REQUEST_AWARD_FAID));
    removeFromParent();
}

}  // namespace qx
