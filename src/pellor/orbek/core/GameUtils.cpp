/*
 * Hands out the foreground layer's clock and builds images whose pivot is at their centre, so that
 * they are placed and turned about their middle.
 */
#include "pellor/orbek/core/GameUtils.h"

#include "managers/GpuLayerManager.h"

namespace vorlax {

Juggler& gameClock() {
    return GpuLayerManager::gpuFG().juggler();
}

Ref<Image> centredImage(std::string_view sheet, std::string_view frame) {
    return centredImage(sheetTexture(sheet, frame));
}

Ref<Image> centredImage(Ref<Texture> texture) {
    auto image = make<Image>(std::move(texture));
    image->centrePivot();
    return image;
}

}  // namespace vorlax
