#include "pellor/orbek/display/Background.h"

#include "platform/scene/TiledImage.h"
#include "stavel/managers/display/SpritesheetManager.h"

namespace vorlax {

Background::Background() {
    touchable = false;
    auto tile =
        SpritesheetManager::getObjectByName("common", "yellow_floortile.png", true, true, true, false);
    const auto floor = add<TiledImage>(tile.texture());
    floor->setSize(_stageWidth, _stageHeight);
    floor->alpha = 0.1;
    flatten();
}

}  // namespace vorlax
