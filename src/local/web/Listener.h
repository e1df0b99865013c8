// The socket side of the local web services: one thread that accepts on 127.0.0.1, reads each request whole within a
// time limit and writes the answer that the frame loop gives. A request whose head does not pass the gate is answered
// at once, before its body is read, and no slow or silent client holds anything but its own connection. The program's
// own client comes through a socket of its own (`privateName()`), where a connection of any other process is closed
// at once: so however many connections other processes open, the program's requests are read at once.
#pragma once

#include "base/Http.h"

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace qx::local {

class Listener {
public:
    struct Limits {
        std::size_t headBytes = 16 << 10;
        std::size_t headers = 64;
        std::size_t bodyBytes = 1 << 20;
        // Of other processes, which all come from some address of the loopback: in all, and from one address.
        std::size_t connections = 64;
        std::size_t connectionsPerPeer = 8;
        // From the connection's start to the head's last byte; a client sends its head at once.
        std::chrono::milliseconds headTime{1000};
        // From the connection's start to the request's last byte.
        std::chrono::milliseconds requestTime{5000};
        // For the frame loop's answer; the clients give up sooner.
        std::chrono::milliseconds answerTime{30000};
    };

    // Answers a request with its head only; may be called from any thread, once, and after the listener has gone.
    class Reply {
    public:
        void operator()(HttpResponse response) const;

    private:
        friend class Listener;
        struct Channel;
        std::shared_ptr<Channel> _channel;
        std::uint64_t _connection = 0;
    };

    // Runs on the listener's thread. A refusal of the head is the answer, and the body is never read.
    using Gate = std::function<std::optional<HttpResponse>(const HttpRequest& head)>;
    using Arrival = std::function<void(HttpRequest request, Reply reply)>;

    Listener(Limits limits, Gate gate, Arrival arrival);
    Listener(const Listener&) = delete;
    ~Listener();

    // 0 when nothing could be bound.
    int port() const { return _port; }
    // The name, in the abstract namespace of local sockets, of the socket that serves this process alone; its
    // connections count against no limit of other processes'. Empty when it could not be bound.
    const std::string& privateName() const { return _privateName; }

private:
    struct Connection;
    void openPrivate();
    void run();
    void accept();
    void acceptOwn();
    void add(int socket, std::optional<std::uint32_t> peer);
    void drop(Connection& connection);
    void read(Connection& connection);
    bool takeHead(Connection& connection);
    void answer(Connection& connection, const HttpResponse& response);
    void write(Connection& connection);
    void expire(Connection& connection);
    void takeReplies();

    Limits _limits;
    Gate _gate;
    Arrival _arrival;
    int _socket = -1;
    int _port = 0;
    int _private = -1;
    std::string _privateName;
    std::shared_ptr<Reply::Channel> _channel;
    std::map<std::uint64_t, std::unique_ptr<Connection>> _connections;
    std::map<std::uint32_t, std::size_t> _byPeer;  // other processes' connections, by the address they come from
    std::size_t _outside = 0;
    std::uint64_t _lastConnection = 0;
    std::thread _thread;
};

}  // namespace qx::local
