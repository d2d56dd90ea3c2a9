#pragma once
// Vibration pulses with fixed lengths, strengths and patterns per kind of feedback, sent to
// the device's vibrator. On Android the API level (read from the operating-system text)
// decides between the amplitude-aware effects (level 26 and up) and the legacy calls; other
// platforms (a desktop game controller, the headless recorder) get the amplitude-aware calls.
#include <cstdint>
#include <string>
#include <vector>

#include "profile/FeedbackType.h"

namespace engine {
class IVibrator;
}

namespace Tessel::HapticFeedback {

class HapticFeedbackGenerator {
public:
    static constexpr int64_t Duration_ImpactLight = 20;
    static constexpr int Amplitude_ImpactLight = 40;
    static constexpr int64_t Duration_MediumImpact = 40;
    static constexpr int Amplitude_MediumImpact = 120;
    static constexpr int64_t Duration_HeavyImpact = 80;
    static constexpr int Amplitude_HeavyImpact = 255;
    /// First API level with amplitude-aware vibration effects.
    static constexpr int kEffectsApiLevel = 26;

    /// Off/on timings (ms) and amplitudes of each pattern.
    static const std::vector<int64_t> LightPatternTimings, MediumPatternTimings, HeavyPatternTimings,
        SuccessPatternTimings, WarningPatternTimings, FailurePatternTimings;
    static const std::vector<int> LightPatternAmplitudes, MediumPatternAmplitudes, HeavyPatternAmplitudes,
        SuccessPatternAmplitudes, WarningPatternAmplitudes, FailurePatternAmplitudes;

    /// Reads the platform's operating-system text: on Android its API level, which decides the
    /// calls (no level found: haptics unsupported); elsewhere haptics go to the platform's
    /// vibrator with amplitudes. Called each time the profile becomes active.
    static void InitHapticFeedbackGenerator();
    /// Vibrates for `type` (does nothing while unsupported). The flag is kept for callers and unused.
    static void Haptic(FeedbackType type, bool defaultToRegularVibrate = false);

    /// One shot at the motor's default strength.
    static void AndroidVibrate(int64_t milliseconds);
    /// One shot at `amplitude`; below level 26 the legacy call without amplitude.
    static void AndroidVibrate(int64_t milliseconds, int amplitude);
    /// A pattern at the default strength; `repeat` -1 plays it once.
    static void AndroidVibrate(const std::vector<int64_t>& pattern, int repeat);
    /// A pattern with amplitudes; below level 26 the legacy pattern call without them.
    static void AndroidVibrate(const std::vector<int64_t>& pattern, const std::vector<int>& amplitudes, int repeat);
    /// Stops any running vibration.
    static void AndroidCancelVibrations();
    /// Whether vibration calls are made at all.
    static bool HapticsSupported();
    /// The API level read at initialisation; -1 when none (not Android, or not initialised).
    static int SdkVersion();

    /// The API level in an Android operating-system text such as "Android OS 9 / API-28
    /// (PPR1/...)": the number of up to three characters after the first "-", which must close
    /// "API". -1 when the text carries no such level (not Android, or the marker is missing or
    /// not a number), so that no level is ever read from a wrong number.
    static int ParseApiLevel(const std::string& operatingSystem);
    /// True for an Android operating-system text.
    static bool IsAndroid(const std::string& operatingSystem);

private:
    static void EnsureInitialised();
    static bool UsesEffects();
    static engine::IVibrator* Vibrator();
};

}  // namespace Tessel::HapticFeedback
