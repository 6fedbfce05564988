/*
 * Pins down the results of two classes with the same name, the game's ::TimeUtils and the
 * framework's Fennick::TimeUtils: duration texts, countdowns, date formatting, Unix and zone
 * conversions, and a frame-driven clock. Many expectations depend on the fixed moment kNow and on
 * a device zone of UTC+8, so changing either one breaks them. The framework clock keeps static
 * state between calls, which is why its test resets it before the long run.
 */
#include "core/TimeUtils.h"

#include <gtest/gtest.h>

#include "data/player/GameTest.h"

using engine::DateTime;
using engine::TimeSpan;
using gametest::kNow;

namespace timeutils {

// Within this namespace the plain name means the fixture, so the game class is written
// ::TimeUtils.
class TimeUtils : public gametest::GameTest {};

// Fractions are cut, not rounded, and only the two largest units appear: 90061 s is 1 day, 1 hour,
// 1 minute and 1 second, shown as 1天1时. The text for 1e12 is that of 2147483647 s, the largest
// 32-bit int. For -65 only the remainder of the division by 60 is shown, -5.
TEST_F(TimeUtils, GetTimeStrKeepsTwoUnits) {
    struct Case {
        double seconds;
        const char* text;
    } cases[] = {
        {0, "0秒"},          {59.9, "59秒"},    {60, "1分0秒"}, {3599, "59分59秒"},   {3600, "1时0分"},
        {86399, "23时59分"}, {90061, "1天1时"}, {-65, "-5秒"},  {1e12, "24855天3时"},
    };
    for (const Case& c : cases) EXPECT_EQ(::TimeUtils::GetTimeStr(c.seconds), c.text) << c.seconds;
}

TEST_F(TimeUtils, GetTimeStrUsesTheCurrentLanguage) {
    MakeRoot()->PlayerData->language = "EN";
    EXPECT_EQ(::TimeUtils::GetTimeStr(90061), "1d1h");
    EXPECT_EQ(::TimeUtils::GetTimeStr(125), "2m5s");
    // The language is looked up on each call, so changing the record is enough to switch the
    // units.
    record().language = "JA";
    EXPECT_EQ(::TimeUtils::GetTimeStr(3700), "1時間1分");
}

TEST_F(TimeUtils, GetTimeStrWithHourIsClockStyle) {
    struct Case {
        double seconds;
        const char* text;
    } cases[] = {{59, "00:59"},       {3599.5, "01:00:00"}, {3598.5, "59:58"},
                 {90000, "25:00:00"}, {3661, "01:01:01"},   {0, "00:00"}};
    for (const Case& c : cases) EXPECT_EQ(::TimeUtils::GetTimeStrWithHour(c.seconds), c.text) << c.seconds;
}

TEST_F(TimeUtils, CountdownsClampToTheirDuration) {
    // The game form takes a stamp, the framework form a Unix-second text (device-local).
    auto stamp = [](double ago) { return std::to_string(kNow.AddSeconds(-ago).ToBinary()); };
    // What remains is the duration minus the time since the stamp, held between 0 and the
    // duration: 100 - 30 = 70, while 500 s ago would give -400 and returns 0.
    EXPECT_DOUBLE_EQ(::TimeUtils::GetCountdownTime(100, stamp(30)), 70);
    EXPECT_DOUBLE_EQ(::TimeUtils::GetCountdownTime(100, stamp(-30)), 100);  // begins in the future
    EXPECT_DOUBLE_EQ(::TimeUtils::GetCountdownTime(100, stamp(500)), 0);
    EXPECT_DOUBLE_EQ(::TimeUtils::GetCountdownTime(100, "0"), 0);

    // With TZ at UTC+8 the server clock and the device-local reading agree.
    int64_t nowS = Fennick::TimeUtils::GetSecondsByDate(kNow);
    EXPECT_FLOAT_EQ(Fennick::TimeUtils::GetCountdownTime(100, std::to_string(nowS - 30)), 70);
    EXPECT_FLOAT_EQ(Fennick::TimeUtils::GetCountdownTime(100, std::to_string(nowS + 30)), 100);
    EXPECT_FLOAT_EQ(Fennick::TimeUtils::GetCountdownTime(100, std::to_string(nowS - 500)), 0);
    // Text that is no number reads as a finished countdown, not as a full one.
    EXPECT_FLOAT_EQ(Fennick::TimeUtils::GetCountdownTime(100, "garbage"), 0);
}

// Zero and anything under one second give "00:00" in either language. From a day upwards the
// seconds are dropped: 90061 s ends at the minute.
TEST_F(TimeUtils, FrameworkGetTimeStrUpToThreeUnits) {
    struct Case {
        double seconds;
        bool isCN;
        const char* text;
    } cases[] = {{3725, false, "1H2Min5S"}, {0, false, "00:00"},   {0.5, true, "00:00"},
                 {5, true, "5秒"},          {125, true, "2分5秒"}, {90061, false, "1Day1H1Min"},
                 {90061, true, "1天1时1分"}};
    for (const Case& c : cases)
        EXPECT_EQ(Fennick::TimeUtils::GetTimeStr(c.seconds, c.isCN), c.text) << c.seconds;
    EXPECT_EQ(Fennick::TimeUtils::FormatSToHMS(59), "00:59");
    EXPECT_EQ(Fennick::TimeUtils::FormatSToHMS(3599), "59:59");
    EXPECT_EQ(Fennick::TimeUtils::FormatSToHMS(3725), "01:02:05");
    // Hours are not wrapped into days and may take three digits: 360000 / 3600 = 100.
    EXPECT_EQ(Fennick::TimeUtils::FormatSToHMS(360000), "100:00:00");
}

TEST_F(TimeUtils, ParseTimeFillsPlaceholders) {
    int64_t s = Fennick::TimeUtils::GetSecondsByDate(DateTime(2024, 3, 5, 7, 8, 9));
    // An empty format falls back to the full date and time.
    EXPECT_EQ(Fennick::TimeUtils::ParseTime(s, ""), "2024-03-05 07:08:09");
    // A placeholder is filled wherever it occurs, here %m twice; %i stands for the minutes.
    EXPECT_EQ(Fennick::TimeUtils::ParseTime(s, "%m/%d %h:%i %m"), "03/05 07:08 03");
    int64_t sunday = Fennick::TimeUtils::GetSecondsByDate(DateTime(2024, 3, 10, 23, 59, 0));
    // %a gives a single Chinese character for the weekday: 日 for Sunday 10 March, and 二 for
    // Tuesday 5 March below.
    EXPECT_EQ(Fennick::TimeUtils::ParseTime(sunday, "周%a %d日"), "周日 10日");
    EXPECT_EQ(Fennick::TimeUtils::ParseTime(s, "%a"), "二");
    EXPECT_TRUE(engine::Debug::CaptureContains("ParseTime: nowS:"));
}

// The result lies strictly after the input, so an input exactly on an occurrence moves on by a
// whole loop: 5 March 10:00 gives 6 March 10:00, but one second earlier gives 5 March 10:00.
TEST_F(TimeUtils, FindNearestTimeIsTheNextOccurrence) {
    DateTime start(2024, 3, 1, 10, 0, 0);
    TimeSpan day = TimeSpan::FromDays(1);
    struct Case {
        DateTime input;
        DateTime next;
    } cases[] = {
        {start, DateTime(2024, 3, 2, 10, 0, 0)},
        {DateTime(2024, 3, 1, 9, 0, 0), DateTime(2024, 3, 2, 10, 0, 0)},  // under one loop before the start
        {DateTime(2024, 3, 5, 9, 59, 59), DateTime(2024, 3, 5, 10, 0, 0)},
        {DateTime(2024, 3, 5, 10, 0, 0), DateTime(2024, 3, 6, 10, 0, 0)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Fennick::TimeUtils::FindNearestTime(start, day, c.input), c.next)
            << c.input.ToString("yyyy-MM-dd HH:mm:ss");
    // A zero loop has no next occurrence, so the start comes back unchanged.
    EXPECT_EQ(Fennick::TimeUtils::FindNearestTime(start, TimeSpan::Zero, kNow), start);
}

TEST_F(TimeUtils, UnixConversions) {
    using F = Fennick::TimeUtils;
    DateTime epochUtc(1970, 1, 1, engine::DateTimeKind::Utc);
    EXPECT_EQ(F::GetUnixTimeStampSecond(epochUtc.AddSeconds(90)), 90);
    EXPECT_EQ(F::GetUnixTimeStampMS(epochUtc.AddMilliseconds(1234)), 1234);
    EXPECT_EQ(F::GetUTCDateTimeInSeconds(86400), DateTime(1970, 1, 2));
    EXPECT_EQ(F::GetUTCDateTimeInMilli(1500).Millisecond(), 500);
    EXPECT_EQ(F::GetLocalDateTimeInSeconds(0), DateTime(1970, 1, 1, 8, 0, 0));  // TZ=Asia/Shanghai
    EXPECT_EQ(F::GetDateTimeBySStr("3600"), DateTime(1970, 1, 1, 9, 0, 0));
    // The server clock reads as UTC+8 wall time; to UTC through the device zone.
    DateTime server(2024, 3, 5, 8, 0, 0);
    // 08:00 at UTC+8 is midnight UTC on 5 March 2024, which is 19787 days after the epoch: 19787 *
    // 86400 = 1709596800.
    EXPECT_EQ(F::ConvertDateTimeToUtc_10(server), 1709596800);
    EXPECT_EQ(F::ConvertDateTimeToUtc_13(server.AddMilliseconds(1.5)),
              1709596800002);  // 1.5 ms: half to even
    EXPECT_EQ(F::GetSecondsByDate(server), 1709596800);
    // The epoch read as device-local time, in UTC, plus the milliseconds.
    EXPECT_EQ(F::ConvertUtcToDateTime("1000"), DateTime(1969, 12, 31, 16, 0, 1));
    EXPECT_EQ(NetTime::GetNowTimeS(), F::ConvertDateTimeToUtc_10(kNow));
    EXPECT_EQ(::TimeUtils::GetCurrentTimeMs(), F::ConvertDateTimeToUtc_13(kNow));
    // The stamp is the midnight that begins the current day, not the current second.
    EXPECT_EQ(F::DateStamp(), F::ConvertDateTimeToUtc_10(DateTime(2024, 3, 5)));
    // "Today" is a calendar day and not a 24-hour span: 23:00 on the same date counts, midnight of
    // the next date doesn't.
    EXPECT_TRUE(F::CompareIsTodayBySecond(F::ConvertDateTimeToUtc_10(DateTime(2024, 3, 5, 23, 0, 0))));
    EXPECT_FALSE(F::CompareIsTodayBySecond(F::ConvertDateTimeToUtc_10(DateTime(2024, 3, 6, 0, 0, 0))));
    EXPECT_EQ(F::GetSecondByHM(2, 30), 9000);
}

TEST_F(TimeUtils, TimeZoneConversions) {
    // The zone's hours are added on the way to a date: 3600 s is 01:00 UTC, plus 8 hours is 09:00.
    // The reverse call takes them off again.
    EXPECT_EQ(::TimeUtils::TimeStamp2DateTime(3600, 8, true), DateTime(1970, 1, 1, 9, 0, 0));
    EXPECT_EQ(::TimeUtils::TimeStamp2DateTime(1500, 0, false), DateTime(1970, 1, 1, 0, 0, 1, 500));
    // The last argument selects seconds or milliseconds. In seconds the 999 ms are cut, not
    // rounded up; in milliseconds they are kept.
    EXPECT_EQ(::TimeUtils::DateTime2TimeStamp(DateTime(1970, 1, 1, 9, 0, 0, 999), 8, true), 3600);
    EXPECT_EQ(::TimeUtils::DateTime2TimeStamp(DateTime(1970, 1, 1, 9, 0, 0, 999), 8, false), 3600999);
    EXPECT_EQ(::TimeUtils::GetTimeZone("Asia/Shanghai"), 8);
    EXPECT_EQ(::TimeUtils::GetTimeZone("America/New_York"), -5);  // the base offset, summer time aside
    EXPECT_EQ(::TimeUtils::GetTimeZone("Europe/London"), 0);
    // Names that match no zone give 0, the same answer as London, so a 0 doesn't prove that the
    // name was found.
    EXPECT_EQ(::TimeUtils::GetTimeZone("../etc/passwd"), 0);
    EXPECT_EQ(::TimeUtils::GetTimeZone("No/Such_Zone"), 0);
    EXPECT_EQ(Fennick::TimeUtils::GetLocalDateTimeInSeconds(0),
              DateTime(1970, 1, 1, 8, 0, 0));  // TZ restored
}

TEST_F(TimeUtils, GetSStrByMsStr) {
    // Drops the last three characters, which turns milliseconds into seconds without parsing.
    // Texts of three characters or fewer come back as they are.
    EXPECT_EQ(Fennick::TimeUtils::GetSStrByMsStr("1709596800123"), "1709596800");
    EXPECT_EQ(Fennick::TimeUtils::GetSStrByMsStr("123"), "123");
    EXPECT_EQ(Fennick::TimeUtils::GetSStrByMsStr("1234"), "1");
    EXPECT_EQ(Fennick::TimeUtils::GetSStrByMsStr(""), "");
}

TEST_F(TimeUtils, FrameworkClockRepeatsTheLastPositiveFrame) {
    using F = Fennick::TimeUtils;
    F::Update(0);  // nothing remembered yet
    EXPECT_EQ(F::intervalSeconds(), 0);
    F::Update(0.5f);
    F::Update(0);
    F::Update(-1);
    // The 0 and the -1 each count as another 0.5 s frame: 0.5 + 0.5 + 0.5 = 1.5.
    EXPECT_DOUBLE_EQ(F::intervalSeconds(), 1.5);
    EXPECT_FLOAT_EQ(F::lastDeltaTime(), 0.5f);
    // Three days of 1/60 s frames still count every frame (a float sum stalls within hours).
    F::ResetForTests();
    const int frames = 60 * 86400 * 3;
    for (int i = 0; i < frames; ++i) F::Update(1.0f / 60);
    // The expected sum uses the float 1/60 widened to double. That float is about 8.7e-10 too
    // large, which over 15552000 frames adds up to about 0.014 s, more than this tolerance allows.
    // The next check compares with the ideal three days and therefore permits a whole second.
    EXPECT_NEAR(F::intervalSeconds(), frames * static_cast<double>(1.0f / 60), 1e-3);
    EXPECT_NEAR(NetTime::intervalSeconds(), 3 * 86400.0, 1.0);
}

}  // namespace timeutils
