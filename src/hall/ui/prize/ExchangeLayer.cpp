/*
 * Fills three tabs with lists fetched page by page and leads an award from its detail to the
 * exchange request. Requests go out through theMicroServiceApi, and their answers come back as the
 * events wired in registEvent, ending in onPage or onExchanged. The request id kept when sending
 * decides whether a page is taken and whether a reward is shown. _shown and _busy together say
 * which panel carries the waiting layer, so they have to change in step. The exchange road may
 * leave for the mobile binding and starts again from its first check when that event arrives.
 */
#include "hall/ui/prize/ExchangeLayer.h"

#include "apisdk/MApiOutput.h"
#include "base/Text.h"
#include "engine/Director.h"
#include "engine/ui/AtlasText.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/core/WebEvents.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/routes/AccountRoutes.h"
#include "hall/routes/PopUpRoutes.h"
#include "hall/ui/common/ReceiveRewardsLayer.h"
#include "hall/ui/prize/AddresseeInfoLayer.h"
#include "hall/ui/prize/PrizeDetailLayer.h"
#include "hall/ui/prize/TipBubble.h"
#include "host/MessageBoxLayer.h"
#include "host/Myself.h"

namespace qx {

using namespace HallEventType;

namespace {

constexpr const char* SHIPPED_IMAGE = "images/Exchange/grant.png";

constexpr std::uint8_t EMPTY_STRIPE_OPACITY = 120;  // a stripe without a record is fainter than one with
// These three arrays are indexed by the number of a Tab, so their order must stay Award, Prize,
// Record. The same numbers index _paging and _lists.
constexpr const char* TAB_BUTTONS[] = {"award_btn", "prize_btn", "record_btn"};
constexpr const char* TAB_PANELS[] = {"award_panel", "prize_panel", "record_panel"};
constexpr const char* FAILURE_TEXTS[] = {ClientString::STRING_REQUEST_PRIZE_DETAIL_FAID,
                                         ClientString::STRING_REQUEST_PRIZE_DETAIL_FAID,
                                         ClientString::STRING_REQUEST_AWARD_RECORD_FAID};

// Where the configuration gives no picture.
std::string fallbackAwardIcon(PrizeType type) {
    // Goods get an empty string, which makeAward takes as leave the template's picture alone. A
    // number from the service that matches no enumerator passes the switch and gets the phone fare
    // icon.
    switch (type) {
    case PrizeType::Wealth: return "images/Misc3/wealth_img.png";
    case PrizeType::Diamond: return "images/Misc3/diamond_img.png";
    case PrizeType::Goods: return {};
    case PrizeType::PhoneFare: break;
    }
    return PHONE_FARE_ICON;
}

// runExchangeRoad asks for a bound mobile before any type that this refuses: goods, phone fare and
// unknown numbers.
bool freeOfMobile(PrizeType type) { return type == PrizeType::Wealth || type == PrizeType::Diamond; }

}  // namespace

// Only notes the tab, and onEnter's callback reads it later, so a call after that callback has run
// changes nothing on screen. A page other than Prize or Record means Award.
void ExchangeLayer::showPage(ExchangePage page) {
    _firstTab = page == ExchangePage::Prize ? Tab::Prize : page == ExchangePage::Record ? Tab::Record : Tab::Award;
}

void ExchangeLayer::onMemberAsigned() {
    _grids[0] = child<Stack>("award_grid");
    _grids[1] = child<Stack>("prize_grid");
    _lists[0] = child<ListView>("award_list");
    _lists[1] = child<ListView>("prize_list");
    _lists[2] = child<ListView>("record_list");
    _awardItem = takeTemplate(child("award_item"));
    _prizeItem = takeTemplate(child("prize_item"));
    _recordItem = takeTemplate(child("record_item"));
    _lists[2]->setTouchEnabled(false);
    const float width = theDirector->visibleSize().width;
    // Shrinks and never enlarges. A panel 1200 wide wants 1290; on a visible width of 1032 the
    // scale is 0.8, so the panel takes 960 and 72 remain, which is SIDE_ROOM at the same scale.
    const float wanted = _rootNode->contentSize().width + SIDE_ROOM;
    if (width < wanted) _rootNode->setScale(width / wanted);
    showTickets();
}

void ExchangeLayer::onLinkBtnCallBack() {
    closeOnTapOutside("bg_img");
    onClick("close_btn", [this] { onClose(); });
    // The tab is captured by value, since the loop variable is gone by the time a click arrives.
    for (int tab = 0; tab < TAB_COUNT; ++tab) onClick(TAB_BUTTONS[tab], [this, tab] { openTab(Tab(tab)); });
    onClick("tip_btn", [this] { setShown("tip_bubble", !child("tip_bubble")->isVisible()); });
}

void ExchangeLayer::registEvent() {
    const auto page = [this](Tab tab) {
        return [this, tab](bool ok, const MApiOutput& output, const RequestInfo& info, int number) {
            onPage(tab, ok, output, info.requestId, number);
        };
    };
    // First and following pages share one handler for each tab; the page number delivered with the
    // answer tells onPage which of them it has.
    listen(EVENT_AWARD_TICKET_LIST, page(Tab::Award));
    listen(EVENT_AWARD_TICKET_NEXT_LIST, page(Tab::Award));
    listen(EVENT_PRIZE_LIST, page(Tab::Prize));
    listen(EVENT_PRIZE_LIST_NEXT_LIST, page(Tab::Prize));
    listen(EVENT_PRIZE_RECORD_LIST, page(Tab::Record));
    listen(EVENT_PRIZE_RECORD_NEXT_LIST, page(Tab::Record));
    // The detail layer sends just the prize's id. Price, name and type come from what
    // openAwardDetail stored.
    listen(EVENT_EXCHANGE_PRIZE_TEMPLATE_DETAIL_EXCHANGE_BTN_CLICKED,
           [this](int prizeId) { runExchangeRoad(prizeId); });
    listen(EVENT_AWARD_TICKET_EXCHANGE, [this](bool ok, const MApiOutput& output, const RequestInfo& info) {
        onExchanged(ok, output, info.requestId);
    });
    // Takes up the road again with the id stored before the binding was opened. If none was
    // stored, runExchangeRoad returns at once.
    listen(EVENT_BINDED_MOBILE_CLICKED, [this] { runExchangeRoad(_awardId); });
    // Opening the tab fetches it anew from page 1, so the list reflects the claim.
    listen(EVENT_EXCHANGE_PRIZE_SUCCEED, [this] { openTab(Tab::Prize); });
    listen(EVENT_EXCHANGE_RECORD_TEXT_CLICKED, [this] { openTab(Tab::Record); });
    listen(EVENT_USER_UPDATE, [this] { showTickets(); });
}

void ExchangeLayer::onEnter() {
    showEnterAnimation(_rootNode, {this, [this] { openTab(_firstTab); }});
}

void ExchangeLayer::onTouchEnded(const Touch& touch) {
    // A touch that hideTipBubble reports as used stops here, so DialogBase does not handle it too.
    if (!hideTipBubble(child("tip_bubble"), child("tip_btn"), touch)) DialogBase::onTouchEnded(touch);
}

// A touch on the panel, which its widgets take, hides the bubble as well.
bool ExchangeLayer::interceptTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Ended) hideTipBubble(child("tip_bubble"), child("tip_btn"), touch);
    return false;
}

void ExchangeLayer::onClose() {
    // The waiting layer is taken off its panel before the dialog is dismissed.
    busy(false);
    dismiss();
}

// Works on the panel of _shown, so a wait must be ended before _shown moves to another tab. The
// early return keeps showing and hiding in pairs: a second busy(true) adds no second waiting
// layer.
void ExchangeLayer::busy(bool shown) {
    if (_busy == shown) return;
    _busy = shown;
    theGameClientLibUtil->showWaitingLayer(child(TAB_PANELS[static_cast<int>(_shown)]), shown);
}

void ExchangeLayer::showTickets() {
    setText("ticket_text", GameClientLibUtil::amountText(theMyself->GetAwardTicket()));
}

void ExchangeLayer::openTab(Tab tab) {
    for (int other = 0; other < TAB_COUNT; ++other) {
        // The open tab's own button is disabled, so it cannot be clicked to fetch the same list
        // again.
        child<Button>(TAB_BUTTONS[other])->setEnabled(other != static_cast<int>(tab));
        setShown(TAB_PANELS[other], other == static_cast<int>(tab));
    }
    // The order matters: the wait ends while _shown still names the old tab, and the new one
    // starts after _shown has changed. Swapped, the old panel would keep its waiting layer.
    busy(false);
    _shown = tab;
    busy(true);
    setShown("tip_bubble", false);
    // Replaces the whole record, so total and current return to 0, and the new request id turns
    // answers to earlier requests of this tab into strays. The old entries stay on screen until
    // page 1 arrives.
    _paging[static_cast<int>(tab)] = {.request = requestPage(tab, 1)};
}

// Returns the id by which onPage recognises the answer; callers must store it in the tab's Paging.
// Record is handled after the switch, so each path returns a value.
RequestId ExchangeLayer::requestPage(Tab tab, int page) {
    const PageRequest request{.priceType = 0, .page = page, .pageSize = PAGE_SIZE};
    switch (tab) {
    case Tab::Award: return theMicroServiceApi->requestAwardTicketList(request);
    case Tab::Prize: return theMicroServiceApi->requestPrizeList(request);
    case Tab::Record: break;
    }
    return theMicroServiceApi->requestPrizeShipLog(request);
}

// Only the answer that the tab awaits counts: one for another tab, or for an earlier opening, is dropped.
void ExchangeLayer::onPage(Tab tab, bool ok, const MApiOutput& output, RequestId request, int page) {
    Paging& paging = _paging[static_cast<int>(tab)];
    if (request != paging.request) return;
    // A tab in the background may receive its page too, and must not end the wait of the tab on
    // screen.
    if (tab == _shown) busy(false);
    // The list is cleared before the answer is checked: a failed page 1 leaves it empty, while a
    // failed later page keeps what is already loaded.
    if (page == 1) {
        if (tab != Tab::Record)
            _grids[static_cast<int>(tab)]->removeAllChildren();
        else
            _lists[2]->removeAllItems();
    }
    paging.current = page;
    // A failure ends the chain. Nothing asks for the remaining pages until the tab is opened
    // again.
    if (!ok) return showToast(FAILURE_TEXTS[static_cast<int>(tab)]);
    if (!output.succeeded())
        return showToast(tab == Tab::Award ? output.msg.value_or("")
                                           : output.msg.value_or(FAILURE_TEXTS[static_cast<int>(tab)]));
    // The total is read from page 1 alone and holds for the rest of the chain. 45 entries make 3
    // pages, so pages 2 and 3 follow; a count of 0 makes 0 pages and no further request.
    if (page == 1) paging.total = pagesFor(output.data["totalCount"].asInt64(), PAGE_SIZE);
    addEntries(tab, output.data["list"]);
    relayout(tab);
    // Each page asks for the next, one request at a time. A tab that was left goes on loading, but
    // without a waiting layer.
    if (paging.total > paging.current) {
        if (tab == _shown) busy(true);
        paging.request = requestPage(tab, paging.current + 1);
    }
}

// Appends and never clears, so that pages add up; onPage empties the list before page 1.
void ExchangeLayer::addEntries(Tab tab, const Json& list) {
    switch (tab) {
    case Tab::Award: {
        const bool beans = theConfigMgr->HasSwitchOption2(SWITCH_OPT_2_SHOW_HPBEAN);
        for (const Json& entry : list.items()) {
            const TicketPrize prize = TicketPrize::fromJson(entry);
            // The service's list is filtered by the configuration: an award that is missing there
            // or disabled gets no card, so a page may add fewer cards than it has entries.
            if (const AwardEntry* award = shownAward(theConfigMgr->getAwardJson(), prize.prize_id, beans))
                _grids[0]->addChild(makeAward(prize, *award));
        }
        return;
    }
    case Tab::Prize:
        for (const Json& entry : list.items()) _grids[1]->addChild(makePrize(PrizeInstance::fromJson(entry)));
        return;
    case Tab::Record: break;
    }
    // Rows are numbered from 1 across pages: with 20 records in the list, the first of the next
    // page is row 21. This keeps the stripes alternating over the page border.
    for (const Json& entry : list.items())
        _lists[2]->addItem(makeRecord(ShipLogEntry::fromJson(entry), _lists[2]->itemCount() + 1));
}

void ExchangeLayer::relayout(Tab tab) {
    const int index = static_cast<int>(tab);
    // There are just two grids, so _grids must not be indexed with Record, whose items sit
    // directly in the list.
    if (tab != Tab::Record) _grids[index]->arrange();
    _lists[index]->arrange();
    _lists[index]->scrollToStart();
    if (tab == Tab::Prize) setShown("empty_tip", _grids[1]->children().empty());
    if (tab == Tab::Record) {
        setShown("record_empty", _lists[2]->itemCount() == 0);
        stripeRecordRoom();
    }
}

// A few records leave the foot of the well empty: the table's stripes carry on under them, so that it reads as a
// table with room for more rather than a blank page. No records show the empty tip instead.
void ExchangeLayer::stripeRecordRoom() {
    Node* stripes = child("record_stripes");
    // Runs again after each page of records, so the stripes of the previous run go first;
    // otherwise they would pile up or lie under real rows.
    stripes->removeAllChildren();
    const int rows = _lists[2]->itemCount();
    if (rows == 0) return;
    const float rowHeight = _recordItem.size().height;
    const float room = stripes->contentSize().height;
    // With a room of 400, rows of 60 and 3 records, rows 4 to 6 fit, since 6 * 60 = 360 and 7 * 60
    // = 420. Rows 4 and 6 are skipped as even, which leaves one stripe at row 5.
    for (int row = rows + 1; static_cast<float>(row) * rowHeight <= room; ++row) {
        if (row % 2 == 0) continue;
        Node* stripe = _recordItem.make();
        stripe->setName(format("record_stripe_{}", row));
        for (const char* cell : {"name_text", "time_text", "status_img"}) seek(stripe, cell)->removeFromParent();
        stripe->setAnchorPoint({0, 0});
        // The anchor is the lower left corner and y grows upwards, so this is the row's lower
        // edge: row 5 of 60 in a room of 400 stands at 100.
        stripe->setPosition({0, room - static_cast<float>(row) * rowHeight});
        // Lets the fainter opacity reach the row's children, which draw the stripe.
        stripe->setCascadeOpacityEnabled(true);
        stripe->setOpacity(EMPTY_STRIPE_OPACITY);
        stripes->addChild(stripe);
    }
}

Node* ExchangeLayer::makeAward(const TicketPrize& prize, const AwardEntry& award) {
    Node* item = _awardItem.make();
    item->setName(format("award_{}", prize.prize_id));
    seek<qx::Text>(item, "name_text")->setText(prize.prize_name);
    const std::string icon = award.imagePath.empty() ? fallbackAwardIcon(prize.prize_type) : award.imagePath;
    if (!icon.empty()) seek<ImageView>(item, "icon_img")->setPicture(icon);
    seek(item, "hot_img")->setVisible(award.hot);
    // Stock decides whether a price is shown, while the button also needs allow_draw. An award in
    // stock that may not be drawn keeps its price but has a disabled button.
    const bool inStock = prize.prize_stock_qty > 0;
    seek(item, "price_row")->setVisible(inStock);
    if (inStock) {
        const ShortAmount price = awardPriceOf(prize.exchange_price);
        seek<qx::Text>(item, "price_text")->setText(price.text);
        // The short amount's text carries no unit; one of two pictures shows it, or neither for a
        // price in plain units.
        seek(item, "wan_img")->setVisible(price.unit == ShortAmount::TenThousand);
        seek(item, "yi_img")->setVisible(price.unit == ShortAmount::HundredMillion);
    }
    auto* buy = seek<Button>(item, "buy_btn");
    buy->setEnabled(prize.canExchange());
    if (!prize.canExchange()) {
        buy->setTitle(inStock ? "暂不可兑" : "已兑完");
        // Leaves before the click handlers are set, so neither the button nor the card of such an
        // award opens a detail.
        return item;
    }
    // The prize is captured by value: the reference points to a local of addEntries that is gone
    // when the click comes.
    onClick(buy, [this, prize] { openAwardDetail(prize); });
    onClick(seek<Widget>(item, "item_bg"), [this, prize] { openAwardDetail(prize); });
    return item;
}

Node* ExchangeLayer::makePrize(const PrizeInstance& prize) {
    Node* item = _prizeItem.make();
    item->setName(format("prize_{}", prize.prize_id.value_or(0)));
    seek<qx::Text>(item, "name_text")->setText(prize.prize_name);
    seek<AtlasText>(item, "count_text")->setText(format("/{}", prize.prize_num));
    // The picture is looked up by prize_inst_id, while a claim needs prize_id; the detail layer is
    // given both.
    const PrizeEntry* config = prizeOf(prize.prize_inst_id);
    const std::string icon = config && !config->img.empty()             ? config->img
                             : prize.prize_type == PrizeType::PhoneFare ? std::string(PHONE_FARE_ICON)
                                                                        : std::string();
    if (!icon.empty()) seek<ImageView>(item, "icon_img")->setPicture(icon);
    const auto open = [this, prize] {
        // The service may leave prize_id out, and without it there is nothing to claim, so the
        // click does nothing.
        if (!prize.prize_id) return;
        auto* detail = create<PrizeDetailLayer>(*prize.prize_id, prize.prize_inst_id);
        yieldClose("close_btn", detail);
        yieldPanel("bg_img", detail);
        addChild(detail);
    };
    onClick(seek<Widget>(item, "item_bg"), open);
    onClick(seek<Widget>(item, "exchange_btn"), open);
    return item;
}

Node* ExchangeLayer::makeRecord(const ShipLogEntry& entry, int row) {
    Node* item = _recordItem.make();
    item->setName(format("record_{}", row));
    seek<qx::Text>(item, "name_text")->setText(entry.prize_name);
    seek<qx::Text>(item, "time_text")->setText(entry.create_time);
    // The template's status picture stays for any other status.
    if (entry.shipped()) seek<ImageView>(item, "status_img")->setPicture(SHIPPED_IMAGE);
    // Even rows lose their background. stripeRecordRoom skips even rows to continue the same
    // pattern.
    if (row % 2 == 0) seek(item, "row_bg")->setVisible(false);
    return item;
}

void ExchangeLayer::openAwardDetail(const TicketPrize& prize) {
    // Kept because the detail's event brings back only an id. runExchangeRoad, confirmExchange and
    // onExchanged read these, so they must be set before the detail can be used.
    _awardPrice = prize.exchange_price;
    _awardName = prize.prize_name;
    _awardType = prize.prize_type;
    auto* detail = create<PrizeDetailLayer>(std::nullopt, prize.prize_id);
    detail->showWithAward();
    detail->setPrizeTicket(prize.exchange_price);
    yieldClose("close_btn", detail);
    yieldPanel("bg_img", detail);
    addChild(detail);
}

// Checks tickets first, then the mobile, then asks for confirmation. It is entered from the
// detail's button and again after a binding, and the second pass repeats all checks with the
// current state of the player.
void ExchangeLayer::runExchangeRoad(std::optional<int> prizeId) {
    if (!prizeId) return;
    if (theMyself->GetAwardTicket() < _awardPrice) return showToast(ClientString::STRING_AWARD_TICKET_NOT_ENOUGH);
    // The name goes in last, so a name that happened to contain the count's mark would stay as it
    // is.
    const std::string question = text::replaceAll(
        text::replaceAll(ClientString::STRING_WHETHER_EXCHANGE_AWARD, "$awardCount$", std::to_string(_awardPrice)),
        "$awardName$", _awardName);
    if (freeOfMobile(_awardType) || theMyself->IsBindMobile()) return confirmExchange(*prizeId, question);
    MessageBoxLayer::confirm(std::string(ClientString::STRING_TIP_BIND_MOBILE),
                             {this, [this, id = *prizeId] {
                                  // Remembered before the route opens, for the binding's event to
                                  // resume with.
                                  _awardId = id;
                                  ROUTE_BIND_MOBILE_FOR_EXCHANGE.open();
                              }});
}

void ExchangeLayer::confirmExchange(int prizeId, const std::string& question) {
    MessageBoxLayer::confirm(question, {this, [this, prizeId] {
                                            _awardId = prizeId;
                                            // Goods need an address first: the form sends the
                                            // request itself and hands back its id. Both ways
                                            // store the id in _awardRequest, without which
                                            // onExchanged would show no reward.
                                            if (_awardType != PrizeType::Goods) return sendExchange(prizeId);
                                            auto* form = create<AddresseeInfoLayer>(prizeId);
                                            form->onSent({this, [this](RequestId id) { _awardRequest = id; }});
                                            addChild(form);
                                        }});
}

void ExchangeLayer::sendExchange(int prizeId) { _awardRequest = theMicroServiceApi->requestPrizeExchange(prizeId); }

// Any claim's answer is told; the reward shows only for the award that this screen's own road sent.
void ExchangeLayer::onExchanged(bool ok, const MApiOutput& output, RequestId request) {
    if (!ok || !output.succeeded())
        return showToast(output.msg.value_or(std::string(ClientString::STRING_REQUEST_AWARD_FAID)));
    showToast(ClientString::STRING_EXCHANGE_SUCCEED);
    if (request != _awardRequest || !_awardId || _awardName.empty()) return;
    // The configuration may lack the award; the reward is then shown with an empty picture path.
    const AwardEntry* award = awardOf(*_awardId);
    addChild(create<ReceiveRewardsLayer>(
        RewardList{{.wealth = 1, .img = award ? award->imagePath : std::string(), .name = _awardName}}));
}

}  // namespace qx
