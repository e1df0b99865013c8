// The month card: the shop of a player without a card, a mall card with today's return to take or taken, the legacy
// card, and the bar's button.
#include "gallery/Gallery.h"

namespace qx::gallery {

namespace {

// In a narrower window the button stands in the bottom bar's strip.
const std::string OPEN =
    "tap-if PluginMoreLayer/btn\nwait 0.5\ntap MonthCardBtnLayer/btn\nuntil MonthCardLayer\nwait 1\n";

}  // namespace

const Entries MONTH_CARD{
    {"MonthCardLayer", "login\n" + OPEN + "until monthcard_example\n"},
    {"MonthCardLayer.Receive", "login\nserver monthcard mall 2 3\n" + OPEN + "until receive_btn\n"},
    {"MonthCardLayer.Received",
     "login\nserver monthcard mall 1 6 today\nlogin again\n" + OPEN + "until received_text\n"},
    {"MonthCardLayer.Legacy", "login\nserver monthcard legacy 30690 12\n" + OPEN + "until receive_btn\n"},
};

}  // namespace qx::gallery
