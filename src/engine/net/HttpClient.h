// HTTP requests whose answers arrive on the frame loop, never inside the call that asked.
// Time-outs run on the frame clock, so they also hold on a virtual one.
#pragma once

#include "base/Callback.h"
#include "base/Http.h"
#include "base/Loop.h"
#include "base/Singleton.h"

#include <functional>

namespace qx {

using HttpCallback = Callback<void(const HttpResponse&)>;

class HttpClient : public Owner {
public:
    static constexpr double DEFAULT_TIMEOUT = 10;

    // Answers in place of the network; nothing means that the server stays silent.
    using Transport = std::function<std::optional<HttpResponse>(const HttpRequest&)>;

    HttpClient();
    ~HttpClient();

    // Loads the network library on a thread, so that the first request does not wait for it. A request sent before
    // then starts the loading, and goes out from the frame loop once the library is there.
    void loadAhead();

    // Until loadAhead(), requests wait for it: the first picture does not share the processor with the loading.
    void loadAfterPicture() { _loadsAfterPicture = true; }
    // The callback runs exactly once, if its owner still exists; the request is made even if it does not.
    void send(HttpRequest request, HttpCallback callback, double timeout = DEFAULT_TIMEOUT);

    // For later requests; an empty transport goes back to the network.
    void setTransport(Transport transport) { _transport = std::move(transport); }
    // Every later request for this origin ("http://host:port") passes through the stamp before it is watched and sent:
    // the one place where what every request to a service must carry, such as a key, is added. Requests for other
    // origins never see it, and a stamped request follows no redirect.
    void stamp(std::string origin, Callback<void(HttpRequest&)> stamper);
    // Every later request for this origin goes to the local socket of that name, in the abstract namespace, in place
    // of the origin's address; an empty name leaves it at the address.
    void connectThrough(std::string origin, Callback<std::string()> socketName);
    // Sees every request as it is sent.
    void watch(Callback<void(const HttpRequest&)> watcher) { _watchers.push_back(std::move(watcher)); }

    std::size_t pendingCount() const { return _pending.size(); }

    // For a driver on a virtual clock, between two frames: makes the waiting requests one by one and in real time, so
    // that the next frame delivers their answers. From the first call on, nothing else starts a request. serve() lets
    // a server in this process work, and returns how many requests it has just left unanswered on purpose.
    void awaitAnswers(const std::function<std::size_t()>& serve);

private:
    class Network;
    struct Pending {
        HttpCallback callback;
        TimerId timeout;
    };

    // A request sent before the network library was loaded, until it is.
    struct Held {
        std::uint64_t id;
        HttpRequest request;
        bool mayFollow;
        std::string socketName;
    };

    // Hands the held requests to the network once the library is loaded (waiting for it if asked); false while not.
    bool releaseHeld(bool wait);
    void deliverFinished();
    void finish(std::uint64_t id, const HttpResponse& response);

    std::unique_ptr<Network> _network;
    std::vector<Held> _held;
    Transport _transport;
    std::vector<std::pair<std::string, Callback<void(HttpRequest&)>>> _stamps;
    std::vector<std::pair<std::string, Callback<std::string()>>> _sockets;
    std::vector<Callback<void(const HttpRequest&)>> _watchers;
    std::map<std::uint64_t, Pending> _pending;
    std::uint64_t _lastId = 0;
    bool _driven = false;
    bool _loadsAfterPicture = false;
};

inline Singleton<HttpClient> theHttpClient;

}  // namespace qx
