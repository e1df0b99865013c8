// The program's own requests to the web services while another process keeps many slow connections open to them,
// each sending its head a byte at a time and opening again as soon as it is dropped: they are answered within their
// usual time, and the slow ones are dropped once their head is late. QX_SLOW_CONNECTIONS and QX_OWN_REQUESTS set
// the load and the number of requests timed (docs/measurements.md).
#include "base/Text.h"
#include "engine/net/HttpClient.h"
#include "local/Accounts.h"
#include "local/Control.h"
#include "local/Ledger.h"
#include "local/World.h"
#include "local/web/WebServer.h"
#include "support/BaseTest.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

namespace qx {

namespace {

using namespace std::chrono_literals;
using RealClock = std::chrono::steady_clock;
using Millis = std::chrono::duration<double, std::milli>;

constexpr std::size_t SLOW_CONNECTIONS = 200;
constexpr std::size_t OWN_REQUESTS = 20;
// The addresses of the loopback that the slow connections come from, in turn.
constexpr std::uint32_t PEERS = 16;
constexpr auto DRIP = 200ms;         // between two bytes of a slow head
constexpr auto REOPEN_AFTER = 1s;    // after the server dropped a connection
constexpr auto TICK = 10ms;
// Until the server holds all that it lets in, has dropped the rest and sees them come back.
constexpr auto SETTLING = 1500ms;
constexpr std::string_view SLOW_HEAD = "GET /rules HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ";

std::size_t fromEnvironment(const char* name, std::size_t otherwise) {
    const char* value = std::getenv(name);
    const auto number = value ? text::toInt(value) : std::nullopt;
    return number && *number > 0 ? static_cast<std::size_t>(*number) : otherwise;
}

// Another process's many connections, each from one of the loopback's addresses, kept open as long as the server
// lets them, for as long as the flood lives.
class Flood {
public:
    Flood(int port, std::size_t count) : _port(port), _slots(count), _thread([this] { run(); }) {}
    Flood(const Flood&) = delete;
    ~Flood() {
        _stop = true;
        _thread.join();
        for (const Slot& slot : _slots)
            if (slot.socket >= 0) ::close(slot.socket);
    }

    std::size_t opened() const { return _opened; }

private:
    struct Slot {
        int socket = -1;
        std::size_t sent = 0;
        RealClock::time_point next;  // of the next byte, or of the next opening
    };

    void open(Slot& slot, std::size_t index) {
        slot = {::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0), 0, RealClock::now()};
        sockaddr_in from{.sin_family = AF_INET,
                         .sin_port = 0,
                         .sin_addr = {htonl(INADDR_LOOPBACK + static_cast<std::uint32_t>(index) % PEERS)},
                         .sin_zero = {}};
        sockaddr_in to{.sin_family = AF_INET,
                       .sin_port = htons(static_cast<std::uint16_t>(_port)),
                       .sin_addr = {htonl(INADDR_LOOPBACK)},
                       .sin_zero = {}};
        ::bind(slot.socket, reinterpret_cast<sockaddr*>(&from), sizeof from);
        ::connect(slot.socket, reinterpret_cast<sockaddr*>(&to), sizeof to);
        ++_opened;
    }

    void drip(Slot& slot) {
        const std::string_view next = slot.sent < SLOW_HEAD.size() ? SLOW_HEAD.substr(slot.sent, 1) : "a";
        if (::send(slot.socket, next.data(), next.size(), MSG_NOSIGNAL) > 0) ++slot.sent;
        slot.next = RealClock::now() + DRIP;
    }

    void closeSlot(Slot& slot) {
        ::close(slot.socket);
        slot = {-1, 0, RealClock::now() + REOPEN_AFTER};
    }

    void run() {
        std::vector<pollfd> watched;
        while (!_stop) {
            const auto now = RealClock::now();
            for (std::size_t index = 0; index < _slots.size(); ++index) {
                Slot& slot = _slots[index];
                if (slot.socket < 0 && now >= slot.next) open(slot, index);
                else if (slot.socket >= 0 && now >= slot.next) drip(slot);
            }
            watched.clear();
            for (const Slot& slot : _slots) watched.push_back({slot.socket, POLLIN, 0});
            ::poll(watched.data(), watched.size(), static_cast<int>(TICK.count()));
            for (std::size_t index = 0; index < _slots.size(); ++index) {
                if (_slots[index].socket < 0 || !(watched[index].revents & (POLLIN | POLLHUP | POLLERR))) continue;
                char answer[512];
                const auto count = ::recv(_slots[index].socket, answer, sizeof answer, 0);
                if (count == 0 || (count < 0 && errno != EAGAIN)) closeSlot(_slots[index]);
            }
        }
    }

    int _port;
    std::vector<Slot> _slots;
    std::atomic<bool> _stop = false;
    std::atomic<std::size_t> _opened = 0;
    std::thread _thread;
};

}  // namespace

class SlowConnectionsTest : public BaseTest {
protected:
    // One request of the program's own, the frame loop run in real time until its answer comes.
    Millis ownRequest() {
        std::optional<int> status;
        const auto asked = RealClock::now();
        theHttpClient->send({.url = local::theWebServer->origin() + "/no-such-thing"},
                            {this, [&](const HttpResponse& response) { status = response.status; }});
        for (auto last = asked; !status;) {
            std::this_thread::sleep_for(1ms);
            const auto now = RealClock::now();
            theLoop->advance(std::chrono::duration<double>(now - last).count());
            last = now;
        }
        EXPECT_EQ(*status, 404);
        return RealClock::now() - asked;
    }

    struct Times {
        Millis median, worst;
        std::size_t late = 0;  // of a second or more
    };
    // Of that many requests, one after the other.
    Times timeOwnRequests(std::size_t count) {
        std::vector<Millis> times;
        for (std::size_t request = 0; request < count; ++request) times.push_back(ownRequest());
        std::ranges::sort(times);
        return {times[times.size() / 2], times.back(),
                static_cast<std::size_t>(std::ranges::count_if(times, [](Millis time) { return time >= 1s; }))};
    }

    Installed<HttpClient> http{theHttpClient};
    Installed<local::Control> control{local::theControl};
    Installed<local::World> world{local::theWorld, local::World::shipped()};
    Installed<local::Ledger> ledger{local::theLedger, thePaths->data / "server" / "ledger.db"};
    Installed<local::Accounts> accounts{local::theAccounts};
    Installed<local::WebServer> web{local::theWebServer};
};

TEST_F(SlowConnectionsTest, theProgramsOwnRequestsKeepTheirTimeWhileAnotherProcessHoldsManySlowConnections) {
    const std::size_t slow = fromEnvironment("QX_SLOW_CONNECTIONS", SLOW_CONNECTIONS);
    const std::size_t requests = fromEnvironment("QX_OWN_REQUESTS", OWN_REQUESTS);
    const Times quiet = timeOwnRequests(requests);

    Flood flood(local::theWebServer->port(), slow);
    std::this_thread::sleep_for(SETTLING);
    const Times loaded = timeOwnRequests(requests);
    std::printf("%zu own requests: quiet median %.1f ms, worst %.1f ms; under %zu slow connections (%zu opened) "
                "median %.1f ms, worst %.1f ms, %zu of a second or more\n",
                requests, quiet.median.count(), quiet.worst.count(), slow, flood.opened(), loaded.median.count(),
                loaded.worst.count(), loaded.late);
    EXPECT_GT(flood.opened(), slow);  // the server dropped slow ones, and they came back
    // Far below the seconds that a request waited behind the slow ones, and allowing for a machine busy otherwise.
    EXPECT_LT(loaded.median, std::max<Millis>(100ms, quiet.median * 10));
    EXPECT_LT(loaded.worst, std::max<Millis>(1s, quiet.worst * 20));
}

}  // namespace qx
