// The mall's micro-service: buying one of its items with a currency of the user's, as the lobby does to turn wealth
// into happy beans in front of a bean room.
#include "base/Text.h"
#include "local/Ledger.h"
#include "local/Mall.h"
#include "local/MonthCards.h"
#include "local/World.h"
#include "local/web/Endpoints.h"

namespace qx::local::web {

namespace {

constexpr std::pair<std::string_view, Currency> PRICE_TYPES[] = {
    {"gold", Currency::Gold},
    {"wealth", Currency::Wealth},
    {"happyBeans", Currency::HappyBean},
};

std::optional<Currency> currencyOf(std::string_view priceType) {
    for (const auto& [name, currency] : PRICE_TYPES)
        if (name == priceType) return currency;
    return std::nullopt;
}

std::string_view refusalText(BuyItemResult result) {
    switch (result) {
    case BUY_ITEM_ERR_CANT_FIND: return "商品不存在";
    case BUY_ITEM_ERR_DENYED: return "今日购买次数已用完";
    case BUY_ITEM_ERR_NOT_ENOUGH_VC: return "VC不足";
    case BUY_ITEM_ERR_NOT_ENOUGH_WEALTH: return "余额不足";
    case BUY_ITEM_ERR_WEALTH_LOCKED: return "金蛋已被锁定";
    default: return "购买失败，请稍后再试";
    }
}

MicroAnswer buyMallItem(MicroCall& call) {
    const auto mallItemId = text::toInt(call.value("mallItemId"));
    const auto count = text::toInt64(call.field("exchange_count"));
    const auto currency = currencyOf(call.field("price_type"));
    if (!mallItemId || !count || *count <= 0 || !currency) return refusal(code::MALFORMED, "参数错误");
    if (const MonthCardKind* card = theMonthCards->soldBy(*mallItemId); card && theMonthCards->card(call.userId, *card))
        return refusal(code::REFUSED, "您已拥有该月卡，无需重复购买");
    const BuyItemResult result = mall::buy(call.userId, *mallItemId, *count, currency);
    if (result == BUY_ITEM_ERR_NOT_ENOUGH_VC) return refusal(code::MALL_VC_NOT_ENOUGH, "VC不足");
    if (result == BUY_ITEM_ERR_NOT_ENOUGH_WEALTH)
        return refusal(*currency == Currency::HappyBean ? code::MALL_HPBEAN_NOT_ENOUGH : code::MALL_WEALTH_NOT_ENOUGH,
                       std::string(refusalText(result)));
    if (result != BUY_ITEM_ERR_SUCCESS) return refusal(code::REFUSED, std::string(refusalText(result)));
    Json data = Json::object({{"mall_item_id", *mallItemId}, {"exchange_count", *count}});
    // What the item is made of, for the buyer's reward: the first thing it gives, times the count.
    const MallOffer* offer = theWorld->offer(*mallItemId);
    if (!offer->package.giveItems.empty()) {
        const GiveItem& first = offer->package.giveItems.front();
        data.set("item_type", first.giveItemType);
        data.set("item_count", (first.param2 > 0 ? first.param2 : first.param1) * *count);
    }
    data.set("givepkg_items", givePackageJson(offer->package, *mallItemId)["givepkg_items"]);
    return answer(std::move(data));
}

// The offers of the mall with, for the asking user, how many purchases still bring the first-buy gift.
MicroAnswer listMallItems(MicroCall& call) {
    Json items = Json::array();
    for (const auto& [id, offer] : theWorld->offers()) {
        Json item = Json::object({{"mall_item_id", id},
                                  {"mall_item_name", offer.name},
                                  {"gold_price", offer.goldPrice},
                                  {"wealth_price", offer.wealthPrice},
                                  {"discountable_times", mall::firstBuyLeft(call.userId, id)}});
        if (!offer.firstBuy.giveItems.empty()) item.set("givepkg_info_vo", givePackageJson(offer.firstBuy, id));
        if (const auto left = mall::purchasableTimes(call.userId, id)) item.set("purchasable_times", *left);
        items.push(std::move(item));
    }
    return answer(std::move(items));
}

// Whether the user may still make the first purchase that a recharge stands for: the once-only pack tied to it while
// it is left, else a recharge that no delivered order has paid yet.
Json checkFirstPurchase(FormCall& call) {
    const auto rechargeId = text::toInt(call.field({"RechargeId", "rechargeId"}));
    if (!rechargeId) return formAnswer(false, "参数错误");
    if (const auto left = mall::firstPurchaseLeft(call.userId, *rechargeId)) return formAnswer(*left);
    const auto delivered = theLedger->db().number(
        "SELECT count(*) FROM orders WHERE user = ? AND recharge = ? AND status = 3", call.userId, *rechargeId);
    return formAnswer(delivered == 0);
}

}  // namespace

void addMallServices(Router& router) {
    addForm(router, "POST", "/v2/Recharge/UserPurchaseCountCheck", Access::User, checkFirstPurchase);
    addMicro(router, "POST", "/mall/mall_item/{mallItemId}", Access::User, buyMallItem);
    addMicro(router, "GET", "/mall/mall_inst/{mallInstId}", Access::User, listMallItems);
}

}  // namespace qx::local::web
