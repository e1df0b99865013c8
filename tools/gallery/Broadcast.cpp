// The broadcast box with the log of the lobby, horns held or none.
#include "gallery/Gallery.h"

namespace qx::gallery {

namespace {

const std::string WITH_LOG = "login\nserver push broadcast 系统维护将于今晚零点进行，请提前下线\nwait 1\n";

}  // namespace

const Entries BROADCAST_ENTRIES{
    {"PlazaMessageLayer", WITH_LOG + "server item 2 12\nwait 1\ntap TrumpetLayer/edit_btn", {}, 1.5},
    {"PlazaMessageLayer.noHorn",
     WITH_LOG + "tap TrumpetLayer/edit_btn\nuntil PlazaMessageLayer\nwait 1\n"
                "tap send_out_btn",
     {},
     1},
};

}  // namespace qx::gallery
