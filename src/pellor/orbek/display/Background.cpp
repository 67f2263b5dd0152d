/*
 * Fills an area with one repeated tile, faint and closed to touches; by default it covers the
 * whole stage.
 */
#include "pellor/orbek/display/Background.h"

#include "G.h"
#include "platform/scene/TiledImage.h"
#include "stavel/managers/display/SpritesheetManager.h"

namespace vorlax {

Background::Background() : Background("common", "yellow_floortile.png", G::stageWidth, G::stageHeight, 0.1) {}

Background::Background(std::string_view sheet, std::string_view frame, double width, double height,
                       double opacity) {
    touchable = false;
    const auto floor =
        add<TiledImage>(SpritesheetManager::getObjectByName(sheet, frame, true, true, true, false).texture());
    floor->setSize(width, height);
    floor->alpha = opacity;
    // Flattening comes last, so that it takes in the size and opacity set above.
    flatten();
}

}  // namespace vorlax
