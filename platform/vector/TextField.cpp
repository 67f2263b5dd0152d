/*
 * Measures text against a box and draws it into a bitmap at the final scale. Changing `text` or
 * `format` later leaves the box as it was.
 */
#include "platform/vector/TextField.h"

namespace platform::classic {

TextField::TextField(std::string text, std::string font, double size, Color color)
    : text(std::move(text)), format{std::move(font), size, color, HAlign::Center, VAlign::Center} {
    format.wordWrap = false;
    _box = {0, 0, textWidth(), textHeight()};
}

double TextField::textWidth() const {
    return std::ceil(measureText(text, format, _box.width, _box.height).width);
}

double TextField::textHeight() const {
    return std::ceil(measureText(text, format, _box.width, _box.height).height);
}

void TextField::wrapTo(double width) {
    format.wordWrap = true;
    _box.width = width;
    // Measured after the new width is set, because the height depends on where the lines break.
    _box.height = textHeight();
}

void TextField::paint(Bitmap& bitmap, const Matrix& toBitmap) const {
    // Set anew at the size at which it shows, the text stays sharp.
    TextFormat scaled = format;
    // Size 20 under a vertical scale of 2 is set at 40. A flip makes `d` negative, hence `abs`.
    scaled.size *= std::abs(toBitmap.d);
    scaled.leading *= std::abs(toBitmap.d);
    drawText(bitmap, text, scaled, toBitmap.apply(_box));
}

}  // namespace platform::classic
