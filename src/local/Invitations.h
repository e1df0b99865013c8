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

// Tickets paid once a user's code has been bound by so many friends.
struct InviteAwardLevel {
    int level = 0;
    int invitees = 0;
    int tickets = 0;
};

struct InviteCampaign {
    int id = 0;
    int ticketItem = 0;   // the phone-credit ticket, 0.1 yuan a piece
    int joinGift = 0;     // tickets, to the user who joins
    int bindGift = 0;     // to the user who binds a code
    int inviterGift = 0;  // to the owner of the code
    std::vector<InviteAwardLevel> awards;
};

// One payment of tickets that the campaign made a user, for his log.
struct InviteLogEntry {
    enum class Kind { Join, Bind, Invite, Award };
    Kind kind = Kind::Join;
    int tickets = 0;
    UnixTime time = 0;
    std::string nickname;  // the friend who bound his code
    int level = 0;         // the award's level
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
    UnknownLevel,
    LevelNotReached,
    AlreadyAwarded,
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
    // What the campaign paid him, the newest first.
    std::vector<InviteLogEntry> log(UserId userId, int campaignId);
    // Pays the award of that level, or with level 0 of every level reached and not yet paid, in one transaction; the
    // levels paid.
    InviteResult award(UserId userId, int campaignId, int level, std::vector<int>& paid);

    static std::string refusalText(InviteResult result);

private:
    std::string newCode();

    InviteCampaign _campaign;
};

inline Singleton<Invitations> theInvitations;

}  // namespace qx::local
