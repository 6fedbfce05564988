// Date-time values as .NET keeps them: 100 ns ticks since 0001-01-01 00:00:00 and a kind, with
// TimeSpan for the signed distance between two of them.
//
// Values out of range (before 0001-01-01, after 9999-12-31, a component such as month 13, a
// NaN amount) throw std::out_of_range, where .NET throws its argument and overflow errors.
// Conversions between local time and UTC clamp to the range instead, as .NET does.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10000;
    static constexpr int64_t TicksPerSecond = TicksPerMillisecond * 1000;
    static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr int64_t TicksPerDay = TicksPerHour * 24;

    static const TimeSpan Zero;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}

    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
    // The amount is rounded to whole milliseconds, halves away from zero (the older .NET's rule:
    // FromSeconds(0.0004) is zero).
    static TimeSpan FromMilliseconds(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromDays(double value);

    constexpr int64_t Ticks() const { return ticks_; }

    // Components of the span; negative spans give negative components.
    constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>((ticks_ / TicksPerHour) % 24); }
    constexpr int Minutes() const { return static_cast<int>((ticks_ / TicksPerMinute) % 60); }
    constexpr int Seconds() const { return static_cast<int>((ticks_ / TicksPerSecond) % 60); }
    constexpr int Milliseconds() const { return static_cast<int>((ticks_ / TicksPerMillisecond) % 1000); }

    double TotalDays() const;
    double TotalHours() const;
    double TotalMinutes() const;
    double TotalSeconds() const;
    double TotalMilliseconds() const;

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan operator-() const;
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    int64_t ticks_ = 0;
};

inline constexpr TimeSpan TimeSpan::Zero{0};

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    static constexpr int64_t MaxTicks = 3155378975999999999;       ///< 9999-12-31 23:59:59.9999999
    static constexpr int64_t UnixEpochTicks = 621355968000000000;  ///< 1970-01-01 00:00:00

    static const DateTime MinValue;
    static const DateTime MaxValue;

    // 0001-01-01 00:00:00, unspecified: the "never" of stored stamps.
    constexpr DateTime() = default;
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime FromTicks(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);

    // The 64-bit stored form. Unspecified and Utc: the ticks with the kind in bits 62-63.
    // Local: the UTC ticks with bit 63 set (the local offset is not kept, as in .NET).
    int64_t ToBinary() const;
    // Reads a stored stamp as a plain tick count: the kind bits are masked off and the result is
    // unspecified, so 0 is MinValue (never). Counts past MaxTicks read as MaxValue.
    static DateTime FromBinary(int64_t data);

    constexpr int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }

    DateTime Add(TimeSpan span) const;
    DateTime AddTicks(int64_t ticks) const;
    // Amounts are rounded to whole milliseconds, halves away from zero, as the older .NET does.
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    engine::DayOfWeek DayOfWeek() const;
    int DayOfYear() const;
    DateTime Date() const;  ///< midnight of the same day, same kind
    TimeSpan TimeOfDay() const;

    static int DaysInMonth(int year, int month);
    static bool IsLeapYear(int year);

    static DateTime UtcNow();
    // The machine's local wall clock (time zone from the environment, TZ in tests).
    static DateTime Now();
    // Unspecified counts as UTC here and as local in ToUniversalTime, as in .NET.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    static DateTime FromUnixSeconds(int64_t seconds);  ///< kind Utc
    static DateTime FromUnixMilliseconds(int64_t milliseconds);
    // Local values are converted to UTC first; Utc and Unspecified ticks are read as UTC.
    // Rounds down (toward the past).
    int64_t ToUnixSeconds() const;
    int64_t ToUnixMilliseconds() const;

    // Custom format: yyyy yy y, MM M (MMM/MMMM invariant month names), dd d (ddd/dddd day
    // names), HH H, hh h, mm m, ss s, f..fffffff, F..FFFFFFF, tt t, ':' and '/', 'quoted' and
    // \escaped literals; any other character is copied.
    std::string ToString(std::string_view format) const;
    // Accepts "yyyy-MM-dd", "yyyy/M/d", each optionally followed by " H:mm[:ss[.fffffff]]",
    // with surrounding white space. The result is unspecified.
    static bool TryParse(std::string_view text, DateTime& result);

    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
    DateTime operator-(TimeSpan span) const { return Add(-span); }
    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime& operator+=(TimeSpan span) { return *this = Add(span); }
    DateTime& operator-=(TimeSpan span) { return *this = Add(-span); }

    // Instants compare by ticks alone; the kind is ignored.
    constexpr bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    constexpr std::strong_ordering operator<=>(const DateTime& other) const {
        return ticks_ <=> other.ticks_;
    }

private:
    constexpr DateTime(int64_t ticks, DateTimeKind kind, int) : ticks_(ticks), kind_(kind) {}
    DateTime addMilliseconds(double value, int64_t scale) const;

    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

inline constexpr DateTime DateTime::MinValue{};
inline constexpr DateTime DateTime::MaxValue{DateTime::MaxTicks, DateTimeKind::Unspecified, 0};

}  // namespace engine
