// The engine's singletons, made in order and destroyed in reverse. Needs the Basics.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qx {

// How the window's pictures are made: through the graphics card, or by SDL in memory. Where the machine has no card,
// the card's drawing is done by the processor too, through a heavier stack, so drawing in memory costs less.
enum class Drawing { ByMachine, Card, Memory };

struct EngineOptions {
    // No window and no sound device; pixels are made only when something is captured.
    bool headless = true;
    int width = 1364;
    int height = 768;
    bool fullscreen = false;
    // A headless engine draws through the card unless told otherwise.
    Drawing drawing = Drawing::ByMachine;
    // The layouts of the first screen: the pictures that they name are decoded while the window opens.
    std::vector<std::string> firstLayouts;
    // Runs as soon as the window is open, before the rest of the engine is made; what the program made on another
    // thread meanwhile is taken in here, before anything of the engine's can touch the frame loop.
    std::function<void()> windowOpened;
};

// How long the frame loop waits after a pass that drew nothing, for what falls due next, unless input or work handed
// over from another thread wakes it sooner.
double idleWait();
// A pass that drew nothing but worked this long, in seconds of the frame loop's own processor time, still shows its
// picture.
inline constexpr double WORKED_FRAME = 0.001;

struct Engine {
    // Throws std::runtime_error, with a line for the player, when there is no display or a font is missing.
    explicit Engine(const EngineOptions& options = {});
    ~Engine();

    // Runs frames in real time until the window closes or Director::end is called; gives the exit status.
    int run();
    // One pass of that loop over the given time: the window's events, the game's time and, where anything changed on
    // the screen, its picture sent to the display. Gives whether it drew.
    bool pass(double seconds);
    // Waits for input, for work handed over from another thread or for the given time, reading the window's events.
    void awaitEvents(double seconds);

private:
    void pictureShown();

    struct Members;
    std::unique_ptr<Members> _members;
};

}  // namespace qx
