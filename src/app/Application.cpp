#include "app/Application.h"

#include "app/Features.h"
#include "engine/Director.h"
#include "engine/Route.h"
#include "hall/Hall.h"
#include "hall/core/QxClientLogic.h"
#include "hall/routes/LoginRoutes.h"
#include "host/MessageBoxLayer.h"
#include "plugin/Plugins.h"

#include "host/Host.h"
#include "local/Ledger.h"
#include "local/Servers.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <future>
#include <cstring>

namespace qx {

namespace {

constexpr const char* FOLDER_NOT_WRITABLE = "游戏无法写入自己的数据文件夹，请检查它的权限和磁盘空间，再重新打开游戏。";
constexpr const char* ALREADY_RUNNING = "游戏已经打开了，请回到已打开的窗口。";
constexpr const char* CANNOT_START = "游戏无法启动，原因已记在数据文件夹的日志里。";

// Two programs on one folder would overwrite each other's stores.
class DataFolderLock {
public:
    explicit DataFolderLock(const Path& folder) {
        const auto refuse = [&](std::string_view cause) {
            throw StartRefused(format("cannot write to the data folder {}: {}", folder.string(), cause),
                               FOLDER_NOT_WRITABLE);
        };
        if (const auto failed = makePrivateFolder(folder)) refuse(failed.message());
        const Path lock = folder / "lock";
        _descriptor = ::open(lock.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (_descriptor < 0) refuse(format("{}: {}", lock.string(), std::strerror(errno)));
        if (::flock(_descriptor, LOCK_EX | LOCK_NB) == 0) return;
        ::close(_descriptor);
        throw StartRefused(format("already running on the data folder {}", folder.string()), ALREADY_RUNNING);
    }
    DataFolderLock(const DataFolderLock&) = delete;
    ~DataFolderLock() { ::close(_descriptor); }

private:
    int _descriptor;
};

struct OverriddenBasics : Basics {
    explicit OverriddenBasics(const AppOptions& options) : Basics(options.basics) {
        if (theSettings->all().empty()) throw std::runtime_error("cannot find res/settings.ini");
        for (const std::string_view line : options.settings) {
            const auto equals = line.find('=');
            if (equals == line.npos || !theSettings->set(line.substr(0, equals), line.substr(equals + 1)))
                throw std::runtime_error(
                    format("--set {}: expected key=value with a key of res/settings.ini", line.substr(0, equals)));
        }
    }
};

// device.renderer: auto (the machine decides), gpu or memory. The first screen's pictures are decoded while the
// window opens, and the servers made meanwhile are waited for once it is open.
EngineOptions engineOptions(EngineOptions engine, std::future<std::unique_ptr<local::Servers>>& servers) {
    const std::string chosen = theSettings->string("device.renderer");
    if (chosen == "gpu") engine.drawing = Drawing::Card;
    if (chosen == "memory") engine.drawing = Drawing::Memory;
    if (!engine.headless) engine.firstLayouts = Hall::firstLayouts();
    engine.windowOpened = [&servers] { servers.wait(); };
    return engine;
}

// Made by the start on a thread of their own, while the window opens: their constructors use the basic singletons
// only, which nothing changes meanwhile, and the window touches none of what they touch.
std::unique_ptr<local::Servers> takeServers(std::future<std::unique_ptr<local::Servers>>& made) {
    auto servers = made.get();
    servers->serveClient();
    return servers;
}

constexpr const char* DATA_NOT_FOUND = "没有找到本机的游戏数据，也没有可用的备份，账号和财富只能重新开始。";

}  // namespace

std::string startFailureForPlayer(const std::exception& failure) {
    const auto* refused = dynamic_cast<const StartRefused*>(&failure);
    return refused ? refused->forPlayer() : CANNOT_START;
}

struct Application::Members {
    explicit Members(const AppOptions& options)
        : lock(options.basics.dataFolder),
          basics(options),
          serversMade(std::async(std::launch::async, [] { return std::make_unique<local::Servers>(); })),
          engine(engineOptions(options.engine, serversMade)),
          servers(takeServers(serversMade)) {}

    DataFolderLock lock;
    OverriddenBasics basics;
    std::future<std::unique_ptr<local::Servers>> serversMade;
    Engine engine;
    std::unique_ptr<local::Servers> servers;
    Host host;
    Hall hall;
};

Application::Application(const AppOptions& options) : _members(std::make_unique<Members>(options)) {
    registerFeatures();
    registerPlugins();
    tellOfRecovery();
}

// What the start found of the ledger, as one box: a file restored, changes lost with its log, a file that holds less
// than its backup (he is asked whether the backups may follow it), or his data gone with nothing to restore, where
// this device has logged in before. Empty when there is nothing to tell.
Route<>::Factory Application::startNotice() {
    const local::Ledger& ledger = *local::theLedger;
    const auto box = [](std::string text) -> Route<>::Factory {
        return [text] { return create<MessageBoxLayer>(text); };
    };
    if (const auto& recovery = ledger.recovery()) return box(local::describeRecovery(*recovery));
    // Changes lost with the log may also have cost users that a backup holds: both are told, and he is asked.
    const std::string lost = ledger.lostCommits() > 0 ? local::describeLostCommits(ledger.lostCommits()) : "";
    if (const auto& smaller = ledger.smallerThanBackup()) {
        return [text = lost + local::describeSmallerThanBackup(*smaller)] {
            const auto answer = [](MessageBoxResult result) {
                if (result == MSGBOX_RESULT_OK) local::theLedger->db().allowSmallerBackup();
            };
            return create<MessageBoxLayer>(text, MSGBOX_TYPE_OK_CANCEL,
                                           MessageBoxLayer::Answer{theDirector->overlay(), answer});
        };
    }
    if (!lost.empty()) return box(lost);
    const bool loggedInBefore =
        !QxClientLogic::savedGuestSerial().empty() || !theQxClientLogic->getLocalMobileList().empty();
    if (ledger.madeAnew() && loggedInBefore) return box(DATA_NOT_FOUND);
    return {};
}

// The login screen shows it before anything else, and waits for the player's own tap on a login button; a notice of
// the product's own comes at the next showing.
void Application::tellOfRecovery() {
    auto notice = startNotice();
    if (!notice) return;
    const auto* filled = theModules->find<Route<>::Factory>(ROUTE_LOGIN_NOTICE.name);
    ROUTE_LOGIN_NOTICE.fill([notice = std::move(notice), told = false,
                             productNotice = filled ? *filled : Route<>::Factory{}]() mutable -> Node* {
        if (!std::exchange(told, true)) return notice();
        return productNotice ? productNotice() : nullptr;
    });
}

// Screens, and what the modules keep, go while the singletons that they use still exist.
Application::~Application() {
    theDirector->shutDown();
    theModules->clear();
    theDirector->shutDown();
}

void Application::start() { _members->hall.start(); }

int Application::run() { return _members->engine.run(); }

Engine& Application::engine() { return _members->engine; }

}  // namespace qx
