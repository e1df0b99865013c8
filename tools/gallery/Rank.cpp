// The rank lists, which no screen of the lobby offers: the activity page with the player on it, the score page of
// the day after a few rounds, a page with nothing to show, and the signature being edited.
#include "gallery/Gallery.h"

namespace qx::gallery {

namespace {

const std::string RANKED =
    "login\nserver activity 120\nserver rounds won 3 202\nwait 1\nopen RankListLayer\nuntil rank_5 5\n";

}  // namespace

const Entries RANK_ENTRIES{
    {"RankListLayer", RANKED + "wait 1", {}, 1},
    {"RankListLayer.score", RANKED + "tap score_list_label\nuntil day_score_list/rank_5 5", {}, 1},
    {"RankListLayer.empty", "login\nwait 1\nserver web fail\nopen RankListLayer\nuntil tip_text 5", {}, 2.5},
    {"RankEditProclaimLayer", RANKED + "tap change_proclaim_btn\nuntil edit_field 5", {}, 1},
};

}  // namespace qx::gallery
