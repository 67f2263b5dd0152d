/*
 * Sums voices into one stereo signal and controls its level. Mixing clears the buffer, lets each
 * voice add itself, applies master volume and limiter, and finally drops the voices that have
 * ended; skipping moves voices and master volume on without samples. The mutex guards all of this
 * state. The private helpers expect it to be held already, since a `std::mutex` must not be locked
 * twice by the same thread.
 */
#include "platform/sound/Mixer.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// The largest magnitude that the limiter lets through, a little below full scale.
constexpr double kCeiling = 0.98;
/// The share of the way back to full gain that the limiter goes in a frame: about 0.1 s to recover.
constexpr double kLimiterRelease = 10.0 / Mp3Stream::kSampleRate;
/// Muting takes 5 ms, because an instant cut clicks.
constexpr std::int64_t kMasterRampFrames = Mp3Stream::kSampleRate / 200;

}  // namespace

void Mixer::add(Voice voice) {
    const std::lock_guard lock(_mutex);
    if (_voices.size() == kMaxVoices) {
        // Voices stand in the order in which they were added, so the first match is the oldest.
        // One on its last pass counts as not looping; if all have loops left, the first voice
        // goes.
        const auto oldest = std::ranges::find(_voices, false, &Voice::loops);
        _voices.erase(oldest == _voices.end() ? _voices.begin() : oldest);
    }
    _voices.push_back(std::move(voice));
}

void Mixer::stop(std::string_view name) {
    // A fade to 0 over 0 frames has arrived at once, so the voice is dropped before this returns
    // and `isPlaying` is already false. The lock is left to `fadeTo`.
    fadeTo(name, 0, 0);
}

void Mixer::fadeTo(std::string_view name, double volume, std::int64_t frames) {
    const std::lock_guard lock(_mutex);
    for (Voice& voice : _voices) {
        if (voice.name() == name) voice.fadeTo(volume, frames);
    }
    dropEndedVoices();
}

void Mixer::reset() {
    const std::lock_guard lock(_mutex);
    _voices.clear();
    _master = Ramp(1);
    _limiterGain = 1;
}

void Mixer::setMasterVolume(double volume) {
    const std::lock_guard lock(_mutex);
    // With no voices there is nothing to click, so the volume jumps.
    _master.moveTo(volume, _voices.empty() ? 0 : kMasterRampFrames);
}

bool Mixer::isPlaying(std::string_view name) const {
    const std::lock_guard lock(_mutex);
    return std::ranges::find(_voices, name, &Voice::name) != _voices.end();
}

bool Mixer::isFadingOut(std::string_view name) const {
    const std::lock_guard lock(_mutex);
    const auto voice = std::ranges::find(_voices, name, &Voice::name);
    return voice != _voices.end() && voice->isFadingOut();
}

std::vector<std::string> Mixer::playingNames() const {
    const std::lock_guard lock(_mutex);
    std::vector<std::string> names;
    for (const Voice& voice : _voices) {
        if (std::ranges::find(names, voice.name()) == names.end()) names.push_back(voice.name());
    }
    return names;
}

void Mixer::mix(std::span<float> samples) {
    const std::lock_guard lock(_mutex);
    std::ranges::fill(samples, 0.0F);
    for (Voice& voice : _voices) voice.addTo(samples);
    applyMasterAndLimit(samples);
    dropEndedVoices();
}

void Mixer::skip(std::int64_t frames) {
    const std::lock_guard lock(_mutex);
    for (Voice& voice : _voices) voice.skip(frames);
    _master.advance(frames);
    dropEndedVoices();
}

void Mixer::applyMasterAndLimit(std::span<float> samples) {
    // Works on whole frames, so a single sample left at the end is not touched.
    for (std::size_t i = 0; i + 1 < samples.size(); i += Mp3Stream::kChannels) {
        // The gain drops at once to meet a peak and recovers slowly, so a loud moment is quieter, not
        // clipped.
        const double peak = _master.value() * std::max(std::abs(samples[i]), std::abs(samples[i + 1]));
        // Recovery comes before the check, so the raised gain cannot lift this frame over the
        // ceiling. A peak of 1.96 at full gain brings the gain to 0.98 / 1.96 = 0.5. Silence never
        // gets as far as the division.
        _limiterGain += (1 - _limiterGain) * kLimiterRelease;
        if (peak * _limiterGain > kCeiling) _limiterGain = kCeiling / peak;

        const auto gain = static_cast<float>(_master.value() * _limiterGain);
        samples[i] *= gain;
        samples[i + 1] *= gain;
        _master.advance(1);
    }
}

void Mixer::dropEndedVoices() {
    std::erase_if(_voices, [](const Voice& voice) { return voice.hasEnded(); });
}

}  // namespace platform
