// The least that a program with a window does: an SDL window of the game's size that draws one frame, with SDL's
// default renderer or, given "memory" after the size, drawn in memory into the window's own pixels as the game draws
// on a machine without a graphics card. bench/measure holds the game's start and memory against it. Prints the Unix
// time in milliseconds once the frame is shown, and the resident memory in kB, and keeps the window until its input
// ends, so that the picture can be seen on the display.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

namespace {

long residentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const int width = argc > 1 ? std::atoi(argv[1]) : 1364, height = argc > 2 ? std::atoi(argv[2]) : 768;
    const bool inMemory = argc > 3 && std::string_view(argv[3]) == "memory";
    if (inMemory) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare-window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE | (inMemory ? SDL_RENDERER_SOFTWARE : 0))
               : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "bare-window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetRenderDrawColor(renderer, 20, 90, 60, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    for (SDL_Event event; SDL_PollEvent(&event);) {
    }
    const auto shown =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    std::printf("%lld %ld\n", static_cast<long long>(shown), residentKilobytes());
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
