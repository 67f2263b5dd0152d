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

private:
    struct Video {
        explicit Video(Mode mode);
        ~Video();
    };

    bool tryToOpen(const std::string& title, Mode mode, int samples);
    Point bufferSize() const;

    Point _stageSize;
    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

/// The largest rectangle of the stage's shape, in whole pixels, in the middle of an area.
Rectangle letterbox(Point stageSize, Point areaSize);

}  // namespace platform
