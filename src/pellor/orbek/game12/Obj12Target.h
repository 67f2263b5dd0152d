#pragma once

#include "Engine.h"
#include "pellor/orbek/core/PhysGlobals.h"

namespace vorlax {

/// The glowing square in which ticks are to come to rest. Its origin is its top left corner.
class Obj12Target : public Image {
public:
    /// It is made smaller if it would take more than 0.3 of the stage's width.
    Obj12Target(Ref<Texture> texture, double width, double height);

    void postion(double newX, double newY);

private:
    Ref<Body> _body;
};

}  // namespace vorlax
