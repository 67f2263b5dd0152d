/*
 * Draws the bitmap through the transformation and passes on its text records, with their bounds
 * moved into the target's coordinates.
 */
#include "platform/vector/Picture.h"

#include "platform/vector/Canvas.h"

namespace platform::classic {

void Picture::paint(Bitmap& bitmap, const Matrix& toBitmap) const {
    Canvas(bitmap, toBitmap).stretch(_bitmap, _bitmap.rect(), _bitmap.rect());
    for (const DrawnText& drawn : _bitmap.texts)
        bitmap.texts.push_back({drawn.text, toBitmap.apply(drawn.bounds)});
}

}  // namespace platform::classic
