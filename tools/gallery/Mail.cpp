// The mail box full and empty, and the mail detail with a package, with one item and its information, with nothing
// attached and after its attachment was received.
#include "gallery/Gallery.h"
#include "hall/routes/LobbyRoutes.h"

namespace qx::gallery {

namespace {

constexpr const char* FULL_BOX = "login\nserver mail 3599 wealth 9999\nserver mail 200000 read\nwait 1\n"
                                 "tap MessageBtnLayer/btn\nuntil mail_1";
const std::string OPEN_BOX = "login\ntap MessageBtnLayer/btn\nuntil mail_1\n";

}  // namespace

const Entries MAIL_ENTRIES{
    {"MessageLayer", FULL_BOX, {}, 1.5},
    {"MessageLayer.empty", OPEN_BOX + "tap delete_btn\nuntil mail_no_tips", {}, 1.5},
    {"MailDetailLayer", OPEN_BOX + "tap mail_1/mail_bg_image", {}, 1.2},
    {"MailDetailLayer.item", OPEN_BOX + "tap mail_2/mail_bg_image", {}, 1.2},
    {"MailDetailLayer.itemInfo",
     OPEN_BOX + "tap mail_2/mail_bg_image\nuntil MailDetailLayer\nwait 1\n"
                "tap attachment_bg",
     {},
     1},
    {"MailDetailLayer.plain", OPEN_BOX + "tap mail_3/mail_bg_image", {}, 1.2},
    {"MailDetailLayer.received",
     OPEN_BOX + "tap receive_btn\nuntil ReceiveRewardsLayer\nwait 1\nback\n"
                "gone ReceiveRewardsLayer\nwait 1\ntap mail_1/mail_bg_image",
     {},
     1.2},
};

}  // namespace qx::gallery
