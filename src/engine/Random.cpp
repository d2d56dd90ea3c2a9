/*
 * Turns a 64-bit seed into a repeatable number sequence and maps it onto ranges. SplitMix spreads
 * seeds into generator state, NextU32 advances that state, and the range and float methods draw
 * from NextU32. The static calls share gShared, so an added or dropped draw shifts the results of
 * later ones.
 */
#include "engine/Random.h"

namespace engine {

namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
uint64_t gSeed = 1;
Rng gShared{1};
}  // namespace

void Rng::Seed(uint64_t seed) {
    uint64_t s = seed;
    state_ = 0;
    // The increment must be odd for the state to run through its full 2^64 period.
    inc_ = (SplitMix(s) << 1u) | 1u;
    NextU32();
    state_ += SplitMix(s);
    NextU32();
}

uint32_t Rng::NextU32() {
    uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    uint32_t rot = static_cast<uint32_t>(old >> 59u);
    // Masking with 31 keeps a rotation of 0 from shifting by 32, which is undefined.
    return (xorshifted >> rot) | (xorshifted << ((32 - rot) & 31));
}

int Rng::Range(int minInclusive, int maxExclusive) {
    // An empty range returns without drawing, so the sequence does not advance.
    if (maxExclusive <= minInclusive) return minInclusive;
    const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Rejection keeps every value equally likely.
    const uint32_t limit = UINT32_MAX - UINT32_MAX % span;
    // For a span of 6 the limit is 4294967292, a multiple of 6; the few draws at or above it are
    // retried.
    uint32_t r;
    do {
        r = NextU32();
    } while (r >= limit);
    return static_cast<int>(static_cast<int64_t>(minInclusive) + r % span);
}

// 24 bits fit a float exactly, and dividing by 2^24 - 1 makes 1 reachable.
float Rng::Value() { return static_cast<float>(NextU32() >> 8) / static_cast<float>((1u << 24) - 1); }

float Rng::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

void Random::InitState(uint64_t seed) {
    gSeed = seed;
    gShared.Seed(seed);
}
uint64_t Random::Seed() { return gSeed; }
int Random::Range(int a, int b) { return gShared.Range(a, b); }
float Random::Range(float a, float b) { return gShared.Range(a, b); }
float Random::value() { return gShared.Value(); }
Rng& Random::Shared() { return gShared; }
Rng Random::MakeGenerator(uint64_t stream) { return MakeGenerator(gSeed, stream); }
Rng Random::MakeGenerator(uint64_t seed, uint64_t stream) {
    // Stream 0 leaves the seed unchanged here; the SplitMix pass then scrambles it.
    uint64_t s = seed ^ (stream * 0xd1342543de82ef95ULL);
    return Rng(SplitMix(s));
}

}  // namespace engine
