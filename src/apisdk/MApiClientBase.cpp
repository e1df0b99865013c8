/*
 * Carries each request as a Call: sendRequest packages it with the ids and tokens held at that
 * moment and passes it to theHttpClient, then onAnswer decodes the response and runs the callback.
 * An expired-token answer also starts a refresh through the same sendRequest; if that succeeds,
 * the Call is packaged and sent once more. The stored properties are shared by all requests, so
 * both steps compare user ids before they act on an answer that arrives late.
 */
#include "apisdk/MApiClientBase.h"

#include "base/Log.h"
#include "engine/net/HttpClient.h"
#include "host/Signature.h"

namespace qx {

namespace {

// Indexed by the value of MApiMethod, so the order must match that enum.
constexpr const char* METHOD_NAMES[] = {"GET", "POST", "PUT", "DELETE"};
constexpr const char* TOKEN_HEADER = "x-qx-token";
constexpr const char* SESSION_KEY_HEADER = "x-qx-sessionkey";

// Only texts and numbers travel; any other value goes as an empty text.
Json wireValues(const Json& values) {
    // {"id":7,"on":true} becomes {"id":7,"on":""}: the key stays. The signature and the body are
    // both made from this result, so they agree.
    Json sent = Json::object();
    for (const auto& [key, value] : values.members()) sent.set(key, value.isString() || value.isNumber() ? value : "");
    return sent;
}

TextMap asTexts(const Json& values) {
    TextMap texts;
    for (const auto& [key, value] : values.members()) texts[key] = value.asString();
    return texts;
}

std::string queryText(const TextMap& queries) {
    std::vector<std::string> pairs;
    for (const auto& [key, value] : queries) pairs.push_back(text::urlEncode(key) + "=" + text::urlEncode(value));
    // {"page":"1"} gives "?page=1", and no queries give an empty text. The "?" is added here, so
    // the URL passed in should not bring a query of its own.
    return pairs.empty() ? "" : "?" + text::join(pairs, "&");
}

std::optional<std::string> bodyText(const Json& bodies) {
    std::vector<std::string> pairs;
    for (const auto& [key, value] : bodies.members()) pairs.push_back(Json(key).dump() + ":" + value.dump());
    // Without values there is no body at all, rather than an empty object.
    if (pairs.empty()) return {};
    return "{" + text::join(pairs, ",\n\t") + "\n}";
}

std::optional<MApiOutput> decode(const HttpResponse& response, const MApiOptions& options) {
    if (!response.ok()) return {};
    // Only data is filled, so code stays absent: such an answer reaches the callback with ok true,
    // yet succeeded() is false and it never starts a token refresh.
    if (options.responseType == MApiResponseType::Text) return MApiOutput{.data = response.body};
    return MApiOutput::parse(response.body);
}

}  // namespace

void MApiClientBase::updateAppProperties(const MApiAppProperties& properties) {
    storeRequired(_apiDomain, properties.apiDomain, "apiDomain is Required");
    storeRequired(_appId, properties.appId, "appId is Required");
    storeRequired(_stage, properties.stage, "stage is Required");
}

void MApiClientBase::updateUserProperties(const MApiUserProperties& properties) {
    storeRequired(_userId, Json(properties.userId).toString(), "userId is Required");
    storeRequired(_sessionKey, properties.sessionKey, "sessionKey is Required");
    // Empty tokens overwrite the old ones too, which returns requests to the session key and turns
    // the automatic refresh off.
    _oauthToken = properties.oauthToken;
    _refreshToken = properties.refreshToken;
}

void MApiClientBase::storeRequired(std::string& property, const std::optional<std::string>& value,
                                   std::string_view complaint) const {
    if (value)
        property = *value;
    else
        printError(complaint);
}

bool MApiClientBase::checkRequiredParam(const MApiCallback& callback, std::string_view value, std::string_view name) {
    if (!value.empty()) return true;
    printError(format("{} is a required param", name));
    // Posted rather than called, so the callback does not run inside the caller's own request
    // call. A caller that gets false must stop there, since the callback is already taken care of.
    theLoop->post(this, [callback] { callback(false, {}); });
    return false;
}

HttpRequest MApiClientBase::packageRequestParams(MApiMethod method, const std::string& url,
                                                 const MApiOptions& options) const {
    TextMap headers{{"x-qx-version", options.version}, {"x-qx-appid", _appId}, {"x-qx-userid", _userId}};
    if (options.action) headers["action"] = *options.action;
    if (_oauthToken.empty())
        headers[SESSION_KEY_HEADER] = _sessionKey;
    else
        headers[TOKEN_HEADER] = _oauthToken;
    for (const auto& [name, value] : options.business) {
        headers["x-qx-business-headers"] = name;
        headers[name] = value;
    }
    // Made anew at each packaging, so a repeated request has its own time stamp, nonce and
    // signature.
    headers["x-qx-timestamp"] = getMillisecondsString();
    headers["x-qx-nonce"] = randomUUID();

    const TextMap queries = asTexts(options.queries);
    const Json bodies = wireValues(options.bodies);
    // Covers the headers set so far; the stage and content type are added afterwards and stay
    // outside it. Queries are signed as plain text and percent-encoded only for the URL.
    std::string signature = GetMicroServiceSign(url, headers, queries, bodies);
    headers["x-qx-sign"] = std::move(signature);
    headers["x-qx-stage"] = options.stage.value_or(_stage);
    headers["Content-Type"] = options.contentType;
    return {METHOD_NAMES[static_cast<int>(method)], url + queryText(queries), headers, bodyText(bodies)};
}

void MApiClientBase::doRequest(MApiCallback callback, MApiMethod method, std::string url, MApiOptions options) {
    sendRequest({std::move(callback), method, std::move(url), std::move(options)});
}

void MApiClientBase::requestRefreshToken(MApiCallback callback, const std::string& refreshToken) {
    sendRequest({.callback = std::move(callback),
                 .method = MApiMethod::Get,
                 .url = _apiDomain + "/account/app/login/refresh_token",
                 .options = {.queries = Json::object({{"refresh_token", refreshToken}}), .version = MAPI_VERSION},
                 .mayRefresh = false});
}

void MApiClientBase::sendRequest(Call call) {
    HttpRequest request = packageRequestParams(call.method, call.url, call.options);
    // The URL is logged without its query, which may hold a token.
    printLog(format("{} {}", request.method, call.url));
    for (const auto& [name, value] : request.headers)
        if (name != TOKEN_HEADER && name != SESSION_KEY_HEADER) log::debug("{}:{}", name, value);
    // The user id is copied at sending, because another user may have logged in by the time the
    // answer comes. The call is moved away here, so the request and the log line have to be made
    // from it first.
    theHttpClient->send(std::move(request), {this, [this, call = std::move(call), userId = _userId](auto& response) {
                                                 onAnswer(call, response, userId == _userId);
                                             }});
}

void MApiClientBase::onAnswer(const Call& call, const HttpResponse& response, bool sameUser) {
    const auto output = decode(response, call.options);
    if (!output) {
        printError(format("no usable answer from {} (status {})", splitUrl(call.url).path, response.status));
        return call.callback(false, {});
    }
    // Comes before the callback, which may itself change the user or the tokens. A call without a
    // callback is not repeated, as nobody would receive the second answer.
    if (output->tokenExpired() && call.callback && sameUser) tryAutoUpdateOauthToken(call);
    call.callback(true, *output);
}

void MApiClientBase::tryAutoUpdateOauthToken(Call call) {
    if (_refreshToken.empty() || !call.mayRefresh) return;
    // Has to precede the lambda, which copies the call: a second 80510 then ends the matter
    // instead of starting another refresh.
    call.mayRefresh = false;
    const auto onRefreshed = [this, call, userId = _userId](bool, const MApiOutput& output) {
        // Neither the tokens nor the request may pass to a user who has logged in meanwhile.
        if (!output.succeeded() || userId != _userId) return;
        _oauthToken = output.data["oauth_token"].asString();
        // A refresh answer without a new refresh token leaves the present one in use.
        if (auto renewed = output.data["refresh_token"].asString(); !renewed.empty()) _refreshToken = renewed;
        // Sent after the new token is stored, since packaging reads it. If the refresh fails,
        // nothing follows: the callback already has the 80510 answer.
        sendRequest(call);
    };
    requestRefreshToken({this, onRefreshed}, _refreshToken);
}

std::string MApiClientBase::getMillisecondsString() { return GetMillisecondsString(); }

std::string MApiClientBase::randomUUID() { return RandomUUID(); }

void MApiClientBase::printError(std::string_view text) const { log::warn("[MApiClient ERROR]:{}", text); }

void MApiClientBase::printLog(std::string_view text) const {
    if (_debug) log::info("[MApiClient INFO]:{}", text);
}

}  // namespace qx
