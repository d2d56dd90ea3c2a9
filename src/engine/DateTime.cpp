/*
 * Converts between local calendar dates, ticks counted from 0001-01-01 and a 64-bit stored form.
 * Calendar work goes through day numbers relative to 1970, which kDayOne shifts to the tick
 * origin. ParseIso checks only layout and digits and leaves field ranges to FromCivil. ToBinary
 * and FromBinary cross between local time and UTC with the system zone's offset, so a stored
 * moment can read as another local time after a zone change.
 */
#include "engine/DateTime.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace engine {

namespace {

constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 in ticks
// The top bit marks a local moment stored as UTC; the low 62 bits hold the ticks.
constexpr uint64_t kLocalMask = 0x8000'0000'0000'0000ull;
constexpr uint64_t kKindMask = 0xC000'0000'0000'0000ull;
constexpr uint64_t kUtcKind = 0x4000'0000'0000'0000ull;
constexpr uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFull;
// A local moment near 0001-01-01 can be before it in UTC; the stored form wraps those.
constexpr int64_t kTicksCeiling = 0x4000'0000'0000'0000ll;

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // Years are counted from March, so the leap day falls last and does not shift the months
    // before it.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Day within the March-based year: 1 March gives 0 and 1 April gives (153 + 2) / 5 = 31.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

struct Civil {
    int year, month, day;
};

Civil CivilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes out the leap days before dividing: day 1460, the first leap day of the era, gives 1459
    // / 365 = year 3, not 4.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // Month 0 is March, so 9 is December and 10 is January, which belongs to the next calendar
    // year.
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {static_cast<int>(yoe + era * 400 + (m <= 2)), m, d};
}

// This is -719162, the day number of tick 0.
const int64_t kDayOne = DaysFromCivil(1, 1, 1);

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

Civil CivilOf(int64_t ticks) { return CivilFromDays(ticks / DateTime::kTicksPerDay + kDayOne); }

// The offset is looked up twice because the first lookup treats local time as UTC and may land
// across a clock change. If +1 h becomes +2 h at 01:00 UTC, local 01:30 first finds +2 h, then
// looks at 23:30 and finds +1 h, giving 00:30 UTC.
int64_t UtcFromLocal(int64_t local) {
    const int64_t guess = LocalOffsetTicksAtUtc(local);
    const int64_t again = LocalOffsetTicksAtUtc(local - guess);
    return local - again;
}

bool InRange(int64_t ticks) { return ticks >= 0 && ticks <= DateTime::kMaxTicks; }

// Accepts digits only, so signs and spaces fail; on failure `out` may hold a partial number.
bool ReadNumber(std::string_view text, size_t at, size_t digits, int& out) {
    if (at + digits > text.size()) return false;
    out = 0;
    for (size_t i = at; i < at + digits; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

}  // namespace

int64_t LocalOffsetTicksAtUtc(int64_t utcTicks) {
    const int64_t seconds = (utcTicks - kUnixEpochTicks) / DateTime::kTicksPerSecond;
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    return static_cast<int64_t>(local.tm_gmtoff) * DateTime::kTicksPerSecond;
}

std::optional<DateTime> DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second) {
    // The month is checked before DaysInMonth uses it as an array index.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    const int64_t days = DaysFromCivil(year, month, day) - kDayOne;
    return DateTime{days * kTicksPerDay + ((hour * 60 + minute) * 60 + second) * kTicksPerSecond};
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    int y, mo, d, h = 0, mi = 0, s = 0;
    // The exact lengths also keep the fixed positions read below inside the text.
    if (text.size() != 10 && text.size() != 19) return std::nullopt;
    if (!ReadNumber(text, 0, 4, y) || text[4] != '-' || !ReadNumber(text, 5, 2, mo) || text[7] != '-' ||
        !ReadNumber(text, 8, 2, d))
        return std::nullopt;
    if (text.size() == 19 && ((text[10] != 'T' && text[10] != ' ') || !ReadNumber(text, 11, 2, h) || text[13] != ':' ||
                              !ReadNumber(text, 14, 2, mi) || text[16] != ':' || !ReadNumber(text, 17, 2, s)))
        return std::nullopt;
    // A date without a time is midnight; 2023-02-30 has valid digits but is refused here.
    return FromCivil(y, mo, d, h, mi, s);
}

std::string DateTime::ToIso() const {
    const Civil c = CivilOf(ticks);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", c.year, c.month, c.day, Hour(), Minute(), Second());
    return buf;
}

int DateTime::Year() const { return CivilOf(ticks).year; }
int DateTime::Month() const { return CivilOf(ticks).month; }
int DateTime::Day() const { return CivilOf(ticks).day; }

int DateTime::DayOfYear() const {
    const Civil c = CivilOf(ticks);
    return static_cast<int>(DaysFromCivil(c.year, c.month, c.day) - DaysFromCivil(c.year, 1, 1)) + 1;
}

DateTime DateTime::AddSeconds(double seconds) const {
    const double moved = static_cast<double>(ticks) + seconds * static_cast<double>(kTicksPerSecond);
    // Written as a negation so that NaN also ends at 0.
    if (!(moved > 0)) return DateTime{0};
    // Clamping before rounding keeps llround within the range of int64_t.
    if (moved >= static_cast<double>(kMaxTicks)) return DateTime{kMaxTicks};
    return DateTime{static_cast<int64_t>(std::llround(moved))};
}

int64_t DateTime::ToBinary() const {
    int64_t utc = UtcFromLocal(ticks);
    // Midnight on 0001-01-01 at +1 h is one hour below zero in UTC; adding the ceiling makes it
    // fit the 62 tick bits.
    if (utc < 0) utc += kTicksCeiling;
    return static_cast<int64_t>(static_cast<uint64_t>(utc) | kLocalMask);
}

std::optional<DateTime> DateTime::FromBinary(int64_t binary) {
    const uint64_t bits = static_cast<uint64_t>(binary);
    int64_t ticks = static_cast<int64_t>(bits & kTicksMask);
    if ((bits & kLocalMask) != 0) {
        // Values within a day of the ceiling are those wrapped negatives, so they are turned back.
        if (ticks > kTicksCeiling - kTicksPerDay) ticks -= kTicksCeiling;
    } else if ((bits & kKindMask) != kUtcKind) {
        // Unmarked ticks carry no zone: take them as local as they stand.
        if (!InRange(ticks)) return std::nullopt;
        return DateTime{ticks};
    }
    // A zone's offset keeps the calendar's first and last days a day's width from its ends.
    if (ticks < -kTicksPerDay || ticks > kMaxTicks + kTicksPerDay) return std::nullopt;
    const int64_t local = ticks + LocalOffsetTicksAtUtc(ticks);
    // Checked again because the offset can push a moment near either end out of range.
    if (!InRange(local)) return std::nullopt;
    return DateTime{local};
}

std::optional<DateTime> ParseStoredDateTime(std::string_view text) {
    int64_t value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // Local stamps have the top bit set and so print as negative numbers; from_chars accepts the
    // minus sign but no leading space or plus.
    auto [end, ec] = std::from_chars(first, last, value);
    if (text.empty() || ec != std::errc() || end != last) return std::nullopt;
    return DateTime::FromBinary(value);
}

}  // namespace engine
