// The surprise gift as its link opens it for a player who has paid little: the cheapest package and the recharge
// quest's reward; once the quest is complete, the collection in place of the purchase.
#include "gallery/Gallery.h"

namespace qx::gallery {

namespace {

const std::string OPEN = "url rodive://check_surprisedrecharge?\nuntil SurprisedRechargeLayer\n";

}  // namespace

const Entries SURPRISED_RECHARGE{
    {"SurprisedRechargeLayer", "login\n" + OPEN},
    {"SurprisedRechargeLayer.Complete", "login\n" + OPEN + "server quest 100480 1\nuntil btn_receive 5\n"},
};

}  // namespace qx::gallery
