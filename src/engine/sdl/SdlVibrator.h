#pragma once
// Desktop vibration: rumbles the first connected game controller. With no controller (or
// one without rumble motors) the calls are recorded instead, as the headless vibrator does.
#include "engine/NullVibrator.h"

struct _SDL_GameController;

namespace engine::sdl {

class SdlVibrator : public NullVibrator {
public:
    /// Starts SDL's game controller support (a failure leaves a recorder; one line on stderr).
    SdlVibrator();
    ~SdlVibrator() override;
    SdlVibrator(const SdlVibrator&) = delete;
    SdlVibrator& operator=(const SdlVibrator&) = delete;

    /// Rumbles both motors at the amplitude for the duration; records when there is no controller.
    void OneShot(int64_t milliseconds, int amplitude) override;
    /// A controller cannot play a waveform, so it rumbles from the first on phase to the end
    /// of the last one at the pattern's strongest amplitude; records when there is no controller.
    void Waveform(const std::vector<int64_t>& timings, const std::vector<int>& amplitudes, int repeat) override;
    /// Stops the rumble; records when there is no controller.
    void Cancel() override;
    /// True while a controller with rumble motors is connected.
    bool HasAmplitudeControl() override;

    /// Motor strength (0..0xFFFF) for an amplitude of 1..255, or the default strength.
    static uint16_t MotorStrength(int amplitude);
    /// Where a waveform's rumble starts and how long it lasts, in milliseconds, and its
    /// strongest amplitude; false when the pattern has no audible on phase.
    static bool CollapseWaveform(const std::vector<int64_t>& timings, const std::vector<int>& amplitudes,
                                 int64_t& startMs, int64_t& lengthMs, int& amplitude);

private:
    /// The open controller, opening the first one found when none is (or it was unplugged).
    _SDL_GameController* Controller();
    bool Rumble(int64_t milliseconds, int amplitude);

    _SDL_GameController* controller_ = nullptr;
    bool started_ = false;
};

}  // namespace engine::sdl
