// The partner's web game, as the local services play it: the authorisation page that the lobby's sign-in passes
// through, the game's page, and the direct address that the lobby asks for.
#include "base/Crypto.h"
#include "base/Settings.h"
#include "base/Text.h"
#include "local/Accounts.h"
#include "local/Ledger.h"
#include "local/Quests.h"
#include "local/web/Endpoints.h"

namespace qx::local::web {

namespace {

constexpr std::string_view PARTNER_PAGE = "/partner/torvane";
constexpr const char* HTML = "text/html; charset=utf-8";

// What the partner is given instead of the session key: the user's id and a proof that only his sign-in yields.
std::string partnerCode(UserId userId) {
    const std::string proof =
        crypto::hmacSha256(theSettings->string("security.sign_key"), format("partner:{}", userId));
    return format("{}.{}", userId, text::toHex(proof));
}

// The user whom the code names, or 0.
UserId userOfCode(std::string_view code) {
    const UserId userId = text::toInt64(code.substr(0, code.find('.'))).value_or(0);
    return userId != 0 && code == partnerCode(userId) ? userId : 0;
}

std::string escapeHtml(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

std::string page(std::string_view title, std::string_view body, std::string_view head = {}) {
    return format(R"(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>{0}</title>{2}<link rel="stylesheet" href="/style.css"></head>
<body><h1>{0}</h1>{1}<p class="note">这是本地模拟服务提供的页面</p></body></html>)",
                  title, body, head);
}

std::string partnerAddress(UserId userId) {
    return format("{}{}?code={}", theSettings->string("urls.base"), PARTNER_PAGE, partnerCode(userId));
}

// Passes the user on to the partner's page, which must lie on the partner's own origin.
HttpResponse authorize(WebRequest& request) {
    const auto query = [&](std::string_view name) {
        const auto found = request.queries.find(std::string(name));
        return found == request.queries.end() ? std::string() : found->second;
    };
    const UserId userId = text::toInt64(query("user_id")).value_or(0);
    const std::string redirect = query("redirect_uri");
    const std::string partnerOrigin = splitUrl(theSettings->string("urls.base")).origin;
    const bool known = query("app_key") == theSettings->string("lobby.torvane_app_key") &&
                       theAccounts->checkToken(userId, TokenKind::Session, query("key")) == TokenState::Valid;
    if (!known || splitUrl(redirect).origin != partnerOrigin)
        return textAnswer(403, page("授权失败", "<p>登录信息无效，请从游戏大厅重新进入。</p>"), HTML);
    const std::string target =
        format("{}{}code={}&state={}", redirect, redirect.find('?') == std::string::npos ? "?" : "&",
               partnerCode(userId), formEncode(query("state")));
    return textAnswer(200,
                      page("正在进入", "<p>正在进入合作游戏……</p>",
                           format(R"(<meta http-equiv="refresh" content="0; url={}">)", escapeHtml(target))),
                      HTML);
}

HttpResponse partnerGame(WebRequest& request) {
    const auto code = request.queries.find("code");
    const UserId userId = code == request.queries.end() ? 0 : userOfCode(code->second);
    if (userId == 0) return textAnswer(200, page("合作游戏", "<p>请从游戏大厅进入本游戏。</p>"), HTML);
    theQuests->count(userId, quest_event::PARTNER_GAME);
    const std::string name = theLedger->user(userId).value_or(UserProfile{}).nickname;
    return textAnswer(200, page("合作游戏", format("<p>欢迎你，{}！游戏正在准备中。</p>", escapeHtml(name))), HTML);
}

MicroAnswer directAddress(MicroCall& call) { return answer(Json::object({{"url", partnerAddress(call.userId)}})); }

}  // namespace

void addPartnerServices(Router& router) {
    router.add("GET", "/open/oauth2/authorize", authorize);
    router.add("GET", PARTNER_PAGE, partnerGame);
    addMicro(router, "POST", "/open/login/legend", Access::User, directAddress);
}

}  // namespace qx::local::web
