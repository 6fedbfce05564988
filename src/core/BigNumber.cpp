#include "core/BigNumber.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/CoreErrors.h"
#include "core/NumberUtils.h"
#include "engine/base/Debug.h"
#include "engine/base/NetFormat.h"

namespace {

// 10^-308 .. 10^308 as correctly rounded literals; the normalising search reads it nine times.
constexpr double kPow10[] = {
    1e-308, 1e-307, 1e-306, 1e-305, 1e-304, 1e-303, 1e-302, 1e-301, 1e-300, 1e-299, 1e-298, 1e-297, 1e-296,
    1e-295, 1e-294, 1e-293, 1e-292, 1e-291, 1e-290, 1e-289, 1e-288, 1e-287, 1e-286, 1e-285, 1e-284, 1e-283,
    1e-282, 1e-281, 1e-280, 1e-279, 1e-278, 1e-277, 1e-276, 1e-275, 1e-274, 1e-273, 1e-272, 1e-271, 1e-270,
    1e-269, 1e-268, 1e-267, 1e-266, 1e-265, 1e-264, 1e-263, 1e-262, 1e-261, 1e-260, 1e-259, 1e-258, 1e-257,
    1e-256, 1e-255, 1e-254, 1e-253, 1e-252, 1e-251, 1e-250, 1e-249, 1e-248, 1e-247, 1e-246, 1e-245, 1e-244,
    1e-243, 1e-242, 1e-241, 1e-240, 1e-239, 1e-238, 1e-237, 1e-236, 1e-235, 1e-234, 1e-233, 1e-232, 1e-231,
    1e-230, 1e-229, 1e-228, 1e-227, 1e-226, 1e-225, 1e-224, 1e-223, 1e-222, 1e-221, 1e-220, 1e-219, 1e-218,
    1e-217, 1e-216, 1e-215, 1e-214, 1e-213, 1e-212, 1e-211, 1e-210, 1e-209, 1e-208, 1e-207, 1e-206, 1e-205,
    1e-204, 1e-203, 1e-202, 1e-201, 1e-200, 1e-199, 1e-198, 1e-197, 1e-196, 1e-195, 1e-194, 1e-193, 1e-192,
    1e-191, 1e-190, 1e-189, 1e-188, 1e-187, 1e-186, 1e-185, 1e-184, 1e-183, 1e-182, 1e-181, 1e-180, 1e-179,
    1e-178, 1e-177, 1e-176, 1e-175, 1e-174, 1e-173, 1e-172, 1e-171, 1e-170, 1e-169, 1e-168, 1e-167, 1e-166,
    1e-165, 1e-164, 1e-163, 1e-162, 1e-161, 1e-160, 1e-159, 1e-158, 1e-157, 1e-156, 1e-155, 1e-154, 1e-153,
    1e-152, 1e-151, 1e-150, 1e-149, 1e-148, 1e-147, 1e-146, 1e-145, 1e-144, 1e-143, 1e-142, 1e-141, 1e-140,
    1e-139, 1e-138, 1e-137, 1e-136, 1e-135, 1e-134, 1e-133, 1e-132, 1e-131, 1e-130, 1e-129, 1e-128, 1e-127,
    1e-126, 1e-125, 1e-124, 1e-123, 1e-122, 1e-121, 1e-120, 1e-119, 1e-118, 1e-117, 1e-116, 1e-115, 1e-114,
    1e-113, 1e-112, 1e-111, 1e-110, 1e-109, 1e-108, 1e-107, 1e-106, 1e-105, 1e-104, 1e-103, 1e-102, 1e-101,
    1e-100, 1e-99,  1e-98,  1e-97,  1e-96,  1e-95,  1e-94,  1e-93,  1e-92,  1e-91,  1e-90,  1e-89,  1e-88,
    1e-87,  1e-86,  1e-85,  1e-84,  1e-83,  1e-82,  1e-81,  1e-80,  1e-79,  1e-78,  1e-77,  1e-76,  1e-75,
    1e-74,  1e-73,  1e-72,  1e-71,  1e-70,  1e-69,  1e-68,  1e-67,  1e-66,  1e-65,  1e-64,  1e-63,  1e-62,
    1e-61,  1e-60,  1e-59,  1e-58,  1e-57,  1e-56,  1e-55,  1e-54,  1e-53,  1e-52,  1e-51,  1e-50,  1e-49,
    1e-48,  1e-47,  1e-46,  1e-45,  1e-44,  1e-43,  1e-42,  1e-41,  1e-40,  1e-39,  1e-38,  1e-37,  1e-36,
    1e-35,  1e-34,  1e-33,  1e-32,  1e-31,  1e-30,  1e-29,  1e-28,  1e-27,  1e-26,  1e-25,  1e-24,  1e-23,
    1e-22,  1e-21,  1e-20,  1e-19,  1e-18,  1e-17,  1e-16,  1e-15,  1e-14,  1e-13,  1e-12,  1e-11,  1e-10,
    1e-9,   1e-8,   1e-7,   1e-6,   1e-5,   1e-4,   1e-3,   1e-2,   1e-1,   1e0,    1e1,    1e2,    1e3,
    1e4,    1e5,    1e6,    1e7,    1e8,    1e9,    1e10,   1e11,   1e12,   1e13,   1e14,   1e15,   1e16,
    1e17,   1e18,   1e19,   1e20,   1e21,   1e22,   1e23,   1e24,   1e25,   1e26,   1e27,   1e28,   1e29,
    1e30,   1e31,   1e32,   1e33,   1e34,   1e35,   1e36,   1e37,   1e38,   1e39,   1e40,   1e41,   1e42,
    1e43,   1e44,   1e45,   1e46,   1e47,   1e48,   1e49,   1e50,   1e51,   1e52,   1e53,   1e54,   1e55,
    1e56,   1e57,   1e58,   1e59,   1e60,   1e61,   1e62,   1e63,   1e64,   1e65,   1e66,   1e67,   1e68,
    1e69,   1e70,   1e71,   1e72,   1e73,   1e74,   1e75,   1e76,   1e77,   1e78,   1e79,   1e80,   1e81,
    1e82,   1e83,   1e84,   1e85,   1e86,   1e87,   1e88,   1e89,   1e90,   1e91,   1e92,   1e93,   1e94,
    1e95,   1e96,   1e97,   1e98,   1e99,   1e100,  1e101,  1e102,  1e103,  1e104,  1e105,  1e106,  1e107,
    1e108,  1e109,  1e110,  1e111,  1e112,  1e113,  1e114,  1e115,  1e116,  1e117,  1e118,  1e119,  1e120,
    1e121,  1e122,  1e123,  1e124,  1e125,  1e126,  1e127,  1e128,  1e129,  1e130,  1e131,  1e132,  1e133,
    1e134,  1e135,  1e136,  1e137,  1e138,  1e139,  1e140,  1e141,  1e142,  1e143,  1e144,  1e145,  1e146,
    1e147,  1e148,  1e149,  1e150,  1e151,  1e152,  1e153,  1e154,  1e155,  1e156,  1e157,  1e158,  1e159,
    1e160,  1e161,  1e162,  1e163,  1e164,  1e165,  1e166,  1e167,  1e168,  1e169,  1e170,  1e171,  1e172,
    1e173,  1e174,  1e175,  1e176,  1e177,  1e178,  1e179,  1e180,  1e181,  1e182,  1e183,  1e184,  1e185,
    1e186,  1e187,  1e188,  1e189,  1e190,  1e191,  1e192,  1e193,  1e194,  1e195,  1e196,  1e197,  1e198,
    1e199,  1e200,  1e201,  1e202,  1e203,  1e204,  1e205,  1e206,  1e207,  1e208,  1e209,  1e210,  1e211,
    1e212,  1e213,  1e214,  1e215,  1e216,  1e217,  1e218,  1e219,  1e220,  1e221,  1e222,  1e223,  1e224,
    1e225,  1e226,  1e227,  1e228,  1e229,  1e230,  1e231,  1e232,  1e233,  1e234,  1e235,  1e236,  1e237,
    1e238,  1e239,  1e240,  1e241,  1e242,  1e243,  1e244,  1e245,  1e246,  1e247,  1e248,  1e249,  1e250,
    1e251,  1e252,  1e253,  1e254,  1e255,  1e256,  1e257,  1e258,  1e259,  1e260,  1e261,  1e262,  1e263,
    1e264,  1e265,  1e266,  1e267,  1e268,  1e269,  1e270,  1e271,  1e272,  1e273,  1e274,  1e275,  1e276,
    1e277,  1e278,  1e279,  1e280,  1e281,  1e282,  1e283,  1e284,  1e285,  1e286,  1e287,  1e288,  1e289,
    1e290,  1e291,  1e292,  1e293,  1e294,  1e295,  1e296,  1e297,  1e298,  1e299,  1e300,  1e301,  1e302,
    1e303,  1e304,  1e305,  1e306,  1e307,  1e308,
};
constexpr int kPow10Min = -308;
constexpr int kPow10Max = 308;
static_assert(sizeof(kPow10) / sizeof(kPow10[0]) == kPow10Max - kPow10Min + 1);

// Exponent arithmetic wraps at 32 bits, unchecked, as the original's did.
int Wrap(int64_t e) {
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(e)));
}

// True when m has no binary places below 2^-10 and is below 2^19: whole numbers, halves and
// quarters, as most multipliers and costs are. Such an m has no decimal places below 10^-10
// either, m × 10^10 is a whole number below 2^53, exact, and rounding gives m back unchanged.
bool MantissaNeedsNoRounding(double m) {
    const uint64_t bits = std::bit_cast<uint64_t>(m);
    const int exponent = static_cast<int>((bits >> 52) & 0x7ff) - 1023;  // 2^exponent <= |m|
    if (exponent < -10 || exponent > 18) return m == 0;
    const int below = 42 - exponent;  // stored bits worth less than 2^-10
    return (bits & ((uint64_t{1} << below) - 1)) == 0;
}

// Rounds to LIMIT_PRECISION places, halves to even.
double RoundMantissa(double m) {
    if (MantissaNeedsNoRounding(m)) return m;
    return engine::NetFormat::Round(m, BigNumber::LIMIT_PRECISION);
}

// ToStandardNum, inline in the arithmetic: most results are in [1, 10) already or one step
// above it.
int NormaliseBySteps(double oldNumber, double& newNumber) {
    double a = std::fabs(oldNumber);
    if (a < 10 && a >= 1) {
        newNumber = oldNumber;
        return 0;
    }
    int count = 0;
    if (!std::isfinite(a) || oldNumber == 0) {
        // Infinity would divide forever.
    } else if (a >= 10) {
        while (a >= 10) {
            a /= 10;
            ++count;
        }
    } else if (a < 1) {
        while (a < 1 && a > 0) {
            a *= 10;
            --count;
        }
    }
    newNumber = std::copysign(a, oldNumber);
    return count;
}

// A rounded mantissa may reach 10 (9.99999999999 rounds up); bring it back into [1, 10).
void Renormalise(double& m, int& e) {
    if (m >= 10 || m <= -10) {
        m /= 10;
        e = Wrap(int64_t{e} + 1);
    }
}

// Multiply and Divide round first and normalise after. Rounding keeps order and leaves 0.1, 1
// and 10 as they are, so the unrounded value already tells how far the rounded one moves,
// except within 10^-10 below a bound; that lets the step be chosen before the rounding ends.
BigNumber RoundThenNormalise(double x, int64_t digits) {
    const double a = std::fabs(x);
    double m;
    int e;
    if (a >= 1 && a < 9.9999999999) {
        m = RoundMantissa(x);
        e = 0;
    } else if (a >= 10 && a < 99.99999999) {
        m = RoundMantissa(x) / 10;
        e = 1;
    } else if (a >= 0.1 && a < 0.9999999999) {
        m = RoundMantissa(x) * 10;
        e = -1;
    } else {
        e = NormaliseBySteps(RoundMantissa(x), m);
    }
    BigNumber r;
    r.Number = m;
    r.Digits = Wrap(digits + e);
    return r;
}

// Exponents at least 11 apart: the one with the larger exponent is the sum or the difference,
// whatever the signs (the exponent gap read as the 32-bit difference it is computed as).
bool FarApart(const BigNumber& n1, const BigNumber& n2) {
    const int64_t gap = int64_t{n1.Digits} - n2.Digits;
    return (gap >= 11 || gap <= -11) && gap <= INT32_MAX && gap >= -INT32_MAX;
}

bool BothInDoubleRange(const BigNumber& n1, const BigNumber& n2, double mantissaSum) {
    if (n1.Digits < 1 || n1.Digits > 307 || n2.Digits < 1 || n2.Digits > 307) return false;
    if (n1.Digits == 307 && n2.Digits == 307)
        return mantissaSum >= BigNumber::minDoubleNumber * 10 &&
               mantissaSum <= BigNumber::maxDoubleNumber * 10;
    return true;
}

// The exponent of "{0}e{1}": a 32-bit integer with an optional sign.
bool ParseExponent(std::string_view s, int& out) {
    int64_t v;
    if (!engine::NetFormat::TryParseInt(s, v) || v < INT32_MIN || v > INT32_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

void LogNotANumber(std::string_view s) {
    if (s.empty()) return;  // empty fields are common in records
    constexpr size_t kShown = 64;
    std::string shown(s.substr(0, kShown));
    if (s.size() > kShown) shown += "...";
    engine::Debug::LogWarning("BigNumber: not a number, read as 0: \"" + shown + "\"");
}

}  // namespace

double BigNumber::Pow10(int e) {
    if (e >= kPow10Min && e <= kPow10Max) return kPow10[e - kPow10Min];
    return std::pow(10.0, e);
}

int BigNumber::ToStandardNum(double oldNumber, double& newNumber) {
    return NormaliseBySteps(oldNumber, newNumber);
}

void BigNumber::QuickGetDigitsRange(double number, int& digits_min, int& digits_max) {
    while (digits_max - digits_min >= 2) {
        int mid = (digits_min + digits_max) / 2;
        if (number / Pow10(mid) >= 10)
            digits_min = mid;
        else
            digits_max = mid;
    }
}

int BigNumber::QuickToStandardNum(double oldNumber, double& newNumber) {
    const double a = std::fabs(oldNumber);
    const bool large = a >= 1;
    int e = 0;  // infinity or not a number
    double quotient = a / Pow10(0);
    if (a <= std::numeric_limits<double>::max()) {
        // The search of QuickGetDigitsRange ends at the lowest exponent k of its range with
        // a / 10^k < 10, as that test only turns from true to false once along the range. The
        // binary exponent of a puts k within a step or two, so it is looked for from there.
        const int lo = large ? 0 : kPow10Min;
        const int hi = large ? kPow10Max : -1;
        const int binary = static_cast<int>((std::bit_cast<uint64_t>(a) >> 52) & 0x7ff) - 1023;
        int k = std::clamp((binary * 1233) >> 12, lo, hi);  // about binary × log10(2)
        double q = a / Pow10(k);
        if (q < 10) {
            for (double below; k > lo && (below = a / Pow10(k - 1)) < 10; --k) q = below;
            e = k;
            quotient = q;
        } else {
            while (++k <= hi) {
                q = a / Pow10(k);
                if (q < 10) {
                    e = k;
                    quotient = q;
                    break;
                }
            }
        }
    }
    double m = large ? quotient : a * Pow10(-e);
    newNumber = std::copysign(m, oldNumber);
    return e;
}

BigNumber BigNumber::FromDouble(double x, bool cutTiny) {
    if (cutTiny && std::fabs(x) < 1e-306) return {};
    double m;
    int e = QuickToStandardNum(x, m);
    m = RoundMantissa(m);
    Renormalise(m, e);
    return Raw(m, e);
}

BigNumber::BigNumber(double number) : BigNumber(FromDouble(number, true)) {}

BigNumber::BigNumber(double number, int digits) {
    if (number > 10) digits = Wrap(int64_t{digits} + ToStandardNum(number, number));
    Number = RoundMantissa(number);
    Digits = digits;
}

BigNumber::BigNumber(std::string_view s) {
    if (s == "0" || (!s.empty() && s.front() == '.')) return;
    if (NumberUtils::isNumeric(s)) {
        std::string_view whole = s.substr(0, s.find('.'));
        if (whole.size() <= 307) {
            double v;
            if (engine::NetFormat::TryParseDouble(s, v)) {
                *this = FromDouble(v, false);
                return;
            }
        } else {
            // Too long for a double: the first ten digits make the mantissa. The sign is kept
            // apart so that "-" does not take a digit's place.
            bool negative = whole.front() == '-';
            if (negative) whole.remove_prefix(1);
            std::string mantissa;
            mantissa.reserve(11);
            mantissa += whole.front();
            mantissa += '.';
            mantissa += whole.substr(1, 9);
            double m;
            if (engine::NetFormat::TryParseDouble(mantissa, m)) {
                Number = negative ? -m : m;
                Digits = static_cast<int32_t>(whole.size()) - 1;
                return;
            }
        }
    } else if (NumberUtils::isScientific(s)) {
        size_t at = s.find('e');
        if (at == std::string_view::npos) at = s.find('E');
        double m;
        int d;
        if (at != std::string_view::npos && engine::NetFormat::TryParseDouble(s.substr(0, at), m) &&
            ParseExponent(s.substr(at + 1), d)) {
            Number = m;
            Digits = d;
            return;
        }
    }
    LogNotANumber(s);
}

bool BigNumber::Greater(const BigNumber& n1, const BigNumber& n2) {
    if (n1.Number == 0) return n2.Number < 0;
    if (n1.Number > 0) {
        if (n2.Number <= 0) return true;
        return n1.Digits > n2.Digits || (n1.Digits == n2.Digits && n1.Number > n2.Number);
    }
    if (n2.Number >= 0) return false;
    return n1.Digits < n2.Digits || (n1.Digits == n2.Digits && n1.Number > n2.Number);
}

BigNumber BigNumber::Add(const BigNumber& n1, const BigNumber& n2) {
    if (n1.Number == 0) return n2;
    if (n2.Number == 0) return n1;
    if (BothInDoubleRange(n1, n2, n1.Number + n2.Number)) return BigNumber(n1.ToDouble() + n2.ToDouble());
    // A mantissa that is not a number has no sign and would bounce between + and - for ever.
    if (std::isnan(n1.Number) || std::isnan(n2.Number))
        return Raw(std::numeric_limits<double>::quiet_NaN(), 0);
    if (FarApart(n1, n2)) return n1.Digits > n2.Digits ? n1 : n2;
    if ((n1.Number > 0 && n2.Number > 0) || (n1.Number < 0 && n2.Number < 0)) {
        const BigNumber& big = n1.Digits >= n2.Digits ? n1 : n2;
        const BigNumber& small = n1.Digits >= n2.Digits ? n2 : n1;
        int gap = Wrap(int64_t{big.Digits} - small.Digits);
        if (gap >= 11) return big;
        double m;
        int e = NormaliseBySteps(small.Number + big.Number * Pow10(gap), m);
        e = Wrap(int64_t{e} + small.Digits);
        m = RoundMantissa(m);
        Renormalise(m, e);
        return Raw(m, e);
    }
    return n1.Number > 0 ? Subtract(n1, -n2) : Subtract(n2, -n1);
}

BigNumber BigNumber::Subtract(const BigNumber& n1, const BigNumber& n2) {
    if (n1.Number == 0) return Raw(-n2.Number, n2.Digits);
    if (n2.Number == 0) return n1;
    if (BothInDoubleRange(n1, n2, n1.Number - n2.Number)) return BigNumber(n1.ToDouble() - n2.ToDouble());
    if (FarApart(n1, n2) && !std::isnan(n1.Number) && !std::isnan(n2.Number))
        return n1.Digits > n2.Digits ? n1 : Raw(-n2.Number, n2.Digits);
    if (n1.Number > 0 && n2.Number > 0) {
        int gap = Wrap(int64_t{n1.Digits} - n2.Digits);
        if (gap >= 11 || gap <= -11) return n1.Digits > n2.Digits ? n1 : Raw(-n2.Number, n2.Digits);
        double diff;
        int base;
        if (n1 > n2) {
            diff = n1.Number * Pow10(gap) - n2.Number;
            base = n2.Digits;
        } else if (n1 < n2) {
            diff = n1.Number - n2.Number * Pow10(-gap);
            base = n1.Digits;
        } else {
            return {};
        }
        double m;
        int e = Wrap(int64_t{NormaliseBySteps(diff, m)} + base);
        m = RoundMantissa(m);
        Renormalise(m, e);
        return Raw(m, e);
    }
    return Add(n1, -n2);
}

BigNumber BigNumber::Multiply(const BigNumber& n1, const BigNumber& n2) {
    if (n1.Number == 0 || n2.Number == 0) return {};
    return RoundThenNormalise(n1.Number * n2.Number, int64_t{n1.Digits} + n2.Digits);
}

BigNumber BigNumber::Divide(const BigNumber& n1, const BigNumber& n2) {
    if (n2.Number == 0) throw DivideByZeroError();
    return RoundThenNormalise(n1.Number / n2.Number, int64_t{n1.Digits} - n2.Digits);
}

double BigNumber::ToDouble() const {
    if (Number == 0) return 0;
    if (Digits <= 307) return Number * Pow10(Digits);
    if (Digits == 308 && Number >= minDoubleNumber && Number <= maxDoubleNumber) return Number * 1e308;
    return std::copysign(std::numeric_limits<double>::max(), Number);
}

BigNumber BigNumber::PowRoot(const BigNumber& x, int y) {
    BigNumber r = x;
    for (int i = 1; i < y; ++i) r = r * r;
    return r;
}

void BigNumber::DevideIntByBinary(int x, std::vector<int>& result) {
    for (int k = 30; k >= 0; --k)
        if (x & (1 << k)) result.push_back(k);
}

BigNumber BigNumber::Pow(const BigNumber& x, int y) {
    if (y < 0) throw BigNumberError("power Count can't be less than Zero!");
    if (y == 1) return x;
    if (y == 0) return One();
    // The set bits of y from the highest down, as DevideIntByBinary lists them, without the list.
    // squares[k] is PowRoot(x, k + 1), squared up once rather than anew for every bit.
    std::array<BigNumber, 31> squares;
    int top = 0;
    squares[0] = x;
    while (top < 30 && (y >> (top + 1)) != 0) {
        squares[top + 1] = squares[top] * squares[top];
        ++top;
    }
    BigNumber result = One();
    for (int k = top; k >= 0; --k)
        if (y & (1 << k)) result = result * squares[k];
    return result;
}

BigNumber BigNumber::Sqrt(const BigNumber& n) {
    if (n.Digits >= 0 && n.Digits <= 307) return BigNumber(std::sqrt(n.ToDouble()));
    if (n.Digits > 1000000)
        throw BigNumberError(
            "BigNumber Operation Error : Sqrt() Requires the Number's Digits Less Than 1000000!");
    if (n.Number == 0) return {};
    // The bisection searches [0, n]: it cannot find a root above n (values below one) and never
    // ends for a negative n. Those take the root of the mantissa with the exponent halved.
    if (n.Number < 0) return Raw(std::numeric_limits<double>::quiet_NaN(), 0);
    if (n.Digits < 0) {
        int half = -((1 - n.Digits) / 2);  // floor(Digits / 2) for negative Digits
        BigNumber root(std::sqrt(n.Number * Pow10(n.Digits - 2 * half)));
        root.Digits += half;
        return root;
    }
    return DichotomySqrt(Zero(), n, n, BigNumber(1, n.Digits - 2));
}

BigNumber BigNumber::DichotomySqrt(BigNumber left, BigNumber right, const BigNumber& number,
                                   const BigNumber& error) {
    BigNumber estimate = Zero();
    BigNumber distance = Abs(number - Zero());
    while (distance > error) {
        estimate = (left + right) * oneDtwo();
        BigNumber square = estimate * estimate;
        distance = Abs(number - square);
        if (square < number)
            left = estimate;
        else
            right = estimate;
    }
    return estimate;
}

std::string BigNumber::ToString() const {
    if (Number == 0) return "0";
    if (Digits == 0) return engine::NetFormat::DoubleToString(Number);
    return engine::NetFormat::DoubleToString(Number) + "e" + std::to_string(Digits);
}

std::string BigNumber::ToRoundString(int digits) const {
    if (Number == 0) return "0";
    if (digits < 0) throw ArgumentOutOfRangeError("Rounding digits must be between 0 and 15, inclusive.");
    double m = engine::NetFormat::Round(Number, digits < LIMIT_PRECISION ? digits : LIMIT_PRECISION);
    return engine::NetFormat::DoubleToString(m) + "e" + std::to_string(Digits);
}
