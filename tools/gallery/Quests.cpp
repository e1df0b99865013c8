// The table's quests: the panel with a quest under way and with a claimable one, its rewards floating up, the red pack and the leave
// reminder.
#include "gallery/Gallery.h"

namespace qx::gallery {

namespace {

std::string seated() {
    return "login\nserver wealth 19999\nurl rodive://goto_room?roomid=1011\nuntil GameScene 10\n"
           "until player_1_layout 30\nwait 1\n";
}

// The day's login quest is done at every login: it is claimed in the lobby first, so that the table's panel shows the
// quests that the entry set up.
std::string loginClaimed(const std::string& quests) {
    return "login\n" + quests +
           "wait 1\ntap TaskBtnLayer/btn\nuntil quest_901 5\ntap quest_901/item_get_reward\nuntil ReceiveRewardsLayer 5\n"
           "back\ngone ReceiveRewardsLayer\nback\ngone TaskLayer\n" +
           seated().substr(6);
}

// Two rounds of three played: the first quest is under way.
std::string underWay() { return loginClaimed("server quest 920 2\n"); }

// Three rounds played and one won.
std::string claimable() { return loginClaimed("server quest 923 1\nserver quest 920 3\n") + "until Img_ok 10\n"; }

}  // namespace

const Entries QUESTS{
    {"TaskProgressNode", underWay()},
    {"TaskProgressNode.Claimable", claimable()},
    {"TaskProgressNode.Expanded", claimable() + "tap touch_layer\nwait 0.3\n"},
    {"TaskProgressNode.Rewards", claimable() + "tap imgClickArea\nwait 0.6\n", {}, 0.1},
    {"TaskProgressNode.RedPack",
     "login\nserver quest 950 20\n" + seated().substr(6) + "tap btn_task\nuntil imgRedPackClickArea 10\n"},
    {"ReminderLayer", seated() + "tap menu_btn\ntap quit_btn\nuntil reminder_img 10\n"},
    {"ReminderLayer.Banner",
     "login\nserver rounds won 10 202\n" + seated().substr(6) + "tap menu_btn\ntap quit_btn\nuntil click_area 10\n"},
};

}  // namespace qx::gallery
