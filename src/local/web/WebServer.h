// The local web services: an HTTP server on 127.0.0.1 at a free port, whose requests are answered on the frame loop,
// where the ledger lives. Tests may hand requests to handle() in place of the network.
#pragma once

#include "base/Owner.h"
#include "base/Singleton.h"
#include "local/web/Router.h"
#include "local/web/Verification.h"

#include <atomic>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

namespace httplib {
class Server;
}

namespace qx::local {

class WebServer : public Owner {
public:
    // Puts its address into the setting "urls.base" when that is empty.
    WebServer();
    ~WebServer();

    int port() const { return _port; }
    // Such as "http://127.0.0.1:40123".
    std::string origin() const;

    Router& router() { return _router; }
    HttpResponse handle(const HttpRequest& request);
    // Answers the requests that have arrived; called on every frame, and by a driver that waits for answers.
    // Gives the number that it has just left unanswered on purpose.
    std::size_t serve();

    // While set, requests are left unanswered, as by a server that is down; clearing it refuses them.
    void setSilent(bool silent);

    // What becomes of the next request, for the control commands.
    enum class Fault { Fail, Hang, Rubbish };
    void failNext(Fault fault) { _nextFault = fault; }

private:
    struct Job {
        HttpRequest request;
        std::promise<HttpResponse> answer;
    };

    HttpResponse waitForAnswer(HttpRequest request);
    void addCommands();

    Installed<web::Verification> _verification{web::theVerification};
    Router _router;
    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;
    std::atomic<bool> _listenEnded = false;
    int _port = 0;
    std::mutex _mutex;
    std::deque<Job> _waiting;
    std::vector<Job> _held;
    bool _closing = false;
    bool _silent = false;
    std::optional<Fault> _nextFault;
};

inline Singleton<WebServer> theWebServer;

}  // namespace qx::local
