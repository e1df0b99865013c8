// What an HTTP client and an HTTP server hand to each other, and the encodings of queries and forms.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace qx {

using TextMap = std::map<std::string, std::string>;

struct HttpRequest {
    std::string method = "GET";
    std::string url;  // with its query
    TextMap headers;
    std::optional<std::string> body;
};

struct HttpResponse {
    int status = 0;  // 0: no answer, because the connection failed or the time ran out
    std::string body;
    std::string contentType;

    bool ok() const { return status >= 200 && status <= 206; }
};

// "http://host:80/a/b?x=1" has the origin "http://host:80", the path "/a/b" and the query "x=1". Nothing is decoded.
struct UrlParts {
    std::string origin;
    std::string path;
    std::string query;
};

UrlParts splitUrl(std::string_view url);
// The decoded pairs of a query or of a form body.
TextMap parseQuery(std::string_view query);
// As HTML forms write a value: a space becomes "+".
std::string formEncode(std::string_view value);

}  // namespace qx
