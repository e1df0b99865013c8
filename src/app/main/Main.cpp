#include "app/Application.h"

#include <random>

int main(int argc, char** argv) {
    using namespace qx;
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
        return 1;
    }
}
