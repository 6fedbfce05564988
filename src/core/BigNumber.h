// Value type for idle quantities past the range of a double: a double mantissa times a
// power of ten with a 32-bit exponent, keeping ten decimal places of the mantissa.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class BigNumber {
public:
    // Decimal places the mantissa keeps.
    static constexpr int LIMIT_PRECISION = 10;
    // Mantissas of the largest and the smallest finite double at exponent 308.
    static constexpr double maxDoubleNumber = 1.7976931348623157;
    static constexpr double minDoubleNumber = -1.7976931348623157;

    double Number = 0;   ///< the mantissa, carrying the sign; normally 1 <= |Number| < 10
    int32_t Digits = 0;  ///< the decimal exponent

    BigNumber() = default;
    // Keeps the mantissa as given unless it is above 10; (10, d) stays (10, d).
    BigNumber(double number, int digits);
    // Implicit, as the game mixes ints, floats and doubles into big-number arithmetic.
    BigNumber(double number);
    // "{0}e{1}" as written, or plain decimal text; anything else is zero.
    explicit BigNumber(std::string_view number);

    static BigNumber Parse(std::string_view str) { return BigNumber(str); }

    static BigNumber Zero() { return {}; }
    static BigNumber One() { return Raw(1, 0); }
    static BigNumber MinusOne() { return Raw(-1, 0); }

    double ToDouble() const;
    std::string ToString() const;
    // Always "{0}e{1}", the mantissa rounded to min(10, digits) places; throws on digits < 0.
    std::string ToRoundString(int digits) const;

    // Field-by-field equality (unlike ==, zeros with different exponents differ).
    bool Equals(const BigNumber& other) const {
        return (Number == other.Number || (Number != Number && other.Number != other.Number)) &&
               Digits == other.Digits;
    }

    friend bool operator==(const BigNumber& n1, const BigNumber& n2) {
        return (n1.Number == 0 && n2.Number == 0) || (n1.Number == n2.Number && n1.Digits == n2.Digits);
    }
    friend bool operator!=(const BigNumber& n1, const BigNumber& n2) { return !(n1 == n2); }
    friend bool operator>(const BigNumber& n1, const BigNumber& n2) { return Greater(n1, n2); }
    friend bool operator<(const BigNumber& n1, const BigNumber& n2) { return Greater(n2, n1) && !(n1 == n2); }
    friend bool operator>=(const BigNumber& n1, const BigNumber& n2) { return n1 == n2 || Greater(n1, n2); }
    friend bool operator<=(const BigNumber& n1, const BigNumber& n2) { return n1 == n2 || n1 < n2; }

    friend BigNumber operator+(const BigNumber& n1, const BigNumber& n2) { return Add(n1, n2); }
    friend BigNumber operator-(const BigNumber& n1, const BigNumber& n2) { return Subtract(n1, n2); }
    friend BigNumber operator-(const BigNumber& n) { return Raw(-n.Number, n.Digits); }
    friend BigNumber operator*(const BigNumber& n1, const BigNumber& n2) { return Multiply(n1, n2); }
    // Throws DivideByZeroError for a zero divisor.
    friend BigNumber operator/(const BigNumber& n1, const BigNumber& n2) { return Divide(n1, n2); }

    BigNumber& operator+=(const BigNumber& n) { return *this = Add(*this, n); }
    BigNumber& operator-=(const BigNumber& n) { return *this = Subtract(*this, n); }
    BigNumber& operator*=(const BigNumber& n) { return *this = Multiply(*this, n); }
    BigNumber& operator/=(const BigNumber& n) { return *this = Divide(*this, n); }

    // x to the power y by squarings; throws BigNumberError for y < 0.
    static BigNumber Pow(const BigNumber& x, int y);
    // x squared y - 1 times, x^(2^(y-1)); x itself for y <= 1.
    static BigNumber PowRoot(const BigNumber& x, int y);
    // Appends the exponents of the set bits of x, highest first (13 gives 3, 2, 0).
    static void DevideIntByBinary(int x, std::vector<int>& result);
    // Throws BigNumberError for exponents above 1,000,000.
    static BigNumber Sqrt(const BigNumber& n);
    static BigNumber DichotomySqrt(BigNumber left, BigNumber right, const BigNumber& number,
                                   const BigNumber& error);
    static BigNumber Max(const BigNumber& n1, const BigNumber& n2) { return n1 > n2 ? n1 : n2; }
    static BigNumber Min(const BigNumber& n1, const BigNumber& n2) { return n1 <= n2 ? n1 : n2; }
    static BigNumber Abs(const BigNumber& n) { return Raw(n.Number < 0 ? -n.Number : n.Number, n.Digits); }

    // Stepwise normalisation into [1, 10); returns the exponent moved. Nothing is rounded.
    static int ToStandardNum(double oldNumber, double& newNumber);
    // The same for values of any size: the exponent the binary search of QuickGetDigitsRange
    // finds, then one power of ten.
    static int QuickToStandardNum(double oldNumber, double& newNumber);
    static void QuickGetDigitsRange(double number, int& digits_min, int& digits_max);

    // 10^e, exact to the nearest double.
    static double Pow10(int e);

private:
    static constexpr BigNumber Raw(double number, int digits) {
        BigNumber b;
        b.Number = number;
        b.Digits = digits;
        return b;
    }
    // The bisection's half, (0.5, 0), not normalised (a leading double underscore is reserved in C++).
    static BigNumber oneDtwo() { return Raw(0.5, 0); }

    static bool Greater(const BigNumber& n1, const BigNumber& n2);
    static BigNumber Add(const BigNumber& n1, const BigNumber& n2);
    static BigNumber Subtract(const BigNumber& n1, const BigNumber& n2);
    static BigNumber Multiply(const BigNumber& n1, const BigNumber& n2);
    static BigNumber Divide(const BigNumber& n1, const BigNumber& n2);
    static BigNumber FromDouble(double x, bool cutTiny);
};

static_assert(std::is_trivially_copyable_v<BigNumber>);
static_assert(sizeof(BigNumber) == 16);

template <>
struct std::hash<BigNumber> {
    size_t operator()(const BigNumber& b) const noexcept {
        return std::hash<double>()(b.Number) * 31 + std::hash<int32_t>()(b.Digits);
    }
};
