#include "app/Application.h"

#include "app/Features.h"
#include "engine/Director.h"
#include "engine/Route.h"
#include "hall/Hall.h"
#include "plugin/Plugins.h"

#include "host/Host.h"
#include "local/Servers.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace qx {

namespace {

// Two programs on one folder would overwrite each other's stores.
class DataFolderLock {
public:
    explicit DataFolderLock(const Path& folder) {
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
        _descriptor = ::open((folder / "lock").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (_descriptor < 0) throw std::runtime_error(format("cannot write to the data folder {}", folder.string()));
        if (::flock(_descriptor, LOCK_EX | LOCK_NB) == 0) return;
        ::close(_descriptor);
        throw std::runtime_error(format("already running on the data folder {}", folder.string()));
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

}  // namespace

struct Application::Members {
    explicit Members(const AppOptions& options)
        : lock(options.basics.dataFolder), basics(options), engine(options.engine) {}

    DataFolderLock lock;
    OverriddenBasics basics;
    Engine engine;
    local::Servers servers;
    Host host;
    Hall hall;
};

Application::Application(const AppOptions& options) : _members(std::make_unique<Members>(options)) {
    registerFeatures();
    registerPlugins();
}

// Screens, and what the modules keep, go while the singletons that they use still exist.
Application::~Application() {
    theDirector->shutDown();
    theModules->clear();
    theDirector->shutDown();
}

void Application::start() { _members->hall.start(); }

int Application::run() { return _members->engine.run(); }

}  // namespace qx
