#pragma once

#include <cstdint>

namespace platform {

/// A small generator whose sequence is the same on every machine.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed) : _state(seed) {}

    /// Uniform in [0, 1).
    double next();
    /// Uniform in 0 to count - 1; 0 when count is not positive.
    int below(int count);

private:
    std::uint64_t _state;
};

/// The game's own random source, seeded by the runtime.
class Random {
public:
    static void seed(std::uint64_t seed) { _source = RandomSource(seed); }
    static double next() { return _source.next(); }
    static int below(int count) { return _source.below(count); }

private:
    static inline RandomSource _source{0};
};

}  // namespace platform
