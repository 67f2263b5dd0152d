/*
 * Turns elapsed time into whole frames and swaps the image's texture for each; the size stays that
 * of the first frame unless it is readjusted.
 */
#include "platform/scene/MovieClip.h"

#include <algorithm>

namespace platform {
namespace {

/// Sixtieths of a second do not add up exactly; without this a frame would now and then stay one step too
/// long.
constexpr double kWholeFrame = 1 - 1e-9;

}  // namespace

MovieClip::MovieClip(std::vector<Ref<Texture>> frames, double fps)
    : Image(frames.empty() ? Ref<Texture>() : frames.front()), fps(fps), _frames(std::move(frames)) {}

void MovieClip::play() {
    _playing = true;
}

void MovieClip::pause() {
    _playing = false;
}

void MovieClip::stop() {
    pause();
    setCurrentFrame(0);
}

bool MovieClip::isPlaying() const {
    // A finished clip keeps `_playing` set; going to another frame clears the progress and lets it
    // run on.
    const bool ended = !loop && _currentFrame == numFrames() - 1 && _progress >= kWholeFrame;
    return _playing && !ended && !_frames.empty();
}

int MovieClip::numFrames() const {
    return static_cast<int>(_frames.size());
}

int MovieClip::currentFrame() const {
    return _currentFrame;
}

void MovieClip::setCurrentFrame(int frame) {
    if (_frames.empty()) return;
    _currentFrame = std::clamp(frame, 0, numFrames() - 1);
    _progress = 0;
    setTexture(_frames[_currentFrame]);
}

void MovieClip::advanceTime(double seconds) {
    const double step = seconds * fps;
    if (!isPlaying() || !std::isfinite(step)) return;
    _progress += step;
    // At 12 fps a sixtieth of a second adds 0.2, so five steps change the frame; a step of 2.5
    // passes two and keeps 0.5. The conditions are tested again because a listener may pause or
    // dispose the clip.
    while (_playing && _progress >= kWholeFrame && !_frames.empty()) {
        const bool wasLast = _currentFrame == numFrames() - 1;
        // The progress is left unspent, so `isPlaying` turns false and the event is not repeated.
        if (wasLast && !loop) return dispatchEventWith(Event::COMPLETE);
        _progress -= 1;
        _currentFrame = wasLast ? 0 : _currentFrame + 1;
        setTexture(_frames[_currentFrame]);
        if (wasLast) dispatchEventWith(Event::COMPLETE);
    }
}

void MovieClip::onDispose() {
    Image::onDispose();
    _frames.clear();
}

}  // namespace platform
