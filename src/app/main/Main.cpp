#include "app/Application.h"
#include "engine/Desktop.h"

#include <random>

#include <sys/prctl.h>

int main(int argc, char** argv) {
    using namespace qx;
    // Other processes of the same user may neither attach to the game nor read its memory, where the launch key of
    // the local services and the player's secrets are; nor is a crash's core written.
    ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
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
        showDesktopAlert("Dravelune", failure.what());
        return 1;
    }
}
