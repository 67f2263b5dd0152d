#include "stavel/utils/NineGridClassic.h"

#include "G.h"
#include "stavel/managers/display/SymbolAssetsManager.h"
#include "stavel/utils/Bitmap9Grid.h"

namespace vorlax {
namespace {

Texture::Recipe panelRecipe(std::string_view symbolName, double width, double height) {
    classic::Clip symbol = SymbolAssetsManager::getMC("ui", symbolName);
    // At its own size the frame is a hairline on a large stage. Whole pixels keep its far edges intact.
    symbol.scaleToWidth(std::round(symbol.width() * G::scaleFactor));
    return [symbol, width, height] { return NineGridClassic(symbol, width, height).toBitmap(); };
}

}  // namespace

NineGridClassic::NineGridClassic(const classic::Clip& symbol, double width, double height) {
    classic::NineSlice& panel = addChild(Bitmap9Grid::sliceMarked(symbol));
    panel.setWidth(width);
    panel.setHeight(height);
}

Bitmap NineGridClassic::draw(std::string_view symbolName, double width, double height) {
    return panelRecipe(symbolName, width, height)();
}

Ref<Texture> NineGridClassic::texture(std::string_view symbolName, double width, double height) {
    return Texture::fromRecipe(panelRecipe(symbolName, width, height));
}

}  // namespace vorlax
