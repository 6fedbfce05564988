/*
 * Pins down the exact text NetFormat gives to numbers and the text its parsers accept. Default and
 * patterned output reduce a double to 15 significant digits, or a float to 7, and round that
 * decimal form with halves away from zero. The Shortest functions instead keep as many digits as
 * reading back needs, and Round works on the scaled binary value. Unusable patterns do not throw:
 * they log an error and return fallback text, so those tests clear the Debug capture first and
 * then count its errors.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/base/Debug.h"
#include "engine/base/NetFormat.h"

namespace net_format_test {

using engine::NetFormat;

namespace {
constexpr double kInf = std::numeric_limits<double>::infinity();
}

TEST(NetFormat, DoubleDefaultText) {
    struct Case {
        double value;
        const char* text;
    };
    // At 1e15 and at 1e-5 the text turns to an exponent of at least two digits. 0.1 + 0.2 prints
    // 0.3 because its error lies beyond the 15th digit, and 998878576906902.5 goes up to
    // 998878576906903, where rounding to even would stay at 902.
    const Case cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {1.0, "1"},
        {-1.5, "-1.5"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {100.0, "100"},
        {123456789012345.0, "123456789012345"},
        {999999999999999.0, "999999999999999"},
        {998878576906902.5, "998878576906903"},
        {-998878576906902.5, "-998878576906903"},
        {998878576906903.5, "998878576906904"},
        {1e15, "1E+15"},
        {9999999999999999.0, "1E+16"},
        {123456789012345680.0, "1.23456789012346E+17"},
        {1e100, "1E+100"},
        {1.7976931348623157e308, "1.79769313486232E+308"},
        {0.0001, "0.0001"},
        {0.00012345, "0.00012345"},
        {1e-5, "1E-05"},
        {-1e-5, "-1E-05"},
        {1.5e-5, "1.5E-05"},
        {5e-324, "4.94065645841247E-324"},
        {std::nan(""), "NaN"},
        {kInf, "Infinity"},
        {-kInf, "-Infinity"},
    };
    for (const Case& c : cases) EXPECT_EQ(NetFormat::DoubleToString(c.value), c.text) << c.text;
}

TEST(NetFormat, FloatDefaultText) {
    struct Case {
        float value;
        const char* text;
    };
    // With seven digits, 2823.0625 is an exact tie at the eighth and goes up to 2823.063. The
    // exponent starts at 1e7, so 16777216 is shortened while 1234567 is written in full.
    const Case cases[] = {
        {0.1f, "0.1"},
        {1.0f / 3, "0.3333333"},
        {3.14159265f, "3.141593"},
        {100.5f, "100.5"},
        {2823.0625f, "2823.063"},
        {2823.1875f, "2823.188"},
        {-2823.0625f, "-2823.063"},
        {1234567.0f, "1234567"},
        {1e7f, "1E+07"},
        {16777216.0f, "1.677722E+07"},
        {0.0001f, "0.0001"},
        {1e-5f, "1E-05"},
        {-0.0f, "0"},
        {3.4028235e38f, "3.402823E+38"},
    };
    for (const Case& c : cases) EXPECT_EQ(NetFormat::FloatToString(c.value), c.text) << c.text;
}

TEST(NetFormat, ShortestTextsRoundTrip) {
    EXPECT_EQ(NetFormat::ShortestFloat(0.1f), "0.1");
    EXPECT_EQ(NetFormat::ShortestFloat(1.0f / 3), "0.33333334");
    EXPECT_EQ(NetFormat::ShortestFloat(16777216.0f), "16777216");
    EXPECT_EQ(NetFormat::ShortestFloat(1e10f), "1E+10");
    EXPECT_EQ(NetFormat::ShortestFloat(-0.0f), "-0");
    EXPECT_EQ(NetFormat::ShortestDouble(0.1), "0.1");
    // The default text of this sum is 0.3, which reads back as a different double, so here all 17
    // digits are written.
    EXPECT_EQ(NetFormat::ShortestDouble(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(NetFormat::ShortestDouble(123456789012345680.0), "1.2345678901234568E+17");
    EXPECT_EQ(NetFormat::ShortestDouble(1e-7), "1E-07");
    EXPECT_EQ(NetFormat::ShortestDouble(-2.5), "-2.5");

    // The list includes the largest float, the smallest normal one and a subnormal. The text is
    // parsed as a double and then narrowed, and must still hit the same float.
    for (float f : {0.1f, 1.0f / 3, 3.4028235e38f, 1.17549435e-38f, 1e-45f, 123.456f, -7.77e-7f}) {
        double back = 0;
        ASSERT_TRUE(NetFormat::TryParseDouble(NetFormat::ShortestFloat(f), back)) << f;
        EXPECT_EQ(static_cast<float>(back), f);
    }
    for (double d :
         {0.1, 1.0 / 3, 1.7976931348623157e308, 5e-324, 2.2250738585072014e-308, 1e22, -9.87654321e-5}) {
        double back = 0;
        ASSERT_TRUE(NetFormat::TryParseDouble(NetFormat::ShortestDouble(d), back)) << d;
        EXPECT_EQ(back, d);
    }
}

// The older generation rounds the 15-digit decimal form half away from zero; the newer one rounds
// the exact binary value (1.005 is 1.00499999999999989...). These rows tell them apart.
TEST(NetFormat, CustomPatternTable) {
    struct Case {
        double value;
        const char* pattern;
        const char* text;
    };
    // 0.995 rounds to 1.00 and the optional # places vanish. A percent sign moves the decimal
    // point by two places: 0.285 becomes 28.5 and then 29%. A comma after the last digit place
    // divides by 1000, so 1234567 gives 1234.567 and then 1235. A lone # prints nothing for zero.
    const Case cases[] = {
        {1.005, "0.##", "1.01"},
        {2.675, "0.##", "2.68"},
        {-1.005, "0.##", "-1.01"},
        {1.0, "0.##", "1"},
        {1.5, "0.##", "1.5"},
        {123.456, "0.##", "123.46"},
        {0.995, "0.##", "1"},
        {0.0, "0.##", "0"},
        {-0.001, "0.##", "0"},  // rounds to zero and drops the sign
        {-0.0, "0.##", "0"},
        {0.05, "0.#", "0.1"},
        {0.04, "0.#", "0"},
        {12.25, "0.#", "12.3"},
        {9.96, "0.#", "10"},
        {1.0005, "0.###", "1.001"},
        {3.14159265, "0.####", "3.1416"},
        {2.00005, "0.####", "2.0001"},
        {0.5, "0", "1"},
        {1.5, "0", "2"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {-0.4, "0", "0"},
        {1234567.8, "0", "1234568"},
        {5.0, "00", "05"},
        {7.5, "00", "08"},
        {123.0, "00", "123"},
        {0.0, "00", "00"},
        {-5.0, "00", "-05"},
        {0.125, "0%", "13%"},
        {0.285, "0%", "29%"},  // the digits move, no 28.499999999999996 from multiplying
        {0.5, "0%", "50%"},
        {1.0, "0%", "100%"},
        {0.005, "0%", "1%"},
        {-0.004, "0%", "0%"},
        {0.0125, "0\xE2\x80\xB0", "13\xE2\x80\xB0"},
        {1.0, "0.0", "1.0"},
        {1234567.0, "#,##0", "1,234,567"},
        {1234.5, "#,##0.00", "1,234.50"},
        {999.0, "#,##0", "999"},
        {1234567.0, "0,", "1235"},
        {0.0, "#", ""},
        {5.0, "'x'0", "x5"},
        {5.0, "0\\%", "5%"},
        {5.0, "0 个", "5 个"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NetFormat::Custom(c.value, c.pattern), c.text) << c.value << " under " << c.pattern;
}

// 1.005f widened to a double is about 1.00499999523, which at 15 digits would print as 1. Its own
// seven digits give 1.005 and then 1.01, so Custom has to know that the argument was a float.
TEST(NetFormat, FloatsRoundTheirSevenDigits) {
    EXPECT_EQ(NetFormat::Custom(1.005f, "0.##"), "1.01");
    EXPECT_EQ(NetFormat::Custom(2.675f, "0.##"), "2.68");
    EXPECT_EQ(NetFormat::Custom(0.1f, "0.##########"), "0.1");
    EXPECT_EQ(NetFormat::Custom(0.1, "0.##################"), "0.1");
}

TEST(NetFormat, IntegersKeepAllTheirDigits) {
    EXPECT_EQ(NetFormat::Custom(int64_t{1234567890123456789}, "0"), "1234567890123456789");
    // As a double the same number keeps 15 digits, 123456789012346, and is filled up with zeros;
    // the integer above must not pass through a double.
    EXPECT_EQ(NetFormat::Custom(static_cast<double>(1234567890123456789), "0"), "1234567890123460000");
    EXPECT_EQ(NetFormat::Custom(12, "0.##"), "12");
    EXPECT_EQ(NetFormat::Custom(1, "0%"), "100%");
    // The magnitude of INT64_MIN does not fit in int64_t, so plain negation before writing the
    // digits would overflow.
    EXPECT_EQ(NetFormat::Int(INT64_MIN), "-9223372036854775808");
    EXPECT_EQ(NetFormat::Custom(uint64_t{18446744073709551615u}, "#,##0"), "18,446,744,073,709,551,615");
}

TEST(NetFormat, StandardPatternTable) {
    struct Case {
        NetFormat::Arg value;
        const char* pattern;
        const char* text;
    };
    // The number after D is a minimum count of digits without the sign, so -5 gives -05; after N
    // and F it counts decimals, 2 by default. 7741900.5f has eight digits, so it is first rounded
    // to seven, 7741901, and F1 then adds .0. Text, NaN and infinity ignore the pattern.
    const Case cases[] = {
        {5, "D2", "05"},
        {-5, "D2", "-05"},
        {123, "D2", "123"},
        {42, "D", "42"},
        {int64_t{INT64_MIN}, "D", "-9223372036854775808"},
        {7, "d3", "007"},
        {1234567.89, "N0", "1,234,568"},
        {1234.5, "N", "1,234.50"},
        {-0.4, "N0", "0"},
        {1234567, "N0", "1,234,567"},
        {0.005, "N2", "0.01"},
        {-1234.5, "N1", "-1,234.5"},
        {1.005, "F2", "1.01"},
        {2.675, "F2", "2.68"},
        {0.0, "F2", "0.00"},
        {-0.001, "F2", "0.00"},
        {1e20, "F2", "100000000000000000000.00"},
        {0.05, "F1", "0.1"},
        {2.25, "F1", "2.3"},
        {2.5, "F0", "3"},
        {1.5, "F", "1.50"},
        {5, "F1", "5.0"},
        {0.000123, "F5", "0.00012"},
        {1.5f, "F2", "1.50"},
        {7741900.5f, "F1", "7741901.0"},
        {7741901.5f, "F0", "7741902"},
        {1234.5, "G3", "1.23E+03"},
        {1234.5, "g3", "1.23e+03"},
        {0.1, "G", "0.1"},
        {1e15, "g", "1e+15"},
        {0.1f, "G", "0.1"},
        {1e15, "", "1E+15"},
        {std::nan(""), "0.##", "NaN"},
        {-kInf, "F2", "-Infinity"},
        {"text", "0.##", "text"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NetFormat::Custom(c.value, c.pattern), c.text) << c.pattern << " -> " << c.text;
}

TEST(NetFormat, UnsupportedStandardPatternLogsAndFallsBack) {
    engine::Debug::ClearCapture();
    EXPECT_EQ(NetFormat::Custom(5.5, "D2"), "5.5");  // D is for integers only
    EXPECT_EQ(NetFormat::Custom(255, "X"), "255");
    EXPECT_EQ(engine::Debug::CaptureCount(engine::LogType::Error), 2u);
}

TEST(NetFormat, CompositeFormat) {
    EXPECT_EQ(NetFormat::Format("{0}", 5), "5");
    EXPECT_EQ(NetFormat::Format("{0}", 1.5), "1.5");
    EXPECT_EQ(NetFormat::Format("{0}", 0.1f), "0.1");
    EXPECT_EQ(NetFormat::Format("{0}", 1e15), "1E+15");
    EXPECT_EQ(NetFormat::Format("{0}", "abc"), "abc");
    EXPECT_EQ(NetFormat::Format("{0}", std::string("x")), "x");
    EXPECT_EQ(NetFormat::Format("{0}", int64_t{-9000000000}), "-9000000000");
    EXPECT_EQ(NetFormat::Format("{0}", size_t{7}), "7");
    EXPECT_EQ(NetFormat::Format("no items"), "no items");
    EXPECT_EQ(NetFormat::Format("{0:00}:{1:00}:{2:00}", 1, 2, 3), "01:02:03");
    EXPECT_EQ(NetFormat::Format("{0:00}:{1:00}:{2:00}", 100, 59, 9), "100:59:09");
    EXPECT_EQ(NetFormat::Format("+{0:0%}", 0.125), "+13%");
    EXPECT_EQ(NetFormat::Format("x{1:0%}", 0, 1.5), "x150%");
    EXPECT_EQ(NetFormat::Format("{0:D2}", 7), "07");
    EXPECT_EQ(NetFormat::Format("{0:D}", 7), "7");
    EXPECT_EQ(NetFormat::Format("{0:0.##}", 1.005), "1.01");
    EXPECT_EQ(NetFormat::Format("{0:0.#}万", 12.25), "12.3万");
    EXPECT_EQ(NetFormat::Format("{1}{0}{1}", "a", "b"), "bab");
    // A doubled brace stands for one literal brace: the outer pairs give { and }, and the {0}
    // between them is the item.
    EXPECT_EQ(NetFormat::Format("{{{0}}}", 5), "{5}");
    EXPECT_EQ(NetFormat::Format("{0,5}|{1,-4}|", 12, "ab"), "   12|ab  |");
    // The width counts characters, not bytes: this one takes three bytes in UTF-8 and still gets
    // two spaces. A negative width, as in the line above, pads on the right.
    EXPECT_EQ(NetFormat::Format("{0,3}", "中"), "  中");
    EXPECT_EQ(NetFormat::Format("{0,4:0.0}", 1.25), " 1.3");
    EXPECT_EQ(NetFormat::Format("时间:{0}\n等级:{1}", "03-05 07:08", 12), "时间:03-05 07:08\n等级:12");
}

TEST(NetFormat, MalformedCompositeLogsAndKeepsTheText) {
    const char* bad[] = {"{1}", "{0", "}", "{x}", "a{0:00", "{0,}", "{0:{}"};
    for (const char* fmt : bad) {
        // Cleared for each text, so that a count of 1 means a single error per call.
        engine::Debug::ClearCapture();
        EXPECT_EQ(NetFormat::Format(fmt, 5), fmt);
        EXPECT_EQ(engine::Debug::CaptureCount(engine::LogType::Error), 1u) << fmt;
    }
}

TEST(NetFormat, RoundingBothWays) {
    struct Case {
        double value;
        int digits;
        double even, away;
    };
    // A tie is judged on the scaled double: 0.125 * 100 is exactly 12.5 and gives 0.12 or 0.13,
    // but 1.005 * 100 falls below the tie and both give 1.0. The custom pattern 0.## prints 1.01
    // for that number, so the two ways of rounding are not interchangeable.
    const Case cases[] = {
        {0.5, 0, 0, 1},
        {1.5, 0, 2, 2},
        {2.5, 0, 2, 3},
        {-2.5, 0, -2, -3},
        {3.5, 0, 4, 4},
        {-0.4, 0, -0.0, -0.0},
        {0.125, 2, 0.12, 0.13},
        {2.675, 2, 2.68, 2.68},  // scaling by 100 lands exactly on 267.5
        {1.005, 2, 1.0, 1.0},    // scaling by 100 gives 100.49999999999999
        {1.23456, 3, 1.235, 1.235},
        {12345678901234567.0, 2, 12345678901234567.0, 12345678901234567.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NetFormat::Round(c.value, c.digits), c.even) << c.value;
        EXPECT_EQ(NetFormat::RoundAwayFromZero(c.value, c.digits), c.away) << c.value;
    }
    EXPECT_EQ(NetFormat::Round(2.5), 2);
    EXPECT_TRUE(std::isnan(NetFormat::Round(std::nan(""), 2)));
    EXPECT_THROW(NetFormat::Round(1.5, -1), std::out_of_range);
    EXPECT_THROW(NetFormat::Round(1.5, 16), std::out_of_range);
    EXPECT_THROW(NetFormat::RoundAwayFromZero(1.5, -1), std::out_of_range);
}

TEST(NetFormat, TryParseDoubleTable) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    // Commas are skipped after a digit of the whole part without checking groups, so 1,,0 is 10,
    // but they are refused in front or after the point. A number too small for a double succeeds
    // as 0, while one too large fails. Infinity is matched with exact case.
    const Case cases[] = {
        {"1.5", true, 1.5},
        {" 1.5 ", true, 1.5},
        {"\t\n1\r", true, 1},
        {"+1.5", true, 1.5},
        {"-1.5", true, -1.5},
        {".5", true, 0.5},
        {"5.", true, 5},
        {"00012", true, 12},
        {"1e3", true, 1000},
        {"1.5E+3", true, 1500},
        {"5e-1", true, 0.5},
        {"1E-05", true, 1e-5},
        {"1,000.5", true, 1000.5},
        {"1,,0", true, 10},
        {"0.1", true, 0.1},
        {"1.7976931348623157E+308", true, 1.7976931348623157e308},
        {"1e-400", true, 0},
        {"Infinity", true, kInf},
        {"-Infinity", true, -kInf},
        {" Infinity ", true, kInf},
        {"1e400", false, 0},
        {"-1e400", false, 0},
        {"", false, 0},
        {" ", false, 0},
        {".", false, 0},
        {"-", false, 0},
        {"abc", false, 0},
        {"0x10", false, 0},
        {"1e", false, 0},
        {"1e+", false, 0},
        {"1.2.3", false, 0},
        {",5", false, 0},
        {"1.5,0", false, 0},
        {"- 5", false, 0},
        {"1 2", false, 0},
        {"infinity", false, 0},
        {"inf", false, 0},
        {"nan", false, 0},
    };
    for (const Case& c : cases) {
        double v = -123;
        EXPECT_EQ(NetFormat::TryParseDouble(c.text, v), c.ok) << "'" << c.text << "'";
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
    double v = 0;
    ASSERT_TRUE(NetFormat::TryParseDouble("NaN", v));
    EXPECT_TRUE(std::isnan(v));
    ASSERT_TRUE(NetFormat::TryParseDouble("-0", v));
    // -0.0 == 0.0 is true, so signbit is needed to see that the sign is dropped. ShortestFloat
    // writes -0, so a negative zero does not survive the round trip.
    EXPECT_FALSE(std::signbit(v));
}

TEST(NetFormat, TryParseIntTable) {
    struct Case {
        const char* text;
        bool ok;
        int64_t value;
    };
    // Both ends of int64_t parse and one step past each fails. The minimum has a magnitude one
    // larger than the maximum, so building a positive int64_t and negating it at the end would not
    // reach it. Commas and exponents, which TryParseDouble accepts, are refused.
    const Case cases[] = {
        {"42", true, 42},
        {" -42 ", true, -42},
        {"+7", true, 7},
        {"007", true, 7},
        {"9223372036854775807", true, INT64_MAX},
        {"-9223372036854775808", true, INT64_MIN},
        {"9223372036854775808", false, 0},
        {"-9223372036854775809", false, 0},
        {"99999999999999999999", false, 0},
        {"1.0", false, 0},
        {"1e3", false, 0},
        {"1,000", false, 0},
        {"0x1", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {"4 2", false, 0},
    };
    for (const Case& c : cases) {
        int64_t v = -123;
        EXPECT_EQ(NetFormat::TryParseInt(c.text, v), c.ok) << "'" << c.text << "'";
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
}

}  // namespace net_format_test
