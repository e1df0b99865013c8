#include "local/Orders.h"

#include "base/Crypto.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Text.h"
#include "local/Quests.h"
#include "local/RechargeLimits.h"
#include "local/World.h"

#include <cmath>

namespace qx::local {

namespace {

constexpr const char* SCHEMA = R"(
CREATE TABLE IF NOT EXISTS orders (number TEXT PRIMARY KEY, user INTEGER, recharge INTEGER, status INTEGER,
    time INTEGER, pay_token TEXT) WITHOUT ROWID;
)";
// Older ledgers made their orders without a payment token; those cannot be paid by their code.
constexpr const char* PAY_TOKEN_COLUMN = "ALTER TABLE orders ADD COLUMN pay_token TEXT";
// Nor kept when an order was paid; such an order counts as paid when it was made.
constexpr const char* PAID_TIME_COLUMN = "ALTER TABLE orders ADD COLUMN paid_time INTEGER";

// Random, so that nobody learns the numbers of other users' orders from his own.
constexpr std::size_t ORDER_NUMBER_BYTES = 8;
constexpr std::size_t PAY_TOKEN_BYTES = 16;

// The lists of every channel, for a package that the lobby shows is one that can be bought.
constexpr std::pair<const char*, const char*> PACKAGE_LISTS[] = {
    {"recharge/vc.json", "recharges"},
    {"recharge/newRecharge.json", "recharges"},
    {"recharge/newRechargeEx.json", "recharges"},
    {"recharge/happyBeansJson.json", "recharges"},
    {"recharge/happyBeansJsonEx.json", "recharges"},
    {"recharge/activity_recharge2.json", "acRecharge"},
    {"recharge/activity_recharge2.json", "acHBRecharge"},
};
// A package paid through a plug-in that gives extra is ordered under another id, which gives the package and more.
constexpr const char* PAY_GIVE_EXTRA_FILE = "recharge/payGiveEx.json";
constexpr std::string_view VC_GIFT = "gold";
constexpr double FEN_PER_YUAN = 100;

// The field in which the payment plug-in hands the order back.
constexpr const char* ORDER_NUMBER_FIELD = "recharge_order_no";

Json readList(const char* file) {
    const auto source = Json::parse(thePaths->readResource(file).value_or(""));
    if (!source) log::warn("the recharge list {} is missing", file);
    return source.value_or(Json());
}

Order orderOfRow(const Row& row) {
    return {row.text(0), row.integer(1), row.integer(2), static_cast<OrderStatus>(row.integer(3)), row.text(4)};
}

}  // namespace

Orders::Orders() {
    theLedger->db().define(SCHEMA);
    if (theLedger->db().number("SELECT count(*) FROM pragma_table_info('orders') WHERE name = 'pay_token'") == 0)
        theLedger->db().define(PAY_TOKEN_COLUMN);
    if (theLedger->db().number("SELECT count(*) FROM pragma_table_info('orders') WHERE name = 'paid_time'") == 0)
        theLedger->db().define(PAID_TIME_COLUMN);
    for (const auto& [file, key] : PACKAGE_LISTS) readPackages(readList(file)[key]);
    readPayGiveExtras(readList(PAY_GIVE_EXTRA_FILE)["recharges"]);
}

void Orders::readPackages(const Json& list) {
    for (const Json& entry : list.items()) {
        Package package{.price = entry["price"].asDouble()};
        Json gifts = Json::array();
        for (const Json& give : entry["gives"].items()) {
            if (give[0].asString() == VC_GIFT) {
                package.vc += give[1].asInt64();
            } else {
                gifts.push(give);
            }
        }
        package.gifts = theWorld->readPackage(gifts);
        _packages.insert_or_assign(entry["id"].asInt(), std::move(package));
    }
}

void Orders::readPayGiveExtras(const Json& list) {
    for (const Json& entry : list.items()) {
        const auto base = _packages.find(entry["relativeId"].asInt());
        if (base == _packages.end()) continue;
        Package package = base->second;
        for (const GiveItem& gift : theWorld->readPackage(entry["gives"]).giveItems)
            package.gifts.giveItems.push_back(gift);
        _packages.insert_or_assign(entry["newId"].asInt(), std::move(package));
    }
}

std::optional<Order> Orders::create(UserId userId, int rechargeId) {
    if (!_packages.contains(rechargeId)) return {};
    const UnixTime now = theClock->serverNow();
    Order order{format("DL{}{}", now, text::toHex(_randomBytes(ORDER_NUMBER_BYTES))), userId, rechargeId,
                OrderStatus::Open, text::toHex(_randomBytes(PAY_TOKEN_BYTES))};
    const bool made =
        theLedger->db().run(
            "INSERT INTO orders (number, user, recharge, status, time, pay_token) VALUES (?, ?, ?, ?, ?, ?)",
            order.number, userId, rechargeId, static_cast<int>(order.status), now, order.payToken) == 1;
    if (!made) return {};
    return order;
}

std::optional<Order> Orders::find(std::string_view number) {
    const auto row =
        theLedger->db().first("SELECT number, user, recharge, status, pay_token FROM orders WHERE number = ?", number);
    if (!row) return {};
    return orderOfRow(*row);
}

Money Orders::priceOf(int rechargeId) const {
    const auto package = _packages.find(rechargeId);
    return package == _packages.end() ? 0 : std::llround(package->second.price * FEN_PER_YUAN);
}

Money Orders::paidSince(UserId userId, UnixTime since) {
    Money paid = 0;
    for (const Row& row :
         theLedger->db().query(
             "SELECT recharge FROM orders WHERE user = ? AND status = ? AND coalesce(paid_time, time) >= ?", userId,
             static_cast<int>(OrderStatus::Delivered), since))
        paid += priceOf(row.integer(0));
    return paid;
}

std::optional<Order> Orders::orderOf(const PayOrderInfo& info) {
    const auto number = info.find(ORDER_NUMBER_FIELD);
    return number == info.end() ? std::nullopt : find(number->second);
}

// Paid and delivered in one transaction, and only once, however often the plug-in reports it.
bool Orders::deliver(const Order& order) {
    if (order.status == OrderStatus::Delivered) return true;
    const Package& package = _packages.at(order.rechargeId);
    return theLedger->transactDurably([&] {
        if (!theLedger->once("order:" + order.number)) return true;
        if (package.vc > 0 && !theLedger->add(order.userId, Currency::Gold, package.vc)) return false;
        if (!theLedger->give(order.userId, package.gifts)) return false;
        const auto points = static_cast<Money>(std::llround(package.price * theWorld->aristocratPointsPerYuan));
        if (points > 0 && !theLedger->addAristocratPoints(order.userId, points)) return false;
        theQuests->count(order.userId, quest_event::RECHARGE);
        return theLedger->db().run("UPDATE orders SET status = ?, paid_time = ? WHERE number = ?",
                                   static_cast<int>(OrderStatus::Delivered), theClock->serverNow(),
                                   order.number) == 1;
    });
}

// A minor's limit is checked when an order is made, but orders made side by side are each within it while none is
// paid: the payment that would cross it is refused too, before any money is taken.
bool Orders::withinLimit(const Order& order) {
    return order.status != OrderStatus::Open || !theRechargeLimits ||
           theRechargeLimits->allows(order.userId, priceOf(order.rechargeId));
}

bool Orders::charge(const PayOrderInfo& info) {
    const auto order = orderOf(info);
    if (!order || !_packages.contains(order->rechargeId) || !withinLimit(*order)) return false;
    return deliver(*order);
}

bool Orders::payNewestOpen(UserId userId) {
    const auto row = theLedger->db().first(
        "SELECT number, user, recharge, status, pay_token FROM orders WHERE user = ? AND status = ? "
        "ORDER BY time DESC LIMIT 1",
        userId, static_cast<int>(OrderStatus::Open));
    return row && withinLimit(orderOfRow(*row)) && deliver(orderOfRow(*row));
}

Money Orders::paidYuan(UserId userId) {
    double paid = 0;
    for (const Row& row : theLedger->db().query("SELECT recharge FROM orders WHERE user = ? AND status = ?", userId,
                                                static_cast<int>(OrderStatus::Delivered))) {
        if (const auto package = _packages.find(static_cast<int>(row.integer(0))); package != _packages.end())
            paid += package->second.price;
    }
    return static_cast<Money>(paid);
}

bool Orders::redeliver(const PayOrderInfo& info) {
    const auto order = orderOf(info);
    if (!order || order->status == OrderStatus::Open) return false;
    return deliver(*order);
}

}  // namespace qx::local
