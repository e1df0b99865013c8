#include "local/web/WebServer.h"

#include "base/Log.h"
#include "base/Loop.h"
#include "base/Settings.h"
#include "local/Control.h"
#include "local/web/Endpoints.h"

#include <httplib.h>

namespace qx::local {

namespace {

constexpr const char* HOST = "127.0.0.1";
constexpr std::size_t MAX_BODY_BYTES = 1 << 20;
// A request that the frame loop has not answered by then is refused; the clients give up sooner.
constexpr std::chrono::seconds LONGEST_WAIT{30};
constexpr int UNAVAILABLE = 503;
constexpr int INTERNAL_ERROR = 500;

HttpRequest requestOf(const httplib::Request& incoming) {
    HttpRequest request{.method = incoming.method, .url = incoming.target};
    for (const auto& [name, value] : incoming.headers) request.headers[name] = value;
    if (!incoming.body.empty()) request.body = incoming.body;
    return request;
}

HttpResponse unavailable() { return textAnswer(UNAVAILABLE, "unavailable"); }

}  // namespace

WebServer::WebServer() : _server(std::make_unique<httplib::Server>()) {
    web::addAllServices(_router);
    addCommands();
    _server->set_payload_max_length(MAX_BODY_BYTES);
    // A kept connection would hold a worker, and the end of the program with it, for seconds.
    _server->set_keep_alive_max_count(1);
    // Every path goes to the router, once the body has been read.
    const auto toRouter = [this](const httplib::Request& incoming, httplib::Response& outgoing) {
        const HttpResponse answer = waitForAnswer(requestOf(incoming));
        outgoing.status = answer.status;
        outgoing.set_content(answer.body, answer.contentType.empty() ? "text/plain" : answer.contentType.c_str());
    };
    constexpr const char* EVERY_PATH = ".*";
    _server->Get(EVERY_PATH, toRouter);
    _server->Post(EVERY_PATH, toRouter);
    _server->Put(EVERY_PATH, toRouter);
    _server->Delete(EVERY_PATH, toRouter);
    _server->Patch(EVERY_PATH, toRouter);
    _port = _server->bind_to_any_port(HOST);
    if (_port <= 0) {
        log::error("the web services cannot listen on {}", HOST);
    } else {
        _thread = std::thread([this] {
            _server->listen_after_bind();
            _listenEnded = true;
        });
        log::info("the web services listen at {}", origin());
    }
    if (theSettings->string("urls.base").empty()) theSettings->set("urls.base", origin());
    theLoop->every(this, 0, [this] { serve(); });
}

WebServer::~WebServer() {
    std::vector<Job> left;
    {
        std::lock_guard lock(_mutex);
        _closing = true;
        for (Job& job : _waiting) left.push_back(std::move(job));
        for (Job& job : _held) left.push_back(std::move(job));
        _waiting.clear();
        _held.clear();
    }
    for (Job& job : left) job.answer.set_value(unavailable());
    if (!_thread.joinable()) return;
    // A stop that comes before the thread listens is lost, so it is repeated until the thread ends.
    for (_server->stop(); !_listenEnded; _server->stop()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    _thread.join();
}

std::string WebServer::origin() const { return format("http://{}:{}", HOST, _port); }

HttpResponse WebServer::handle(const HttpRequest& request) {
    WebRequest incoming = WebRequest::from(request);
    try {
        return _router.route(incoming);
    } catch (const std::exception& failure) {
        log::error("the web service failed on {}: {}", incoming.path, failure.what());
        return textAnswer(INTERNAL_ERROR, "internal error");
    }
}

HttpResponse WebServer::waitForAnswer(HttpRequest request) {
    std::future<HttpResponse> answer;
    {
        std::lock_guard lock(_mutex);
        if (_closing) return unavailable();
        _waiting.push_back({std::move(request), {}});
        answer = _waiting.back().answer.get_future();
    }
    if (answer.wait_for(LONGEST_WAIT) != std::future_status::ready) return unavailable();
    return answer.get();
}

std::size_t WebServer::serve() {
    std::deque<Job> arrived;
    {
        std::lock_guard lock(_mutex);
        arrived.swap(_waiting);
    }
    std::size_t held = 0;
    for (Job& job : arrived) {
        const auto fault = std::exchange(_nextFault, std::nullopt);
        if (fault == Fault::Fail) {
            job.answer.set_value(textAnswer(INTERNAL_ERROR, "internal error"));
        } else if (fault == Fault::Rubbish) {
            job.answer.set_value(textAnswer(200, "{\"code\": 200, \"data\": [1, 2", "application/json"));
        } else if (_silent || fault == Fault::Hang) {
            std::lock_guard lock(_mutex);
            _held.push_back(std::move(job));
            ++held;
        } else {
            job.answer.set_value(handle(job.request));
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
    for (Job& job : held) job.answer.set_value(unavailable());
}

void WebServer::addCommands() {
    theControl->add("web silent", "on|off", {this, [this](ControlArgs& args) {
                                                 setSilent(args.choice({"off", "on"}) == 1);
                                             }});
    theControl->add("web fail", "", {this, [this](ControlArgs&) { failNext(Fault::Fail); }});
    theControl->add("web hang", "", {this, [this](ControlArgs&) { failNext(Fault::Hang); }});
    theControl->add("web rubbish", "", {this, [this](ControlArgs&) { failNext(Fault::Rubbish); }});
}

}  // namespace qx::local
