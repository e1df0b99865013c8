// Keeps the lobby's copies of the friend team and of the two-player team in step with the server.
#include "hall/config/ConfigMgr.h"
#include "hall/controller/RoomEntry.h"
#include "hall/controller/relays/HostRelay.h"
#include "hall/routes/SocialRoutes.h"
#include "hall/tools/GameTreeHelper.h"
#include "hall/tools/PlazaTeamHelper.h"
#include "host/Myself.h"
#include "host/PlazaSession.h"

namespace qx {

using namespace HallEventType;

namespace {

using Members = std::vector<ContactTeamMember>;

// Replaces the whole copy. The values are positional, so their order must follow the fields of
// ContactTeam, and the count is the one received rather than the size of the list.
void onContactTeamInit(const Members& members, int teamId, int count, bool autoUp) {
    PlazaTeamHelper::contactTeam().contactTeam = {teamId, count, members, autoUp};
    theHallEventMgr->sendUiHandler(EVENT_RECEIVE_CONTACT_TEAM_INIT);
}

// A team id of 0 means the user has left. With team 5 stored, (0, false) clears members and count
// and sends the exit event, while (5, true) keeps the members and only changes the flag.
void onContactTeamStatusChanged(int teamId, bool autoUp) {
    ContactTeam& team = PlazaTeamHelper::contactTeam().contactTeam;
    if (teamId == 0) team = {};
    team.teamId = teamId;
    team.isAtAutoUp = autoUp;
    theHallEventMgr->sendUiHandler(teamId == 0 ? EVENT_EXIT_CONTACT_TEAM : EVENT_CONTACT_TEAM_STARTUS_CHANGED);
}

// Keeps no copy: the invitation lives in the arguments handed to the tip.
void onReceiveContactTeamInvite(int senderId, const std::string& name, const std::string& customFaceId, int faceId) {
    ROUTE_CONTACT_TEAM_INVITE_TIP.open(
        {.senderId = senderId, .name = name, .customFaceId = customFaceId, .faceId = faceId});
}

// The first entry is taken as the newcomer. The count is raised locally here, whereas a removal
// brings its own count.
void onContactTeamAddNewMember(const Members& joined) {
    if (joined.empty()) return;
    ContactTeam& team = PlazaTeamHelper::contactTeam().contactTeam;
    team.memberInfo.push_back(joined.front());
    ++team.memberCnt;
    theHallEventMgr->sendUiHandler(EVENT_CONTACT_TEAM_ADD_NEW_MEMBER, joined.front());
}

// Members are matched by id, so a member not in the list erases nothing. The received count and
// the event are applied all the same.
void onContactTeamRemoveMember(const Members& removed, int /*teamId*/, int count) {
    if (removed.empty()) return;
    const UserId memberId = removed.front().memberId;
    ContactTeam& team = PlazaTeamHelper::contactTeam().contactTeam;
    std::erase_if(team.memberInfo, [memberId](const ContactTeamMember& member) { return member.memberId == memberId; });
    team.memberCnt = count;
    theHallEventMgr->sendUiHandler(EVENT_CONTACT_TEAM_REMOVE_MEMBER, memberId);
}

// Asks the server for the stored team again; the reply comes back through onUserPlazaTeamInfo.
// Nothing is sent while the user is in no team.
void refreshPlazaTeam() {
    if (PlazaTeamHelper::isInPlazaTeam())
        thePlazaSession->SendUserPlazaTeamInfo(PlazaTeamHelper::team().plazaTeamInfo.teamId);
}

void onUserPlazaTeamCreate(PlazaTeamErrorCode result, const std::string& teamId) {
    if (result == PLAZA_TEAM_OPE_RES_SUCCESS) {
        // The new id must be stored before the refresh, which reads it back from the helper. On
        // failure the stored team stays as it was and the screens just get the result.
        PlazaTeamHelper::resetPlazaTeamInfo(teamId);
        refreshPlazaTeam();
    }
    theHallEventMgr->sendUiHandler(EVENT_USER_PLAZA_TEAM_CREATE, result, teamId);
}

// A refused acceptance is forgotten too, or the next declined invitation would count as accepted.
void onUserPlazaTeamInviteAnswer(PlazaTeamErrorCode result) {
    const auto accepted = std::exchange(PlazaTeamHelper::lasting().plazaTeamInviteAnswerTeamId, std::nullopt);
    if (accepted && result == PLAZA_TEAM_OPE_RES_SUCCESS) {
        // Uses the accepted id directly, because the helper does not hold this team yet and
        // refreshPlazaTeam would have nothing to go by.
        thePlazaSession->SendUserPlazaTeamInfo(*accepted);
        // Leaves a note for onUserPlazaTeamInfo, which opens the team page once the requested
        // details have arrived.
        PlazaTeamHelper::lasting().plazaTeamInviteAnswered = true;
    }
    theHallEventMgr->sendUiHandler(EVENT_USER_PLAZA_TEAM_INVITE_ANSWER, result);
}

// The event carries just the id. The stored team gains the new member later, when the refresh is
// answered.
void onUserPlazaTeamMemberJoin(UserId userId) {
    theHallEventMgr->sendUiHandler(EVENT_USER_PLAZA_TEAM_MEMBER_JOIN, userId);
    refreshPlazaTeam();
}

void onUserPlazaTeamMemberQuit(UserId userId) {
    theHallEventMgr->sendUiHandler(EVENT_USER_PLAZA_TEAM_MEMBER_QUIT, userId);
    // If the user is the one who quit, the team is forgotten before the refresh, which then finds
    // no team and sends nothing. In the other order it would ask about a team just left. For
    // another member the refresh fetches the reduced team.
    if (userId == theMyself->GetId()) PlazaTeamHelper::leftTeam();
    refreshPlazaTeam();
}

// The team is forgotten first, so screens that react to the event already find the user without
// one.
void onUserPlazaTeamDismiss() {
    PlazaTeamHelper::leftTeam();
    theHallEventMgr->sendUiHandler(EVENT_USER_PLAZA_TEAM_DISMISS);
}

void onUserPlazaTeamQuit(PlazaTeamErrorCode result) {
    PlazaTeamHelper::leftTeam();
    theHallEventMgr->sendUiHandler(EVENT_USER_PLAZA_TEAM_QUIT, result);
}

void onUserPlazaTeamMemberStatusChance(UserId userId, PlazaTeamUserStatus status) {
    PlazaTeamHelper::updateMemberStatus(userId, status);
    theHallEventMgr->sendUiHandler(EVENT_USER_PLAZA_TEAM_MEMBER_STATUS_CHANGE, userId, status);
}

// The room is looked up in the tree that GameTreeHelper holds, so the id resolves only after the
// game tree has been received. Entry starts before the screens are told.
void onUserPlazaTeamGotoRoom(int roomId) {
    theRoomEntry->QueryEnterRoom2(GameTreeHelper::findRoomNode(roomId));
    theHallEventMgr->sendUiHandler(EVENT_USER_PLAZA_TEAM_GO_TO_ROOM, roomId);
}

void onUserPlazaTeamInvitesInfo(const std::vector<PlazaTeamInvite>& invites) {
    PlazaTeamHelper::updatePlazaTeamInvites(invites);
    // Sends the helper's list rather than the received one, so the screens show what the update
    // kept.
    theHallEventMgr->sendUiHandler(EVENT_USER_PLAZA_TEAM_INVITES_INFO, PlazaTeamHelper::team().plazaTeamInvites);
}

// Stores the details first, because the steps below and the final event all work from the helper's
// state.
void onUserPlazaTeamInfo(const PlazaTeamInfo& info) {
    PlazaTeamHelper::updatePlazaTeamInfo(info);
    // Reads and clears the note in one step. The page opens for the first reply after an accepted
    // invitation, and not again for refreshes caused by members joining or quitting.
    if (std::exchange(PlazaTeamHelper::lasting().plazaTeamInviteAnswered, false))
        theHallEventMgr->sendUiHandler(EVENT_HALL_OPEN_PLAZA_TEAM, nullptr, theConfigMgr->GetGameId());
    // Judged on the details just stored. The info event still goes out afterwards, and the answer
    // to the quit request arrives separately in onUserPlazaTeamQuit.
    if (PlazaTeamHelper::shouldQuitPlazaTeam()) thePlazaSession->SendUserPlazaTeamQuit();
    theHallEventMgr->sendUiHandler(EVENT_USER_PLAZA_TEAM_INFO, PlazaTeamHelper::team().plazaTeamInfo);
}

}  // namespace

// Events registered with relay() change no stored team here. Those that do change one go through a
// handler, which keeps the copy and the screens in step.
void registTeamHandlers(const Owner* listener) {
    using Plaza = PlazaSession::EventType;
    const HostRelay plaza(*thePlazaSession, listener);
    plaza.on(Plaza::EVENT_USER_CONTACT_TEAM_INIT, onContactTeamInit);
    plaza.on(Plaza::EVENT_USER_CONTACT_TEAM_STATUS_CHANGED, onContactTeamStatusChanged);
    plaza.on(Plaza::EVENT_USER_CONTACT_TEAM_INVITE, onReceiveContactTeamInvite);
    plaza.on(Plaza::EVENT_USER_CONTACT_TEAM_ADD_MEMBER, onContactTeamAddNewMember);
    plaza.on(Plaza::EVENT_USER_CONTACT_TEAM_REMOVE_MEMBER, onContactTeamRemoveMember);

    plaza.on(Plaza::EVENT_USER_PLAZA_TEAM_CREATE, onUserPlazaTeamCreate);
    plaza.on(Plaza::EVENT_USER_PLAZA_TEAM_INVITE_ANSWER, onUserPlazaTeamInviteAnswer);
    plaza.on(Plaza::EVENT_USER_PLAZA_TEAM_INVITES_INFO, onUserPlazaTeamInvitesInfo);
    plaza.on(Plaza::EVENT_USER_PLAZA_TEAM_INFO, onUserPlazaTeamInfo);
    plaza.on(Plaza::EVENT_USER_PLAZA_TEAM_MEMBER_JOIN, onUserPlazaTeamMemberJoin);
    plaza.on(Plaza::EVENT_USER_PLAZA_TEAM_MEMBER_QUIT, onUserPlazaTeamMemberQuit);
    plaza.on(Plaza::EVENT_USER_PLAZA_TEAM_MEMBER_STATUS_CHANGE, onUserPlazaTeamMemberStatusChance);
    plaza.on(Plaza::EVENT_USER_PLAZA_TEAM_GO_TO_ROOM, onUserPlazaTeamGotoRoom);
    plaza.on(Plaza::EVENT_USER_PLAZA_TEAM_DISMISS, onUserPlazaTeamDismiss);
    plaza.on(Plaza::EVENT_USER_PLAZA_TEAM_QUIT, onUserPlazaTeamQuit);
    plaza.relay(Plaza::EVENT_USER_PLAZA_TEAM_INVITE, EVENT_USER_PLAZA_TEAM_INVITE);
    plaza.relay(Plaza::EVENT_USER_PLAZA_TEAM_CHOICE_ROOM, EVENT_USER_PLAZA_TEAM_CHOICE_ROOM);
    plaza.relay(Plaza::EVENT_USER_PLAZA_TEAM_KICKOUT, EVENT_USER_PLAZA_TEAM_KICKOUT);
    plaza.relay(Plaza::EVENT_USER_PLAZA_TEAM_KICKOUT_MEMBER, EVENT_USER_PLAZA_TEAM_KICKOUT_MEMBER);
}

}  // namespace qx
