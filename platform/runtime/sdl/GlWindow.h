#pragma once

#include <memory>
#include <string>

#include "platform/core/Geometry.h"

struct SDL_Window;

namespace platform {

/// A window with a current GLES 3 context, which shows a stage of fixed size letterboxed.
class GlWindow {
public:
    enum class Mode { Windowed, Fullscreen, Offscreen };

    /// Throws, in one line, where there is no display or no GLES 3.
    GlWindow(const std::string& title, int stageWidth, int stageHeight, Mode mode);
    ~GlWindow();

    /// The part of the back buffer that shows the stage, in the buffer's pixels.
    Rectangle viewport() const;
    /// In window coordinates, which on a high-density display are coarser than pixels.
    Point size() const;
    /// From window to stage coordinates.
    Point toStage(Point inWindow) const;
    bool isMinimised() const;
    void swap();

    /// Whether the driver has reset the context, where the context can tell.
    bool hasLostContext() const;
    /// Puts a fresh context in the place of the current one, which goes with everything in it.
    void replaceContext();

private:
    struct Video {
        explicit Video(Mode mode);
        ~Video();
    };

    /// With the most samples that the driver offers.
    bool tryToOpen(const std::string& title, Mode mode, bool reportsResets = true);
    bool tryToOpen(const std::string& title, Mode mode, int samples, bool reportsResets);
    void findResetStatus();
    Point bufferSize() const;

    Point _stageSize;
    bool _isShown;
    /// Whether the context was made to report resets.
    bool _reportsResets = true;
    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    /// None where the context cannot report a reset.
    unsigned (*_resetStatus)() = nullptr;
};

/// The largest rectangle of the stage's shape, in whole pixels, in the middle of an area.
Rectangle letterbox(Point stageSize, Point areaSize);

}  // namespace platform
