/*
 * Rasterises drawings and pairs each picture with the rectangle that may stretch.
 */
#include "stavel/utils/Bitmap9Grid.h"

#include "platform/core/Numbers.h"

namespace vorlax {

classic::NineSlice Bitmap9Grid::slice(const classic::Drawable& clip, std::optional<Rectangle> grid) {
    Bitmap bitmap = clip.toBitmap();
    // Measured before the bitmap is moved away. A picture of 20 by 10 gets the cell at (9, 4).
    const Rectangle middle{half(bitmap.width()) - 1.0, half(bitmap.height()) - 1.0, 1, 1};
    return {std::move(bitmap), grid.value_or(middle)};
}

classic::NineSlice Bitmap9Grid::sliceShape(const classic::Shape& shape, std::optional<Rectangle> grid) {
    return slice(shape, grid);
}

classic::NineSlice Bitmap9Grid::sliceMarked(const classic::Clip& symbol) {
    classic::Clip art = symbol.getChildAt(0);
    art.setScale(symbol.scaleX);
    // The marker must follow the art's scale: at 1.5, an x of 7 becomes 10.5 and rounds to 11.
    const Rectangle grid = Matrix::scaling(art.scaleX, art.scaleY).apply(symbol.getChildAt(1).bounds());
    return slice(art, Rectangle{std::round(grid.x), std::round(grid.y), std::round(grid.width),
                                std::round(grid.height)});
}

}  // namespace vorlax
