#pragma once

#include "platform/core/Bitmap.h"

/// The classic display list: vector art and text, put together and drawn once into a bitmap for a texture.
/// Everything here is a plain value, so a copy can be drawn on any thread.
///
///     classic::Clip icon = SymbolAssetsManager::getMC("buttons", "Icon_Home");
///     icon.gotoAndStop(2);
///     icon.fitInto(64, 64);
///     Ref<Texture> skin = Texture::fromBitmap(icon.toBitmap());
namespace platform::classic {

/// Something with a place and a size that can be drawn into a bitmap.
class Drawable {
public:
    virtual ~Drawable() = default;

    /// In its parent's coordinates.
    Rectangle bounds() const { return transform().apply(localBounds()); }
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    /// These scale it, unless its class says otherwise.
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    void setScale(double scale) { scaleX = scaleY = scale; }
    /// These keep its proportions.
    void scaleToWidth(double width);
    void scaleToHeight(double height);
    void fitInto(double width, double height);

    /// Draws it, at its place and scale, over what the bitmap holds.
    void drawInto(Bitmap& bitmap, const Matrix& parent = {}) const {
        paint(bitmap, transform().then(parent));
    }
    /// Draws it at its scale, from its own origin, into a new transparent bitmap of its width and height.
    Bitmap toBitmap() const;

    double x = 0;
    double y = 0;
    /// A negative scale mirrors it about its origin.
    double scaleX = 1;
    double scaleY = 1;

protected:
    virtual Rectangle localBounds() const = 0;
    virtual void paint(Bitmap& bitmap, const Matrix& toBitmap) const = 0;

private:
    Matrix transform() const { return {scaleX, 0, 0, scaleY, x, y}; }
};

/// Draws a copy of it at every call: what a texture needs to make its pixels again, instead of keeping them.
template <class Value>
auto drawingOf(Value drawable) {
    return [drawable = std::move(drawable)] { return drawable.toBitmap(); };
}

/// Drops the fraction, but not from a whole number that scaling has left a hair short.
double wholePixels(double length);

}  // namespace platform::classic
