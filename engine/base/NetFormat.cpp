/*
 * Formats numbers and argument lists as text under .NET-style patterns, rounds doubles, and parses
 * text back into doubles and integers. Formatting goes through Number, a small buffer of decimal
 * digits with a power of ten: a numberFrom helper fills it, roundNumber cuts it to the wanted
 * length, and a layout function writes it out. FormatList finds the argument for each placeholder
 * and hands its pattern to Custom, which chooses between one-letter standard patterns and custom
 * ones. Rounding must come before formatGeneral and formatFixed, since neither rounds. A malformed
 * format string is logged and returned as it came; the parsers return false and leave the result
 * untouched.
 */
#include "engine/base/NetFormat.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <stdexcept>

#include "engine/base/Ascii.h"
#include "engine/base/Debug.h"
#include "engine/base/Utf16.h"

namespace engine {
namespace {

// Cutting to these lengths hides binary conversion noise: 0.1 + 0.2 held to 15 digits prints as
// 0.3.
constexpr int kDoubleDigits = 15;
constexpr int kFloatDigits = 7;
constexpr std::string_view kPerMille = "\xE2\x80\xB0";

// A value as decimal digits: 0.d1d2d3... x 10^scale. No digits means zero.
struct Number {
    // Not null-terminated; count sets the length. The longest content is the 20 digits of a 64-bit
    // unsigned value, while a double brings at most 18.
    char digits[32];
    int count = 0;
    int scale = 0;
    bool negative = false;
};

// Keeps the form canonical: the last stored digit is not '0', and zero has no digits and scale 0.
// The layouts fill the missing places with '0' from the scale, so 1200 is stored as "12" with
// scale 4.
void stripTrailingZeros(Number& n) {
    while (n.count > 0 && n.digits[n.count - 1] == '0') --n.count;
    if (n.count == 0) n.scale = 0;
}

// Parses the "d.ddde+XX" text of std::to_chars' scientific form.
void readScientific(Number& n, const char* begin, const char* end) {
    const char* p = begin;
    for (; p < end && *p != 'e'; ++p)
        if (*p != '.') n.digits[n.count++] = *p;
    // std::from_chars rejects a leading '+', so it is stepped over; a '-' is left for it to read.
    int exponent = 0;
    if (p < end) std::from_chars(p + 1 + (p[1] == '+'), end, exponent);
    // The text has one digit before the point and Number has none, hence the extra one: "1.25e+02"
    // becomes digits 125 with scale 3.
    n.scale = exponent + 1;
    stripTrailingZeros(n);
}

// Declared early because numberFromDouble settles exact ties with it.
void roundNumber(Number& n, int pos);

// Whether the exact binary value ends in a 5 right after its first `precision` significant digits.
bool isExactTie(double magnitude, int precision) {
    char buf[48];
    // One leading digit plus precision + 1 decimals gives two digits past the kept ones, enough to
    // dismiss nearly every value before the costly exact expansion.
    auto r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, precision + 1);
    const char* tie = buf + 1 + precision;  // "d." then the digits after the leading one
    if (tie + 1 >= r.ptr || tie[0] != '5' || tie[1] != '0') return false;
    // Only a candidate: a double's exact decimal form has at most 767 significant digits.
    char exact[800];
    // 780 decimals exceed the longest exact form, so nothing is rounded here. A value just under
    // the tie, which the short text rounded up to "50", shows its true nines and fails the zero
    // test below.
    r = std::to_chars(exact, exact + sizeof exact, magnitude, std::chars_format::scientific, 780);
    const char* p = exact + 2 + precision;
    for (; p < r.ptr && *p != 'e'; ++p)
        if (*p != '0') return false;
    return true;
}

// The value rounded to `precision` significant digits (finite values only). A value exactly
// half-way rounds away from zero, as the older .NET generation does.
Number numberFromDouble(double value, int precision) {
    Number n;
    n.negative = std::signbit(value);
    // Zero has no digits but keeps its sign bit, so -0.0 stays negative until roundNumber clears
    // it.
    if (value == 0) return n;
    const double magnitude = std::fabs(value);
    char buf[48];
    // std::to_chars would take an exact tie to the even neighbour. One more digit is therefore
    // requested, which is exact because the value ends there, and roundNumber carries it:
    // 1234566.5 at 7 digits gives 12345665, then 1234567 instead of 1234566.
    if (isExactTie(magnitude, precision)) {
        const auto r =
            std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, precision);
        readScientific(n, buf, r.ptr);
        roundNumber(n, precision);
        return n;
    }
    // The precision counts decimals after the leading digit, so one less yields `precision`
    // significant digits.
    const auto r =
        std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, precision - 1);
    readScientific(n, buf, r.ptr);
    return n;
}

// Uses the fewest digits that read back as the same value of type F. A float must arrive as a
// float: widened to double first, 0.1f would need many more digits.
template <class F>
Number numberFromShortest(F value) {
    Number n;
    n.negative = std::signbit(value);
    if (value == 0) return n;
    char buf[48];
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
    readScientific(n, buf, r.ptr);
    return n;
}

Number numberFromMagnitude(uint64_t magnitude, bool negative) {
    Number n;
    n.negative = negative;
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, magnitude);
    n.count = static_cast<int>(r.ptr - buf);
    std::copy(buf, r.ptr, n.digits);
    // An integer's point stands after its last digit, so the scale equals the digit count and must
    // be set before trailing zeros are stripped.
    n.scale = n.count;
    if (magnitude == 0) n.count = 0, n.scale = 0;
    stripTrailingZeros(n);
    return n;
}

// Negating in unsigned arithmetic avoids the signed overflow that the lowest int64_t would cause;
// it yields 2^63.
uint64_t magnitudeOf(int64_t v) {
    return v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
}

// Keeps `pos` digits, rounding the rest half away from zero; a result of zero loses its sign.
void roundNumber(Number& n, int pos) {
    // `pos` may be zero or negative, when the kept places lie above the first digit. 0.05 to no
    // decimals has scale -1 and pos -1, so nothing is kept and the result is zero; 0.5 has pos 0
    // and still rounds up to 1.
    int i = 0;
    while (i < pos && i < n.count) ++i;
    // The first dropped digit alone decides half away from zero. Trailing nines are removed rather
    // than turned into zeros, as the layouts pad: 129.6 to no decimals goes from 1296 to 13 with
    // scale 3, read as 130.
    if (i == pos && i < n.count && n.digits[i] >= '5') {
        while (i > 0 && n.digits[i - 1] == '9') --i;
        if (i > 0) {
            ++n.digits[i - 1];
        } else {
            // Every kept digit was a nine, or none was kept, so the carry makes a new leading
            // digit one place higher: 999.5 becomes digit 1 with scale 4, which is 1000.
            ++n.scale;
            n.digits[0] = '1';
            i = 1;
        }
    } else {
        while (i > 0 && n.digits[i - 1] == '0') --i;
    }
    // Clearing the sign here keeps -0.001 with two decimals from printing as "-0.00".
    if (i == 0) {
        n.scale = 0;
        n.negative = false;
    }
    n.count = i;
}

void appendExponent(std::string& out, int exponent, char expChar) {
    out += expChar;
    if (exponent < 0) {
        out += '-';
        exponent = -exponent;
    } else {
        out += '+';
    }
    // The exponent has at least two digits, as in "1E-05" and "1E+16".
    if (exponent < 10) out += '0';
    out += std::to_string(exponent);
}

// The 'G' layout: plain digits, or d.dddE+XX when the point lies beyond maxDigits or before
// the fourth decimal place.
void formatGeneral(std::string& out, const Number& n, int maxDigits, char expChar = 'E') {
    if (n.negative) out += '-';
    int digPos = n.scale;
    bool scientific = false;
    // With maxDigits 15, 0.0001 has scale -3 and stays plain, while 0.00001 has scale -4 and
    // becomes "1E-05". At the other end 1e15 has scale 16 and becomes "1E+15".
    if (digPos > maxDigits || digPos < -3) {
        digPos = 1;
        scientific = true;
    }
    int di = 0;
    if (digPos > 0) {
        do {
            // Places between the last stored digit and the point are filled with zeros, so digit 1
            // with scale 3 prints as 100.
            out += di < n.count ? n.digits[di++] : '0';
        } while (--digPos > 0);
    } else {
        out += '0';
    }
    if (di < n.count || digPos < 0) {
        out += '.';
        for (; digPos < 0; ++digPos) out += '0';
        while (di < n.count) out += n.digits[di++];
    }
    // The layout puts one digit before the point where Number has none, so the printed exponent is
    // one less than the scale.
    if (scientific) appendExponent(out, n.scale - 1, expChar);
}

// The 'F' and 'N' layout: exactly `decimals` places, groups of three when asked.
void formatFixed(std::string& out, const Number& n, int decimals, bool groups) {
    // The caller must already have rounded to n.scale + decimals digits; digits beyond the
    // requested places are simply not written.
    if (n.negative) out += '-';
    int digPos = n.scale;
    int di = 0;
    if (digPos > 0) {
        for (int k = digPos; k > 0; --k) {
            out += di < n.count ? n.digits[di++] : '0';
            // k - 1 integer digits are still to come, and a comma is due when they form whole
            // groups: 1234567 gets one after the 1 and one after the 4.
            if (groups && k > 1 && (k - 1) % 3 == 0) out += ',';
        }
    } else {
        out += '0';
    }
    if (decimals > 0) {
        out += '.';
        if (digPos < 0) {
            // Zeros between the point and the first digit use up decimal places, and may use all
            // of them: 0.05 with two decimals has scale -1, so one zero precedes the 5.
            const int zeros = std::min(-digPos, decimals);
            out.append(zeros, '0');
            decimals -= zeros;
        }
        for (; decimals > 0; --decimals) out += di < n.count ? n.digits[di++] : '0';
    }
}

// Custom patterns, one section, following the older .NET's two passes: measure the pattern,
// round the digits to what it shows, then write digits, point, groups and literals.
void formatCustom(std::string& out, Number n, std::string_view fmt) {
    // Positions in this pass count the '#' and '0' placeholders seen so far. firstDigit is the
    // count before the first '0', lastDigit the count through the last '0', and decimalPos the
    // count before the point.
    int digitCount = 0, decimalPos = -1, firstDigit = INT_MAX, lastDigit = 0;
    int thousandPos = -1, thousandCount = 0, scaleAdjust = 0;
    bool thousandSeps = false;
    for (size_t i = 0; i < fmt.size(); ++i) {
        const char c = fmt[i];
        switch (c) {
            case '#':
                ++digitCount;
                break;
            case '0':
                if (firstDigit == INT_MAX) firstDigit = digitCount;
                ++digitCount;
                lastDigit = digitCount;
                break;
            case '.':
                if (decimalPos < 0) decimalPos = digitCount;
                break;
            case ',':
                if (digitCount > 0 && decimalPos < 0) {
                    if (thousandPos >= 0) {
                        // Adjacent commas add up, as they may turn out to stand just before the
                        // point. A comma at a later position proves that the earlier one was a
                        // group separator.
                        if (thousandPos == digitCount) {
                            ++thousandCount;
                            break;
                        }
                        thousandSeps = true;
                    }
                    thousandPos = digitCount;
                    thousandCount = 1;
                }
                break;
            case '%':
                scaleAdjust += 2;
                break;
            case '\'':
            case '"':
                // Quoted text is skipped so that a '#', '0' or ',' inside it is not measured. The
                // second pass must skip the same spans, or its positions would drift from these.
                while (i + 1 < fmt.size() && fmt[++i] != c) {
                }
                break;
            case '\\':
                ++i;
                break;
            default:
                if (fmt.substr(i, kPerMille.size()) == kPerMille) scaleAdjust += 3, i += kPerMille.size() - 1;
                break;
        }
    }
    if (decimalPos < 0) decimalPos = digitCount;
    if (thousandPos >= 0) {
        // "#,##0," has commas after one and after four placeholders and no point, so it both
        // groups and divides: 1234567 prints as "1,235".
        if (thousandPos == decimalPos)
            scaleAdjust -= thousandCount * 3;  // "0," divides by 1000
        else
            thousandSeps = true;
    }
    if (n.count > 0) {
        n.scale += scaleAdjust;
        // Keeps the integer digits plus one digit for each placeholder after the point. 1.255
        // under "0.00" keeps 1 + 3 - 1 = 3 digits and becomes 1.26.
        roundNumber(n, n.scale + digitCount - decimalPos);
    } else {
        n.negative = false;
        n.scale = 0;
    }

    // Both bounds are turned into the countdown that digPos uses: decimalPos before the first
    // placeholder, 0 at the point, negative after the first decimal. For "#000.0#" they become 3
    // and -1, the range in which zeros are forced.
    firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
    lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
    int digPos = std::max(n.scale, decimalPos);
    // Positive when the value has more integer digits than the pattern has places, negative when
    // leading placeholders have no digit. 12345 under "0.0" gives 4, and 5 under "000" gives -2.
    int adjust = n.scale - decimalPos;
    int di = 0;
    bool decimalWritten = false;
    auto groupAfter = [&](int pos) {
        if (thousandSeps && pos > 1 && (pos - 1) % 3 == 0) out += ',';
    };

    // The sign precedes every literal, so -5 under "$0" prints as "-$5".
    if (n.negative) out += '-';
    for (size_t i = 0; i < fmt.size(); ++i) {
        const char c = fmt[i];
        // The point counts as a trigger too, because a pattern such as ".00" has no integer
        // placeholder: 12.5 must still print as "12.50".
        if (adjust > 0 && (c == '#' || c == '0' || c == '.')) {
            // Integer digits beyond the pattern's placeholders all go before the first one.
            for (; adjust > 0; --adjust, --digPos) {
                out += di < n.count ? n.digits[di++] : '0';
                groupAfter(digPos);
            }
        }
        switch (c) {
            case '#':
            case '0': {
                char d;
                if (adjust < 0) {
                    ++adjust;
                    // Places above the value's first digit print a zero from the first '0'
                    // placeholder on and nothing before it. 5 under "#00" leaves out the '#' and
                    // prints "05".
                    d = digPos <= firstDigit ? '0' : 0;
                } else {
                    // Once the digits run out, zeros continue through the last '0' placeholder
                    // only, so 1.5 under "0.00#" prints "1.50".
                    d = di < n.count ? n.digits[di++] : (digPos > lastDigit ? '0' : 0);
                }
                if (d) {
                    out += d;
                    groupAfter(digPos);
                }
                --digPos;
                break;
            }
            case '.':
                if (digPos != 0 || decimalWritten) break;
                // The point needs something after it, either a forced zero or a remaining digit; 5
                // under "0.##" prints "5" without a point.
                if (lastDigit < 0 || (decimalPos < digitCount && di < n.count)) {
                    out += '.';
                    decimalWritten = true;
                }
                break;
            case '%':
                out += '%';
                break;
            case ',':
                break;
            case '\'':
            case '"':
                while (i + 1 < fmt.size() && fmt[++i] != c) out += fmt[i];
                break;
            case '\\':
                if (i + 1 < fmt.size()) out += fmt[++i];
                break;
            default:
                out += c;
                break;
        }
    }
}

// A standard pattern is one letter and at most two digits; anything else is custom.
bool parseStandard(std::string_view pattern, char& letter, int& digits) {
    if (pattern.empty() || pattern.size() > 3) return false;
    const char c = pattern[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    // -1 marks an absent precision, which formatStandard must tell apart from an explicit 0: "F"
    // means two decimals and "F0" none.
    digits = -1;
    for (size_t i = 1; i < pattern.size(); ++i) {
        if (pattern[i] < '0' || pattern[i] > '9') return false;
        digits = (digits < 0 ? 0 : digits * 10) + (pattern[i] - '0');
    }
    letter = c;
    return true;
}

const char* nonFiniteText(double v) {
    if (std::isnan(v)) return "NaN";
    return v < 0 ? "-Infinity" : "Infinity";
}

std::string defaultText(const NetFormat::Arg& a) {
    switch (a.type()) {
        case NetFormat::Arg::Type::Int:
            return NetFormat::Int(a.asInt());
        case NetFormat::Arg::Type::UInt:
            return std::to_string(a.asUInt());
        case NetFormat::Arg::Type::Double:
            return NetFormat::DoubleToString(a.asDouble());
        case NetFormat::Arg::Type::Float:
            return NetFormat::FloatToString(a.asFloat());
        case NetFormat::Arg::Type::Text:
            return std::string(a.asText());
    }
    return {};
}

// The digits a pattern works on: 15 for a double, 7 for a float, all of an integer.
Number patternNumber(const NetFormat::Arg& a) {
    switch (a.type()) {
        case NetFormat::Arg::Type::Int:
            return numberFromMagnitude(magnitudeOf(a.asInt()), a.asInt() < 0);
        case NetFormat::Arg::Type::UInt:
            return numberFromMagnitude(a.asUInt(), false);
        case NetFormat::Arg::Type::Double:
            return numberFromDouble(a.asDouble(), kDoubleDigits);
        case NetFormat::Arg::Type::Float:
            return numberFromDouble(a.asFloat(), kFloatDigits);
        case NetFormat::Arg::Type::Text:
            break;
    }
    return {};
}

bool isInteger(const NetFormat::Arg& a) {
    return a.type() == NetFormat::Arg::Type::Int || a.type() == NetFormat::Arg::Type::UInt;
}

std::string formatStandard(const NetFormat::Arg& a, char letter, int digits, std::string_view pattern) {
    std::string out;
    // Clearing bit 0x20 upper-cases an ASCII letter; parseStandard has already admitted letters
    // only.
    const char upper = static_cast<char>(letter & ~0x20);
    switch (upper) {
        case 'G': {
            // "G" and "G0" both mean the type's own precision, and an integer then prints in full,
            // without an exponent.
            if (digits < 1) {
                if (isInteger(a)) return defaultText(a);
                digits = a.type() == NetFormat::Arg::Type::Float ? kFloatDigits : kDoubleDigits;
            }
            Number n;
            if (a.type() == NetFormat::Arg::Type::Double) {
                // Asking for more than 15 digits reads 17, so "G17" shows 0.1 as
                // 0.10000000000000001. Smaller requests start from 15 digits and are cut by
                // roundNumber: "G3" of 1234.5 prints "1.23E+03".
                n = numberFromDouble(a.asDouble(), digits > kDoubleDigits ? 17 : kDoubleDigits);
            } else if (a.type() == NetFormat::Arg::Type::Float) {
                n = numberFromDouble(a.asFloat(), digits > kFloatDigits ? 9 : kFloatDigits);
            } else {
                n = patternNumber(a);
            }
            roundNumber(n, digits);
            formatGeneral(out, n, digits, letter == 'g' ? 'e' : 'E');
            return out;
        }
        case 'F':
        case 'N': {
            if (digits < 0) digits = 2;
            Number n = patternNumber(a);
            // The scale counts the integer digits, so the cut falls `digits` places after the
            // point. A double carries 15 digits here, and places beyond them print as zeros.
            roundNumber(n, n.scale + digits);
            formatFixed(out, n, digits, upper == 'N');
            return out;
        }
        case 'D':
            if (isInteger(a)) {
                const bool negative = a.type() == NetFormat::Arg::Type::Int && a.asInt() < 0;
                const std::string magnitude = std::to_string(
                    a.type() == NetFormat::Arg::Type::Int ? magnitudeOf(a.asInt()) : a.asUInt());
                if (negative) out += '-';
                // The size is compared as an int because digits is -1 when absent, which would
                // become huge as unsigned. The padding excludes the sign: "D5" of -42 gives
                // "-00042".
                if (static_cast<int>(magnitude.size()) < digits) out.append(digits - magnitude.size(), '0');
                return out += magnitude;
            }
            break;
        default:
            break;
    }
    // Reached by other letters, and by 'D' on a value that is not an integer. The caller still
    // gets readable text.
    Debug::LogError("NetFormat: unsupported pattern \"" + std::string(pattern) + "\" for this value");
    return defaultText(a);
}

}  // namespace

std::string NetFormat::DoubleToString(double value) {
    if (!std::isfinite(value)) return nonFiniteText(value);
    Number n = numberFromDouble(value, kDoubleDigits);
    // At most 15 digits have arrived, so none are dropped; this call matters for -0.0, whose sign
    // it clears.
    roundNumber(n, kDoubleDigits);
    std::string out;
    formatGeneral(out, n, kDoubleDigits);
    return out;
}

std::string NetFormat::FloatToString(float value) {
    if (!std::isfinite(value)) return nonFiniteText(value);
    Number n = numberFromDouble(value, kFloatDigits);
    roundNumber(n, kFloatDigits);
    std::string out;
    // A scale above 7 switches to an exponent: 16777216 prints as "1.677722E+07".
    formatGeneral(out, n, kFloatDigits);
    return out;
}

std::string NetFormat::ShortestDouble(double value) {
    if (!std::isfinite(value)) return nonFiniteText(value);
    const Number n = numberFromShortest(value);
    std::string out;
    // The limit grows with the digit count, so the 16-digit integer 1234567890123456 stays plain.
    // No rounding runs here, and -0.0 prints as "-0".
    formatGeneral(out, n, std::max(n.count, kDoubleDigits));
    return out;
}

std::string NetFormat::ShortestFloat(float value) {
    if (!std::isfinite(value)) return nonFiniteText(value);
    const Number n = numberFromShortest(value);
    std::string out;
    formatGeneral(out, n, std::max(n.count, kFloatDigits));
    return out;
}

std::string NetFormat::Int(int64_t value) {
    return std::to_string(value);
}

std::string NetFormat::Custom(const Arg& value, std::string_view pattern) {
    // Text ignores its pattern; FormatList still applies the alignment to it.
    if (value.type() == Arg::Type::Text) return std::string(value.asText());
    if (pattern.empty()) return defaultText(value);
    // Integers stand in as 0.0 and pass the finite test, which must come before any digits are
    // extracted since numberFromDouble takes finite values only.
    const double asDouble = value.type() == Arg::Type::Double  ? value.asDouble()
                            : value.type() == Arg::Type::Float ? double{value.asFloat()}
                                                               : 0.0;
    if (!std::isfinite(asDouble)) return nonFiniteText(asDouble);
    char letter;
    int digits;
    if (parseStandard(pattern, letter, digits)) return formatStandard(value, letter, digits, pattern);
    std::string out;
    formatCustom(out, patternNumber(value), pattern);
    return out;
}

std::string NetFormat::FormatList(std::string_view fmt, std::span<const Arg> args) {
    std::string out;
    out.reserve(fmt.size() + 16);
    const size_t len = fmt.size();
    size_t pos = 0;
    // Returns the whole format string and drops any output built so far, so a bad item never
    // yields half a message.
    auto fail = [&](const char* why) {
        Debug::LogError(std::string("NetFormat: ") + why + " in format string \"" + std::string(fmt) + "\"");
        return std::string(fmt);
    };
    while (true) {
        char ch = 0;
        while (pos < len) {
            ch = fmt[pos++];
            if (ch == '}') {
                if (pos < len && fmt[pos] == '}')
                    ++pos;
                else
                    return fail("lone '}'");
            } else if (ch == '{') {
                if (pos < len && fmt[pos] == '{') {
                    ++pos;
                } else {
                    // Leaves pos on the '{', so that pos == len after the loop means the text has
                    // ended and not that an item begins.
                    --pos;
                    break;
                }
            }
            out += ch;
        }
        if (pos == len) break;
        ++pos;  // past '{'
        if (pos == len || fmt[pos] < '0' || fmt[pos] > '9') return fail("missing argument index");
        size_t index = 0;
        // The bound stops the number from overflowing on a long run of digits; such an index then
        // fails the range check.
        while (pos < len && fmt[pos] >= '0' && fmt[pos] <= '9' && index < 1000000)
            index = index * 10 + (fmt[pos++] - '0');
        if (index >= args.size()) return fail("argument index out of range");
        while (pos < len && fmt[pos] == ' ') ++pos;
        bool leftAlign = false;
        size_t width = 0;
        if (pos < len && fmt[pos] == ',') {
            ++pos;
            while (pos < len && fmt[pos] == ' ') ++pos;
            if (pos < len && fmt[pos] == '-') leftAlign = true, ++pos;
            if (pos == len || fmt[pos] < '0' || fmt[pos] > '9') return fail("bad alignment");
            while (pos < len && fmt[pos] >= '0' && fmt[pos] <= '9' && width < 1000000)
                width = width * 10 + (fmt[pos++] - '0');
        }
        while (pos < len && fmt[pos] == ' ') ++pos;
        std::string pattern;
        if (pos < len && fmt[pos] == ':') {
            ++pos;
            while (true) {
                if (pos == len) return fail("unclosed item");
                ch = fmt[pos++];
                if (ch == '{') {
                    if (pos < len && fmt[pos] == '{')
                        ++pos;
                    else
                        return fail("'{' inside a pattern");
                } else if (ch == '}') {
                    if (pos < len && fmt[pos] == '}') {
                        ++pos;
                    } else {
                        // Steps back so that the closing '}' is consumed in one place, whether or
                        // not the item had a pattern. A doubled brace inside a pattern stands for
                        // a single one.
                        --pos;
                        break;
                    }
                }
                pattern += ch;
            }
        }
        if (pos == len || fmt[pos] != '}') return fail("unclosed item");
        ++pos;
        const std::string text = Custom(args[index], pattern);
        // The width is measured by utf16::Length, not in bytes, so non-ASCII text pads by its
        // UTF-16 length. Text at or over the width is not cut, and the comparisons below keep the
        // unsigned subtraction from wrapping.
        const size_t units = width > 0 ? utf16::Length(text) : 0;
        if (!leftAlign && units < width) out.append(width - units, ' ');
        out += text;
        if (leftAlign && units < width) out.append(width - units, ' ');
    }
    return out;
}

void NetFormat::ThrowRoundingDigits() {
    throw std::out_of_range("NetFormat: rounding digits must be 0 to 15");
}

double NetFormat::RoundAwayFromZero(double value, int digits) {
    // Must precede the table lookup, as digits indexes kRoundPowers directly.
    if (digits < 0 || digits > 15) ThrowRoundingDigits();
    // Larger values, infinities and NaN fail this comparison and come back unchanged.
    if (std::fabs(value) < kRoundLimit) {
        const double power = kRoundPowers[digits];
        double whole;
        // Both parts carry the sign of the product: -2.5 splits into -2 and -0.5, and the step
        // away from zero gives -3.
        const double fraction = std::modf(value * power, &whole);
        if (std::fabs(fraction) >= 0.5) whole += fraction > 0 ? 1.0 : -1.0;
        value = whole / power;
    }
    return value;
}

bool NetFormat::TryParseDouble(std::string_view text, double& result) {
    const std::string_view s = TrimAsciiWhite(text);
    const size_t n = s.size();
    // Most texts are already what std::from_chars reads: no '+', no group commas, in range.
    if (const size_t first = !s.empty() && s[0] == '-' ? 1 : 0;
        first < n && s[first] >= '0' && s[first] <= '9' && s.find(',') == s.npos) {
        double value = 0;
        const auto r = std::from_chars(s.data(), s.data() + n, value);
        if (r.ec == std::errc() && r.ptr == s.data() + n) {
            // Turns -0.0 into 0.0, as the slower path does at its end.
            result = value == 0 ? 0.0 : value;
            return true;
        }
    }
    size_t i = 0;
    std::string clean;  // sign, digits, point and exponent, as std::from_chars reads them
    clean.reserve(n + 12);
    if (i < n && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') clean += '-';
        ++i;
    }
    bool digits = false, point = false;
    int intDigits = 0, leading = -1;  // leading: index of the first non-zero digit
    for (int count = 0; i < n; ++i) {
        const char c = s[i];
        if (c >= '0' && c <= '9') {
            // The index counts digits on both sides of the point, so with intDigits it gives the
            // leading digit's power of ten: in "0.001" it is 3, and 1 - 1 - 3 = -3.
            if (leading < 0 && c != '0') leading = count;
            ++count;
            if (!point) ++intDigits;
            clean += c;
            digits = true;
        } else if (c == '.' && !point) {
            clean += '.';
            point = true;
        } else if (c == ',' && digits && !point) {
            // group separators are skipped
        } else {
            break;
        }
    }
    int64_t exponent = 0;
    // An 'e' with no digits after it leaves i where it is, so the whole text is rejected below.
    if (digits && i < n && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        bool negative = false;
        if (j < n && (s[j] == '+' || s[j] == '-')) negative = s[j++] == '-';
        if (j < n && s[j] >= '0' && s[j] <= '9') {
            // The value stops growing near 10^9, far past the range of a double, while the
            // remaining digits are still consumed.
            for (; j < n && s[j] >= '0' && s[j] <= '9'; ++j)
                if (exponent < 100000000) exponent = exponent * 10 + (s[j] - '0');
            if (negative) exponent = -exponent;
            i = j;
        }
    }
    // The words are compared with the trimmed text, in this exact case; "+Infinity" is refused.
    if (!digits || i != n) {
        if (s == "Infinity") {
            result = HUGE_VAL;
        } else if (s == "-Infinity") {
            result = -HUGE_VAL;
        } else if (s == "NaN") {
            result = std::nan("");
        } else {
            return false;
        }
        return true;
    }
    clean += 'e';
    clean += std::to_string(exponent);
    double value = 0;
    const auto r = std::from_chars(clean.data(), clean.data() + clean.size(), value);
    if (r.ec == std::errc::result_out_of_range) {
        // Out of range either way: the power of ten of the leading digit tells which.
        if (leading < 0 || exponent + (intDigits - 1 - leading) >= 0) return false;
        value = 0;
    } else if (r.ec != std::errc() || r.ptr != clean.data() + clean.size()) {
        return false;
    }
    result = value == 0 ? 0.0 : value;  // "-0" reads as 0, as the older .NET does
    return true;
}

bool NetFormat::TryParseInt(std::string_view text, int64_t& result) {
    const std::string_view s = TrimAsciiWhite(text);
    size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    if (i == s.size()) return false;
    // The negative range reaches one further, to 2^63, so the lowest int64_t parses.
    const uint64_t limit = negative ? uint64_t{1} << 63 : (uint64_t{1} << 63) - 1;
    uint64_t value = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        const unsigned d = static_cast<unsigned>(s[i] - '0');
        // Tested before multiplying, so value * 10 + d can neither pass the limit nor wrap. For
        // 9223372036854775808 the last step compares 922337203685477580 with 922337203685477579
        // and fails.
        if (value > (limit - d) / 10) return false;
        value = value * 10 + d;
    }
    // Negated while unsigned, so a magnitude of 2^63 does not overflow.
    result = negative ? static_cast<int64_t>(0 - value) : static_cast<int64_t>(value);
    return true;
}

}  // namespace engine
