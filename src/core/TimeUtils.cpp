/*
 * Converts between dates, Unix stamps and display text for two classes of the same name. The
 * global TimeUtils formats durations with localized words and forwards its stamp and zone calls to
 * Fennick::TimeUtils, which does the arithmetic in DateTime ticks. Both use the file's helpers to
 * split seconds, parse integers and clamp countdowns. Countdowns, the same-day test and the day
 * stamp read NetTime::Now, while Now and GetCurrentSystemTime read DateTime::UtcNow.
 */
#include "core/TimeUtils.h"

#include <time.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>

#include "core/LogMgr.h"
#include "data/LocalizationHelper.h"
#include "engine/base/AssetPath.h"
#include "engine/base/NetFormat.h"
#include "net/NetTime.h"

using engine::DateTime;
using engine::NetFormat;
using engine::TimeSpan;

namespace {

// A double's seconds as the 32-bit integer the game casts them to (truncated, saturated).
int ToInt32(double seconds) {
    // NaN and values outside the int range are handled first, because casting them to int is
    // undefined behaviour.
    if (std::isnan(seconds)) return 0;
    if (seconds >= 2147483647.0) return std::numeric_limits<int>::max();
    if (seconds <= -2147483648.0) return std::numeric_limits<int>::min();
    return static_cast<int>(seconds);
}

struct Parts {
    int days, hours, minutes, seconds;
};

// 93784 seconds split into 1 day, 2 hours, 3 minutes and 4 seconds.
Parts Split(int total) {
    return {total / 86400, total % 86400 / 3600, total % 3600 / 60, total % 60};
}

// Succeeds only if the whole text is one integer: empty text, a leading space or plus sign,
// trailing characters and overflow all fail. After a failure such as "12a" out may already hold
// 12, which is why callers set it back to 0.
bool ParseInt64(std::string_view text, int64_t& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

// The result stays between 0 and a positive duration. With duration 60, a begin 15 seconds ago
// leaves 45, and a begin 10 seconds ahead of the clock would leave 70 and is cut to 60.
float Countdown(float duration, DateTime begin) {
    auto elapsed = static_cast<float>((NetTime::Now() - begin).TotalSeconds());
    float left = duration - elapsed;
    if (left < 0) return 0;
    return left > duration ? duration : left;
}

}  // namespace

// ---- game ----

std::string TimeUtils::GetTimeStr(double totalSecond) {
    // Shows the two largest units and drops the rest, so 93784 seconds read as 1 day 2 hours.
    Parts p = Split(ToInt32(totalSecond));
    if (p.days >= 1)
        return NetFormat::Format("{0}{1}{2}{3}", p.days, LocalizationHelper::GetWord("天"), p.hours,
                                 LocalizationHelper::GetWord("时"));
    if (p.hours >= 1)
        return NetFormat::Format("{0}{1}{2}{3}", p.hours, LocalizationHelper::GetWord("时"), p.minutes,
                                 LocalizationHelper::GetWord("分"));
    if (p.minutes >= 1)
        return NetFormat::Format("{0}{1}{2}{3}", p.minutes, LocalizationHelper::GetWord("分"), p.seconds,
                                 LocalizationHelper::GetWord("秒"));
    return NetFormat::Format("{0}{1}", p.seconds, LocalizationHelper::GetWord("秒"));
}

std::string TimeUtils::GetTimeStrWithHour(double duration) {
    // Rounding comes before the split so that it carries into the minutes: 59.6 shows as 01:00.
    Parts p = Split(ToInt32(NetFormat::Round(duration)));
    // Days are folded into the hours, so 90000 seconds show as 25:00:00.
    int hours = p.days * 24 + p.hours;
    if (hours < 1) return NetFormat::Format("{0:00}:{1:00}", p.minutes, p.seconds);
    return NetFormat::Format("{0:00}:{1:00}:{2:00}", hours, p.minutes, p.seconds);
}

// Here beginTime is the text of a DateTime's binary form; the framework's function of the same
// name reads Unix seconds.
double TimeUtils::GetCountdownTime(float duration, const std::string& beginTime) {
    int64_t binary = 0;
    if (!ParseInt64(beginTime, binary)) binary = 0;
    return Countdown(duration, DateTime::FromBinary(binary));
}

DateTime TimeUtils::TimeStamp2DateTime(int64_t timeStamp, int timeZone, bool isSecond) {
    return Fennick::TimeUtils::TimeStamp2DateTime(timeStamp, timeZone, isSecond);
}

int64_t TimeUtils::DateTime2TimeStamp(DateTime now, int timeZone, bool getSecond) {
    return Fennick::TimeUtils::DateTime2TimeStamp(now, timeZone, getSecond);
}

int TimeUtils::GetTimeZone(const std::string& timeZoneStr) {
    return Fennick::TimeUtils::GetTimeZone(timeZoneStr);
}

int64_t TimeUtils::GetCurrentTimeMs() {
    return Fennick::TimeUtils::ConvertDateTimeToUtc_13(NetTime::Now());
}

// ---- framework ----

namespace Fennick {

void TimeUtils::Update(float time) {
    // A step of zero or below is not stored, and the last positive step is added in its place:
    // 0.02 followed by 0 makes 0.04.
    if (time > 0) lastDeltaTime_ = time;
    intervalSeconds_ += lastDeltaTime_;
}

int64_t TimeUtils::Now() {
    return GetUnixTimeStampSecond(DateTime::UtcNow());
}

int64_t TimeUtils::GetCurrentSystemTime() {
    return GetUnixTimeStampMS(DateTime::UtcNow());
}

int64_t TimeUtils::GetUnixTimeStampSecond(DateTime utcTime) {
    // Ticks start at year 1, so the seconds up to 1970 are taken off. The date must already be in
    // UTC, as nothing is converted here.
    return utcTime.Ticks() / TimeSpan::TicksPerSecond - unixEpochSeconds;
}

int64_t TimeUtils::GetUnixTimeStampMS(DateTime utcTime) {
    return utcTime.Ticks() / TimeSpan::TicksPerMillisecond - unixEpochSeconds * 1000;
}

int64_t TimeUtils::GetCurrentTimeMs(DateTime date) {
    // A default-constructed date stands for the current moment.
    return GetUnixTimeStampMS(date == DateTime() ? DateTime::UtcNow() : date);
}

int64_t TimeUtils::GetSecondsByDate(DateTime date) {
    // Converts to UTC first, so a local date may be passed, unlike in GetUnixTimeStampSecond.
    return GetUnixTimeStampSecond(date.ToUniversalTime());
}

int64_t TimeUtils::GetMilliSecondsByDate(DateTime date) {
    return GetUnixTimeStampMS(date.ToUniversalTime());
}

int64_t TimeUtils::GetDiffSecondsByS(int64_t timeS) {
    return Now() - timeS;
}

DateTime TimeUtils::GetUTCDateTimeInSeconds(int64_t unixTimeStamp) {
    return unixEpochUTCTime.AddTicks(unixTimeStamp * TimeSpan::TicksPerSecond);
}

DateTime TimeUtils::GetUTCDateTimeInMilli(int64_t unixTimeStamp) {
    return unixEpochUTCTime.AddTicks(unixTimeStamp * TimeSpan::TicksPerMillisecond);
}

DateTime TimeUtils::GetLocalDateTimeInSeconds(int64_t unixTimeStamp) {
    return GetUTCDateTimeInSeconds(unixTimeStamp).ToLocalTime();
}

DateTime TimeUtils::GetLocalDateTimeInMilli(int64_t unixTimeStamp) {
    return GetUTCDateTimeInMilli(unixTimeStamp).ToLocalTime();
}

DateTime TimeUtils::GetDateTimeBySStr(const std::string& beginTime) {
    int64_t seconds = 0;
    if (!ParseInt64(beginTime, seconds)) {
        LogMgr::LogWaring("GetDateTimeBySStr: not a Unix second: ", beginTime);
        seconds = 0;
    }
    return GetLocalDateTimeInSeconds(seconds);
}

int64_t TimeUtils::ConvertDateTimeToUtc_13(DateTime _time) {
    // Rounds to the nearest millisecond, where GetUnixTimeStampMS cuts the fraction off.
    return static_cast<int64_t>(
        engine::NetFormat::Round((_time.ToUniversalTime() - startTime).TotalMilliseconds()));
}

int64_t TimeUtils::ConvertDateTimeToUtc_10(DateTime _time) {
    return static_cast<int64_t>(
        engine::NetFormat::Round((_time.ToUniversalTime() - startTime).TotalSeconds()));
}

DateTime TimeUtils::ConvertUtcToDateTime(const std::string& _utcTime) {
    int64_t ticks = 0;
    // Four zeros at the end multiply the milliseconds by 10,000, the ticks in one millisecond:
    // "1500" becomes 15,000,000 ticks, or 1.5 seconds. Empty text becomes "0000" and so counts as
    // 0 without a warning.
    if (!ParseInt64(_utcTime + "0000", ticks)) {
        LogMgr::LogWaring("ConvertUtcToDateTime: not a millisecond count: ", _utcTime);
        ticks = 0;
    }
    return startTime.ToUniversalTime().AddTicks(ticks);
}

DateTime TimeUtils::TimeStamp2DateTime(int64_t timeStamp, int timeZone, bool isSecond) {
    // The zone's hours are moved into the base, so stamp 0 with timeZone 8 gives 08:00 on 1
    // January 1970. DateTime2TimeStamp builds the same base, and a round trip needs the same
    // timeZone and unit both ways.
    DateTime base = DateTime(1970, 1, 1) + TimeSpan(timeZone * TimeSpan::TicksPerHour);
    return base.AddTicks(timeStamp * (isSecond ? TimeSpan::TicksPerSecond : TimeSpan::TicksPerMillisecond));
}

int64_t TimeUtils::DateTime2TimeStamp(DateTime now, int timeZone, bool getSecond) {
    DateTime base = DateTime(1970, 1, 1) + TimeSpan(timeZone * TimeSpan::TicksPerHour);
    int64_t ticks = (now - base).Ticks();
    return ticks / (getSecond ? TimeSpan::TicksPerSecond : TimeSpan::TicksPerMillisecond);
}

int TimeUtils::GetTimeZone(const std::string& timeZoneStr) {
    // Zone ids name files of the system zone database; an id that could leave it is unknown.
    std::optional<std::filesystem::path> file =
        engine::AssetPath::Confine("/usr/share/zoneinfo", timeZoneStr);
    // Checked up front, because the C library may quietly take an unknown TZ name for UTC.
    bool known = file && std::filesystem::is_regular_file(*file);
    if (!known) {
        LogMgr::LogError("GetTimeZone: unknown time zone: ", timeZoneStr);
        return 0;
    }
    // The base offset is the zone's offset in January or July, whichever is smaller (summer
    // time only ever adds); read it from the C library with TZ pointed at the zone for a moment.
    const char* previous = std::getenv("TZ");
    // Copied before setenv, which may invalidate the pointer getenv returned.
    std::string saved = previous ? previous : "";
    // TZ belongs to the whole process, so until it is restored below, local times read on other
    // threads would use this zone too.
    setenv("TZ", timeZoneStr.c_str(), 1);
    // localtime_r need not read TZ by itself, so tzset has to follow each change of it.
    tzset();
    long offsets[2];
    for (int i = 0; i < 2; ++i) {
        struct tm t {};
        t.tm_year = 2001 - 1900;
        t.tm_mon = i == 0 ? 0 : 6;
        t.tm_mday = 1;
        t.tm_hour = 12;
        t.tm_isdst = -1;
        // Noon UTC on the first of the month; localtime_r then gives the zone's offset from UTC at
        // that moment, in seconds.
        time_t when = timegm(&t);
        struct tm local {};
        localtime_r(&when, &local);
        offsets[i] = local.tm_gmtoff;
    }
    // An unset TZ must be unset again, since an empty one means UTC and not the system's zone.
    if (previous)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
    // For New York the offsets are -18000 and -14400, which gives -5. Part hours are cut off:
    // 19800 gives 5.
    return static_cast<int>(std::min(offsets[0], offsets[1]) / 3600);
}

float TimeUtils::GetCountdownTime(float duration, const std::string& beginTime) {
    return Countdown(duration, GetDateTimeBySStr(beginTime));
}

bool TimeUtils::CompareIsTodayBySecond(int64_t timeS) {
    DateTime day = GetLocalDateTimeInSeconds(timeS);
    DateTime now = NetTime::Now();
    // Compares calendar days, not a span of 24 hours: a stamp from 23:59 yesterday is not today,
    // even just after midnight.
    return day.Year() == now.Year() && day.Month() == now.Month() && day.Day() == now.Day();
}

// Shows three units from an hour upwards and fewer below, so 93784 seconds give "1Day2H3Min". A
// total below one second gives "00:00".
std::string TimeUtils::GetTimeStr(double totalSecond, bool isCN) {
    Parts p = Split(ToInt32(totalSecond));
    const char* dayWord = isCN ? "天" : "Day";
    const char* hourWord = isCN ? "时" : "H";
    const char* minuteWord = isCN ? "分" : "Min";
    const char* secondWord = isCN ? "秒" : "S";
    if (p.days >= 1)
        return NetFormat::Format("{0}{1}{2}{3}{4}{5}", p.days, dayWord, p.hours, hourWord, p.minutes,
                                 minuteWord);
    if (p.hours >= 1)
        return NetFormat::Format("{0}{1}{2}{3}{4}{5}", p.hours, hourWord, p.minutes, minuteWord, p.seconds,
                                 secondWord);
    if (p.minutes >= 1)
        return NetFormat::Format("{0}{1}{2}{3}", p.minutes, minuteWord, p.seconds, secondWord);
    if (p.seconds >= 1) return NetFormat::Format("{0}{1}", p.seconds, secondWord);
    return "00:00";
}

// 125 gives "02:05" and 3725 gives "01:02:05"; hours run on past 24.
std::string TimeUtils::FormatSToHMS(int _time) {
    if (_time < 3600) return NetFormat::Format("{0:00}:{1:00}", _time / 60, _time % 60);
    return NetFormat::Format("{0:00}:{1:00}:{2:00}", _time / 3600, _time % 3600 / 60, _time % 60);
}

std::string TimeUtils::ParseTime(int64_t nowS, const std::string& cFormat) {
    std::string text = cFormat.empty() ? "%y-%m-%d %h:%i:%s" : cFormat;
    DateTime t = GetLocalDateTimeInSeconds(nowS);
    // Pads to two digits and leaves longer values whole, so the year keeps all four.
    auto two = [](int v) { return v <= 9 ? "0" + std::to_string(v) : std::to_string(v); };
    const std::pair<std::string_view, std::string> values[] = {
        {"%y", two(t.Year())},
        {"%m", two(t.Month())},
        {"%d", two(t.Day())},
        {"%h", two(t.Hour())},
        {"%i", two(t.Minute())},
        {"%s", two(t.Second())},
        {"%a", std::string(dayText[static_cast<size_t>(t.DayOfWeek())])},
    };
    // Replaces every occurrence of each placeholder, and goes on searching behind the inserted
    // value so that it is not scanned again for the same one.
    for (const auto& [placeholder, value] : values)
        for (size_t at = text.find(placeholder); at != std::string::npos;
             at = text.find(placeholder, at + value.size()))
            text.replace(at, placeholder.size(), value);
    LogMgr::LogNormal("ParseTime: nowS:", nowS, " str: ", text);
    return text;
}

// n = (inputTime − startTime) ÷ loopTime, truncated towards zero; the result is the occurrence
// after the n-th. So an input less than one loop before the start still answers start + loop.
DateTime TimeUtils::FindNearestTime(DateTime startTime, TimeSpan loopTime, DateTime inputTime) {
    // A zero loop would divide by zero below.
    if (loopTime.Ticks() == 0) return startTime;
    int64_t n = (inputTime - startTime).Ticks() / loopTime.Ticks();
    // With a start at 0:00 and a loop of one hour, 2:30 gives n = 2 and the answer 3:00. An input
    // exactly on 2:00 also gives 3:00, so the answer is later than any input from the start
    // onwards when the loop is positive.
    return startTime.AddTicks(loopTime.Ticks() * (n + 1));
}

int64_t TimeUtils::DateStamp() {
    // Taken from midnight of the current day, so the stamp is the same all day long.
    return GetUnixTimeStampSecond(NetTime::Now().Date().ToUniversalTime());
}

std::string TimeUtils::GetSStrByMsStr(const std::string& pullSaveDataUpdated) {
    // Dropping the last three digits turns milliseconds into seconds: "1700000000123" becomes
    // "1700000000". Text of three characters or fewer comes back unchanged.
    if (pullSaveDataUpdated.size() <= 3) return pullSaveDataUpdated;
    return pullSaveDataUpdated.substr(0, pullSaveDataUpdated.size() - 3);
}

void TimeUtils::ResetForTests() {
    intervalSeconds_ = 0;
    lastDeltaTime_ = 0;
}

}  // namespace Fennick
