// The red-packet plug-in: the banner of a new packet, the rule of how much wealth a grab needs, and the dialog that
// shows what a grab gave.
#include "engine/Route.h"
#include "hall/routes/SocialRoutes.h"
#include "plugin/qxPluginRedPacket/RedPacketTipsLayer.h"

namespace qx {

void registerRedPacket() {
    ROUTE_RED_PACKET_TIPS.fill(
        [](const RedPacketNotice& packet) -> Node* { return create<RedPacketTipsLayer>(packet); });
}

}  // namespace qx
