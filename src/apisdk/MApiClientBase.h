// Packages, signs and sends micro-service requests, and refreshes an expired token.
// It knows no endpoint but the refresh, and no screens or events.
#pragma once

#include "apisdk/MApiOutput.h"
#include "base/Http.h"

namespace qx {

enum class MApiMethod { Get, Post, Put, Delete };
// Text: the body is not decoded, and arrives as the text of data.
enum class MApiResponseType { Json, Text };

// The endpoints of the lobby ask for this version; "v3" is the services' default.
inline constexpr const char* MAPI_VERSION = "v3.1";

struct MApiOptions {
    Json queries;  // objects of texts and numbers
    Json bodies;
    std::optional<std::string> action;
    std::string version = "v3";
    TextMap business;  // extra headers that the signature covers
    std::optional<std::string> stage;
    std::string contentType = "application/json";
    MApiResponseType responseType = MApiResponseType::Json;
};

struct MApiAppProperties {
    std::optional<std::string> apiDomain;
    std::optional<std::string> appId;
    std::optional<std::string> stage;
};

struct MApiUserProperties {
    std::optional<std::int64_t> userId;
    std::optional<std::string> sessionKey;
    std::string oauthToken;
    std::string refreshToken;
};

class MApiClientBase : public Owner {
public:
    // An absent value is logged, and its property stays as it was. The two tokens are always stored.
    void updateAppProperties(const MApiAppProperties& properties);
    void updateUserProperties(const MApiUserProperties& properties);
    void setDebugMode(bool on) { _debug = on; }

    const std::string& getApiDomain() const { return _apiDomain; }
    const std::string& getAppId() const { return _appId; }
    const std::string& getStage() const { return _stage; }
    const std::string& getUserId() const { return _userId; }
    const std::string& getSessionKey() const { return _sessionKey; }
    const std::string& getOauthToken() const { return _oauthToken; }
    const std::string& getRefreshToken() const { return _refreshToken; }
    bool isBebug() const { return _debug; }
    // The time stamp and the nonce of a request, for plug-ins that build their own.
    static std::string getMillisecondsString();
    static std::string randomUUID();

    // After an answer with code 80510 the callback is called again, with the answer to the request sent anew.
    void doRequest(MApiCallback callback, MApiMethod method, std::string url, MApiOptions options);
    HttpRequest packageRequestParams(MApiMethod method, const std::string& url, const MApiOptions& options) const;

    // Only asks: the tokens in use stay as they are.
    void requestRefreshToken(MApiCallback callback, const std::string& refreshToken);

protected:
    // When the value is empty: logs it, fails the callback on the next frame and gives false.
    bool checkRequiredParam(const MApiCallback& callback, std::string_view value, std::string_view name);

private:
    struct Call {
        MApiCallback callback;
        MApiMethod method;
        std::string url;
        MApiOptions options;
        bool mayRefresh = true;  // false for a refresh and for the request sent again after one
    };

    void storeRequired(std::string& property, const std::optional<std::string>& value,
                       std::string_view complaint) const;
    void sendRequest(Call call);
    void onAnswer(const Call& call, const HttpResponse& response, bool sameUser);
    void tryAutoUpdateOauthToken(Call call);
    void printError(std::string_view text) const;
    void printLog(std::string_view text) const;

    std::string _apiDomain;
    std::string _appId;
    std::string _stage;
    std::string _userId;
    std::string _sessionKey;
    std::string _oauthToken;
    std::string _refreshToken;
    bool _debug = false;
};

}  // namespace qx
