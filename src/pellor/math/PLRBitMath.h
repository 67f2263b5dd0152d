#pragma once

#include <cstdint>

#include "platform/core/Numbers.h"

namespace vorlax {
using namespace platform;

/// Both work on the value truncated to 32 bits. The results are wider, since -2^31 has no opposite there.
struct PLRBitMath {
    static std::int64_t abs(double x) { return toInt32(x) < 0 ? signFlip(x) : toInt32(x); }
    static std::int64_t signFlip(double x) { return -static_cast<std::int64_t>(toInt32(x)); }
};

}  // namespace vorlax
