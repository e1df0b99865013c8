#include "local/web/Services.h"

#include "base/Crypto.h"
#include "base/Log.h"
#include "base/Settings.h"
#include "base/Text.h"
#include "host/Signature.h"
#include "local/Accounts.h"
#include "local/web/Verification.h"

namespace qx::local::web {

namespace {

constexpr int STATUS_BAD_REQUEST = 400;
constexpr int STATUS_FORBIDDEN = 403;
constexpr int STATUS_TOO_LARGE = 413;
// A micro-service takes a few fields; the parse of a larger body is not worth the frame that it would cost.
constexpr std::size_t MAX_MICRO_BODY_BYTES = 64 << 10;

Json microBody(const MicroAnswer& answer) {
    Json body = Json::object({{"code", answer.code}, {"msg", answer.msg}, {"data", answer.data}});
    for (const auto& [key, value] : answer.beside.members()) body.set(key, value);
    return body;
}

HttpResponse microAnswer(const MicroAnswer& answer, int status = 200) { return jsonAnswer(microBody(answer), status); }

bool signatureHolds(const WebRequest& request, const Json& body) {
    const std::string sent = request.header("x-qx-sign");
    if (sent.empty()) return false;
    const std::string target = request.query.empty() ? request.path : request.path + "?" + request.query;
    return crypto::sameSecret(sent, GetMicroServiceSign(target, request.headers, {}, body));
}

// Which user a signed request speaks for, or why it is refused.
std::variant<UserId, MicroAnswer> microUser(const WebRequest& request) {
    const UserId userId = text::toInt(request.header("x-qx-userid")).value_or(0);
    if (const std::string token = request.header("x-qx-token"); !token.empty()) {
        switch (theAccounts->checkToken(userId, TokenKind::Oauth, token)) {
        case TokenState::Valid: break;
        case TokenState::Expired: return refusal(code::TOKEN_EXPIRED, "登录状态已过期");
        case TokenState::Wrong: return refusal(code::TOKEN_WRONG, "登录凭证无效，请重新登录");
        }
    } else if (theAccounts->checkToken(userId, TokenKind::Session, request.header("x-qx-sessionkey")) !=
               TokenState::Valid) {
        return refusal(code::SESSION_WRONG, "登录已失效，请重新登录");
    }
    if (theAccounts->isLocked(userId)) return refusal(code::USER_LOCKED, "账号已被冻结");
    return userId;
}

HttpResponse serveMicro(WebRequest& request, Access access, const MicroHandler& handler) {
    if (request.body.size() > MAX_MICRO_BODY_BYTES)
        return microAnswer(refusal(code::MALFORMED, "请求内容过长"), STATUS_TOO_LARGE);
    if (request.header("x-qx-sign").empty()) return microAnswer(refusal(code::SIGN_WRONG, "请求签名有误"));
    std::optional<Json> body = Json::object();
    if (!text::trim(request.body).empty()) body = Json::parse(request.body);
    if (!body || !body->isObject()) return microAnswer(refusal(code::MALFORMED, "请求格式有误"), STATUS_BAD_REQUEST);
    if (!signatureHolds(request, *body)) return microAnswer(refusal(code::SIGN_WRONG, "请求签名有误"));
    // Only after the signature, so that nobody else can spend a nonce of the client's.
    if (!theVerification->isFresh(request.header("x-qx-nonce"),
                                  text::toInt64(request.header("x-qx-timestamp")).value_or(0)))
        return microAnswer(refusal(code::SIGN_WRONG, "请求已过期或重复"));
    if (request.header("x-qx-appid") != theSettings->string("app.id"))
        return microAnswer(refusal(code::APP_WRONG, "应用编号有误"));

    MicroCall call{request, std::move(*body)};
    if (access == Access::User) {
        auto user = microUser(request);
        if (const auto* refused = std::get_if<MicroAnswer>(&user)) return microAnswer(*refused);
        call.userId = std::get<UserId>(user);
    }
    return microAnswer(handler(call));
}

TextMap formFields(const WebRequest& request) {
    const bool inQuery = request.method == "GET" || request.method == "DELETE";
    return parseQuery(inQuery ? request.query : request.body);
}

// The session key proves the user; a form request carries no signature.
std::optional<UserId> formUser(const FormCall& call) {
    const UserId userId = text::toInt(call.field({"Uid", "uid"})).value_or(0);
    const std::string key = call.field({"Key", "key"});
    if (theAccounts->checkToken(userId, TokenKind::Session, key) != TokenState::Valid) return {};
    if (theAccounts->isLocked(userId)) return {};
    return userId;
}

}  // namespace

std::string MicroCall::value(std::string_view name) const {
    const auto found = request.values.find(std::string(name));
    return found == request.values.end() ? std::string() : found->second;
}

std::string MicroCall::query(std::string_view name) const {
    const auto found = request.queries.find(std::string(name));
    return found == request.queries.end() ? std::string() : found->second;
}

std::string MicroCall::field(std::string_view name) const { return body[name].asString(); }

MicroAnswer answer(Json data) { return {.data = std::move(data)}; }

MicroAnswer refusal(int code, std::string msg) { return {.code = code, .msg = std::move(msg)}; }

void addMicro(Router& router, std::string_view method, std::string_view pattern, Access access, MicroHandler handler) {
    router.add(method, pattern, [access, handler = std::move(handler)](WebRequest& request) {
        return serveMicro(request, access, handler);
    });
}

std::string FormCall::field(std::initializer_list<std::string_view> names) const {
    for (const std::string_view name : names)
        if (const auto found = fields.find(std::string(name)); found != fields.end()) return found->second;
    return {};
}

Json formAnswer(bool success, std::string_view message) {
    return Json::object({{"IsSuccess", success}, {"Message", message}});
}

void addForm(Router& router, std::string_view method, std::string_view pattern, Access access, FormHandler handler) {
    router.add(method, pattern, [access, handler = std::move(handler)](WebRequest& request) {
        FormCall call{request, formFields(request)};
        if (access == Access::User) {
            const auto userId = formUser(call);
            if (!userId) return jsonAnswer(formAnswer(false, "登录已失效，请重新登录"));
            call.userId = *userId;
        }
        return jsonAnswer(handler(call));
    });
}

void addFormText(Router& router, std::string_view method, std::string_view pattern, Access access,
                 std::function<std::optional<std::string>(FormCall&)> handler) {
    router.add(method, pattern, [access, handler = std::move(handler)](WebRequest& request) {
        FormCall call{request, formFields(request)};
        if (access == Access::User) {
            const auto userId = formUser(call);
            if (!userId) return textAnswer(STATUS_FORBIDDEN, "");
            call.userId = *userId;
        }
        const auto text = handler(call);
        return text ? textAnswer(200, *text) : notFound();
    });
}

HttpResponse jsonAnswer(const Json& body, int status) {
    return textAnswer(status, body.dump(), "application/json; charset=utf-8");
}

Json givePackageJson(const GivePackage& package, int packageId) {
    Json items = Json::array();
    for (const GiveItem& item : package.giveItems)
        items.push(Json::object({{"give_item_type", item.giveItemType},
                                 {"give_item_param1", item.param1},
                                 {"give_item_param2", item.param2},
                                 {"give_item_name", item.name}}));
    return Json::object({{"givepkg_id", packageId}, {"givepkg_items", items}});
}

}  // namespace qx::local::web
