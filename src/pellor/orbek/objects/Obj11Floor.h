#pragma once

#include "Engine.h"

namespace vorlax {

/// The strip of yellow tiles on which the catapult stands.
class Obj11Floor : public Sprite {
public:
    Obj11Floor();
};

}  // namespace vorlax
