// Finds the handler of a web request by its method and path. A path pattern names its values in braces, as in
// "/user/mail/{mailId}"; the router answers "not found" for a path that no pattern matches.
#pragma once

#include "base/Http.h"

#include <functional>

namespace qx::local {

struct WebRequest {
    // Every header name in lower case.
    static WebRequest from(const HttpRequest& request);

    std::string method;  // upper case
    std::string path;
    std::string query;  // as sent, undecoded
    TextMap queries;
    TextMap headers;
    std::string body;
    TextMap values;  // of the pattern's braces

    std::string header(std::string_view name) const;
};

using WebHandler = std::function<HttpResponse(WebRequest&)>;

HttpResponse textAnswer(int status, std::string body, std::string contentType = "text/plain; charset=utf-8");
HttpResponse notFound();

class Router {
public:
    void add(std::string_view method, std::string_view pattern, WebHandler handler);
    HttpResponse route(WebRequest& request) const;

    struct Pattern {
        std::string method;
        std::string path;  // as added, such as "/user/mail/{mailId}"
    };
    // Every route, in the order added.
    std::vector<Pattern> patterns() const;

private:
    struct Route {
        std::string method;
        std::vector<std::string> segments;
        WebHandler handler;
    };
    std::vector<Route> _routes;
};

}  // namespace qx::local
