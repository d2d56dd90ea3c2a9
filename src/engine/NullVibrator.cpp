/*
 * Turns each vibrator request into a Call record that fills in the fields its kind uses, and
 * passes it to Record, which keeps a bounded history.
 */
#include "engine/NullVibrator.h"

namespace engine {

const char* NullVibrator::Call::KindName() const {
    switch (kind) {
        case Kind::OneShot: return "oneShot";
        case Kind::Waveform: return "waveform";
        case Kind::Cancel: return "cancel";
    }
    // Reached only when `kind` holds a value outside the enumerators.
    return "unknown";
}

void NullVibrator::OneShot(int64_t milliseconds, int amplitude) {
    Call c;
    c.kind = Call::Kind::OneShot;
    c.milliseconds = milliseconds;
    c.amplitude = amplitude;
    Record(std::move(c));
}

void NullVibrator::Waveform(const std::vector<int64_t>& timings, const std::vector<int>& amplitudes, int repeat) {
    Call c;
    c.kind = Call::Kind::Waveform;
    c.timings = timings;
    c.amplitudes = amplitudes;
    c.repeat = repeat;
    Record(std::move(c));
}

void NullVibrator::Cancel() {
    Call c;
    c.kind = Call::Kind::Cancel;
    Record(std::move(c));
}

void NullVibrator::Record(Call c) {
    // Makes room before adding, so the history never exceeds kKeptCalls; the oldest call goes
    // first.
    if (calls_.size() >= kKeptCalls) calls_.erase(calls_.begin());
    calls_.push_back(std::move(c));
}

}  // namespace engine
