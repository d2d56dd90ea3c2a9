#include "art/Music.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "art/Reverb.h"
#include "art/Synth.h"

namespace art {

using namespace synth;

namespace {

// The loop is composed at half the output rate and doubled at the end: it is soft
// music with nothing above 11 kHz worth keeping, and this halves the start-up cost.
// 90 beats a minute makes a beat exactly 14700 samples at that rate, so every note lands
// on a whole sample and the loop length is exact.
constexpr float kMusicRate = kRate / 2;
constexpr int kBeat = 14700;
constexpr int kBeatsPerBar = 4;
constexpr int kBars = 12;
constexpr size_t kLoop = static_cast<size_t>(kBeat) * kBeatsPerBar * kBars;
static_assert(kBars % 4 == 0, "the chord cycle is four bars and must tile the loop");
constexpr float kBeatSeconds = kBeat / kMusicRate;
constexpr float kTailSeconds = 4.0f;

struct Chord {
    std::array<float, 4> pad;
    float bass;
    std::array<float, 5> arp;
};

// A gentle I - IV(lydian) - vi - V cycle in D: Dmaj9, Gmaj7#11, Bm9, Aadd9.
constexpr std::array<Chord, 4> kChords{{
    {{57, 61, 64, 66}, 38, {74, 78, 81, 85, 86}},
    {{55, 59, 61, 66}, 43, {71, 74, 78, 79, 85}},
    {{57, 61, 62, 66}, 47, {73, 74, 78, 81, 85}},
    {{57, 59, 61, 64}, 45, {71, 73, 76, 81, 83}},
}};

float BarStart(int bar) { return bar * kBeatsPerBar * kBeatSeconds; }

/// Plucks and bass notes repeat a lot: each distinct note is rendered once (mono) and
/// its copies are mixed in with a pan.
class NoteBank {
public:
    /// Mixes `tone` into `t` at `start` seconds, rendering it only the first time `key` is seen.
    void Play(Track& t, float start, uint64_t key, const Tone& tone, float pan) {
        auto it = notes_.find(key);
        if (it == notes_.end()) {
            Track note = Track::Silence(tone.length, 1, kMusicRate);
            AddTone(note, 0, tone);
            it = notes_.emplace(key, std::move(note)).first;
        }
        const std::vector<float>& src = it->second.data;
        const float gl = std::sqrt(0.5f * (1.0f - pan)), gr = std::sqrt(0.5f * (1.0f + pan));
        const size_t first = static_cast<size_t>(start * kMusicRate + 0.5f);
        const size_t n = std::min(src.size(), t.Frames() - std::min(first, t.Frames()));
        float* out = t.data.data() + first * 2;
        for (size_t i = 0; i < n; ++i) {
            out[i * 2] += src[i] * gl;
            out[i * 2 + 1] += src[i] * gr;
        }
    }

private:
    std::unordered_map<uint64_t, Track> notes_;
};

/// A bank key from a pitch and a small variant number.
uint64_t Key(float pitch, int variant) { return static_cast<uint64_t>(pitch * 16) << 8 | static_cast<uint64_t>(variant); }

/// The pads repeat every four bars, so one cycle is rendered, wrapped onto itself and
/// laid down three times.
void Pads(Track& t) {
    constexpr size_t kCycle = static_cast<size_t>(kBeat) * kBeatsPerBar * 4;
    Track cycle = Track::Silence(kCycle / kMusicRate + 2.0f, 2, kMusicRate);
    for (int bar = 0; bar < 4; ++bar)
        for (float note : kChords[bar].pad)
            AddTone(cycle, BarStart(bar), {.hz = Midi(note), .amp = 0.08f, .attack = 0.9f, .decay = 9.0f,
                                           .length = kBeatsPerBar * kBeatSeconds + 1.0f, .release = 1.2f,
                                           .wave = &Wavetable::Soft(), .spread = 12.0f});
    for (size_t i = kCycle * 2; i < cycle.data.size(); ++i) cycle.data[i - kCycle * 2] += cycle.data[i];
    for (size_t at = 0; at < kLoop * 2; at += kCycle * 2)
        for (size_t i = 0; i < kCycle * 2; ++i) t.data[at + i] += cycle.data[i];
}

void Arpeggio(Track& t) {
    // Eighth-note figures; -1 is a rest. The middle section moves more, the outer ones
    // breathe, and the last bar thins out so the loop settles back into its start.
    static constexpr int kCalm[8] = {0, 2, 4, 2, 3, 1, 2, -1};
    static constexpr int kBusy[8] = {0, 2, 4, 3, 4, 2, 3, 1};
    static constexpr int kEnd[8] = {0, 2, 4, 2, 3, -1, -1, -1};
    NoteBank bank;
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& c = kChords[bar % 4];
        const int* pattern = bar == kBars - 1 ? kEnd : (bar >= 4 && bar < 8) ? kBusy : kCalm;
        for (int step = 0; step < 8; ++step) {
            if (pattern[step] < 0) continue;
            float at = BarStart(bar) + step * kBeatSeconds / 2;
            // Downbeats lean in, off-beats are lighter and sit on the other side.
            int accent = step == 0 ? 0 : step % 2 == 0 ? 1 : 2;
            static constexpr float kLevel[3] = {0.12f, 0.105f, 0.082f};
            float pitch = c.arp[pattern[step]];
            bank.Play(t, at, Key(pitch, accent),
                      {.hz = Midi(pitch), .amp = kLevel[accent], .attack = 0.004f, .decay = 0.32f, .length = 0.9f,
                       .release = 0.2f, .fmRatio = 2.0f, .fmIndex = 1.6f, .fmDecay = 0.07f},
                      step % 2 == 0 ? -0.35f : 0.35f);
        }
    }
}

void Bass(Track& t) {
    NoteBank bank;
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& c = kChords[bar % 4];
        for (int beat : {0, 2}) {
            float note = c.bass + ((bar >= 4 && bar < 8 && beat == 2) ? 7.0f : 0.0f);
            bank.Play(t, BarStart(bar) + beat * kBeatSeconds, Key(note, 0),
                      {.hz = Midi(note), .amp = 0.2f, .attack = 0.012f, .decay = 0.8f, .length = 1.9f * kBeatSeconds,
                       .release = 0.15f, .wave = &Wavetable::Hollow()},
                      0.0f);
        }
    }
}

void Melody(Track& t) {
    struct Note {
        int bar;
        float beat, pitch, beats;
    };
    static constexpr Note kTune[] = {
        {4, 0, 81, 2}, {4, 2, 78, 2}, {5, 0, 79, 3}, {5, 3, 78, 1},
        {6, 0, 76, 2}, {6, 2, 74, 2}, {7, 0, 73, 3}, {7, 3, 76, 1},
        {8, 0, 78, 4}, {9, 0, 79, 2}, {9, 2, 81, 2}, {10, 0, 78, 4},
    };
    for (const Note& n : kTune)
        AddTone(t, BarStart(n.bar) + n.beat * kBeatSeconds,
                {.hz = Midi(n.pitch), .amp = 0.085f, .attack = 0.09f, .decay = 1.6f, .length = n.beats * kBeatSeconds + 0.4f,
                 .release = 0.4f, .fmRatio = 1.0f, .fmIndex = 0.6f, .fmDecay = 0.5f, .vibrato = 0.0035f, .vibratoHz = 4.8f,
                 .pan = 0.15f});
}

/// Adds everything past the loop's end back onto its start, as if the loop had been
/// playing forever.
void Fold(Track& t, size_t loopFrames) {
    std::vector<float>& d = t.data;
    for (size_t i = loopFrames * 2; i < d.size(); ++i) d[i - loopFrames * 2] += d[i];
    d.resize(loopFrames * 2);
}

/// Stereo reverb in its steady state for a looping input: the room is warmed up on the
/// loop's end before the recorded pass, so the tail at the end continues into the start.
void LoopReverb(Track& t, float mix) {
    Reverb room(1.3f, 2.8f, 0.5f, kMusicRate);
    const size_t warm = static_cast<size_t>(kTailSeconds * kMusicRate);
    // Input in loop order starting `warm` frames before the end; the first `warm` outputs
    // only warm the room up.
    std::vector<float> in(kLoop + warm), wetL(kLoop + warm), wetR(kLoop + warm);
    for (size_t n = 0; n < in.size(); ++n) {
        size_t at = n < warm ? n + kLoop - warm : n - warm;
        in[n] = (t.data[at * 2] + t.data[at * 2 + 1]) * 0.5f;
    }
    room.Process(in.data(), wetL.data(), wetR.data(), in.size());
    for (size_t n = warm; n < in.size(); ++n) {
        size_t at = n - warm;
        t.data[at * 2] += wetL[n] * mix;
        t.data[at * 2 + 1] += wetR[n] * mix;
    }
}

}  // namespace

engine::AudioClipRef MakeCalmMusic(const std::string& name) {
    Track t = Track::Silence(kLoop / kMusicRate + kTailSeconds, 2, kMusicRate);
    Pads(t);
    Arpeggio(t);
    Bass(t);
    Melody(t);
    Fold(t, kLoop);
    LoopReverb(t, 0.32f);
    return FinishLoopDoubled(name, t);
}

}  // namespace art
