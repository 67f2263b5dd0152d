/*
 * Produces random touches frame by frame. A finger that is up may come down by chance; one that is
 * down counts its remaining frames to zero and lifts. `play` tells `advance` how many frames
 * remain, which caps the length of every gesture.
 */
#include "tests/support/Monkey.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/core/Numbers.h"
#include "platform/scene/Layer.h"

namespace vorlax {
namespace {

/// Away from the ids that scripts and bots use.
constexpr int kFirstFingerId = 100;
constexpr double kDragShare = 0.35;
constexpr int kLongestTapFrames = 5;
constexpr int kLongestDragFrames = 40;

}  // namespace

void Monkey::play(double seconds) {
    Finger fingers[] = {{kFirstFingerId, 0.2}, {kFirstFingerId + 1, 0.02}};
    // For a run of 3 frames `left` is 2, 1, 0. A finger landing at 2 gets at most two frames and
    // lifts by 0, and at 0 none may land.
    for (int left = toInt32(std::round(seconds * kFramesPerSecond)) - 1; left >= 0; --left) {
        for (Finger& finger : fingers) advance(finger, left);
        _app.frames();
    }
}

void Monkey::advance(Finger& finger, int framesLeft) {
    if (finger.framesLeft > 0) {
        finger.position = finger.position + finger.velocity;
        if (--finger.framesLeft == 0)
            return Layer::broadcastTouch(finger.id, TouchPhase::Ended, finger.position);
        if (finger.velocity != Point()) Layer::broadcastTouch(finger.id, TouchPhase::Moved, finger.position);
    } else if (framesLeft > 0 && _random.next() < finger.eagerness) {
        const bool drags = _random.next() < kDragShare;
        finger.framesLeft =
            std::min(framesLeft, 1 + _random.below(drags ? kLongestDragFrames : kLongestTapFrames));
        finger.position = randomPoint();
        // The distance is spread evenly over the frames, so a drag ends on its second random point
        // and never leaves the screen.
        finger.velocity = drags ? (randomPoint() - finger.position) / finger.framesLeft : Point();
        Layer::broadcastTouch(finger.id, TouchPhase::Began, finger.position);
    }
}

Point Monkey::randomPoint() {
    const DeviceFacts& device = _app.runtime().device();
    return {_random.next() * device.width, _random.next() * device.height};
}

}  // namespace vorlax
