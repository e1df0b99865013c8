// The two-seat team's page alone and with a partner, the friend invite panel, and an invitation into a team.
#include "gallery/Gallery.h"
#include "hall/routes/SocialRoutes.h"

namespace qx::gallery {

namespace {

// The team page of the more-games board, for a player of 3000 eggs with two friends, one of them in a game.
constexpr const char* TEAM_PAGE = "login\nserver wealth 3000\nserver friend 0\nserver friend 1\nserver friend 3\n"
                                  "wait 1\ntap panel_3/btn_more\nwait 2\ntap list_example#2/sub_btn_0\nwait 2\n"
                                  "tap list_example#4/main_btn\nwait 3";

std::string then(const char* taps) { return std::string(TEAM_PAGE) + taps; }

}  // namespace

const Entries TEAM_ENTRIES{
    {"HallPlazaTeamLayer", TEAM_PAGE},
    {"HallPlazaTeamLayer.partner", then("\ntap img_player_2/btn_add\nwait 1\ntap HallFriendInviteLayer/btn_invite\n"
                                        "wait 2")},
    {"HallPlazaTeamLayer.kicked", then("\ntap img_player_2/btn_add\nwait 1\ntap HallFriendInviteLayer/btn_invite\n"
                                       "wait 2\ntap img_player_2/btn_kick"),
     {}, 0.5},
    {"HallFriendInviteLayer", then("\ntap img_player_2/btn_add\nwait 1")},
    {"HallFriendInviteLayer.noFriend", "login\nserver wealth 3000\nwait 1\ntap panel_3/btn_more\nwait 2\n"
                                       "tap list_example#2/sub_btn_0\nwait 2\ntap list_example#4/main_btn\nwait 3\n"
                                       "tap img_player_2/btn_add\nwait 1"},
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
