/*
 * Takes HTTP requests in on the listener's thread and answers them on the frame loop. A head that
 * passes the host and key check becomes a job in a queue under a mutex; the loop is woken, swaps
 * the queue out and runs the jobs through the router. Control commands can make the next job fail,
 * hang or lose its answer, and jobs held back wait in a second list. The destructor refuses
 * whatever is still in either list.
 */
#include "local/web/WebServer.h"

#include "base/Log.h"
#include "base/Loop.h"
#include "base/Settings.h"
#include "local/Control.h"
#include "local/web/Endpoints.h"

#include "base/Crypto.h"
#include "base/Text.h"
#include "engine/net/HttpClient.h"

namespace qx::local {

namespace {

constexpr const char* HOST = "127.0.0.1";
constexpr std::size_t LAUNCH_KEY_BYTES = 24;
constexpr int FORBIDDEN = 403;
constexpr int UNAVAILABLE = 503;
constexpr int INTERNAL_ERROR = 500;

HttpResponse unavailable() { return textAnswer(UNAVAILABLE, "unavailable"); }

}  // namespace

WebServer::WebServer(Listener::Limits limits) : _launchKey(text::toHex(crypto::randomBytes(LAUNCH_KEY_BYTES))) {
    web::addAllServices(_router);
    addCommands();
    // The routes are filled before the listener starts, because its thread may call back at once.
    // Until the port is stored below, refusalOf compares against port 0 and turns requests away.
    _listener = std::make_unique<Listener>(
        limits, [this](const HttpRequest& head) { return refusalOf(head); },
        [this](HttpRequest request, Listener::Reply reply) { arrive(std::move(request), std::move(reply)); });
    _port = _listener->port();
    if (_port <= 0)
        log::error("the web services cannot listen on {}", HOST);
    else
        log::info("the web services listen at {}", origin());
    if (theSettings->string("urls.base").empty()) theSettings->set("urls.base", origin());
    if (theHttpClient) serveClient();
    theLoop->poll(this, 0, [this] { return hasArrivals(); }, [this] { serve(); });
}

void WebServer::serveClient() {
    theHttpClient->stamp(
        origin(), {this, [key = _launchKey](HttpRequest& request) { request.headers[LAUNCH_KEY_HEADER] = key; }});
    // The program's own requests keep clear of whatever other processes open.
    theHttpClient->connectThrough(origin(), {this, [this] { return _listener->privateName(); }});
}

WebServer::~WebServer() {
    // Jobs are moved out under the lock and answered after it is released. Setting _closing in the
    // same locked step means that a job is either swept up here or refused by arrive, so none
    // slips in between.
    std::vector<Job> left;
    {
        std::lock_guard lock(_mutex);
        _closing = true;
        for (Job& job : _waiting) left.push_back(std::move(job));
        for (Job& job : _held) left.push_back(std::move(job));
        _waiting.clear();
        _held.clear();
    }
    for (Job& job : left) job.answer(unavailable());
}

// Runs on the listener's thread, before the body is read. A web page that a browser opens cannot set the key, and
// one reached through another name for this address sends that name as its host.
std::optional<HttpResponse> WebServer::refusalOf(const HttpRequest& head) const {
    const auto host = head.headers.find("host");
    const auto key = head.headers.find(LAUNCH_KEY_HEADER);
    if (host != head.headers.end() && host->second == format("{}:{}", HOST, _port.load()) &&
        key != head.headers.end() && crypto::sameSecret(key->second, _launchKey))
        return {};
    return textAnswer(FORBIDDEN, "forbidden");
}

void WebServer::arrive(HttpRequest request, Listener::Reply reply) {
    {
        std::lock_guard lock(_mutex);
        if (_closing) return reply(unavailable());
        _waiting.push_back({std::move(request), std::move(reply)});
    }
    // The lock is released by now, so the woken loop can take it in hasArrivals without waiting
    // for this thread.
    theLoop->wake();
}

bool WebServer::hasArrivals() {
    std::lock_guard lock(_mutex);
    return !_waiting.empty();
}

std::string WebServer::origin() const { return format("http://{}:{}", HOST, _port); }

HttpResponse WebServer::handle(const HttpRequest& request) {
    WebRequest incoming = WebRequest::from(request);
    // The query may hold a session key.
    log::debug("web: {} {}", incoming.method, incoming.path);
    try {
        return _router.route(incoming);
    } catch (const std::exception& failure) {
        log::error("the web service failed on {}: {}", incoming.path, failure.what());
        return textAnswer(INTERNAL_ERROR, "internal error");
    }
}

std::size_t WebServer::serve() {
    std::deque<Job> arrived;
    {
        std::lock_guard lock(_mutex);
        arrived.swap(_waiting);
    }
    std::size_t held = 0;
    for (Job& job : arrived) {
        // A fault is used up by the first job of a batch: with Fail set, silence off and three
        // arrivals, the first gets 500 and the other two are routed. A set fault also goes before
        // silence.
        const auto fault = std::exchange(_nextFault, std::nullopt);
        if (fault == Fault::Fail) {
            job.answer(textAnswer(INTERNAL_ERROR, "internal error"));
        } else if (fault == Fault::Lost) {
            // Done, but the answer never reaches the client: the connection broke on its way back.
            handle(job.request);
            job.answer(unavailable());
        } else if (fault == Fault::Rubbish) {
            job.answer(textAnswer(200, "{\"code\": 200, \"data\": [1, 2", "application/json"));
        } else if (_silent || fault == Fault::Hang) {
            // The job keeps its reply until setSilent(false) or the destructor refuses it, also
            // when Hang held it and silence was never on.
            std::lock_guard lock(_mutex);
            _held.push_back(std::move(job));
            ++held;
        } else {
            job.answer(handle(job.request));
        }
    }
    return held;
}

void WebServer::setSilent(bool silent) {
    _silent = silent;
    if (silent) return;
    std::vector<Job> held;
    {
        std::lock_guard lock(_mutex);
        held.swap(_held);
    }
    for (Job& job : held) job.answer(unavailable());
}

void WebServer::addCommands() {
    theControl->add("web silent", "on|off", {this, [this](ControlArgs& args) {
                                                 setSilent(args.choice({"off", "on"}) == 1);
                                             }});
    theControl->add("web fail", "", {this, [this](ControlArgs&) { failNext(Fault::Fail); }});
    theControl->add("web hang", "", {this, [this](ControlArgs&) { failNext(Fault::Hang); }});
    theControl->add("web rubbish", "", {this, [this](ControlArgs&) { failNext(Fault::Rubbish); }});
    theControl->add("web lost", "", {this, [this](ControlArgs&) { failNext(Fault::Lost); }});
}

}  // namespace qx::local
