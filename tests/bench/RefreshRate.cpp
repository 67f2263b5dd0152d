// Preloaded into the game, this makes each buffer swap wait for the next refresh of a display of
// REFRESH_HZ, as a swap interval of 1 does on a real display, and writes the time each swap returned to
// the file REFRESH_SWAPS, one line a swap in seconds of the real-time clock.
#include <SDL.h>
#include <dlfcn.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

double clockSeconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

timespec toTimespec(double seconds) {
    const double whole = std::floor(seconds);
    return {static_cast<time_t>(whole), static_cast<long>((seconds - whole) * 1e9)};
}

class Display {
public:
    Display() : _firstRefresh(clockSeconds(CLOCK_MONOTONIC)) {
        const char* hertz = std::getenv("REFRESH_HZ");
        if (hertz && std::atof(hertz) > 0) _period = 1.0 / std::atof(hertz);
        if (const char* path = std::getenv("REFRESH_SWAPS")) _swaps = std::fopen(path, "w");
        _swap = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display() {
        if (_swaps) std::fclose(_swaps);
    }

    void swap(SDL_Window* window) {
        _swap(window);
        if (_period > 0) waitForRefresh();
        if (_swaps) std::fprintf(_swaps, "%.6f\n", clockSeconds(CLOCK_REALTIME));
    }

private:
    using Swap = void (*)(SDL_Window*);

    // The refresh strictly after now: a swap always waits for one.
    void waitForRefresh() const {
        const double now = clockSeconds(CLOCK_MONOTONIC);
        const double next = _firstRefresh + (std::floor((now - _firstRefresh) / _period) + 1) * _period;
        const timespec until = toTimespec(next);
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) != 0) {
        }
    }

    double _firstRefresh;
    double _period = 0;
    std::FILE* _swaps = nullptr;
    Swap _swap = nullptr;
};

Display& display() {
    static Display instance;
    return instance;
}

}  // namespace

extern "C" DECLSPEC void SDLCALL SDL_GL_SwapWindow(SDL_Window* window) {
    display().swap(window);
}
