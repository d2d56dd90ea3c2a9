#pragma once
// Building blocks for the sound effects and the music: enveloped wavetable tones with
// optional FM, filtered noise bursts, reverb and the final fade-and-normalise step.
#include <cstdint>
#include <string>
#include <vector>

#include "art/Track.h"
#include "art/Wavetable.h"
#include "engine/Media.h"

namespace art::synth {

/// One enveloped note: attack, exponential decay, and a short release at `length`.
struct Tone {
    float hz = 440.0f;
    float hzEnd = 0.0f;   ///< glide target; 0 keeps the pitch
    float glide = 0.05f;  ///< glide time constant, seconds
    float amp = 0.5f;
    float attack = 0.003f;
    float decay = 0.25f;   ///< decay time constant, seconds
    float length = 0.5f;   ///< note ends here, faded over the release
    float release = 0.01f;
    const Wavetable* wave = nullptr;  ///< null means a sine
    float fmRatio = 0.0f;  ///< modulator frequency as a multiple of the note
    float fmIndex = 0.0f;  ///< modulation depth in radians at the start
    float fmDecay = 0.1f;  ///< time constant of the depth's fall, seconds
    float vibrato = 0.0f;  ///< depth as a fraction of the pitch
    float vibratoHz = 5.0f;
    float pan = 0.0f;      ///< -1 left .. 1 right; ignored for mono tracks
    float spread = 0.0f;   ///< stereo only: cents between a left and a right oscillator (0: one, panned)
};
/// Mixes `tone` into `track` starting `start` seconds in (frames past the end are dropped).
void AddTone(Track& track, float start, const Tone& tone);

/// A burst of filtered noise.
struct Hiss {
    enum class Mode { LowPass, BandPass, HighPass };
    float length = 0.2f;
    float amp = 0.3f;
    float attack = 0.002f;
    float decay = 0.08f;
    float cutoff = 1000.0f;    ///< at the start, Hz
    float cutoffEnd = 0.0f;    ///< at the end (exponential sweep); 0 keeps it
    float resonance = 0.7f;    ///< filter Q
    Mode mode = Mode::BandPass;
    uint32_t seed = 1;
};
/// Mixes `hiss` into `track` starting `start` seconds in.
void AddHiss(Track& track, float start, const Hiss& hiss);

/// Adds a reverb tail to a mono track: `mix` of wet signal, room `size` and decay `seconds`.
void AddReverb(Track& track, float mix, float size, float seconds, float damping = 0.4f);

/// Normalises a seamless loop to just under -3 dBFS and converts it to 16-bit PCM at twice
/// its rate (Lanczos interpolation that wraps around the ends, so it stays seamless).
engine::AudioClipRef FinishLoopDoubled(const std::string& name, const Track& track);

/// Fades the ends, peak-normalises to about -3 dBFS and converts to 16-bit PCM.
engine::AudioClipRef Finish(const std::string& name, Track track, float fadeIn = 0.003f, float fadeOut = 0.03f);

/// Frequency of MIDI note `note` (69 is A4, 440 Hz).
float Midi(float note);

}  // namespace art::synth
