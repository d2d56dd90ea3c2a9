/*
 * Fills one-cycle tables by summing sine harmonics and scaling the peak to 1, so amplitudes matter
 * only relative to each other. The shared tables are built on first use and then kept.
 */
#include "art/Wavetable.h"

#include <cmath>
#include <numbers>

namespace art {

void Wavetable::Build(const float* amps, size_t n) {
    double peak = 0;
    std::array<double, kSize> acc{};
    for (int i = 0; i < kSize; ++i) {
        double x = 2.0 * std::numbers::pi * i / kSize, s = 0;
        for (size_t h = 0; h < n; ++h) s += amps[h] * std::sin(x * static_cast<double>(h + 1));
        acc[i] = s;
        peak = std::max(peak, std::fabs(s));
    }
    for (int i = 0; i < kSize; ++i) data_[i] = static_cast<float>(acc[i] / (peak > 0 ? peak : 1));
    // Repeats the first sample so that At can read entry i + 1 at the last index, 2047, without a
    // wrap test.
    data_[kSize] = data_[0];
}

const Wavetable& Wavetable::Sine() {
    static const Wavetable t = Harmonics(std::array<float, 1>{1.0f});
    return t;
}

const Wavetable& Wavetable::Soft() {
    static const Wavetable t = Harmonics(std::array<float, 10>{1.0f, 0.42f, 0.22f, 0.12f, 0.07f, 0.04f, 0.025f, 0.015f, 0.009f, 0.005f});
    return t;
}

const Wavetable& Wavetable::Hollow() {
    static const Wavetable t = Harmonics(std::array<float, 7>{1.0f, 0.08f, 0.3f, 0.03f, 0.1f, 0.01f, 0.04f});
    return t;
}

}  // namespace art
