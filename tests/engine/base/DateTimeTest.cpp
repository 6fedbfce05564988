/*
 * Checks DateTime and TimeSpan with fixed inputs and exact expected values: ticks, calendar parts,
 * binary and Unix encodings, zone conversion, formatting and parsing. Several tests walk a local
 * table of cases and then add single checks for the range ends. DateTime equality ignores the
 * kind, so a test that cares about the kind asserts Kind() separately. Tests whose expected values
 * depend on local time hold a PinnedZone while they convert, because the zone is process-wide
 * state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <string>

#include "engine/base/DateTime.h"

namespace date_time_test {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

namespace {

// Local conversions read the machine's zone; pin it so the test does not depend on the runner.
class PinnedZone {
public:
    // Sets TZ for the life of the object. The environment belongs to the whole process, so if two
    // objects overlap, the one built last must be destroyed first for the restore to come out
    // right.
    explicit PinnedZone(const char* zone) {
        // getenv returns a pointer into the environment that setenv may overwrite, so the old
        // value is copied into saved_ before the new one is set.
        const char* tz = std::getenv("TZ");
        hadTz_ = tz != nullptr;
        if (tz) saved_ = tz;
        setenv("TZ", zone, 1);
        // Makes the C library read TZ again; without it, functions such as localtime_r could go on
        // using the previous zone.
        tzset();
    }
    ~PinnedZone() {
        if (hadTz_)
            setenv("TZ", saved_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::string saved_;
    // Tells an unset TZ from one set to an empty string; saved_ is empty in both cases.
    bool hadTz_ = false;
};

constexpr int64_t kHour = TimeSpan::TicksPerHour;

}  // namespace

TEST(DateTime, TicksOfKnownDates) {
    EXPECT_EQ(DateTime().Ticks(), 0);
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    EXPECT_EQ(DateTime(2000, 1, 1).Ticks(), 630822816000000000);
    // The constructor goes down to milliseconds only, and one millisecond is 10000 ticks, so the
    // latest time it can build falls 9999 ticks short of MaxTicks.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).Ticks(), DateTime::MaxTicks - 9999);
    EXPECT_EQ(DateTime::MaxValue.Ticks(), DateTime::MaxTicks);
    EXPECT_EQ(DateTime(2024, 3, 5, 7, 8, 9, 45).Ticks() - DateTime(2024, 3, 5).Ticks(),
              (7 * 3600 + 8 * 60 + 9) * TimeSpan::TicksPerSecond + 45 * TimeSpan::TicksPerMillisecond);
}

// The ends of the 4, 100 and 400 year cycles are where splitting a day count by division goes one
// year too far. The last day of a 4-year cycle has index 1460, and 1460 / 365 gives 4 where the
// years run from 0 to 3.
TEST(DateTime, ComponentsIncludingCycleEnds) {
    struct Case {
        DateTime t;
        int year, month, day, dayOfYear;
        engine::DayOfWeek dow;
    };
    const Case cases[] = {
        {DateTime(2024, 2, 29, 13, 45, 30, 123), 2024, 2, 29, 60, engine::DayOfWeek::Thursday},
        {DateTime(2024, 3, 5), 2024, 3, 5, 65, engine::DayOfWeek::Tuesday},
        {DateTime(2000, 12, 31), 2000, 12, 31, 366, engine::DayOfWeek::Sunday},   // last day of 400 years
        {DateTime(1996, 12, 31), 1996, 12, 31, 366, engine::DayOfWeek::Tuesday},  // last day of 4 years
        {DateTime(1900, 12, 31), 1900, 12, 31, 365, engine::DayOfWeek::Monday},
        {DateTime(1, 1, 1), 1, 1, 1, 1, engine::DayOfWeek::Monday},
        {DateTime::MaxValue, 9999, 12, 31, 365, engine::DayOfWeek::Friday},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t.ToString("yyyy-MM-dd"));
        EXPECT_EQ(c.t.Year(), c.year);
        EXPECT_EQ(c.t.Month(), c.month);
        EXPECT_EQ(c.t.Day(), c.day);
        EXPECT_EQ(c.t.DayOfYear(), c.dayOfYear);
        EXPECT_EQ(c.t.DayOfWeek(), c.dow);
    }
    const DateTime t(2024, 2, 29, 13, 45, 30, 123, DateTimeKind::Utc);
    EXPECT_EQ(t.Hour(), 13);
    EXPECT_EQ(t.Minute(), 45);
    EXPECT_EQ(t.Second(), 30);
    EXPECT_EQ(t.Millisecond(), 123);
    EXPECT_EQ(t.Date(), DateTime(2024, 2, 29));
    EXPECT_EQ(t.Date().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(t.TimeOfDay(), TimeSpan::FromMilliseconds(((13 * 60 + 45) * 60 + 30) * 1000.0 + 123));
    EXPECT_EQ(DateTime::MaxValue.Hour(), 23);
    EXPECT_EQ(DateTime::MaxValue.Millisecond(), 999);
}

TEST(DateTime, LeapYearsAndMonthLengths) {
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_TRUE(DateTime::IsLeapYear(2024));
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_FALSE(DateTime::IsLeapYear(2023));
    EXPECT_FALSE(DateTime::IsLeapYear(2100));
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2024, 4), 30);
    EXPECT_EQ(DateTime::DaysInMonth(2024, 12), 31);
    EXPECT_THROW(DateTime::DaysInMonth(2024, 13), std::out_of_range);
    EXPECT_THROW(DateTime::IsLeapYear(0), std::out_of_range);
}

// The bad values sit just past a limit, such as month 13, hour 24 or tick -1. A constructor that
// carried 24:00 over into the next day would fail here.
TEST(DateTime, InvalidComponentsThrow) {
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 13, 1), std::out_of_range);
    EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(10000, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 0, 60, 0), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 0, 0, 0, 1000), std::out_of_range);
    EXPECT_THROW(DateTime::FromTicks(-1), std::out_of_range);
    EXPECT_THROW(DateTime::FromTicks(DateTime::MaxTicks + 1), std::out_of_range);
    EXPECT_NO_THROW(DateTime(2024, 2, 29));
}

// ToBinary puts the kind above the ticks: nothing for Unspecified, bit 62 for Utc, a negative
// number for Local. FromBinary strips the kind instead of restoring it, so a caller that needs it
// must know it from elsewhere.
TEST(DateTime, BinaryRoundTripAndKindMasking) {
    const DateTime plain(2024, 3, 15, 12, 30, 45);
    EXPECT_EQ(plain.ToBinary(), plain.Ticks());
    EXPECT_EQ(DateTime::FromBinary(plain.ToBinary()), plain);

    const DateTime utc(2024, 3, 15, 12, 30, 45, DateTimeKind::Utc);
    // MaxTicks is about 3.16e18 and 2^62 about 4.61e18, so the kind bit never overlaps the ticks.
    EXPECT_EQ(utc.ToBinary(), utc.Ticks() | (int64_t{1} << 62));
    const DateTime back = DateTime::FromBinary(utc.ToBinary());
    EXPECT_EQ(back.Ticks(), utc.Ticks());  // the kind bits do not leak into the ticks
    EXPECT_EQ(back.Kind(), DateTimeKind::Unspecified);

    // "0" in a record is never: the zero date, before any real stamp.
    EXPECT_EQ(DateTime::FromBinary(0), DateTime::MinValue);
    EXPECT_LT(DateTime::FromBinary(0), plain);
    // The "not yet sent" marker of some records reads as the far future, not a crash.
    EXPECT_EQ(DateTime::FromBinary(INT64_MAX), DateTime::MaxValue);
}

// Shanghai is 8 hours ahead of UTC, so 20:00 local is stored as the instant 12:00 UTC. Reading it
// back yields that UTC time and not the wall time that went in.
TEST(DateTime, LocalBinaryKeepsTheUtcInstant) {
    const PinnedZone zone("Asia/Shanghai");
    const DateTime local(2024, 3, 15, 20, 0, 0, DateTimeKind::Local);
    const int64_t binary = local.ToBinary();
    EXPECT_LT(binary, 0);  // bit 63 marks a local value
    EXPECT_EQ(DateTime::FromBinary(binary), DateTime(2024, 3, 15, 12, 0, 0));
}

// Equality and order look at the ticks alone. Midnight UTC and midnight local compare equal even
// where they are different instants, so convert first when the instant matters.
TEST(DateTime, ComparisonsIgnoreKind) {
    const DateTime a(2024, 1, 1, DateTimeKind::Utc);
    const DateTime b(2024, 1, 1, DateTimeKind::Local);
    EXPECT_EQ(a, b);
    EXPECT_LT(a, a.AddTicks(1));
    EXPECT_GT(a, DateTime::MinValue);
}

// Fractional amounts are rounded to whole milliseconds, halves away from zero: 0.0005 s is 0.5 ms
// and becomes 1 ms or 10000 ticks, while 0.0004 s adds nothing. AddTicks takes a whole count and
// is exact.
TEST(DateTime, AddRoundsAmountsToMilliseconds) {
    const DateTime t(2024, 1, 1);
    struct Case {
        double seconds;
        int64_t ticks;
    };
    const Case cases[] = {
        {0.0004, 0}, {0.0005, 10000}, {-0.0005, -10000}, {1.25, 12500000}, {-1.25, -12500000},
    };
    for (const Case& c : cases) EXPECT_EQ((t.AddSeconds(c.seconds) - t).Ticks(), c.ticks) << c.seconds;
    EXPECT_EQ(t.AddMilliseconds(2.5) - t, TimeSpan(3 * TimeSpan::TicksPerMillisecond));
    EXPECT_EQ(t.AddDays(1.5), DateTime(2024, 1, 2, 12, 0, 0));
    EXPECT_EQ(t.AddHours(-1), DateTime(2023, 12, 31, 23, 0, 0));
    EXPECT_EQ(t.AddMinutes(90), DateTime(2024, 1, 1, 1, 30, 0));
    EXPECT_EQ(t.AddTicks(5).Ticks(), t.Ticks() + 5);
    EXPECT_EQ(t.Add(TimeSpan::FromDays(31)), DateTime(2024, 2, 1));
    EXPECT_EQ(t - TimeSpan::FromDays(1), DateTime(2023, 12, 31));
    EXPECT_EQ(DateTime(2024, 3, 1) - DateTime(2024, 2, 1), TimeSpan::FromDays(29));
    EXPECT_EQ(t.AddSeconds(1).Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(DateTime(2024, 1, 1, DateTimeKind::Utc).AddSeconds(1).Kind(), DateTimeKind::Utc);
}

TEST(DateTime, AddBeyondTheRangeThrows) {
    EXPECT_THROW(DateTime::MaxValue.AddTicks(1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue.AddSeconds(-1), std::out_of_range);
    // Casting NaN or 1e300 to an integer is undefined in C++, so such amounts have to be refused
    // before they become ticks.
    EXPECT_THROW(DateTime::MinValue.AddSeconds(std::nan("")), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue.AddDays(1e300), std::out_of_range);
    EXPECT_EQ(DateTime::MinValue.AddTicks(DateTime::MaxTicks), DateTime::MaxValue);
}

TEST(DateTime, UnixConversions) {
    EXPECT_EQ(DateTime::FromUnixSeconds(0), DateTime(1970, 1, 1));
    EXPECT_EQ(DateTime::FromUnixSeconds(0).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::FromUnixSeconds(1700000000), DateTime(2023, 11, 14, 22, 13, 20));
    EXPECT_EQ(DateTime::FromUnixMilliseconds(1700000000123).Millisecond(), 123);
    // Whole seconds drop the 999 ms instead of rounding up to 1700000001, while the millisecond
    // form keeps them.
    EXPECT_EQ(DateTime(2023, 11, 14, 22, 13, 20, 999, DateTimeKind::Utc).ToUnixSeconds(), 1700000000);
    EXPECT_EQ(DateTime(2023, 11, 14, 22, 13, 20, 999, DateTimeKind::Utc).ToUnixMilliseconds(), 1700000000999);
    // Before 1970 the seconds round toward the past.
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500).ToUnixSeconds(), -1);
    // The seconds between 0001-01-01 and 1970-01-01, so this is the lowest count that converts
    // back; one less throws below.
    EXPECT_EQ(DateTime::MinValue.ToUnixSeconds(), -62135596800);
    EXPECT_EQ(DateTime::FromUnixSeconds(-62135596800), DateTime::MinValue);
    EXPECT_EQ(DateTime::FromUnixSeconds(253402300799), DateTime(9999, 12, 31, 23, 59, 59));
    EXPECT_THROW(DateTime::FromUnixSeconds(253402300800), std::out_of_range);
    EXPECT_THROW(DateTime::FromUnixSeconds(-62135596801), std::out_of_range);
}

TEST(DateTime, LocalAndUniversalTime) {
    const PinnedZone zone("Asia/Shanghai");
    const DateTime utc(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    const DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local, DateTime(2024, 1, 1, 8, 0, 0));
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.ToUniversalTime(), utc);
    EXPECT_EQ(local.ToUniversalTime().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(local.ToLocalTime(), local);
    // Unspecified reads as UTC going to local time and as local going to UTC.
    EXPECT_EQ(DateTime(2024, 1, 1).ToLocalTime(), DateTime(2024, 1, 1, 8, 0, 0));
    EXPECT_EQ(DateTime(2024, 1, 1, 8, 0, 0).ToUniversalTime(), DateTime(2024, 1, 1));
    // The Unix count follows the kind: 08:00 local is taken back to 00:00 UTC before counting, so
    // both give the same second.
    EXPECT_EQ(local.ToUnixSeconds(), utc.ToUnixSeconds());
    // Near the ends the conversion clamps instead of leaving the range.
    EXPECT_EQ(DateTime::MaxValue.ToLocalTime(), DateTime::MaxValue);
    // Taking some 8 hours off 01:00 on the first day would land before year 1, so the result stops
    // at MinValue, where the Add functions would throw.
    EXPECT_EQ(DateTime(1, 1, 1, 1, 0, 0, DateTimeKind::Local).ToUniversalTime(), DateTime::MinValue);

    const DateTime now = DateTime::Now();
    EXPECT_EQ(now.Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    // Subtraction ignores the kind, so the gap between the two clock readings is the zone offset,
    // 8 hours. The 60-second tolerance covers the time that passes between the two calls.
    EXPECT_NEAR(static_cast<double>((now - DateTime::UtcNow()).Ticks()), 8.0 * kHour,
                60.0 * TimeSpan::TicksPerSecond);
}

// A wall time that a clock change skips or repeats takes the standard offset; the rest their own.
TEST(DateTime, LocalTimesAcrossClockChanges) {
    struct Case {
        const char* zone;
        DateTime local;
        DateTime utc;
    };
    // New York is at UTC-5 in standard time and UTC-4 in daylight time. The skipped 02:30 takes 5
    // hours and gives 07:30, the same instant as 03:30 with its 4 hours, so two wall times can
    // share one UTC time. The repeated 01:30 takes 5 hours too, which picks its second pass.
    // Santiago and Havana change at midnight, so the date is at stake as well as the hour.
    const Case cases[] = {
        {"America/New_York", DateTime(2024, 3, 10, 2, 30, 0), DateTime(2024, 3, 10, 7, 30, 0)},  // skipped
        {"America/New_York", DateTime(2024, 3, 10, 3, 30, 0), DateTime(2024, 3, 10, 7, 30, 0)},  // daylight
        {"America/New_York", DateTime(2024, 3, 10, 1, 59, 0), DateTime(2024, 3, 10, 6, 59, 0)},  // standard
        {"America/New_York", DateTime(2024, 11, 3, 1, 30, 0), DateTime(2024, 11, 3, 6, 30, 0)},  // repeated
        {"America/New_York", DateTime(2024, 11, 3, 0, 30, 0), DateTime(2024, 11, 3, 4, 30, 0)},  // daylight
        {"America/New_York", DateTime(2024, 7, 1, 12, 0, 0), DateTime(2024, 7, 1, 16, 0, 0)},    // summer
        {"America/Santiago", DateTime(2024, 9, 8, 0, 0, 0), DateTime(2024, 9, 8, 4, 0, 0)},      // skipped
        {"America/Santiago", DateTime(2024, 9, 8, 1, 0, 0), DateTime(2024, 9, 8, 4, 0, 0)},      // daylight
        {"America/Santiago", DateTime(2024, 4, 6, 23, 30, 0), DateTime(2024, 4, 7, 3, 30, 0)},   // repeated
        {"America/Havana", DateTime(2024, 3, 10, 0, 0, 0), DateTime(2024, 3, 10, 5, 0, 0)},      // skipped
        {"America/Havana", DateTime(2024, 11, 3, 0, 0, 0), DateTime(2024, 11, 3, 5, 0, 0)},      // repeated
        {"Europe/Berlin", DateTime(2024, 3, 31, 2, 30, 0), DateTime(2024, 3, 31, 1, 30, 0)},     // skipped
        {"Europe/Berlin", DateTime(2024, 10, 27, 2, 30, 0), DateTime(2024, 10, 27, 1, 30, 0)},   // repeated
        {"Asia/Shanghai", DateTime(2024, 3, 10, 2, 30, 0), DateTime(2024, 3, 9, 18, 30, 0)},     // no change
    };
    for (const Case& c : cases) {
        // The row's zone has to be in place before the conversion on the next line; it is undone
        // at the end of each pass, so the rows do not affect one another.
        const PinnedZone zone(c.zone);
        EXPECT_EQ(c.local.ToUniversalTime(), c.utc) << c.zone << " " << c.local.ToString("yyyy-MM-dd HH:mm");
    }
}

TEST(DateTime, FormatTable) {
    const DateTime t(2024, 3, 5, 7, 8, 9, 45);
    struct Case {
        const char* format;
        const char* text;
    };
    // FFF drops trailing zeros only, so 45 ms stays 045. Text in quotes or after a backslash is
    // copied as it is, and so are the Chinese characters.
    const Case cases[] = {
        {"yyyy-MM-dd HH:mm:ss", "2024-03-05 07:08:09"},
        {"yyyy-MM-dd", "2024-03-05"},
        {"MM-dd HH:mm", "03-05 07:08"},
        {"HH:mm:ss", "07:08:09"},
        {"yyyy/MM/dd", "2024/03/05"},
        {"yyyyMMdd", "20240305"},
        {"HH:mm", "07:08"},
        {"yyyy/M/d H:mm:ss", "2024/3/5 7:08:09"},
        {"HH:mm:ss.fff", "07:08:09.045"},
        {"ss.FFF", "09.045"},
        {"yy", "24"},
        {"hh:mm tt", "07:08 AM"},
        {"ddd, dd MMM yyyy", "Tue, 05 Mar 2024"},
        {"dddd MMMM", "Tuesday March"},
        {"'at' HH\\h", "at 07h"},
        {"时间:HH点", "时间:07点"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(t.ToString(c.format), c.text) << c.format;
    EXPECT_EQ(DateTime(2024, 3, 5, 19, 0, 0).ToString("h tt"), "7 PM");
    EXPECT_EQ(DateTime(2024, 3, 5, 0, 0, 0).ToString("hh"), "12");
    EXPECT_EQ(DateTime(2024, 3, 5, 7, 8, 9).ToString("ss.FFF"), "09");  // no fraction, no point
    EXPECT_EQ(DateTime(5, 1, 2).ToString("yyyy-MM-dd"), "0005-01-02");
}

TEST(DateTime, TryParseTable) {
    struct Case {
        const char* text;
        bool ok;
        DateTime value;
    };
    // Month, day and hour may have one digit, but the year needs four, both date separators must
    // match and a time needs its minutes. The fraction is decimal, so .5 is 500 ms. Values are
    // checked against the calendar, so 2023-02-29 fails though its shape is right.
    const Case cases[] = {
        {"2024-03-05 07:08:09", true, DateTime(2024, 3, 5, 7, 8, 9)},
        {"2024-03-05", true, DateTime(2024, 3, 5)},
        {"2024/3/5 7:08:09", true, DateTime(2024, 3, 5, 7, 8, 9)},
        {"  2024-03-05 07:08:09 ", true, DateTime(2024, 3, 5, 7, 8, 9)},
        {"2024-03-05 07:08", true, DateTime(2024, 3, 5, 7, 8, 0)},
        {"2024-03-05 07:08:09.5", true, DateTime(2024, 3, 5, 7, 8, 9, 500)},
        {"2024-02-29", true, DateTime(2024, 2, 29)},
        {"2023-02-29", false, {}},
        {"2024-13-01", false, {}},
        {"2024-03-05 24:00:00", false, {}},
        {"2024-03-05 07:60:00", false, {}},
        {"2024-03/05", false, {}},
        {"24-03-05", false, {}},
        {"2024-03-05 07", false, {}},
        {"2024-03-05x", false, {}},
        {"abc", false, {}},
        {"", false, {}},
    };
    for (const Case& c : cases) {
        // Starts from a date that no row expects, so a parse that returns true without writing its
        // result is caught.
        DateTime parsed(1999, 1, 1);
        EXPECT_EQ(DateTime::TryParse(c.text, parsed), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(parsed, c.value) << c.text;
            EXPECT_EQ(parsed.Kind(), DateTimeKind::Unspecified);
        }
    }
    const DateTime t(2024, 12, 31, 23, 59, 59);
    DateTime back;
    ASSERT_TRUE(DateTime::TryParse(t.ToString("yyyy-MM-dd HH:mm:ss"), back));
    EXPECT_EQ(back, t);
}

TEST(TimeSpan, FromAmountsRoundToMilliseconds) {
    EXPECT_EQ(TimeSpan::FromSeconds(1.5).Ticks(), 15000000);
    EXPECT_EQ(TimeSpan::FromSeconds(0.0004), TimeSpan::Zero);
    EXPECT_EQ(TimeSpan::FromMilliseconds(2.5).Ticks(), 30000);
    EXPECT_EQ(TimeSpan::FromMilliseconds(-2.5).Ticks(), -30000);
    EXPECT_EQ(TimeSpan::FromMilliseconds(2.4).Ticks(), 20000);
    EXPECT_EQ(TimeSpan::FromMinutes(1.5), TimeSpan::FromSeconds(90));
    EXPECT_EQ(TimeSpan::FromHours(2), TimeSpan::FromMinutes(120));
    EXPECT_EQ(TimeSpan::FromDays(0.5), TimeSpan::FromHours(12));
    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), std::out_of_range);
    EXPECT_THROW(TimeSpan::FromDays(1e20), std::out_of_range);
}

TEST(TimeSpan, TotalsComponentsAndArithmetic) {
    const TimeSpan s = TimeSpan::FromDays(1) + TimeSpan::FromHours(2) + TimeSpan::FromMinutes(3) +
                       TimeSpan::FromSeconds(4) + TimeSpan::FromMilliseconds(5);
    EXPECT_EQ(s.Days(), 1);
    EXPECT_EQ(s.Hours(), 2);
    EXPECT_EQ(s.Minutes(), 3);
    EXPECT_EQ(s.Seconds(), 4);
    EXPECT_EQ(s.Milliseconds(), 5);
    // Negating flips each part, so the parts are cut toward zero: minus 1 day 2 hours reads as -1
    // and -2, not as -2 days and a positive rest.
    const TimeSpan n = -s;
    EXPECT_EQ(n.Days(), -1);
    EXPECT_EQ(n.Hours(), -2);
    EXPECT_EQ(n.Milliseconds(), -5);
    EXPECT_DOUBLE_EQ(s.TotalSeconds(), 93784.005);
    EXPECT_DOUBLE_EQ(TimeSpan::FromSeconds(90).TotalMinutes(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromHours(36).TotalDays(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromMinutes(90).TotalHours(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromSeconds(1.5).TotalMilliseconds(), 1500.0);
    EXPECT_EQ(TimeSpan::FromSeconds(1).TotalSeconds(), 1.0);
    EXPECT_LT(n, TimeSpan::Zero);
    EXPECT_EQ(s - s, TimeSpan::Zero);
    TimeSpan acc;
    acc += TimeSpan::FromSeconds(2);
    acc -= TimeSpan::FromSeconds(0.5);
    EXPECT_EQ(acc, TimeSpan::FromMilliseconds(1500));
    // Overflow throws instead of wrapping round. INT64_MIN has no positive counterpart in 64 bits,
    // so even a negation can overflow.
    EXPECT_THROW(TimeSpan(INT64_MAX) + TimeSpan(1), std::out_of_range);
    EXPECT_THROW(-TimeSpan(INT64_MIN), std::out_of_range);
}

}  // namespace date_time_test
