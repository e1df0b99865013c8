// What the friends screens ask of the web services: the players recommended to a user, the mail service that
// carries the texts left on message boards, and the binding of an inviter's code, which is his user id.
#include "base/Text.h"
#include "local/Ledger.h"
#include "local/People.h"
#include "local/lobby/Contacts.h"
#include "local/web/Endpoints.h"

namespace qx::local::web {

namespace {

constexpr int MOST_RECOMMENDED = 20;
// The user is the primary key, so the table holds at most one binding for each user, whatever the
// checks before the insert let through.
constexpr const char* INVITE_SCHEMA =
    "CREATE TABLE IF NOT EXISTS invite_bindings (user INTEGER PRIMARY KEY, inviter INTEGER, bound INTEGER);";

// Both uses of the table come through here, so it exists before the first query; IF NOT EXISTS
// lets the statement run again each time and leaves the rows alone.
Database& inviteDb() {
    theLedger->db().define(INVITE_SCHEMA);
    return theLedger->db();
}

bool hasBound(UserId userId) {
    return inviteDb().first("SELECT 1 FROM invite_bindings WHERE user = ?", userId).has_value();
}

// IsSuccess: a code may still be bound.
Json checkInviteCode(FormCall& call) {
    return hasBound(call.userId) ? formAnswer(false, "您已经绑定过邀请码了") : formAnswer(true);
}

// Refuses in a fixed order: a user who is bound already, then a code that is no number or names no
// user, then the user's own id. The row is written only after all three.
Json bindInviteCode(FormCall& call) {
    const auto inviter = text::toInt(text::trim(call.field({"InviteCode"})));
    if (hasBound(call.userId)) return formAnswer(false, "您已经绑定过邀请码了");
    if (!inviter || !theLedger->user(*inviter)) return formAnswer(false, "邀请码不存在，请核对后再试");
    if (*inviter == call.userId) return formAnswer(false, "不能绑定自己的邀请码");
    inviteDb().run("INSERT INTO invite_bindings VALUES (?, ?, ?)", call.userId, *inviter, theClock->serverNow());
    return formAnswer(true, "绑定成功");
}

Json recommendedJson(UserId userId) {
    const UserSearchResult card = contacts::cardOf(userId);
    const Presence presence = thePeople->presenceOf(userId);
    const UserProfile profile = theLedger->user(userId).value_or(UserProfile{});
    // A user who is online without a recorded login gets the server's present time as login_date;
    // otherwise the recorded time stands, even when it is 0.
    Json user = Json::object(
        {{"user_id", userId},
         {"nick_name", card.name},
         {"user_aristocrat_level", card.aristocratLevel},
         {"login_date", presence.online && profile.lastLoginTime == 0 ? theClock->serverNow() : profile.lastLoginTime},
         {"signature", card.signature},
         {"custom_face_id", card.customFaceId},
         {"face_id", card.faceId}});
    if (!presence.online) user.set("logout_date", presence.logoutTime);
    return user;
}

MicroAnswer recommend(MicroCall& call) {
    // A missing or unreadable limit counts as 0, and the rest is held between 0 and 20: 50 becomes
    // 20, and -3 becomes 0.
    const int limit = std::clamp(text::toInt(call.query("limit")).value_or(0), 0, MOST_RECOMMENDED);
    Json list = Json::array();
    for (const UserId userId : thePeople->recommend(call.userId, limit)) list.push(recommendedJson(userId));
    return answer(Json::object({{"friend_list", std::move(list)}}));
}

}  // namespace

void addFriendServices(Router& router) {
    addMicro(router, "GET", "/individual/user/friends", Access::User, recommend);
    addForm(router, "POST", "/v2/User/CheckBindingInviteCode", Access::User, checkInviteCode);
    addForm(router, "POST", "/v2/User/BindingInviteCode", Access::User, bindInviteCode);
}

}  // namespace qx::local::web
