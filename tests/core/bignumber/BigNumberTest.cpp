/*
 * Pins the behaviour of BigNumber, a mantissa and a decimal exponent in two plain fields, through
 * tables of worked cases. Raw sets the fields directly, so a test can hold values that a
 * constructor would change, and ExpectFields checks both fields and prints them on a mismatch.
 * Exponents near 400 are used on purpose: they lie past the range of a double and force the
 * arithmetic to work on scaled mantissas. The logging test relies on the engine's shared capture
 * and clears it before it starts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/BigNumExt.h"
#include "core/BigNumber.h"
#include "core/CoreErrors.h"
#include "engine/base/Debug.h"

namespace big_number_test {

namespace {

// A value exactly as given, bypassing every constructor.
BigNumber Raw(double n, int d) {
    BigNumber b;
    b.Number = n;
    b.Digits = d;
    return b;
}

// std::to_string prints six decimals, so mantissas that differ only further out look alike in a
// failure message.
std::string Show(const BigNumber& b) {
    return "(" + std::to_string(b.Number) + ", " + std::to_string(b.Digits) + ")";
}

// The mantissa may be off by a few units in the last place, the exponent not at all. NaN equals
// nothing here, so tests that expect it call std::isnan instead.
void ExpectFields(const BigNumber& got, double number, int digits, const std::string& what) {
    EXPECT_DOUBLE_EQ(got.Number, number) << what << " gave " << Show(got);
    EXPECT_EQ(got.Digits, digits) << what << " gave " << Show(got);
}

constexpr double kMaxDouble = std::numeric_limits<double>::max();

}  // namespace

TEST(BigNumber, IsAPlainValue) {
    static_assert(std::is_trivially_copyable_v<BigNumber>);
    BigNumber a(3.0);
    BigNumber b = a;
    b.Number = 4;
    EXPECT_EQ(a.Number, 3);
    EXPECT_EQ(b.Number, 4);
    ExpectFields(BigNumber::Zero(), 0, 0, "Zero");
    ExpectFields(BigNumber::One(), 1, 0, "One");
    ExpectFields(BigNumber::MinusOne(), -1, 0, "MinusOne");
    ExpectFields(BigNumber(), 0, 0, "default");
    ExpectFields(BigNumExt::ToBigNumber(250), 2.5, 2, "ToBigNumber");
}

TEST(BigNumber, FromDouble) {
    struct Case {
        double x;
        double number;
        int digits;
    } cases[] = {
        {0, 0, 0},
        {-0.0, 0, 0},
        {1e-307, 0, 0},  // below the cut
        {10, 1, 1},
        {123, 1.23, 2},
        {-5.5, -5.5, 0},
        {0.015, 1.5, -2},
        {1e308, 1, 308},
        {1.7976931348623157e308, 1.7976931349, 308},
        {12345678901234.0, 1.2345678901, 13},
        // Ten places, halves to even (each x * 1e10 is an exact half).
        {2.00000000005, 2, 0},
        {2.00000000015, 2.0000000002, 0},
        {2.00000000025, 2.0000000002, 0},
        {-2.00000000025, -2.0000000002, 0},
        // A mantissa that rounds up to 10 is brought back to (1, e + 1).
        {9.99999999999, 1, 1},
        {-99.9999999999, -1, 2},
    };
    for (const Case& c : cases) {
        BigNumber b(c.x);
        // Exact equality, stricter than ExpectFields: the rounded mantissa has to be the very
        // double that the literal names.
        EXPECT_EQ(b.Number, c.number) << c.x << " gave " << Show(b);
        EXPECT_EQ(b.Digits, c.digits) << c.x << " gave " << Show(b);
    }
    // The first is held as (1, 1) and the second as (9.9999999999, 0), so the exponents alone
    // decide.
    EXPECT_TRUE(BigNumber(9.99999999999) > BigNumber(9.9999999999));
    // Implicit conversions go through the same constructor.
    BigNumber fromInt = 1500;
    BigNumber fromFloat = 0.5f;
    ExpectFields(fromInt, 1.5, 3, "int");
    ExpectFields(fromFloat, 5, -1, "float");
}

// 123.456 with exponent 2 moves two places, to 1.23456 and 4. Since 10, -15 and 0.5 stay as given,
// a value built this way can differ under == from the same amount in normal form.
TEST(BigNumber, FromMantissaAndExponent) {
    struct Case {
        double m;
        int d;
        double number;
        int digits;
    } cases[] = {
        {10, 0, 10, 0},  // only mantissas above 10 move
        {15, 0, 1.5, 1},
        {123.456, 2, 1.23456, 4},
        {-15, 3, -15, 3},  // negative ones are kept
        {0.5, 7, 0.5, 7},
        {5, 7, 5, 7},
        {1.23456789016, 0, 1.2345678902, 0},
    };
    for (const Case& c : cases) ExpectFields(BigNumber(c.m, c.d), c.number, c.digits, std::to_string(c.m));
    // An infinite mantissa is kept instead of being divided for ever.
    EXPECT_TRUE(std::isinf(BigNumber(std::numeric_limits<double>::infinity(), 3).Number));
}

// Plain digits are normalised, so "123" becomes (1.23, 2), but text with an exponent keeps its
// mantissa. Text that does not parse gives zero and no exception.
TEST(BigNumber, ParseText) {
    // 400 digits are past the range of a double, so the exponent has to come from the length. The
    // first ten digits are kept, and the sevens after them do not round the tenth up.
    std::string digits400 = "1234567890" + std::string(390, '7');
    struct Case {
        std::string text;
        double number;
        int digits;
    } cases[] = {
        {"0", 0, 0},
        {".5", 0, 0},
        {"abc", 0, 0},
        {"", 0, 0},
        {"1e", 0, 0},
        {"1.2.3", 0, 0},
        {"-", 0, 0},
        {"+5", 0, 0},
        {"e5", 0, 0},
        {"1e+", 0, 0},
        {"1e99999999999", 0, 0},  // exponent past 32 bits
        {" 12", 0, 0},
        {"123", 1.23, 2},
        {"-0.025", -2.5, -2},
        {"5.", 5, 0},
        {"9.99999999999", 1, 1},
        {"1.5e3", 1.5, 3},
        {"15e3", 15, 3},  // taken as written
        {"1.5E+3", 1.5, 3},
        {"1.5e300", 1.5, 300},
        {"-2.5e-7", -2.5, -7},
        {"2.123456789012e5", 2.123456789012, 5},  // not rounded
        {digits400, 1.234567890, 399},
        {"-" + digits400, -1.234567890, 399},
        {digits400 + ".25", 1.234567890, 399},
    };
    for (const Case& c : cases) {
        BigNumber b = BigNumber::Parse(c.text);
        EXPECT_EQ(b.Number, c.number) << '"' << c.text.substr(0, 20) << "\" gave " << Show(b);
        EXPECT_EQ(b.Digits, c.digits) << '"' << c.text.substr(0, 20) << "\" gave " << Show(b);
    }
    // == ignores the exponent of a zero, so this holds whatever exponent the parsed zero carries.
    EXPECT_TRUE(BigNumber::Parse("0.000") == BigNumber::Zero());
    EXPECT_TRUE(BigNumber("1.5e3") == BigNumber::Parse("1.5e3"));
}

TEST(BigNumber, ParseLogsTextThatIsNotANumberButNotTheEmptyText) {
    // The capture is shared, and other tests also parse bad text, so it must be emptied before
    // counting.
    engine::Debug::ClearCapture();
    BigNumber::Parse("");
    BigNumber::Parse("0");
    // This text gives zero just as "abc" does, yet without a warning, so the count has to be
    // checked before "abc" is parsed.
    BigNumber::Parse(".5");
    EXPECT_EQ(engine::Debug::CaptureCount(engine::LogType::Warning), 0u);
    BigNumber::Parse("abc");
    EXPECT_TRUE(engine::Debug::CaptureContains("\"abc\"", engine::LogType::Warning));
}

// Sign decides first, then exponent, then mantissa. Among negative values the larger exponent is
// the smaller number, so -1e2 is greater than -1e5.
TEST(BigNumber, Comparisons) {
    struct Case {
        BigNumber a, b;
        bool greater, less, equal;
    } cases[] = {
        {Raw(0, 7), BigNumber::Zero(), false, false, true},
        {BigNumber::Zero(), Raw(-1, 0), true, false, false},
        {BigNumber::Zero(), BigNumber::Zero(), false, false, true},
        {BigNumber::Zero(), Raw(1, -300), false, true, false},
        {Raw(-1.5, 3), Raw(-2, 3), true, false, false},
        {Raw(-1, 2), Raw(-1, 5), true, false, false},
        {Raw(2, 6), Raw(9.9, 5), true, false, false},
        {Raw(1, 0), Raw(-9, 400), true, false, false},
        {Raw(-9, 400), Raw(1, -400), false, true, false},
        {Raw(3, 5), Raw(3, 5), false, false, true},
        {Raw(10, 0), Raw(1, 1), false, true, false},  // not normal: compares by exponent first
    };
    for (const Case& c : cases) {
        std::string what = Show(c.a) + " vs " + Show(c.b);
        EXPECT_EQ(c.a > c.b, c.greater) << what;
        EXPECT_EQ(c.a < c.b, c.less) << what;
        EXPECT_EQ(c.a == c.b, c.equal) << what;
        EXPECT_EQ(c.a != c.b, !c.equal) << what;
        EXPECT_EQ(c.a >= c.b, c.greater || c.equal) << what;
        EXPECT_EQ(c.a <= c.b, c.less || c.equal) << what;
    }
    // Equals compares both fields as they stand, while == treats zeros with different exponents as
    // equal.
    EXPECT_FALSE(Raw(0, 7).Equals(BigNumber::Zero()));
    EXPECT_TRUE(Raw(3, 5).Equals(Raw(3, 5)));
    ExpectFields(BigNumber::Max(Raw(2, 6), Raw(9.9, 5)), 2, 6, "Max");
    ExpectFields(BigNumber::Min(Raw(2, 6), Raw(9.9, 5)), 9.9, 5, "Min");
    // Both are zero, so the exponent 3 shows that a tie returns the first argument.
    ExpectFields(BigNumber::Min(Raw(0, 3), Raw(0, 9)), 0, 3, "Min of equal");
    ExpectFields(BigNumber::Abs(Raw(-2.5, 9)), 2.5, 9, "Abs");
}

// The smaller exponent sets the scale: for 9.5e400 + 5e399, 95 + 5 = 100 gives 1e401. Rounding can
// carry as well: 9.9999999998e12 + 1.6e2 has the mantissa 9.99999999996, which rounds to 10 and is
// stored as (1, 13).
TEST(BigNumber, Sum) {
    struct Case {
        BigNumber a, b;
        double number;
        int digits;
    } cases[] = {
        {BigNumber::Zero(), Raw(3, 4), 3, 4},
        {Raw(3, 4), Raw(0, 99), 3, 4},
        {BigNumber(1.5), BigNumber(2.5), 4, 0},  // exponents 0 take the scaled route
        {Raw(5, 400), Raw(3, 389), 5, 400},      // gap 11: the small one is lost
        {Raw(5, 400), Raw(3, 390), 5.0000000003, 400},
        {Raw(3, 390), Raw(5, 400), 5.0000000003, 400},
        {Raw(5, 20), Raw(3, 5), 5, 20},  // double route, lost in the rounding
        {Raw(5, 20), Raw(3, 10), 5.0000000003, 20},
        {Raw(1.5, 400), Raw(-1.5, 400), 0, 0},
        {Raw(9, 307), Raw(9, 307), 1.8, 308},  // mantissa sum 18 leaves the double route
        {Raw(8, 307), Raw(9, 307), 1.7, 308},
        {Raw(-9, 307), Raw(-9, 307), -1.8, 308},
        {Raw(-5, 400), Raw(-3, 400), -8, 400},
        {Raw(5, 400), Raw(-3, 400), 2, 400},
        {Raw(-5, 400), Raw(3, 400), -2, 400},
        {Raw(9.5, 400), Raw(5, 399), 1, 401},
        // A rounded mantissa of 10 is normalised again, on both routes.
        {Raw(9.9999999998, 12), Raw(1.6, 2), 1, 13},
        {Raw(9.9999999999, 400), BigNumber("0.6e390"), 1, 401},
    };
    for (const Case& c : cases) {
        BigNumber s = c.a + c.b;
        ExpectFields(s, c.number, c.digits, Show(c.a) + " + " + Show(c.b));
    }
    EXPECT_EQ((Raw(1.5, 400) + Raw(-1.5, 400)).ToDouble(), 0.0);
    BigNumber acc(10);
    // The int converts to a BigNumber first; 10 is (1, 1) and 5 is (5, 0), so 10 + 5 = 15 is
    // stored as (1.5, 1).
    acc += 5;
    ExpectFields(acc, 1.5, 1, "+=");
}

// When the gap is too wide the larger operand survives with the sign it has in the difference, so
// 3e389 - 5e400 is -5e400.
TEST(BigNumber, Difference) {
    struct Case {
        BigNumber a, b;
        double number;
        int digits;
    } cases[] = {
        {BigNumber::Zero(), Raw(3, 400), -3, 400}, {Raw(3, 400), BigNumber::Zero(), 3, 400},
        {Raw(3, 400), Raw(5, 400), -2, 400},       {Raw(-5, 400), Raw(-3, 400), -2, 400},
        {Raw(5, 400), Raw(5, 400), 0, 0},          {Raw(5, 400), Raw(3, 389), 5, 400},
        {Raw(3, 389), Raw(5, 400), -5, 400},       {Raw(5, 400), Raw(3, 390), 4.9999999997, 400},
        {Raw(1, 401), Raw(5, 400), 5, 400},        {Raw(5, 400), Raw(-3, 400), 8, 400},
        {Raw(-5, 400), Raw(3, 400), -8, 400},      {Raw(5, 20), Raw(3, 20), 2, 20},  // double route
        {Raw(9, 307), Raw(-9, 307), 1.8, 308},
    };
    for (const Case& c : cases) {
        BigNumber d = c.a - c.b;
        ExpectFields(d, c.number, c.digits, Show(c.a) + " - " + Show(c.b));
    }
    ExpectFields(-Raw(2, 7), -2, 7, "unary minus");
}

// Mantissas are multiplied or divided and rounded before they are normalised: 2 * 5 = 10 becomes 1
// and adds one to 3 + 4, giving 1e8. For 1 / 3 that order leaves nine places, 0.3333333333 turning
// into 3.333333333.
TEST(BigNumber, ProductAndQuotient) {
    struct Case {
        BigNumber result;
        double number;
        int digits;
        const char* what;
    } cases[] = {
        {Raw(2, 3) * Raw(5, 4), 1, 8, "2e3 * 5e4"},
        {Raw(1.5, 400) * Raw(2, 400), 3, 800, "1.5e400 * 2e400"},
        {Raw(-3, 2) * Raw(4, -7), -1.2, -4, "negative"},
        {Raw(0, 9) * Raw(4, 7), 0, 0, "zero times"},
        {Raw(2, 5) * 1.5, 3, 5, "times a double"},
        {Raw(2, 5) * 1.5f, 3, 5, "times a float"},
        {Raw(4, 10) / Raw(2, 3), 2, 7, "4e10 / 2e3"},
        {BigNumber(1) / BigNumber(3), 3.333333333, -1, "1 / 3 rounds before it normalises"},
        {Raw(0, 9) / Raw(4, 2), 0, 7, "zero dividend keeps the exponent difference"},
        {Raw(2, 0) * Raw(4.99999999998, 0), 1, 1, "a product that rounds to 10"},
    };
    for (const Case& c : cases) ExpectFields(c.result, c.number, c.digits, c.what);
    // The exponent is not checked: it wraps at 32 bits.
    ExpectFields(Raw(2, INT32_MAX) * Raw(5, 1), 1, INT32_MIN + 1, "exponent past 32 bits");
    EXPECT_THROW(Raw(1, 0) / BigNumber::Zero(), DivideByZeroError);
    EXPECT_THROW(Raw(1, 0) / Raw(0, 5), DivideByZeroError);
    BigNumber x(6);
    // 6 * 2 is held as (1.2, 1); then 1.2 / 3 = 0.4 moves to 4 and brings the exponent back to 0.
    x *= 2;
    x /= 3;
    ExpectFields(x, 4, 0, "*= and /=");
}

// Too large a value stops at the largest double and too small a one becomes 0. A zero mantissa
// wins over its exponent, so (0, 500) is 0.
TEST(BigNumber, ToDouble) {
    struct Case {
        BigNumber b;
        double expected;
    } cases[] = {
        {Raw(0, 500), 0},
        {Raw(1.5, -3), 0.0015},
        {Raw(2.5, 2), 250},
        {Raw(1.7, 308), 1.7e308},
        {Raw(1.8, 308), kMaxDouble},
        {Raw(5, 400), kMaxDouble},
        {Raw(-5, 400), -kMaxDouble},
        {Raw(5, -400), 0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(c.b.ToDouble(), c.expected) << Show(c.b);
}

TEST(BigNumber, Pow) {
    ExpectFields(BigNumber::Pow(Raw(7, 3), 0), 1, 0, "y = 0");
    ExpectFields(BigNumber::Pow(BigNumber::Zero(), 0), 1, 0, "zero to 0");
    ExpectFields(BigNumber::Pow(BigNumber::Zero(), 5), 0, 0, "zero to 5");
    ExpectFields(BigNumber::Pow(Raw(15, 3), 1), 15, 3, "y = 1 returns x unrounded");
    ExpectFields(BigNumber::Pow(BigNumber(2), 10), 1.024, 3, "2^10");
    ExpectFields(BigNumber::Pow(BigNumber(-2), 3), -8, 0, "(-2)^3");
    ExpectFields(BigNumber::Pow(BigNumber(-2), 4), 1.6, 1, "(-2)^4");
    ExpectFields(BigNumber::Pow(Raw(1, 100), 13), 1, 1300, "(1e100)^13");
    BigNumber big = BigNumber::Pow(BigNumber(2), 1000);
    EXPECT_EQ(big.Digits, 301);
    // The tolerance leaves room for the rounding of each multiplication, which adds up over the
    // squarings.
    EXPECT_NEAR(big.Number, 1.0715086072, 1e-8);
    // x^13 is ((1 * x^8) * x^4) * x with each power squared up from x anew.
    BigNumber x(1.23456789);
    // PowRoot(x, 4) squares three times for x^8 and PowRoot(x, 3) twice for x^4. The factors must
    // be taken in this order, because every product is rounded.
    BigNumber byHand = BigNumber::One() * BigNumber::PowRoot(x, 4) * BigNumber::PowRoot(x, 3) * x;
    EXPECT_TRUE(BigNumber::Pow(x, 13).Equals(byHand));
    // Two squarings take 3 to 9 and 81, held as (8.1, 1); below 2 there is nothing to square.
    ExpectFields(BigNumber::PowRoot(BigNumber(3), 3), 8.1, 1, "PowRoot squares y - 1 times");
    ExpectFields(BigNumber::PowRoot(BigNumber(3), 0), 3, 0, "PowRoot below 2");
    try {
        BigNumber::Pow(BigNumber(2), -1);
        ADD_FAILURE() << "no error for a negative power";
    } catch (const BigNumberError& e) {
        EXPECT_STREQ(e.what(), "power Count can't be less than Zero!");
    }
    std::vector<int> bits;
    // 13 is 8 + 4 + 1, so the set bits are 3, 2 and 0, listed from the highest down.
    BigNumber::DevideIntByBinary(13, bits);
    EXPECT_EQ(bits, (std::vector<int>{3, 2, 0}));
}

TEST(BigNumber, Sqrt) {
    ExpectFields(BigNumber::Sqrt(BigNumber(4)), 2, 0, "sqrt 4");
    ExpectFields(BigNumber::Sqrt(Raw(2.5, 5)), 5, 2, "sqrt 250000");
    BigNumber n = Raw(4, 400);
    BigNumber root = BigNumber::Sqrt(n);
    EXPECT_EQ(root.Digits, 200);
    EXPECT_NEAR(root.Number, 2, 0.01);
    // 1e398 is 0.01 at exponent 400, so the square of the root may miss 4e400 by a quarter of a
    // percent.
    EXPECT_TRUE(BigNumber::Abs(n - root * root) <= Raw(1, 398));
    // Values below one and negative values past the double range have no bisection result.
    ExpectFields(BigNumber::Sqrt(Raw(4, -2)), 2, -1, "sqrt 0.04");
    ExpectFields(BigNumber::Sqrt(Raw(9, -5)), 9.4868329805, -3, "sqrt 9e-5");
    EXPECT_TRUE(std::isnan(BigNumber::Sqrt(Raw(-4, 400)).Number));
    BigNumber negative = BigNumber::Sqrt(BigNumber(-4));
    EXPECT_TRUE(std::isnan(negative.Number));
    EXPECT_EQ(negative.Digits, 0);
    EXPECT_TRUE(std::isnan((negative + BigNumber(5)).Number));  // and sums with it end
    try {
        BigNumber::Sqrt(Raw(1, 1000001));
        ADD_FAILURE() << "no error past the bound";
    } catch (const BigNumberError& e) {
        // The whole message is compared, so changing its wording breaks this test.
        EXPECT_STREQ(e.what(),
                     "BigNumber Operation Error : Sqrt() Requires the Number's Digits Less Than 1000000!");
    }
}

TEST(BigNumber, TextForms) {
    struct Case {
        BigNumber b;
        const char* text;
    } cases[] = {
        {BigNumber::Zero(), "0"},
        {Raw(0, 12), "0"},
        {Raw(5.5, 0), "5.5"},
        {Raw(1.5, -3), "1.5e-3"},
        {Raw(1.2345678901, 25), "1.2345678901e25"},
        {Raw(-2, 400), "-2e400"},
        {Raw(1.23456789012, 3), "1.23456789012e3"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.b.ToString(), c.text) << Show(c.b);

    // Unlike ToString, this form writes the exponent even when it is 0: 5.5 becomes "5.5e0".
    EXPECT_EQ(Raw(1.23456, 45).ToRoundString(2), "1.23e45");
    EXPECT_EQ(Raw(5.5, 0).ToRoundString(2), "5.5e0");
    // 1.125 is exact in binary, so this is a true tie.
    EXPECT_EQ(Raw(1.125, 3).ToRoundString(2), "1.12e3");  // halves to even
    EXPECT_EQ(Raw(1.23456789012, 3).ToRoundString(12), "1.2345678901e3");
    // Zero returns its text before the number of places matters, so -1 is accepted here but throws
    // for 1.
    EXPECT_EQ(BigNumber::Zero().ToRoundString(-1), "0");
    EXPECT_THROW(Raw(1, 0).ToRoundString(-1), ArgumentOutOfRangeError);

    // Both forms read back.
    for (BigNumber b : {Raw(5.5, 0), Raw(1.5, -3), Raw(-7.25, 1234), BigNumber(123456.789)}) {
        // Equals demands the same mantissa and exponent, so the text must carry enough digits to
        // restore the exact double.
        EXPECT_TRUE(BigNumber::Parse(b.ToString()).Equals(b)) << b.ToString();
        // None of these mantissas has more than ten decimal places, so rounding to ten loses
        // nothing.
        EXPECT_TRUE(BigNumber::Parse(b.ToRoundString(10)).Equals(b)) << b.ToRoundString(10);
    }
}

}  // namespace big_number_test
