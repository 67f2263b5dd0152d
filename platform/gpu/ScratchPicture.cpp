/*
 * Redirects the batcher into a borrowed render target, optionally blurs what was drawn there, and
 * draws the result onto the surface that was current before. The order is construction, drawing,
 * `blur` if wanted, then `finish`; the destructor only returns the target and does not switch the
 * surface back.
 */
#include "platform/gpu/ScratchPicture.h"

#include "platform/core/Numbers.h"
#include "platform/gpu/GpuContext.h"

namespace platform {

ScratchPicture::ScratchPicture(GpuContext& gpu, const Rectangle& area, double pixelsPerUnit)
    : _gpu(gpu), _outer(gpu.batcher().surface()), _pixelsPerUnit(pixelsPerUnit) {
    // On the grid of whole pixels, so that the picture neither softens nor shimmers as its object moves.
    _origin = Point{std::floor(area.x * pixelsPerUnit), std::floor(area.y * pixelsPerUnit)} / pixelsPerUnit;
    const auto pixels = [pixelsPerUnit](double length) { return toInt32(std::ceil(length * pixelsPerUnit)); };
    // What was batched so far belongs to the outer surface, and `borrow` may change GL's bindings,
    // so it is drawn first.
    gpu.batcher().flush();
    _target =
        &gpu.renderTargets().borrow(pixels(area.right() - _origin.x), pixels(area.bottom() - _origin.y));
    gpu.batcher().setSurface(surfaceOf(*_target));
    gpu.batcher().clear({});
}

ScratchPicture::~ScratchPicture() {
    _gpu.renderTargets().giveBack(*_target);
}

void ScratchPicture::blur(Point sigma) {
    Batcher& batcher = _gpu.batcher();
    batcher.flush();
    // A texture cannot be read while it is drawn into, so the horizontal pass lands in a second
    // target and the vertical pass comes back. Both have the same size and so cover the same area.
    const RenderTarget& halfway = _gpu.renderTargets().borrow(_target->width, _target->height);
    batcher.setSurface(surfaceOf(halfway));
    batcher.drawBlurred(*_target, {1, 0}, sigma.x * _pixelsPerUnit);
    batcher.setSurface(surfaceOf(*_target));
    batcher.drawBlurred(halfway, {0, 1}, sigma.y * _pixelsPerUnit);
    _gpu.renderTargets().giveBack(halfway);
}

void ScratchPicture::finish(Point offset, const ColorMatrix& matrix, double alpha, BlendMode blendMode) {
    const Rectangle area = Matrix::translation(offset.x, offset.y).apply(surfaceOf(*_target).area);
    _gpu.batcher().setSurface(_outer);
    _gpu.batcher().drawRecolored(*_target, area, matrix, alpha, blendMode);
}

Surface ScratchPicture::surfaceOf(const RenderTarget& target) const {
    const Rectangle viewport{0, 0, static_cast<double>(target.width), static_cast<double>(target.height)};
    // Derived from the target's real size, which the pool rounds up, to keep the scale exact: 64
    // pixels at 2 per unit cover 32 units.
    const Rectangle area{_origin.x, _origin.y, viewport.width / _pixelsPerUnit,
                         viewport.height / _pixelsPerUnit};
    return {target.framebuffer.name(), viewport, area, area, false, _outer.dry};
}

}  // namespace platform
