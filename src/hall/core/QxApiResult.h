// The answer of the older form-post API. Callbacks receive (ok, result); without a readable body the result is empty.
#pragma once

#include "base/Callback.h"
#include "base/Json.h"

namespace qx {

struct QxApiResult {
    static QxApiResult fromJson(Json answer);

    // Whether the server sent any data.
    bool present() const { return !fields.isNull(); }
    // A field that only some requests have: result["Base64Str"].
    const Json& operator[](std::string_view name) const { return fields[name]; }
    // What to tell the user.
    std::string messageOr(std::string_view fallback) const { return Message.empty() ? std::string(fallback) : Message; }

    bool IsSuccess = false;
    std::string Message;
    Json fields;  // the whole answer
};

using QxApiCallback = Callback<void(bool ok, const QxApiResult&)>;

}  // namespace qx
