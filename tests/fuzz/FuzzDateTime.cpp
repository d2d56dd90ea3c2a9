// Any text as a stored date-time ("firstOpenDate", "lastAccessedDate", "lastPauseTime",
// "lastRewardCollectionDate") or as a calendar date: reading never crashes, an accepted value
// lies within the calendar, and what it writes back reads as the same moment.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <string>

#include "engine/DateTime.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // One zone for every run: a moment in a daylight-saving fold has two local readings, which
    // would make the round trip depend on the machine's zone.
    setenv("TZ", "UTC", 1);
    tzset();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    using engine::DateTime;
    if (auto stored = engine::ParseStoredDateTime(text)) {
        if (stored->ticks < 0 || stored->ticks > DateTime::kMaxTicks) std::abort();
        auto again = engine::ParseStoredDateTime(stored->ToStoredString());
        if (!again || !(*again == *stored)) std::abort();
        (void)stored->Year(), (void)stored->DayOfYear(), (void)stored->AddSeconds(1e12);
    }
    if (auto civil = DateTime::ParseIso(text)) {
        if (civil->ticks < 0 || civil->ticks > DateTime::kMaxTicks) std::abort();
        auto again = DateTime::ParseIso(civil->ToIso());
        if (!again || !(*again == *civil)) std::abort();
    }
    return 0;
}
