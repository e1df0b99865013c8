// The local servers behind the web services, on a virtual clock, with requests signed as the client signs them.
#pragma once

#include "base/Settings.h"
#include "base/Text.h"
#include "engine/net/HttpClient.h"
#include "host/Signature.h"
#include "local/Accounts.h"
#include "local/Control.h"
#include "local/Ledger.h"
#include "local/Mails.h"
#include "local/MonthCards.h"
#include "local/Quests.h"
#include "local/World.h"
#include "local/web/Services.h"
#include "local/web/WebServer.h"
#include "support/BaseTest.h"

namespace qx {

class WebFixture : public BaseTest {
protected:
    struct Signed {
        std::string method = "GET";
        std::string path;
        Json body = Json::object();
        UserId userId = 0;
        std::string sessionKey;
        std::string token;
    };

    static HttpResponse send(const HttpRequest& request) { return local::theWebServer->handle(request); }

    static HttpRequest signedRequest(const Signed& call) {
        TextMap headers{{"x-qx-version", "v3.1"},
                        {"x-qx-appid", theSettings->string("app.id")},
                        {"x-qx-userid", call.userId ? std::to_string(call.userId) : ""},
                        {"x-qx-timestamp", GetMillisecondsString()},
                        {"x-qx-nonce", RandomUUID()}};
        headers[call.token.empty() ? "x-qx-sessionkey" : "x-qx-token"] =
            call.token.empty() ? call.sessionKey : call.token;
        headers["x-qx-sign"] = GetMicroServiceSign(call.path, headers, {}, call.body);
        headers["x-qx-stage"] = "release";
        const bool hasBody = !call.body.empty();
        return {call.method, call.path, headers, hasBody ? std::optional(call.body.dump()) : std::nullopt};
    }

    // The answer's object; null when it is not JSON.
    static Json micro(const Signed& call) { return Json::parse(send(signedRequest(call)).body).value_or(Json()); }

    static Json form(std::string method, std::string path, std::string fields) {
        const bool inQuery = method == "GET";
        const HttpRequest request{method,
                                  inQuery ? path + "?" + fields : path,
                                  {},
                                  inQuery ? std::nullopt : std::optional(std::move(fields))};
        return Json::parse(send(request).body).value_or(Json());
    }

    // A guest with a session of the lobby, as after a login.
    struct User {
        UserId id = 0;
        std::string sessionKey;
        std::string oauthToken;
        std::string refreshToken;
    };
    static User loggedIn() {
        User user{local::theAccounts->createUser()};
        user.sessionKey = local::theAccounts->issueToken(user.id, local::TokenKind::Session).text;
        user.oauthToken = local::theAccounts->issueToken(user.id, local::TokenKind::Oauth).text;
        user.refreshToken = local::theAccounts->issueToken(user.id, local::TokenKind::Refresh).text;
        return user;
    }
    // A micro-service call of the user, with his session.
    static Json microAs(const User& user, std::string method, std::string path, Json body = Json::object()) {
        return micro({.method = std::move(method),
                      .path = std::move(path),
                      .body = std::move(body),
                      .userId = user.id,
                      .sessionKey = user.sessionKey});
    }
    static std::string userForm(const User& user) {
        return format("Uid={}&Key={}&AppId=31001", user.id, user.sessionKey);
    }

    // Before the services, which give it their launch key for every request that it sends them.
    Installed<HttpClient> http{theHttpClient};
    Installed<local::Control> control{local::theControl};
    Installed<local::World> world{local::theWorld, local::World::shipped()};
    Installed<local::Ledger> ledger{local::theLedger, thePaths->data / "server" / "ledger.db"};
    Installed<local::Accounts> accounts{local::theAccounts};
    Installed<local::Quests> quests{local::theQuests};
    Installed<local::Mails> mails{local::theMails};
    Installed<local::MonthCards> monthCards{local::theMonthCards};
    Installed<local::WebServer> web{local::theWebServer};
};

}  // namespace qx
