#pragma once

#include <string>

#include "platform/vector/NineSlice.h"
#include "platform/vector/Sprite.h"

namespace vorlax {
using namespace platform;

/// One face of a `MainButton`: a labelled base between two ornaments.
class MainButtonClassic : public classic::Sprite {
public:
    /// `frame` is 1 for up and 2 for down; `labelSize` is in pixels.
    MainButtonClassic(int frame, double width, double height, std::string label, Color labelColor,
                      double labelSize);

    const classic::NineSlice& skinSprite() const { return *_skinSprite; }

private:
    /// Gives the width of one.
    double addOrnaments(double width, double height);

    classic::NineSlice* _skinSprite;
};

}  // namespace vorlax
