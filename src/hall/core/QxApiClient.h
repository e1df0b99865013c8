// Sends one request of the older form-post API: unsigned, never retried, with a time-out of ten seconds.
#pragma once

#include "base/Singleton.h"
#include "hall/core/QxApiResult.h"

namespace qx {

// The parameters of a request, in order, each percent-encoded.
class QxApiForm {
public:
    QxApiForm& add(std::string_view name, std::string_view value);
    QxApiForm& add(std::string_view name, std::int64_t value);

    const std::string& text() const { return _text; }

private:
    std::string _text;
};

class QxApiClient : public Owner {
public:
    using TextCallback = Callback<void(bool ok, const std::string&)>;

    // ok tells the HTTP status alone: a body that is not JSON gives ok with an empty result.
    void getDataFromUrl(std::string url, QxApiCallback callback);
    void postDataFromUrl(std::string url, QxApiCallback callback, std::string body);
    void deleteDataFromUrl(std::string url, QxApiCallback callback);
    // The body as it came.
    void getTextFromUrl(std::string url, TextCallback callback);
};

inline Singleton<QxApiClient> theQxApiClient;

}  // namespace qx
