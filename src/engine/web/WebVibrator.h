#pragma once
// Vibration through the browser's vibration call (phones with Chrome or Firefox; elsewhere
// the call does nothing). Every call is also recorded, as the headless vibrator does.
#include "engine/NullVibrator.h"

namespace engine::web {

class WebVibrator : public NullVibrator {
public:
    WebVibrator() : NullVibrator(false) {}
    /// navigator.vibrate(milliseconds); the browser has no strength control.
    void OneShot(int64_t milliseconds, int amplitude) override;
    /// The waveform as the browser's on/off pattern: its leading off phase is dropped (the
    /// browser's pattern starts with an on phase), a silent on phase counts as off, and a
    /// repeating pattern plays once (the browser cannot loop one).
    void Waveform(const std::vector<int64_t>& timings, const std::vector<int>& amplitudes, int repeat) override;
    /// navigator.vibrate(0).
    void Cancel() override;
    bool HasAmplitudeControl() override { return false; }

    /// The browser's pattern (on, off, on, ... milliseconds) for a waveform.
    static std::vector<int64_t> BrowserPattern(const std::vector<int64_t>& timings, const std::vector<int>& amplitudes);
};

}  // namespace engine::web
