#include "states/ShaderWarmUp.h"

#include <array>

#include "platform/gpu/Batcher.h"
#include "platform/scene/Filters.h"
#include "platform/scene/Painter.h"
#include "platform/scene/Quad.h"
#include "platform/scene3d/View3D.h"

namespace vorlax {
namespace {

void drawPixel(GpuContext& gpu, Ref<Filter> filter) {
    const auto pixel = make<Quad>(1, 1, 0x000000);
    pixel->filter = std::move(filter);
    Painter(gpu).paintObject(*pixel, {});
    gpu.batcher().flush();
    pixel->dispose();
}

/// Panels and shades: the logo has only textures.
void drawPlainPixel(GpuContext& gpu) {
    drawPixel(gpu, nullptr);
}

/// The neon screens' glows and blurs.
void drawBlurredPixel(GpuContext& gpu) {
    drawPixel(gpu, make<BlurFilter>(1, 1));
}

/// The lit box. The box's maps are opaque and of no power-of-two size, which the GPU compiles for apart.
void drawLitBox(GpuContext& gpu) {
    constexpr int kMapSide = 3;
    const auto map = [] { return Texture::forCache(Bitmap(kMapSide, kMapSide, Pixel::opaque(0x808080))); };
    const Ref<Mesh> box = Mesh::cube(kMapSide, {map(), map(), map()});
    View3D view(gpu);
    view.add(box);
    view.render();
    box->dispose();
}

constexpr std::array kSteps = {&drawPlainPixel, &drawBlurredPixel, &drawLitBox};

}  // namespace

bool ShaderWarmUp::step(GpuContext& gpu) {
    if (_next < kSteps.size() && gpu.isDrawing()) kSteps[_next++](gpu);
    return _next == kSteps.size();
}

}  // namespace vorlax
