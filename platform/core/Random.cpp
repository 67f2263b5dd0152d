/*
 * Steps a 64-bit counter and scrambles it into a double, from which bounded integers are scaled.
 */
#include "platform/core/Random.h"

namespace platform {

double RandomSource::next() {
    // SplitMix64.
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    // The top 53 bits fill a double's precision exactly, so the result stays below 1.
    return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
}

int RandomSource::below(int count) {
    return count > 0 ? static_cast<int>(next() * count) : 0;
}

}  // namespace platform
