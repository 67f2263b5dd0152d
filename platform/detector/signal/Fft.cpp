/*
 * Runs Fourier transforms through kiss_fft and hands the results back in new vectors. A call looks
 * up the plan for its size and direction in a map that belongs to the calling thread, and builds
 * it there on first use. The window function stands apart and needs no plan.
 */
#include "platform/detector/signal/Fft.h"

#include <kiss_fft.h>
#include <kiss_fftr.h>

#include <cmath>
#include <map>
#include <numbers>

namespace mark {
namespace {

/// Plans are costly to make and hold scratch space, so each thread keeps its own.
template <auto allocate>
auto plan(std::size_t size, bool inverse) {
    // Each `allocate` instantiates its own map, so complex and real plans of one size cannot be
    // mistaken for each other.
    thread_local std::map<std::pair<std::size_t, bool>, std::vector<std::byte>> plans;
    auto& memory = plans[{size, inverse}];
    if (memory.empty()) {
        std::size_t needed = 0;
        // Given no memory, kiss_fft only reports how many bytes it needs; the second call builds
        // the plan in them.
        allocate(static_cast<int>(size), inverse, nullptr, &needed);
        memory.resize(needed);
        allocate(static_cast<int>(size), inverse, memory.data(), &needed);
    }
    return reinterpret_cast<decltype(allocate(0, 0, nullptr, nullptr))>(memory.data());
}

const kiss_fft_cpx* input(std::span<const Complex> values) {
    return reinterpret_cast<const kiss_fft_cpx*>(values.data());
}

kiss_fft_cpx* output(std::vector<Complex>& values) {
    return reinterpret_cast<kiss_fft_cpx*>(values.data());
}

std::vector<Complex> transform(std::span<const Complex> values, bool inverse) {
    std::vector<Complex> result(values.size());
    kiss_fft(plan<kiss_fft_alloc>(values.size(), inverse), input(values), output(result));
    return result;
}

}  // namespace

std::vector<Complex> fft(std::span<const Complex> samples) {
    return transform(samples, false);
}

std::vector<Complex> inverseFft(std::span<const Complex> bins) {
    return transform(bins, true);
}

std::vector<Complex> realFft(std::span<const float> samples) {
    std::vector<Complex> bins(samples.size() / 2 + 1);
    kiss_fftr(plan<kiss_fftr_alloc>(samples.size(), false), samples.data(), output(bins));
    return bins;
}

std::vector<float> inverseRealFft(std::span<const Complex> bins) {
    // Undoes the N / 2 + 1 of `realFft`: 8193 bins give 16384 samples.
    std::vector<float> samples((bins.size() - 1) * 2);
    kiss_fftri(plan<kiss_fftr_alloc>(samples.size(), true), input(bins), samples.data());
    return samples;
}

std::vector<float> hannWindow(int size, double power) {
    std::vector<float> window(size);
    for (int i = 0; i < size; ++i) {
        // The Hann window is a squared sine, hence the 2. Dividing by `size`, not `size - 1`,
        // makes it periodic: size 4 gives 0, 0.5, 1, 0.5.
        window[i] = static_cast<float>(std::pow(std::sin(std::numbers::pi * i / size), 2 * power));
    }
    return window;
}

}  // namespace mark
