// The screens and banners about friends, teams and broadcasts.
#pragma once

#include "engine/Route.h"
#include "host/Codes.h"

namespace qx {

struct RedPacketNotice;

// A friend's invitation into his friend team, and how long its banner rests on the screen.
struct ContactTeamInvitation {
    UserId senderId = 0;
    std::string name;
    std::string customFaceId;
    int faceId = 0;
    double seconds = 10;
};

// One player as his card shows him, from whichever record the opener holds.
struct PlayerCard {
    UserId userId = 0;
    std::string nickname;
    std::string customFaceId;
    int faceId = 0;
    std::string motto;  // his signature, or the text that an applicant sent
};

// The player card; the callback, if any, runs just before the card sends a friend request.
inline constexpr Route<const PlayerCard&, Callback<>> ROUTE_USER_CARD{"layerUserInfo"};
// The greeting of the friends page's first opening on the device.
inline constexpr Route<> ROUTE_FIRST_RECOMMEND{"layerFirstRecommend"};
// The friend team's help, its invitation of friends and recommended players, and the question before leaving it.
inline constexpr Route<> ROUTE_CONTACT_TEAM_RULE{"ContactTeamRuleLayer"};
inline constexpr Route<> ROUTE_CONTACT_TEAM_INVITE{"ContactTeamInviteLayer"};
inline constexpr Route<> ROUTE_CONTACT_TEAM_EXIT{"ContactTeamExitTipLayer"};
inline constexpr Route<const ContactTeamInvitation&> ROUTE_CONTACT_TEAM_INVITE_TIP{"ContactTeamInviteTipLayer"};
inline constexpr Route<const RedPacketNotice&> ROUTE_RED_PACKET_TIPS{"RedPacketTipsLayer"};
// The rank lists, which no screen of the lobby offers.
inline constexpr Route<> ROUTE_RANK_LIST{"RankListLayer"};

}  // namespace qx
