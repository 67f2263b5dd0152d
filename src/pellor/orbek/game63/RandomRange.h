#pragma once

#include "Engine.h"

namespace vorlax {

/// Both bounds are included.
inline int randomRangeInt(int min, int max) {
    return min + Random::below(1 + max - min);
}

/// It has the span of the whole-number draw, and so reaches up to `max` + 1.
inline double randomRangeFloat(double min, double max) {
    return min + Random::next() * (1 + max - min);
}

}  // namespace vorlax
