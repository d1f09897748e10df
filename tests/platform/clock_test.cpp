/*
 * Checks the platform's DateTime, Clock and Random: strict parsing of fixed-width stamps,
 * millisecond arithmetic across month and year ends, epoch seconds with no time zone, a clock that
 * moves only when advanced, and a seeded generator whose sequence repeats. The helpers at() and
 * text() turn a stamp into a DateTime and back, so every check compares strings in one format.
 */
#include "platform/clock.hpp"

#include <gtest/gtest.h>

namespace {

using platform::DateTime;

// A failed parse is recorded as a non-fatal failure naming the text, and whatever t then holds is
// still returned so the caller's own check also runs.
DateTime at(char const* text) {
    DateTime t;
    EXPECT_TRUE(t.parse(text)) << text;
    return t;
}

// Each field is zero-padded to a fixed width, so the output has the same layout that parse accepts
// and can be fed back to it.
std::string text(DateTime const& t) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day,
                  t.hour, t.minute, t.second);
    return buffer;
}

TEST(PlatformDateTime, ParsesOnlyValidStamps) {
    EXPECT_EQ(text(at("2024-02-29 23:05:09")), "2024-02-29 23:05:09");
    for (char const* bad : {"2023-02-29 00:00:00", "2024-13-01 00:00:00", "2024-01-01 24:00:00",
                            "2024-01-01 00:60:00", "2024-01-01T00:00:00", "2024-1-01 00:00:00",
                            "2024-01-01 00:00:00x", ""}) {
        // Each bad stamp is tried on an object that already holds a valid value, so a refused
        // parse is also checked to leave that value unchanged.
        DateTime t = at("2001-02-03 04:05:06");
        EXPECT_FALSE(t.parse(bad)) << bad;
        EXPECT_EQ(text(t), "2001-02-03 04:05:06") << bad;
    }
}

TEST(PlatformDateTime, AddsMillisecondsAcrossMonthsAndYears) {
    struct Case { char const* from; std::int64_t ms; char const* to; };
    // The text drops sub-second parts: adding 999 ms stays on the same second, and adding 1999 ms
    // to a :59 second moves one second, not two. A negative step must borrow back across a month
    // end, and 30 days of milliseconds must cross a February.
    for (auto const& [from, ms, to] : {Case{"2023-12-31 23:59:59", 1000, "2024-01-01 00:00:00"},
                                       {"2024-02-28 23:59:59", 1999, "2024-02-29 00:00:00"},
                                       {"2023-02-28 23:59:59", 1000, "2023-03-01 00:00:00"},
                                       {"2024-03-01 00:00:00", -1, "2024-02-29 23:59:59"},
                                       {"2000-01-31 12:00:00", 86'400'000LL * 30, "2000-03-01 12:00:00"},
                                       {"1999-12-31 00:00:00", 999, "1999-12-31 00:00:00"}})
        EXPECT_EQ(text(at(from).plus_milliseconds(ms)), to) << from << " + " << ms;
}

TEST(PlatformDateTime, CountsSecondsSinceTheEpochWithoutTimeZone) {
    EXPECT_EQ(at("1970-01-01 00:00:00").seconds_since_epoch(), 0);
    EXPECT_EQ(at("2000-01-01 00:00:00").seconds_since_epoch(), 946'684'800);
    EXPECT_EQ(at("1969-12-31 23:59:59").seconds_since_epoch(), -1);
    // A negative count is included, so conversion must also work before the epoch.
    for (std::int64_t s : {std::int64_t{0}, std::int64_t{-1}, std::int64_t{951'782'400},
                           std::int64_t{4'102'444'799}})
        EXPECT_EQ(DateTime::from_seconds_since_epoch(s).seconds_since_epoch(), s) << s;
}

TEST(PlatformClock, IsItsStartPlusTheTimeAdvanced) {
    // 1500 + 600 = 2100 ms after 23:59:58 is 00:00:00.1, which the text shows as the next year's
    // first second.
    platform::Clock clock(at("2024-12-31 23:59:58"));
    clock.advance(1500);
    clock.advance(600);
    EXPECT_EQ(text(clock.now()), "2025-01-01 00:00:00");
    // The system time has no fixed value, so it is only checked to survive the text round trip.
    DateTime const now = DateTime::system_now();
    EXPECT_TRUE(DateTime().parse(text(now))) << text(now);
}

TEST(PlatformRandom, IsRepeatableForASeed) {
    // Two generators with one seed must agree at every step, and a third with another seed must
    // differ at some step.
    platform::Random a(12345), b(12345), other(54321);
    std::vector<double> first;
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        double const r = a.next();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        EXPECT_EQ(r, b.next());
        differs = differs || r != other.next();
        first.push_back(r);
    }
    EXPECT_TRUE(differs);
    // Reseeding restarts the sequence, so the 1000 values recorded from a are replayed exactly.
    a.reseed(12345);
    for (double r : first)
        ASSERT_EQ(a.next(), r);
    // The sequence is part of what scenario files rely on for a given --seed.
    EXPECT_EQ(platform::Random(1).next(), 0xC0E2C0 / 16777216.0);
}

}  // namespace
