#pragma once

#include "Engine.h"

namespace vorlax {

/// The column of dots that parts a panel into halves. It places itself on the stage's centre line.
class DottedLine : public Sprite {
public:
    explicit DottedLine(const Rectangle& panel);
};

}  // namespace vorlax
