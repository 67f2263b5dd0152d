#pragma once

#include "Engine.h"
#include "G.h"
#include "stavel/managers/display/Sheets.h"

namespace vorlax {

/// Uniform from `min` up to, but not with, `max`. The bounds may come in either order.
inline double getRandom(double max, double min = 0) {
    return Random::next() * (max - min) + min;
}

/// -1 or 1, with equal chance.
inline int randomSign() {
    return Random::next() < 0.5 ? -1 : 1;
}

/// The middle of the stage, in whole pixels.
inline Point stageCentre() {
    return Point(half(G::stageWidth), half(G::stageHeight));
}

/// The foreground layer's clock, which moves the running game and its objects every frame.
Juggler& gameClock();

/// A frame of a sheet, with its pivot at its centre.
Ref<Image> centredImage(std::string_view sheet, std::string_view frame);
Ref<Image> centredImage(Ref<Texture> texture);

}  // namespace vorlax
