#include "engine/Engine.h"

#include "base/Loop.h"
#include "base/Workers.h"
#include "engine/Audio.h"
#include "engine/Desktop.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Input.h"
#include "engine/Picture.h"
#include "engine/KeyValueStore.h"
#include "engine/MemoryAhead.h"
#include "engine/Route.h"
#include "engine/net/HttpClient.h"
#include "engine/sdl/Fonts.h"
#include "engine/sdl/Renderer.h"
#include "engine/sdl/Window.h"
#include "engine/ui/LayoutCache.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <iterator>
#include <thread>

#include <time.h>

namespace qx {

namespace {

// After a stall, such as a suspended machine, the game goes on instead of leaping ahead.
constexpr double LONGEST_FRAME = 0.25;
// With nothing to draw, the loop waits for input, for work handed over from another thread, or for what falls due
// next; work due on every frame, such as a request on the network, is looked at this often.
constexpr double IDLE_FRAME = 1.0 / 30;
// What SDL does not report, and nothing else wakes the loop for, waits at most this long.
constexpr double LONGEST_IDLE_WAIT = 1;
// What the first picture does not need waits for it, or for this long if the window is not shown.
constexpr double LONGEST_WAIT_FOR_PICTURE = 1;

double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

}  // namespace

double idleWait() {
    const double due = std::min(theLoop->untilDue().value_or(LONGEST_IDLE_WAIT), theDirector->untilDue());
    return due <= 0 ? IDLE_FRAME : std::min(due, LONGEST_IDLE_WAIT);
}

PicturesAhead picturesOfLayouts(const std::vector<std::string>& layouts) {
    std::vector<std::string> pictures;
    for (const std::string& layout : layouts)
        std::ranges::copy(theLayouts->picturesOf(layout), std::back_inserter(pictures));
    return PicturesAhead(pictures);
}

// Runs a task while the engine's members are made, at its place among them.
struct Step {
    explicit Step(const std::function<void()>& task) {
        if (task) task();
    }
};

struct Engine::Members {
    explicit Members(const EngineOptions& options)
        : findingPictures(std::async(options.firstLayouts.empty() ? std::launch::deferred : std::launch::async,
                                     [layouts = options.firstLayouts] { return picturesOfLayouts(layouts); })),
          fontsAhead(!options.headless),
          memoryAhead(!options.headless),
          window(options),
          firstPictures(findingPictures.get()),
          windowOpened(options.windowOpened),
          desktop(theDesktop, options.headless),
          audio(theAudio, !options.headless, true) {}

    // First, as the first pictures decode on them while the rest is made, and last to go.
    Installed<Workers> workers{theWorkers};
    Installed<FileUtils> fileUtils{theFileUtils};
    Installed<LayoutCache> layouts{theLayouts};
    // The first screen's layouts are read, and their pictures found and set decoding, on a thread while the window
    // opens: nothing else touches the layouts or the files meanwhile.
    std::future<PicturesAhead> findingPictures;
    FontsAhead fontsAhead;
    MemoryAhead memoryAhead;
    Window window;
    PicturesAhead firstPictures;
    Step windowOpened;
    Installed<Renderer> renderer{theRenderer, window};
    Installed<Fonts> fonts{theFonts, std::move(fontsAhead)};
    Installed<Desktop> desktop;
    Installed<KeyValueStore> userDefault{theUserDefault, thePaths->data / "UserDefault.json"};
    Installed<KeyValueStore> protectedStore{theProtectedStore, thePaths->data / "protected.bin",
                                            thePaths->data / "install.key"};
    Installed<Audio> audio;
    Installed<HttpClient> httpClient{theHttpClient};
    Installed<PictureCache> pictures{thePictures, std::move(firstPictures)};
    Installed<Input> input{theInput};
    Installed<Director> director{theDirector};
    Installed<ModuleRegistry> modules{theModules};
    // Once the first picture shows, or the window has waited long enough for it.
    bool shown = false;
};

Engine::Engine(const EngineOptions& options) : _members(std::make_unique<Members>(options)) {
    // Until the window shows its first picture, when the sound device opens too.
    thePictures->decodeAhead(!options.headless);
    if (!options.headless) theHttpClient->loadAfterPicture();
    theDirector->start();
    _members->window.fitScreen();
}

Engine::~Engine() {
    theLoop->setWaker(nullptr);
    theDirector->shutDown();
}

int Engine::run() {
    using Time = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;
    const auto started = Time::now();
    theLoop->setWaker(&Window::wake);
    // A wait for what falls due later counts whole; beyond it, a stall counts no more than a long frame.
    double longest = LONGEST_FRAME;
    for (auto last = started; !theDirector->exitStatus();) {
        const auto now = Time::now();
        const bool drew = pass(std::min(Seconds(now - std::exchange(last, now)).count(), longest));
        if (!_members->shown && Seconds(now - started).count() > LONGEST_WAIT_FOR_PICTURE) pictureShown();
        longest = LONGEST_FRAME;
        if (drew || theDirector->firstFrameNext()) {
            std::this_thread::sleep_until(now + Seconds(theDirector->animationInterval()));
            continue;
        }
        const double wait = idleWait();
        longest = wait + LONGEST_FRAME;
        awaitEvents(wait);
    }
    return *theDirector->exitStatus();
}

bool Engine::pass(double seconds) {
    const double working = threadSeconds();
    _members->window.handleEvents();
    theDirector->tick(seconds);
    if (!_members->shown) _members->memoryAhead.release();
    const bool onScreen = _members->window.isOnScreen();
    const bool drew = onScreen && theDirector->render();
    // A pass that changed nothing on the screen but worked, as one that builds or prepares a screen that shows
    // later, is then a frame of its own to whoever times the frames shown, rather than part of the next drawn.
    if (!drew && onScreen && threadSeconds() - working > WORKED_FRAME) theRenderer->showAgain();
    if (!_members->shown && drew) pictureShown();
    return drew;
}

void Engine::awaitEvents(double seconds) { _members->window.waitForEvent(seconds); }

// What the first picture does not need goes ahead once it shows.
void Engine::pictureShown() {
    _members->shown = true;
    thePictures->decodeAhead(false);
    _members->memoryAhead.settle();
    theAudio->openDevice();
    theHttpClient->loadAhead();
}

}  // namespace qx
