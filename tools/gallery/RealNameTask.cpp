// The real-name task: the dialog of an invited player who has yet to pass verification, with the bar's button
// wobbling behind it; its rules; and the dialog once the reward has been taken.
#include "gallery/Gallery.h"

namespace qx::gallery {

namespace {

const std::string OPEN = "set flags.channel_open true\nlogin\nuntil RealNameTaskBtnLayer/btn 5\n"
                         "tap RealNameTaskBtnLayer/btn\nuntil RealNameTaskLayer 5\nwait 0.5\n";

}  // namespace

const Entries REAL_NAME_TASK_ENTRIES{
    {"RealNameTaskLayer", OPEN},
    {"RealNameTaskHelpLayer", OPEN + "tap btn_help\nuntil RealNameTaskHelpLayer 3\n"},
    {"RealNameTaskLayer.received",
     OPEN + "tap btn_receive\nuntil CertificationLayer 5\ntap textfieldName\n"
            "type \"张三\"\ntap textfieldID\ntype \"11010519491231002X\"\n"
            "tap btnConfirm\nuntil ReceiveRewardsLayer 5\nback\ngone ReceiveRewardsLayer\n"},
};

}  // namespace qx::gallery
