// The prize services: the award tickets' catalogue, the user's prizes to claim and his shipping records, in pages;
// a purchase or a claim with the receiver of a goods prize; and, as form posts, the details of one prize and the
// claim of one that needs no address; and the prizes paid in an item, listed and exchanged.
#include "base/Text.h"
#include "local/Mails.h"
#include "local/Prizes.h"
#include "local/web/Endpoints.h"

#include <limits>

namespace qx::local::web {

namespace {

// The page size used when the client's own does not parse as a number, in the micro calls and the
// form posts alike.
constexpr int DEFAULT_PAGE_SIZE = 20;
// The ceiling for one page: a request for 500 entries gets 100.
constexpr int MAX_PAGE_SIZE = 100;
// The shipping states as the client reads them.
constexpr int SHIPPED = 2;
// The log knows no third state, so a record that is not shipped reads as waiting.
constexpr int WAITING = 1;
// What a prize without a limit shows as its stock.
constexpr int UNLIMITED_STOCK = 9999;

// Pages count from 1, and an index that does not parse means the first page. The number is passed
// on as sent; only the size is clamped.
int pageIndex(const MicroCall& call) { return text::toInt(call.query("page_index")).value_or(1); }
// The default comes first and the clamp second: 0 becomes 1, 500 becomes 100, and unreadable text
// becomes 20.
int pageSize(const MicroCall& call) {
    return std::clamp(text::toInt(call.query("page_size")).value_or(DEFAULT_PAGE_SIZE), 1, MAX_PAGE_SIZE);
}

// Builds the answer that the three micro-service lists share. The caller's entry function turns
// one record into JSON, and totalCount carries the total that came with the page, not the number
// of rows sent. Callers must name T themselves, because a lambda gives the compiler nothing to
// deduce the std::function parameter from.
template <class T>
MicroAnswer pageAnswer(const PrizePage<T>& page, const std::function<Json(const T&)>& entry) {
    Json list = Json::array();
    for (const T& one : page.entries) list.push(entry(one));
    return answer(Json::object({{"list", list}, {"totalCount", page.total}}));
}

MicroAnswer catalogue(MicroCall& call) {
    return pageAnswer<PrizeTemplate>(thePrizes->catalogue(pageIndex(call), pageSize(call)), [](const PrizeTemplate& p) {
        // The stock is optional: a prize without a limit has no value here, and the client gets
        // 9999 in its place.
        const auto left = thePrizes->stockLeft(p);
        return Json::object({{"prize_id", p.id},
                             {"prize_name", p.name},
                             {"prize_type", static_cast<int>(p.kind)},
                             {"exchange_price", p.price},
                             {"allow_draw", p.allowed ? 1 : 0},
                             {"prize_stock_qty", left.value_or(UNLIMITED_STOCK)}});
    });
}

MicroAnswer ownedPrizes(MicroCall& call) {
    // The user's id goes into the query itself, so the page and its total both cover this user
    // alone.
    return pageAnswer<OwnedPrize>(thePrizes->owned(call.userId, pageIndex(call), pageSize(call)),
                                  [](const OwnedPrize& p) {
                                      return Json::object({{"prize_id", p.id},
                                                           {"prize_inst_id", p.instanceId},
                                                           {"prize_name", p.name},
                                                           {"prize_num", p.count},
                                                           {"prize_type", static_cast<int>(p.kind)}});
                                  });
}

MicroAnswer shipLogs(MicroCall& call) {
    return pageAnswer<ShipRecord>(thePrizes->shipLog(call.userId, pageIndex(call), pageSize(call)),
                                  [](const ShipRecord& r) {
                                      // The creation time leaves as server time text, and the
                                      // shipped flag as 2 or 1.
                                      return Json::object({{"prize_name", r.name},
                                                           {"create_time", Mails::serverTimeText(r.created)},
                                                           {"ship_status", r.shipped ? SHIPPED : WAITING}});
                                  });
}

// The id names a prize that the user owns, or else one of the catalogue.
MicroAnswer exchange(MicroCall& call) {
    // The id comes from the route's {prizeId} part. Text that is no number is refused as malformed
    // before any prize is looked up.
    const auto prizeId = text::toInt64(call.value("prizeId"));
    if (!prizeId) return refusal(code::MALFORMED, "参数错误");
    // The receiver is read for whatever prize is named and handed on unchecked; this handler
    // learns of a refusal only through the PrizeResult.
    const Receiver receiver{call.field("receiver_address"), call.field("receiver_name"),
                            call.field("receiver_phone_num")};
    // An owned prize goes first: if the user owns a prize 12 and the catalogue has a 12 too, the
    // call claims the owned one and buys nothing.
    const PrizeResult result = thePrizes->findOwned(call.userId, *prizeId)
                                   ? thePrizes->claim(call.userId, *prizeId, receiver)
                                   : thePrizes->buy(call.userId, static_cast<int>(*prizeId), receiver);
    if (result != PrizeResult::Done) return refusal(code::REFUSED, Prizes::refusalText(result));
    return answer(Json::object({{"prize_id", *prizeId}}));
}

// Gives nothing when the field does not parse as a number. The callers treat that like an id that
// matches no prize and answer with the Unknown text.
std::optional<std::int64_t> formId(const FormCall& call, std::string_view name) {
    return text::toInt64(call.field({name}));
}

Json ownedDetail(FormCall& call) {
    const auto prizeId = formId(call, "PrizeId");
    // The search takes the user along with the id, so an id that is not among his prizes ends in
    // the same refusal as an unreadable one.
    const auto prize = prizeId ? thePrizes->findOwned(call.userId, *prizeId) : std::nullopt;
    if (!prize) return formAnswer(false, Prizes::refusalText(PrizeResult::Unknown));
    Json detail = formAnswer(true);
    detail.set("PrizeName", prize->name);
    detail.set("PrizeNum", prize->count);
    detail.set("PrizeType", static_cast<int>(prize->kind));
    // The expiry and the detail text are left out of the answer when the prize has none, so a
    // reader must expect the keys to be absent.
    if (prize->expires) detail.set("ExpireTime", *prize->expires);
    if (!prize->detail.empty()) detail.set("PrizeDetail", prize->detail);
    return detail;
}

Json templateDetail(FormCall& call) {
    const auto templateId = formId(call, "PrizeTemplateId");
    // Templates belong to no user, so the lookup goes by id alone; a null pointer means there is
    // no such template.
    const PrizeTemplate* prize = templateId ? thePrizes->findTemplate(static_cast<int>(*templateId)) : nullptr;
    if (!prize) return formAnswer(false, Prizes::refusalText(PrizeResult::Unknown));
    Json detail = formAnswer(true);
    detail.set("PrizeName", prize->name);
    detail.set("StockQty", thePrizes->stockLeft(*prize).value_or(UNLIMITED_STOCK));
    detail.set("PrizeType", static_cast<int>(prize->kind));
    if (!prize->detail.empty()) detail.set("PrizeDetail", prize->detail);
    return detail;
}

// Claims an owned prize with an empty receiver. Unlike exchange, it never falls back to buying
// from the catalogue.
Json claim(FormCall& call) {
    const auto prizeId = formId(call, "PrizeId");
    const PrizeResult result = prizeId ? thePrizes->claim(call.userId, *prizeId, {}) : PrizeResult::Unknown;
    return result == PrizeResult::Done ? formAnswer(true, "领取成功") : formAnswer(false, Prizes::refusalText(result));
}

// The older form of a purchase for award tickets, as the digit sign-in's welfare tab sends it.
Json ticketExchange(FormCall& call) {
    const auto templateId = formId(call, "PrizeTemplateId");
    const Receiver receiver{call.field({"ReceiverAddress"}), call.field({"ReceiverName"}), call.field({"ContactTel"})};
    // Goes straight to a purchase without looking at owned prizes, which is where it differs from
    // exchange.
    const PrizeResult result =
        templateId ? thePrizes->buy(call.userId, static_cast<int>(*templateId), receiver) : PrizeResult::Unknown;
    return result == PrizeResult::Done ? formAnswer(true, "兑换成功") : formAnswer(false, Prizes::refusalText(result));
}

// The older list of the prizes paid in an item, with what the user may take of each now.
Json itemPrizeList(FormCall& call) {
    const int page = text::toInt(call.field({"PageIndex"})).value_or(1);
    const int size = std::clamp(text::toInt(call.field({"PageSize"})).value_or(DEFAULT_PAGE_SIZE), 1, MAX_PAGE_SIZE);
    const PrizePage<PrizeTemplate> prizes = thePrizes->itemCatalogue(page, size);
    Json items = Json::array();
    for (const PrizeTemplate& prize : prizes.entries) {
        // StockStatus is a flag and not a count: it is 0 only when a limit exists and nothing is
        // left. With 5 left, or with no limit at all, it is 1.
        const auto left = thePrizes->stockLeft(prize);
        items.push(Json::object({{"PrizeTemplateId", prize.id},
                                 {"PrizeName", prize.name},
                                 {"AllowDraw", prize.allowed ? 1 : 0},
                                 {"StockStatus", left && *left <= 0 ? 0 : 1},
                                 {"IsDailyLimit", thePrizes->dailyLimitReached(call.userId, prize)},
                                 {"ExchangePrice", prize.price}}));
    }
    Json list = formAnswer(true);
    list.set("Items", items);
    list.set("TotalCount", prizes.total);
    return list;
}

// A prize paid in an item; the item, the stock and the day's count are taken in one transaction with the record.
Json itemExchange(FormCall& call) {
    const auto templateId = formId(call, "PrizeTemplateId");
    const PrizeTemplate* prize = templateId ? thePrizes->findTemplate(static_cast<int>(*templateId)) : nullptr;
    // Only a template paid in an item gets as far as buy. Another prize is answered as Unknown, so
    // this route cannot be used to spend award tickets.
    const PrizeResult result = prize && prize->item ? thePrizes->buy(call.userId, prize->id, {}) : PrizeResult::Unknown;
    return result == PrizeResult::Done ? formAnswer(true, "兑换成功") : formAnswer(false, Prizes::refusalText(result));
}

// The older log of the user's exchanges; type 2 keeps those of the prizes paid in an item, the newest first.
Json exchangeLog(FormCall& call) {
    const int page = text::toInt(call.field({"PageIndex"})).value_or(1);
    const int size = std::clamp(text::toInt(call.field({"PageSize"})).value_or(DEFAULT_PAGE_SIZE), 1, MAX_PAGE_SIZE);
    // Any value other than "2" keeps the whole log.
    const bool itemsOnly = call.field({"PrizeExchangeType"}) == "2";
    // Records are matched to templates by name, so renaming a template drops its earlier records
    // from the type 2 list.
    const auto paidInItem = [](const std::string& name) {
        return std::ranges::any_of(thePrizes->templates(),
                                   [&name](const PrizeTemplate& prize) { return prize.item && prize.name == name; });
    };
    std::vector<ShipRecord> kept;
    // The whole log is fetched as one page, because the filter has to run before the paging;
    // otherwise pages would come up short and the total would count records that were filtered
    // out.
    for (const ShipRecord& record : thePrizes->shipLog(call.userId, 1, std::numeric_limits<int>::max()).entries)
        if (!itemsOnly || paidInItem(record.name)) kept.push_back(record);
    Json items = Json::array();
    // Page 3 of size 20 starts at (3 - 1) * 20 = 40. Zero and negative pages count as the first.
    const std::size_t first = static_cast<std::size_t>(std::max(page - 1, 0)) * static_cast<std::size_t>(size);
    // Both bounds are needed: with 45 records kept, page 3 gives entries 40 to 44, and page 4
    // gives an empty list.
    for (std::size_t i = first; i < kept.size() && i < first + static_cast<std::size_t>(size); ++i)
        items.push(Json::object({{"PrizeName", kept[i].name},
                                 {"CreateTime", Mails::serverTimeText(kept[i].created)},
                                 {"IsShipped", kept[i].shipped}}));
    Json list = formAnswer(true);
    list.set("Items", items);
    // Counted after the filter, so the number of pages fits what the client can see.
    list.set("TotalCount", static_cast<std::int64_t>(kept.size()));
    return list;
}

}  // namespace

// Every route asks for a signed-in user, since the handlers that act for someone rely on
// call.userId. The {prizeId} pattern does not collide with the fixed paths beside it, because it
// answers POST and they answer GET.
void addPrizeServices(Router& router) {
    addMicro(router, "GET", "/activity/prize", Access::User, catalogue);
    addMicro(router, "GET", "/activity/prize/instance", Access::User, ownedPrizes);
    addMicro(router, "GET", "/activity/prize/ship_logs", Access::User, shipLogs);
    addMicro(router, "POST", "/activity/prize/{prizeId}", Access::User, exchange);
    addForm(router, "POST", "/v2/Prize/PrizeDetail", Access::User, ownedDetail);
    addForm(router, "POST", "/v2/Prize/PrizeTemplateDetail", Access::User, templateDetail);
    addForm(router, "POST", "/v2/Prize/PrizeExchange", Access::User, claim);
    addForm(router, "POST", "/v2/Prize/PrizeTicketExchange", Access::User, ticketExchange);
    addForm(router, "GET", "/v2/Prize/PrizeTemplateList", Access::User, itemPrizeList);
    addForm(router, "POST", "/v2/Prize/ItemExchangePrize", Access::User, itemExchange);
    addForm(router, "GET", "/v2/Prize/PrizeExchangeLogList", Access::User, exchangeLog);
}

}  // namespace qx::local::web
