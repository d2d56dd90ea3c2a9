/*
 * Turns a kind of feedback into timed pulses for the running platform's vibrator. The
 * operating-system text is parsed into a few shared flags, by a direct call to
 * InitHapticFeedbackGenerator or by the first request that needs them. Haptic picks a pattern and
 * hands it to an AndroidVibrate overload; these fetch the device through Vibrator(), do nothing
 * when it gives null, and leave out the amplitudes where UsesEffects() is false.
 */
#include "profile/HapticFeedbackGenerator.h"

#include <cctype>

#include "engine/Runtime.h"
#include "engine/Statics.h"
#include "engine/Vibrator.h"

namespace Tessel::HapticFeedback {

namespace {

// Read once per run (each run resets them): whether calls are made, the Android API level,
// and whether the platform is Android at all.
engine::Static<bool> isHapticSupported{false};
// -1 means that no level was read.
engine::Static<int> _sdkVersion{-1};
engine::Static<bool> isAndroid{false};
// Tells real values from the defaults above; it is set last, once the other three are filled in.
engine::Static<bool> initialised{false};

bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

}  // namespace

// Timings alternate between waiting and vibrating, beginning with a wait of 0 ms. The amplitude at
// the same index belongs to each timing, so waits carry 0 and the two lists of a pattern must keep
// the same length.
const std::vector<int64_t> HapticFeedbackGenerator::LightPatternTimings{0, 20};
const std::vector<int> HapticFeedbackGenerator::LightPatternAmplitudes{0, 40};
const std::vector<int64_t> HapticFeedbackGenerator::MediumPatternTimings{0, 40};
const std::vector<int> HapticFeedbackGenerator::MediumPatternAmplitudes{0, 120};
const std::vector<int64_t> HapticFeedbackGenerator::HeavyPatternTimings{0, 80};
const std::vector<int> HapticFeedbackGenerator::HeavyPatternAmplitudes{0, 255};
// A light pulse of 20 ms at 40, a 20 ms gap, then a heavy one of 80 ms at 255: 120 ms in all.
const std::vector<int64_t> HapticFeedbackGenerator::SuccessPatternTimings{0, 20, 20, 80};
const std::vector<int> HapticFeedbackGenerator::SuccessPatternAmplitudes{0, 40, 0, 255};
const std::vector<int64_t> HapticFeedbackGenerator::WarningPatternTimings{0, 80, 20, 40};
const std::vector<int> HapticFeedbackGenerator::WarningPatternAmplitudes{0, 255, 0, 120};
// Four pulses with 20 ms gaps: 40 ms at 120 twice, 80 ms at 255, then 20 ms at 40, together 240
// ms.
const std::vector<int64_t> HapticFeedbackGenerator::FailurePatternTimings{0, 40, 20, 40, 20, 80, 20, 20};
const std::vector<int> HapticFeedbackGenerator::FailurePatternAmplitudes{0, 120, 0, 120, 0, 255, 0, 40};

bool HapticFeedbackGenerator::IsAndroid(const std::string& operatingSystem) {
    // Searching backwards from position 0 can match only at the very start, so "Android" later in
    // the text does not count.
    return operatingSystem.rfind("Android", 0) == 0;
}

int HapticFeedbackGenerator::ParseApiLevel(const std::string& operatingSystem) {
    if (!IsAndroid(operatingSystem)) return -1;
    const size_t dash = operatingSystem.find('-');
    // The level is the number right after the first "-", which on Android closes "API". A
    // dash anywhere else (a build tag, a kernel version) carries no level.
    if (dash == std::string::npos || dash < 3 || operatingSystem.compare(dash - 3, 3, "API") != 0) return -1;
    // From "API-28 (" this takes "28 ", which the trim below cuts to "28". A dash at the very end
    // gives an empty field and so -1.
    std::string field = operatingSystem.substr(dash + 1, 3);
    size_t b = 0, e = field.size();
    while (b < e && IsBlank(field[b])) ++b;
    while (e > b && IsBlank(field[e - 1])) --e;
    if (b == e) return -1;
    int level = 0;
    for (size_t i = b; i < e; ++i) {
        // One foreign character rejects the whole field: "2x" gives -1, not 2. Three digits at
        // most also keep the sum at 999 or less, far from overflow.
        if (!std::isdigit(static_cast<unsigned char>(field[i]))) return -1;
        level = level * 10 + (field[i] - '0');
    }
    // A level of 0 is turned into -1, so a returned level is at least 1.
    return level > 0 ? level : -1;
}

void HapticFeedbackGenerator::InitHapticFeedbackGenerator() {
    engine::Runtime* rt = engine::Runtime::Current();
    // Without a runtime the text is empty, which reads as not Android with no level, and the test
    // of rt below turns haptics off.
    const std::string os = rt ? rt->platform().OperatingSystem() : std::string();
    isAndroid = IsAndroid(os);
    _sdkVersion = ParseApiLevel(os);
    // An Android text without a readable level gives no calls at all rather than calls chosen
    // by a wrong number; other platforms have their own vibrator behind the same interface.
    isHapticSupported = rt && (isAndroid ? _sdkVersion.get() > 0 : true);
    initialised = true;
}

void HapticFeedbackGenerator::EnsureInitialised() {
    if (!initialised) InitHapticFeedbackGenerator();
}

bool HapticFeedbackGenerator::HapticsSupported() {
    EnsureInitialised();
    return isHapticSupported;
}

int HapticFeedbackGenerator::SdkVersion() { return _sdkVersion; }

// Does not initialise by itself: callers fetch Vibrator() first, which fills in the flags. On
// Android, level 25 gives false and 26 true; elsewhere the level is not looked at.
bool HapticFeedbackGenerator::UsesEffects() { return !isAndroid || _sdkVersion.get() >= kEffectsApiLevel; }

// Null covers both unsupported haptics and a missing runtime, so callers need a single test.
engine::IVibrator* HapticFeedbackGenerator::Vibrator() {
    if (!HapticsSupported()) return nullptr;
    engine::Runtime* rt = engine::Runtime::Current();
    return rt ? &rt->vibrator() : nullptr;
}

void HapticFeedbackGenerator::Haptic(FeedbackType type, bool defaultToRegularVibrate) {
    if (!HapticsSupported()) return;
    switch (type) {
        case FeedbackType::LightImpact: AndroidVibrate(LightPatternTimings, LightPatternAmplitudes, -1); break;
        case FeedbackType::MediumImpact: AndroidVibrate(MediumPatternTimings, MediumPatternAmplitudes, -1); break;
        case FeedbackType::HeavyImpact: AndroidVibrate(HeavyPatternTimings, HeavyPatternAmplitudes, -1); break;
        // The same 20 ms at 40 as a light impact, but sent as one shot instead of a pattern.
        case FeedbackType::Selection: AndroidVibrate(Duration_ImpactLight, Amplitude_ImpactLight); break;
        case FeedbackType::Success: AndroidVibrate(SuccessPatternTimings, SuccessPatternAmplitudes, -1); break;
        case FeedbackType::Warning: AndroidVibrate(WarningPatternTimings, WarningPatternAmplitudes, -1); break;
        case FeedbackType::Failure: AndroidVibrate(FailurePatternTimings, FailurePatternAmplitudes, -1); break;
        default: break;
    }
}

void HapticFeedbackGenerator::AndroidVibrate(int64_t milliseconds) {
    if (engine::IVibrator* v = Vibrator()) v->OneShot(milliseconds, engine::IVibrator::kDefaultAmplitude);
}

void HapticFeedbackGenerator::AndroidVibrate(int64_t milliseconds, int amplitude) {
    engine::IVibrator* v = Vibrator();
    if (!v) return;
    // Below the effects level the legacy vibrate(long) knows no amplitude.
    v->OneShot(milliseconds, UsesEffects() ? amplitude : engine::IVibrator::kDefaultAmplitude);
}

void HapticFeedbackGenerator::AndroidVibrate(const std::vector<int64_t>& pattern, int repeat) {
    // The empty list stands for no amplitudes, as in the legacy branch of the overload below.
    if (engine::IVibrator* v = Vibrator()) v->Waveform(pattern, {}, repeat);
}

void HapticFeedbackGenerator::AndroidVibrate(const std::vector<int64_t>& pattern, const std::vector<int>& amplitudes,
                                             int repeat) {
    engine::IVibrator* v = Vibrator();
    if (!v) return;
    // Below the effects level the legacy vibrate(pattern, repeat) takes the timings alone.
    if (UsesEffects())
        v->Waveform(pattern, amplitudes, repeat);
    else
        v->Waveform(pattern, {}, repeat);
}

void HapticFeedbackGenerator::AndroidCancelVibrations() {
    // Goes through the same support check as the pulses, so it does nothing where they do nothing.
    if (engine::IVibrator* v = Vibrator()) v->Cancel();
}

}  // namespace Tessel::HapticFeedback
