// The two kinds of web service that the lobby speaks. The micro-services take signed JSON and answer
// {"code", "msg", "data"}; the form-post services take form fields and answer {"IsSuccess", "Message", ...}.
// Both check who asks before a handler runs, and a handler makes its change as one transaction of the ledger.
#pragma once

#include "base/Json.h"
#include "host/Codes.h"
#include "host/Items.h"
#include "local/web/Router.h"

namespace qx::local::web {

// Result codes of the micro-services, beside the ones the lobby knows by name.
namespace code {
inline constexpr int OK = 200;
inline constexpr int MALFORMED = 80400;
inline constexpr int SIGN_WRONG = 80401;
inline constexpr int APP_WRONG = 80403;
inline constexpr int TOKEN_EXPIRED = 80510;
inline constexpr int TOKEN_WRONG = 80511;
inline constexpr int SESSION_WRONG = 80512;
inline constexpr int USER_LOCKED = 80513;
inline constexpr int REFUSED = 80600;  // the request is well formed, and cannot be done
inline constexpr int REFRESH_TOKEN_EXPIRED = 1307084;
inline constexpr int VIP_FROZEN = 1419019;          // a VIP relief rule, for a user without active VIP rights
inline constexpr int RECHARGE_MAX_MONTH = 1906022;  // a minor's monthly recharge limit is reached
inline constexpr int MALL_VC_NOT_ENOUGH = 1606041;
inline constexpr int MALL_WEALTH_NOT_ENOUGH = 1606046;
inline constexpr int MALL_HPBEAN_NOT_ENOUGH = 1606071;
}  // namespace code

// Open: anyone whose request is signed, as before a login. User: the user named by the headers, proved by the
// OAuth token, or by the session key when there is no token.
enum class Access { Open, User };

struct MicroCall {
    const WebRequest& request;
    Json body;  // an object
    UserId userId = 0;

    // A path value, or a member of the query or of the body, as text; empty when absent.
    std::string value(std::string_view name) const;
    std::string query(std::string_view name) const;
    std::string field(std::string_view name) const;
};

struct MicroAnswer {
    int code = code::OK;
    std::string msg = "success";
    Json data;
    Json beside;  // fields of the answer beside "data", such as a list's "total_count"
};

MicroAnswer answer(Json data = {});
MicroAnswer refusal(int code, std::string msg);

using MicroHandler = std::function<MicroAnswer(MicroCall&)>;
void addMicro(Router& router, std::string_view method, std::string_view pattern, Access access, MicroHandler handler);

struct FormCall {
    const WebRequest& request;
    TextMap fields;  // of the query for GET and DELETE, of the body otherwise
    UserId userId = 0;

    // The first of the names that is present; the services spell a field differently at different paths.
    std::string field(std::initializer_list<std::string_view> names) const;
};

// The answer's object, with "IsSuccess" and "Message" set.
Json formAnswer(bool success, std::string_view message = "");

using FormHandler = std::function<Json(FormCall&)>;
// The user is named by "Uid" or "uid", and proved by the session key in "Key" or "key".
void addForm(Router& router, std::string_view method, std::string_view pattern, Access access, FormHandler handler);
// The same for an answer of plain text; a refused request answers with an empty text and status 403, and one for
// nothing that the user may have with 404.
void addFormText(Router& router, std::string_view method, std::string_view pattern, Access access,
                 std::function<std::optional<std::string>(FormCall&)> handler);

HttpResponse jsonAnswer(const Json& body, int status = 200);

// A reward in the micro-services' form: {"givepkg_id", "givepkg_items": [{"give_item_type", ...}]}.
Json givePackageJson(const GivePackage& package, int packageId);

}  // namespace qx::local::web
