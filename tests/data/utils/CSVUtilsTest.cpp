/*
 * Checks the splitting of CSV text into rows and cells, the conversion of list cells into typed
 * vectors, and the loading of a table by name from the Config folder. Parsing is a plain split
 * with no quoting rules, and it keeps empty cells. List conversion instead drops empty pieces
 * quietly and drops unreadable ones with an error. The file test runs the same rules over a table
 * that the fixture writes.
 */
#include "data/CSVUtils.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/base/Debug.h"
#include "support/EngineFixture.h"

using engine::Debug;
using engine::LogType;
using Rows = std::vector<std::vector<std::string>>;

namespace csv_assets {

// Every test runs with an assets folder of its own.
class CSVUtils : public testsupport::EngineTest {
protected:
    // The headings end in LF and the data rows in CR LF, so one table covers both line ends.
    engine::RuntimeOptions Options() override {
        std::filesystem::create_directories(root.path() / "Config");
        std::ofstream(root.path() / "Config" / "Mission.csv") << "id,name\n编号,名字\n1,走\r\n2,跑\r\n";
        engine::RuntimeOptions o;
        o.assetsRoot = root.str();
        return o;
    }
    testsupport::TempDir root;
};

// The start row is a zero-based index over raw lines: in "\n\nx\ny" the lines are two empty ones,
// x and y, so start 3 gives y. Empty lines are dropped before carriage returns are removed, which
// is why a line holding only CR survives as one empty cell.
TEST_F(CSVUtils, SplitsLinesAndCellsWithoutQuotingOrTrimming) {
    struct Case {
        const char* name;
        std::string text;
        int begin;
        Rows rows;
    };
    const Case cases[] = {
        {"two header lines skipped", "h1\nh2\na,b\nc,d", 2, {{"a", "b"}, {"c", "d"}}},
        {"cells keep their spaces", "h\nh\na, b", 2, {{"a", " b"}}},
        {"empty cells kept", "h\nh\n,a,,\n", 2, {{"", "a", "", ""}}},
        {"quotes are plain characters", "h\nh\n\"x,y\",z", 2, {{"\"x", "y\"", "z"}}},
        {"empty lines skipped", "h\nh\na\n\n\nb\n", 2, {{"a"}, {"b"}}},
        {"CR LF ends give the same cells", "h\r\nh\r\na,b\r\nc,d\r\n", 2, {{"a", "b"}, {"c", "d"}}},
        {"a line of only CR is one empty cell", "h\r\nh\r\na\r\n\r\nb", 2, {{"a"}, {""}, {"b"}}},
        {"every CR inside a line dropped", "h\nh\na\r,\rb\r\r", 2, {{"a", "b"}}},
        {"start row counts empty lines", "\n\nx\ny", 3, {{"y"}}},
        {"start beyond the last line", "h\nh\na", 10, {}},
        {"start 0 reads the headers", "h1\nh2", 0, {{"h1"}, {"h2"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Debug::ClearCapture();
        EXPECT_EQ(::CSVUtils::ParseText(c.text, c.begin), c.rows);
        EXPECT_EQ(Debug::CaptureCount(LogType::Error), 0u);
    }
}

TEST_F(CSVUtils, ListCellsConvertAndSkipBadPieces) {
    Debug::ClearCapture();
    // The double space makes an empty piece, which is skipped without an error.
    EXPECT_EQ(::CSVUtils::GetDataArray<int>("10 20  30", ' '), (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(Debug::CaptureCount(LogType::Error), 0u);

    EXPECT_EQ(::CSVUtils::GetDataArray<int>("10 x 30", ' '), (std::vector<int>{10, 30}));
    EXPECT_EQ(Debug::CaptureCount(LogType::Error), 1u);
    EXPECT_TRUE(Debug::CaptureContains("string类型转Int32失败：x", LogType::Error));

    Debug::ClearCapture();
    // The carriage returns around 3 are removed before conversion. The last piece does not fit a
    // 32-bit int, so it is logged and left out, not clamped.
    EXPECT_EQ(::CSVUtils::GetDataArray<int>("1;-2;\r3\r;99999999999", ';'), (std::vector<int>{1, -2, 3}));
    EXPECT_TRUE(Debug::CaptureContains("string类型转Int32失败：99999999999", LogType::Error));
    EXPECT_EQ(::CSVUtils::GetDataArray<double>("0.5|1e3", '|'), (std::vector<double>{0.5, 1000}));
    // String lists lose empty pieces too, unlike the cells of a parsed row.
    EXPECT_EQ(::CSVUtils::GetDataArray<std::string>("a,,b", ','), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(::CSVUtils::GetDataArray<int>("", ' ').empty());
}

TEST_F(CSVUtils, ReadsTheTableUnderConfig) {
    EXPECT_EQ(::CSVUtils::ParseCSV("Mission", 2), (Rows{{"1", "走"}, {"2", "跑"}}));
}

// The message names the table as it was asked for, without the .csv extension.
TEST_F(CSVUtils, MissingTableLogsAndGivesNoRows) {
    Debug::ClearCapture();
    EXPECT_TRUE(::CSVUtils::ParseCSV("Nothing", 2).empty());
    EXPECT_TRUE(Debug::CaptureContains("CSV文件不存在：Config/Nothing", LogType::Error));
}

}  // namespace csv_assets
