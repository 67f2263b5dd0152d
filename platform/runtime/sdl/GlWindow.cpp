/*
 * Opens an SDL window with an OpenGL ES 3 context and maps window positions to a stage that is
 * letterboxed inside it. The constructor starts SDL's video, then tries ever more modest contexts
 * until one is made. The members depend on each other in the order of their declaration, so
 * destruction deletes the context first, then the window, and shuts SDL down last. After a lost
 * context, replaceContext() makes another one for the same window.
 */
#include "platform/runtime/sdl/GlWindow.h"

#include <SDL.h>
#include <dlfcn.h>
#include <glob.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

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

// The first sample count tried; tryToOpen() halves it from there.
constexpr int kMaxSamples = 16;
constexpr int kDepthBits = 24;

/// Mesa's software driver holds a few blocks in static variables, which look leaked once it is unloaded.
void keepSoftwareDriverLoaded() {
#ifdef __SANITIZE_ADDRESS__
    // Zeroed, so that globfree() has nothing to release when the search fails.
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
    // SDL tries the listed drivers in order and no others, which keeps its invisible ones out.
    const char* drivers = SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm";
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers);
#endif
}

/// Such a context tells when the driver has reset it, which a desktop's GPU may do at any time. Robust buffer
/// access is not asked for, since EGL refuses it.
void askForContext(int samples, bool reportsResets) {
    // SDL keeps these attributes until they are set again, so each attempt has to set all that
    // differ from the one before.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_RESET_NOTIFICATION, reportsResets
                                                               ? SDL_GL_CONTEXT_RESET_LOSE_CONTEXT
                                                               : SDL_GL_CONTEXT_RESET_NO_NOTIFICATION);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);
    // A count of 1 means no multisampling, which SDL expects as 0 buffers and 0 samples.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 1);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples > 1 ? samples : 0);
}

Uint32 windowFlags(GlWindow::Mode mode) {
    if (mode == GlWindow::Mode::Offscreen) return SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    // With high density allowed, the drawable may have more pixels than the window has units,
    // hence both size() and bufferSize().
    return SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
           (mode == GlWindow::Mode::Fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

}  // namespace

// The hints have to be set before SDL_Init(), which is where SDL chooses its video driver.
GlWindow::Video::Video(Mode mode) {
    keepSoftwareDriverLoaded();
    if (mode == Mode::Offscreen) {
        // Override priority also beats a driver named in the environment, which a plain
        // SDL_SetHint() would yield to.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody reads this window's events, so a signal turned into one would be lost.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        askForVisibleDrivers();
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        // Copied before SDL_Quit(), which may clear the message. SDL has to be shut down by hand
        // here, because the destructor does not run for an object whose constructor throws.
        const std::string reason = SDL_GetError();
        SDL_Quit();
        throw std::runtime_error("There is no display to open a window on: " + reason);
    }
}

GlWindow::Video::~Video() {
    // Gives back the load that GlWindow's constructor asked for; the window and context are
    // already gone by now.
    SDL_GL_UnloadLibrary();
    SDL_Quit();
}

GlWindow::GlWindow(const std::string& title, int stageWidth, int stageHeight, Mode mode)
    : _stageSize{static_cast<double>(stageWidth), static_cast<double>(stageHeight)},
      _isShown(mode != Mode::Offscreen),
      _video(mode),
      _window(nullptr, SDL_DestroyWindow),
      _context(nullptr, SDL_GL_DeleteContext) {
    // Or each attempt would load and unload the driver. A failure shows in the attempts.
    askForContext(kMaxSamples, true);
    // The attributes come first, since the kind of context they ask for can decide which library
    // SDL loads.
    SDL_GL_LoadLibrary(nullptr);
    // Goes through all sample counts with reset reporting, then through all of them without it.
    // The assignment also records the choice for findResetStatus().
    if (!tryToOpen(title, mode) && !tryToOpen(title, mode, _reportsResets = false))
        throw std::runtime_error(concat("OpenGL ES 3 is not available: ", SDL_GetError()));
    // A shown window waits for the display's refresh on each swap; an offscreen one runs
    // unthrottled.
    if (_isShown) SDL_GL_SetSwapInterval(1);
    findResetStatus();
}

GlWindow::~GlWindow() = default;

bool GlWindow::tryToOpen(const std::string& title, Mode mode, bool reportsResets) {
    // Tries 16, 8, 4, 2 and 1 samples, and stops at the first that works.
    for (int samples = kMaxSamples; samples >= 1; samples /= 2) {
        if (tryToOpen(title, mode, samples, reportsResets)) return true;
    }
    return false;
}

bool GlWindow::tryToOpen(const std::string& title, Mode mode, int samples, bool reportsResets) {
    // A window's pixel format is settled when it is created, so another sample count needs another
    // window.
    _window.reset();
    askForContext(samples, reportsResets);
    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   toInt32(_stageSize.x), toInt32(_stageSize.y), windowFlags(mode)));
    // Without a window the context stays null from the failed attempt before, and the answer is
    // false.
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
    // Events come in window units, so this uses size() and not bufferSize(). A stage of 320 by 480
    // in a window of 1000 by 960 is shown 640 wide from x = 180, so window x 500 becomes 320 * 320
    // / 640 = 160. A point on the left bar, such as x = 100, becomes -40, outside the stage.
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

void GlWindow::findResetStatus() {
    struct Query {
        const char* extension;
        const char* function;
    };
    constexpr std::array<Query, 2> kQueries{{{"GL_KHR_reportsResetsness", "glGetGraphicsResetStatusKHR"},
                                             {"GL_EXT_reportsResetsness", "glGetGraphicsResetStatusEXT"}}};
    _resetStatus = nullptr;
    for (const auto& [extension, function] : kQueries) {
        if (!_reportsResets || _resetStatus || !SDL_GL_ExtensionSupported(extension)) continue;
        _resetStatus = reinterpret_cast<unsigned (*)()>(SDL_GL_GetProcAddress(function));
    }
}

bool GlWindow::hasLostContext() const {
    return _resetStatus && _resetStatus() != 0;
}

void GlWindow::replaceContext() {
    // The old context goes before the new one is made. The attributes are still those of the
    // attempt that succeeded, so the new context is of the same kind.
    _context.reset();
    _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context) throw std::runtime_error(concat("Cannot make a new OpenGL ES context: ", SDL_GetError()));
    // The swap interval belongs to a context, so the new one needs it set again.
    if (_isShown) SDL_GL_SetSwapInterval(1);
    findResetStatus();
}

Rectangle letterbox(Point stageSize, Point areaSize) {
    // The tighter side decides the scale: 320 by 480 in 1000 by 960 gives min(3.125, 2) = 2. The
    // sides are at least 1 even for an area of size 0, which keeps toStage() from dividing by
    // zero.
    const double scale = std::min(areaSize.x / stageSize.x, areaSize.y / stageSize.y);
    const double width = std::max(1.0, std::round(stageSize.x * scale));
    const double height = std::max(1.0, std::round(stageSize.y * scale));
    return {std::floor((areaSize.x - width) / 2), std::floor((areaSize.y - height) / 2), width, height};
}

}  // namespace platform
