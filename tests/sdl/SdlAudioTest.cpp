// SDL_mixer playback under the dummy audio driver, and the clip conversion.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

#include "engine/sdl/SdlAudio.h"

using namespace engine;
using engine::sdl::SdlAudio;

namespace {

/// The silent driver unless SDL_AUDIODRIVER names another.
void UseDummyDriver() { SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy"); }

// A sawtooth that repeats every 64 samples, rising from -8192 to 63 × 256 - 8192 = 7936, well
// inside 16 bits.
AudioClipRef Tone(int rate, int channels, float seconds) {
    auto clip = std::make_shared<PcmClip>();
    clip->name = "tone";
    clip->sampleRate = rate;
    clip->channels = channels;
    // The cast comes before the multiplication by channels, so the clip always holds whole frames:
    // 44100 Hz, 2 channels and 5 s give 441000 samples.
    clip->samples.resize(static_cast<size_t>(rate * seconds) * channels);
    for (size_t i = 0; i < clip->samples.size(); ++i) clip->samples[i] = static_cast<int16_t>((i % 64) * 256 - 8192);
    return clip;
}

// A voice id is positive and 0 means refused. The clip lasts two seconds so that it cannot run out
// between the checks.
TEST(SdlAudio, PlayStopPauseResume) {
    UseDummyDriver();
    SdlAudio audio;
    ASSERT_TRUE(audio.IsOpen()) << "the dummy audio driver should open";
    const AudioClipRef clip = Tone(22050, 1, 2.0f);
    const int voice = audio.Play(clip, 0.5f, false);
    ASSERT_GT(voice, 0);
    EXPECT_TRUE(audio.IsPlaying(voice));
    audio.Pause(voice);
    EXPECT_FALSE(audio.IsPlaying(voice));
    audio.Resume(voice);
    EXPECT_TRUE(audio.IsPlaying(voice));
    audio.Stop(voice);
    EXPECT_FALSE(audio.IsPlaying(voice));

    const int looped = audio.Play(clip, 1.0f, true);
    // A stopped voice's id is not handed out again, even though its channel is free.
    EXPECT_NE(looped, voice);
    EXPECT_TRUE(audio.IsPlaying(looped));
    audio.Stop(looped);
    EXPECT_FALSE(audio.IsPlaying(looped));

    EXPECT_EQ(audio.Play(nullptr, 1, false), 0);
    auto bad = std::make_shared<PcmClip>(*clip);
    // Only the copy is changed; six channels is a layout Play refuses.
    bad->channels = 6;
    EXPECT_EQ(audio.Play(bad, 1, false), 0);
}

TEST(SdlAudio, ABusyMixerRefusesAndOldIdsLetGo) {
    UseDummyDriver();
    SdlAudio audio;
    ASSERT_TRUE(audio.IsOpen());
    const AudioClipRef clip = Tone(44100, 2, 5.0f);
    std::vector<int> voices;
    for (int i = 0; i < SdlAudio::kChannels; ++i) voices.push_back(audio.Play(clip, 1, false));
    for (int v : voices) EXPECT_GT(v, 0);
    // With every channel taken, a new sound is refused and none of the playing ones is cut off.
    EXPECT_EQ(audio.Play(clip, 1, false), 0);
    audio.Stop(voices[3]);
    const int next = audio.Play(clip, 1, false);
    ASSERT_GT(next, 0);
    // The channel now belongs to `next`: the stopped id must not control it.
    audio.Stop(voices[3]);
    EXPECT_TRUE(audio.IsPlaying(next));
    EXPECT_FALSE(audio.IsPlaying(voices[3]));
}

TEST(SdlAudio, ClipsAreConvertedToStereoAt44100) {
    PcmClip mono;
    mono.sampleRate = 22050;
    mono.channels = 1;
    mono.samples = {0, 1000, -1000};
    // Doubling the rate puts a midpoint between neighbours: 0 and 1000 give 500, 1000 and -1000
    // give 0. The last sample has no neighbour and is repeated. Each value is written twice, for
    // left and right.
    EXPECT_EQ(SdlAudio::ToDeviceFormat(mono), (std::vector<int16_t>{0, 0, 500, 500, 1000, 1000, 0, 0, -1000, -1000,
                                                                    -1000, -1000}));

    PcmClip stereo;
    stereo.sampleRate = 44100;
    stereo.channels = 2;
    stereo.samples = {1, 2, 3, 4};
    EXPECT_EQ(SdlAudio::ToDeviceFormat(stereo), stereo.samples);

    PcmClip fast = stereo;
    fast.sampleRate = 88200;
    fast.samples = {10, -10, 20, -20, 30, -30, 40, -40};
    // Halving the rate steps two frames at a time, keeping frames 0 and 2; the skipped ones are
    // not averaged in.
    EXPECT_EQ(SdlAudio::ToDeviceFormat(fast), (std::vector<int16_t>{10, -10, 30, -30}));

    PcmClip broken = stereo;
    broken.sampleRate = 0;
    // A rate of zero yields an empty result, not a division by zero.
    EXPECT_TRUE(SdlAudio::ToDeviceFormat(broken).empty());
}

}  // namespace
