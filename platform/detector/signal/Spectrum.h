#pragma once

#include "platform/detector/signal/Fft.h"

namespace mark {

/// One period of a signal at the mark's sample rate, held as the frequency bins of the mark's band only.
class Spectrum {
public:
    /// Silence. The period is a multiple of 32 samples.
    explicit Spectrum(int period);
    static Spectrum of(std::span<const float> samples);
    static Spectrum ofAnalytic(std::span<const Complex> samples);

    int period() const { return _period; }
    std::span<Complex> bins() { return _bins; }
    std::span<const Complex> bins() const { return _bins; }

    std::vector<float> samples() const;
    /// The samples with their quadrature part: the magnitude is the envelope.
    std::vector<Complex> analytic() const;
    /// The squared envelope at every second sample, scaled to a mean of 1 (silence stays 0).
    std::vector<float> envelopePower() const;

    /// The cyclic correlation: it peaks at the number of samples by which this signal lags `reference`.
    Spectrum correlatedWith(const Spectrum& reference) const;
    /// Delays the signal cyclically by any number of samples, and scales it.
    void delay(double samples, float gain = 1);
    void add(const Spectrum& other, float gain = 1);

private:
    int firstBin() const;
    void takeBand(std::span<const Complex> allBins);
    std::vector<Complex> padded(int size, int at) const;

    int _period;
    std::vector<Complex> _bins;
};

}  // namespace mark
