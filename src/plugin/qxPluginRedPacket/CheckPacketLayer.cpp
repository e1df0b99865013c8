/*
 * Waits for the grab event, drops a successful answer about another packet, and turns the dialog
 * from its waiting text to either the amount and the sender or the reason of the failure. The
 * packet id given at construction ties an answer to the dialog.
 */
#include "plugin/qxPluginRedPacket/CheckPacketLayer.h"

#include "apisdk/MApiOutput.h"
#include "base/Text.h"
#include "engine/ui/ImageView.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/core/WebEvents.h"
#include "hall/mgrs/AudioMgr.h"
#include "host/Amount.h"

namespace qx {

using namespace HallEventType;

namespace {

constexpr const char* OPENED = "images/RedPacket/check/open.png";
constexpr const char* FAILED = "抢红包失败，请稍后再试";

}  // namespace

CheckPacketLayer::CheckPacketLayer(Color color, std::string packetId)
    : DialogBase(RESOURCE_FILENAME, color), _packetId(std::move(packetId)) {
    setName("CheckPacketLayer");
}

void CheckPacketLayer::onLinkBtnCallBack() {
    closeOnTapOutside("bg_img");
    onClick("close_btn", [this] { onClose(); });
    onClick("ok_btn", [this] { onClose(); });
}

void CheckPacketLayer::registEvent() {
    listen(EVENT_RED_PACKET_GRAB, [this](bool ok, const MApiOutput& output) { onGrabbed(ok, output); });
}

void CheckPacketLayer::onEnter() { showEnterAnimation(_rootNode); }

void CheckPacketLayer::onGrabbed(bool ok, const MApiOutput& output) {
    // Only the answer for this packet; one for another, grabbed from another banner, is that dialog's.
    if (ok && output.succeeded() && output.data["packet_id"].asString() != _packetId) return;
    setShown("state_text", false);
    setShown("result_node", true);
    const bool grabbed = ok && output.succeeded();
    // One flag drives the three parts, so the amount and the failure text are not shown together.
    setShown("amount_row", grabbed);
    setShown("fail_text", !grabbed);
    setShown("sender_name_text", grabbed);
    // The answer's own message goes first; the general text stands in when the answer carries
    // none. Sound, picture and amount are left to a success.
    if (!grabbed) return setText("fail_text", output.msg.value_or(FAILED));
    theAudioMgr->playEffect("sound/rewards.mp3");
    child<ImageView>("packet_img")->setPicture(OPENED);
    setText("amount_text", GameClientLibUtil::amountText(amountOf(output.data["amount"])));
    setText("sender_name_text",
            format("来自{}的红包", GameClientLibUtil::getShortName(output.data["sender_name"].asString(), NAME_WIDTH)));
}

}  // namespace qx
