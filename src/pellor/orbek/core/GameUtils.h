#pragma once

#include "Engine.h"
#include "stavel/managers/display/Sheets.h"

namespace vorlax {

/// Uniform from `min` up to, but not with, `max`. The bounds may come in either order.
inline double getRandom(double max, double min = 0) {
    return Random::next() * (max - min) + min;
}

/// The foreground layer's clock, which moves the running game and its objects every frame.
Juggler& gameClock();

/// A frame of a sheet, with its pivot at its centre.
Ref<Image> centredImage(std::string_view sheet, std::string_view frame);
Ref<Image> centredImage(Ref<Texture> texture);

}  // namespace vorlax
