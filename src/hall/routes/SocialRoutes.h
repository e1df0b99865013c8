// The screens and banners about friends, teams and broadcasts.
#pragma once

#include "engine/Route.h"

namespace qx {

struct RedPacketNotice;

struct ContactTeamInvitation {
    int inviteId = 0;
    std::string name;
    std::string customFaceId;
    int faceId = 0;
};

inline constexpr Route<const ContactTeamInvitation&> ROUTE_CONTACT_TEAM_INVITE_TIP{"ContactTeamInviteTipLayer"};
inline constexpr Route<const RedPacketNotice&> ROUTE_RED_PACKET_TIPS{"RedPacketTipsLayer"};

}  // namespace qx
