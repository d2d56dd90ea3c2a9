// Sound effects, synthesised: short FM and additive tones, filtered noise and a touch of
// room, each faded at both ends and normalised to the same peak.
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "art/Art.h"
#include "art/Music.h"
#include "art/Noise.h"
#include "art/Painters.h"
#include "art/Synth.h"

namespace art {

using namespace synth;

namespace {

/// A bell-like FM chime with a quieter octave partial.
void Chime(Track& t, float at, float hz, float amp, float decay) {
    // The 3.5 ratio puts FM partials between the harmonics, which gives the metallic bell colour,
    // and the modulation gets a quarter of the tone's decay so the strike is bright and the ring
    // is plain. Length follows decay, so 0.2 gives a 0.8 s note.
    Tone body{.hz = hz, .amp = amp, .attack = 0.002f, .decay = decay, .length = decay * 4, .release = 0.05f,
              .fmRatio = 3.5f, .fmIndex = 1.4f, .fmDecay = decay * 0.25f};
    AddTone(t, at, body);
    Tone octave{.hz = hz * 2.0f, .amp = amp * 0.22f, .attack = 0.002f, .decay = decay * 0.45f, .length = decay * 2.5f};
    AddTone(t, at, octave);
}

/// Tiny high pings scattered over `span` seconds, for glitter on rewards.
void Sparkles(Track& t, float at, float span, int count, uint32_t seed, float amp) {
    // The generator is local and seeded by the caller, so one sound's glitter doesn't depend on
    // which sounds were made before it.
    Noise rng(seed);
    for (int i = 0; i < count; ++i) {
        // The index spreads the pings evenly and the random part shifts them off the grid: span
        // 0.35 with count 6 gives steps of about 0.058 s. A count of zero never reaches the
        // division.
        float when = at + span * (static_cast<float>(i) + rng.Unit()) / count;
        Tone ping{.hz = rng.Range(4200, 8400), .amp = amp * rng.Range(0.5f, 1.0f), .attack = 0.001f, .decay = 0.035f,
                  .length = 0.15f};
        AddTone(t, when, ping);
    }
}

Track Button() {
    Track t = Track::Silence(0.08f);
    AddTone(t, 0, {.hz = 1400, .amp = 0.6f, .attack = 0.001f, .decay = 0.012f, .length = 0.07f, .fmRatio = 1.5f, .fmIndex = 1.0f, .fmDecay = 0.01f});
    AddTone(t, 0, {.hz = 700, .amp = 0.35f, .attack = 0.001f, .decay = 0.02f, .length = 0.07f});
    AddHiss(t, 0, {.length = 0.015f, .amp = 0.15f, .attack = 0.0005f, .decay = 0.004f, .cutoff = 4000, .resonance = 1.0f, .seed = 11});
    return t;
}

// Both tones climb an octave over the same 0.04 s glide, so the quiet one stays exactly an octave
// above the main one throughout.
Track Pick() {
    Track t = Track::Silence(0.3f);
    AddTone(t, 0, {.hz = 520, .hzEnd = 1040, .glide = 0.04f, .amp = 0.6f, .attack = 0.004f, .decay = 0.07f, .length = 0.18f,
                   .fmRatio = 2.0f, .fmIndex = 0.8f, .fmDecay = 0.05f});
    AddTone(t, 0, {.hz = 1040, .hzEnd = 2080, .glide = 0.04f, .amp = 0.12f, .attack = 0.004f, .decay = 0.05f, .length = 0.15f});
    AddReverb(t, 0.15f, 0.6f, 0.5f);
    return t;
}

// A knock built from layers whose decay shortens as pitch rises (0.05, 0.025, 0.012 s), so the
// click goes first and the falling low thud is left.
Track Place() {
    Track t = Track::Silence(0.25f);
    AddTone(t, 0, {.hz = 190, .hzEnd = 120, .glide = 0.03f, .amp = 0.8f, .attack = 0.002f, .decay = 0.05f, .length = 0.2f,
                   .wave = &Wavetable::Hollow()});
    AddTone(t, 0, {.hz = 420, .amp = 0.3f, .attack = 0.001f, .decay = 0.025f, .length = 0.12f});
    AddTone(t, 0, {.hz = 1150, .amp = 0.1f, .attack = 0.001f, .decay = 0.012f, .length = 0.06f});
    AddHiss(t, 0, {.length = 0.03f, .amp = 0.35f, .attack = 0.001f, .decay = 0.008f, .cutoff = 1800, .resonance = 1.2f, .seed = 21});
    AddReverb(t, 0.1f, 0.5f, 0.3f);
    return t;
}

// The noise cutoff and the quiet tone fall together, so the two layers are heard as one downward
// sweep.
Track Reset() {
    Track t = Track::Silence(0.34f);
    AddHiss(t, 0, {.length = 0.3f, .amp = 0.9f, .attack = 0.05f, .decay = 0.08f, .cutoff = 4200, .cutoffEnd = 420, .resonance = 2.6f, .seed = 31});
    AddTone(t, 0, {.hz = 900, .hzEnd = 380, .glide = 0.08f, .amp = 0.16f, .attack = 0.01f, .decay = 0.08f, .length = 0.24f});
    return t;
}

Track Lines(int count) {
    // More lines: more notes, a higher top note and more glitter.
    static const std::vector<std::vector<float>> kNotes{
        {79, 84}, {79, 84, 88}, {84, 88, 91, 96}, {84, 88, 91, 96, 100}};
    // `count` must be 1 to 4 because it indexes the table unchecked; the recipes pass just these
    // values.
    const auto& notes = kNotes[count - 1];
    Track t = Track::Silence(0.5f + 0.1f * count);
    for (size_t i = 0; i < notes.size(); ++i) {
        bool last = i + 1 == notes.size();
        // Notes start 0.055 s apart and ring over each other; the last is louder and decays more
        // slowly, so the run settles on its top note.
        Chime(t, 0.055f * i, Midi(notes[i]), last ? 0.5f : 0.4f, last ? 0.32f : 0.2f);
    }
    Sparkles(t, 0.04f, 0.3f + 0.05f * count, 3 + 3 * count, 40u + count, 0.08f);
    // Only three and four lines get this rising airy noise, at amplitude 0.09 and 0.12.
    if (count >= 3)
        AddHiss(t, 0.0f, {.length = 0.5f, .amp = 0.03f * count, .attack = 0.12f, .decay = 0.15f, .cutoff = 7000, .cutoffEnd = 11000,
                          .mode = Hiss::Mode::HighPass, .seed = 50u + count});
    AddReverb(t, 0.3f, 0.9f, 1.0f);
    return t;
}

// Two notes a fourth apart: the second enters at 0.07 s, just before the first ends at 0.08 s, so
// there is no gap. The faint third tone doubles the second an octave up.
Track Gem() {
    Track t = Track::Silence(0.5f);
    AddTone(t, 0, {.hz = Midi(83), .amp = 0.45f, .attack = 0.001f, .decay = 0.05f, .length = 0.08f, .fmRatio = 2.0f, .fmIndex = 0.6f, .fmDecay = 0.03f});
    AddTone(t, 0.07f, {.hz = Midi(88), .amp = 0.5f, .attack = 0.001f, .decay = 0.14f, .length = 0.4f, .release = 0.05f,
                       .fmRatio = 2.0f, .fmIndex = 0.6f, .fmDecay = 0.08f});
    AddTone(t, 0.07f, {.hz = Midi(100), .amp = 0.08f, .attack = 0.001f, .decay = 0.06f, .length = 0.2f});
    AddReverb(t, 0.15f, 0.7f, 0.6f);
    return t;
}

Track GemChord() {
    Track t = Track::Silence(0.85f);
    float at = 0;
    // Entries are 0.06 s apart, but each chime is given 1.2 s, so the early notes still sound when
    // the last enters at 0.24 s and the run becomes a chord.
    for (float n : {84.0f, 88.0f, 91.0f, 96.0f, 100.0f}) {
        Chime(t, at, Midi(n), 0.38f, 0.3f);
        at += 0.06f;
    }
    Sparkles(t, 0.1f, 0.5f, 12, 61, 0.07f);
    AddReverb(t, 0.3f, 0.9f, 1.0f);
    return t;
}

Track ScoreChord() {
    Track t = Track::Silence(0.9f);
    // Each note is played twice, 4 cents either side of its pitch, for a slow, wide shimmer. A
    // semitone is 100 cents, so note 60 becomes 59.96 and 60.04. Only the bass note 48 is under 50
    // and gets the higher level.
    for (float n : {48.0f, 60.0f, 67.0f, 71.0f, 74.0f, 76.0f})
        for (float cents : {-4.0f, 4.0f})
            AddTone(t, 0, {.hz = Midi(n + cents / 100), .amp = n < 50 ? 0.25f : 0.14f, .attack = 0.04f, .decay = 0.5f,
                           .length = 0.88f, .release = 0.2f, .wave = &Wavetable::Soft(), .vibrato = 0.002f, .vibratoHz = 4.5f});
    Chime(t, 0.02f, Midi(84), 0.18f, 0.3f);
    AddReverb(t, 0.35f, 1.0f, 1.2f);
    return t;
}

Track Bomb() {
    Track t = Track::Silence(0.85f);
    AddHiss(t, 0, {.length = 0.8f, .amp = 1.0f, .attack = 0.004f, .decay = 0.18f, .cutoff = 1500, .cutoffEnd = 120,
                   .resonance = 0.8f, .mode = Hiss::Mode::LowPass, .seed = 71});
    AddTone(t, 0, {.hz = 95, .hzEnd = 38, .glide = 0.12f, .amp = 0.9f, .attack = 0.003f, .decay = 0.22f, .length = 0.75f, .release = 0.1f});
    // Seven short bursts scattered over the first third of a second add debris to the blast; each
    // has its own seed so they don't repeat the same noise.
    Noise rng(72);
    for (int i = 0; i < 7; ++i)
        AddHiss(t, rng.Range(0.02f, 0.35f), {.length = 0.03f, .amp = 0.15f, .attack = 0.001f, .decay = 0.008f,
                                            .cutoff = rng.Range(600, 1400), .resonance = 2.0f, .seed = 73u + i});
    AddReverb(t, 0.25f, 1.2f, 1.0f, 0.7f);
    return t;
}

Track Dice() {
    Track t = Track::Silence(0.55f);
    Noise rng(81);
    float at = 0.0f, amp = 1.0f;
    for (int i = 0; i < 9; ++i) {
        AddHiss(t, at, {.length = 0.02f, .amp = 0.5f * amp, .attack = 0.0005f, .decay = 0.006f, .cutoff = rng.Range(2500, 4500),
                        .resonance = 3.0f, .seed = 82u + i});
        AddTone(t, at, {.hz = rng.Range(1800, 3200), .amp = 0.18f * amp, .attack = 0.0005f, .decay = 0.012f, .length = 0.04f});
        AddTone(t, at, {.hz = rng.Range(600, 800), .amp = 0.25f * amp, .attack = 0.0005f, .decay = 0.015f, .length = 0.05f});
        // Random gaps and a 15% drop per hit make the rattle die away unevenly; the ninth hit
        // plays at 0.85^8, about 0.27 of the first.
        at += rng.Range(0.025f, 0.07f);
        amp *= 0.85f;
    }
    AddReverb(t, 0.12f, 0.5f, 0.3f);
    return t;
}

Track Tick() {
    Track t = Track::Silence(0.07f);
    AddTone(t, 0, {.hz = 1500, .amp = 0.5f, .attack = 0.0005f, .decay = 0.01f, .length = 0.06f, .fmRatio = 2.3f, .fmIndex = 1.5f, .fmDecay = 0.006f});
    AddTone(t, 0, {.hz = 3000, .amp = 0.1f, .attack = 0.0005f, .decay = 0.005f, .length = 0.03f});
    return t;
}

Track GameOver() {
    Track t = Track::Silence(0.9f);
    // Pairs of MIDI note and length in seconds. Starts are 0.17 s apart, so 0.2 s notes overlap
    // slightly; the last runs from 0.51 to 0.89 s and nearly fills the 0.9 s track, so lengthening
    // it means lengthening the track.
    const std::pair<float, float> notes[] = {{79, 0.2f}, {76, 0.2f}, {72, 0.2f}, {67, 0.38f}};
    float at = 0;
    for (auto [n, len] : notes) {
        AddTone(t, at, {.hz = Midi(n), .amp = 0.32f, .attack = 0.02f, .decay = 0.35f, .length = len, .release = 0.06f,
                        .wave = &Wavetable::Soft(), .vibrato = 0.004f, .vibratoHz = 5.0f});
        AddTone(t, at, {.hz = Midi(n - 12), .amp = 0.12f, .attack = 0.02f, .decay = 0.3f, .length = len, .release = 0.06f});
        at += 0.17f;
    }
    AddReverb(t, 0.35f, 1.0f, 1.4f);
    return t;
}

Track Win() {
    Track t = Track::Silence(0.9f);
    // A 1:1 FM ratio keeps the partials harmonic, and the modulation fading faster than the note
    // gives the bright brassy onset.
    auto brass = [&](float at, float note, float len, float amp) {
        AddTone(t, at, {.hz = Midi(note), .amp = amp, .attack = 0.015f, .decay = 0.6f, .length = len, .release = 0.08f,
                        .fmRatio = 1.0f, .fmIndex = 2.2f, .fmDecay = 0.25f, .vibrato = 0.003f, .vibratoHz = 5.5f});
    };
    brass(0.0f, 72, 0.1f, 0.3f);
    brass(0.09f, 76, 0.1f, 0.3f);
    brass(0.18f, 79, 0.1f, 0.3f);
    // Four notes start together here, so each is quieter than the single notes leading up to them.
    for (float n : {72.0f, 76.0f, 79.0f, 84.0f}) brass(0.3f, n, 0.55f, 0.22f);
    Sparkles(t, 0.3f, 0.4f, 10, 91, 0.06f);
    AddReverb(t, 0.3f, 1.0f, 1.0f);
    return t;
}

using Recipe = std::pair<const char*, std::function<Track()>>;

// The position in this list is the sound's index for MakeSound and the order of SoundNames.
// Entries hold functions, so building the list synthesises nothing.
const std::vector<Recipe>& Recipes() {
    static const std::vector<Recipe> recipes{
        {"sfx-button", Button},
        {"sfx-pick", Pick},
        {"sfx-place", Place},
        {"sfx-reset", Reset},
        {"sfx-line-1", [] { return Lines(1); }},
        {"sfx-line-2", [] { return Lines(2); }},
        {"sfx-line-3", [] { return Lines(3); }},
        {"sfx-line-4", [] { return Lines(4); }},
        {"sfx-gem", Gem},
        {"sfx-gem-chord", GemChord},
        {"sfx-score-chord", ScoreChord},
        {"sfx-bomb", Bomb},
        {"sfx-dice", Dice},
        {"sfx-tick", Tick},
        {"sfx-gameover", GameOver},
        {"sfx-win", Win},
    };
    return recipes;
}

using SoundMap = std::unordered_map<std::string, engine::AudioClipRef>;

/// Sound `i` of MakeSounds: the recipes in order, then the music.
void MakeSound(size_t i, SoundMap& out) {
    // Every index past the recipes yields the music, so callers must stop at the recipe count plus
    // one.
    if (i < Recipes().size()) out[Recipes()[i].first] = Finish(Recipes()[i].first, Recipes()[i].second(), 0.003f, 0.03f);
    else out["music-calm"] = MakeCalmMusic("music-calm");
}

/// The sounds made ahead of MakeSounds, as the sprites' (Art.cpp).
struct SoundsAhead {
    SoundMap made;
    // Index of the next sound to make; `made` holds the sounds before it.
    size_t held = 0;
};

// The one store shared by MakeSoundAhead and MakeSounds. It has no lock, so their calls must not
// overlap.
SoundsAhead& Ahead() {
    static SoundsAhead ahead;
    return ahead;
}

}  // namespace

std::unordered_map<std::string, engine::AudioClipRef> MakeSounds() {
    SoundsAhead& ahead = Ahead();
    // Takes the finished sounds and leaves the store empty, so they are handed over rather than
    // made twice.
    SoundMap out = std::exchange(ahead.made, {});
    const size_t count = Recipes().size() + 1;
    // Makes just the remainder: with 5 of the 17 held, it runs from index 5 to 16, and with all
    // held it does nothing.
    for (size_t i = ahead.held; i < count; ++i) MakeSound(i, out);
    // Must go back to zero along with the emptied map, or a later call would skip sounds it no
    // longer has.
    ahead.held = 0;
    return out;
}

bool MakeSoundAhead() {
    SoundsAhead& ahead = Ahead();
    // The extra one is the music. Seventeen calls return true and the next returns false, until
    // MakeSounds starts the count again.
    if (ahead.held >= Recipes().size() + 1) return false;
    MakeSound(ahead.held++, ahead.made);
    return true;
}

const std::vector<std::string>& SoundNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const auto& recipe : Recipes()) n.emplace_back(recipe.first);
        // Must match the key MakeSound stores the music under.
        n.emplace_back("music-calm");
        return n;
    }();
    return names;
}

}  // namespace art
