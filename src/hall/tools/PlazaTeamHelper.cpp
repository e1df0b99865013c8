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

bool isValid(const PlazaTeamInvite& invite) { return invite.expireTime > theClock->now() + FIX_TIME; }

const UserGameInfo* gameInfoOf(UserId userId) {
    return theUserGameInfoMgr->FindUserGameInfo(userId, theConfigMgr->GetGameId());
}

}  // namespace

std::string getPlazaTeamError(int code) {
    const auto* known = std::ranges::find(ERROR_TEXTS, code, &std::pair<int, const char*>::first);
    return format("{}({})", known == std::end(ERROR_TEXTS) ? ClientString::STRING_PLAZA_TEAM_ERRCODE_M1 : known->second,
                  code);
}

void resetPlazaTeamInfo(std::string teamId) {
    theHallDataMgr->plazaTeamInfo.teamId = std::move(teamId);
    theHallDataMgr->_willQuitDelay = false;
}

void updatePlazaTeamInfo(const PlazaTeamInfo& info) { theHallDataMgr->plazaTeamInfo = info; }

void updateMemberStatus(UserId userId, PlazaTeamUserStatus status) {
    for (PlazaTeamMember& member : theHallDataMgr->plazaTeamInfo.members)
        if (member.userId == userId) member.status = status;
}

void leftTeam() {
    theHallDataMgr->_lastPlazaTeamInfo = std::exchange(theHallDataMgr->plazaTeamInfo, {});
    theHallDataMgr->_willQuitDelay = false;
}

bool isInPlazaTeam() { return !theHallDataMgr->plazaTeamInfo.teamId.empty(); }

bool isCaptain(UserId userId) {
    const PlazaTeamInfo& team = isInPlazaTeam() ? theHallDataMgr->plazaTeamInfo : theHallDataMgr->_lastPlazaTeamInfo;
    return team.captainId != 0 && team.captainId == userId;
}

Money getMemberWealth(UserId userId) {
    if (userId == theMyself->GetId()) return theMyself->GetWealth();
    const auto& members = theHallDataMgr->plazaTeamInfo.members;
    const auto member = std::ranges::find(members, userId, &PlazaTeamMember::userId);
    return member == members.end() ? 0 : member->wealth;
}

std::optional<Money> getMemberScore(UserId userId) {
    if (const UserGameInfo* info = gameInfoOf(userId)) return info->GetScore();
    return {};
}

void requestGameProfile(UserId userId) {
    const bool isFirstRequest = theHallDataMgr->userCache._plazaTeamRequestingMap.insert(userId).second;
    if (isFirstRequest && !gameInfoOf(userId)) theHallEventMgr->queryGameProfile(userId);
}

void updatePlazaTeamInvites(const std::vector<PlazaTeamInvite>& invites) {
    auto& pending = theHallDataMgr->plazaTeamInvites;
    for (const PlazaTeamInvite& invite : invites) {
        const auto earlier = std::ranges::find(pending, invite.teamId, &PlazaTeamInvite::teamId);
        if (earlier == pending.end())
            pending.push_back(invite);
        else
            *earlier = invite;
    }
}

bool hasInvitaion() { return std::ranges::any_of(theHallDataMgr->plazaTeamInvites, isValid); }

std::optional<PlazaTeamInvite> popInvitation() {
    auto& pending = theHallDataMgr->plazaTeamInvites;
    std::erase_if(pending, std::not_fn(isValid));
    if (pending.empty()) return {};
    const PlazaTeamInvite first = pending.front();
    pending.erase(pending.begin());
    return first;
}

void tryQuitPlazaTeam() { theHallDataMgr->_willQuitDelay = true; }

bool shouldQuitPlazaTeam() { return theHallDataMgr->_willQuitDelay; }

}  // namespace qx::PlazaTeamHelper
