// Buying with what a user holds: mall items, which include the exchanges between currencies, and single items.
#pragma once

#include "local/Ledger.h"

namespace qx::local::mall {

// Pays and delivers in one transaction. Without a currency, the first that the item has a price in is taken.
BuyItemResult buy(UserId userId, int mallItemId, Money count, std::optional<Currency> payWith = {});
// For wealth where the item has such a price, otherwise for VC.
BuyItemResult buyItem(UserId userId, int itemId, int count);
// Whether the next purchase still brings the offer's first-buy gift: 1 until the user has bought it once.
int firstBuyLeft(UserId userId, int mallItemId);
// How many more the user may buy; nothing when there is no limit.
std::optional<Money> purchasableTimes(UserId userId, int mallItemId);
// Whether the once-only pack tied to that recharge can still be bought; nothing when no pack is tied to it.
std::optional<bool> firstPurchaseLeft(UserId userId, int rechargeId);

}  // namespace qx::local::mall
