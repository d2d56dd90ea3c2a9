// Sound effects, music and vibration, and how they follow the profile's switches.
#include <gtest/gtest.h>

#include "app/Drive.h"
#include "app/Host.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/NullBackends.h"
#include "engine/NullVibrator.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/sdl/SdlVibrator.h"
#include "profile/AudioController.h"
#include "profile/BackgroundMusic.h"
#include "profile/HapticFeedbackGenerator.h"
#include "profile/ProfileManager.h"
#include "profile/UIFeedback.h"

using namespace Tessel;
using HapticFeedback::FeedbackType;
using HapticFeedback::HapticFeedbackGenerator;
using Call = engine::NullVibrator::Call;

namespace {

/// A bare runtime with recording audio, platform and vibrator, the game's sounds and a profile.
struct AudioRun {
    engine::NullAudio audio;
    engine::RecordingPlatform platform;
    engine::NullVibrator vibrator;
    // Declared after the three backends, so it is destroyed before them: the options hand the
    // runtime plain pointers to those members.
    std::unique_ptr<engine::Runtime> runtime;
    // Null until StartProfile runs; the tests that call the haptic generator directly never set
    // it.
    ProfileManager* profile = nullptr;

    // Installs empty in-memory preferences, so no switch stored by an earlier run carries over. A
    // test that wants a stored switch has to write it after this constructor and before
    // StartProfile, which reads it.
    explicit AudioRun(const std::string& operatingSystem = "Android OS 9 / API-28 (PPR1.180610.011/G960FXXU2CRLI)") {
        std::string error;
        EXPECT_TRUE(tessel::app::Host::PrepareAssets(error)) << error;
        engine::Prefs::Install(engine::MakeMemoryPrefs());
        platform.operatingSystem = operatingSystem;
        engine::Runtime::Options o;
        o.audio = &audio;
        o.platform = &platform;
        o.vibrator = &vibrator;
        runtime = std::make_unique<engine::Runtime>(o);
    }
    /// The profile, started (its switches read); `edit` may change its settings first.
    ProfileManager* StartProfile(const std::function<void(AppSettings&)>& edit = nullptr) {
        profile = engine::GameObject::Create("Profile")->AddComponent<ProfileManager>();
        if (edit) {
            // The edit is made on a copy, so the loaded settings object keeps its values for
            // whoever loads it next.
            auto settings = std::make_shared<AppSettings>(*engine::Resources::Load<AppSettings>("AppSettings"));
            edit(*settings);
            profile->appSettings = settings;
        }
        // The services as the scene's builder makes them: each handed the others it uses.
        auto* sound = engine::GameObject::Create("AudioController")->AddComponent<AudioController>();
        sound->profile = profile;
        auto* feedback = engine::GameObject::Create("UIFeedback")->AddComponent<UIFeedback>();
        feedback->audio = sound;
        feedback->profile = profile;
        // The step comes last because it starts the components, and by then each must hold its
        // profile and audio pointers.
        runtime->Step(1);
        return profile;
    }
    // Returns the clip names in playing order and empties the record, so each call reports just
    // what was played since the one before. Volume and loop are not in the result; tests that need
    // them read the plays directly.
    std::vector<std::string> Played() {
        std::vector<std::string> names;
        for (const auto& p : audio.Plays()) names.push_back(p.clip);
        audio.ClearPlays();
        return names;
    }
    // Drains the record in the same way as Played, so a second call right after the first returns
    // nothing.
    std::vector<Call> Vibrations() {
        std::vector<Call> calls = vibrator.Calls();
        vibrator.ClearCalls();
        return calls;
    }
};

using Names = std::vector<std::string>;

}  // namespace

// ---------------------------------------------------------------- effects

TEST(AudioEffects, EachCallPlaysItsClipOnce) {
    AudioRun run;
    run.StartProfile();
    AudioController* a = AudioController::Instance();
    UIFeedback* f = UIFeedback::Instance();
    // The six calls are checked as one list, which pins their order as well as the clip each of
    // them plays.
    f->PlayButtonPressEffect();
    f->PlayBlockShapePickEffect();
    f->PlayBlockShapePlaceEffect();
    f->PlayBlockShapeResetEffect();
    a->PlayClip(a->addGemsSound);
    a->PlayClip(a->addScoreSoundChord);
    EXPECT_EQ(run.Played(), (Names{"sfx-button", "sfx-pick", "sfx-place", "sfx-reset", "sfx-gem", "sfx-score-chord"}));

    // Without a volume argument the low variant plays at 0.1; the second call shows that a given
    // volume replaces that default.
    a->PlayClipLow(a->addGemsSoundChord);
    a->PlayClipLow(a->addGemsSoundChord, 0.5f);
    // Asserted rather than expected, because the lines below index both entries.
    ASSERT_EQ(run.audio.Plays().size(), 2u);
    EXPECT_FLOAT_EQ(run.audio.Plays()[0].volume, 0.1f);
    EXPECT_FLOAT_EQ(run.audio.Plays()[1].volume, 0.5f);
    EXPECT_EQ(run.audio.Plays()[0].clip, "sfx-gem-chord");
}

TEST(AudioEffects, LineBreakSoundByCount) {
    AudioRun run;
    run.StartProfile();
    // Only 1, 2 and 3 have a clip of their own. Every other count tried here ends at the fourth
    // clip, including 0 and -1, so a count out of range still makes a sound.
    const std::pair<int, const char*> cases[] = {{1, "sfx-line-1"}, {2, "sfx-line-2"}, {3, "sfx-line-3"}, {4, "sfx-line-4"},
                                                 {0, "sfx-line-4"}, {5, "sfx-line-4"}, {-1, "sfx-line-4"}, {12, "sfx-line-4"}};
    for (auto [lines, clip] : cases) {
        AudioController::Instance()->PlayLineBreakSound(lines);
        EXPECT_EQ(run.Played(), Names{clip}) << lines << " lines";
    }
}

TEST(AudioEffects, SoundOffSilencesEveryEffectButNotTheMusic) {
    AudioRun run;
    // The stored number is inverted: 1 means off. It is written before StartProfile because the
    // switch is read there.
    engine::Prefs::SetInt("isSoundEnabled", 1);  // stored off
    ProfileManager* p = run.StartProfile();
    auto* music = engine::GameObject::Create("Music")->AddComponent<BackgroundMusic>();
    music->profile = p;  // its builder hands it the profile
    music->BGMusicMain = engine::Assets::Sound("music-calm");
    // The music begins one second in, so 1.1 s is just past its start.
    run.runtime->Advance(1.1);
    EXPECT_EQ(run.Played(), Names{"music-calm"});

    AudioController* a = AudioController::Instance();
    a->PlayButtonClickSound();
    a->PlayLineBreakSound(2);
    a->PlayClip(a->addGemsSound);
    a->PlayClipLow(a->addGemsSoundChord);
    UIFeedback::Instance()->PlayBlockShapePlaceEffect();
    // The music's own play was drained by the check above, so an entry here could only come from
    // one of the five effect calls.
    EXPECT_EQ(run.Played(), Names{});
    EXPECT_TRUE(music->IsPlaying());

    // The same click is heard once the switch is on again, which shows that the switch caused the
    // silence and not a missing clip.
    p->ToggleSoundStatus();
    a->PlayButtonClickSound();
    EXPECT_EQ(run.Played(), Names{"sfx-button"});
}

// ---------------------------------------------------------------- music

TEST(Music, StartsASecondInLoopedAndFollowsTheSwitch) {
    AudioRun run;
    ProfileManager* p = run.StartProfile();
    auto* music = engine::GameObject::Create("Music")->AddComponent<BackgroundMusic>();
    music->profile = p;  // its builder hands it the profile
    music->BGMusicMain = engine::Assets::Sound("music-calm");
    // The two waits bracket the one-second delay: still silent at 0.9 s, playing at 1.1 s.
    run.runtime->Advance(0.9);
    EXPECT_FALSE(music->IsPlaying());
    run.runtime->Advance(0.2);
    ASSERT_TRUE(music->IsPlaying());
    ASSERT_EQ(run.audio.Plays().size(), 1u);
    EXPECT_TRUE(run.audio.Plays()[0].loop);
    // Cleared so that the later check for no plays covers the switching alone and not the first
    // start.
    run.audio.ClearPlays();

    p->SetMusicStatus(false);
    EXPECT_FALSE(music->IsPlaying());
    music->ResumeBGMusic();  // a resume from elsewhere does not override the switch
    EXPECT_FALSE(music->IsPlaying());
    p->SetMusicStatus(true);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(run.Played(), Names{});  // resumed where it was, not started again

    // With the switch on, a pause and a resume work by themselves, unlike the resume above that
    // the switch held back.
    music->PauseBGMusic();
    EXPECT_FALSE(music->IsPlaying());
    music->ResumeBGMusic();
    EXPECT_TRUE(music->IsPlaying());
}

TEST(Music, OffAtStartThenSwitchedOnPlaysTheChannel) {
    AudioRun run;
    engine::Prefs::SetInt("isMusicEnabled", 1);
    ProfileManager* p = run.StartProfile();
    engine::GameObject* go = engine::GameObject::Create("Music");
    // The track is set on the audio source and BGMusicMain is left unset, so the component has to
    // use the channel it finds on its own object. The source is added first so that it is there to
    // be found.
    auto* channel = go->AddComponent<engine::AudioSource>();
    channel->clip = engine::Assets::Sound("music-calm");  // the channel's own settings
    channel->loop = true;
    auto* music = go->AddComponent<BackgroundMusic>();
    music->profile = p;
    // Twice the start delay, so the silence comes from the switch and not from looking too early.
    run.runtime->Advance(2.0);
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_EQ(run.Played(), Names{});

    p->ToggleMusicStatus();
    EXPECT_TRUE(music->IsPlaying());
    // Here switching on does record a play, because the track had never started; in the test above
    // it was only resumed.
    EXPECT_EQ(run.Played(), Names{"music-calm"});
}

TEST(Music, TheMainSceneCarriesTheManagersAndItsTrack) {
    tessel::app::Host host(tessel::app::HostOptions{.seed = 1});
    ASSERT_TRUE(host.ok()) << host.error();
    host.runtime().Advance(1.2);
    // A cast to a reference throws when the type does not match, so a host with another audio
    // backend fails the test here instead of reading a wrong object.
    auto& audio = dynamic_cast<engine::NullAudio&>(host.runtime().audio());
    bool music = false;
    // Clip and loop must hold for the same entry; its place in the list does not matter, since
    // start-up may play other sounds.
    for (const auto& p : audio.Plays()) music |= p.clip == "music-calm" && p.loop;
    EXPECT_TRUE(music);
    ASSERT_TRUE(AudioController::Existing());
    EXPECT_TRUE(AudioController::Existing()->lineBreakSound4);
    EXPECT_TRUE(UIFeedback::Existing());
}

// ---------------------------------------------------------------- haptics

TEST(Haptics, ApiLevelFromTheOperatingSystemText) {
    // The level is read from the three characters after the dash: "28 " gives 28 and " 34" gives
    // 34. The result is -1 whenever no whole number is found there, so "2x" is refused and not cut
    // down to 2.
    const std::pair<const char*, int> cases[] = {
        {"Android OS 9 / API-28 (PPR1.180610.011/G960FXXU2CRLI)", 28},
        {"Android OS 7.1.1 / API-25 (NMF26X/4178)", 25},
        {"Android OS 14 / API-34 (UP1A.231005.007)", 34},
        {"Android OS 14 / API- 34 (x)", 34},  // white space inside the three characters
        {"Android OS 10 / API-29", 29},       // the level ends the text
        {"Android OS 12", -1},                 // no dash
        {"Android OS 12 / Build-ABC", -1},     // a dash that closes no "API"
        {"Android OS 8 / API-2x", -1},         // not a number
        {"Android OS 8 / API-", -1},
        {"Linux 6.1.0-18-amd64", -1},          // a kernel version is no API level
        {"Headless", -1},
        {"", -1},
    };
    for (auto [text, level] : cases) EXPECT_EQ(HapticFeedbackGenerator::ParseApiLevel(text), level) << text;
}

TEST(Haptics, PatternsAndCallsByApiLevel) {
    const std::vector<int64_t> none;
    struct Case {
        FeedbackType type;
        std::vector<int64_t> timings;
        std::vector<int> amplitudes;
    } patterns[] = {
        {FeedbackType::LightImpact, {0, 20}, {0, 40}},
        {FeedbackType::MediumImpact, {0, 40}, {0, 120}},
        {FeedbackType::HeavyImpact, {0, 80}, {0, 255}},
        {FeedbackType::Success, {0, 20, 20, 80}, {0, 40, 0, 255}},
        {FeedbackType::Warning, {0, 80, 20, 40}, {0, 255, 0, 120}},
        {FeedbackType::Failure, {0, 40, 20, 40, 20, 80, 20, 20}, {0, 120, 0, 120, 0, 255, 0, 40}},
    };
    // Two Android levels with amplitude support, and a desktop text that has no level at all. The
    // desktop must still get the full calls, unlike an Android text whose level cannot be read.
    for (const char* os : {"Android OS 9 / API-28 (PPR1)", "Android OS 8 / API-26 (O)", "Linux 6.1.0-18-amd64"}) {
        SCOPED_TRACE(os);
        AudioRun run(os);
        // Called again for each run, after the new platform text is in place, because the
        // generator is static and would otherwise keep what it learned from the run before.
        HapticFeedbackGenerator::InitHapticFeedbackGenerator();
        EXPECT_TRUE(HapticFeedbackGenerator::HapticsSupported());
        for (const Case& c : patterns) {
            HapticFeedbackGenerator::Haptic(c.type);
            auto calls = run.Vibrations();
            ASSERT_EQ(calls.size(), 1u);
            EXPECT_EQ(calls[0].kind, Call::Kind::Waveform);
            EXPECT_EQ(calls[0].timings, c.timings);
            EXPECT_EQ(calls[0].amplitudes, c.amplitudes);
            // A repeat of -1 plays the waveform once; an index of 0 or more would loop it from
            // there.
            EXPECT_EQ(calls[0].repeat, -1);
        }
        // Selection is kept out of the table because it is a single pulse, made with the one-shot
        // call and not with a waveform.
        HapticFeedbackGenerator::Haptic(FeedbackType::Selection);
        auto calls = run.Vibrations();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].kind, Call::Kind::OneShot);
        EXPECT_EQ(calls[0].milliseconds, 20);
        EXPECT_EQ(calls[0].amplitude, 40);
        // A number outside the handled types makes no call at all and does not fall back to some
        // default pulse.
        HapticFeedbackGenerator::Haptic(static_cast<FeedbackType>(7));
        EXPECT_TRUE(run.Vibrations().empty());
    }
}

// Amplitudes came to Android with level 26, so 25 is the last level on the old path. The light
// waveform is sent with its timings only, and the one-shot gets the default amplitude in place of
// 40.
TEST(Haptics, Level25UsesTheLegacyCallsWithoutAmplitudes) {
    AudioRun run("Android OS 7.1.1 / API-25 (NMF26X)");
    HapticFeedbackGenerator::InitHapticFeedbackGenerator();
    EXPECT_EQ(HapticFeedbackGenerator::SdkVersion(), 25);
    HapticFeedbackGenerator::Haptic(FeedbackType::LightImpact);
    HapticFeedbackGenerator::Haptic(FeedbackType::Selection);
    HapticFeedbackGenerator::AndroidCancelVibrations();
    // All three calls are drained together, so the indexes below also check that they arrive in
    // the order they were made.
    auto calls = run.Vibrations();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].kind, Call::Kind::Waveform);
    EXPECT_EQ(calls[0].timings, (std::vector<int64_t>{0, 20}));
    EXPECT_TRUE(calls[0].amplitudes.empty());
    EXPECT_EQ(calls[1].kind, Call::Kind::OneShot);
    EXPECT_EQ(calls[1].milliseconds, 20);
    EXPECT_EQ(calls[1].amplitude, engine::IVibrator::kDefaultAmplitude);
    EXPECT_EQ(calls[2].kind, Call::Kind::Cancel);
}

// The text names Android but yields no level, so haptics count as unsupported. Direct vibrate and
// cancel calls are held back as well, not just the ready-made patterns.
TEST(Haptics, AnAndroidTextWithoutALevelMakesNoCalls) {
    AudioRun run("Android OS 12 / Build-ABC");
    HapticFeedbackGenerator::InitHapticFeedbackGenerator();
    EXPECT_FALSE(HapticFeedbackGenerator::HapticsSupported());
    HapticFeedbackGenerator::Haptic(FeedbackType::HeavyImpact);
    HapticFeedbackGenerator::AndroidVibrate(50, 100);
    HapticFeedbackGenerator::AndroidCancelVibrations();
    EXPECT_TRUE(run.Vibrations().empty());
}

// Each block has its own run, so the first runtime and its components are gone before the second
// is built.
TEST(Haptics, PulsesFollowTheVibrationSwitchAndTheSettings) {
    {
        AudioRun run;
        ProfileManager* p = run.StartProfile();
        UIFeedback* f = UIFeedback::Instance();
        f->PlayHapticLight();
        f->PlayHapticMedium();
        f->PlayHapticHeavy();
        auto calls = run.Vibrations();
        ASSERT_EQ(calls.size(), 3u);
        // The third call is the heavy one: its wait at 0 and its pulse at 255 show that the pulses
        // arrive in calling order.
        EXPECT_EQ(calls[2].amplitudes, (std::vector<int>{0, 255}));
        f->PlayButtonPressEffect();  // a press sounds, it does not vibrate
        EXPECT_TRUE(run.Vibrations().empty());

        // Switched while running, and it takes effect on the very next pulse without another step
        // of the runtime.
        p->SetVibrationStatus(false);
        f->PlayHapticHeavy();
        EXPECT_TRUE(run.Vibrations().empty());
    }
    {
        SCOPED_TRACE("vibrations disabled in the settings");
        AudioRun run;
        // The player's own switch is left alone here; turning vibrations off in the settings is
        // enough to stop the pulse.
        run.StartProfile([](AppSettings& s) { s.enableVibrations = false; });
        UIFeedback::Instance()->PlayHapticHeavy();
        EXPECT_TRUE(run.Vibrations().empty());
    }
}

TEST(Haptics, DesktopVibratorRecordsWithoutAController) {
    engine::sdl::SdlVibrator v;  // the test environment has no game controller
    v.OneShot(20, 40);
    v.Waveform({0, 20, 20, 80}, {0, 40, 0, 255}, -1);
    v.Cancel();
    // Calls are recorded even though there is no device to play them.
    ASSERT_EQ(v.Calls().size(), 3u);
    EXPECT_EQ(v.Calls()[1].kind, Call::Kind::Waveform);
    EXPECT_FALSE(v.HasAmplitudeControl());

    // Amplitudes run from 0 to 255 and motor strength fills 16 bits, so the ends must map to 0 and
    // 0xFFFF. The default amplitude is a marker and not a strength, so it only has to give
    // something above zero.
    EXPECT_EQ(engine::sdl::SdlVibrator::MotorStrength(255), 0xFFFF);
    EXPECT_EQ(engine::sdl::SdlVibrator::MotorStrength(0), 0);
    EXPECT_GT(engine::sdl::SdlVibrator::MotorStrength(engine::IVibrator::kDefaultAmplitude), 0);
    int64_t start = 0, length = 0;
    int amplitude = 0;
    // A waveform is reduced to one rumble: it starts after the leading wait, lasts to the end of
    // the last pulse with the pauses counted in, and takes the strongest amplitude. Here that is
    // 20 + 20 + 80 = 120 ms at 255.
    ASSERT_TRUE(engine::sdl::SdlVibrator::CollapseWaveform({0, 20, 20, 80}, {0, 40, 0, 255}, start, length, amplitude));
    EXPECT_EQ(start, 0);
    EXPECT_EQ(length, 120);
    EXPECT_EQ(amplitude, 255);
    // Without amplitudes the pulse takes the default one, and the leading wait of 10 becomes the
    // start instead of adding to the length.
    ASSERT_TRUE(engine::sdl::SdlVibrator::CollapseWaveform({10, 30}, {}, start, length, amplitude));
    EXPECT_EQ(start, 10);
    EXPECT_EQ(length, 30);
    EXPECT_EQ(amplitude, engine::IVibrator::kDefaultAmplitude);
    // With every amplitude at zero there is nothing to play, so the answer is false.
    EXPECT_FALSE(engine::sdl::SdlVibrator::CollapseWaveform({0, 20}, {0, 0}, start, length, amplitude));
}

TEST(Haptics, DriveReportsTheCallsMade) {
    tessel::app::Host host(tessel::app::HostOptions{.seed = 1});
    ASSERT_TRUE(host.ok()) << host.error();
    // Gives the scene time to start before UIFeedback is used.
    host.runtime().Advance(0.2);
    tessel::app::Drive drive(host.runtime());
    UIFeedback::Instance()->PlayHapticMedium();
    auto reply = nlohmann::json::parse(drive.HandleLine(R"({"cmd":"haptics"})"));
    ASSERT_EQ(reply["haptics"].size(), 1u);
    EXPECT_EQ(reply["haptics"][0]["call"], "waveform");
    EXPECT_EQ(reply["haptics"][0]["timings"], nlohmann::json::array({0, 40}));
    EXPECT_EQ(reply["haptics"][0]["amplitudes"], nlohmann::json::array({0, 120}));
    // Asking for the calls also clears them, so the same command sent again reports none.
    EXPECT_EQ(nlohmann::json::parse(drive.HandleLine(R"({"cmd":"haptics"})"))["haptics"].size(), 0u);
}
