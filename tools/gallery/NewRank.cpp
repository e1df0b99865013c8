// The month's ranking: the widget beside the lobby's left bar with its three heads, the list slid in with the user
// off it, a player's card with the friend request, and the user's own card, on the list after a month of winning.
#include "gallery/Gallery.h"

namespace qx::gallery {

namespace {

const std::string LIST = "login\nserver month players 20\nwait 1\ntap NewRankBtnLayer\nuntil rank_panel 5\nwait 1\n";

}  // namespace

const Entries NEW_RANK_ENTRIES{
    {"NewRankBtnLayer", "login\nuntil NewRankBtnLayer 5\nwait 1\n"},
    {"NewRankLayer", LIST},
    {"NewRankLayer.Card", LIST + "tap rank_panel/example#2\nuntil userInfo_bg 5\n"},
    {"NewRankLayer.Mine", "login\nserver rounds won 3 202 40000\nrestart\nlogin again\nwait 1\ntap NewRankBtnLayer\n"
                          "until rank_panel 5\nwait 1\n"},
};

}  // namespace qx::gallery
