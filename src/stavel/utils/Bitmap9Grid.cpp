#include "stavel/utils/Bitmap9Grid.h"

#include "platform/core/Numbers.h"

namespace vorlax {

classic::NineSlice Bitmap9Grid::slice(const classic::Drawable& clip, std::optional<Rectangle> grid) {
    Bitmap bitmap = clip.toBitmap();
    const Rectangle middle{half(bitmap.width()) - 1.0, half(bitmap.height()) - 1.0, 1, 1};
    return {std::move(bitmap), grid.value_or(middle)};
}

classic::NineSlice Bitmap9Grid::sliceShape(const classic::Shape& shape, std::optional<Rectangle> grid) {
    return slice(shape, grid);
}

classic::NineSlice Bitmap9Grid::sliceMarked(const classic::Clip& symbol) {
    return slice(symbol.getChildAt(0), symbol.getChildAt(1).bounds());
}

}  // namespace vorlax
