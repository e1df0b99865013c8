// The cross-promotion, for a player with twelve rounds behind him: the button in the bottom bar's overflow strip, the
// list of the three games, each game's dialog, one whose quest is complete and waits to be claimed, and the run that
// pops up after a table.
#include "gallery/Gallery.h"

namespace qx::gallery {

namespace {

const std::string PLAYED = "login\nserver rounds won 12 202\nlogin again\nwait 1.5\ninclude "
                           "common/more_strip.drive\nuntil PromotionGameBtnLayer/btn 5\n";
const std::string LIST = PLAYED + "tap PromotionGameBtnLayer/btn\nuntil PromotionGameListLayer 5\nwait 0.5\n";

std::string game(int nth, const std::string& dialog) {
    return LIST + "tap example#" + std::to_string(nth) + "\nuntil " + dialog + " 5\nwait 0.5\n";
}

}  // namespace

const Entries PROMOTION_GAME_ENTRIES{
    {"PromotionGameBtnLayer", PLAYED},
    {"PromotionGameListLayer", LIST},
    {"PromotionGameMerrowickLayer", game(1, "PromotionGameMerrowickLayer")},
    {"PromotionGamePellastryLayer", game(2, "PromotionGamePellastryLayer")},
    {"PromotionGameTorvaneLayer", game(3, "PromotionGameTorvaneLayer")},
    {"PromotionGameMerrowickLayer.Complete",
     "login\nserver rounds won 12 202\nserver quest 130531 1\nlogin again\nwait 1.5\ninclude common/more_strip.drive\n"
     "tap PromotionGameBtnLayer/btn\nuntil PromotionGameListLayer 5\ntap example#1\n"
     "until PromotionGameMerrowickLayer/receive_btn 5\nwait 0.5\n"},
    {"PromotionGameLayer.PopUp",
     "login\nserver rounds won 12 202\nserver item 23017 0\nurl rodive://goto_room?roomid=1011\nuntil GameScene 10\n"
     "tap menu_btn\ntap quit_btn\ntap-if left_btn\nuntil PromotionGameMerrowickLayer 10\nwait 0.5\n"},
};

}  // namespace qx::gallery
