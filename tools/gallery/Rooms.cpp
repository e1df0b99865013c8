// The screens between the choice of a room and its table: the password prompt and the table list with its views.
#include "gallery/Gallery.h"
#include "hall/core/MatchRoomDaemon.h"
#include "hall/routes/MatchRoutes.h"
#include "hall/ui/room/TableMainLayer.h"
#include "host/ObjectMgr.h"

namespace qx::gallery {

namespace {

const std::string TABLE_LIST =
    "login\nserver wealth 20000\nurl rodive://goto_room?roomid=1201\nuntil TableMainLayer 15\n";
const std::string LOCKED = "login\nurl rodive://goto_room?roomid=1202\nuntil RoomPwdLayer 15\n";

constexpr int TIMED_MATCH = 1301;

// The daemon of the match room, which logs in and opens the match's info dialog.
MatchRoomDaemon* signUp(int roomId) {
    MatchRoomDaemon* daemon = theMatchRoomDaemons->addMatchRoomDaemon(theObjectMgr->GetRoom(roomId));
    if (!daemon) return nullptr;
    daemon->setMatchName(daemon->getRoomInfo()->GetName());
    daemon->signMatch();
    return daemon;
}

}  // namespace

const Entries ROOMS{
    // In the sub-lobby, on whose board the page lies.
    {"HallMatchLayer", "login\ntap panel_3/btn_game\nuntil match_list\n", {}, 1.5},
    // Taking sign-ups, with a gold 报名; before the sign-up opens the button is greyed and answers no press.
    {"MatchInfoLayer", "login\nserver match next 1301\n", [](Driver&) { signUp(TIMED_MATCH); }, 1.5},
    {"MatchInfoLayer.Closed", "login", [](Driver&) { signUp(TIMED_MATCH); }, 1.5},
    {"MatchInfoLayer.Details", "login",
     [](Driver& app) {
         signUp(TIMED_MATCH);
         app.run("until MatchInfoLayer\nwait 1\ntap info_tab_btn\n");
     }},
    {"MatchPrepareLayer", "login",
     [](Driver& app) {
         MatchRoomDaemon* daemon = signUp(TIMED_MATCH);
         app.run("until MatchInfoLayer\ntap close_btn\ngone MatchInfoLayer\n");
         ROUTE_MATCH_PREPARE.open(*daemon);
     },
     1.5},
    {"MatchTimerLayer", "login",
     [](Driver& app) {
         MatchRoomDaemon* daemon = signUp(TIMED_MATCH);
         app.run("until MatchInfoLayer\ntap close_btn\ngone MatchInfoLayer\n");
         daemon->setMatchTimerName();
         daemon->addMatchTimer();
     }},
    {"RoomPwdLayer", LOCKED},
    {"RoomPwdLayer.Wrong", LOCKED + "tap pwd_field\ntype \"1\"\ntap login_btn\nuntil \"密码错误，请重新输入\"\n"},
    {"TableMainLayer", TABLE_LIST},
    {"TableMainLayer.Found", TABLE_LIST + "tap find_btn\ntap key_1\ntap key_6\ntap search_btn\n", {}, 1.2},
    {"TableFindLayer", TABLE_LIST + "tap find_btn\ntap key_1\ntap key_6\n"},
    // The regular at the left of the first table.
    {"TableChairInfoLayer", TABLE_LIST,
     [](Driver&) { static_cast<TableMainLayer*>(Driver::find("TableMainLayer"))->onSeatClicked(0, 3); }},
};

}  // namespace qx::gallery
