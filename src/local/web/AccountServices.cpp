// The account services: guest registration, the mobile login with SMS codes, channel logins, the token refresh,
// the bound mobile number and real-name verification.
#include "base/Crypto.h"
#include "base/Settings.h"
#include "base/Text.h"
#include "host/channel/UserPlugin.h"
#include "local/Accounts.h"
#include "local/Ledger.h"
#include "local/Quests.h"
#include "local/web/AccountRecords.h"
#include "local/web/Endpoints.h"
#include "local/web/Verification.h"

namespace qx::local::web {

namespace {

// Codes are sent and checked under a purpose, and both sides have to name the same one, so sending
// and checking for the login share this constant.
constexpr const char* LOGIN_SMS = "login";

// Meant for a check that has already failed: whatever is not Expired is reported as a wrong code.
MicroAnswer codeRefusal(CodeCheck check) {
    return refusal(code::REFUSED, check == CodeCheck::Expired ? "验证码已过期，请重新获取" : "验证码错误");
}

// The form of the number is tested first, so a malformed one never reaches the sender. A false
// from the sender is reported to the user as asking too often.
MicroAnswer sendSms(std::string_view purpose, const std::string& mobile) {
    if (!Verification::isMobile(mobile)) return refusal(code::REFUSED, "手机号码格式有误");
    if (!theVerification->sendSms(purpose, mobile)) return refusal(code::REFUSED, "验证码发送太频繁，请稍后再试");
    return answer();
}

Json accountList(const std::vector<UserId>& userIds) {
    Json list = Json::array();
    for (const UserId userId : userIds) list.push(accountEntry(userId));
    return list;
}

// A device's guest that the service upgraded comes back with its user name and the password that it was given.
MicroAnswer guestRegister(MicroCall& call) {
    const auto keys = deviceKeys(call.field("client_key"));
    if (keys.empty()) return refusal(code::MALFORMED, "缺少设备信息");
    const auto guests = guestsOfDevice(keys);
    if (guests.empty()) return refusal(code::REFUSED, GUESTS_EXHAUSTED);
    Json list = Json::array();
    for (const UserId userId : guests) {
        Json entry = accountEntry(userId);
        // The password goes out only beside a user name, so the entry of a guest without an
        // account name carries none.
        if (const auto password = theAccounts->currentDevicePassword(userId); password && entry.has("username"))
            entry.set("password_device", *password);
        list.push(std::move(entry));
    }
    return answer(std::move(list));
}

// The code is checked before the accounts are looked up, so a wrong code neither lists nor creates
// anything. The token belongs to the first user of the list, yet usersOfMobileToken accepts it for
// all accounts that share the number.
MicroAnswer loginWithMobile(MicroCall& call) {
    const std::string mobile = call.field("phone_num");
    if (!Verification::isMobile(mobile)) return refusal(code::REFUSED, "手机号码格式有误");
    if (const auto check = theVerification->checkSms(LOGIN_SMS, mobile, call.field("sms_code"));
        check != CodeCheck::Right)
        return codeRefusal(check);
    std::vector<UserId> users = theAccounts->findByMobile(mobile);
    if (users.empty()) {
        // A number that no account has yet gets one of its own, as a first login.
        const UserId created = theAccounts->createUser(UT_NORMAL);
        // A failed creation gives 0 and skips the binding. Going through bindMobile makes the
        // quest for a first number count here too.
        if (created == 0 || !bindMobile(created, mobile)) return refusal(code::REFUSED, "注册失败，请稍后再试");
        users.push_back(created);
    }
    const IssuedToken token = theAccounts->issueToken(users.front(), TokenKind::Access);
    return answer(Json::object({{"users", accountList(users)}, {"token", token.text}}));
}

// Lists the accounts that share a number for whoever holds an access token of one of them. The
// owner's present number has to equal the requested one, so the token no longer opens the old
// number's list once he has bound another. The test for an empty number keeps an owner without one
// from matching an empty request.
MicroAnswer usersOfMobileToken(MicroCall& call) {
    const std::string mobile = call.query("phone_num");
    const auto owner = theAccounts->tokenOwner(TokenKind::Access, call.query("token"));
    const auto profile = owner ? theLedger->user(*owner) : std::nullopt;
    if (!profile || profile->mobile.empty() || profile->mobile != mobile)
        return refusal(code::TOKEN_WRONG, "登录凭证无效，请重新获取验证码");
    // Tested after the owner is known, so that a recognised token past its time gets the expired
    // answer, and an unrecognised one the wrong answer.
    if (theAccounts->checkToken(*owner, TokenKind::Access, call.query("token")) != TokenState::Valid)
        return refusal(code::TOKEN_EXPIRED, "登录凭证已过期，请重新获取验证码");
    return answer(accountList(theAccounts->findByMobile(mobile)));
}

// The channel's own token is checked as the channel's server would: it signs the channel's user id.
MicroAnswer channelLogin(MicroCall& call) {
    const std::string channel = call.value("channel");
    const std::string channelUserId = call.field("channel_uid");
    if (channelUserId.empty() || !crypto::sameSecret(call.field("token"), channelLoginToken(channelUserId)))
        return refusal(code::REFUSED, "渠道授权无效，请重新授权");
    // The lookup uses the channel together with the channel's user id, so the same id on two
    // channels can belong to two users. The first login creates the user and links him; later ones
    // find him here.
    std::vector<UserId> users = theAccounts->linked(channel, channelUserId);
    if (users.empty()) {
        const UserId created = theAccounts->createUser(UT_NORMAL);
        if (created == 0) return refusal(code::REFUSED, "注册失败，请稍后再试");
        theAccounts->link(channel, channelUserId, created);
        users.push_back(created);
    }
    const IssuedToken token = theAccounts->issueToken(users.front(), TokenKind::Access);
    return answer(Json::object({{"user_id", users.front()},
                                {"access_token", token.text},
                                {"access_token_expire", token.expireTime},
                                {"platform_id", channelPlatformId(channel)}}));
}

// Open, because the token that it renews has expired; the refresh token alone proves the user.
MicroAnswer refreshToken(MicroCall& call) {
    const std::string refresh = call.query("refresh_token");
    const auto owner = theAccounts->tokenOwner(TokenKind::Refresh, refresh);
    // A locked user is refused before the expiry is looked at, so he can't renew his login with a
    // refresh token that is still valid.
    if (!owner || theAccounts->isLocked(*owner)) return refusal(code::TOKEN_WRONG, "登录凭证无效，请重新登录");
    if (theAccounts->checkToken(*owner, TokenKind::Refresh, refresh) != TokenState::Valid)
        return refusal(code::REFRESH_TOKEN_EXPIRED, "登录状态已过期，请重新登录");
    // Only the oauth token is new. The refresh token goes back as it came, so the client goes on
    // using the same one.
    const IssuedToken oauth = theAccounts->issueToken(*owner, TokenKind::Oauth);
    return answer(Json::object({{"user_id", *owner},
                                {"oauth_token", oauth.text},
                                {"oauth_token_expire", oauth.expireTime},
                                {"refresh_token", refresh}}));
}

// The test for a number that is already bound has to stay ahead of the code check, which would
// refuse a repeated request for its spent code.
MicroAnswer bindMobileWithSms(MicroCall& call) {
    const std::string mobile = call.field("phone_num");
    if (!Verification::isMobile(mobile)) return refusal(code::REFUSED, "手机号码格式有误");
    // The same request again, after its answer was lost on the way: the number is bound, and the code it used is spent.
    if (theLedger->user(call.userId).value_or(UserProfile{}).mobile == mobile) return answer(mobile);
    if (const auto check = theVerification->checkSms("bind", mobile, call.field("sms_code")); check != CodeCheck::Right)
        return codeRefusal(check);
    if (!bindMobile(call.userId, mobile)) return refusal(code::REFUSED, "绑定失败，请稍后再试");
    return answer(mobile);
}

// An empty string in the answer means that no number is bound.
MicroAnswer boundMobile(MicroCall& call) { return answer(theLedger->user(call.userId).value_or(UserProfile{}).mobile); }

MicroAnswer realNameAuth(MicroCall& call) {
    switch (verifyRealName(call.userId, call.field("id_num"), call.field("real_name"))) {
    case RealNameResult::Done: return answer(true);
    case RealNameResult::BadIdNumber: return refusal(code::REFUSED, "身份证号码有误");
    case RealNameResult::BadName: return refusal(code::REFUSED, "请输入真实姓名");
    case RealNameResult::AlreadyDone: return refusal(code::REFUSED, "您已完成实名认证");
    // Leaves the switch for the general refusal at the end.
    case RealNameResult::Failed: break;
    }
    return refusal(code::REFUSED, "认证失败，请稍后再试");
}

}  // namespace

// The tables are defined first because the handlers added here query them.
void addAccountServices(Router& router) {
    defineAccountTables();
    addMicro(router, "PUT", "/account/app/login/guest", Access::Open, guestRegister);
    addMicro(router, "POST", "/account/app/login/mobile/sms", Access::Open,
             [](MicroCall& call) { return sendSms(LOGIN_SMS, call.field("phone_num")); });
    addMicro(router, "PUT", "/account/app/login/mobile", Access::Open, loginWithMobile);
    addMicro(router, "GET", "/account/app/login/mobile", Access::Open, usersOfMobileToken);
    addMicro(router, "GET", "/account/app/login/refresh_token", Access::Open, refreshToken);
    // The pattern also fits guest and mobile by its shape, so it is added after those two PUT
    // routes.
    addMicro(router, "PUT", "/account/app/login/{channel}", Access::Open, channelLogin);

    addMicro(router, "POST", "/user/sms_code", Access::User, [](MicroCall& call) {
        const std::string purpose = call.field("type");
        // The purpose login is not accepted here; its codes are requested through the open route
        // above.
        if (purpose != "bind" && purpose != "recharge_increase") return refusal(code::MALFORMED, "验证码用途有误");
        return sendSms(purpose, call.field("phone_num"));
    });
    addMicro(router, "PUT", "/user/phone_num", Access::User, bindMobileWithSms);
    addMicro(router, "GET", "/user/phone_num", Access::User, boundMobile);
    addMicro(router, "GET", "/account/safety/is_real_name", Access::User,
             [](MicroCall& call) { return answer(hasRealName(call.userId)); });
    addMicro(router, "POST", "/account/safety/real_name_auth", Access::User, realNameAuth);
}

}  // namespace qx::local::web
