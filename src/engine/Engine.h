// The engine's singletons, made in order and destroyed in reverse. Needs the Basics.
#pragma once

#include <memory>

namespace qx {

struct EngineOptions {
    // No window and no sound device; pixels are made only when something is captured.
    bool headless = true;
    int width = 1364;
    int height = 768;
    bool fullscreen = false;
};

struct Engine {
    // Throws std::runtime_error, with a line for the player, when there is no display or a font is missing.
    explicit Engine(const EngineOptions& options = {});
    ~Engine();

    // Runs frames in real time until the window closes or Director::end is called; gives the exit status.
    int run();

private:
    struct Members;
    std::unique_ptr<Members> _members;
};

}  // namespace qx
