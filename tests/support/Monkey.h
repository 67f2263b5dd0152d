#pragma once

#include "platform/core/Random.h"
#include "tests/support/TestRuntime.h"

namespace vorlax {

/// Taps and drags at random, with one finger or two. Its random source is its own, not the game's.
class Monkey {
public:
    Monkey(TestRuntime& app, std::uint64_t seed) : _app(app), _random(seed) {}

    /// Every finger is up again at the end.
    void play(double seconds);

private:
    struct Finger {
        int id;
        /// The chance, in each frame that it is up, of coming down.
        double eagerness;
        Point position;
        Point velocity;
        /// 0 while it is up.
        int framesLeft = 0;
    };

    void advance(Finger& finger, int framesLeft);
    Point randomPoint();

    TestRuntime& _app;
    RandomSource _random;
};

}  // namespace vorlax
