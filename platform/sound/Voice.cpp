/*
 * Plays one copy of a sound from its own stream, with a position in frames and a volume ramp.
 * Mixing decodes block by block and adds each frame at the ramp's current volume; skipping moves
 * the same two on by arithmetic alone. Both come to `reachEnd`, which starts the next loop or ends
 * the voice. There is no lock here: the mixer calls in under its own.
 */
#include "platform/sound/Voice.h"

#include <algorithm>
#include <array>

namespace platform {
namespace {

constexpr std::size_t kChannels = Mp3Stream::kChannels;
constexpr std::size_t kBlockSamples = 1024 * kChannels;

}  // namespace

Voice::Voice(std::string name, Mp3Stream stream, double volume, std::int64_t startFrame, int loops)
    : _name(std::move(name)),
      _stream(std::move(stream)),
      _volume(volume),
      _position(std::min(startFrame, _stream.length())),
      _loopsLeft(loops) {}

void Voice::fadeTo(double volume, std::int64_t frames) {
    _volume.moveTo(volume, frames);
    // A new fade to another volume clears this again, which saves a voice that was on its way out.
    _fadingOut = volume == 0;
}

void Voice::addTo(std::span<float> samples) {
    std::array<float, kBlockSamples> block;
    while (samples.size() >= kChannels && !hasEnded()) {
        const std::size_t count = kChannels * decode({block.data(), std::min(block.size(), samples.size())});
        for (std::size_t frame = 0; frame < count; frame += kChannels) {
            const auto volume = static_cast<float>(_volume.value());
            for (std::size_t i = frame; i < frame + kChannels; ++i) samples[i] += volume * block[i];
            _volume.advance(1);
        }
        // A block cut short by the end of a loop leaves the rest to the next pass, which decodes
        // from frame 0, so no gap is heard.
        samples = samples.subspan(count);
    }
}

void Voice::skip(std::int64_t frames) {
    _volume.advance(frames);
    while (frames > 0 && !_ranOut) {
        // The lower bound covers a position beyond a length that was only estimated. With length
        // 100, position 80 and a loop left, skipping 50 takes 20 to the end and 30 from the start.
        const std::int64_t step = std::clamp<std::int64_t>(_stream.length() - _position, 0, frames);
        _position += step;
        frames -= step;
        if (_position >= _stream.length()) reachEnd();
    }
}

std::size_t Voice::decode(std::span<float> samples) {
    const std::size_t frames = _stream.read(_position, samples);
    _position += static_cast<std::int64_t>(frames);
    // A file that gives nothing at all must not be tried again for each of its endless loops.
    if (_position == 0) _loopsLeft = 0;
    // Fewer frames than asked for is the only sign of the end; the stored length plays no part
    // here.
    if (frames < samples.size() / kChannels) reachEnd();
    return frames;
}

void Voice::reachEnd() {
    _ranOut = !loops();
    if (_ranOut) return;
    --_loopsLeft;
    _position = 0;
}

}  // namespace platform
