/*
 * Turns wanted sizes into scales, measured against the unscaled local bounds, and draws a drawable
 * into a new bitmap of its scaled size.
 */
#include "platform/vector/Drawable.h"

#include <algorithm>

namespace platform::classic {
namespace {

double scaleFor(double wanted, double natural) {
    // Without a natural size there is nothing to divide by, and the scale becomes 1.
    return natural > 0 ? wanted / natural : 1;
}

}  // namespace

void Drawable::setWidth(double width) {
    // The old scale lends its sign, so a mirrored drawable stays mirrored.
    scaleX = std::copysign(scaleFor(width, localBounds().width), scaleX);
}

void Drawable::setHeight(double height) {
    scaleY = std::copysign(scaleFor(height, localBounds().height), scaleY);
}

void Drawable::scaleToWidth(double width) {
    setScale(scaleFor(width, localBounds().width));
}

void Drawable::scaleToHeight(double height) {
    setScale(scaleFor(height, localBounds().height));
}

void Drawable::fitInto(double width, double height) {
    const Rectangle natural = localBounds();
    setScale(std::min(scaleFor(width, natural.width), scaleFor(height, natural.height)));
}

Bitmap Drawable::toBitmap() const {
    Bitmap bitmap(wholePixels(width()), wholePixels(height()));
    paint(bitmap, Matrix::scaling(scaleX, scaleY));
    return bitmap;
}

double wholePixels(double length) {
    constexpr double kHair = 1e-6;
    // 63.9999999 gives 64, while 63.9 gives 63.
    return std::floor(length + kHair);
}

}  // namespace platform::classic
