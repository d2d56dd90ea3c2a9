#pragma once
// Local dates and times as the preferences store keeps them: 100-nanosecond ticks since
// 0001-01-01 00:00:00 (proleptic Gregorian calendar). The stored form is the decimal text of a
// signed 64-bit number whose low 62 bits hold the moment in UTC and whose top bit marks it as
// local time, so a value written on a phone reads back as the same moment in the local zone.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A moment on the local wall clock.
struct DateTime {
    /// Ticks since 0001-01-01 00:00:00 local time.
    int64_t ticks = 0;

    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
    /// The last tick of 9999-12-31.
    static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

    /// The moment of a local calendar date and time; none when a field is out of range.
    static std::optional<DateTime> FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    /// Reads "YYYY-MM-DDTHH:MM:SS" (or just "YYYY-MM-DD"); none when it is not such a moment.
    static std::optional<DateTime> ParseIso(std::string_view text);
    /// "YYYY-MM-DDTHH:MM:SS".
    std::string ToIso() const;

    /// The calendar year (1 ... 9999).
    int Year() const;
    /// The month, 1 for January.
    int Month() const;
    /// The day of the month, from 1.
    int Day() const;
    /// 1 for 1 January, up to 366 on the last day of a leap year.
    int DayOfYear() const;
    /// Hours (0 ... 23), minutes and seconds of the time of day.
    int Hour() const { return static_cast<int>(ticks / (3600 * kTicksPerSecond) % 24); }
    int Minute() const { return static_cast<int>(ticks / (60 * kTicksPerSecond) % 60); }
    int Second() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }
    /// The same day at local midnight.
    DateTime Date() const { return DateTime{ticks - ticks % kTicksPerDay}; }
    /// This moment moved by `seconds`, kept within the calendar's range.
    DateTime AddSeconds(double seconds) const;
    /// Seconds from `earlier` to this moment (negative when `earlier` is later).
    double SecondsSince(DateTime earlier) const {
        return static_cast<double>(ticks - earlier.ticks) / static_cast<double>(kTicksPerSecond);
    }

    /// The 64-bit stored form: UTC ticks in the low 62 bits, the local marker in the top bit.
    int64_t ToBinary() const;
    /// A stored 64-bit form read back as local time (local, UTC and unmarked forms all read);
    /// none when the ticks lie outside the calendar.
    static std::optional<DateTime> FromBinary(int64_t binary);
    /// The decimal text of ToBinary(), as written to the preferences store.
    std::string ToStoredString() const { return std::to_string(ToBinary()); }

    /// Same moment.
    friend bool operator==(DateTime a, DateTime b) { return a.ticks == b.ticks; }
    /// Earlier moment.
    friend bool operator<(DateTime a, DateTime b) { return a.ticks < b.ticks; }
};

/// Parses the stored form: the whole text must be a decimal signed 64-bit number naming a
/// moment of the calendar; anything else (empty, spaces, letters, overflow) gives none.
std::optional<DateTime> ParseStoredDateTime(std::string_view text);

/// Ticks to add to a UTC moment to get local time there (the zone's offset, daylight saving included).
int64_t LocalOffsetTicksAtUtc(int64_t utcTicks);

}  // namespace engine
