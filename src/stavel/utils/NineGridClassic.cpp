#include "stavel/utils/NineGridClassic.h"

#include "stavel/managers/display/SymbolAssetsManager.h"
#include "stavel/utils/Bitmap9Grid.h"

namespace vorlax {

NineGridClassic::NineGridClassic(const classic::Clip& symbol, double width, double height) {
    classic::NineSlice& panel = addChild(Bitmap9Grid::sliceMarked(symbol));
    panel.setWidth(width);
    panel.setHeight(height);
}

Bitmap NineGridClassic::draw(std::string_view symbolName, double width, double height) {
    return NineGridClassic(SymbolAssetsManager::getMC("ui", symbolName), width, height).toBitmap();
}

}  // namespace vorlax
