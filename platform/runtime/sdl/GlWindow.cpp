#include "platform/runtime/sdl/GlWindow.h"

#include <SDL.h>
#include <dlfcn.h>
#include <glob.h>

#include <algorithm>
#include <stdexcept>

#include "platform/core/Log.h"

#ifdef __SANITIZE_ADDRESS__
/// The message bus that SDL joins under X11 keeps its connection until exit, and Mesa's software driver
/// never frees the buffer of an offscreen surface.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:swrast_dri.so\n";
}
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif

namespace platform {
namespace {

constexpr int kMaxSamples = 16;
constexpr int kDepthBits = 24;

/// Mesa's software driver holds a few blocks in static variables, which look leaked once it is unloaded.
void keepSoftwareDriverLoaded() {
#ifdef __SANITIZE_ADDRESS__
    glob_t found{};
    if (glob("/usr/lib/*/dri/swrast_dri.so", 0, nullptr, &found) == 0)
        dlopen(found.gl_pathv[0], RTLD_NOW | RTLD_NODELETE);
    globfree(&found);
    dlopen("libEGL_mesa.so.0", RTLD_NOW | RTLD_NODELETE);
#endif
}

/// Left to itself, SDL on a desktop without a display settles for a window that nobody can see.
void askForVisibleDrivers() {
#if defined(__linux__) && !defined(__ANDROID__)
    const char* drivers = SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm";
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers);
#endif
}

void askForContext(int samples) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 1);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples > 1 ? samples : 0);
}

Uint32 windowFlags(GlWindow::Mode mode) {
    if (mode == GlWindow::Mode::Offscreen) return SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    return SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
           (mode == GlWindow::Mode::Fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

}  // namespace

GlWindow::Video::Video(Mode mode) {
    keepSoftwareDriverLoaded();
    if (mode == Mode::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody reads this window's events, so a signal turned into one would be lost.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        askForVisibleDrivers();
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        const std::string reason = SDL_GetError();
        SDL_Quit();
        throw std::runtime_error("There is no display to open a window on: " + reason);
    }
}

GlWindow::Video::~Video() {
    SDL_GL_UnloadLibrary();
    SDL_Quit();
}

GlWindow::GlWindow(const std::string& title, int stageWidth, int stageHeight, Mode mode)
    : _stageSize{static_cast<double>(stageWidth), static_cast<double>(stageHeight)},
      _video(mode),
      _window(nullptr, SDL_DestroyWindow),
      _context(nullptr, SDL_GL_DeleteContext) {
    // Or each attempt would load and unload the driver. A failure shows in the attempts.
    askForContext(kMaxSamples);
    SDL_GL_LoadLibrary(nullptr);
    for (int samples = kMaxSamples; !tryToOpen(title, mode, samples); samples /= 2) {
        if (samples == 1) throw std::runtime_error(concat("OpenGL ES 3 is not available: ", SDL_GetError()));
    }
    if (mode != Mode::Offscreen) SDL_GL_SetSwapInterval(1);
}

GlWindow::~GlWindow() = default;

bool GlWindow::tryToOpen(const std::string& title, Mode mode, int samples) {
    _window.reset();
    askForContext(samples);
    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   toInt32(_stageSize.x), toInt32(_stageSize.y), windowFlags(mode)));
    if (_window) _context.reset(SDL_GL_CreateContext(_window.get()));
    return _context != nullptr;
}

Rectangle GlWindow::viewport() const {
    return letterbox(_stageSize, bufferSize());
}

Point GlWindow::size() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(_window.get(), &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

Point GlWindow::bufferSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(_window.get(), &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

Point GlWindow::toStage(Point inWindow) const {
    const Rectangle shown = letterbox(_stageSize, size());
    return {(inWindow.x - shown.x) * _stageSize.x / shown.width,
            (inWindow.y - shown.y) * _stageSize.y / shown.height};
}

bool GlWindow::isMinimised() const {
    return SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_MINIMIZED;
}

void GlWindow::swap() {
    SDL_GL_SwapWindow(_window.get());
}

Rectangle letterbox(Point stageSize, Point areaSize) {
    const double scale = std::min(areaSize.x / stageSize.x, areaSize.y / stageSize.y);
    const double width = std::max(1.0, std::round(stageSize.x * scale));
    const double height = std::max(1.0, std::round(stageSize.y * scale));
    return {std::floor((areaSize.x - width) / 2), std::floor((areaSize.y - height) / 2), width, height};
}

}  // namespace platform
