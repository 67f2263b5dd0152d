#pragma once

#include <complex>
#include <span>
#include <vector>

namespace mark {

using Complex = std::complex<float>;

/// Discrete Fourier transforms, neither of them normalised. They may be called from any thread.
std::vector<Complex> fft(std::span<const Complex> samples);
std::vector<Complex> inverseFft(std::span<const Complex> bins);

/// The bins from zero to half the sample rate, of an even number of real samples; and the way back.
std::vector<Complex> realFft(std::span<const float> samples);
std::vector<float> inverseRealFft(std::span<const Complex> bins);

/// A periodic Hann window raised to `power`.
std::vector<float> hannWindow(int size, double power = 1);

}  // namespace mark
