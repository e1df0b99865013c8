#include "engine/sdl/Window.h"

#include "base/Text.h"
#include "engine/Director.h"
#include "engine/Input.h"

#include <SDL.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <utility>

#ifdef __SANITIZE_ADDRESS__
#include <dlfcn.h>
#include <link.h>
#endif

namespace qx {

namespace {

constexpr int SMALLEST_WIDTH = 512;
constexpr int SMALLEST_HEIGHT = 288;

constexpr std::pair<SDL_Keycode, Key> KEYS[]{
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},   {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},       {SDLK_END, Key::End},
    {SDLK_RETURN, Key::Return},       {SDLK_KP_ENTER, Key::Return}, {SDLK_TAB, Key::Tab},
};

[[noreturn]] void fail(std::string_view what) { throw std::runtime_error(format("{}: {}", what, SDL_GetError())); }

// Without a display SDL falls back on a driver that shows nothing, which would leave a player waiting.
bool isUnaskedBlindDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

// SDL tries each kind of display in turn, and Wayland's library prints its own complaint on the way when there is
// no Wayland session: so a run without one goes straight to X11, and one that names no display at all stops here.
void chooseDisplay() {
    const auto isSet = [](const char* name) { return SDL_getenv(name) && *SDL_getenv(name); };
    if (isSet("SDL_VIDEODRIVER") && std::string_view(SDL_getenv("SDL_VIDEODRIVER")) == "wayland" &&
        !isSet("XDG_RUNTIME_DIR"))
        throw std::runtime_error("no display to open a window on: no Wayland session");
    if (isSet("SDL_VIDEODRIVER") || isSet("WAYLAND_DISPLAY")) return;
    if (!isSet("DISPLAY")) throw std::runtime_error("no display to open a window on");
    if (!isSet("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
}

// The leak checker takes what a GL driver keeps in its globals for lost once SDL unloads the driver at
// SDL_Quit, so a sanitized build keeps every library that opening a window brought in.
void keepLoadedLibraries() {
#ifdef __SANITIZE_ADDRESS__
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* found) {
            if (*info->dlpi_name) static_cast<std::vector<std::string>*>(found)->emplace_back(info->dlpi_name);
            return 0;
        },
        &names);
    for (const std::string& name : names) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}

// A graphics card shows itself as a render node that we may open.
bool hasGraphicsCard() {
    std::error_code failed;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", failed))
        if (entry.path().filename().string().starts_with("renderD") && ::access(entry.path().c_str(), R_OK | W_OK) == 0)
            return true;
    return false;
}

bool drawsInMemory(const EngineOptions& options) {
    if (options.drawing != Drawing::ByMachine) return options.drawing == Drawing::Memory;
    return !options.headless && !hasGraphicsCard();
}

}  // namespace

Window::Window(const EngineOptions& options) : _options(options) {
    if (options.headless) return;
    // A window that cannot open leaves SDL as it found it, since no destructor follows a constructor that throws.
    try {
        open();
    } catch (...) {
        close();
        throw;
    }
}

Window::~Window() { close(); }

void Window::close() {
    if (_renderer) SDL_DestroyRenderer(std::exchange(_renderer, nullptr));
    if (_window) SDL_DestroyWindow(std::exchange(_window, nullptr));
    SDL_Quit();
}

void Window::open() {
    if (_options.headless) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        chooseDisplay();
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Drawn in memory, the window's pixels go straight to the display, not through a texture of the card's.
    const bool inMemory = drawsInMemory(_options);
    if (inMemory) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("no display to open a window on");
    if (!_options.headless && isUnaskedBlindDriver()) throw std::runtime_error("no display to open a window on");

    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (_options.headless) flags = SDL_WINDOW_HIDDEN;
    if (_options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    _window = SDL_CreateWindow("Dravelune", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, _options.width,
                               _options.height, flags);
    if (!_window) fail("cannot open a window");
    SDL_SetWindowMinimumSize(_window, SMALLEST_WIDTH, SMALLEST_HEIGHT);
    Uint32 kind = SDL_RENDERER_TARGETTEXTURE;
    if (inMemory) kind |= SDL_RENDERER_SOFTWARE;
    _renderer = SDL_CreateRenderer(_window, -1, kind);
    if (!_renderer) fail("cannot draw in the window");
    keepLoadedLibraries();
    SDL_StopTextInput();
}

SDL_Renderer* Window::renderer() {
    if (!_renderer) open();
    return _renderer;
}

Size Window::pixelSize() const {
    int width = _options.width;
    int height = _options.height;
    if (!_options.headless) SDL_GetRendererOutputSize(_renderer, &width, &height);
    return Size(std::max(width, 1), std::max(height, 1));
}

Rect Window::screenBox(Size screen) const {
    const Size window = pixelSize();
    const Size fitted = screen * std::min(window.width / screen.width, window.height / screen.height);
    return {{std::floor((window.width - fitted.width) / 2), std::floor((window.height - fitted.height) / 2)}, fitted};
}

// The screen takes the window's shape within its limits, and bars fill the rest; a bar narrower than a pixel would
// leave the window's last column unpainted, so the screen then takes the window's shape exactly, as a 2560 x 1080
// window's 1820.4 units.
void Window::fitScreen() const {
    const Size window = pixelSize();
    const float exact = DESIGN_SIZE.height * window.width / window.height;
    const float limited = std::clamp(exact, MIN_SCREEN_WIDTH, MAX_SCREEN_WIDTH);
    const float barPixels = (exact - limited) * window.height / DESIGN_SIZE.height;
    const float width = std::abs(barPixels) < 1 ? exact : limited;
    theDirector->setVisibleSize({width, DESIGN_SIZE.height});
    theDirector->invalidate();
}

Vec2 Window::toScreen(int x, int y) const {
    int width = 1;
    SDL_GetWindowSize(_window, &width, nullptr);
    const Vec2 pixel = Vec2(x, y) * (pixelSize().width / static_cast<float>(width));
    const Rect box = screenBox(theDirector->visibleSize());
    return Vec2{pixel.x - box.x, box.top() - pixel.y} * (DESIGN_SIZE.height / box.height);
}

void Window::handleEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    followFocus();
}

// To the millisecond after, so that what falls due then is due when the wait ends.
void Window::waitForEvent(double seconds) const {
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(seconds * 1000)));
}

void Window::wake() {
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    SDL_PushEvent(&event);
}

void Window::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: return theDirector->end();
    case SDL_WINDOWEVENT: return handleWindowEvent(event.window.event);
    case SDL_KEYDOWN: return handleKey(event);
    case SDL_TEXTINPUT: return theInput->text(event.text.text);
    case SDL_TEXTEDITING: return theInput->composition(event.edit.text);
    case SDL_MOUSEMOTION: return theInput->touchMove(toScreen(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL:
        return theInput->wheel(toScreen(event.wheel.mouseX, event.wheel.mouseY),
                               {event.wheel.preciseX, event.wheel.preciseY});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.button != SDL_BUTTON_LEFT) return;
        const Vec2 point = toScreen(event.button.x, event.button.y);
        return event.button.state == SDL_PRESSED ? theInput->touchDown(point) : theInput->touchUp(point);
    }
    default: return;
    }
}

void Window::handleKey(const SDL_Event& event) {
    const SDL_Keysym& pressed = event.key.keysym;
    if (pressed.sym == SDLK_ESCAPE && !event.key.repeat) return theInput->backKey();
    if (pressed.sym == SDLK_v && (pressed.mod & KMOD_CTRL)) return theInput->key(Key::Paste);
    for (const auto& [code, key] : KEYS)
        if (code == pressed.sym) theInput->key(key);
}

void Window::handleWindowEvent(int kind) {
    if (kind == SDL_WINDOWEVENT_SIZE_CHANGED || kind == SDL_WINDOWEVENT_EXPOSED) fitScreen();
    if (kind == SDL_WINDOWEVENT_MINIMIZED && !std::exchange(_minimised, true)) {
        theInput->cancelTouch();
        EVENT_ENTER_BACKGROUND.send();
    }
    if ((kind == SDL_WINDOWEVENT_RESTORED || kind == SDL_WINDOWEVENT_MAXIMIZED) && std::exchange(_minimised, false))
        EVENT_ENTER_FOREGROUND.send();
}

// The input method is on only while a node has the keyboard, and its list of candidates opens beside that node.
void Window::followFocus() const {
    const Node* focus = theInput->focus();
    if ((focus != nullptr) == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (!focus) return SDL_StopTextInput();
    int height = 0;
    SDL_GetWindowSize(_window, nullptr, &height);
    const Rect box = focus->worldBox();
    const auto scaled = [height](float units) {
        return static_cast<int>(units * static_cast<float>(height) / DESIGN_SIZE.height);
    };
    const SDL_Rect area{scaled(box.x), height - scaled(box.top()), scaled(box.width), scaled(box.height)};
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

}  // namespace qx
