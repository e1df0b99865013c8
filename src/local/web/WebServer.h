// The local web services: an HTTP server on 127.0.0.1 at a free port, whose requests are answered on the frame loop,
// where the ledger lives. Over the network it serves only this process: each request must name the server's own
// host and port and carry the launch key, which is made at start, kept in memory only and added by the HTTP client
// to every request for this origin. Tests may hand requests to handle() in place of the network.
#pragma once

#include "base/Owner.h"
#include "base/Singleton.h"
#include "local/web/Listener.h"
#include "local/web/Router.h"
#include "local/web/Verification.h"

#include <atomic>
#include <deque>
#include <mutex>

namespace qx::local {

class WebServer : public Owner {
public:
    static constexpr const char* LAUNCH_KEY_HEADER = "x-launch-key";

    // Puts its address into the setting "urls.base" when that is empty.
    explicit WebServer(Listener::Limits limits = {});
    ~WebServer();

    // Lets the program's own client reach the services: its requests carry the launch key and go through the private
    // socket. The constructor does it where the client exists already.
    void serveClient();

    int port() const { return _port; }
    // Such as "http://127.0.0.1:40123".
    std::string origin() const;

    Router& router() { return _router; }
    HttpResponse handle(const HttpRequest& request);
    // Answers the requests that have arrived; called on every frame, which a request's arrival brings, and by a
    // driver that waits for answers.
    // Gives the number that it has just left unanswered on purpose.
    std::size_t serve();

    // While set, requests are left unanswered, as by a server that is down; clearing it refuses them.
    void setSilent(bool silent);

    // What becomes of the next request, for the control commands.
    enum class Fault { Fail, Hang, Rubbish, Lost };
    void failNext(Fault fault) { _nextFault = fault; }

private:
    struct Job {
        HttpRequest request;
        Listener::Reply answer;
    };

    std::optional<HttpResponse> refusalOf(const HttpRequest& head) const;
    void arrive(HttpRequest request, Listener::Reply reply);
    bool hasArrivals();
    void addCommands();

    Installed<web::Verification> _verification{web::theVerification};
    Router _router;
    const std::string _launchKey;
    std::atomic<int> _port = 0;
    std::mutex _mutex;
    std::deque<Job> _waiting;
    std::vector<Job> _held;
    bool _closing = false;
    bool _silent = false;
    std::optional<Fault> _nextFault;
    // Last, so that its thread has ended before the rest goes.
    std::unique_ptr<Listener> _listener;
};

inline Singleton<WebServer> theWebServer;

}  // namespace qx::local
