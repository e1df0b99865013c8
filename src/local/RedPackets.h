// The red packets that the lobby announces: a sum of wealth from a sender, shared out among the users who grab it
// before it runs out or expires. A user grabs a packet once; the grab pays in one transaction with its mark.
#pragma once

#include "base/Clock.h"
#include "base/Owner.h"
#include "base/Singleton.h"
#include "host/Items.h"

#include <optional>
#include <string>

namespace qx::local {

struct RedPacket {
    std::int64_t id = 0;
    std::string sender;
    Money total = 0;
    int shares = 0;
    UnixTime expires = 0;
};

enum class GrabResult { Grabbed, Unknown, Expired, AlreadyGrabbed, Empty, Failed };

class RedPackets : public Owner {
public:
    static constexpr Money DEFAULT_TOTAL = 88'888;
    static constexpr int DEFAULT_SHARES = 8;
    static constexpr UnixTime DEFAULT_LIFE = 24 * SECONDS_PER_HOUR;

    RedPackets();

    // A packet of that id, unless one is kept already.
    void offer(const RedPacket& packet);
    std::optional<RedPacket> find(std::int64_t packetId);
    // The user's share: what is left, split evenly among the shares left.
    GrabResult grab(UserId userId, std::int64_t packetId, Money& paid);

    static std::string refusalText(GrabResult result);

private:
    void addCommands();
};

inline Singleton<RedPackets> theRedPackets;

}  // namespace qx::local
