#pragma once

#include "pellor/orbek/objects/Enemy.h"

namespace vorlax {

/// The bug that walks once round the square's edge, pushing ticks aside.
class Obj12Bug : public Enemy {
public:
    Obj12Bug(const Rectangle& lap, int delaySeconds);

    /// Starts the wait for its lap.
    void arm();

private:
    void walkLap();

    Rectangle _lap;
    int _delaySeconds;
};

}  // namespace vorlax
