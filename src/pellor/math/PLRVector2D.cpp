#include "pellor/math/PLRVector2D.h"

#include <algorithm>

namespace vorlax {

double PLRVector2D::angleBetween(PLRVector2D& other) {
    normalise();
    other.normalise();
    // Rounding can carry the product of two unit vectors just beyond either end of the cosine's range.
    const double turn = std::acos(std::clamp(dotProduct(other), -1.0, 1.0));
    return vectorProduct(other) < 0 ? -turn : turn;
}

}  // namespace vorlax
