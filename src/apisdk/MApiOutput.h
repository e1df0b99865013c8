// The answer of a micro-service. Callbacks receive (ok, output); when ok is false the output is empty.
#pragma once

#include "base/Callback.h"
#include "base/Json.h"

namespace qx {

struct MApiOutput {
    static constexpr int CODE_OK = 200;
    static constexpr int CODE_OAUTH_TOKEN_EXPIRED = 80510;

    // Nothing unless the text is a JSON object.
    static std::optional<MApiOutput> parse(std::string_view body);

    // An answer came and its code is 200. Implies ok.
    bool succeeded() const { return code == CODE_OK; }
    // The refusal that a second answer may follow, once the client has refreshed its token.
    bool tokenExpired() const { return code == CODE_OAUTH_TOKEN_EXPIRED; }

    std::optional<int> code;
    std::optional<std::string> msg;
    Json data;
    bool success = false;
    Json others;  // every further field of the answer
};

using MApiCallback = Callback<void(bool ok, const MApiOutput&)>;

}  // namespace qx
