#pragma once
// A tiny deterministic generator for synthesis and texture noise. Ours rather than the
// standard distributions so every platform produces the same sounds and pictures.
#include <cstdint>

namespace art {

/// xorshift32: fast, small state, good enough for audio noise and jitter.
class Noise {
public:
    /// A generator whose sequence is fixed by `seed` (zero is replaced).
    explicit Noise(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
    /// 32 random bits.
    uint32_t Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    /// Uniform in [0, 1).
    float Unit() { return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f); }
    /// Uniform in [-1, 1).
    float Signed() { return Unit() * 2.0f - 1.0f; }
    /// Uniform in [lo, hi).
    float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }

private:
    uint32_t state_;
};

}  // namespace art
