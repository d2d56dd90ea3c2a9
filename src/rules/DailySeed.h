#pragma once
// The seed of the day's board: every player on a calendar date gets the same deal, on every
// platform, so it comes from the date alone through whole-number arithmetic.
#include <cstdint>

namespace tessel::rules {

/// A calendar date of the proleptic Gregorian calendar.
struct CalendarDate {
    int year = 2000, month = 1, day = 1;
};

/// The date exists (month 1 to 12, a day the month has, a year from 1 to 9999).
bool IsCalendarDate(const CalendarDate& date);
/// Days from 1970-01-01 to the date (negative before it).
int64_t DayNumber(const CalendarDate& date);
/// The seed of the day's board for the date; two dates never share one.
uint64_t DailySeed(const CalendarDate& date);

}  // namespace tessel::rules
