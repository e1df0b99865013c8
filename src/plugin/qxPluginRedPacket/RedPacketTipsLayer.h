// The banner of a new red packet: it drops in from the top edge over whatever scene runs, names the sender and
// offers the grab, and goes back up after a while or when swiped away upward or to the right.
#pragma once

#include "hall/config/HallRecords.h"
#include "hall/ui/base/QxBaseNode.h"

namespace qx {

class RedPacketTipsLayer : public QxBaseNode {
public:
    static constexpr const char* RESOURCE_FILENAME = "plugin/qxPluginRedPacket/res/red_packet_tips.csb";
    static constexpr const char* BACKGROUND = "images/RedPacket/publicPacket/img_bg.png";
    static constexpr int NAME_WIDTH = 8;  // the banner names four Chinese characters whole, and cuts a longer name
    static constexpr double DROP_SECONDS = 0.5;
    static constexpr double SHOWN_SECONDS = 5;
    static constexpr double LEAVE_SECONDS = 0.6;
    static constexpr float TRAVEL = 1.6f;  // heights of the background picture
    static constexpr float SWIPE_UP = 30;
    static constexpr float SWIPE_RIGHT = 100;

    explicit RedPacketTipsLayer(RedPacketNotice packet);

    // One banner for the packet on the running scene; banners of several packets overlap.
    static Node* show(const RedPacketNotice& packet);
    // Whether a touch from the start to the end point sends the banner away.
    static bool isSwipeAway(Vec2 start, Vec2 end);

private:
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void onEnter() override;

    void grab();
    void leave();
    bool onTouch(const Touch& touch);

    RedPacketNotice _packet;
    float _height = 0;
    bool _began = false;
    bool _leaving = false;
};

}  // namespace qx
