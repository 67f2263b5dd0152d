/*
 * Fills a strip a quarter of the stage wide with square tiles that fit its width exactly, then
 * flattens them.
 */
#include "pellor/orbek/objects/Obj11Floor.h"

#include <algorithm>

#include "G.h"
#include "stavel/managers/display/Sheets.h"

namespace vorlax {

Obj11Floor::Obj11Floor() {
    const Ref<Texture> texture = sheetTexture("common", "yellow_floortile.png");
    const double stripWidth = 0.25 * G::stageWidth;
    // A strip of 200 with tiles 64 wide gives 3 columns, each stretched to about 66.7.
    const int columns = std::max(toInt32(stripWidth / texture->width()), 3);
    const double side = stripWidth / columns;
    // Rounding up already covers the height, so the last row lies below the stage.
    const int rows = toInt32(std::ceil(G::stageHeight / side)) + 1;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const auto tile = add<Image>(texture);
            tile->setWidth(side);
            tile->setHeight(side);
            tile->setPosition(column * side, row * side);
        }
    }
    flatten();
    touchable = false;
}

}  // namespace vorlax
