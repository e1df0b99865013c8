// The window and its events. A headless engine opens a hidden one, and only when something is to be drawn.
#pragma once

#include "engine/Engine.h"
#include "engine/Geometry.h"

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace qx {

class Window {
public:
    explicit Window(const EngineOptions& options);
    Window(const Window&) = delete;
    ~Window();

    SDL_Renderer* renderer();
    Size pixelSize() const;
    // Where a screen of this shape lies in the window, in pixels.
    Rect screenBox(Size screen) const;
    // Gives the director the screen size that suits the window's shape.
    void fitScreen() const;

    void handleEvents();
    void waitForEvent(double seconds) const;
    // From any thread: ends a wait for an event.
    static void wake();
    bool isOnScreen() const { return !_minimised; }

private:
    void open();
    void close();
    void handle(const SDL_Event& event);
    void handleKey(const SDL_Event& event);
    void handleWindowEvent(int kind);
    void followFocus() const;
    Vec2 toScreen(int x, int y) const;

    EngineOptions _options;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    bool _minimised = false;
};

}  // namespace qx
