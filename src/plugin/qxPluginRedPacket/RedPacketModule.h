// The red-packet plug-in's rules: how much wealth a user must carry to grab a packet.
#pragma once

#include "host/Items.h"

namespace qx {

class RedPacketModule {
public:
    static constexpr const char* CONFIG = "plugin/qxPluginRedPacket/res/config.json";

    // The least wealth that a grab asks for; read once from the plug-in's data.
    static Money getOpLimitedWealth();
};

}  // namespace qx
