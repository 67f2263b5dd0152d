/*
 * Turns microphone reads into fixes and a present time on one clock: the seconds of sound
 * delivered, plus the gaps counted as missed, plus the fallback time since the last sound. The
 * analysis runs within the call or on a listener thread. It is given samples only, so the missed
 * time is added to its fixes afterwards.
 */
#include "platform/detector/MicrophoneEar.h"

#include "platform/core/Log.h"
#include "platform/detector/ListenerThread.h"
#include "platform/detector/signal/Listener.h"

namespace mark {
namespace {

/// A device delivers in bursts; a longer gap than this is sound that will never come.
constexpr double kLongestBurstGap = 1;

}  // namespace

// The initialisers rely on the order of the members: the rate is read from the stored microphone,
// which must not be null, and the first time from the stored clock.
MicrophoneEar::MicrophoneEar(std::unique_ptr<platform::Microphone> microphone, Keys keys, Work work,
                             std::function<double()> fallbackClock)
    : _microphone(std::move(microphone)),
      _sampleRate(_microphone->sampleRate()),
      _fallbackClock(std::move(fallbackClock)),
      _lastSoundAt(_fallbackClock()) {
    if (work == Work::Inline) {
        _listener = std::make_unique<Listener>(keys, _sampleRate);
    } else {
        _thread = std::make_unique<ListenerThread>(keys, _sampleRate);
    }
}

// Defined here because deleting the two forward-declared classes needs their full definitions.
MicrophoneEar::~MicrophoneEar() = default;

Ear::Hearing MicrophoneEar::listen() {
    const auto samples = readMicrophone();
    const double clock = _fallbackClock();
    if (!samples.empty()) {
        const double duration = static_cast<double>(samples.size()) / _sampleRate;
        // The time that the samples do not account for: half a second of sound, 3 seconds after
        // the last, leaves a gap of 2.5 and counts as an outage.
        const double gap = clock - _lastSoundAt - duration;
        if (gap > kLongestBurstGap) _secondsMissed += gap;
        _secondsHeard += duration;
        _lastSoundAt = clock;
    }

    Hearing hearing{analyse(samples), _secondsHeard + _secondsMissed + clock - _lastSoundAt};
    for (Fix& fix : hearing.fixes) fix.heardAt += _secondsMissed;
    return hearing;
}

std::vector<float> MicrophoneEar::readMicrophone() {
    std::vector<float> samples;
    // After a failed read the microphone is dropped for good, and time runs on by the fallback
    // clock.
    if (_microphone && !_microphone->read(samples)) {
        platform::logError("The microphone has gone away");
        _microphone.reset();
    }
    return samples;
}

std::vector<Fix> MicrophoneEar::analyse(std::span<const float> samples) {
    if (_thread) return _thread->exchange(samples);
    const auto fix = _listener->hear(samples);
    return fix ? std::vector{*fix} : std::vector<Fix>{};
}

}  // namespace mark
