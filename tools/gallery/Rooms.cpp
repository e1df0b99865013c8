// The screens between the choice of a room and its table: the password prompt and the table list with its views.
#include "gallery/Gallery.h"
#include "hall/ui/room/TableMainLayer.h"

namespace qx::gallery {

namespace {

const std::string TABLE_LIST = "login\nserver wealth 20000\nurl rodive://goto_room?roomid=1201\nuntil TableMainLayer 15\n";
const std::string LOCKED = "login\nurl rodive://goto_room?roomid=1202\nuntil RoomPwdLayer 15\n";

}  // namespace

const Entries ROOMS{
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
