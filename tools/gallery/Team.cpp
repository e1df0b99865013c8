// The two-seat team's page alone and with a partner, the friend invite panel, and an invitation into a team.
#include "gallery/Gallery.h"
#include "hall/routes/SocialRoutes.h"

namespace qx::gallery {

namespace {

// From the lobby to the team page of the more-games board. Where the board's row is wider than the window, the
// team's entry, its last, lies beyond the window's edge until the row is dragged.
constexpr const char* TO_TEAM_PAGE = "tap panel_3/btn_more\nwait 2\ntap list_example#2/sub_btn_0\nwait 2\n"
                                     "drag 900 400 150 400 0.3\nwait 1.5\ntap list_example#4/main_btn\nwait 3";

// The team page, for a player of 3000 eggs with two friends, one of them in a game.
const std::string TEAM_PAGE = std::string("login\nserver wealth 3000\nserver friend 0\nserver friend 1\n"
                                          "server friend 3\nwait 1\n") + TO_TEAM_PAGE;

std::string then(const char* taps) { return TEAM_PAGE + taps; }

}  // namespace

const Entries TEAM_ENTRIES{
    {"HallPlazaTeamLayer", TEAM_PAGE},
    {"HallPlazaTeamLayer.partner", then("\ntap img_player_2/btn_add\nwait 1\ntap HallFriendInviteLayer/btn_invite\n"
                                        "wait 2")},
    {"HallPlazaTeamLayer.kicked", then("\ntap img_player_2/btn_add\nwait 1\ntap HallFriendInviteLayer/btn_invite\n"
                                       "wait 2\ntap img_player_2/btn_kick"),
     {}, 0.5},
    {"HallFriendInviteLayer", then("\ntap img_player_2/btn_add\nwait 1")},
    {"HallFriendInviteLayer.noFriend",
     std::string("login\nserver wealth 3000\nwait 1\n") + TO_TEAM_PAGE + "\ntap img_player_2/btn_add\nwait 1"},
    {"ContactTeamRuleLayer", "login", [](Driver&) { ROUTE_CONTACT_TEAM_RULE.open(); }},
    {"ContactTeamInviteLayer", "login\nserver friend 0\nserver friend 1\nserver friend 2\nwait 1",
     [](Driver&) { ROUTE_CONTACT_TEAM_INVITE.open(); }, 1.5},
    {"ContactTeamInviteLayer.noneOnline", "login", [](Driver&) { ROUTE_CONTACT_TEAM_INVITE.open(); }, 1.5},
    {"ContactTeamExitTipLayer", "login\nserver push friend-team-invite 0\nwait 1\ntap btn_yes\nwait 1",
     [](Driver&) { ROUTE_CONTACT_TEAM_EXIT.open(); }},
    {"ContactTeamInviteTipLayer", "login\nserver push friend-team-invite 1\nwait 1.5"},
    {"PlazaTeamInvitaionLayer", "login\nserver wealth 3000\nwait 1\nserver push team-invite 2\nwait 2"},
};

}  // namespace qx::gallery
