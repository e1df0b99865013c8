// The red-packet banner resting under the top edge, and the packet opened: what it gave, and a packet that had
// already been grabbed.
#include "gallery/Gallery.h"

namespace qx::gallery {

namespace {

const std::string PUSHED =
    "login\nserver wealth 20000\nwait 1\nserver push red-packet 7001 欢乐小王子今天手气真好呀\nuntil get_btn 5\n";

}  // namespace

const Entries RED_PACKET_ENTRIES{
    {"RedPacketTipsLayer", PUSHED + "wait 1", {}, 0.2},
    {"CheckPacketLayer", PUSHED + "tap get_btn\nuntil amount_text 5", {}, 1},
    {"CheckPacketLayer.grabbed",
     PUSHED + "tap get_btn\nuntil amount_text 5\ntap ok_btn\ngone CheckPacketLayer\n"
              "server push red-packet 7001 欢乐小王子今天手气真好呀\nwait 1\ntap get_btn\nuntil fail_text 5",
     {},
     1},
};

}  // namespace qx::gallery
