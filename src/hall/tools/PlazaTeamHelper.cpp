/*
 * Keeps the lobby's team state in records that last for a login or for the whole run, and answers
 * questions from them. Leaving a team moves its information from the login's record to the lasting
 * one, where isCaptain can still find it. A wish to quit is just a flag here: tryQuitPlazaTeam
 * sets it, shouldQuitPlazaTeam reports it, and both resetPlazaTeamInfo and leftTeam clear it.
 */
#include "hall/tools/PlazaTeamHelper.h"

#include "base/Text.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "host/Myself.h"

namespace qx::PlazaTeamHelper {

namespace {

constexpr std::pair<int, const char*> ERROR_TEXTS[] = {
    {PLAZA_TEAM_OPE_RES_IN_TEAM, ClientString::STRING_PLAZA_TEAM_ERRCODE_1},
    {PLAZA_TEAM_OPE_RES_FULL, ClientString::STRING_PLAZA_TEAM_ERRCODE_2},
    {PLAZA_TEAM_OPE_RES_INVITE_EXPIRE, ClientString::STRING_PLAZA_TEAM_ERRCODE_3},
    {PLAZA_TEAM_OPE_RES_CTRL_FAIL, ClientString::STRING_PLAZA_TEAM_ERRCODE_4},
};

// The comparison is strict: at time 1000 an invitation that expires at 1090 is refused, and one
// that expires at 1091 is valid.
bool isValid(const PlazaTeamInvite& invite) { return invite.expireTime > theClock->now() + FIX_TIME; }

const UserGameInfo* gameInfoOf(UserId userId) {
    return theUserGameInfoMgr->FindUserGameInfo(userId, theConfigMgr->GetGameId());
}

}  // namespace

PlazaTeamRecord& team() { return theHallDataMgr->perLogin<PlazaTeamRecord>(); }

PlazaTeamRunRecord& lasting() { return theHallDataMgr->perRun<PlazaTeamRunRecord>(); }

ContactTeamRecord& contactTeam() { return theHallDataMgr->perRun<ContactTeamRecord>(); }

std::string getPlazaTeamError(int code) {
    // A code missing from the table gets the general text, and the number is appended in either
    // case.
    const auto* known = std::ranges::find(ERROR_TEXTS, code, &std::pair<int, const char*>::first);
    return format("{}({})", known == std::end(ERROR_TEXTS) ? ClientString::STRING_PLAZA_TEAM_ERRCODE_M1 : known->second,
                  code);
}

void resetPlazaTeamInfo(std::string teamId) {
    // Only the id changes; members and captain stay as they were until updatePlazaTeamInfo
    // replaces the whole.
    team().plazaTeamInfo.teamId = std::move(teamId);
    lasting()._willQuitDelay = false;
}

void updatePlazaTeamInfo(const PlazaTeamInfo& info) { team().plazaTeamInfo = info; }

void updateMemberStatus(UserId userId, PlazaTeamUserStatus status) {
    for (PlazaTeamMember& member : team().plazaTeamInfo.members)
        if (member.userId == userId) member.status = status;
}

void leftTeam() {
    // The exchange leaves an empty team id behind, which is what makes isInPlazaTeam answer false.
    lasting()._lastPlazaTeamInfo = std::exchange(team().plazaTeamInfo, {});
    lasting()._willQuitDelay = false;
}

bool isInPlazaTeam() { return !team().plazaTeamInfo.teamId.empty(); }

bool isCaptain(UserId userId) {
    const PlazaTeamInfo& info = isInPlazaTeam() ? team().plazaTeamInfo : lasting()._lastPlazaTeamInfo;
    // A captainId of 0 means that no captain is known, so a user id of 0 doesn't match it.
    return info.captainId != 0 && info.captainId == userId;
}

Money getMemberWealth(UserId userId) {
    // The user's own wealth comes from his own record rather than from the team's copy; for
    // others, a user outside the team yields 0.
    if (userId == theMyself->GetId()) return theMyself->GetWealth();
    const auto& members = team().plazaTeamInfo.members;
    const auto member = std::ranges::find(members, userId, &PlazaTeamMember::userId);
    return member == members.end() ? 0 : member->wealth;
}

std::optional<Money> getMemberScore(UserId userId) {
    if (const UserGameInfo* info = gameInfoOf(userId)) return info->GetScore();
    return {};
}

void requestGameProfile(UserId userId) {
    // The user is marked even when his profile is already present, so no query follows later in
    // this login either.
    const bool isFirstRequest = team()._plazaTeamRequestingMap.insert(userId).second;
    if (isFirstRequest && !gameInfoOf(userId)) theHallEventMgr->queryGameProfile(userId);
}

void updatePlazaTeamInvites(const std::vector<PlazaTeamInvite>& invites) {
    auto& pending = team().plazaTeamInvites;
    for (const PlazaTeamInvite& invite : invites) {
        const auto earlier = std::ranges::find(pending, invite.teamId, &PlazaTeamInvite::teamId);
        if (earlier == pending.end())
            pending.push_back(invite);
        else
            *earlier = invite;
    }
}

bool hasInvitaion() { return std::ranges::any_of(team().plazaTeamInvites, isValid); }

std::optional<PlazaTeamInvite> popInvitation() {
    auto& pending = team().plazaTeamInvites;
    std::erase_if(pending, std::not_fn(isValid));
    if (pending.empty()) return {};
    const PlazaTeamInvite first = pending.front();
    pending.erase(pending.begin());
    return first;
}

void tryQuitPlazaTeam() { lasting()._willQuitDelay = true; }

bool shouldQuitPlazaTeam() { return lasting()._willQuitDelay; }

}  // namespace qx::PlazaTeamHelper
