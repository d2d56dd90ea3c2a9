/*
 * Turns a mono signal into wet-only stereo by smearing it through two all-pass diffusers and then
 * circulating it in four damped delay lines that feed each other. The constructor fixes the
 * lengths and decay gains, and Process runs the samples. Ring contents, filter memories and the
 * position survive between calls, so a signal may be fed in blocks of any size.
 */
#include "art/Reverb.h"

#include <algorithm>
#include <cmath>

namespace art {

// The ring is the smallest power of two strictly above `length`: 1013 gets 1024 slots, 1024 gets
// 2048. A delayed read therefore never hits the slot being written.
Reverb::Delay Reverb::MakeDelay(std::size_t length) {
    Delay d;
    std::size_t size = 1;
    while (size <= length) size <<= 1;
    d.ring.assign(size, 0.0f);
    d.mask = size - 1;
    d.length = length;
    return d;
}

Reverb::Reverb(float size, float seconds, float damping, float rate) : damp_(std::clamp(damping, 0.0f, 0.95f)) {
    // Mutually prime lengths keep the echoes from lining up into a metallic ring.
    static constexpr std::array<int, 4> kLengths{1559, 1877, 2269, 2617};
    static constexpr std::array<int, 2> kDiffusers{142, 379};
    float scale = size * rate / 44100.0f;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        std::size_t len = std::max<std::size_t>(16, static_cast<std::size_t>(kLengths[i] * scale));
        lines_[i] = MakeDelay(len);
        // Each pass loses its share of 60 dB, so long and short lines fade together: 1559 samples
        // at 44100 Hz and 1 second give 10^(-0.106), about 0.78.
        gains_[i] = std::pow(10.0f, -3.0f * static_cast<float>(len) / (seconds * rate));
    }
    for (std::size_t i = 0; i < diffusers_.size(); ++i)
        diffusers_[i] = MakeDelay(std::max<std::size_t>(4, static_cast<std::size_t>(kDiffusers[i] * scale)));
}

void Reverb::Process(const float* in, float* left, float* right, std::size_t n) {
    constexpr float g = 0.6f;
    // Everything the loop touches lives in locals so it stays in registers.
    float* ring[4];
    std::size_t mask[4], len[4];
    for (int i = 0; i < 4; ++i) {
        ring[i] = lines_[i].ring.data();
        mask[i] = lines_[i].mask;
        len[i] = lines_[i].length;
    }
    float* aRing[2] = {diffusers_[0].ring.data(), diffusers_[1].ring.data()};
    const std::size_t aMask[2] = {diffusers_[0].mask, diffusers_[1].mask};
    const std::size_t aLen[2] = {diffusers_[0].length, diffusers_[1].length};
    float low[4] = {lows_[0], lows_[1], lows_[2], lows_[3]};
    const float gain[4] = {gains_[0], gains_[1], gains_[2], gains_[3]};
    const float keep = 1.0f - damp_;
    std::size_t pos = pos_;
    for (std::size_t s = 0; s < n; ++s, ++pos) {
        float x = in[s];
        for (int a = 0; a < 2; ++a) {
            // Unsigned wrap-around is harmless under the mask: position 0 minus 1013, masked with
            // 1023, reads slot 11.
            float delayed = aRing[a][(pos - aLen[a]) & aMask[a]];
            float v = x + delayed * g;
            aRing[a][pos & aMask[a]] = v;
            x = delayed - v * g;
        }
        float o[4];
        for (int i = 0; i < 4; ++i) {
            // One-pole low-pass inside the loop: highs die away sooner, as in a real room.
            low[i] += (ring[i][(pos - len[i]) & mask[i]] - low[i]) * keep;
            o[i] = low[i] * gain[i];
        }
        float h0 = o[0] + o[1], h1 = o[0] - o[1], h2 = o[2] + o[3], h3 = o[2] - o[3];
        // The factor 0.5 makes the mix energy-preserving, so only the gains and the low-pass
        // shrink the tail. Without it the loop would grow.
        ring[0][pos & mask[0]] = (h0 + h2) * 0.5f + x;
        ring[1][pos & mask[1]] = (h1 + h3) * 0.5f + x;
        ring[2][pos & mask[2]] = (h0 - h2) * 0.5f + x;
        ring[3][pos & mask[3]] = (h1 - h3) * 0.5f + x;
        left[s] = o[0] + o[2] * 0.7f - o[3] * 0.3f;
        right[s] = o[1] + o[3] * 0.7f - o[2] * 0.3f;
    }
    pos_ = pos;
    for (int i = 0; i < 4; ++i) lows_[i] = low[i];
}

}  // namespace art
