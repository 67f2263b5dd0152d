#include "platform/gpu/GpuContext.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "platform/core/Numbers.h"
#include "platform/gpu/Batcher.h"

namespace platform {

GpuContext::GpuContext(int stageWidth, int stageHeight) {
    _backBuffer.area = {0, 0, static_cast<double>(stageWidth), static_cast<double>(stageHeight)};
    _backBuffer.clip = _backBuffer.area;
    _backBuffer.bottomUp = true;
}

GpuContext::~GpuContext() {
    if (_batcher) GlHandle::forgetAll();
}

void GpuContext::beginFrame(FrameMode mode, const Rectangle& viewport) {
    // A minimised window may have no pixels.
    _mode = viewport.isEmpty() ? FrameMode::Skip : mode;
    _cleared = false;
    if (!isDrawing()) return;

    GlHandle::deleteDropped();
    if (!_batcher) _batcher = std::make_unique<Batcher>();
    _backBuffer.viewport = viewport;
    _backBuffer.dry = mode == FrameMode::Dry;
    _batcher->setSurface(_backBuffer);
}

void GpuContext::replaceLostContext() {
    // First, so that nothing of the old context is deleted in the new one, where its names mean others.
    GlHandle::forgetAll();
    _batcher.reset();
    _renderTargets = {};
}

bool GpuContext::wasCleared() const {
    return _cleared;
}

Bitmap GpuContext::readPixels() {
    if (!isDrawing()) return {};
    _batcher->flush();
    const Surface& surface = _batcher->surface();
    Bitmap picture(surface.viewport.width, surface.viewport.height);
    glReadPixels(toInt32(surface.viewport.x), toInt32(surface.viewport.y), picture.width(), picture.height(),
                 GL_RGBA, GL_UNSIGNED_BYTE, picture.data());
    for (int top = 0, bottom = picture.height() - 1; surface.bottomUp && top < bottom; ++top, --bottom) {
        std::swap_ranges(picture.row(top), picture.row(top + 1), picture.row(bottom));
    }
    picture.makeOpaque();
    return picture;
}

bool GpuContext::isDrawing() const {
    return _mode != FrameMode::Skip;
}

void GpuContext::clear(Color color) {
    _cleared = true;
    if (!isDrawing()) return;
    _batcher->setSurface(_backBuffer);
    if (!_backBuffer.dry) glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    if (color != 0x000000) _batcher->clear(Pixel::opaque(color));
}

void GpuContext::present() {
    if (!isDrawing()) return;
    _batcher->flush();
    _renderTargets.endFrame();
    // No swap follows a dry frame, and the driver would pile up thousands of them before drawing any.
    if (_backBuffer.dry) glFlush();
}

}  // namespace platform
