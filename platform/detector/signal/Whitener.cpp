/*
 * Cuts the stream into overlapping windowed frames, sets the magnitude of each bin that is not
 * silent to a fixed weight, keeps its phase, and adds the frames up again. Samples wait in one
 * buffer until a frame is full, and in another until no later frame can add to them.
 */
#include "platform/detector/signal/Whitener.h"

#include <algorithm>
#include <cmath>

#include "platform/detector/signal/Format.h"
#include "platform/detector/signal/Spectrum.h"

namespace mark {
namespace {

constexpr int kFrameSize = 1024;
constexpr int kHop = 256;
constexpr double kFullWeightHz = 1000;
/// Far below one step of 16-bit sound: digital silence stays silent.
constexpr float kSilentPower = 1e-12f;

}  // namespace

Whitener::Whitener() : _window(hannWindow(kFrameSize)), _overlap(kFrameSize) {
    // Room noise buries the weak high frequencies first, so they count for less: 3 dB for each octave.
    const std::size_t binCount = Spectrum(kFrameSize).bins().size();
    for (std::size_t bin = 0; bin < binCount; ++bin) {
        // At 4000 Hz the root of 1000 / 4000 halves the amplitude: 6 dB down after two octaves.
        const double hertz = kLowestHz + static_cast<double>(bin) * kSampleRate / kFrameSize;
        _binWeights.push_back(
            static_cast<float>(std::sqrt(std::min(1.0, kFullWeightHz / hertz)) / kFrameSize));
    }
}

std::vector<float> Whitener::push(std::span<const float> samples) {
    _pending.insert(_pending.end(), samples.begin(), samples.end());
    std::vector<float> whitened;
    std::ptrdiff_t start = 0;
    // With 1500 samples pending, frames start at 0 and 256, so 512 samples come out and 988 stay
    // for the next call.
    for (; start + kFrameSize <= std::ssize(_pending); start += kHop) {
        addFrame(std::span(_pending).subspan(start, kFrameSize));
        // The next frame starts one hop later, so this hop is final and must leave before the
        // shift.
        whitened.insert(whitened.end(), _overlap.begin(), _overlap.begin() + kHop);
        std::fill(std::shift_left(_overlap.begin(), _overlap.end(), kHop), _overlap.end(), 0.f);
    }
    _pending.erase(_pending.begin(), _pending.begin() + start);
    return whitened;
}

void Whitener::addFrame(std::span<const float> samples) {
    std::vector<float> frame(kFrameSize);
    std::ranges::transform(samples, _window, frame.begin(), std::multiplies());
    Spectrum spectrum = Spectrum::of(frame);
    const auto bins = spectrum.bins();
    for (std::size_t i = 0; i < bins.size(); ++i) {
        const float power = std::norm(bins[i]);
        bins[i] *= power > kSilentPower ? _binWeights[i] / std::sqrt(power) : 0;
    }
    frame = spectrum.samples();
    for (int i = 0; i < kFrameSize; ++i) _overlap[i] += frame[i] * _window[i];
}

}  // namespace mark
