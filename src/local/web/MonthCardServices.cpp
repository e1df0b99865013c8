// The month cards' services: the mall's cards, listed with their returns and received by the card's id, and the
// older recharge service's legacy card, its state and its daily receive. Every return is paid once a server day.
#include "base/Text.h"
#include "local/Ledger.h"
#include "local/MonthCards.h"
#include "local/World.h"
#include "local/web/Endpoints.h"

namespace qx::local::web {

namespace {

constexpr const char* DATE_TIME = "%Y-%m-%d %H:%M:%S";

// Meant for results other than Paid, which would fall into the general failure text. The views
// point at string literals, so they stay valid after the return.
std::string_view returnRefusal(MonthCardReturn result) {
    switch (result) {
    case MonthCardReturn::NoCard: return "您还没有月卡，或月卡已到期";
    case MonthCardReturn::TakenToday: return "今日的月卡奖励已领取，明天再来吧";
    default: return "领取失败，请稍后再试";
    }
}

// The card kind's id doubles as the id of its daily package.
Json cardRecord(const MonthCardHeld& held) {
    Json record = Json::object({{"month_card_id", held.kind->id},
                                {"expire_time", formatTime(held.expires(), DATE_TIME)},
                                {"returned_times", held.returned},
                                {"givepkg", givePackageJson(held.kind->daily, held.kind->id)}});
    // Zero stands for a card that has paid no return yet; the field is then left out, so that no
    // date from the epoch is shown.
    if (held.lastReturn > 0) record.set("last_return_time", formatTime(held.lastReturn, DATE_TIME));
    return record;
}

MicroAnswer listCards(MicroCall& call) {
    Json cards = Json::array();
    // The flag picks the family of cards: false here for the mall's, true in the legacy handlers
    // below.
    for (const MonthCardHeld& held : theMonthCards->held(call.userId, false)) cards.push(cardRecord(held));
    return answer(std::move(cards));
}

MicroAnswer receiveCard(MicroCall& call) {
    const auto cardId = text::toInt(call.value("monthCardId"));
    // Only the kind is looked up here. Whether the user holds such a card, and has already taken
    // today's return, is decided by receive, which answers NoCard or TakenToday.
    const MonthCardKind* kind = cardId ? theMonthCards->kind(*cardId, false) : nullptr;
    if (!kind) return refusal(code::MALFORMED, "参数错误");
    const MonthCardReturn result = theMonthCards->receive(call.userId, *kind);
    if (result != MonthCardReturn::Paid) return refusal(code::REFUSED, std::string(returnRefusal(result)));
    return answer(Json::object({{"month_card_id", kind->id}, {"givepkg", givePackageJson(kind->daily, kind->id)}}));
}

// The legacy form: the daily wealth apart, and the rest as the package's items.
Money dailyWealth(const GivePackage& daily) {
    // The amount may stand in either parameter, and a positive param2 wins: (0, 300) and (300, 0)
    // both add 300. Several wealth entries are summed.
    Money wealth = 0;
    for (const GiveItem& item : daily.giveItems)
        if (item.giveItemType == GIVE_ITEM_TYPE_WEALTH) wealth += item.param2 > 0 ? item.param2 : item.param1;
    return wealth;
}

Json legacyCard(const MonthCardKind& kind) {
    Json items = Json::array();
    for (const GiveItem& item : kind.daily.giveItems) {
        // Wealth is reported as DailyReturnWealth, so listing it here too would show it twice.
        if (item.giveItemType == GIVE_ITEM_TYPE_WEALTH) continue;
        // With a positive param2 the entry is an id and a count: (1001, 2) gives ItemParam 1001,
        // ItemNum 2. Otherwise param1 is the count and param2 goes out as the id: (50, 0) gives
        // ItemParam 0, ItemNum 50.
        const bool countsSecond = item.param2 > 0;
        const Money id = countsSecond ? item.param1 : item.param2;
        // Only items are looked up in the world, since for other types the number is no item id.
        // Without a prototype the package's own name for the entry is used.
        const ItemPrototype* prototype =
            item.giveItemType == GIVE_ITEM_TYPE_ITEM ? theWorld->item(static_cast<int>(id)) : nullptr;
        items.push(Json::object({{"ItemType", item.giveItemType},
                                 {"ItemParam", id},
                                 {"ItemNum", countsSecond ? item.param2 : item.param1},
                                 {"ItemName", prototype ? prototype->name : item.name}}));
    }
    return Json::object({{"RechargeId", kind.id},
                         {"DailyReturnWealth", dailyWealth(kind.daily)},
                         {"GivePackage", Json::object({{"Items", items}})}});
}

Json legacyState(FormCall& call) {
    Json result = formAnswer(true);
    const auto cards = theMonthCards->held(call.userId, true);
    // Having no card is not an error: the answer is a success without MonthCard, Days and
    // HasReceived. The test also guards back(), which must not be called on an empty list.
    if (cards.empty()) return result;
    // The last card held is the one shown, and legacyReceive picks the same one, so the two have
    // to change together. This reference lives only as long as the list above.
    const MonthCardHeld& held = cards.back();
    result.set("MonthCard", legacyCard(*held.kind));
    result.set("Days", held.daysLeft());
    result.set("HasReceived", held.takenOn(theClock->serverNow()));
    return result;
}

// Unlike the state, receiving without a card is refused.
Json legacyReceive(FormCall& call) {
    const auto cards = theMonthCards->held(call.userId, true);
    if (cards.empty()) return formAnswer(false, std::string(returnRefusal(MonthCardReturn::NoCard)));
    const MonthCardKind& kind = *cards.back().kind;
    // The once-a-day rule is enforced inside receive; HasReceived in the state only informs the
    // client.
    const MonthCardReturn paid = theMonthCards->receive(call.userId, kind);
    if (paid != MonthCardReturn::Paid) return formAnswer(false, std::string(returnRefusal(paid)));
    Json result = formAnswer(true);
    result.set("DailyWealth", dailyWealth(kind.daily));
    result.set("MonthCard", legacyCard(kind));
    // The card is read again because the copy fetched above dates from before the payment. If it
    // is no longer held, Days is 0.
    const auto after = theMonthCards->card(call.userId, kind);
    result.set("Days", after ? after->daysLeft() : 0);
    return result;
}

}  // namespace

void addMonthCardServices(Router& router) {
    addMicro(router, "GET", "/mall/user_month_cards", Access::User, listCards);
    addMicro(router, "PUT", "/mall/user_month_cards/{monthCardId}", Access::User, receiveCard);
    // The two legacy routes share one path, and the method alone separates reading the state from
    // being paid.
    addForm(router, "GET", "/v2/UserRechargeData/MonthCard", Access::User, legacyState);
    addForm(router, "POST", "/v2/UserRechargeData/MonthCard", Access::User, legacyReceive);
}

}  // namespace qx::local::web
