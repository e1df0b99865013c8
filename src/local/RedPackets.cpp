/*
 * Keeps red packets and their grabs as rows of the ledger's database, so what is left of a packet
 * is worked out from its grabs and not stored. A control command or a caller puts a packet in
 * through offer(); grab() then reads it back with find(), checks it, and books the user's mark and
 * payment in one transaction. The ledger, the control and the clock must be up before the
 * constructor runs.
 */
#include "local/RedPackets.h"

#include "local/Control.h"
#include "local/Ledger.h"

namespace qx::local {

namespace {

constexpr const char* SCHEMA = R"(
CREATE TABLE IF NOT EXISTS red_packet (id INTEGER PRIMARY KEY, sender TEXT, total INTEGER, shares INTEGER,
    expires INTEGER);
CREATE TABLE IF NOT EXISTS red_packet_grab (packet INTEGER, user INTEGER, amount INTEGER, PRIMARY KEY (packet, user));
)";

}  // namespace

RedPackets::RedPackets() {
    theLedger->db().define(SCHEMA);
    addCommands();
}

// "red-packet ID TOTAL SHARES SECONDS_LEFT SENDER" keeps such a packet, to be announced with "push red-packet".
void RedPackets::addCommands() {
    theControl->add("red-packet", "ID TOTAL SHARES SECONDS_LEFT SENDER",
                    {this, [this](ControlArgs& args) {
                         RedPacket packet{.id = args.number(), .total = args.number(), .shares = args.integer()};
                         // The command gives a lifetime, the row an end time. The arguments are
                         // read in the order typed, so the sender has to come last, as the rest of
                         // the line.
                         packet.expires = theClock->serverNow() + args.number();
                         packet.sender = args.rest();
                         if (args.ok()) offer(packet);
                     }});
}

void RedPackets::offer(const RedPacket& packet) {
    theLedger->db().run("INSERT OR IGNORE INTO red_packet (id, sender, total, shares, expires) VALUES (?, ?, ?, ?, ?)",
                        packet.id, packet.sender, packet.total, packet.shares, packet.expires);
}

std::optional<RedPacket> RedPackets::find(std::int64_t packetId) {
    const auto row =
        theLedger->db().first("SELECT id, sender, total, shares, expires FROM red_packet WHERE id = ?", packetId);
    if (!row) return std::nullopt;
    return RedPacket{row->int64(0), row->text(1), row->int64(2), row->integer(3), row->int64(4)};
}

// Sets paid only on Grabbed; otherwise the caller's value stays. The result starts as Failed, so a
// write that fails without naming a reason reports that.
GrabResult RedPackets::grab(UserId userId, std::int64_t packetId, Money& paid) {
    GrabResult result = GrabResult::Failed;
    theLedger->transact([&] {
        const auto packet = find(packetId);
        if (!packet) return (result = GrabResult::Unknown), false;
        // A packet is already expired in the very second of its end time.
        if (packet->expires <= theClock->serverNow()) return (result = GrabResult::Expired), false;
        if (theLedger->db().number("SELECT count(*) FROM red_packet_grab WHERE packet = ? AND user = ?", packetId,
                                   userId) > 0)
            return (result = GrabResult::AlreadyGrabbed), false;
        const auto taken = theLedger->db().first(
            "SELECT count(*), coalesce(sum(amount), 0) FROM red_packet_grab WHERE packet = ?", packetId);
        const int sharesLeft = packet->shares - taken->integer(0);
        const Money left = packet->total - taken->int64(1);
        if (sharesLeft <= 0 || left <= 0) return (result = GrabResult::Empty), false;
        // Division rounds down and the remainder passes to later grabs: 100 in 3 shares pays 33,
        // then 67 / 2 = 33, then 34.
        const Money share = sharesLeft == 1 ? left : left / sharesLeft;
        if (theLedger->db().run("INSERT INTO red_packet_grab (packet, user, amount) VALUES (?, ?, ?)", packetId, userId,
                                share) != 1 ||
            !theLedger->add(userId, Currency::Wealth, share))
            return false;
        paid = share;
        result = GrabResult::Grabbed;
        return true;
    });
    return result;
}

std::string RedPackets::refusalText(GrabResult result) {
    switch (result) {
    case GrabResult::Grabbed: return {};
    case GrabResult::Unknown: return "红包不存在";
    case GrabResult::Expired: return "红包已过期";
    case GrabResult::AlreadyGrabbed: return "您已经抢过这个红包了";
    case GrabResult::Empty: return "手慢了，红包已被抢完";
    // Failed leaves the switch for the general text below.
    case GrabResult::Failed: break;
    }
    return "抢红包失败，请稍后再试";
}

}  // namespace qx::local
