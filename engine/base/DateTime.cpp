/*
 * Does calendar, time zone and text work on a single count of 100 ns ticks from midnight of 1
 * January of year 1, plus a kind saying which clock it belongs to. dateToTicks and dateParts are
 * inverses: constructors and the parser go through the first, the date getters and ToString
 * through the second. Arithmetic and the numeric factories throw when a result leaves 0 to
 * MaxTicks, while time zone conversions clamp to it. Zone offsets come from the machine through
 * localtime_r.
 */
#include "engine/base/DateTime.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

#include "engine/base/Ascii.h"

namespace engine {
namespace {

constexpr int kDaysPerYear = 365;
constexpr int kDaysPer4Years = kDaysPerYear * 4 + 1;
// The hundredth year is normally not a leap year, hence one day less: 1461 * 25 - 1 = 36524.
constexpr int kDaysPer100Years = kDaysPer4Years * 25 - 1;
// The four hundredth year is a leap year after all, which puts one day back: 146097.
constexpr int kDaysPer400Years = kDaysPer100Years * 4 + 1;
// Twenty-five cycles cover years 1 to 10000; taking off leap year 10000 leaves the 3652059 days of
// years 1 to 9999.
constexpr int kDaysTo10000 = kDaysPer400Years * 25 - 366;
constexpr int64_t kMaxMillis = int64_t{kDaysTo10000} * 86400000;

// Days before each month, with the year's total as a last entry, so days[m] - days[m - 1] is the
// length of month m: 59 - 31 = 28 for February.
constexpr int kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

// In the binary form the low 62 bits hold ticks and the two above them the kind.
constexpr uint64_t kTicksMask = 0x3FFFFFFFFFFFFFFFull;
constexpr uint64_t kLocalMask = 0x8000000000000000ull;
constexpr int kKindShift = 62;

const char* const kMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};
const char* const kDayNames[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                  "Thursday", "Friday", "Saturday"};

[[noreturn]] void outOfRange(const char* what) {
    throw std::out_of_range(what);
}

int64_t checkedTicks(int64_t ticks) {
    if (ticks < 0 || ticks > DateTime::MaxTicks) outOfRange("DateTime: ticks out of range");
    return ticks;
}

int64_t dateToTicks(int year, int month, int day) {
    // Has to come before the table lookup, which a month outside 1 to 12 would index out of
    // bounds.
    if (year < 1 || year > 9999 || month < 1 || month > 12)
        outOfRange("DateTime: year or month out of range");
    const int* days = DateTime::IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    if (day < 1 || day > days[month] - days[month - 1]) outOfRange("DateTime: day out of range");
    const int64_t y = year - 1;
    // Whole days before the date, with the leap days of the finished years added. For 2000-03-01,
    // y is 1999: 729635 + 499 - 19 + 4 + 60 + 1 - 1 = 730179.
    const int64_t n = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
    return n * TimeSpan::TicksPerDay;
}

// Second 60 is refused, so leap seconds have no representation.
int64_t timeToTicks(int hour, int minute, int second) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        outOfRange("DateTime: time of day out of range");
    return (int64_t{hour} * 3600 + minute * 60 + second) * TimeSpan::TicksPerSecond;
}

struct DateParts {
    int year, month, day, dayOfYear;
};

// Peels off 400-, 100-, 4- and 1-year blocks from the day number. The longer last block makes a
// quotient of 4 possible: day 146096 gives 146096 / 36524 = 4, which must count as the fourth
// century (3) to land on 31 December 400 and not in year 401.
DateParts dateParts(int64_t ticks) {
    int n = static_cast<int>(ticks / TimeSpan::TicksPerDay);
    const int y400 = n / kDaysPer400Years;
    n -= y400 * kDaysPer400Years;
    int y100 = n / kDaysPer100Years;
    if (y100 == 4) y100 = 3;  // the last day of a 400-year cycle
    n -= y100 * kDaysPer100Years;
    const int y4 = n / kDaysPer4Years;
    n -= y4 * kDaysPer4Years;
    int y1 = n / kDaysPerYear;
    if (y1 == 4) y1 = 3;  // the last day of a leap cycle
    n -= y1 * kDaysPerYear;
    DateParts p{};
    p.year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
    p.dayOfYear = n + 1;
    // The fourth year of a group is a leap year, except in the last group of a century (y4 is 24)
    // unless that century closes a 400-year cycle. So 1900 is not one and 2000 is.
    const bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
    const int* days = leap ? kDaysToMonth366 : kDaysToMonth365;
    // No month is longer than 31 days, so n / 32 + 1 never overshoots and the loop only steps
    // forward. Day 59 starts at month 2: in a leap year 59 < 60 keeps it there as 29 February,
    // otherwise it moves on to 1 March.
    int m = (n >> 5) + 1;
    while (n >= days[m]) ++m;
    p.month = m;
    p.day = n - days[m - 1] + 1;
    return p;
}

// C++ division truncates toward zero, which would round times before 1970 up. Here -1 over 10
// gives -1, not 0.
int64_t floorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// Seconds east of UTC in force at the given Unix second, from the machine's time zone.
int64_t localOffsetSeconds(int64_t unixSeconds, bool* daylight = nullptr) {
    const time_t t = static_cast<time_t>(unixSeconds);
    std::tm tm{};
    if (daylight) *daylight = false;
    // A time the C library cannot convert gets offset 0, so local time then equals UTC.
    if (!localtime_r(&t, &tm)) return 0;
    if (daylight) *daylight = tm.tm_isdst > 0;
    return tm.tm_gmtoff;
}

// The offset that turns a wall-clock second of the machine's zone into UTC. A wall time that a
// clock change skips or repeats takes the standard offset, as .NET does.
int64_t wallOffsetSeconds(int64_t wall) {
    constexpr int64_t kDay = 86400;
    bool daylightBefore = false;
    bool daylightAfter = false;
    // The offsets a day to either side show whether the zone's clocks changed near this wall time.
    const int64_t before = localOffsetSeconds(wall - kDay, &daylightBefore);
    const int64_t after = localOffsetSeconds(wall + kDay, &daylightAfter);
    // The first lookup reads the wall time as if it were UTC; the second repeats it at the instant
    // that offset leads to.
    const int64_t guess = localOffsetSeconds(wall - localOffsetSeconds(wall));
    if (before == after || daylightBefore == daylightAfter) return guess;
    // An offset holds if it is the one in force at the instant it produces. Exactly one holds for
    // an ordinary wall time near a change, both for a repeated one and neither for a skipped one.
    const bool beforeHolds = localOffsetSeconds(wall - before) == before;
    const bool afterHolds = localOffsetSeconds(wall - after) == after;
    if (beforeHolds != afterHolds) return beforeHolds ? before : after;
    // Skipped or repeated: take the side without daylight time. Where clocks go from +1 h to +2 h
    // at 02:00, the skipped 02:30 uses +1 h and becomes 01:30 UTC.
    return daylightBefore ? after : before;
}

// Used where a zone offset may push a time near either end of the calendar out of range; it is
// held at the end instead of throwing.
int64_t clampTicks(int64_t ticks) {
    if (ticks < 0) return 0;
    if (ticks > DateTime::MaxTicks) return DateTime::MaxTicks;
    return ticks;
}

// Pads with zeros but never cuts: 7 with three digits is "007", 2024 with three stays "2024".
void appendNumber(std::string& out, int64_t value, int minDigits) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < minDigits) out.append(minDigits - digits.size(), '0');
    out += digits;
}

// Needs i inside s, since the character at i is counted without a check.
size_t runLength(std::string_view s, size_t i) {
    size_t n = 1;
    while (i + n < s.size() && s[i + n] == s[i]) ++n;
    return n;
}

// Reads 1..maxDigits decimal digits at s[i].
bool readNumber(std::string_view s, size_t& i, int minDigits, int maxDigits, int& value) {
    // No sign is accepted, and i stays advanced on failure. Callers ask for at most 7 digits, so
    // the int cannot overflow.
    int n = 0;
    value = 0;
    while (i < s.size() && n < maxDigits && s[i] >= '0' && s[i] <= '9') {
        value = value * 10 + (s[i] - '0');
        ++i;
        ++n;
    }
    return n >= minDigits;
}

}  // namespace

// ---- TimeSpan -------------------------------------------------------------------------------

namespace {

TimeSpan interval(double value, int64_t scale) {
    if (std::isnan(value)) outOfRange("TimeSpan: NaN");
    // Rounds to whole milliseconds, halves away from zero, because the cast below truncates: 2.5
    // becomes 3 and -2.5 becomes -3.
    const double millis = value * static_cast<double>(scale) + (value >= 0 ? 0.5 : -0.5);
    constexpr double limit = static_cast<double>(INT64_MAX / TimeSpan::TicksPerMillisecond);
    // Keeps the cast and the multiplication within int64_t; infinities end here too. NaN needs the
    // test above because it would pass both comparisons.
    if (millis > limit || millis < -limit) outOfRange("TimeSpan: too long");
    return TimeSpan(static_cast<int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double value) {
    return interval(value, 1);
}
TimeSpan TimeSpan::FromSeconds(double value) {
    return interval(value, 1000);
}
TimeSpan TimeSpan::FromMinutes(double value) {
    return interval(value, 60000);
}
TimeSpan TimeSpan::FromHours(double value) {
    return interval(value, 3600000);
}
TimeSpan TimeSpan::FromDays(double value) {
    return interval(value, 86400000);
}

// Multiplying by the reciprocal (not dividing) matches .NET's results to the last bit.
double TimeSpan::TotalDays() const {
    return static_cast<double>(ticks_) * (1.0 / TicksPerDay);
}
double TimeSpan::TotalHours() const {
    return static_cast<double>(ticks_) * (1.0 / TicksPerHour);
}
double TimeSpan::TotalMinutes() const {
    return static_cast<double>(ticks_) * (1.0 / TicksPerMinute);
}
double TimeSpan::TotalSeconds() const {
    return static_cast<double>(ticks_) * (1.0 / TicksPerSecond);
}

double TimeSpan::TotalMilliseconds() const {
    constexpr double maxMillis = static_cast<double>(INT64_MAX / TicksPerMillisecond);
    const double ms = static_cast<double>(ticks_) * (1.0 / TicksPerMillisecond);
    // The largest tick count is a fraction more than 922337203685477 ms, so the result is capped
    // at the whole number.
    if (ms > maxMillis) return maxMillis;
    if (ms < -maxMillis) return -maxMillis;
    return ms;
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    int64_t r;
    // Signed overflow is undefined in C++, so the builtin reports it instead of the sum being
    // tested afterwards.
    if (__builtin_add_overflow(ticks_, other.ticks_, &r)) outOfRange("TimeSpan: overflow");
    return TimeSpan(r);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    int64_t r;
    if (__builtin_sub_overflow(ticks_, other.ticks_, &r)) outOfRange("TimeSpan: overflow");
    return TimeSpan(r);
}

TimeSpan TimeSpan::operator-() const {
    // The lowest value has no positive counterpart in 64 bits.
    if (ticks_ == INT64_MIN) outOfRange("TimeSpan: overflow");
    return TimeSpan(-ticks_);
}

// ---- DateTime -------------------------------------------------------------------------------

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : ticks_(dateToTicks(year, month, day)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : ticks_(dateToTicks(year, month, day) + timeToTicks(hour, minute, second)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, kind) {
    if (millisecond < 0 || millisecond > 999) outOfRange("DateTime: millisecond out of range");
    // At most 999 ms on top of a whole second stays within that second, so the range needs no
    // second check.
    ticks_ += int64_t{millisecond} * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::FromTicks(int64_t ticks, DateTimeKind kind) {
    return DateTime(checkedTicks(ticks), kind, 0);
}

// A local time is stored as its UTC ticks with the top bit set, so the value does not depend on
// the zone of the machine writing it. The other kinds store their ticks unchanged, with the kind
// in the top two bits.
int64_t DateTime::ToBinary() const {
    if (kind_ == DateTimeKind::Local) {
        const uint64_t utc = static_cast<uint64_t>(ToUniversalTime().ticks_);
        return static_cast<int64_t>(utc | kLocalMask);
    }
    return static_cast<int64_t>(static_cast<uint64_t>(ticks_) | (static_cast<uint64_t>(kind_) << kKindShift));
}

DateTime DateTime::FromBinary(int64_t data) {
    const auto ticks = static_cast<int64_t>(static_cast<uint64_t>(data) & kTicksMask);
    return DateTime(ticks > MaxTicks ? MaxTicks : ticks, DateTimeKind::Unspecified, 0);
}

DateTime DateTime::Add(TimeSpan span) const {
    return AddTicks(span.Ticks());
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    // Compares with the room left on each side before adding, so the sum itself cannot overflow.
    // At tick 10, adding -11 is refused because -11 < -10.
    if (ticks > MaxTicks - ticks_ || ticks < -ticks_) outOfRange("DateTime: result out of range");
    return DateTime(ticks_ + ticks, kind_, 0);
}

// Shared by the fractional Add methods; scale is the unit in milliseconds. The amount is rounded
// to a whole millisecond first, so AddSeconds(0.0004) changes nothing, while AddDays(1.5) adds
// 129600000 ms.
DateTime DateTime::addMilliseconds(double value, int64_t scale) const {
    const double millis = value * static_cast<double>(scale) + (value >= 0 ? 0.5 : -0.5);
    // Also refuses NaN: every comparison with it is false.
    if (!(millis > -static_cast<double>(kMaxMillis) && millis < static_cast<double>(kMaxMillis)))
        outOfRange("DateTime: amount out of range");
    return AddTicks(static_cast<int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::AddMilliseconds(double value) const {
    return addMilliseconds(value, 1);
}
DateTime DateTime::AddSeconds(double value) const {
    return addMilliseconds(value, 1000);
}
DateTime DateTime::AddMinutes(double value) const {
    return addMilliseconds(value, 60000);
}
DateTime DateTime::AddHours(double value) const {
    return addMilliseconds(value, 3600000);
}
DateTime DateTime::AddDays(double value) const {
    return addMilliseconds(value, 86400000);
}

// Each date getter splits the ticks anew; ToString does it once and reuses the parts.
int DateTime::Year() const {
    return dateParts(ticks_).year;
}
int DateTime::Month() const {
    return dateParts(ticks_).month;
}
int DateTime::Day() const {
    return dateParts(ticks_).day;
}
int DateTime::DayOfYear() const {
    return dateParts(ticks_).dayOfYear;
}
int DateTime::Hour() const {
    return static_cast<int>((ticks_ / TimeSpan::TicksPerHour) % 24);
}
int DateTime::Minute() const {
    return static_cast<int>((ticks_ / TimeSpan::TicksPerMinute) % 60);
}
int DateTime::Second() const {
    return static_cast<int>((ticks_ / TimeSpan::TicksPerSecond) % 60);
}
int DateTime::Millisecond() const {
    return static_cast<int>((ticks_ / TimeSpan::TicksPerMillisecond) % 1000);
}

DayOfWeek DateTime::DayOfWeek() const {
    // Day 0, 1 January of year 1, is a Monday, and Sunday counts as 0, hence the + 1. The enum is
    // qualified because this method's name hides it.
    return static_cast<engine::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const {
    return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_, 0);
}
TimeSpan DateTime::TimeOfDay() const {
    return TimeSpan(ticks_ % TimeSpan::TicksPerDay);
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) outOfRange("DateTime: month out of range");
    const int* days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    return days[month] - days[month - 1];
}

bool DateTime::IsLeapYear(int year) {
    // Throws rather than answering false, so DaysInMonth also refuses years outside 1 to 9999.
    if (year < 1 || year > 9999) outOfRange("DateTime: year out of range");
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

DateTime DateTime::UtcNow() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    // The system clock counts from the Unix epoch; 100 ns make one tick.
    const int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
    return DateTime(clampTicks(UnixEpochTicks + ticks), DateTimeKind::Utc, 0);
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

DateTime DateTime::ToLocalTime() const {
    // Only Local is returned as it stands; an Unspecified time is taken to be UTC here.
    if (kind_ == DateTimeKind::Local) return *this;
    // Only the offset lookup uses whole seconds. The offset is added to the full tick count, so
    // the fraction of a second is kept.
    const int64_t unix = floorDiv(ticks_ - UnixEpochTicks, TimeSpan::TicksPerSecond);
    const int64_t offset = localOffsetSeconds(unix) * TimeSpan::TicksPerSecond;
    return DateTime(clampTicks(ticks_ + offset), DateTimeKind::Local, 0);
}

DateTime DateTime::ToUniversalTime() const {
    // The mirror case of ToLocalTime: an Unspecified time is taken to be local here, so converting
    // it both ways does not mean the same thing.
    if (kind_ == DateTimeKind::Utc) return *this;
    // Wall-clock seconds read as if UTC; the offset is looked up at the instant they name.
    const int64_t wall = floorDiv(ticks_ - UnixEpochTicks, TimeSpan::TicksPerSecond);
    const int64_t offset = wallOffsetSeconds(wall) * TimeSpan::TicksPerSecond;
    return DateTime(clampTicks(ticks_ - offset), DateTimeKind::Utc, 0);
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    constexpr int64_t minSeconds = -UnixEpochTicks / TimeSpan::TicksPerSecond;
    constexpr int64_t maxSeconds = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
    // Checked before multiplying, since a large input would overflow the tick count.
    if (seconds < minSeconds || seconds > maxSeconds) outOfRange("DateTime: Unix seconds out of range");
    return DateTime(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc, 0);
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
    constexpr int64_t minMillis = -UnixEpochTicks / TimeSpan::TicksPerMillisecond;
    constexpr int64_t maxMillis = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
    if (milliseconds < minMillis || milliseconds > maxMillis)
        outOfRange("DateTime: Unix milliseconds out of range");
    return DateTime(UnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond, DateTimeKind::Utc, 0);
}

int64_t DateTime::ToUnixSeconds() const {
    // Only Local is converted; an Unspecified time is read as UTC, unlike in ToUniversalTime.
    const int64_t utc = kind_ == DateTimeKind::Local ? ToUniversalTime().ticks_ : ticks_;
    // Both terms are divided before subtracting. As they are not negative, this rounds down even
    // before 1970: half a second before the epoch gives -1, not 0.
    return utc / TimeSpan::TicksPerSecond - UnixEpochTicks / TimeSpan::TicksPerSecond;
}

int64_t DateTime::ToUnixMilliseconds() const {
    const int64_t utc = kind_ == DateTimeKind::Local ? ToUniversalTime().ticks_ : ticks_;
    return utc / TimeSpan::TicksPerMillisecond - UnixEpochTicks / TimeSpan::TicksPerMillisecond;
}

// Reads the format as runs of one repeated letter, the run's length choosing the form: on 5 March
// "M" gives 3, "MM" 03, "MMM" Mar and "MMMM" March. Names are English whatever the locale. A
// single letter is an ordinary specifier, so "d" gives just the day number.
std::string DateTime::ToString(std::string_view format) const {
    const DateParts p = dateParts(ticks_);
    const int hour = Hour();
    std::string out;
    out.reserve(format.size() + 8);
    for (size_t i = 0; i < format.size();) {
        const char c = format[i];
        const size_t n = runLength(format, i);
        const int len = static_cast<int>(n);
        switch (c) {
            case 'y':
                // One or two letters show the year within its century: 2005 is "5" or "05". Longer
                // runs show the full year, padded.
                if (n <= 2)
                    appendNumber(out, p.year % 100, len);
                else
                    appendNumber(out, p.year, len);
                i += n;
                break;
            case 'M':
                if (n <= 2)
                    appendNumber(out, p.month, len);
                else if (n == 3)
                    out.append(kMonthNames[p.month - 1], 3);
                else
                    out += kMonthNames[p.month - 1];
                i += n;
                break;
            case 'd':
                if (n <= 2)
                    appendNumber(out, p.day, len);
                else if (n == 3)
                    out.append(kDayNames[static_cast<int>(DayOfWeek())], 3);
                else
                    out += kDayNames[static_cast<int>(DayOfWeek())];
                i += n;
                break;
            case 'H':
                appendNumber(out, hour, n >= 2 ? 2 : 1), i += n;
                break;
            case 'h':
                // Midnight and noon both show as 12.
                appendNumber(out, hour % 12 == 0 ? 12 : hour % 12, n >= 2 ? 2 : 1), i += n;
                break;
            case 'm':
                appendNumber(out, Minute(), n >= 2 ? 2 : 1), i += n;
                break;
            case 's':
                appendNumber(out, Second(), n >= 2 ? 2 : 1), i += n;
                break;
            case 'f':
            case 'F': {
                const int digits = len > 7 ? 7 : len;
                int64_t fraction = ticks_ % TimeSpan::TicksPerSecond;
                // Cuts the seven-digit fraction to the digits asked for, without rounding. A
                // quarter second is 2500000 ticks, and "fff" divides four times to give 250.
                for (int k = digits; k < 7; ++k) fraction /= 10;
                int shown = digits;
                // The capital form also drops trailing zeros: "FFF" turns 250 into 25 and shows
                // two digits. The count shrinks with the value, so leading zeros are still padded.
                if (c == 'F')
                    while (shown > 0 && fraction % 10 == 0) fraction /= 10, --shown;
                if (shown > 0)
                    appendNumber(out, fraction, shown);
                else if (!out.empty() && out.back() == '.')
                    out.pop_back();  // nothing after the point
                i += n;
                break;
            }
            case 't':
                out += n == 1 ? (hour < 12 ? "A" : "P") : (hour < 12 ? "AM" : "PM");
                i += n;
                break;
            case '\'':
            case '"': {
                // Quoted text is copied as it is, up to the same quote mark; without a closing one
                // the rest of the format is taken as text.
                size_t j = i + 1;
                while (j < format.size() && format[j] != c) out += format[j++];
                i = j < format.size() ? j + 1 : j;
                break;
            }
            case '\\':
                // The next character is written literally; a backslash at the very end writes
                // nothing.
                if (i + 1 < format.size()) out += format[i + 1];
                i += 2;
                break;
            case '%':
                ++i;
                break;  // marks a lone specifier ("%d"); writes nothing
            default:
                out += c, ++i;
                break;
        }
    }
    return out;
}

// Accepts a four-digit year, then month and day with matching "-" or "/" separators, and
// optionally a time with hours and minutes, then seconds, then up to seven fraction digits.
// "2024/2/5 7:30" passes, "2024-2/5" does not. The result is written only on success and is always
// Unspecified.
bool DateTime::TryParse(std::string_view text, DateTime& result) {
    const std::string_view s = TrimAsciiWhite(text);

    size_t i = 0;
    int year, month, day, hour = 0, minute = 0, second = 0, fraction = 0;
    if (!readNumber(s, i, 4, 4, year) || i >= s.size() || (s[i] != '-' && s[i] != '/')) return false;
    const char sep = s[i++];
    if (!readNumber(s, i, 1, 2, month) || i >= s.size() || s[i++] != sep) return false;
    if (!readNumber(s, i, 1, 2, day)) return false;
    // A date alone is valid and means midnight.
    if (i < s.size()) {
        if (s[i] != 'T' && !IsAsciiWhite(s[i])) return false;
        while (i < s.size() && (IsAsciiWhite(s[i]) || s[i] == 'T')) ++i;
        if (!readNumber(s, i, 1, 2, hour) || i >= s.size() || s[i++] != ':') return false;
        if (!readNumber(s, i, 1, 2, minute)) return false;
        if (i < s.size()) {
            if (s[i++] != ':' || !readNumber(s, i, 1, 2, second)) return false;
            if (i < s.size()) {
                if (s[i++] != '.') return false;
                const size_t start = i;
                if (!readNumber(s, i, 1, 7, fraction)) return false;
                // Scales the digits read up to ticks: ".25" reads 25 and is multiplied by 10 five
                // times to 2500000.
                for (size_t k = i - start; k < 7; ++k) fraction *= 10;
            }
        }
        // Anything left over fails the parse, a zone suffix such as "Z" included.
        if (i != s.size()) return false;
    }
    // Year and month are tested before DaysInMonth is called, since it throws for values out of
    // range and this method reports bad text by returning false.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return false;
    // Tested here for the same reason: timeToTicks would throw.
    if (hour > 23 || minute > 59 || second > 59) return false;
    result = DateTime(dateToTicks(year, month, day) + timeToTicks(hour, minute, second) + fraction,
                      DateTimeKind::Unspecified, 0);
    return true;
}

}  // namespace engine
