// The rewarded adverts: the button in the bottom bar's overflow strip, the ladder untouched, two steps climbed with
// their balls lit, every step climbed with the day used up, and the rule picture.
#include "gallery/Gallery.h"

namespace qx::gallery {

namespace {

const std::string OPEN = "login\nset plugins.ads_result 4\ninclude common/more_strip.drive\ntap AdvertisingBtnLayer/btn\n"
                         "until AdvertisingLayer 5\nwait 1\n";
const std::string WATCH = "tap watch_btn\nuntil ReceiveRewardsLayer 5\nwait 1\ntap 100 100\n"
                          "gone ReceiveRewardsLayer 5\n";

std::string watched(int times) {
    std::string script = OPEN;
    for (int time = 0; time < times; ++time) script += WATCH;
    return script;
}

}  // namespace

const Entries ADVERTISING_ENTRIES{
    {"AdvertisingLayer", OPEN},
    {"AdvertisingLayer.Climbed", watched(2) + "wait 0.5\n"},
    {"AdvertisingLayer.Used", watched(5) + "wait 0.5\n"},
    {"AdvertisingLayer.Rule", OPEN + "tap rule_btn\nuntil rule_img\n"},
    {"AdvertisingBtnLayer", "login\ntap PluginMoreLayer/btn\nuntil AdvertisingBtnLayer/btn 5\nwait 0.5\n"},
};

}  // namespace qx::gallery
