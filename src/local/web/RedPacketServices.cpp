// The red-packet service: a packet that the lobby announced, opened and grabbed once by each user.
#include "base/Text.h"
#include "local/RedPackets.h"
#include "local/web/Endpoints.h"

namespace qx::local::web {

namespace {

MicroAnswer unpack(MicroCall& call) {
    const auto packetId = text::toInt64(call.value("packetId"));
    if (!packetId || call.request.header("action") != "unpack") return refusal(code::MALFORMED, "参数错误");
    Money paid = 0;
    const GrabResult result = theRedPackets->grab(call.userId, *packetId, paid);
    if (result != GrabResult::Grabbed) return refusal(code::REFUSED, RedPackets::refusalText(result));
    const auto packet = theRedPackets->find(*packetId);
    return answer(Json::object(
        {{"packet_id", *packetId}, {"sender_name", packet ? packet->sender : std::string()}, {"amount", paid}}));
}

}  // namespace

void addRedPacketServices(Router& router) { addMicro(router, "PUT", "/redpacket/{packetId}", Access::User, unpack); }

}  // namespace qx::local::web
