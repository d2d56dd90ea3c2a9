#pragma once
// The wall clock the game reads for "now", in local time. Tests and the drive protocol swap
// in a fake "now" for the whole game: it is set once, then runs on with the engine's clock
// (so stepping frames moves it too) and can be stepped forward or back at will, as a phone
// left in a drawer or a clock turned back would. A new Runtime goes back to the real clock.
#include "engine/DateTime.h"

namespace engine {

class Clock {
public:
    /// The current local date and time (the fake one while it is set).
    static DateTime Now();
    /// From now on "now" is `moment`, running on with the engine's clock.
    static void SetNow(DateTime moment);
    /// Moves the fake "now" by `seconds` (negative turns it back); starts the fake from the real now.
    static void Advance(double seconds);
    /// Back to the system clock.
    static void UseSystemClock();
    /// True while a fake "now" is in use.
    static bool IsFake();
    /// The system's local date and time, whatever the fake says.
    static DateTime SystemNow();
};

}  // namespace engine
