// Duration texts and date conversions. `TimeUtils` (game) writes the countdown texts of the
// screens with localized units and converts on the server clock; `Fennick::TimeUtils`
// (framework) converts Unix times on the device and server clocks, formats placeholder dates,
// finds the next occurrence of a schedule and keeps the framework clock that the game root
// advances each frame. Device-local conversions use the machine's time zone.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/DateTime.h"

class TimeUtils {
public:
    // Two localized units, the largest first: days and hours, hours and minutes, minutes and
    // seconds, or seconds alone; the seconds are truncated towards zero.
    static std::string GetTimeStr(double totalSecond);
    // "mm:ss" under an hour, else "hh:mm:ss" with all hours; the seconds rounded half to even.
    static std::string GetTimeStrWithHour(double duration);
    // Seconds left of `duration` since `beginTime` (a stamp: binary date-time as decimal text),
    // on the server clock, within [0, duration].
    static double GetCountdownTime(float duration, const std::string& beginTime);
    static engine::DateTime TimeStamp2DateTime(int64_t timeStamp, int timeZone, bool isSecond);
    static int64_t DateTime2TimeStamp(engine::DateTime now, int timeZone, bool getSecond);
    static int GetTimeZone(const std::string& timeZoneStr);
    // The server clock as Unix milliseconds.
    static int64_t GetCurrentTimeMs();
};

namespace Fennick {

class TimeUtils {
public:
    static constexpr const char* Format_1 = "yyyy-MM-dd HH:mm:ss";
    static constexpr const char* Format_2 = "MM-dd HH:mm";
    static constexpr int OneDay = 86400;
    static constexpr int OneHour = 3600;
    static constexpr int OneMininue = 60;
    static constexpr std::array<std::string_view, 7> dayText{"日", "一", "二", "三", "四", "五", "六"};
    static constexpr int64_t unixEpochSeconds = 62135596800;

    static inline const engine::DateTime startTime{1970, 1, 1};
    static inline const engine::DateTime unixEpochUTCTime{1970, 1, 1, engine::DateTimeKind::Utc};

    // The framework clock: seconds of frame time accumulated by Update (unscaled time, in double,
    // so days of play neither drift nor follow the battle speed).
    static double intervalSeconds() { return intervalSeconds_; }
    static float lastDeltaTime() { return lastDeltaTime_; }
    // A positive time becomes the last frame time; zero or less repeats the last one.
    static void Update(float time);

    // Unix seconds of the device clock.
    static int64_t Now();
    static int64_t GetCurTimeSecond() { return Now(); }
    static int64_t GetCurrentSystemTime();
    static int64_t GetCurrentSystemTimeS() { return Now(); }
    // Ticks read as UTC whatever the kind.
    static int64_t GetUnixTimeStampSecond(engine::DateTime utcTime);
    static int64_t GetUnixTimeStampMS(engine::DateTime utcTime);
    // Of the current UTC time when `date` is the zero value.
    static int64_t GetCurrentTimeMs(engine::DateTime date);
    static int64_t GetSecondsByDate(engine::DateTime date);
    static int64_t GetMilliSecondsByDate(engine::DateTime date);
    static int64_t GetDiffSecondsByS(int64_t timeS);
    static engine::DateTime GetUTCDateTimeInSeconds(int64_t unixTimeStamp);
    static engine::DateTime GetUTCDateTimeInMilli(int64_t unixTimeStamp);
    static engine::DateTime GetLocalDateTimeInSeconds(int64_t unixTimeStamp);
    static engine::DateTime GetLocalDateTimeInMilli(int64_t unixTimeStamp);
    // A Unix-second text as device-local time; a text that is no integer reads as second 0.
    static engine::DateTime GetDateTimeBySStr(const std::string& beginTime);
    // Milliseconds / seconds from 1970-01-01 to the time converted to UTC, rounded half to even.
    static int64_t ConvertDateTimeToUtc_13(engine::DateTime _time);
    static int64_t ConvertDateTimeToUtc_10(engine::DateTime _time);
    static engine::DateTime ConvertUtcToDateTime(const std::string& _utcTime);
    static engine::DateTime TimeStamp2DateTime(int64_t timeStamp, int timeZone, bool isSecond);
    static int64_t DateTime2TimeStamp(engine::DateTime now, int timeZone, bool getSecond);
    // Whole hours of the base UTC offset of the zone with that id; 0 (logged) for an unknown id.
    static int GetTimeZone(const std::string& timeZoneStr);
    // Seconds left of `duration` since a Unix-second text, on the server clock.
    static float GetCountdownTime(float duration, const std::string& beginTime);
    static bool CompareIsTodayBySecond(int64_t timeS);
    // Up to three units ("1H2Min5S", or with isCN "天", "时", "分", "秒"); "00:00" under a second.
    static std::string GetTimeStr(double totalSecond, bool isCN);
    static std::string FormatSToHMS(int _time);
    // %y %m %d %h %i %s (two digits at least) and %a (weekday character) of the device-local
    // time of nowS; an empty format is "%y-%m-%d %h:%i:%s".
    static std::string ParseTime(int64_t nowS, const std::string& cFormat);
    // The first occurrence of startTime + k × loopTime after inputTime (see the .cpp).
    static engine::DateTime FindNearestTime(engine::DateTime startTime, engine::TimeSpan loopTime,
                                            engine::DateTime inputTime);
    static int GetSecondByHM(int hour, int minutes) { return hour * 3600 + minutes * 60; }
    // The Unix second of the start of the server clock's day.
    static int64_t DateStamp();
    // A millisecond text without its last three digits; shorter or empty texts unchanged.
    static std::string GetSStrByMsStr(const std::string& pullSaveDataUpdated);

    static void ResetForTests();

private:
    static inline double intervalSeconds_ = 0;
    static inline float lastDeltaTime_ = 0;
};

}  // namespace Fennick
