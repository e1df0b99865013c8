// The maker's other apps, with the apps-list switch on: the button in the bottom bar's overflow strip, the dialog on
// its first app, a coming-soon app chosen, and a channel that lists none.
#include "gallery/Gallery.h"

namespace qx::gallery {

namespace {

const std::string SWITCHED_ON = "set switches.guide_flow true\nlogin\ninclude common/more_strip.drive\n";
const std::string OPEN = SWITCHED_ON + "tap GuideFlowBtnLayer/btn\nuntil GuideFlowLayer 5\nwait 1\n";

}  // namespace

const Entries GUIDE_FLOW_ENTRIES{
    {"GuideFlowBtnLayer", SWITCHED_ON + "until GuideFlowBtnLayer/btn 5\nwait 0.5\n"},
    {"GuideFlowLayer", OPEN},
    {"GuideFlowLayer.ComingSoon", OPEN + "tap example#4\nwait 0.5\n"},
    {"GuideFlowLayer.NoApps", "set app.channel XiaoMi\n" + OPEN},
};

}  // namespace qx::gallery
