// Number texts as the older .NET generation (.NET Framework, invariant culture) writes and reads
// them: default double and float text, standard and custom format patterns, composite format
// strings and the two rounding rules.
//
// Formatting works on the value's decimal digits: 15 significant digits for a double, 7 for a
// float, all digits for an integer. Patterns round those digits half away from zero, so 1.005
// under "0.##" is "1.01"; a value that rounds to zero loses its sign.
#pragma once

#include <array>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class NetFormat {
public:
    // One value for Format or Custom: an integer, a double, a float or a text. A text is held as
    // a view, so an Arg lives only for the call it is passed to.
    class Arg {
    public:
        enum class Type { Int, UInt, Double, Float, Text };

        template <std::signed_integral T>
        Arg(T v) : type_(Type::Int), i_(v) {}
        template <std::unsigned_integral T>
        Arg(T v) : type_(Type::UInt), u_(v) {}
        Arg(bool) = delete;  // would print as a number; .NET writes "True"/"False"
        Arg(char) = delete;  // would print as a number; .NET writes the character
        Arg(double v) : type_(Type::Double), d_(v) {}
        Arg(float v) : type_(Type::Float), f_(v) {}
        Arg(std::string_view v) : type_(Type::Text), s_(v) {}
        Arg(const char* v) : type_(Type::Text), s_(v) {}
        Arg(const std::string& v) : type_(Type::Text), s_(v) {}

        Type type() const { return type_; }
        int64_t asInt() const { return i_; }
        uint64_t asUInt() const { return u_; }
        double asDouble() const { return d_; }
        float asFloat() const { return f_; }
        std::string_view asText() const { return s_; }

    private:
        Type type_;
        union {
            int64_t i_;
            uint64_t u_;
            double d_;
            float f_;
        };
        std::string_view s_;
    };

    // Default texts: up to 15 (double) or 7 (float) significant digits, plain from 0.0001 up to
    // the precision's reach, else "1E+15" / "1E-05"; "NaN", "Infinity", "-Infinity"; negative
    // zero is "0".
    static std::string DoubleToString(double value);
    static std::string FloatToString(float value);
    // Shortest text that reads back to the same value (0.1f gives "0.1"), laid out like the
    // default text; for JSON. Negative zero stays "-0".
    static std::string ShortestDouble(double value);
    static std::string ShortestFloat(float value);
    static std::string Int(int64_t value);

    // One value under a pattern, as "{0:pattern}" writes it. Standard patterns: "G"/"Gn", "Fn",
    // "Nn" (groups of three), "Dn" (integers only). Anything else is a custom pattern of '0', '#',
    // '.', ',' (groups, or scaling before the point), '%', '‰', 'quoted' and \escaped text;
    // sections (';') and exponents are not supported. An unsupported standard pattern logs an
    // error and gives the default text. Texts ignore the pattern.
    static std::string Custom(const Arg& value, std::string_view pattern);

    // Composite formatting: "{index[,width][:pattern]}", "{{" and "}}" for braces. A malformed
    // string, or an index without an argument, logs an error and gives the string unchanged.
    template <class... Args>
    static std::string Format(std::string_view fmt, const Args&... args) {
        const std::array<Arg, sizeof...(Args)> list{Arg(args)...};
        return FormatList(fmt, std::span<const Arg>(list.data(), list.size()));
    }
    static std::string FormatList(std::string_view fmt, std::span<const Arg> args);

    // Half to even (Math.Round's default); digits 0..15, else std::out_of_range. Values of
    // magnitude 1E+16 and up are returned unchanged. Inline: big-number arithmetic rounds every
    // result.
    static double Round(double value, int digits = 0) {
        if (digits < 0 || digits > 15) ThrowRoundingDigits();
        if (std::fabs(value) < kRoundLimit) {
            const double power = kRoundPowers[digits];
            value = NearestWholeEven(value * power) / power;
        }
        return value;
    }
    // Half away from zero, with the same limits.
    static double RoundAwayFromZero(double value, int digits = 0);

    // Invariant parsing: surrounding white space, a leading sign, digits with an optional point
    // and exponent, group commas before the point; "NaN", "Infinity", "-Infinity". No hex. A
    // value beyond the double range fails; one too small for it reads as 0.
    static bool TryParseDouble(std::string_view text, double& result);
    // Surrounding white space, a leading sign and decimal digits; overflow fails.
    static bool TryParseInt(std::string_view text, int64_t& result);

private:
    static constexpr double kRoundLimit = 1e16;
    static constexpr double kRoundPowers[16] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    [[noreturn]] static void ThrowRoundingDigits();
    // std::nearbyint in the default rounding mode, without the library call: below 2^52, adding
    // 2^52 leaves no bits below the unit, so the sum rounds to the whole number (halves to
    // even) and taking 2^52 away again is exact; from 2^52 up every double is whole.
    static double NearestWholeEven(double x) {
        constexpr double kTwo52 = 4503599627370496.0;
        const double a = std::fabs(x);
        return a < kTwo52 ? std::copysign((a + kTwo52) - kTwo52, x) : x;
    }
};

}  // namespace engine
