// A red packet opened: it asks nothing itself, and shows what the grab that its opener sent gave, or why it gave
// nothing.
#pragma once

#include "hall/ui/base/DialogBase.h"

namespace qx {

struct MApiOutput;

class CheckPacketLayer : public DialogBase {
public:
    static constexpr const char* RESOURCE_FILENAME = "plugin/qxPluginRedPacket/res/check_packet_layer.csb";
    // The opened packet holds the longest nickname that the lobby takes (12 characters) whole.
    static constexpr int NAME_WIDTH = 24;

    CheckPacketLayer(Color color, std::string packetId);
    void onClose() override { dismiss(); }

private:
    void onLinkBtnCallBack() override;
    void registEvent() override;
    void onEnter() override;
    void onGrabbed(bool ok, const MApiOutput& output);

    std::string _packetId;
};

}  // namespace qx
