#pragma once
// Deterministic random numbers. We map ranges ourselves instead of using the standard
// distributions, whose results differ between standard libraries (replays must match
// between desktop and Android).
#include <cstdint>

namespace engine {

/// A small, fast generator (PCG-XSH-RR 64/32) with our own range mapping.
class Rng {
public:
    explicit Rng(uint64_t seed = 0x853c49e6748fea9bULL) { Seed(seed); }
    /// Restarts the sequence from `seed`.
    void Seed(uint64_t seed);
    /// 32 uniformly random bits.
    uint32_t NextU32();
    /// Uniform integer in [minInclusive, maxExclusive); returns min when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    /// Uniform float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    /// Uniform float in [0, 1].
    float Value();

private:
    uint64_t state_ = 0;
    uint64_t inc_ = 0;
};

/// The engine's shared generator, seeded once per run.
class Random {
public:
    /// Reseeds the shared generator (a run with the same seed repeats exactly).
    static void InitState(uint64_t seed);
    /// The seed of this run.
    static uint64_t Seed();
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    /// Uniform float in [0, 1].
    static float value();
    /// A new generator seeded from the run's seed and a stream number, independent of the shared one.
    static Rng MakeGenerator(uint64_t stream);
    /// The generator of `stream` in a run seeded `seed`, without touching this run's.
    static Rng MakeGenerator(uint64_t seed, uint64_t stream);
    static Rng& Shared();
};

}  // namespace engine
