/*
 * Sends HTTP requests through a libcurl loaded at run time and gives the answers to their
 * callbacks from the frame loop. send() files a request under a new id in _pending and then either
 * posts it to the replacement transport or puts it in _held. releaseHeld() moves held requests
 * into Network once the library is loaded, and deliverFinished() or awaitAnswers() drives them
 * from there. Answers, failures and time-outs all end in finish(), where taking the id out of
 * _pending lets only the first of them count. Only the loading runs on another thread, so the maps
 * need no lock.
 */
#include "engine/net/HttpClient.h"

#include "base/Log.h"
#include "engine/SharedLibrary.h"

#include <curl/curl.h>

#include <chrono>
#include <deque>
#include <future>

namespace qx {

namespace {

constexpr std::size_t MAX_BODY_BYTES = 32 << 20;
constexpr long MAX_REDIRECTS = 5;
// Bounds one sleep in awaitAnswers(), so that serve() gets its turn about every millisecond even
// when no socket stirs.
constexpr int POLL_MS = 1;
// A driver gives up on a server outside this process after so much real time.
constexpr std::chrono::seconds LONGEST_REAL_WAIT{10};

// libcurl, with the many libraries of the protocols and the TLS that it brings, is not linked with the program: it is
// loaded on a thread of its own once the first picture shows, and a request sent before then waits for it.
struct Curl {
    // The compiler checks the pointer types against curl.h but not the names, so each string must
    // match the member that it fills.
    Curl() {
        const auto find = [this](auto& function, const char* name) { library.find(function, name); };
        find(easyInit, "curl_easy_init"), find(easySetopt, "curl_easy_setopt");
        find(easyCleanup, "curl_easy_cleanup"), find(easyGetinfo, "curl_easy_getinfo");
        find(easyStrerror, "curl_easy_strerror"), find(slistAppend, "curl_slist_append");
        find(slistFreeAll, "curl_slist_free_all"), find(multiInit, "curl_multi_init");
        find(multiCleanup, "curl_multi_cleanup"), find(multiAddHandle, "curl_multi_add_handle");
        find(multiRemoveHandle, "curl_multi_remove_handle"), find(multiPerform, "curl_multi_perform");
        find(multiPoll, "curl_multi_poll"), find(multiInfoRead, "curl_multi_info_read");
    }

    SharedLibrary library{"libcurl.so.4"};
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_strerror) easyStrerror = nullptr;
    decltype(&curl_slist_append) slistAppend = nullptr;
    decltype(&curl_slist_free_all) slistFreeAll = nullptr;
    decltype(&curl_multi_init) multiInit = nullptr;
    decltype(&curl_multi_cleanup) multiCleanup = nullptr;
    decltype(&curl_multi_add_handle) multiAddHandle = nullptr;
    decltype(&curl_multi_remove_handle) multiRemoveHandle = nullptr;
    decltype(&curl_multi_perform) multiPerform = nullptr;
    decltype(&curl_multi_poll) multiPoll = nullptr;
    decltype(&curl_multi_info_read) multiInfoRead = nullptr;
};

// Loaded once, by whichever thread asks first, and kept until the program ends; null when it cannot be loaded.
const Curl* loadCurl() {
    // A second thread that arrives during the loading blocks here until it is done. A failure is
    // kept too: it is logged once, and later calls return null without another try.
    static const Curl* const loaded = [] {
        const auto* curl = new Curl;
        if (!curl->library.complete()) log::error("Cannot load libcurl: {}", curl->library.error());
        return curl;
    }();
    return loaded->library.complete() ? loaded : nullptr;
}

// Its valid() tells whether loading has begun. It is only ever waited on, never read with get(),
// which would make it invalid again.
std::future<void>& curlLoading() {
    static std::future<void> loading;
    return loading;
}

// Needs a successful load, since null is not checked here; a Network is made only after one.
const Curl& curl() { return *loadCurl(); }

// One request on the wire.
class Transfer {
public:
    // Adding the handle sends nothing yet; that takes multiPerform. Curl keeps the address of this
    // object for receive(), so it must not move: it is built in place in a map, whose nodes stay
    // put.
    Transfer(CURLM* multi, const HttpRequest& request, bool mayFollow, const std::string& socketName)
        : _multi(multi), _easy(curl().easyInit()) {
        // "name;" is how curl is told to send a header with an empty value.
        for (const auto& [name, value] : request.headers) addHeader(value.empty() ? name + ";" : name + ": " + value);
        // A name with nothing after the colon makes curl leave out its own header, and so the
        // pause for a "100 Continue" before a larger body.
        addHeader("Expect:");
        curl().easySetopt(_easy, CURLOPT_HTTPHEADER, _headers);
        curl().easySetopt(_easy, CURLOPT_URL, request.url.c_str());
        curl().easySetopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl().easySetopt(_easy, CURLOPT_NOPROXY, "127.0.0.1,localhost");
        // Keeps curl from using signals for its time-outs, which does not go well with several
        // threads.
        curl().easySetopt(_easy, CURLOPT_NOSIGNAL, 1L);
        curl().easySetopt(_easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        curl().easySetopt(_easy, CURLOPT_WRITEDATA, this);
        curl().easySetopt(_easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        // The function takes variable arguments and reads a long here, so a plain bool or int
        // would be the wrong type.
        curl().easySetopt(_easy, CURLOPT_FOLLOWLOCATION, long{mayFollow});
        curl().easySetopt(_easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        if (!socketName.empty()) curl().easySetopt(_easy, CURLOPT_ABSTRACT_UNIX_SOCKET, socketName.c_str());
        if (request.body || request.method == "POST" || request.method == "PUT") {
            const std::string body = request.body.value_or("");
            // The size must be set before the copy: without it curl would measure up to the first
            // zero byte, and a body of "a", zero, "b" would go out as one byte instead of three.
            curl().easySetopt(_easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
            curl().easySetopt(_easy, CURLOPT_COPYPOSTFIELDS, body.c_str());
        }
        curl().multiAddHandle(_multi, _easy);
    }
    Transfer(const Transfer&) = delete;
    // The handle leaves the multi handle before it is freed, and the header list goes last because
    // curl uses it without copying it.
    ~Transfer() {
        curl().multiRemoveHandle(_multi, _easy);
        curl().easyCleanup(_easy);
        curl().slistFreeAll(_headers);
    }

    bool owns(const CURL* easy) const { return easy == _easy; }

    // Only a failed transfer gives the empty response; a 404 is a success to curl and arrives with
    // its status and body. The body is moved out, so this works once.
    HttpResponse takeResponse(CURLcode result) {
        if (result != CURLE_OK) {
            log::warn("HTTP request failed: {}", curl().easyStrerror(result));
            return {};
        }
        long status = 0;
        const char* contentType = nullptr;
        curl().easyGetinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        curl().easyGetinfo(_easy, CURLINFO_CONTENT_TYPE, &contentType);
        return {static_cast<int>(status), std::move(_body), contentType ? contentType : ""};
    }

private:
    void addHeader(const std::string& line) { _headers = curl().slistAppend(_headers, line.c_str()); }

    // Curl always passes 1 as the first size, so count is the number of bytes. Returning fewer
    // than were given makes curl fail the transfer: a body of exactly 32 MiB passes, one byte more
    // ends as an empty response.
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self) {
        std::string& body = static_cast<Transfer*>(self)->_body;
        if (body.size() + count > MAX_BODY_BYTES) return 0;
        body.append(bytes, count);
        return count;
    }

    CURLM* _multi;
    CURL* _easy;
    curl_slist* _headers = nullptr;
    std::string _body;
};

}  // namespace

// Requests pass from waiting through running to finished.
class HttpClient::Network {
public:
    Network() : _multi(curl().multiInit()) {}
    // Transfers detach themselves from _multi, so they must go first; left to the member
    // destructors, they would do so after it was freed.
    ~Network() {
        _running.clear();
        curl().multiCleanup(_multi);
    }

    void enqueue(std::uint64_t id, HttpRequest request, bool mayFollow, std::string socketName) {
        _waiting.try_emplace(id, Waiting{std::move(request), mayFollow, std::move(socketName)});
    }
    bool isRunning(std::uint64_t id) const { return _running.contains(id); }
    std::map<std::uint64_t, HttpResponse> takeFinished() { return std::exchange(_finished, {}); }
    bool isIdle() const { return _waiting.empty() && _running.empty() && _finished.empty(); }
    void sleepUntilActive() { curl().multiPoll(_multi, nullptr, 0, POLL_MS, nullptr); }

    // Erasing a running transfer breaks it off. A result already in _finished stays, and finish()
    // later ignores it because its id is no longer pending.
    void abandon(std::uint64_t id) {
        _waiting.erase(id);
        _running.erase(id);
    }

    // Ids only rise and the map is sorted, so requests start in the order sent: of 4 and 7, 4 goes
    // first. The extracted node keeps the request alive just until the Transfer has been built
    // from it.
    std::optional<std::uint64_t> startNext() {
        if (_waiting.empty()) return {};
        const auto next = _waiting.extract(_waiting.begin());
        const Waiting& waiting = next.mapped();
        _running.try_emplace(next.key(), _multi, waiting.request, waiting.mayFollow, waiting.socketName);
        return next.key();
    }

    void work() {
        if (_running.empty()) return;
        int count = 0;
        curl().multiPerform(_multi, &count);
        while (const CURLMsg* message = curl().multiInfoRead(_multi, &count)) {
            const auto done =
                std::ranges::find_if(_running, [&](auto& entry) { return entry.second.owns(message->easy_handle); });
            // The result is read before the erase, because removing the handle also invalidates
            // the message.
            _finished[done->first] = done->second.takeResponse(message->data.result);
            _running.erase(done);
        }
    }

private:
    struct Waiting {
        HttpRequest request;
        bool mayFollow = false;
        std::string socketName;
    };

    CURLM* _multi;
    std::map<std::uint64_t, Waiting> _waiting;
    std::map<std::uint64_t, Transfer> _running;
    std::map<std::uint64_t, HttpResponse> _finished;
};

HttpClient::HttpClient() {
    // Every frame while a request is on the network.
    theLoop->poll(this, 0, [this] { return !_held.empty() || (_network && !_network->isIdle()); },
                  [this] { deliverFinished(); });
}

void HttpClient::loadAhead() {
    _loadsAfterPicture = false;
    // The explicit policy matters: a deferred task would never report ready to the wait_for() in
    // releaseHeld().
    if (!curlLoading().valid()) curlLoading() = std::async(std::launch::async, [] { loadCurl(); });
}

HttpClient::~HttpClient() {
    if (curlLoading().valid()) curlLoading().wait();
}

// Entries whose callback has become empty are dropped here. Several stamps for one origin all run,
// in the order added.
void HttpClient::stamp(std::string origin, Callback<void(HttpRequest&)> stamper) {
    std::erase_if(_stamps, [](const auto& entry) { return !entry.second; });
    _stamps.emplace_back(std::move(origin), std::move(stamper));
}

void HttpClient::connectThrough(std::string origin, Callback<std::string()> socketName) {
    std::erase_if(_sockets, [](const auto& entry) { return !entry.second; });
    _sockets.emplace_back(std::move(origin), std::move(socketName));
}

void HttpClient::send(HttpRequest request, HttpCallback callback, double timeout) {
    // Headers of our own may carry credentials, which must not follow a redirect to another host.
    bool mayFollow = request.method == "GET" && request.headers.empty();
    const std::string origin = splitUrl(request.url).origin;
    for (const auto& [stamped, stamper] : _stamps)
        if (stamped == origin && stamper) {
            stamper(request);
            mayFollow = false;
        }
    for (const auto& watcher : _watchers) watcher(request);
    const auto id = ++_lastId;
    // The clock starts before the route is chosen, so the time spent waiting for the library
    // counts as well.
    const auto timer = theLoop->after(this, timeout, [this, id, path = splitUrl(request.url).path] {
        log::warn("HTTP request timed out: {}", path);
        finish(id, {});
    });
    _pending[id] = {std::move(callback), timer};

    if (_transport) {
        // The transport is copied, so replacing it before the post runs does not affect this
        // request. Without a response the request stays pending until its timer fires.
        theLoop->post(this, [this, id, transport = _transport, request = std::move(request)] {
            if (const auto response = transport(request)) finish(id, *response);
        });
        return;
    }
    std::string socketName;
    // There is no break, so the last live entry for the origin decides, even when it returns an
    // empty name.
    for (const auto& [through, name] : _sockets)
        if (through == origin && name) socketName = name();
    _held.push_back({id, std::move(request), mayFollow, std::move(socketName)});
    // A request made while the first screen is built waits on the frame loop for the network library, which loads on
    // a thread once that screen shows, rather than holding up its first picture while it loads.
    if (!_loadsAfterPicture) loadAhead();
    releaseHeld(false);
}

bool HttpClient::releaseHeld(bool wait) {
    if (_held.empty()) return true;
    if (_loadsAfterPicture || !curlLoading().valid()) return false;
    if (!wait && curlLoading().wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    curlLoading().wait();
    const bool loaded = loadCurl();
    // Made late, because setting up TLS costs start-up time.
    if (loaded && !_network) _network = std::make_unique<Network>();
    for (Held& held : std::exchange(_held, {})) {
        if (!loaded) {
            // Posted rather than called, since this can run inside send(), which must not call
            // back.
            theLoop->post(this, [this, id = held.id] { finish(id, {}); });
            continue;
        }
        _network->enqueue(held.id, std::move(held.request), held.mayFollow, std::move(held.socketName));
    }
    return true;
}

void HttpClient::awaitAnswers(const std::function<std::size_t()>& serve) {
    _driven = true;
    if (!_held.empty()) loadAhead();
    releaseHeld(true);
    if (!_network) return;
    // Each request gets its own ten seconds, so three silent servers can take thirty. Passing the
    // deadline, or a non-zero serve(), only moves on to the next: the request keeps running, and
    // later calls of work() still advance it.
    while (const auto id = _network->startNext()) {
        const auto deadline = std::chrono::steady_clock::now() + LONGEST_REAL_WAIT;
        _network->work();
        while (_network->isRunning(*id) && serve() == 0 && std::chrono::steady_clock::now() < deadline) {
            _network->sleepUntilActive();
            _network->work();
        }
    }
}

void HttpClient::deliverFinished() {
    releaseHeld(false);
    if (!_network) return;
    // Starts everything that waits at once, unless a driver has taken over the starting.
    while (!_driven && _network->startNext()) {
    }
    _network->work();
    for (const auto& [id, response] : _network->takeFinished()) finish(id, response);
}

// The callback comes last, when no trace of the request is left, because it may send another one.
// Clearing _held means that a request timed out before the library loaded never goes out.
void HttpClient::finish(std::uint64_t id, const HttpResponse& response) {
    const auto pending = _pending.extract(id);
    if (!pending) return;
    theLoop->cancel(pending.mapped().timeout);
    std::erase_if(_held, [id](const Held& held) { return held.id == id; });
    if (_network) _network->abandon(id);
    pending.mapped().callback(response);
}

}  // namespace qx
