#include "tools/mark/Embedder.h"

#include <algorithm>
#include <cmath>

namespace mark {
namespace {

constexpr int kFrameSize = 1024;
constexpr int kHop = kFrameSize / 2;
/// About eight seconds. Each such stretch keeps to the budget by itself.
constexpr int kStretchFrames = 768;

const double kBudgetShare = std::pow(10, -25.2 / 10);
const float kMaskingShare = std::pow(10.f, -12.f / 10);
/// One step below the top of 16-bit sound.
constexpr float kFullScale = 32766.f / 32768;

/// The mark may use half of the room that is left above a sample, so it never drives one to full scale.
float addWithoutClipping(float programme, float mark) {
    const float above = std::max(0.f, kFullScale - programme);
    const float below = std::max(0.f, kFullScale + programme);
    return programme + std::clamp(mark, -below / 2, above / 2);
}

}  // namespace

Embedder::Embedder(const Code& code, int contentId, double start, int sampleRate)
    : _code(code),
      _contentId(contentId),
      _start(start),
      _sampleRate(sampleRate),
      _firstBin(kLowestHz * kFrameSize / sampleRate),
      _endBin(kHighestHz * kFrameSize / sampleRate + 2),
      _masking(1.0 * sampleRate / kFrameSize, _endBin),
      _window(hannWindow(kFrameSize, 0.5)),
      _pending(kHop),  // a silent lead-in, so that two frames cover the first samples like all others
      _position(-kHop),
      _overhang(kHop) {}

std::vector<float> Embedder::push(std::span<const float> samples) {
    _pending.insert(_pending.end(), samples.begin(), samples.end());
    std::vector<float> marked;
    while (std::ssize(_pending) >= (kStretchFrames + 1) * kHop) {
        std::ranges::copy(markStretch(kStretchFrames), std::back_inserter(marked));
    }
    return marked;
}

std::vector<float> Embedder::finish() {
    const auto count = static_cast<int>(_pending.size());
    const std::int64_t leadIn = std::max<std::int64_t>(0, -_position);
    const int frameCount = (count + kHop - 1) / kHop;
    _pending.resize(std::size_t{kHop} * (frameCount + 1));
    auto marked = markStretch(frameCount);
    marked.resize(count - leadIn);
    return marked;
}

std::vector<float> Embedder::markStretch(int frameCount) {
    const int count = frameCount * kHop;
    const auto noise = carrier(count + kHop);
    std::vector<Frame> frames;
    double energy = 0;
    for (int first = 0; first < count; first += kHop) {
        const auto programme = std::span(_pending).subspan(first, kFrameSize);
        frames.push_back(analyse(programme, std::span(noise).subspan(first, kFrameSize)));
        for (int i = 0; i < kFrameSize; ++i) energy += std::pow(programme[i] * _window[i], 2);
    }

    // By Parseval's theorem the positive bins of a frame hold half its size times its energy.
    const float ceiling = ceilingFor(frames, energy * kBudgetShare * kFrameSize / 2);
    std::vector<float> marked = std::move(_overhang);
    marked.resize(count + kHop);
    for (int frame = 0; frame < frameCount; ++frame) {
        const auto samples = synthesise(frames[frame], ceiling);
        for (int i = 0; i < kFrameSize; ++i) marked[frame * kHop + i] += samples[i];
    }
    _overhang.assign(marked.begin() + count, marked.end());
    marked.resize(count);

    std::ranges::transform(_pending, marked, marked.begin(), addWithoutClipping);
    _pending.erase(_pending.begin(), _pending.begin() + count);
    if (_position < 0) marked.erase(marked.begin(), marked.begin() - _position);
    _position += count;
    return marked;
}

/// The carrier under the pending samples, scaled so that a frame's bins have a mean power of 1.
std::vector<float> Embedder::carrier(int count) const {
    const double step = 1.0 * kSampleRate / _sampleRate;
    const double position = _start * kSampleRate + static_cast<double>(_position) * step;
    const double first = std::floor(position) - _interpolator.reach();
    const int sourceCount = static_cast<int>(count * step) + 2 * _interpolator.reach() + 2;
    auto source = _code.carrier(_contentId, static_cast<std::int64_t>(first), sourceCount);

    const double binPower = kFrameSize / 2.0 * _sampleRate / (2 * (kHighestHz - kLowestHz));
    for (float& sample : source) sample /= static_cast<float>(std::sqrt(binPower));
    return _interpolator.read(source, position - first, step, count);
}

Embedder::Frame Embedder::analyse(std::span<const float> programme, std::span<const float> carrier) {
    const auto carrierBins = spectrumOf(carrier);
    const auto& masking = _masking.next(spectrumOf(programme));
    Frame frame{{carrierBins.begin() + _firstBin, carrierBins.begin() + _endBin},
                {masking.begin() + _firstBin, masking.end()}};
    for (float& power : frame.allowed) power *= kMaskingShare;
    return frame;
}

std::vector<float> Embedder::synthesise(const Frame& frame, float ceiling) const {
    std::vector<Complex> bins(kFrameSize / 2 + 1);
    for (std::size_t i = 0; i < frame.carrier.size(); ++i) {
        bins[_firstBin + i] = frame.carrier[i] * std::sqrt(std::min(frame.allowed[i], ceiling));
    }
    auto samples = inverseRealFft(bins);
    for (int i = 0; i < kFrameSize; ++i) samples[i] *= _window[i] / kFrameSize;
    return samples;
}

std::vector<Complex> Embedder::spectrumOf(std::span<const float> samples) const {
    std::vector<float> windowed(kFrameSize);
    std::ranges::transform(samples, _window, windowed.begin(), std::multiplies());
    return realFft(windowed);
}

/// The highest limit on a bin's power that keeps the mark within `budget`. A loud bin costs much energy and
/// tells the listener no more than a quiet one, so that is where to save.
float Embedder::ceilingFor(const std::vector<Frame>& frames, double budget) {
    const auto energyUnder = [&frames](float ceiling) {
        double energy = 0;
        for (const Frame& frame : frames) {
            for (std::size_t i = 0; i < frame.carrier.size(); ++i) {
                energy += std::norm(frame.carrier[i]) * std::min(frame.allowed[i], ceiling);
            }
        }
        return energy;
    };
    // Bisection on a logarithmic scale, from inaudible to beyond full scale, to within 0.06 dB.
    float low = 1e-15f;
    float high = 1e6f;
    for (int round = 0; round < 12; ++round) {
        const float middle = std::sqrt(low * high);
        (energyUnder(middle) > budget ? high : low) = middle;
    }
    return low;
}

}  // namespace mark
