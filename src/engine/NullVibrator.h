#pragma once
// A vibrator with no motor: it records every call, for headless runs, tests and the drive
// protocol, and for desktops without a game controller.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/Vibrator.h"

namespace engine {

class NullVibrator : public IVibrator {
public:
    /// One call made on the vibrator.
    struct Call {
        enum class Kind { OneShot, Waveform, Cancel };
        Kind kind = Kind::OneShot;
        int64_t milliseconds = 0;      ///< one shot: its length
        int amplitude = 0;             ///< one shot: its strength
        std::vector<int64_t> timings;  ///< waveform: off/on phases
        std::vector<int> amplitudes;   ///< waveform: strengths (empty: default strength)
        int repeat = -1;               ///< waveform: loop index, -1 for once

        /// "oneShot", "waveform" or "cancel".
        const char* KindName() const;
    };

    /// Calls kept at the most: a long run with nobody reading them (a desktop without a
    /// controller, a headless soak) keeps only the latest instead of growing without end.
    static constexpr size_t kKeptCalls = 256;

    /// `amplitudeControl` is what HasAmplitudeControl answers.
    explicit NullVibrator(bool amplitudeControl = true) : amplitudeControl_(amplitudeControl) {}

    /// Records a one shot.
    void OneShot(int64_t milliseconds, int amplitude) override;
    /// Records a waveform.
    void Waveform(const std::vector<int64_t>& timings, const std::vector<int>& amplitudes, int repeat) override;
    /// Records a cancel.
    void Cancel() override;
    /// The value given at construction.
    bool HasAmplitudeControl() override { return amplitudeControl_; }

    /// The calls since the last ClearCalls (the latest kKeptCalls of them), oldest first.
    const std::vector<Call>& Calls() const { return calls_; }
    /// Forgets the recorded calls.
    void ClearCalls() { calls_.clear(); }

private:
    void Record(Call c);
    std::vector<Call> calls_;
    bool amplitudeControl_;
};

}  // namespace engine
