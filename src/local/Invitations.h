// The invite-friends campaign: a user who joins it gets a code of six characters and a first gift of phone-credit
// tickets; a new user binds the code of the friend who invited him, once and within a day of registering, and both
// are paid in tickets. Joining and binding are each one transaction of the ledger with the gifts they pay.
#pragma once

#include "base/Clock.h"
#include "base/Owner.h"
#include "base/Singleton.h"
#include "host/Items.h"

#include <optional>
#include <string>
#include <vector>

namespace qx::local {

struct InviteCampaign {
    int id = 0;
    int ticketItem = 0;   // the phone-credit ticket, 0.1 yuan a piece
    int joinGift = 0;     // tickets, to the user who joins
    int bindGift = 0;     // to the user who binds a code
    int inviterGift = 0;  // to the owner of the code
};

struct Invitee {
    UserId id = 0;
    std::string nickname;
    int faceId = 1;
};

enum class InviteResult {
    Done,
    UnknownCampaign,
    NotJoined,
    AlreadyJoined,
    UnknownCode,
    OwnCode,
    AlreadyBound,
    TooLate,
    Failed
};

class Invitations : public Owner {
public:
    static constexpr std::size_t CODE_LENGTH = 6;
    // A code may be bound so long after registering.
    static constexpr UnixTime BIND_HOURS = 24;

    Invitations();

    // The one campaign that is running; the requests that name none mean it.
    const InviteCampaign& campaign() const { return _campaign; }
    // Null for any other id.
    const InviteCampaign* campaign(int campaignId) const;

    std::optional<std::string> codeOf(UserId userId, int campaignId);
    // Those who bound his code, the first first.
    std::vector<Invitee> invitees(UserId userId, int campaignId);

    InviteResult join(UserId userId, int campaignId, std::string& code);
    // Whether he may still bind a friend's code.
    InviteResult mayBind(UserId userId, int campaignId);
    InviteResult bind(UserId userId, int campaignId, const std::string& code);

    static std::string refusalText(InviteResult result);

private:
    std::string newCode();

    InviteCampaign _campaign;
};

inline Singleton<Invitations> theInvitations;

}  // namespace qx::local
