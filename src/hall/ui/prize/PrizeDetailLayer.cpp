/*
 * Shows one prize and leads to its exchange, in one of two modes chosen by _award. The rows start
 * hidden, onEnter's callback sends the request that fits the mode, and the answer's event fills
 * them. In owned mode the answer is also kept in _detail, which the claim is built from. For a
 * catalogue prize, showWithAward must be called before the enter callback runs, or the wrong
 * request is chosen.
 */
#include "hall/ui/prize/PrizeDetailLayer.h"

#include "base/Clock.h"
#include "base/Text.h"
#include "engine/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "hall/core/QxApiRequest.h"
#include "hall/core/WebEvents.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/ui/prize/BindTipLayer.h"
#include "hall/ui/prize/TipBubble.h"
#include "host/Amount.h"
#include "host/Myself.h"

namespace qx {

using namespace HallEventType;

namespace {

constexpr const char* EXPIRY_PATTERN = "%Y.%m.%d";
constexpr const char* NO_EXPIRY = "无";

}  // namespace

// Leaving out the prize id does not by itself select the catalogue mode; without showWithAward
// such a layer would request nothing.
PrizeDetailLayer::PrizeDetailLayer(std::optional<int> prizeId, int prizeTemplateId)
    : DialogBase(RESOURCE_FILENAME), _prizeId(prizeId), _templateId(prizeTemplateId) {
    setName("PrizeDetailLayer");
}

void PrizeDetailLayer::onMemberAsigned() {
    // Nothing of the layout's sample content shows before an answer arrives. After a failed one
    // these rows simply stay as they are.
    for (const char* name :
         {"name_text", "count_row", "expire_row", "detail_text", "stock_row", "prize_img", "ticket_row"})
        setShown(name, false);
    setShown("tip_bubble", false);
}

// Must come after onMemberAsigned, which hides stock_row again. It also switches which of the two
// detail events is listened to.
void PrizeDetailLayer::showWithAward() {
    _award = true;
    setShown("stock_row", true);
    setShown("expire_row", false);
    setShown("tip_btn", false);
    child<Button>("exchange_btn")->setTitle("兑换");
}

void PrizeDetailLayer::setPrizeTicket(std::int64_t cost) {
    const std::int64_t tickets = theMyself->GetAwardTicket();
    setShown("ticket_row", true);
    auto* mine = child<qx::Text>("my_ticket_text");
    mine->setText(std::to_string(tickets));
    // Having exactly the cost is enough: 500 of 500 gets ENOUGH, 499 gets SHORT. This only colours
    // the number; the refusal comes from ExchangeLayer::runExchangeRoad when the button is
    // pressed.
    mine->setTextColor(tickets < cost ? SHORT : ENOUGH);
    setText("cost_text", "/" + std::to_string(cost));
}

void PrizeDetailLayer::onLinkBtnCallBack() {
    closeOnTapOutside("bg_img");
    onClick("close_btn", [this] { onClose(); });
    onClick("exchange_btn", [this] { exchange(); });
    onClick("tip_btn", [this] { setShown("tip_bubble", !child("tip_bubble")->isVisible()); });
}

void PrizeDetailLayer::registEvent() {
    listen(EVENT_PRIZE_DETAIL, [this](bool ok, const QxApiResult& answer) {
        // The mode check keeps an answer of the other kind from filling this layer.
        if (!_award) onOwnedDetail(ok, answer);
    });
    listen(EVENT_EXCHANGE_AWARD_DETAIL, [this](bool ok, const QxApiResult& answer) {
        if (_award) onAwardDetail(ok, answer);
    });
}

void PrizeDetailLayer::onEnter() {
    showEnterAnimation(_rootNode, {this, [this] {
                                       // The mode is tested first, so a catalogue prize is
                                       // requested by its template id even if a prize id was
                                       // given.
                                       if (_award) return theQxApiRequest->requestAwardDetail(_templateId);
                                       if (_prizeId) theQxApiRequest->requestPrizeDetail(*_prizeId);
                                   }});
}

void PrizeDetailLayer::onTouchEnded(const Touch& touch) {
    if (!hideTipBubble(child("tip_bubble"), child("tip_btn"), touch)) DialogBase::onTouchEnded(touch);
}

// A touch on the panel, which its widgets take, hides the bubble as well.
bool PrizeDetailLayer::interceptTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Ended) hideTipBubble(child("tip_bubble"), child("tip_btn"), touch);
    return false;
}

void PrizeDetailLayer::onClose() { dismiss(); }

void PrizeDetailLayer::onOwnedDetail(bool ok, const QxApiResult& answer) {
    // A failed answer returns without a message and leaves _detail empty, and exchange() then
    // ignores the button for an owned prize.
    if (!ok || !answer.present() || !answer.IsSuccess) return;
    _detail = answer;
    setShown("name_text", true);
    setText("name_text", answer["PrizeName"].asString());
    setShown("count_row", true);
    setText("count_text", std::to_string(answer["PrizeNum"].asInt()));
    setShown("expire_row", true);
    auto* expiry = child<qx::Text>("expire_text");
    // A null time means that the prize does not expire. Otherwise the date is compared with the
    // server's clock, so a wrong clock on the device does not matter.
    if (!answer["ExpireTime"].isNull()) {
        const UnixTime expires = answer["ExpireTime"].asInt64();
        expiry->setText(formatTime(expires, EXPIRY_PATTERN));
        // Strictly less: a prize whose time equals the present second can still be claimed. An
        // expired one keeps its details on screen with the date in red and the button disabled.
        if (expires < theClock->serverNow()) {
            expiry->setTextColor(SHORT);
            child<Button>("exchange_btn")->setEnabled(false);
        }
    } else {
        expiry->setText(NO_EXPIRY);
    }
    setShown("detail_text", !answer["PrizeDetail"].isNull());
    setText("detail_text", answer["PrizeDetail"].asString());
    showPicture(static_cast<PrizeType>(answer["PrizeType"].asInt()));
}

void PrizeDetailLayer::onAwardDetail(bool ok, const QxApiResult& answer) {
    if (!ok || !answer.present() || !answer.IsSuccess) return;
    _detail = answer;
    setShown("name_text", true);
    setText("name_text", answer["PrizeName"].asString());
    setShown("count_row", true);
    // An award is counted as one; the number is fixed here and not read from the answer.
    setText("count_text", "1");
    setShown("stock_row", true);
    setText("stock_text", std::to_string(amountOf(answer["StockQty"])));
    setShown("detail_text", !answer["PrizeDetail"].isNull());
    setText("detail_text", answer["PrizeDetail"].asString());
    showPicture(static_cast<PrizeType>(answer["PrizeType"].asInt()));
}

// _templateId is the key into a different table in each mode: the awards for the catalogue, the
// prizes for an owned one. With no picture found, and no phone fare to fall back on, prize_img
// stays hidden as onMemberAsigned left it.
void PrizeDetailLayer::showPicture(PrizeType type) {
    std::string picture;
    if (_award) {
        if (const AwardEntry* award = awardOf(_templateId)) picture = award->imagePath;
    } else if (const PrizeEntry* prize = prizeOf(_templateId)) {
        picture = prize->img;
    }
    if (picture.empty() && type == PrizeType::PhoneFare) picture = PHONE_FARE_ICON;
    if (picture.empty()) return;
    setShown("prize_img", true);
    child<ImageView>("prize_img")->setPicture(picture);
}

void PrizeDetailLayer::exchange() {
    if (_award) {
        // The event goes out before this layer is removed, and nothing may touch members after the
        // removal. Whoever listens runs the exchange from the template id.
        theHallEventMgr->sendUiHandler(EVENT_EXCHANGE_PRIZE_TEMPLATE_DETAIL_EXCHANGE_BTN_CLICKED, _templateId);
        return removeFromParent();
    }
    // The claim is built from the answer, so a press before it has arrived does nothing.
    if (!_detail || !_prizeId) return;
    auto* claim = create<BindTipLayer>(*_detail, *_prizeId);
    // Added to the scene and not to this layer, because hiding this layer below would hide its
    // children with it.
    theDirector->runningScene()->addChild(claim);
    if (theMyself->IsBindMobile())
        claim->showConfirmPanel();
    else
        claim->showTipPanel();
    // Out of sight until the claim goes: the dialog that opened this one keeps giving way to the claim meanwhile,
    // rather than showing its title and close above it.
    setVisible(false);
    // This layer has to outlive the claim while hidden, and is removed only when the claim leaves.
    claim->whenExits({this, [this] { removeFromParent(); }});
}

}  // namespace qx
