/*
 * Holds only the bins of the mark's band for a signal of a given period. Signals enter through a
 * forward transform that drops all other bins; correlation, delay and addition work on the bins
 * directly, and an inverse transform leads back to time. Everything is cyclic in the period, and
 * two spectra that are combined must share it.
 */
#include "platform/detector/signal/Spectrum.h"

#include <algorithm>
#include <numbers>

#include "platform/detector/signal/Format.h"

namespace mark {

// A period of 16384 gives 6656 bins, starting at bin 512.
Spectrum::Spectrum(int period) : _period(period), _bins(period * (kHighestHz - kLowestHz) / kSampleRate) {}

Spectrum Spectrum::of(std::span<const float> samples) {
    Spectrum spectrum(static_cast<int>(samples.size()));
    spectrum.takeBand(realFft(samples));
    return spectrum;
}

Spectrum Spectrum::ofAnalytic(std::span<const Complex> samples) {
    Spectrum spectrum(static_cast<int>(samples.size()));
    spectrum.takeBand(fft(samples));
    return spectrum;
}

std::vector<float> Spectrum::samples() const {
    return inverseRealFft(padded(_period / 2 + 1, firstBin()));
}

std::vector<Complex> Spectrum::analytic() const {
    return inverseFft(padded(_period, firstBin()));
}

std::vector<float> Spectrum::envelopePower() const {
    // Moving the band down to zero leaves the envelope as it is and halves the transform.
    const auto baseband = inverseFft(padded(_period / 2, 0));
    // By Parseval's theorem this sum is the mean power of the taps, so the result averages 1
    // however loud the sound. Silence gives zeros.
    float mean = 0;
    for (const Complex bin : _bins) mean += std::norm(bin);
    const float scale = mean > 0 ? 1 / mean : 0;
    std::vector<float> power(baseband.size());
    std::ranges::transform(baseband, power.begin(), [scale](Complex tap) { return std::norm(tap) * scale; });
    return power;
}

Spectrum Spectrum::correlatedWith(const Spectrum& reference) const {
    Spectrum result = *this;
    // If this signal is the reference delayed by d samples, the peak lies at lag d.
    for (std::size_t i = 0; i < _bins.size(); ++i) result._bins[i] *= std::conj(reference._bins[i]);
    return result;
}

// Turns each bin's phase in proportion to its frequency, so fractions of a sample work too. With
// period 16384, a delay of 16 turns bin 512 by half a circle. `gain` must not be negative, as
// `std::polar` requires.
void Spectrum::delay(double samples, float gain) {
    const double radiansPerBin = -2 * std::numbers::pi * samples / _period;
    const auto step = std::polar(1.0, radiansPerBin);
    // Kept in double, because rounding errors build up over thousands of multiplications.
    auto turn = std::polar<double>(gain, radiansPerBin * firstBin());
    for (Complex& bin : _bins) {
        bin *= Complex(turn);
        turn *= step;
    }
}

void Spectrum::add(const Spectrum& other, float gain) {
    for (std::size_t i = 0; i < _bins.size(); ++i) _bins[i] += other._bins[i] * gain;
}

int Spectrum::firstBin() const {
    return _period * kLowestHz / kSampleRate;
}

void Spectrum::takeBand(std::span<const Complex> allBins) {
    std::ranges::copy(allBins.subspan(firstBin(), _bins.size()), _bins.begin());
}

// `size` must hold the whole band from `at` on; the remaining bins are zero.
std::vector<Complex> Spectrum::padded(int size, int at) const {
    std::vector<Complex> bins(size);
    std::ranges::copy(_bins, bins.begin() + at);
    return bins;
}

}  // namespace mark
