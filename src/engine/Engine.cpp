#include "engine/Engine.h"

#include "engine/Audio.h"
#include "engine/Desktop.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Input.h"
#include "engine/KeyValueStore.h"
#include "engine/Route.h"
#include "engine/net/HttpClient.h"
#include "engine/sdl/Fonts.h"
#include "engine/sdl/Renderer.h"
#include "engine/sdl/Window.h"
#include "engine/ui/LayoutCache.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace qx {

namespace {

// After a stall, such as a suspended machine, the game goes on instead of leaping ahead.
constexpr double LONGEST_FRAME = 0.25;
// With nothing to draw, the loop wakes only for input and for the timers.
constexpr double IDLE_FRAME = 1.0 / 30;
// What the first picture does not need waits for it, or for this long if the window is not shown.
constexpr double LONGEST_WAIT_FOR_PICTURE = 1;

}  // namespace

struct Engine::Members {
    explicit Members(const EngineOptions& options)
        : window(options), desktop(theDesktop, options.headless), audio(theAudio, !options.headless, true) {}

    Window window;
    Installed<Renderer> renderer{theRenderer, window};
    Installed<Fonts> fonts{theFonts};
    Installed<Desktop> desktop;
    Installed<FileUtils> fileUtils{theFileUtils};
    Installed<KeyValueStore> userDefault{theUserDefault, thePaths->data / "UserDefault.json"};
    Installed<KeyValueStore> protectedStore{theProtectedStore, thePaths->data / "protected.bin",
                                            thePaths->data / "install.key"};
    Installed<Audio> audio;
    Installed<HttpClient> httpClient{theHttpClient};
    Installed<PictureCache> pictures{thePictures};
    Installed<LayoutCache> layouts{theLayouts};
    Installed<Input> input{theInput};
    Installed<Director> director{theDirector};
    Installed<ModuleRegistry> modules{theModules};
};

Engine::Engine(const EngineOptions& options) : _members(std::make_unique<Members>(options)) {
    // Until the window shows its first picture, when the sound device opens too.
    thePictures->decodeAhead(!options.headless);
    theDirector->start();
    _members->window.fitScreen();
}

Engine::~Engine() { theDirector->shutDown(); }

int Engine::run() {
    using Time = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;
    const auto started = Time::now();
    bool shown = false;
    for (auto last = started; !theDirector->exitStatus();) {
        const auto now = Time::now();
        _members->window.handleEvents();
        theDirector->tick(std::min(Seconds(now - std::exchange(last, now)).count(), LONGEST_FRAME));
        const bool drew = _members->window.isOnScreen() && theDirector->render();
        if (!shown && (drew || Seconds(now - started).count() > LONGEST_WAIT_FOR_PICTURE)) {
            shown = true;
            thePictures->decodeAhead(false);
            theAudio->openDevice();
        }
        std::this_thread::sleep_until(now + Seconds(drew ? theDirector->animationInterval() : 0));
        if (!drew) _members->window.waitForEvent(IDLE_FRAME);
    }
    return *theDirector->exitStatus();
}

}  // namespace qx
