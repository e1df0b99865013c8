/*
 * Serves HTTP/1 requests on a loopback port and on a local socket, all from one thread that waits
 * in poll. A connection collects its head, passes the gate, collects its body and is handed to the
 * arrival callback with a Reply. The answer comes back through a locked queue and a pipe that
 * wakes the poll; it is written, further input is drained and the socket closed. While the thread
 * runs, the connections are its own and need no lock; only the channel is shared. A closed
 * connection is marked by socket -1, and the loop then removes it.
 */
#include "local/web/Listener.h"

#include "base/Crypto.h"
#include "base/Log.h"
#include "base/Text.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <map>

namespace qx::local {

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* ADDRESS = "127.0.0.1";
constexpr int BACKLOG = 64;
constexpr std::size_t READ_CHUNK = 16 << 10;
constexpr std::string_view HEAD_END = "\r\n\r\n";
constexpr std::chrono::milliseconds DRAIN_TIME{500};
constexpr std::size_t PRIVATE_NAME_BYTES = 12;

constexpr std::pair<int, const char*> REASONS[] = {{200, "OK"},
                                                   {400, "Bad Request"},
                                                   {403, "Forbidden"},
                                                   {404, "Not Found"},
                                                   {408, "Request Timeout"},
                                                   {411, "Length Required"},
                                                   {413, "Content Too Large"},
                                                   {431, "Request Header Fields Too Large"},
                                                   {500, "Internal Server Error"},
                                                   {503, "Service Unavailable"}};

const char* reasonOf(int status) {
    for (const auto& [known, reason] : REASONS)
        if (known == status) return reason;
    return "Status";
}

HttpResponse plain(int status) { return {status, reasonOf(status), "text/plain; charset=utf-8"}; }

}  // namespace

// Shared by the listener and each Reply it hands out, so that a Reply kept longer than the
// listener still has a mutex to lock and a flag to read. The mutex guards replies and closed; the
// thread polls wake[0], and a byte written to wake[1] interrupts it.
struct Listener::Reply::Channel {
    std::mutex mutex;
    std::deque<std::pair<std::uint64_t, HttpResponse>> replies;
    bool closed = false;
    int wake[2] = {-1, -1};
};

// Passes through the states in the order given, except that a refusal or a timeout before the
// answer jumps to Writing. The deadline belongs to the current state and is set anew at each
// change; started stays as it is, since the time for the whole request is counted from it.
struct Listener::Connection {
    enum class State { Head, Body, Answering, Writing, Draining };

    std::uint64_t id = 0;
    int socket = -1;
    std::optional<std::uint32_t> peer;  // none for a connection of this process's own
    State state = State::Head;
    Clock::time_point started;
    Clock::time_point deadline;
    std::string input;
    std::size_t bodyBytes = 0;
    HttpRequest request;
    std::string output;
    std::size_t written = 0;
};

void Listener::Reply::operator()(HttpResponse response) const {
    if (!_channel) return;
    std::lock_guard lock(_channel->mutex);
    // The destructor sets closed under this same mutex before it closes the pipe, so past this
    // check the descriptor is still the channel's own and not a number reused for something else.
    if (_channel->closed) return;
    _channel->replies.emplace_back(_connection, std::move(response));
    const char wake = 1;
    [[maybe_unused]] const auto ignored = ::write(_channel->wake[1], &wake, 1);
}

// Each early return leaves the port at 0 and starts no thread. Port 0 in the address lets the
// kernel choose one, which getsockname then tells. The thread starts last, because it uses the
// sockets and the port's neighbours without a lock.
Listener::Listener(Limits limits, Gate gate, Arrival arrival)
    : _limits(limits), _gate(std::move(gate)), _arrival(std::move(arrival)),
      _channel(std::make_shared<Reply::Channel>()) {
    if (::pipe2(_channel->wake, O_CLOEXEC | O_NONBLOCK) != 0) return;
    _socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}, .sin_zero = {}};
    ::inet_pton(AF_INET, ADDRESS, &address.sin_addr);
    socklen_t length = sizeof address;
    if (_socket < 0 || ::bind(_socket, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(_socket, BACKLOG) != 0 || ::getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return;
    _port = ntohs(address.sin_port);
    openPrivate();
    _thread = std::thread([this] { run(); });
}

// The order matters: closed is set and the thread woken, as its poll could otherwise sleep until
// the next deadline. Only after the join may the connections and descriptors be touched, which the
// thread used until then.
Listener::~Listener() {
    {
        std::lock_guard lock(_channel->mutex);
        _channel->closed = true;
        const char wake = 0;
        [[maybe_unused]] const auto ignored = ::write(_channel->wake[1], &wake, 1);
    }
    if (_thread.joinable()) _thread.join();
    for (const auto& [id, connection] : _connections)
        if (connection->socket >= 0) ::close(connection->socket);
    if (_private >= 0) ::close(_private);
    if (_socket >= 0) ::close(_socket);
    for (const int end : _channel->wake)
        if (end >= 0) ::close(end);
}

// A name that no file holds and that goes with the program; whoever finds it still gets no further than the check
// of the peer's process.
void Listener::openPrivate() {
    const std::string name = "dravelune-web-" + text::toHex(crypto::randomBytes(PRIVATE_NAME_BYTES));
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    std::copy(name.begin(), name.end(), address.sun_path + 1);
    // The zero byte at the front of sun_path makes the name abstract, and such a name is as long
    // as the length says. The unused rest must stay out, or its zeros would belong to the name: 14
    // characters and 24 hex digits make 38, plus 1 for the leading zero.
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    _private = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (_private < 0 || ::bind(_private, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(_private, BACKLOG) != 0) {
        log::warn("the web services have no socket of their own: {}", std::strerror(errno));
        return;
    }
    _privateName = name;
}

void Listener::run() {
    std::vector<pollfd> watched;
    std::vector<std::uint64_t> ids;
    for (;;) {
        {
            std::lock_guard lock(_channel->mutex);
            if (_channel->closed) return;
        }
        // The listening socket is always watched: what other processes open beyond their share is closed at once,
        // rather than left in the queue before the ones that the limits let in.
        watched = {{_channel->wake[0], POLLIN, 0}, {_socket, POLLIN, 0}, {_private, POLLIN, 0}};
        ids.clear();
        auto soonest = Clock::now() + _limits.answerTime;
        for (const auto& [id, connection] : _connections) {
            // While an answer is awaited no event is asked for, so bytes from the client do not
            // wake the loop; poll reports a hangup or an error all the same.
            const short events = connection->state == Connection::State::Writing     ? POLLOUT
                                 : connection->state == Connection::State::Answering ? 0
                                                                                     : POLLIN;
            watched.push_back({connection->socket, events, 0});
            ids.push_back(id);
            soonest = std::min(soonest, connection->deadline);
        }
        // Rounded up, because 0.4 ms cut to 0 would make poll return at once, over and over, until
        // the deadline. A deadline already past gives a negative number, which poll would take as
        // a wait without end.
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(soonest - Clock::now()).count();
        ::poll(watched.data(), watched.size(), static_cast<int>(std::max<std::int64_t>(wait, 0)));

        // The pipe is emptied before the replies are taken. A reply queued in between leaves a
        // fresh byte that ends the next poll; the other way round, its byte could be swallowed and
        // the reply left lying.
        if (watched[0].revents) {
            char drained[64];
            while (::read(_channel->wake[0], drained, sizeof drained) > 0) {
            }
        }
        takeReplies();
        const std::size_t first = watched.size() - ids.size();
        for (std::size_t at = 0; at < ids.size(); ++at) {
            const auto found = _connections.find(ids[at]);
            if (found == _connections.end()) continue;
            Connection& connection = *found->second;
            if (watched[first + at].revents & (POLLIN | POLLHUP | POLLERR)) read(connection);
            if (connection.state == Connection::State::Writing && (watched[first + at].revents & POLLOUT))
                write(connection);
            if (connection.socket >= 0 && Clock::now() >= connection.deadline) expire(connection);
        }
        // Connections leave the map only here, after the pass above, so the references used there
        // stay valid. It happens before accepting, so that the places of closed ones are free for
        // newcomers.
        for (auto entry = _connections.begin(); entry != _connections.end();)
            if (entry->second->socket < 0) {
                drop(*entry->second);
                entry = _connections.erase(entry);
            } else {
                ++entry;
            }
        if (watched[1].revents & POLLIN) accept();
        if (watched[2].revents & POLLIN) acceptOwn();
    }
}

void Listener::accept() {
    for (;;) {
        sockaddr_in address{};
        socklen_t length = sizeof address;
        const int socket =
            ::accept4(_socket, reinterpret_cast<sockaddr*>(&address), &length, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (socket < 0) return;
        const std::uint32_t peer = ntohl(address.sin_addr.s_addr);
        // By default the 65th connection in all, or the ninth from one address, is closed; the
        // loop goes on to those queued behind it.
        if (_outside >= _limits.connections || _byPeer[peer] >= _limits.connectionsPerPeer) {
            ::close(socket);
            continue;
        }
        add(socket, peer);
    }
}

void Listener::acceptOwn() {
    for (;;) {
        const int socket = ::accept4(_private, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (socket < 0) return;
        ucred peer{};
        socklen_t length = sizeof peer;
        if (::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0 || peer.pid != ::getpid()) {
            ::close(socket);
            continue;
        }
        add(socket, std::nullopt);
    }
}

void Listener::add(int socket, std::optional<std::uint32_t> peer) {
    auto connection = std::make_unique<Connection>();
    // Ids count up and are not reused, as socket numbers are, so a late reply cannot reach a newer
    // connection.
    connection->id = ++_lastConnection;
    connection->socket = socket;
    connection->peer = peer;
    connection->started = Clock::now();
    connection->deadline = connection->started + std::min(_limits.headTime, _limits.requestTime);
    if (peer) {
        ++_outside;
        ++_byPeer[*peer];
    }
    _connections.emplace(connection->id, std::move(connection));
}

// Undoes the counting done in add, so it must run once for each connection. An address whose count
// falls to 0 is erased, or the map would keep it for good.
void Listener::drop(Connection& connection) {
    if (!connection.peer) return;
    --_outside;
    if (const auto count = _byPeer.find(*connection.peer); count != _byPeer.end() && --count->second == 0)
        _byPeer.erase(count);
}

void Listener::read(Connection& connection) {
    char chunk[READ_CHUNK];
    const auto count = ::recv(connection.socket, chunk, sizeof chunk, 0);
    if (count == 0 || (count < 0 && errno != EAGAIN && errno != EINTR)) {
        ::close(std::exchange(connection.socket, -1));
        return;
    }
    if (count < 0 || connection.state == Connection::State::Answering ||
        connection.state == Connection::State::Draining)
        return;
    connection.input.append(chunk, static_cast<std::size_t>(count));
    if (connection.state == Connection::State::Head && !takeHead(connection)) return;
    if (connection.state != Connection::State::Body || connection.input.size() < connection.bodyBytes) return;
    // Bytes beyond the stated length are cut off: with bodyBytes 5 and 8 bytes received, the first
    // 5 become the body.
    if (connection.bodyBytes > 0) connection.request.body = connection.input.substr(0, connection.bodyBytes);
    connection.input.clear();
    connection.state = Connection::State::Answering;
    connection.deadline = Clock::now() + _limits.answerTime;
    Reply reply;
    reply._channel = _channel;
    reply._connection = connection.id;
    _arrival(std::move(connection.request), std::move(reply));
}

// False while the head is incomplete, or once it has been refused.
bool Listener::takeHead(Connection& connection) {
    const auto end = connection.input.find(HEAD_END);
    // Without its end the head may still be on the way, so it is refused only once more than
    // headBytes have come. The check below catches a head that is too long but arrived with its
    // end.
    if (end == std::string::npos) {
        if (connection.input.size() > _limits.headBytes) answer(connection, plain(431));
        return false;
    }
    if (end > _limits.headBytes) {
        answer(connection, plain(431));
        return false;
    }
    const auto lines = text::split(std::string_view(connection.input).substr(0, end), "\r\n");
    const auto words = text::split(lines.front(), " ");
    if (words.size() != 3 || !words[2].starts_with("HTTP/1.")) {
        answer(connection, plain(400));
        return false;
    }
    if (lines.size() - 1 > _limits.headers) {
        answer(connection, plain(431));
        return false;
    }
    HttpRequest& request = connection.request;
    request = {.method = words[0], .url = words[1]};
    for (std::size_t at = 1; at < lines.size(); ++at) {
        const auto colon = lines[at].find(':');
        if (colon == std::string::npos) {
            answer(connection, plain(400));
            return false;
        }
        // The lookups below depend on the lower-case names. A repeated header keeps its last
        // value.
        request.headers[text::toLower(text::trim(lines[at].substr(0, colon)))] =
            std::string(text::trim(lines[at].substr(colon + 1)));
    }
    connection.input.erase(0, end + HEAD_END.size());
    if (request.headers.contains("transfer-encoding")) {
        answer(connection, plain(411));
        return false;
    }
    const std::string length = request.headers.contains("content-length") ? request.headers["content-length"] : "0";
    const auto bodyBytes = text::toInt(length);
    // Negative lengths must go before the cast below, which would turn -1 into a huge size. A
    // missing header has become 0.
    if (!bodyBytes || *bodyBytes < 0) {
        answer(connection, plain(400));
        return false;
    }
    if (static_cast<std::size_t>(*bodyBytes) > _limits.bodyBytes) {
        answer(connection, plain(413));
        return false;
    }
    if (auto refusal = _gate(request)) {
        answer(connection, *refusal);
        return false;
    }
    connection.bodyBytes = static_cast<std::size_t>(*bodyBytes);
    connection.state = Connection::State::Body;
    // Counted from the start and not from now: by default, a head that took 0.8 s leaves 4.2 s for
    // the body.
    connection.deadline = connection.started + _limits.requestTime;
    return true;
}

void Listener::answer(Connection& connection, const HttpResponse& response) {
    if (connection.socket < 0) return;
    const std::string type = response.contentType.empty() ? "text/plain" : response.contentType;
    connection.output = format("HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n",
                               response.status, reasonOf(response.status), type, response.body.size()) +
                        response.body;
    connection.written = 0;
    connection.state = Connection::State::Writing;
    // Writing gets a time of its own, so that a client that does not read holds nothing for long.
    connection.deadline = Clock::now() + _limits.requestTime;
    write(connection);
}

void Listener::write(Connection& connection) {
    while (connection.written < connection.output.size()) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error; without it SIGPIPE
        // would by default end the program.
        const auto count = ::send(connection.socket, connection.output.data() + connection.written,
                                  connection.output.size() - connection.written, MSG_NOSIGNAL);
        if (count < 0 && (errno == EAGAIN || errno == EINTR)) {
            if (Clock::now() < connection.deadline) return;
            break;
        }
        if (count <= 0) break;
        connection.written += static_cast<std::size_t>(count);
    }
    // What the client still sends is read and dropped for a moment: closing on unread bytes would reset the
    // connection, and the client might lose the answer.
    ::shutdown(connection.socket, SHUT_WR);
    connection.state = Connection::State::Draining;
    connection.deadline = Clock::now() + DRAIN_TIME;
}

// Leads each state towards its end: a request not received in time gets 408, one that was not
// answered in time 503, and both then have a new deadline for writing. When that or the draining
// runs out, the socket is closed without more words.
void Listener::expire(Connection& connection) {
    using enum Connection::State;
    if (connection.state == Writing || connection.state == Draining)
        ::close(std::exchange(connection.socket, -1));
    else
        answer(connection, plain(connection.state == Answering ? 503 : 408));
}

// The queue is swapped out under the lock, so that threads with a reply do not wait while answers
// are formatted and sent. A reply is dropped if its connection has gone or is no longer Answering,
// as after a 503 or a first reply.
void Listener::takeReplies() {
    std::deque<std::pair<std::uint64_t, HttpResponse>> replies;
    {
        std::lock_guard lock(_channel->mutex);
        replies.swap(_channel->replies);
    }
    for (auto& [id, response] : replies)
        if (const auto found = _connections.find(id);
            found != _connections.end() && found->second->state == Connection::State::Answering)
            answer(*found->second, response);
}

}  // namespace qx::local
