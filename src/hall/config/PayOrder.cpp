/*
 * Converts an order between typed members and a flat text map. One list of keys drives both
 * directions, so a member added to it is written and read alike. Whatever has no member, or does
 * not fit it, travels in the remaining fields.
 */
#include "hall/config/PayOrder.h"

#include "base/Text.h"

namespace qx {

namespace {

constexpr const char* NUMBER_FIELD = "recharge_order_no";

template <class Number>
std::optional<Number> numberOf(const std::string& text) {
    // Types wider than int need the 64-bit reader, or large values would be lost.
    if constexpr (sizeof(Number) > sizeof(int)) {
        return text::toInt64(text);
    } else {
        return text::toInt(text);
    }
}

// The keys of the product and the player, each with its field.
template <class Visit>
void forEachField(auto& order, Visit&& visit) {
    visit("product_id", order.productId);
    visit("product_name", order.productName);
    visit("product_price", order.productPrice);
    visit("product_count", order.productCount);
    visit("coin_name", order.coinName);
    visit("coin_rate", order.coinRate);
    visit("role_id", order.roleId);
    visit("role_name", order.roleName);
    visit("role_balance", order.roleBalance);
    visit("role_grade", order.roleGrade);
    visit("server_id", order.serverId);
}

}  // namespace

std::optional<std::string> PayOrder::number() const {
    const auto found = fields.find(NUMBER_FIELD);
    return found == fields.end() ? std::nullopt : std::optional(found->second);
}

PayOrderInfo PayOrder::info() const {
    PayOrderInfo info;
    forEachField(*this, [&]<class Value>(const char* key, const Value& value) {
        if constexpr (std::is_same_v<Value, std::string>) {
            info[key] = value;
        } else {
            info[key] = std::to_string(value);
        }
    });
    // The fields go in last so that they overwrite a member under the same key.
    for (const auto& [key, value] : fields) info[key] = value;
    return info;
}

PayOrder PayOrder::of(const PayOrderInfo& info) {
    PayOrder order;
    order.fields = info;
    forEachField(order, [&]<class Value>(const char* key, Value& field) {
        const auto found = order.fields.find(key);
        if (found == order.fields.end()) return;
        if constexpr (std::is_same_v<Value, std::string>) {
            field = found->second;
        } else if (const auto number = numberOf<Value>(found->second);
                   number && std::to_string(*number) == found->second) {
            field = *number;
        } else {
            return;
        }
        // An entry that moved into a member is erased, or its old text would hide later changes to
        // that member in info().
        order.fields.erase(found);
    });
    return order;
}

}  // namespace qx
