// The task centre on each of its tabs, with the liveness bar part full and a box's rewards shown.
#include "gallery/Gallery.h"
#include "hall/routes/PopUpRoutes.h"

namespace qx::gallery {

namespace {

// One daily quest to claim, some under way, one claimed, and 60 liveness points: two boxes waiting.
constexpr const char* BUSY_DAY = "login\nserver quest 920 3\nserver quest 923 1\nserver quest 921 5\n"
                                 "server quest 926 4\nserver activity 60\nwait 1\ntap TaskBtnLayer/btn\n"
                                 "until quest_923\ntap quest_923/item_get_reward\nuntil ReceiveRewardsLayer\nback\n"
                                 "gone ReceiveRewardsLayer\nwait 1";

void openTasks(Driver&) { ROUTE_TASK.open(); }

}  // namespace

const Entries TASK_CENTRE_ENTRIES{
    {"TaskLayer", BUSY_DAY, {}, 2},
    {"TaskLayer.fresh", "login", openTasks, 2},
    {"TaskLayer.aristocrat", std::string(BUSY_DAY) + "\ntap \"会员任务\"", {}, 1},
    {"TaskLayer.growth",
     "login\nserver quest 950 12\nserver quest 952 1\nwait 1\ntap TaskBtnLayer/btn\nwait 1.5\n"
     "tap \"成长任务\"",
     {},
     1},
    {"TaskLayer.team", "login",
     [](Driver& app) {
         openTasks(app);
         app.run("wait 1.5\ntap \"组队任务\"");
     },
     1},
    {"TaskLayer.teamMatching", "login",
     [](Driver& app) {
         openTasks(app);
         app.run("wait 1.5\ntap \"组队任务\"\nwait 0.5\ntap panel_zudui");
     },
     0.5},
    {"TaskLayer.teamFull",
     "login\nserver friend 0\nserver push friend-team-member joins 0\nserver push friend-team-member joins 1\nserver "
     "quest 1331 2\n"
     "wait 1",
     [](Driver& app) {
         openTasks(app);
         app.run("wait 1.5\ntap \"组队任务\"\nwait 1");
     },
     1},
    // The week's first box waits to be opened, the second is on its way.
    {"TaskLayer.weeklyBoxes", "login\nserver quest 1341 10\nserver quest 1342 12\nwait 1",
     [](Driver& app) {
         openTasks(app);
         app.run("wait 1.5\ntap \"组队任务\"\nwait 1");
     },
     1},
    {"TaskLayer.boxTip", std::string(BUSY_DAY) + "\ntap box_btn_4", {}, 1},
    // A claim that the server fails: its toast hanging from the top edge over the page.
    {"TaskLayer.claimFailed",
     "login\nserver quest 920 3\nserver quest 921 5\nserver activity 60\nwait 1\ntap TaskBtnLayer/btn\n"
     "until quest_920\nserver web fail\ntap quest_920/item_get_reward\nuntil ToastLayer 5",
     {},
     1},
};

}  // namespace qx::gallery
