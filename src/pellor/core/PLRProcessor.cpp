/*
 * Runs queued calls one per frame, which spreads long work out. `start` joins the foreground
 * juggler, whose ticks drive `advanceTime`: it sits out the delay, then takes one call per frame.
 * The first frame that finds no call left finishes the run.
 */
#include "pellor/core/PLRProcessor.h"

#include "managers/GpuLayerManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"

namespace vorlax {

void PLRProcessor::start(int delay) {
    _nextCall = 0;
    _framesSpent = 0;
    _framesToWait = delay;
    _startTime = Clock::getTimer();
    GpuLayerManager::gpuFG().juggler().add(this);
}

void PLRProcessor::advanceTime(double) {
    if (_framesToWait > 0) {
        --_framesToWait;
        return;
    }
    // The closing frame counts too, so three calls are reported as 4 frames.
    ++_framesSpent;
    if (_nextCall >= _calls.size()) return finish();
    // A copy, because the call may add to the queue or destroy it.
    const std::function<void()> call = _calls[_nextCall++];
    call();
}

void PLRProcessor::destroy() {
    endDependents();
    _calls.clear();
    _callback = nullptr;
}

void PLRProcessor::finish() {
    GpuLayerManager::gpuFG().juggler().remove(this);
    // Copied because the callback may call `destroy`, which clears `_callback`.
    if (const std::function<void()> callback = _callback) callback();
    trace("PROCESSES COMPLETE IN ", Clock::getTimer() - _startTime, " OVER ", _framesSpent, " FRAMES");
}

}  // namespace vorlax
