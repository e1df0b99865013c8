/*
 * Sells mall offers and single items for a user's currency. Both kinds of purchase go through
 * exchange, which checks price and balance and then takes the payment and delivers in one
 * transaction. Only mall offers write to purchases, and their limits and first-buy gifts are
 * worked out from those rows.
 */
#include "local/Mall.h"

#include "local/MonthCards.h"
#include "local/World.h"

namespace qx::local::mall {

namespace {

// The callback runs inside the transaction after the payment, and its false undoes the payment.
BuyItemResult exchange(UserId userId, Currency currency, Money price, Money count,
                       const std::function<bool()>& deliver) {
    // A price of 0 means not sold in this currency. Dividing keeps price * count from overflowing:
    // with a maximum of 1000 and a price of 300, 1000 / 300 = 3, so a count of 4 is denied.
    if (price <= 0 || count <= 0 || count > Ledger::MAX_BALANCE / price) return BUY_ITEM_ERR_DENYED;
    if (theLedger->balance(userId, currency) < price * count)
        return currency == Currency::Gold ? BUY_ITEM_ERR_NOT_ENOUGH_VC : BUY_ITEM_ERR_NOT_ENOUGH_WEALTH;
    const bool bought =
        theLedger->transactDurably([&] { return theLedger->add(userId, currency, -price * count) && deliver(); });
    return bought ? BUY_ITEM_ERR_SUCCESS : BUY_ITEM_ERR_DENYED;
}

Money priceIn(const MallOffer& offer, Currency currency) {
    if (currency == Currency::Wealth) return offer.wealthPrice;
    return currency == Currency::Gold ? offer.goldPrice : 0;
}

}  // namespace

BuyItemResult buy(UserId userId, int mallItemId, Money count, std::optional<Currency> payWith) {
    const MallOffer* offer = theWorld->offer(mallItemId);
    if (!offer) return BUY_ITEM_ERR_CANT_FIND;
    // Without a limit the count is compared with itself, which never denies.
    if (count > purchasableTimes(userId, mallItemId).value_or(count)) return BUY_ITEM_ERR_DENYED;
    if (offer->vipLevel > 0) {
        const auto vip = theLedger->aristocrat(userId);
        if (!vip || vip->isFrozen || vip->level < offer->vipLevel) return BUY_ITEM_ERR_DENYED;
    }
    const Currency currency = payWith.value_or(offer->wealthPrice > 0 ? Currency::Wealth : Currency::Gold);
    // Must be read before the transaction: the row inserted there would already count as an
    // earlier purchase.
    const bool firstBuy = firstBuyLeft(userId, mallItemId) > 0;
    return exchange(userId, currency, priceIn(*offer, currency), count, [&] {
        theLedger->db().run("INSERT INTO purchases VALUES (?, ?, ?, ?)", userId, mallItemId, count,
                            theClock->serverNow());
        // A month card sold by the offer is held from the same moment, and only once at a time.
        const MonthCardKind* card = theMonthCards->soldBy(mallItemId);
        // The package is multiplied by the count, but the first-buy gift is given once. An offer
        // tied to a month card fails for any count but 1.
        return theLedger->give(userId, offer->package, count) &&
               (!firstBuy || theLedger->give(userId, offer->firstBuy)) &&
               (!card || (count == 1 && theMonthCards->grant(userId, *card)));
    });
}

int firstBuyLeft(UserId userId, int mallItemId) {
    const MallOffer* offer = theWorld->offer(mallItemId);
    if (!offer || offer->firstBuy.giveItems.empty()) return 0;
    const bool bought =
        theLedger->db().number("SELECT count(*) FROM purchases WHERE user = ? AND offer = ?", userId, mallItemId) > 0;
    return bought ? 0 : 1;
}

// Writes no purchases row, so offer limits don't apply.
BuyItemResult buyItem(UserId userId, int itemId, int count) {
    const ItemPrototype* item = theWorld->item(itemId);
    if (!item) return BUY_ITEM_ERR_CANT_FIND;
    const bool forWealth = item->price > 0;
    return exchange(userId, forWealth ? Currency::Wealth : Currency::Gold, forWealth ? item->price : item->vcPrice,
                    count, [&] { return theLedger->addItem(userId, itemId, count); });
}

std::optional<Money> purchasableTimes(UserId userId, int mallItemId) {
    const MallOffer* offer = theWorld->offer(mallItemId);
    if (!offer) return {};
    std::optional<Money> left;
    const auto boughtSince = [&](std::int64_t since) {
        return theLedger->db().number("SELECT sum(count) FROM purchases WHERE user = ? AND offer = ? AND time >= ?",
                                      userId, mallItemId, since);
    };
    // With limits of 5 a day and 10 in all, 3 bought today and 9 ever, the day leaves 2, the
    // lifetime leaves 1, and the answer is 1.
    if (offer->dailyLimit > 0) left = offer->dailyLimit - boughtSince(startOfDay(theClock->serverNow()));
    if (offer->lifetimeLimit > 0)
        left = std::min(left.value_or(offer->lifetimeLimit), offer->lifetimeLimit - boughtSince(0));
    if (left) left = std::max<Money>(*left, 0);
    return left;
}

std::optional<bool> firstPurchaseLeft(UserId userId, int rechargeId) {
    // The first offer with this recharge id and a lifetime limit decides.
    for (const auto& [id, offer] : theWorld->offers()) {
        if (offer.rechargeId == rechargeId && offer.lifetimeLimit > 0)
            return purchasableTimes(userId, id).value_or(1) > 0;
    }
    return std::nullopt;
}

}  // namespace qx::local::mall
