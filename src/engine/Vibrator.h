#pragma once
// The device's vibration motor, as the game sees it. Android's vibrator service, a desktop
// game controller's rumble and the headless recorder all sit behind this one interface.
#include <cstdint>
#include <vector>

namespace engine {

class IVibrator {
public:
    /// Amplitude meaning "the motor's own default strength" (also what a motor without
    /// amplitude control always uses).
    static constexpr int kDefaultAmplitude = -1;

    virtual ~IVibrator() = default;
    /// Vibrates once for `milliseconds` at `amplitude` (1..255, or kDefaultAmplitude).
    virtual void OneShot(int64_t milliseconds, int amplitude) = 0;
    /// Plays a waveform: `timings` alternate off and on phases in milliseconds, starting with
    /// an off phase; `amplitudes` (0..255, 0 = silence) go with them one to one, or are empty
    /// for "on phases at the default strength". `repeat` is the index to loop from, -1 for once.
    virtual void Waveform(const std::vector<int64_t>& timings, const std::vector<int>& amplitudes, int repeat) = 0;
    /// Stops whatever vibration is running.
    virtual void Cancel() = 0;
    /// True when the motor can vary its strength.
    virtual bool HasAmplitudeControl() = 0;
};

}  // namespace engine
