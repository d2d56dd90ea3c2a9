/*
 * Mixes notes and noise bursts into a float track and turns the finished track into a 16-bit clip.
 * AddTone narrows a note down through small dispatch templates to one of eight compiled forms of
 * the same loop, while AddHiss filters noise sample by sample. Both add to what the track already
 * holds, so their order does not matter to each other. AddReverb does depend on order, because it
 * covers just what was mixed in before it. Finish or FinishLoopDoubled comes last: each scales by
 * the peak of the whole mix, so levels inside the track are relative and may exceed 1.
 */
#include "art/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/Noise.h"
#include "art/Reverb.h"

namespace art::synth {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
// One full cycle of the 32-bit phase, so integer overflow is itself the wrap into the next cycle.
constexpr double kPhaseScale = 4294967296.0;

/// Raised-cosine ramp 0..1.
float Ramp(float t) { return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * std::clamp(t, 0.0f, 1.0f)); }

}  // namespace

// Twelve steps double the frequency: note 81 gives 880 Hz and note 57 gives 220 Hz.
float Midi(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

namespace {

/// Smooth 0..1 ramp without trigonometry (cheap enough for every sample).
inline float Smooth(float t) {
    // The polynomial holds only within 0..1; unclamped, t = 2 would give -4.
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

/// The inner loop of AddTone, specialised so the per-sample work carries no branches for
/// features a note does not use. Envelopes, modulation depth and pitch are evaluated
/// every kBlock samples and interpolated in between, which is inaudible and far cheaper.
template <bool kFm, bool kStereo, bool kMoving>
void RenderTone(float* out, size_t n, size_t count, const Tone& tone, float rate) {
    constexpr size_t kBlock = 32;
    const Wavetable& wave = tone.wave ? *tone.wave : Wavetable::Sine();
    const Wavetable& sine = Wavetable::Sine();
    // At least one sample each, because the envelope divides by both lengths.
    const float attackLen = std::max(1.0f, tone.attack * rate), releaseLen = std::max(1.0f, tone.release * rate);
    // Stored as reciprocals per sample, so exp(-i * rate) has fallen to about 37% after the given
    // number of seconds. The floor keeps a zero time constant from dividing by zero.
    const float decayRate = 1.0f / (std::max(tone.decay, 1e-4f) * rate);
    const float fmRate = 1.0f / (std::max(tone.fmDecay, 1e-4f) * rate);
    const float glideRate = 1.0f / (std::max(tone.glide, 1e-4f) * rate);
    const float total = static_cast<float>(count), amp = tone.amp;
    const float hz0 = tone.hz, hz1 = tone.hzEnd > 0.0f ? tone.hzEnd : tone.hz;
    const float vibrato = tone.vibrato, vibRate = tone.vibratoHz / rate * 2.0f * std::numbers::pi_v<float>;
    // Converts radians to phase units: an index of pi becomes half a cycle, 2^31.
    const float fmRatio = tone.fmRatio, index0 = tone.fmIndex * static_cast<float>(kPhaseScale) / kTwoPi;
    // Stereo notes with a spread play two oscillators detuned apart, one per side.
    const bool twin = kStereo && tone.spread > 0;
    // The left pitch is divided and the right multiplied by this ratio, so a spread of 10 moves
    // each side 10 cents, one down and one up.
    const float spread = twin ? std::pow(2.0f, tone.spread / 1200.0f) : 1.0f;
    // The squares of the two gains add up to 1, which keeps the power constant across the pan; the
    // centre gives 0.7071 per side. Twin notes take that centre value and ignore `pan`.
    const float gainL = twin ? 0.7071f : kStereo ? std::sqrt(0.5f * (1.0f - tone.pan)) : 1.0f;
    const float gainR = twin ? 0.7071f : kStereo ? std::sqrt(0.5f * (1.0f + tone.pan)) : 0.0f;

    // `i` counts samples from the note's start. Attack and release are multiplied together, so a
    // note shorter than both still begins and ends at zero.
    auto envelope = [&](float i) {
        return amp * std::exp(-i * decayRate) * Smooth(i / attackLen) * Smooth((total - i) / releaseLen);
    };
    // Falls exponentially from the start pitch towards the target: gliding from 400 to 200 Hz
    // leaves about 274 Hz after one time constant. Without a target both ends are equal and the
    // glide term vanishes.
    auto pitch = [&](float i) {
        float hz = hz1 + (hz0 - hz1) * std::exp(-i * glideRate);
        return vibrato > 0.0f ? hz * (1.0f + vibrato * std::sin(i * vibRate)) : hz;
    };
    // The right oscillator starts a quarter cycle ahead, so the two sides of a twin note differ
    // from the first sample.
    uint32_t phaseL = 0, phaseR = 0x40000000u, modPhase = 0;
    float hz = pitch(0);
    uint32_t stepL = PhaseStep(hz / spread, rate), stepR = PhaseStep(hz * spread, rate);
    uint32_t modStep = PhaseStep(hz * fmRatio, rate);
    float envA = envelope(0), indexA = index0;
    for (size_t b = 0; b < n; b += kBlock) {
        const size_t e = std::min(n, b + kBlock);
        const float len = static_cast<float>(e - b);
        // The value at the block's end becomes the next block's start, so the ramps meet without a
        // step and each block needs one evaluation.
        const float envB = envelope(static_cast<float>(e));
        const float dEnv = (envB - envA) / len;
        float env = envA;
        envA = envB;
        float index = indexA, dIndex = 0;
        if constexpr (kFm) {
            const float indexB = index0 * std::exp(-static_cast<float>(e) * fmRate);
            dIndex = (indexB - indexA) / len;
            indexA = indexB;
        }
        if constexpr (kMoving) {
            // Pitch is held for the whole block at the value of its middle; the first full block
            // uses sample 16.
            hz = pitch(static_cast<float>(b) + len * 0.5f);
            stepL = PhaseStep(hz / spread, rate);
            stepR = PhaseStep(hz * spread, rate);
            modStep = PhaseStep(hz * fmRatio, rate);
        }
        for (size_t i = b; i < e; ++i) {
            uint32_t offset = 0;
            if constexpr (kFm) {
                // The modulator swings negative, and converting a negative float straight to
                // unsigned is undefined. Going through int64 wraps it modulo 2^32, which moves the
                // phase backwards as intended.
                offset = static_cast<uint32_t>(static_cast<int64_t>(index * sine.At(modPhase)));
                modPhase += modStep;
                index += dIndex;
            }
            float l = wave.At(phaseL + offset) * env;
            phaseL += stepL;
            if constexpr (kStereo) {
                float r = l;
                if (twin) {
                    r = wave.At(phaseR + offset) * env;
                    phaseR += stepR;
                }
                out[i * 2] += l * gainL;
                out[i * 2 + 1] += r * gainR;
            } else {
                out[i] += l;
            }
            env += dEnv;
        }
    }
}

template <bool kFm, bool kStereo>
void RenderMoving(float* out, size_t n, size_t count, const Tone& tone, float rate) {
    // A steady pitch keeps the steps computed before the loop and skips the per-block update.
    if (tone.hzEnd > 0.0f || tone.vibrato > 0.0f) RenderTone<kFm, kStereo, true>(out, n, count, tone, rate);
    else RenderTone<kFm, kStereo, false>(out, n, count, tone, rate);
}

template <bool kFm>
void RenderChannels(float* out, size_t n, size_t count, const Tone& tone, const Track& track) {
    // The stereo loop writes two floats per frame and the mono loop one, so this choice must match
    // the track's interleaving.
    if (track.channels == 2) RenderMoving<kFm, true>(out, n, count, tone, track.rate);
    else RenderMoving<kFm, false>(out, n, count, tone, track.rate);
}

}  // namespace

void AddTone(Track& track, float start, const Tone& tone) {
    // Rounds to the nearest frame; a negative start plays from frame 0.
    const size_t first = static_cast<size_t>(std::max(0.0f, start) * track.rate + 0.5f);
    const size_t count = static_cast<size_t>(tone.length * track.rate);
    const size_t frames = track.Frames();
    if (first >= frames || count == 0) return;
    // `count` is passed on beside `n` because the release is timed from the note's full length. A
    // note cut off by the end of the track is therefore not faded early.
    const size_t n = std::min(count, frames - first);
    float* out = track.data.data() + first * track.channels;
    if (tone.fmIndex > 0.0f && tone.fmRatio > 0.0f) RenderChannels<true>(out, n, count, tone, track);
    else RenderChannels<false>(out, n, count, tone, track);
}

void AddHiss(Track& track, float start, const Hiss& hiss) {
    const float rate = track.rate;
    const size_t first = static_cast<size_t>(std::max(0.0f, start) * rate);
    const size_t count = static_cast<size_t>(hiss.length * rate);
    const size_t frames = track.Frames();
    if (first >= frames) return;
    const size_t n = std::min(count, frames - first);
    const size_t attackEnd = std::max<size_t>(1, static_cast<size_t>(hiss.attack * rate));
    // Multiplying by this once per sample brings the level to about 37% after `decay` seconds,
    // without an exp call in the loop.
    const float decayStep = std::exp(-1.0f / (std::max(hiss.decay, 1e-4f) * rate));
    const float endHz = hiss.cutoffEnd > 0.0f ? hiss.cutoffEnd : hiss.cutoff;
    // A short release so a burst never stops on a step.
    const float releaseLen = std::max(1.0f, std::min(0.01f * rate, 0.3f * static_cast<float>(count)));
    Noise noise(hiss.seed);
    // Topology-preserving state-variable filter; coefficients refreshed every 16 samples.
    float ic1 = 0, ic2 = 0, g = 0, k = 1.0f / std::max(hiss.resonance, 0.1f), a1 = 0, a2 = 0, a3 = 0;
    float env = 1.0f;
    for (size_t i = 0; i < n; ++i) {
        if (i % 16 == 0) {
            float t = count > 1 ? static_cast<float>(i) / (count - 1) : 0.0f;
            // The sweep is even in pitch rather than in Hz: from 4000 to 1000 Hz it passes 2000
            // halfway. It is timed over the full length, even if the track ends sooner.
            float hz = hiss.cutoff * std::pow(endHz / hiss.cutoff, t);
            // The tangent runs to infinity at half the sample rate; the cap at 0.45 of the rate
            // stays below that.
            g = std::tan(std::numbers::pi_v<float> * std::min(hz, rate * 0.45f) / rate);
            a1 = 1.0f / (1.0f + g * (g + k));
            a2 = g * a1;
            a3 = g * a2;
        }
        float x = noise.Signed();
        float v3 = x - ic2;
        float v1 = a1 * ic1 + a2 * v3;
        float v2 = ic2 + a2 * ic1 + a3 * v3;
        // The state moves on only after v1 and v2 are computed, since both need the old values.
        ic1 = 2 * v1 - ic1;
        ic2 = 2 * v2 - ic2;
        // v2 is the low-pass output and v1 the band-pass. Scaling v1 by k gives unit gain at the
        // centre whatever the resonance, and the high-pass is what remains of the input.
        float y = hiss.mode == Hiss::Mode::LowPass ? v2 : hiss.mode == Hiss::Mode::BandPass ? v1 * k : x - k * v1 - v2;
        float a = env * hiss.amp * Smooth(static_cast<float>(count - i) / releaseLen);
        if (i < attackEnd) a *= Ramp(static_cast<float>(i) / attackEnd);
        env *= decayStep;
        float* out = &track.data[(first + i) * track.channels];
        // Each channel gets the same sample, so a burst sits in the middle of a stereo track.
        for (int c = 0; c < track.channels; ++c) out[c] += y * a;
    }
}

void AddReverb(Track& track, float mix, float size, float seconds, float damping) {
    Reverb reverb(size, seconds, damping, track.rate);
    const size_t frames = track.Frames();
    // The wet signal goes to separate buffers, so the dry track stays intact until the reverb has
    // read all of it.
    std::vector<float> in(frames), l(frames), r(frames);
    for (size_t f = 0; f < frames; ++f) {
        float sum = 0;
        for (int c = 0; c < track.channels; ++c) sum += track.data[f * track.channels + c];
        in[f] = sum / track.channels;
    }
    reverb.Process(in.data(), l.data(), r.data(), frames);
    // The track is not lengthened; a tail is heard only as far as the caller left silence for it
    // at the end.
    for (size_t f = 0; f < frames; ++f) {
        if (track.channels == 2) {
            track.data[f * 2] += l[f] * mix;
            track.data[f * 2 + 1] += r[f] * mix;
        } else {
            track.data[f] += (l[f] + r[f]) * 0.5f * mix;
        }
    }
}

namespace {

/// Rounds to the nearest 16-bit value by flooring a value shifted positive (no branch,
/// no libm call).
inline int16_t ToPcm(float v) {
    v = std::clamp(v, -32767.0f, 32767.0f);
    // Truncation equals floor once the value is positive: -1.4 becomes 32767.1, then 32767, then
    // -1.
    return static_cast<int16_t>(static_cast<int32_t>(v + 32768.5f) - 32768);
}

}  // namespace

engine::AudioClipRef FinishLoopDoubled(const std::string& name, const Track& track) {
    // Lanczos-3 taps for the half-way points; the even outputs are the inputs themselves.
    constexpr float kNorm = 1.0f / 0.99422f;
    // The three taps add up to about one half and each is used on two frames, so a constant signal
    // keeps its level.
    constexpr float h1 = 0.60793f * kNorm, h2 = -0.13509f * kNorm, h3 = 0.02431f * kNorm;
    const int ch = track.channels;
    const size_t frames = track.Frames();
    float peak = 0;
    for (float v : track.data) peak = std::max(peak, std::fabs(v));
    // Interpolated points can overshoot the input peak a little; leave a margin for it.
    const float gain = peak > 0 ? 0.7079f * 0.97f * 32767.0f / peak : 0.0f;
    auto clip = std::make_shared<engine::PcmClip>();
    clip->name = name;
    clip->sampleRate = static_cast<int>(track.rate * 2);
    clip->channels = ch;
    clip->samples.resize(track.data.size() * 2);
    const float* in = track.data.data();
    int16_t* out = clip->samples.data();
    // Signed, because the taps reach two frames back and f - 2 would wrap around as size_t.
    const long n = static_cast<long>(frames);
    // Input frame f + k, wrapping around the loop (only needed within three frames of the ends).
    auto at = [&](long f, long k, int c) { return in[((f + k + n) % n) * ch + c]; };
    for (int c = 0; c < ch; ++c)
        for (long f = 0; f < n; ++f) {
            float mid;
            // Taps cover f - 2 to f + 3; with 100 frames, 2 to 96 can read directly without the
            // modulo.
            if (f >= 2 && f + 3 < n) {
                const float* p = in + f * ch + c;
                mid = h1 * (p[0] + p[ch]) + h2 * (p[-ch] + p[2 * ch]) + h3 * (p[-2 * ch] + p[3 * ch]);
            } else {
                mid = h1 * (at(f, 0, c) + at(f, 1, c)) + h2 * (at(f, -1, c) + at(f, 2, c)) + h3 * (at(f, -2, c) + at(f, 3, c));
            }
            // Inputs land on even frames and midpoints on odd ones. The last odd frame lies
            // between the last and first inputs, which closes the loop.
            out[(2 * f) * ch + c] = ToPcm(in[f * ch + c] * gain);
            out[(2 * f + 1) * ch + c] = ToPcm(mid * gain);
        }
    return clip;
}

// `track` is taken by value, so the fades leave the caller's buffer alone.
engine::AudioClipRef Finish(const std::string& name, Track track, float fadeIn, float fadeOut) {
    const size_t frames = track.Frames();
    const size_t inLen = std::min(frames, static_cast<size_t>(fadeIn * track.rate));
    const size_t outLen = std::min(frames, static_cast<size_t>(fadeOut * track.rate));
    const int ch = track.channels;
    for (size_t f = 0; f < inLen; ++f)
        for (int c = 0; c < ch; ++c) track.data[f * ch + c] *= Ramp(static_cast<float>(f) / inLen);
    // Counts back from the last frame, which is multiplied by 0. In a very short clip both fades
    // may cover the same frames and simply multiply.
    for (size_t k = 0; k < outLen; ++k)
        for (int c = 0; c < ch; ++c) track.data[(frames - 1 - k) * ch + c] *= Ramp(static_cast<float>(k) / outLen);
    // Measured after the fades, so a spike they removed does not hold the rest down.
    float peak = 0;
    for (float v : track.data) peak = std::max(peak, std::fabs(v));
    // -3 dBFS leaves headroom for the mixer while keeping every effect at one loudness.
    const float gain = peak > 0 ? 0.7079f * 32767.0f / peak : 0.0f;
    auto clip = std::make_shared<engine::PcmClip>();
    clip->name = name;
    clip->sampleRate = static_cast<int>(track.rate);
    clip->channels = track.channels;
    clip->samples.resize(track.data.size());
    for (size_t i = 0; i < track.data.size(); ++i)
        clip->samples[i] = ToPcm(track.data[i] * gain);
    return clip;
}

}  // namespace art::synth
