/*
 * Draws text in one of two ways, chosen by whether `format.font` names a `BitmapFont`. Bitmap
 * glyphs are laid out and painted anew on each draw. Other text is rendered to a texture by
 * `redraw` and kept in `_picture` with the values it came from.
 */
#include "platform/scene/TextField.h"

#include <algorithm>

#include "platform/scene/BitmapFont.h"
#include "platform/scene/Painter.h"

namespace platform {
namespace {

/// Accents and italics reach beyond the measured bounds, by up to this share of the font's size.
constexpr double kOverhang = 0.25;
// Limits each side of the bitmap; ink beyond it is cut off.
constexpr double kMaxPictureSide = 4096;

}  // namespace

TextField::TextField(double width, double height, std::string text, std::string font, double size,
                     Color color)
    : text(std::move(text)),
      format{std::move(font), size, color, HAlign::Center, VAlign::Center},
      _box{0, 0, width, height} {}

Rectangle TextField::textBounds() const {
    if (const BitmapFont* font = BitmapFont::find(format.font)) {
        return font->layOut(text, format, _box.width, _box.height).bounds;
    }
    return measureText(text, format, _box.width, _box.height);
}

void TextField::setWidth(double width) {
    _box.width = width;
}

void TextField::setHeight(double height) {
    _box.height = height;
}

void TextField::paint(Painter& painter, const PaintState& state) {
    // The disposal check keeps a late draw from rebuilding the picture that `onDispose` released.
    if (text.empty() || _box.isEmpty() || isDisposed()) return;
    if (const BitmapFont* font = BitmapFont::find(format.font)) return paintGlyphs(*font, painter, state);
    // `text` and `format` are public and can change without notice, so they are compared on each
    // draw.
    if (_picture.text != text || _picture.format != format || _picture.box != _box) redraw();
    if (_picture.texture) painter.paintQuad(quadOver(_picture.area), {_picture.texture.get()}, state);
}

std::vector<DrawnText> TextField::ownTexts() const {
    if (text.empty() || _box.isEmpty()) return {};
    return {{text, textBounds()}};
}

void TextField::onDispose() {
    DisplayObject::onDispose();
    _picture = {};
}

void TextField::paintGlyphs(const BitmapFont& font, Painter& painter, const PaintState& state) const {
    for (const auto& [texture, area] : font.layOut(text, format, _box.width, _box.height).glyphs) {
        QuadVertices quad = quadOver(area);
        for (Vertex& vertex : quad) vertex.color = Pixel::opaque(format.color);
        painter.paintQuad(quad, {texture}, state);
    }
}

void TextField::redraw() {
    const Rectangle ink = textBounds().inflated(format.size * kOverhang, format.size * kOverhang);
    // Flooring the corner can leave the far edge short, hence the extra pixel: ink from 2.7 and 10
    // wide ends at 12.7, while 2 plus 10 reaches only 12.
    const Rectangle area{std::floor(ink.x), std::floor(ink.y),
                         std::min(std::ceil(ink.width) + 1, kMaxPictureSide),
                         std::min(std::ceil(ink.height) + 1, kMaxPictureSide)};
    // Stored before the empty check, so an empty area is not tried again on each draw.
    _picture = {nullptr, area, text, format, _box};
    if (area.isEmpty()) return;
    // The lambda owns copies, so later changes to the field cannot reach it.
    _picture.texture = Texture::forCache([area, text = text, format = format, box = _box] {
        Bitmap bitmap(area.width, area.height);
        // Shifts the box so that the area's top left lands on the bitmap's 0, 0.
        drawText(bitmap, text, format, {-area.x, -area.y, box.width, box.height});
        return bitmap;
    });
}

}  // namespace platform
