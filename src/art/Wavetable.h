#pragma once
// Single-cycle waveforms looked up with a 32-bit phase accumulator, so oscillators cost a
// table read and a lerp per sample instead of a call to sin.
#include <array>
#include <cstddef>
#include <cstdint>

namespace art {

/// One cycle of a waveform, sampled finely enough for linear interpolation.
class Wavetable {
public:
    static constexpr int kBits = 11;
    static constexpr int kSize = 1 << kBits;

    /// The table for a sum of harmonics with the given amplitudes (index 0 is the fundamental).
    template <std::size_t N>
    static Wavetable Harmonics(const std::array<float, N>& amps) {
        Wavetable t;
        t.Build(amps.data(), N);
        return t;
    }
    /// The value at `phase` (a full cycle is 2^32).
    float At(uint32_t phase) const {
        uint32_t i = phase >> (32 - kBits);
        float frac = static_cast<float>(phase & ((1u << (32 - kBits)) - 1)) * (1.0f / (1u << (32 - kBits)));
        return data_[i] + (data_[i + 1] - data_[i]) * frac;
    }

    /// A pure sine.
    static const Wavetable& Sine();
    /// A mellow band-limited saw (harmonics rolled off fast), for pads and brass.
    static const Wavetable& Soft();
    /// Mostly odd harmonics, hollow and woody, for plucks and bass.
    static const Wavetable& Hollow();

private:
    void Build(const float* amps, std::size_t n);
    std::array<float, kSize + 1> data_{};
};

/// The phase step for `hz` at `rate` samples per second.
inline uint32_t PhaseStep(float hz, float rate) {
    double cycles = static_cast<double>(hz) / rate;
    return static_cast<uint32_t>(static_cast<int64_t>(cycles * 4294967296.0));
}

}  // namespace art
