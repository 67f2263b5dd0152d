/*
 * Draws display objects by way of an off-screen picture: the object is painted there plain,
 * blurred if the filter asks for it, and then composited through a colour matrix with the caller's
 * alpha and blend mode. `workArea` limits that picture to what can show. With a halo, the blurred
 * picture is tinted and the sharp object painted over it. Colour adjustments multiply into one
 * matrix, so their order counts.
 */
#include "platform/scene/Filters.h"

#include <algorithm>

#include "platform/gpu/ScratchPicture.h"
#include "platform/scene/Painter.h"

namespace platform {
namespace {

/// A blur of 1 has this standard deviation, in pixels of the filter's resolution. Blurs add up as variances.
constexpr double kUnitSigma = 2;
// Beyond three standard deviations a Gaussian has only about 0.3 percent of its weight, so the cut
// hardly shows.
constexpr double kReachInSigmas = 3;
constexpr double kMinResolution = 0.1;
constexpr double kMaxBlur = 400;
constexpr std::array<double, 3> kLuma{0.299, 0.587, 0.114};

/// Multiplies red, green and blue by `factor` and adds `offset`.
constexpr ColorMatrix linearMatrix(double factor, double offset) {
    ColorMatrix matrix{};
    for (std::size_t row = 0; row < 3; ++row) {
        matrix[5 * row + row] = factor;
        matrix[5 * row + 4] = offset;
    }
    matrix[18] = 1;
    return matrix;
}

constexpr ColorMatrix kIdentity = linearMatrix(1, 0);

// Zero factors drop the picture's own colours and the offsets put in the given one; only the
// picture's alpha survives, scaled by `alpha`.
ColorMatrix silhouetteMatrix(Color color, double alpha) {
    const Pixel pixel = Pixel::opaque(color);
    ColorMatrix matrix{};
    matrix[4] = pixel.r;
    matrix[9] = pixel.g;
    matrix[14] = pixel.b;
    matrix[18] = alpha;
    return matrix;
}

/// The part of the stage that a filter has to work on: the object and the effect's reach, as far as they
/// show.
Rectangle workArea(const Painter& painter, const DisplayObject& object, const PaintState& state,
                   double reach) {
    const Rectangle bounds = object.boundsUnder(state.transform);
    if (bounds.isEmpty()) return {};
    // The clip grows too, because content just outside it can blur or be shifted into view.
    return bounds.inflated(reach, reach).intersection(painter.surface().clip.inflated(reach, reach));
}

}  // namespace

BlurFilter::BlurFilter(double blurX, double blurY, double resolution)
    : blurX(blurX),
      blurY(blurY),
      _resolution(resolution > kMinResolution ? std::min(resolution, 1.0) : kMinResolution) {}

Ref<BlurFilter> BlurFilter::createGlow(Color color, double alpha, double blur, double resolution) {
    return createDropShadow(0, 0, color, alpha, blur, resolution);
}

Ref<BlurFilter> BlurFilter::createDropShadow(double distance, double angle, Color color, double alpha,
                                             double blur, double resolution) {
    auto filter = make<BlurFilter>(blur, blur, resolution);
    filter->_halo = Halo{color, alpha, Point::polar(distance, angle)};
    return filter;
}

void BlurFilter::paint(Painter& painter, DisplayObject& object, const PaintState& state) const {
    const auto sigmaOf = [this](double blur) {
        // Variance grows with blur, so sigma grows with its root: blur 4 at resolution 0.5 gives 2
        // * 2 / 0.5 = 8. Zero, negative and NaN blurs give 0.
        return blur > 0 ? kUnitSigma * std::sqrt(std::min(blur, kMaxBlur)) / _resolution : 0;
    };
    const Point sigma{sigmaOf(blurX), sigmaOf(blurY)};
    // At least 1, which keeps the division below defined and leaves a margin even without blur.
    const double widest = std::max({sigma.x, sigma.y, 1.0});
    const Point offset = _halo ? _halo->offset : Point{};
    const Rectangle area = workArea(painter, object, state, kReachInSigmas * widest + offset.length());
    if (!area.isEmpty()) {
        // A wide blur is drawn small instead of in many passes.
        const double density =
            std::min(painter.surface().pixelsPerUnit() * _resolution, Batcher::kMaxBlurSigma / widest);
        ScratchPicture picture(painter.gpu(), area, density);
        // Only the transform is passed on. Alpha and blend mode apply once, to the finished
        // picture, or overlapping parts would show through each other.
        painter.paintUnfiltered(object, {state.transform});
        picture.blur(sigma);
        picture.finish(offset, _halo ? silhouetteMatrix(_halo->color, _halo->alpha) : kIdentity, state.alpha,
                       state.blendMode);
    }
    if (_halo) painter.paintUnfiltered(object, state);
}

ColorMatrixFilter::ColorMatrixFilter() : matrix(kIdentity) {}

ColorMatrixFilter::ColorMatrixFilter(const Values& matrix) : matrix(matrix) {}

void ColorMatrixFilter::reset() {
    matrix = kIdentity;
}

void ColorMatrixFilter::adjustSaturation(double amount) {
    Values next = linearMatrix(1 + amount, 0);
    for (std::size_t row = 0; row < 3; ++row) {
        // The weights add up to 1, so each row does too and greys stay unchanged. At -1 only the
        // weights remain: a red of 200 alone becomes 59.8 in all three channels.
        for (std::size_t column = 0; column < 3; ++column) next[5 * row + column] -= amount * kLuma[column];
    }
    append(next);
}

void ColorMatrixFilter::adjustBrightness(double amount) {
    append(linearMatrix(1, 255 * amount));
}

void ColorMatrixFilter::adjustContrast(double amount) {
    // Keeps 128 fixed: at 0.5, 128 becomes 192 - 64 = 128, while 200 becomes 300 - 64 = 236.
    append(linearMatrix(1 + amount, -128 * amount));
}

void ColorMatrixFilter::paint(Painter& painter, DisplayObject& object, const PaintState& state) const {
    const Rectangle area = workArea(painter, object, state, 1);
    if (area.isEmpty()) return;
    ScratchPicture picture(painter.gpu(), area, painter.surface().pixelsPerUnit());
    painter.paintUnfiltered(object, {state.transform});
    picture.finish({}, matrix, state.alpha, state.blendMode);
}

// Applies `next` after the present matrix, as if both had a fifth row of 0 0 0 0 1. An offset of
// 25.5 followed by factor 2 and offset -128 becomes -128 + 2 * 25.5 = -77.
void ColorMatrixFilter::append(const Values& next) {
    Values product{};
    for (std::size_t row = 0; row < 4; ++row) {
        product[5 * row + 4] = next[5 * row + 4];
        for (std::size_t column = 0; column < 5; ++column) {
            for (std::size_t k = 0; k < 4; ++k)
                product[5 * row + column] += next[5 * row + k] * matrix[5 * k + column];
        }
    }
    matrix = product;
}

}  // namespace platform
