// Times a program's frames from outside it: loaded before SDL (LD_PRELOAD), it stands in for the calls that send a
// frame to the display, and notes for each the monotonic clock and the processor time that the calling thread spent
// since the frame before, which is the main thread's work for that frame whatever the program says of itself.
// bench/frames reads what it writes. FRAME_TIMER_OUT names the file; without it nothing is noted.
#include <SDL.h>

#include <dlfcn.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace {

double milliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

class Notes {
public:
    Notes() {
        if (const char* path = std::getenv("FRAME_TIMER_OUT"); path && *path) _file = std::fopen(path, "w");
        if (_file) std::setvbuf(_file, nullptr, _IOLBF, 0);
    }
    ~Notes() {
        if (_file) std::fclose(_file);
    }

    // One line a shown frame: the monotonic time at its end, and the thread's processor time and the time on the
    // wall since the last frame shown, in milliseconds.
    void shown() {
        if (!_file) return;
        const std::lock_guard hold(_lock);
        const double now = milliseconds(CLOCK_MONOTONIC), busy = milliseconds(CLOCK_THREAD_CPUTIME_ID);
        if (_last > 0) std::fprintf(_file, "%.3f %.3f %.3f\n", now, busy - _lastBusy, now - _last);
        _last = now;
        _lastBusy = busy;
    }

private:
    std::FILE* _file = nullptr;
    std::mutex _lock;
    double _last = 0;
    double _lastBusy = 0;
};

Notes& notes() {
    static Notes kept;
    return kept;
}

template <class F>
F next(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto real = next<void (*)(SDL_Renderer*)>("SDL_RenderPresent");
    real(renderer);
    notes().shown();
}

int SDL_UpdateWindowSurface(SDL_Window* window) {
    static const auto real = next<int (*)(SDL_Window*)>("SDL_UpdateWindowSurface");
    const int result = real(window);
    notes().shown();
    return result;
}

int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
    static const auto real = next<int (*)(SDL_Window*, const SDL_Rect*, int)>("SDL_UpdateWindowSurfaceRects");
    const int result = real(window, rects, count);
    notes().shown();
    return result;
}
}
