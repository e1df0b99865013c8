#include "local/web/Router.h"

#include "base/Text.h"

namespace qx::local {

namespace {

std::vector<std::string> segmentsOf(std::string_view path) {
    std::vector<std::string> segments = text::split(path, "/");
    std::erase(segments, "");
    return segments;
}

bool isValueName(std::string_view segment) {
    return segment.size() > 2 && segment.front() == '{' && segment.back() == '}';
}

}  // namespace

WebRequest WebRequest::from(const HttpRequest& request) {
    const UrlParts parts = splitUrl(request.url);
    WebRequest made{.method = text::toUpper(request.method),
                    .path = parts.path.empty() ? "/" : parts.path,
                    .query = parts.query,
                    .queries = parseQuery(parts.query),
                    .body = request.body.value_or("")};
    for (const auto& [name, value] : request.headers) made.headers[text::toLower(name)] = value;
    return made;
}

std::string WebRequest::header(std::string_view name) const {
    const auto found = headers.find(std::string(name));
    return found == headers.end() ? std::string() : found->second;
}

HttpResponse textAnswer(int status, std::string body, std::string contentType) {
    return {status, std::move(body), std::move(contentType)};
}

HttpResponse notFound() { return textAnswer(404, "not found"); }

void Router::add(std::string_view method, std::string_view pattern, WebHandler handler) {
    _routes.push_back({text::toUpper(method), segmentsOf(pattern), std::move(handler)});
}

HttpResponse Router::route(WebRequest& request) const {
    const auto segments = segmentsOf(request.path);
    for (const Route& route : _routes) {
        if (route.method != request.method || route.segments.size() != segments.size()) continue;
        TextMap values;
        bool matches = true;
        for (std::size_t at = 0; matches && at < segments.size(); ++at) {
            const std::string& wanted = route.segments[at];
            if (isValueName(wanted))
                values[wanted.substr(1, wanted.size() - 2)] = text::urlDecode(segments[at]);
            else
                matches = text::toLower(wanted) == text::toLower(segments[at]);
        }
        if (!matches) continue;
        request.values = std::move(values);
        return route.handler(request);
    }
    return notFound();
}

std::vector<Router::Pattern> Router::patterns() const {
    std::vector<Pattern> made;
    for (const Route& route : _routes) made.push_back({route.method, "/" + text::join(route.segments, "/")});
    return made;
}

}  // namespace qx::local
