#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <string>

#include "RuntimeFixture.h"
#include "core/LogMgr.h"
#include "engine/base/DateTime.h"
#include "support/AnalyticsLines.h"

using engine::Debug;
using engine::LogType;
using Log = Fennick::LogMgr;

namespace runtime_tests {

// Has an EnumMembers overload, found through its namespace, so the logger can print a member's
// name. Bare has none and is printed as its number.
enum class Tint { Red, Blue };
std::span<const EnumMember<Tint>> EnumMembers(Tint) {
    // Static because the returned span merely points at the table, which has to outlive the call.
    static const std::vector<EnumMember<Tint>> table = {{Tint::Red, "Red", {}}, {Tint::Blue, "Blue", {}}};
    return table;
}
enum class Bare { Zero, One };

class LogMgr : public RuntimeTest {
protected:
    // The one captured line, without its timestamp; fails when there is not exactly one.
    static std::string OnlyLine(LogType* type = nullptr) {
        const auto& lines = Debug::Captured();
        EXPECT_EQ(lines.size(), 1u);
        // EXPECT does not stop the test, so this return keeps lines[0] from being read when
        // nothing was captured.
        if (lines.size() != 1) return {};
        if (type) *type = lines[0].type;
        static const std::regex stamp(R"(^\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}:)");
        EXPECT_TRUE(std::regex_search(lines[0].message, stamp)) << lines[0].message;
        // The stamp is 19 characters, 10 for the date, 1 space and 8 for the time; the colon after
        // it makes 20.
        return lines[0].message.substr(20);
    }
};

TEST_F(LogMgr, LevelsFilterEachOperation) {
    // The enumerator Log does not get in the way of Log::LogNormal: a name before :: is looked up
    // among types and namespaces, which finds the alias.
    enum Op { Normal, Log, ToTxt, Waring, Error, Track, Check };
    struct Case {
        int level;
        Op op;
        bool written;
    };
    // Plain lines, tracks and checks pass up to level 1, warnings up to 2, and errors still at 3.
    // A level below 0 filters nothing more than 0 does.
    const Case cases[] = {
        {0, Normal, true}, {1, Normal, true},  {2, Normal, false}, {3, Normal, false}, {1, Log, true},
        {2, Log, false},   {1, ToTxt, true},   {2, ToTxt, false},  {2, Waring, true},  {3, Waring, false},
        {3, Error, true},  {1, Track, true},   {2, Track, false},  {3, Track, false},  {1, Check, true},
        {2, Check, false}, {-1, Normal, true},
    };
    for (const Case& c : cases) {
        // Captured lines pile up, so without this a row would see the lines of the rows before it.
        Debug::ClearCapture();
        Log::SetLogLevel(c.level);
        bool ran = false;
        switch (c.op) {
            case Normal:
                Log::LogNormal("x");
                break;
            case Log:
                Log::Log("x");
                break;
            case ToTxt:
                Log::LogToTxt("x");
                break;
            case Waring:
                Log::LogWaring("x");
                break;
            case Error:
                Log::LogError("x");
                break;
            case Track:
                Log::LogTrack("x");
                break;
            case Check:
                Log::LogCheck([&] { ran = true; });
                break;
        }
        // LogCheck writes no line of its own; whether its action ran is the sign that it passed
        // the filter.
        bool written = c.op == Check ? ran : !Debug::Captured().empty();
        EXPECT_EQ(written, c.written) << "level " << c.level << " op " << c.op;
    }
    Log::SetLogLevel(0);
    Log::LogCheck(nullptr);  // an absent action is skipped
}

TEST_F(LogMgr, SeverityOfEachOperation) {
    // A track is filtered like a plain line but written as a warning, so its severity cannot be
    // read off its level.
    const std::pair<std::function<void()>, LogType> cases[] = {
        {[] { Log::LogNormal("x"); }, LogType::Log},
        {[] { Log::LogWaring("x"); }, LogType::Warning},
        {[] { Log::LogError("x"); }, LogType::Error},
        {[] { Log::LogTrack("x"); }, LogType::Warning},
    };
    for (const auto& [log, expected] : cases) {
        Debug::ClearCapture();
        log();
        LogType type{};
        OnlyLine(&type);
        EXPECT_EQ(type, expected);
    }
}

// The request logs' one writer: scrubbed, at the level of its plain kin.
TEST_F(LogMgr, RequestLinesAreScrubbedAtTheSeverityOfTheirKin) {
    // The JSON sits behind other text in the line, and the token's value must still be masked
    // while the key and the rest stay readable.
    const std::pair<std::function<void()>, LogType> cases[] = {
        {[] { Log::LogRequest(R"(x {"token":"t1"})"); }, LogType::Log},
        {[] { Log::LogRequestWaring(R"(x {"token":"t1"})"); }, LogType::Warning},
        {[] { Log::LogRequestError(R"(x {"token":"t1"})"); }, LogType::Error},
    };
    for (const auto& [log, expected] : cases) {
        Debug::ClearCapture();
        log();
        LogType type{};
        EXPECT_EQ(OnlyLine(&type), R"( x {"token":"***"}, )");
        EXPECT_EQ(type, expected);
    }
    // Level 2 silences the plain request line and lets the warning through, the same limits as for
    // LogNormal and LogWaring.
    Log::SetLogLevel(2);
    Debug::ClearCapture();
    Log::LogRequest("x");
    EXPECT_TRUE(Debug::Captured().empty());
    Log::LogRequestWaring("x");
    EXPECT_EQ(Debug::Captured().size(), 1u);
    Log::SetLogLevel(0);
}

TEST_F(LogMgr, LineJoinsEveryValueBehindTheTimestamp) {
    struct Case {
        std::function<void()> log;
        std::string rest;
    };
    // A null pointer typed const char*, a separate case from the nullptr literal; both must print
    // as empty text.
    const char* missing = nullptr;
    std::string text = "文本";
    // A value is written as a space, its text, a comma and a space, so two neighbours are two
    // spaces apart. Null and an empty optional keep their place with no text. 0.1f must print as
    // 0.1 and not with the extra digits of its double value, and booleans are capitalised.
    const Case cases[] = {
        {[] { Log::LogNormal(); }, ""},
        {[] { Log::LogNormal("a", 5); }, " a,  5, "},
        {[&] { Log::LogNormal(text, std::string_view("v"), 'c'); }, " 文本,  v,  c, "},
        {[] { Log::LogNormal(true, false); }, " True,  False, "},
        {[] { Log::LogNormal(0.1f, 2.5, 1e20, -7LL); }, " 0.1,  2.5,  1E+20,  -7, "},
        {[&] { Log::LogNormal(nullptr, missing, std::optional<int>(), std::optional<int>(3)); },
         " ,  ,  ,  3, "},
        {[] { Log::LogNormal(Tint::Blue, Bare::One); }, " Blue,  1, "},
    };
    for (const Case& c : cases) {
        Debug::ClearCapture();
        c.log();
        EXPECT_EQ(OnlyLine(), c.rest);
    }
}

TEST_F(LogMgr, TimestampIsTheLocalClock) {
    // The second may turn over while the line is written, so the stamp may match the clock read
    // before or the one read after.
    std::string before = engine::DateTime::Now().ToString("yyyy-MM-dd HH:mm:ss");
    Log::LogNormal("now");
    std::string after = engine::DateTime::Now().ToString("yyyy-MM-dd HH:mm:ss");
    std::string stamp = Debug::Captured().at(0).message.substr(0, 19);
    EXPECT_TRUE(stamp == before || stamp == after) << stamp;
}

TEST_F(LogMgr, TrackHandsTheWholeLineToTheAnalyticsDebugTrackWhenItsSwitchIsOn) {
    Log::LogTrack("quiet");  // switch off: logged, not tracked
    EXPECT_TRUE(testsupport::AnalyticsLines().empty());
    AnalyticsCfg::Debug = true;
    Debug::ClearCapture();
    Log::LogTrack("boss", 3);
    ASSERT_EQ(Debug::Captured().size(), 1u);
    // A copy, so the comparison below does not depend on the capture buffer.
    const std::string line = Debug::Captured()[0].message;
    const auto tracked = testsupport::AnalyticsLines();
    ASSERT_EQ(tracked.size(), 1u);
    EXPECT_EQ(tracked[0].eventId, "DebugEvent");
    // The event carries the full line, timestamp included. Comparing parsed JSON leaves spacing
    // out of the check.
    EXPECT_EQ(nlohmann::json::parse(tracked[0].data), (nlohmann::json{{"DebugEventLog", line}}));
    // The switch is still on, so the unchanged count of 1 shows that the level filter also holds
    // lines back from analytics.
    Log::SetLogLevel(2);
    Log::LogTrack("filtered");
    EXPECT_EQ(testsupport::AnalyticsLines().size(), 1u);
}

TEST_F(LogMgr, ConvertUnicodeToChineseUndoesTheWritersEscapes) {
    const std::pair<std::string, std::string> cases[] = {
        {R"(\u4e2d\u6587)", "中文"},
        {R"(x\u0041y)", "xAy"},
        {R"(\ud83d\ude00)", "😀"},              // a surrogate pair makes one character
        {R"(\ud83d!)", "\xEF\xBF\xBD!"},       // a lone half cannot be written
        {R"(\u005cu0041)", R"(\u0041)"},       // scanning goes on after the inserted character
        {R"(\u12G4 \u00)", R"(\u12G4 \u00)"},  // not four hex digits
        {R"(\U0041)", R"(\U0041)"},
        {"", ""},
    };
    for (const auto& [in, out] : cases) {
        // The conversion works in place, so it needs a copy that can be changed.
        std::string text = in;
        Log::ConvertUnicodeToChinese(text);
        EXPECT_EQ(text, out) << in;
    }
}

}  // namespace runtime_tests
