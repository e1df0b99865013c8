// The web services over their socket, as another program on the machine would reach them: without the launch key, or
// under another host name, nothing gets further than the head; oversized and slow requests cost only their own
// connection; and the client's own requests pass.
#include "engine/net/HttpClient.h"
#include "local/Accounts.h"
#include "local/Control.h"
#include "local/Ledger.h"
#include "local/World.h"
#include "local/web/WebServer.h"
#include "support/BaseTest.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace qx {

namespace {

using namespace std::chrono_literals;
using RealClock = std::chrono::steady_clock;

constexpr auto REQUEST_TIME = 300ms;

// A plain TCP client of the server, which lets the server's frame loop answer while it waits.
class Client {
public:
    explicit Client(int port) : _socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET,
                            .sin_port = htons(static_cast<std::uint16_t>(port)),
                            .sin_addr = {htonl(INADDR_LOOPBACK)},
                            .sin_zero = {}};
        if (::connect(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("cannot connect");
    }
    Client(const Client&) = delete;
    ~Client() { ::close(_socket); }

    void send(std::string_view bytes) { ::send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    // What the server said before it closed the connection; empty if it said nothing within the time.
    std::string answer(std::chrono::milliseconds limit = 3000ms) {
        std::string received;
        for (const auto end = RealClock::now() + limit; RealClock::now() < end;) {
            local::theWebServer->serve();
            pollfd watched{_socket, POLLIN, 0};
            if (::poll(&watched, 1, 5) <= 0) continue;
            char chunk[4096];
            const auto count = ::recv(_socket, chunk, sizeof chunk, 0);
            if (count <= 0) return received;
            received.append(chunk, static_cast<std::size_t>(count));
        }
        return received;
    }

private:
    int _socket;
};

std::string statusLine(const std::string& answer) { return answer.substr(0, answer.find("\r\n")); }

}  // namespace

class WebGateTest : public BaseTest {
protected:
    WebGateTest() {
        // The launch key, as the client stamps it on a request of its own.
        theHttpClient->watch({this, [this](const HttpRequest& request) {
                                  if (const auto key = request.headers.find(local::WebServer::LAUNCH_KEY_HEADER);
                                      key != request.headers.end())
                                      launchKey = key->second;
                              }});
        theHttpClient->send({.url = local::theWebServer->origin() + "/no-such-thing"}, {});
    }

    std::string head(std::string_view method, std::string_view path, std::string_view extra = "") const {
        return format("{} {} HTTP/1.1\r\nHost: 127.0.0.1:{}\r\n{}: {}\r\n{}", method, path, port(),
                      local::WebServer::LAUNCH_KEY_HEADER, launchKey, extra);
    }
    int port() const { return local::theWebServer->port(); }

    Installed<HttpClient> http{theHttpClient};
    Installed<local::Control> control{local::theControl};
    Installed<local::World> world{local::theWorld, local::World::shipped()};
    Installed<local::Ledger> ledger{local::theLedger, thePaths->data / "server" / "ledger.db"};
    Installed<local::Accounts> accounts{local::theAccounts};
    Installed<local::WebServer> web{local::theWebServer, local::Listener::Limits{.requestTime = REQUEST_TIME}};
    std::string launchKey;
};

TEST_F(WebGateTest, servesOnlyRequestsWithTheLaunchKeyAndItsOwnHostAndRefusesOthersBeforeTheirBody) {
    ASSERT_EQ(launchKey.size(), 48u);
    Client own(port());
    own.send(head("GET", "/no-such-thing") + "\r\n");
    EXPECT_EQ(statusLine(own.answer()), "HTTP/1.1 404 Not Found");

    // A body is announced and never sent: the refusal comes at once all the same.
    const std::string announced = "Content-Type: application/json\r\nContent-Length: 50000\r\n\r\n";
    const std::string otherHosts[] = {"localhost", "evil.example", "127.0.0.1", format("127.0.0.1:{}", port() + 1)};
    for (const std::string& host : otherHosts) {
        Client rebound(port());
        rebound.send(format("PUT /account/app/login/guest HTTP/1.1\r\nHost: {}\r\n{}: {}\r\n{}", host,
                            local::WebServer::LAUNCH_KEY_HEADER, launchKey, announced));
        EXPECT_EQ(statusLine(rebound.answer()), "HTTP/1.1 403 Forbidden") << host;
    }
    for (const std::string& key : {std::string(), std::string("guessed"), launchKey.substr(1)}) {
        Client stranger(port());
        stranger.send(format("PUT /account/app/login/guest HTTP/1.1\r\nHost: 127.0.0.1:{}\r\n{}{}", port(),
                             key.empty() ? "" : format("{}: {}\r\n", local::WebServer::LAUNCH_KEY_HEADER, key),
                             announced));
        EXPECT_EQ(statusLine(stranger.answer()), "HTTP/1.1 403 Forbidden") << key;
    }
}

TEST_F(WebGateTest, capsTheHeadAndTheBody) {
    std::string manyHeaders;
    for (int header = 0; header < 200; ++header) manyHeaders += format("x-filler-{}: {}\r\n", header, header);
    const std::pair<std::string, std::string> cases[] = {
        {head("GET", "/rules", manyHeaders + "\r\n"), "HTTP/1.1 431 Request Header Fields Too Large"},
        {head("GET", "/rules", "x-long: " + std::string(40000, 'a') + "\r\n\r\n"),
         "HTTP/1.1 431 Request Header Fields Too Large"},
        {head("POST", "/rules", "Content-Length: 5000000\r\n\r\n"), "HTTP/1.1 413 Content Too Large"},
        {head("POST", "/rules", "Transfer-Encoding: chunked\r\n\r\n"), "HTTP/1.1 411 Length Required"},
        {"nonsense\r\n\r\n", "HTTP/1.1 400 Bad Request"},
    };
    for (const auto& [request, expected] : cases) {
        Client client(port());
        client.send(request);
        EXPECT_EQ(statusLine(client.answer()), expected) << request.substr(0, 60);
    }
}

// More slow and silent clients from one address than it may hold: those past its share are closed at once, the
// rest once their head is late, and the program's own request, on a connection of its own, is answered at once.
TEST_F(WebGateTest, slowAndSilentClientsHoldOnlyTheirOwnConnectionAndOnlyForAWhile) {
    std::vector<std::unique_ptr<Client>> slow;
    for (int client = 0; client < 40; ++client) {
        slow.push_back(std::make_unique<Client>(port()));
        if (client % 2 == 0) slow.back()->send("GET /rules HTTP/1.1\r\nHo");
    }
    const auto asked = RealClock::now();
    std::optional<int> status;
    theHttpClient->send({.url = local::theWebServer->origin() + "/no-such-thing"},
                        {this, [&](const HttpResponse& response) { status = response.status; }});
    theHttpClient->awaitAnswers([] { return local::theWebServer->serve(); });
    theLoop->advance(FRAME);
    EXPECT_EQ(status, 404);
    EXPECT_LT(RealClock::now() - asked, REQUEST_TIME / 2);
    std::size_t timedOut = 0;
    for (const auto& client : slow) {
        const std::string answer = statusLine(client->answer(REQUEST_TIME * 4));
        if (answer.empty()) continue;
        EXPECT_EQ(answer, "HTTP/1.1 408 Request Timeout");
        ++timedOut;
    }
    EXPECT_EQ(timedOut, local::Listener::Limits{}.connectionsPerPeer);
}

TEST_F(WebGateTest, theClientStampsTheKeyOnlyOnRequestsForTheServersOrigin) {
    std::vector<HttpRequest> sent;
    theHttpClient->watch({this, [&](const HttpRequest& request) { sent.push_back(request); }});
    theHttpClient->setTransport([](const HttpRequest&) { return HttpResponse{200, "", ""}; });
    theHttpClient->send({.url = local::theWebServer->origin() + "/rules?Key=x"}, {});
    theHttpClient->send({.url = format("http://127.0.0.1:{}/rules", port() + 1)}, {});
    theHttpClient->send({.url = "https://example.com/"}, {});
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].headers[local::WebServer::LAUNCH_KEY_HEADER], launchKey);
    EXPECT_FALSE(sent[1].headers.contains(local::WebServer::LAUNCH_KEY_HEADER));
    EXPECT_FALSE(sent[2].headers.contains(local::WebServer::LAUNCH_KEY_HEADER));
}

}  // namespace qx
