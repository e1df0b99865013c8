#include "app/Application.h"
#include "engine/Desktop.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <sys/prctl.h>

namespace {

// Where no session bus is known, the D-Bus library that the window's system starts forks the whole game to launch
// one (and fails where no launcher is installed); every page of the game is then copied at its next write, which the
// first picture pays for. The game has nothing to say on such a bus: an address that cannot be reached makes the
// library give up at once. A bus that it would find by itself, in the user's runtime folder, is left to it.
void keepOffMissingSessionBus() {
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS")) return;
    std::error_code ignored;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        runtime && *runtime && std::filesystem::exists(std::filesystem::path(runtime) / "bus", ignored))
        return;
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/session-bus", 0);
}

// The detail of a start that failed, kept in the log's file (where the folder lets it be written) for whoever looks
// into it, as the running game's log lines are.
void keepInLogFile(const qx::Path& dataFolder, std::string_view detail) {
    std::ofstream file(dataFolder / qx::LOG_FILE_NAME, std::ios::app);
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%m-%d %T", &local);
    file << stamp << " error: the game could not start: " << detail << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    using namespace qx;
    // Other processes of the same user may neither attach to the game nor read its memory, where the launch key of
    // the local services and the player's secrets are; nor is a crash's core written.
    ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
    // Before any thread starts, as the environment may only change while nothing else reads it.
    keepOffMissingSessionBus();
    AppOptions options{
        .basics = {.dataFolder = defaultDataFolder(), .seed = std::random_device{}(), .consoleLevel = LogLevel::Error},
        .engine = {.headless = false}};
    std::string url;
    if (const auto status =
            parseCommandLine(argc, argv, "Dravelune: a card-game lobby and its four-player climbing game", options,
                             {{"url", "An app link (rodive://...) to follow after logging in", &url}}))
        return *status;
    if (!url.empty()) options.settings.push_back("app.launch_url=" + url);
    try {
        Application application(options);
        application.start();
        return application.run();
    } catch (const std::exception& failure) {
        fmt::print(stderr, "dravelune: {}\n", failure.what());
        std::fflush(stderr);
        keepInLogFile(options.basics.dataFolder, failure.what());
        showDesktopAlert("Dravelune", startFailureForPlayer(failure));
        return 1;
    }
}
