#pragma once
// A small feedback-delay-network reverb: four damped delay lines mixed through a Hadamard
// matrix after two diffusing all-passes. Cheap enough to run over a whole music loop.
#include <array>
#include <cstddef>
#include <vector>

namespace art {

/// Mono in, stereo out room reverb.
class Reverb {
public:
    /// `size` scales the room (1 is a medium room), `seconds` is the time to decay by 60 dB,
    /// `damping` (0..1) darkens the tail.
    Reverb(float size, float seconds, float damping, float rate = 44100.0f);
    /// Feeds one input sample and returns the wet left and right samples.
    void Process(float in, float& left, float& right) { Process(&in, &left, &right, 1); }
    /// Feeds `n` input samples and writes `n` wet samples to each side.
    void Process(const float* in, float* left, float* right, std::size_t n);

private:
    // All delays share one power-of-two ring each, so positions wrap with a mask.
    struct Delay {
        std::vector<float> ring;
        std::size_t mask = 0;
        std::size_t length = 0;
    };
    static Delay MakeDelay(std::size_t length);
    std::array<Delay, 4> lines_;
    std::array<Delay, 2> diffusers_;
    std::array<float, 4> gains_{};
    std::array<float, 4> lows_{};
    std::size_t pos_ = 0;
    float damp_;
};

}  // namespace art
