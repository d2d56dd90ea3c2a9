// Dates in their stored form, the game's wall clock with its fake "now", and the
// application's background/foreground/quit notifications.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/DateTime.h"
#include "engine/Runtime.h"

using engine::DateTime;

namespace {

/// Runs a test in a fixed time zone and puts the old one back afterwards.
struct Zone {
    std::string old;
    // Tells a variable that was not set from one set to an empty text, so the destructor can
    // remove it again in the first case.
    bool had = false;
    explicit Zone(const char* tz) {
        if (const char* o = std::getenv("TZ")) {
            // Copied at once, because the pointer from getenv may no longer be valid after setenv.
            old = o;
            had = true;
        }
        setenv("TZ", tz, 1);
        // The C library takes up the changed variable here. Setting it alone need not affect
        // conversions.
        tzset();
    }
    // Runs also when a failed ASSERT leaves the test early, so the zone does not leak into later
    // tests.
    ~Zone() {
        if (had) setenv("TZ", old.c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }
};

// The result is used without a check, so pass only dates and times that exist.
DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) { return *DateTime::FromCivil(y, mo, d, h, mi, s); }

}  // namespace

TEST(DateTime, StoredFormMatchesAValueWrittenOnAPhone) {
    // Local 2026-12-22 10:30:00: days since 0001-01-01 (739,971) x 864,000,000,000 + 10.5 h of
    // ticks, as UTC in the low 62 bits, with the local marker in the top bit.
    struct Case {
        const char* tz;
        const char* stored;
    } cases[] = {
        {"UTC0", "-8584036714854775808"},  // UTC: 10:30 is stored as 10:30
        {"EST5", "-8584036534854775808"},  // five hours behind: stored as 15:30 UTC
    };
    for (const Case& c : cases) {
        // Must come before both conversions, since writing and reading each depend on the current
        // zone.
        Zone zone(c.tz);
        const DateTime local = At(2026, 12, 22, 10, 30);
        // Ticks hold the local wall time, so they are equal in both zones and only the stored text
        // differs.
        EXPECT_EQ(local.ticks, 639'335'322'000'000'000);
        // The marker makes the number negative: 639,335,322,000,000,000 minus 2 to the 63rd is the
        // first stored value. Five hours more, 180,000,000,000 ticks, give the second.
        EXPECT_EQ(local.ToStoredString(), c.stored) << c.tz;
        std::optional<DateTime> back = engine::ParseStoredDateTime(c.stored);
        ASSERT_TRUE(back) << c.tz;
        EXPECT_EQ(back->ToIso(), "2026-12-22T10:30:00") << c.tz;
    }
}

TEST(DateTime, RoundTripsAcrossZonesAndTheCalendarsEnds) {
    // In this notation the sign counts westward: EST5 is five hours behind UTC and NZST-12 twelve
    // ahead.
    for (const char* tz : {"UTC0", "EST5EDT,M3.2.0,M11.1.0", "CET-1CEST,M3.5.0,M10.5.0/3", "NZST-12"}) {
        Zone zone(tz);
        // The two ends are the hard cases. Ahead of UTC the first moment of year 1 would fall
        // before the calendar begins, and behind UTC the last second of 9999 would fall after it
        // ends, yet both must come back unchanged.
        for (DateTime m : {At(2026, 12, 22, 10, 30), At(2024, 2, 29, 23, 59, 59), At(2027, 1, 1), At(1, 1, 1),
                           At(9999, 12, 31, 23, 59, 59), At(2026, 7, 1, 12)}) {
            std::optional<DateTime> back = engine::ParseStoredDateTime(m.ToStoredString());
            ASSERT_TRUE(back) << tz << " " << m.ToIso();
            EXPECT_EQ(back->ToIso(), m.ToIso()) << tz;
            EXPECT_LT(std::stoll(m.ToStoredString()), 0) << "the local marker is the sign bit";
        }
    }
}

TEST(DateTime, WhatDoesNotParseReadsAsMissing) {
    Zone zone("UTC0");
    // The whole text must be the number, so even a space beside a good value spoils it.
    // 99999999999999999999 does not fit 64 bits, while 9223372036854775807 does, but its low 62
    // bits lie beyond the year 9999.
    for (const char* bad : {"", " ", "abc", "12a", " -8584036714854775808", "-8584036714854775808 ", "+5", "1.5",
                            "99999999999999999999", "9223372036854775807", "-"})
        EXPECT_FALSE(engine::ParseStoredDateTime(bad)) << '"' << bad << '"';
}

TEST(DateTime, CalendarFields) {
    // The day of the year counts from 1 and follows leap years: 1 March 2024 is 31 + 29 + 1 = 61.
    struct Case {
        DateTime m;
        int dayOfYear;
        const char* iso;
    } cases[] = {
        {At(2026, 12, 31, 23, 59), 365, "2026-12-31T23:59:00"},
        {At(2024, 12, 31), 366, "2024-12-31T00:00:00"},
        {At(2027, 1, 1, 0, 0, 1), 1, "2027-01-01T00:00:01"},
        {At(2024, 3, 1), 61, "2024-03-01T00:00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.m.DayOfYear(), c.dayOfYear) << c.iso;
        EXPECT_EQ(c.m.ToIso(), c.iso);
        EXPECT_EQ(DateTime::ParseIso(c.iso), c.m);
    }
    EXPECT_EQ(At(2026, 12, 31, 23, 59).Date(), At(2026, 12, 31));
    for (const char* bad : {"2026-02-30T00:00:00", "2026-13-01", "2026-1-01", "2026-12-31T24:00:00", "2026-12-31 23:59",
                            "0000-01-01", "yesterday"})
        EXPECT_FALSE(DateTime::ParseIso(bad)) << bad;
}

TEST(Clock, FakeNowRunsWithTheEngineAndStepsBothWays) {
    {
        // Lives in its own block so that it is gone before the next runtime is made.
        engine::Runtime rt;
        const DateTime start = At(2026, 12, 31, 23, 59);
        engine::Clock::SetNow(start);
        EXPECT_TRUE(engine::Clock::IsFake());
        rt.Advance(2.0);
        EXPECT_NEAR(engine::Clock::Now().SecondsSince(start), 2.0, 0.02);
        // Moves the wall clock without running frames: 23:59:00 plus the 2 seconds already run
        // plus 60 is 00:00:02 on 1 January 2027.
        engine::Clock::Advance(60);
        EXPECT_EQ(engine::Clock::Now().Year(), 2027);
        engine::Clock::Advance(-86400);
        EXPECT_EQ(engine::Clock::Now().Date(), At(2026, 12, 31)) << "turned back a day, over the new year";
    }
    engine::Runtime next;  // a new run goes back to the system clock
    EXPECT_FALSE(engine::Clock::IsFake());
    // The two clock readings are taken one after the other, so they may differ slightly.
    EXPECT_NEAR(engine::Clock::Now().SecondsSince(engine::Clock::SystemNow()), 0.0, 1.0);
}

TEST(Application, ReportsEachChangeOnceAndQuitOnce) {
    engine::Runtime rt;
    engine::Application::Watch();
    // Declared before the subscriptions and so destroyed after them, which keeps the reference in
    // their handlers valid.
    std::vector<std::string> heard;
    auto pause = engine::Application::OnApplicationPause.Subscribe(
        [&](bool paused) { heard.push_back(paused ? "background" : "foreground"); });
    auto quit = engine::Application::OnApplicationQuit.Subscribe([&] { heard.push_back("quit"); });
    using Type = engine::InputEvent::Type;
    for (Type t : {Type::WentToBackground, Type::WentToBackground, Type::CameToForeground, Type::CameToForeground,
                   Type::Quit, Type::Quit}) {
        rt.PushInput(engine::InputEvent{t});
        // One frame for each input, so a repeat is dropped because the state is remembered across
        // frames and not because two inputs met in one.
        rt.Step(1);
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"background", "foreground", "quit"}));
}
