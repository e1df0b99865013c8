// The order that a payment plug-in is given and that is kept on disk until it is settled: the product and the
// player that the plug-in shows, and the server's order as it came, each field under every name the plug-ins read.
#pragma once

#include <optional>
#include <string>

#include "host/Codes.h"
#include "host/channel/PayPlugin.h"

namespace qx {

struct PayOrder {
    int productId = 0;
    std::string productName;
    std::string productPrice;  // two decimals: 6 is "6.00"
    int productCount = 1;
    std::string coinName;
    int coinRate = 10000;
    UserId roleId = 0;
    std::string roleName;
    Money roleBalance = 0;
    int roleGrade = 1;
    int serverId = 1;
    // The server's order, which wins over a field above of the same key.
    TextMap fields;

    // The number that the server gave the order, when it gave one.
    std::optional<std::string> number() const;

    // The flat map that the plug-ins and the pending-order file speak.
    PayOrderInfo info() const;
    // Reads a map that info() wrote, as the pending-order files of every version hold; a value that does not read
    // as its field's type stays in fields, so that info() gives it back as it was.
    static PayOrder of(const PayOrderInfo& info);

    // The same order is the same map, whether a field of the server's stands in fields or in its own member.
    bool operator==(const PayOrder& other) const { return info() == other.info(); }
};

}  // namespace qx
