#pragma once
// The float buffer sounds are mixed in before they become 16-bit PCM.
#include <cstddef>
#include <vector>

namespace art::synth {

/// The output sample rate of every clip.
constexpr float kRate = 44100.0f;

/// Interleaved float frames being mixed, at `rate` samples per second.
struct Track {
    int channels = 1;
    float rate = kRate;
    std::vector<float> data;
    /// A silent track `seconds` long at `rate` samples per second.
    static Track Silence(float seconds, int channels = 1, float rate = kRate);
    /// Number of frames (samples per channel).
    std::size_t Frames() const { return data.size() / channels; }
};

}  // namespace art::synth
