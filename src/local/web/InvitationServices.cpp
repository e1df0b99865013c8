// The invite-friends campaign: the user's own code and those who bound it, joining, binding a friend's code or asking
// whether he still may, the log of the tickets that the campaign paid him, and the awards for friends enough. Requests
// that name no campaign mean the running one.
#include "base/Text.h"
#include "local/Invitations.h"
#include "local/web/Endpoints.h"

namespace qx::local::web {

namespace {

constexpr int NOT_JOINED = 1409004;
constexpr int ALREADY_JOINED = 1409005;

// The query is looked at before the form field, and only when both are empty does the running
// campaign stand in. Text that is no number becomes 0 instead, so a garbled id is not taken for a
// request that names no campaign.
int campaignOf(const MicroCall& call) {
    std::string named = call.query("invite_scheme_id");
    if (named.empty()) named = call.field("invite_scheme_id");
    if (named.empty()) return theInvitations->campaign().id;
    return text::toInt(named).value_or(0);
}

// Two results have codes of their own, by which a client can tell them apart; the rest share
// code::REFUSED and differ in their text alone. Done must not come here: the callers test for it
// first.
MicroAnswer refused(InviteResult result) {
    const int code = result == InviteResult::NotJoined       ? NOT_JOINED
                     : result == InviteResult::AlreadyJoined ? ALREADY_JOINED
                                                             : code::REFUSED;
    return refusal(code, Invitations::refusalText(result));
}

MicroAnswer info(MicroCall& call) {
    const int campaignId = campaignOf(call);
    if (!theInvitations->campaign(campaignId)) return refused(InviteResult::UnknownCampaign);
    const auto code = theInvitations->codeOf(call.userId, campaignId);
    // An unknown campaign has been refused above, so this refusal speaks of a known one that the
    // user has no code for.
    if (!code) return refused(InviteResult::NotJoined);
    Json invitees = Json::array();
    for (const Invitee& one : theInvitations->invitees(call.userId, campaignId))
        invitees.push(Json::object({{"invitee_id", one.id}, {"nickname", one.nickname}, {"face_id", one.faceId}}));
    return answer(Json::object({{"invite_code", *code}, {"user_invitees", invitees}}));
}

MicroAnswer join(MicroCall& call) {
    std::string code;
    // The code comes back through the last argument, which is read only once the result is Done.
    const InviteResult result = theInvitations->join(call.userId, campaignOf(call), code);
    if (result != InviteResult::Done) return refused(result);
    return answer(Json(code));
}

MicroAnswer bind(MicroCall& call) {
    const int campaignId = campaignOf(call);
    // The action header makes two requests of one route: with "check" mayBind is asked and
    // share_code is not read, otherwise the code is bound. Both give the same empty answer on
    // success.
    const InviteResult result = call.request.header("action") == "check"
                                    ? theInvitations->mayBind(call.userId, campaignId)
                                    : theInvitations->bind(call.userId, campaignId, call.field("share_code"));
    if (result != InviteResult::Done) return refused(result);
    return answer();
}

// The kind of an entry is the index, so these names must keep the order of InviteLogEntry::Kind,
// and a kind added there needs a name here.
constexpr std::string_view LOG_KINDS[] = {"join", "bind", "invite", "award"};

MicroAnswer inviteLog(MicroCall& call) {
    const int campaignId = campaignOf(call);
    if (!theInvitations->campaign(campaignId)) return refused(InviteResult::UnknownCampaign);
    Json entries = Json::array();
    for (const InviteLogEntry& entry : theInvitations->log(call.userId, campaignId)) {
        Json row = Json::object({{"type", std::string(LOG_KINDS[static_cast<int>(entry.kind)])},
                                 {"tickets", entry.tickets},
                                 {"time", entry.time}});
        if (entry.kind == InviteLogEntry::Kind::Invite) row.set("nickname", entry.nickname);
        if (entry.kind == InviteLogEntry::Kind::Award) row.set("level", entry.level);
        entries.push(std::move(row));
    }
    return answer(Json::object({{"logs", entries}}));
}

MicroAnswer award(MicroCall& call) {
    const auto level = text::toInt(call.field("level"));
    // A level that is missing, no number or negative is refused before the campaign is worked out;
    // 0 passes on to the award itself.
    if (!level || *level < 0) return refused(InviteResult::UnknownLevel);
    std::vector<int> paid;
    const InviteResult result = theInvitations->award(call.userId, campaignOf(call), *level, paid);
    if (result != InviteResult::Done) return refused(result);
    Json levels = Json::array();
    for (const int one : paid) levels.push(one);
    return answer(Json::object({{"levels", levels}}));
}

}  // namespace

void addInvitationServices(Router& router) {
    addMicro(router, "GET", "/activity/invite/user/info", Access::User, info);
    addMicro(router, "POST", "/activity/invite/join", Access::User, join);
    addMicro(router, "POST", "/activity/invite/bind", Access::User, bind);
    addMicro(router, "GET", "/activity/invite/log", Access::User, inviteLog);
    addMicro(router, "POST", "/activity/invite/award", Access::User, award);
}

}  // namespace qx::local::web
