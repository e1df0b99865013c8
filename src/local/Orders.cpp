#include "local/Orders.h"

#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Text.h"

namespace qx::local {

namespace {

constexpr const char* SCHEMA = R"(
CREATE TABLE IF NOT EXISTS orders (number TEXT PRIMARY KEY, user INTEGER, recharge INTEGER, status INTEGER,
    time INTEGER) WITHOUT ROWID;
)";

// The lists of every channel, for a package that the lobby shows is one that can be bought.
constexpr const char* PACKAGE_FILES[] = {"recharge/vc.json",           "recharge/newRecharge.json",
                                         "recharge/newRechargeEx.json", "recharge/happyBeansJson.json",
                                         "recharge/happyBeansJsonEx.json"};

constexpr std::pair<std::string_view, Currency> CURRENCIES[] = {
    {"gold", Currency::Gold}, {"wealth", Currency::Wealth}, {"happybean", Currency::HappyBean},
    {"diamond", Currency::Diamond}, {"ticket", Currency::AwardTicket}};

// The field in which the payment plug-in hands the order back.
constexpr const char* ORDER_NUMBER_FIELD = "recharge_order_no";

std::optional<Currency> currencyOf(std::string_view name) {
    for (const auto& [word, currency] : CURRENCIES)
        if (word == name) return currency;
    return {};
}

Order orderOfRow(const Row& row) {
    return {row.text(0), row.integer(1), row.integer(2), static_cast<OrderStatus>(row.integer(3))};
}

}  // namespace

Orders::Orders() {
    theLedger->db().define(SCHEMA);
    for (const char* file : PACKAGE_FILES) {
        const auto source = Json::parse(thePaths->readResource(file).value_or(""));
        if (!source) continue;
        for (const Json& entry : (*source)["recharges"].items()) {
            Package package{.price = entry["price"].asInt64()};
            for (const Json& give : entry["gives"].items()) {
                const auto currency = currencyOf(give[0].asString());
                if (!currency) log::warn("the recharge package {} gives the unknown {}", entry["id"].asInt(), give[0].dump());
                if (currency) package.gives.emplace_back(*currency, give[1].asInt64());
            }
            _packages.insert_or_assign(entry["id"].asInt(), std::move(package));
        }
    }
}

std::optional<Order> Orders::create(UserId userId, int rechargeId) {
    if (!_packages.contains(rechargeId)) return {};
    const UnixTime now = theClock->serverNow();
    const int serial = static_cast<int>(theLedger->db().number("SELECT count(*) FROM orders")) + 1;
    Order order{format("DL{}{:06}", now, serial), userId, rechargeId, OrderStatus::Open};
    const bool made = theLedger->db().run("INSERT INTO orders VALUES (?, ?, ?, ?, ?)", order.number, userId,
                                          rechargeId, static_cast<int>(order.status), now) == 1;
    if (!made) return {};
    return order;
}

std::optional<Order> Orders::find(std::string_view number) {
    const auto row = theLedger->db().first("SELECT number, user, recharge, status FROM orders WHERE number = ?", number);
    if (!row) return {};
    return orderOfRow(*row);
}

std::optional<Order> Orders::orderOf(const PayOrderInfo& info) {
    const auto number = info.find(ORDER_NUMBER_FIELD);
    return number == info.end() ? std::nullopt : find(number->second);
}

// Paid and delivered in one transaction, and only once, however often the plug-in reports it.
bool Orders::deliver(const Order& order) {
    if (order.status == OrderStatus::Delivered) return true;
    const Package& package = _packages.at(order.rechargeId);
    return theLedger->transact([&] {
        if (!theLedger->once("order:" + order.number)) return true;
        for (const auto& [currency, amount] : package.gives)
            if (!theLedger->add(order.userId, currency, amount)) return false;
        return theLedger->db().run("UPDATE orders SET status = ? WHERE number = ?",
                                   static_cast<int>(OrderStatus::Delivered), order.number) == 1;
    });
}

bool Orders::charge(const PayOrderInfo& info) {
    const auto order = orderOf(info);
    if (!order || !_packages.contains(order->rechargeId)) return false;
    return deliver(*order);
}

bool Orders::redeliver(const PayOrderInfo& info) {
    const auto order = orderOf(info);
    if (!order || order->status == OrderStatus::Open) return false;
    return deliver(*order);
}

}  // namespace qx::local
