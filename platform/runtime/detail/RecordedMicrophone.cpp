/*
 * Plays a WAV file as microphone input, mixed down to one channel, by working out from the game's
 * frame count how many samples are due.
 */
#include "platform/runtime/detail/RecordedMicrophone.h"

#include "platform/core/Clock.h"

namespace platform {

RecordedMicrophone::RecordedMicrophone(const std::string& path, std::int64_t startFrame)
    : _reader(path), _startFrame(startFrame), _position(samplesPlayed()) {
    _reader.skip(_position);
}

bool RecordedMicrophone::read(std::vector<float>& samples) {
    const std::int64_t count = samplesPlayed() - _position;
    _position += count;
    const std::size_t first = samples.size();
    samples.resize(first + count);
    const Channels channels = _reader.read(count);
    for (const auto& channel : channels) {
        for (std::size_t i = 0; i < channel.size(); ++i)
            samples[first + i] += channel[i] / static_cast<float>(channels.size());
    }
    return true;
}

std::int64_t RecordedMicrophone::samplesPlayed() const {
    // Counting from the start loses no fractions: at 22050 Hz and sixty frames a second, the first
    // frame gives 367 samples and the second 368.
    return (Clock::frame() - _startFrame) * sampleRate() / kFramesPerSecond;
}

}  // namespace platform
