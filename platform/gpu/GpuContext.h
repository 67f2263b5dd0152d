#pragma once

#include <memory>

#include "platform/core/Bitmap.h"
#include "platform/gpu/RenderTarget.h"
#include "platform/gpu/Surface.h"

namespace platform {

class Batcher;

/// The one GLES 3 context that all layers and the 3D view draw into.
///
/// Nothing touches OpenGL before a frame is drawn, so a run that draws nothing needs no context at all.
class GpuContext {
public:
    enum class FrameMode {
        /// Drawing calls return at once: a catch-up step, or a test that does not look.
        Skip,
        /// All drawing code runs, but into a single pixel.
        Dry,
        Draw
    };

    GpuContext(int stageWidth, int stageHeight);
    ~GpuContext();

    /// The runtime's side. Unless the frame is skipped, a GL context has to be current. `viewport` is the
    /// part of the back buffer, in its own pixels from the bottom left, that shows the stage.
    void beginFrame(FrameMode mode, const Rectangle& viewport);
    bool wasCleared() const;
    /// The viewport of the surface being drawn, as drawn so far. Empty in a skipped frame.
    Bitmap readPixels();

    /// The runtime's side: a fresh GL context has taken the place of one that was lost, with everything in
    /// it. Each object is made again when it is next needed; see `Texture` for the pictures.
    void replaceLostContext();

    bool isDrawing() const;
    /// Clears colour and depth; what lies round the viewport becomes black.
    void clear(Color color);
    /// Finishes the frame's drawing; the runtime then shows it.
    void present();

    /// The side of the layers and the 3D view, for frames that are drawn.
    const Surface& backBuffer() const { return _backBuffer; }
    Batcher& batcher() { return *_batcher; }
    RenderTargetPool& renderTargets() { return _renderTargets; }

private:
    FrameMode _mode = FrameMode::Skip;
    bool _cleared = false;
    Surface _backBuffer;
    std::unique_ptr<Batcher> _batcher;
    RenderTargetPool _renderTargets;
};

}  // namespace platform
