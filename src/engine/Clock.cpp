/*
 * Serves local time from the system clock or from a fake moment anchored to the engine's unscaled
 * time.
 */
#include "engine/Clock.h"

#include <chrono>

#include "engine/Statics.h"
#include "engine/Time.h"

namespace engine {

namespace {

constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

struct Fake {
    bool on = false;
    int64_t ticks = 0;         ///< the fake "now" at engineSeconds
    double engineSeconds = 0;  ///< Time::unscaledTimeAsDouble when it was last set
};

Static<Fake>& FakeNow() {
    static Static<Fake> fake;
    return fake;
}

}  // namespace

DateTime Clock::SystemNow() {
    using namespace std::chrono;
    // Microseconds times 10 give 100-nanosecond ticks, moved from the 1970 origin to that of
    // DateTime.
    const int64_t utc = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count() * 10 + kUnixEpochTicks;
    return DateTime{utc + LocalOffsetTicksAtUtc(utc)};
}

DateTime Clock::Now() {
    const Fake& f = FakeNow().get();
    if (!f.on) return SystemNow();
    // A fake set at engine second 5 and read at second 8 is three seconds later.
    return DateTime{f.ticks}.AddSeconds(Time::unscaledTimeAsDouble - f.engineSeconds);
}

void Clock::SetNow(DateTime moment) { FakeNow() = Fake{true, moment.ticks, Time::unscaledTimeAsDouble}; }

// Now() is read before the anchor is replaced, so time already run is kept.
void Clock::Advance(double seconds) { SetNow(Now().AddSeconds(seconds)); }

void Clock::UseSystemClock() { FakeNow() = Fake{}; }

bool Clock::IsFake() { return FakeNow().get().on; }

}  // namespace engine
