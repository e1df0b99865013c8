// The recharge orders: made when the lobby asks to pay for a package, paid by the channel's payment plug-in, and
// delivered once. The packages are the ones that the lobby shows, from res/recharge/, whose entries say what they
// give in the form of the world file.
#pragma once

#include "base/Crypto.h"
#include "base/Json.h"
#include "host/channel/PayPlugin.h"
#include "local/Ledger.h"

namespace qx::local {

enum class OrderStatus { Open = 0, Paid = 2, Delivered = 3 };

struct Order {
    std::string number;
    UserId userId = 0;
    int rechargeId = 0;
    OrderStatus status = OrderStatus::Open;
    // What a payment code carries beside the number, so that only whoever was shown the code can pay it.
    std::string payToken;
};

class Orders : public PaymentProvider {
public:
    Orders();

    // Nothing for a package that no shipped list holds.
    std::optional<Order> create(UserId userId, int rechargeId);
    std::optional<Order> find(std::string_view number);
    // What a package costs, in fen; 0 for one that no shipped list holds.
    Money priceOf(int rechargeId) const;
    // What the user's orders paid since then cost together, in fen.
    Money paidSince(UserId userId, UnixTime since);

    // Pays the user's newest open order, as the phone that scans its payment code does; false when none is open.
    bool payNewestOpen(UserId userId);
    // What the user's delivered orders cost together, in whole yuan.
    Money paidYuan(UserId userId);

    bool charge(const PayOrderInfo& order) override;
    bool redeliver(const PayOrderInfo& order) override;

    // Where order numbers and payment codes come from: the system's own random bytes, or, for a run that must show
    // the same screens each time (the gallery and the scripted plays), a seeded source.
    using RandomBytes = std::function<std::string(std::size_t)>;
    void drawRandomBytesFrom(RandomBytes source) { _randomBytes = std::move(source); }

private:
    struct Package {
        Money vc = 0;      // which the world's packages do not count among their gifts
        double price = 0;  // in yuan, which earns VIP points
        GivePackage gifts;
    };

    void readPackages(const Json& list);
    void readPayGiveExtras(const Json& list);
    bool deliver(const Order& order);
    bool withinLimit(const Order& order);
    std::optional<Order> orderOf(const PayOrderInfo& info);

    std::map<int, Package> _packages;
    RandomBytes _randomBytes = crypto::randomBytes;
};

inline Singleton<Orders> theOrders;

}  // namespace qx::local
