// The arithmetic's results may never change: stored saves and shown texts depend on every bit of
// them. A seeded stream of mixed operations is checked bit for bit against a frozen copy of the
// original algorithm, and the texts of its results against a stored digest.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/BigNumber.h"
#include "core/CoreErrors.h"
#include "core/Utils.h"
#include "engine/base/Debug.h"

namespace bignumber_reference {

// ---- the frozen copy: straightforward, every step as first written; do not optimise ----

struct Frozen {
    double Number = 0;
    int32_t Digits = 0;
};

// The table is filled once, on the first call, and 10^e sits at index e + 308. Beyond it std::pow
// gives a subnormal, zero or infinity.
double FrozenPow10(int e) {
    if (e >= -308 && e <= 308) {
        // Correctly rounded, as a literal is.
        static const std::vector<double> table = [] {
            std::vector<double> t;
            for (int k = -308; k <= 308; ++k)
                t.push_back(std::strtod(("1e" + std::to_string(k)).c_str(), nullptr));
            return t;
        }();
        return table[static_cast<size_t>(e + 308)];
    }
    return std::pow(10.0, e);
}

// Keeps the low 32 bits, so INT32_MAX + 1 comes out as INT32_MIN. Callers widen to 64 bits before
// adding, because overflow in a signed 32-bit sum would already be undefined.
int FrozenWrap(int64_t e) {
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(e)));
}

double FrozenRound(double m) {
    if (std::fabs(m) < 1e16) m = std::nearbyint(m * 1e10) / 1e10;
    return m;
}

// One step is enough, because callers bring a finite mantissa below 10 first and rounding can lift
// it to 10 at most: 9.99999999999 rounds to 10 and leaves as 1 with the exponent raised by one.
void FrozenRenormalise(double& m, int& e) {
    if (m >= 10 || m <= -10) {
        m /= 10;
        e = FrozenWrap(int64_t{e} + 1);
    }
}

// Moves the point one place at a time: 250 goes to 25 and 2.5 with a count of 2, 0.04 to 0.4 and 4
// with a count of -2. Each step rounds on its own, so a single division by 100 could differ in the
// last bit.
int FrozenToStandardNum(double oldNumber, double& newNumber) {
    double a = std::fabs(oldNumber);
    int count = 0;
    // Infinity divided by ten is still infinity, so without this branch the first loop would never
    // end.
    if (!std::isfinite(a) || oldNumber == 0) {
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

// Finds the exponent by halving a range of powers of ten. For 250 the range 0 to 308 shrinks to 1
// and 2; 250 / 10 is 25, too large, and 250 / 100 is 2.5, so the exponent is 2.
int FrozenQuickToStandardNum(double oldNumber, double& newNumber) {
    double a = std::fabs(oldNumber);
    bool large = a >= 1;
    int lo = large ? 0 : -308;
    int hi = large ? 308 : -1;
    while (hi - lo >= 2) {
        int mid = (lo + hi) / 2;
        if (a / FrozenPow10(mid) >= 10)
            lo = mid;
        else
            hi = mid;
    }
    int e;
    if (a / FrozenPow10(lo) < 10)
        e = lo;
    else if (a / FrozenPow10(hi) < 10)
        e = hi;
    else
        e = 0;
    // Below 1 it multiplies by the positive power, which is exact up to 10^22, while no negative
    // power of ten is exact in a double. Dividing instead could change the last bit.
    double m = large ? a / FrozenPow10(e) : a * FrozenPow10(-e);
    newNumber = std::copysign(m, oldNumber);
    return e;
}

Frozen FrozenFromDouble(double x, bool cutTiny) {
    // The cut takes zero as well, for which the search would otherwise settle on exponent -308.
    // NaN fails the comparison and goes on.
    if (cutTiny && std::fabs(x) < 1e-306) return {};
    double m;
    int e = FrozenQuickToStandardNum(x, m);
    m = FrozenRound(m);
    FrozenRenormalise(m, e);
    return {m, e};
}

// Values too large for a double end at the largest one, with their sign, instead of infinity. At
// exponent 308, 1.7 still fits and is computed, while 1.8 is clamped.
double FrozenToDouble(const Frozen& n) {
    if (n.Number == 0) return 0;
    if (n.Digits <= 307) return n.Number * FrozenPow10(n.Digits);
    if (n.Digits == 308 && n.Number >= -1.7976931348623157 && n.Number <= 1.7976931348623157)
        return n.Number * 1e308;
    return std::copysign(std::numeric_limits<double>::max(), n.Number);
}

bool FrozenEqual(const Frozen& a, const Frozen& b) {
    return (a.Number == 0 && b.Number == 0) || (a.Number == b.Number && a.Digits == b.Digits);
}

// Exponents are compared before mantissas. Below zero the exponent test turns round: -1e2 is
// greater than -1e5 because its exponent is smaller.
bool FrozenGreater(const Frozen& n1, const Frozen& n2) {
    if (n1.Number == 0) return n2.Number < 0;
    if (n1.Number > 0) {
        if (n2.Number <= 0) return true;
        return n1.Digits > n2.Digits || (n1.Digits == n2.Digits && n1.Number > n2.Number);
    }
    // NaN in n1 fails both sign tests above and is ordered here like a negative value. The stream
    // draws NaN, so this order is compared too.
    if (n2.Number >= 0) return false;
    return n1.Digits < n2.Digits || (n1.Digits == n2.Digits && n1.Number > n2.Number);
}

bool FrozenLess(const Frozen& a, const Frozen& b) {
    return FrozenGreater(b, a) && !FrozenEqual(a, b);
}

// Chooses between adding as doubles and adding scaled mantissas. The two routes can round
// differently, so the choice is part of the result: 1.5 + 2.5, with exponents 0, takes the scaled
// route although it would fit a double.
bool FrozenBothInDoubleRange(const Frozen& n1, const Frozen& n2, double sum) {
    if (n1.Digits < 1 || n1.Digits > 307 || n2.Digits < 1 || n2.Digits > 307) return false;
    // Two exponents of 307 can overflow together: mantissas 8 and 9 give 1.7e308, which fits,
    // while 9 and 9 give 1.8e308, which does not.
    if (n1.Digits == 307 && n2.Digits == 307)
        return sum >= -1.7976931348623157 * 10 && sum <= 1.7976931348623157 * 10;
    return true;
}

Frozen FrozenNeg(const Frozen& n) {
    return {-n.Number, n.Digits};
}

// Addition and subtraction hand mixed signs to each other, and the chain ends once both operands
// have one sign: -5 - -3 becomes -5 + 3 and then 3 - 5.
Frozen FrozenSubtract(const Frozen& n1, const Frozen& n2);

Frozen FrozenAdd(const Frozen& n1, const Frozen& n2) {
    if (n1.Number == 0) return n2;
    if (n2.Number == 0) return n1;
    if (FrozenBothInDoubleRange(n1, n2, n1.Number + n2.Number))
        return FrozenFromDouble(FrozenToDouble(n1) + FrozenToDouble(n2), true);
    // NaN matches none of the sign cases, so without this test the two functions would pass it
    // back and forth without end.
    if (std::isnan(n1.Number) || std::isnan(n2.Number)) return {std::numeric_limits<double>::quiet_NaN(), 0};
    if ((n1.Number > 0 && n2.Number > 0) || (n1.Number < 0 && n2.Number < 0)) {
        const Frozen& big = n1.Digits >= n2.Digits ? n1 : n2;
        const Frozen& small = n1.Digits >= n2.Digits ? n2 : n1;
        int gap = FrozenWrap(int64_t{big.Digits} - small.Digits);
        // At a gap of 11 the smaller number is dropped without rounding: 5e400 + 9e389 stays
        // 5e400, although 9e389 is nine tenths of the last kept place.
        if (gap >= 11) return big;
        double m;
        // The sum is taken at the smaller exponent. For 9.5e400 + 5e399 the gap is 1, so 5 + 95 =
        // 100 becomes 1 with a count of 2, and 2 + 399 gives exponent 401.
        int e = FrozenToStandardNum(small.Number + big.Number * FrozenPow10(gap), m);
        e = FrozenWrap(int64_t{e} + small.Digits);
        m = FrozenRound(m);
        FrozenRenormalise(m, e);
        return {m, e};
    }
    return n1.Number > 0 ? FrozenSubtract(n1, FrozenNeg(n2)) : FrozenSubtract(n2, FrozenNeg(n1));
}

Frozen FrozenSubtract(const Frozen& n1, const Frozen& n2) {
    if (n1.Number == 0) return FrozenNeg(n2);
    if (n2.Number == 0) return n1;
    if (FrozenBothInDoubleRange(n1, n2, n1.Number - n2.Number))
        return FrozenFromDouble(FrozenToDouble(n1) - FrozenToDouble(n2), true);
    if (n1.Number > 0 && n2.Number > 0) {
        int gap = FrozenWrap(int64_t{n1.Digits} - n2.Digits);
        if (gap >= 11 || gap <= -11) return n1.Digits > n2.Digits ? n1 : FrozenNeg(n2);
        double diff;
        int base;
        // The larger operand is scaled to the exponent of the smaller, so 1e401 - 5e400 is 10 - 5
        // = 5 at exponent 400. Equal operands give plain zero with exponent 0, not the exponent
        // they shared.
        if (FrozenGreater(n1, n2)) {
            diff = n1.Number * FrozenPow10(gap) - n2.Number;
            base = n2.Digits;
        } else if (FrozenLess(n1, n2)) {
            diff = n1.Number - n2.Number * FrozenPow10(-gap);
            base = n1.Digits;
        } else {
            return {};
        }
        double m;
        int e = FrozenWrap(int64_t{FrozenToStandardNum(diff, m)} + base);
        m = FrozenRound(m);
        FrozenRenormalise(m, e);
        return {m, e};
    }
    return FrozenAdd(n1, FrozenNeg(n2));
}

// Rounding comes before normalising, the reverse of addition, so no later step is needed: 2 *
// 4.99999999998 rounds to 10 and then becomes 1. A product above 10 can therefore keep eleven
// places.
Frozen FrozenMultiply(const Frozen& n1, const Frozen& n2) {
    if (n1.Number == 0 || n2.Number == 0) return {};
    double m;
    int e = FrozenToStandardNum(FrozenRound(n1.Number * n2.Number), m);
    return {m, FrozenWrap(int64_t{n1.Digits} + n2.Digits + e)};
}

// Has no check for a zero divisor, so callers must rule it out. A zero dividend keeps the exponent
// difference: (0, 9) / (4, 2) is (0, 7).
Frozen FrozenDivide(const Frozen& n1, const Frozen& n2) {
    double m;
    int e = FrozenToStandardNum(FrozenRound(n1.Number / n2.Number), m);
    return {m, FrozenWrap(int64_t{n1.Digits} - n2.Digits + e)};
}

// ---- the stream ----

BigNumber AsBig(const Frozen& f) {
    BigNumber b;
    b.Number = f.Number;
    b.Digits = f.Digits;
    return b;
}

Frozen AsFrozen(const BigNumber& b) {
    return {b.Number, b.Digits};
}

// Comparing bits tells 0 from -0 and lets a NaN match the same NaN, neither of which == does.
bool SameBits(const BigNumber& got, const Frozen& want) {
    return std::bit_cast<uint64_t>(got.Number) == std::bit_cast<uint64_t>(want.Number) &&
           got.Digits == want.Digits;
}

std::string ShowBits(double m, int d) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.17g [%016llx], %d)", m,
                  static_cast<unsigned long long>(std::bit_cast<uint64_t>(m)), d);
    return buf;
}

// Operands drawn from the raw 64-bit output only, so the stream is the same on every library.
class Stream {
public:
    // Each draw moves the one generator on, so adding, dropping or reordering a draw changes the
    // operands after it, and with them the stored digest of the texts.
    explicit Stream(uint64_t seed) : rng_(seed) {}

    uint64_t Bits() { return rng_(); }
    // Uniform in [0, n).
    int Below(int n) { return static_cast<int>(Bits() % static_cast<uint64_t>(n)); }
    double Unit() { return static_cast<double>(Bits() >> 11) * 0x1p-53; }

    double Mantissa() {
        switch (Below(20)) {
            case 0:  // whole numbers, halves and quarters, as multipliers and costs are
                return (4 + Below(36)) / 4.0;
            case 1: {
                // A half at the eleventh place: a tie for the rounding to ten places.
                long long whole = 10000000000LL + static_cast<long long>(Bits() % 90000000000ULL);
                return (static_cast<double>(whole) + 0.5) / 1e10;
            }
            case 2: {
                static const double edges[] = {1,
                                               9.99999999995,
                                               9.9999999999,
                                               9.99999999994999,
                                               10,
                                               15,
                                               0.5,
                                               1.7976931348623157,
                                               1.7976931348623158,
                                               8.9999999999,
                                               1.00000000005,
                                               1.00000000015,
                                               2.00000000025,
                                               std::nextafter(10.0, 0.0),
                                               std::nextafter(1.0, 0.0)};
                return edges[Below(static_cast<int>(std::size(edges)))];
            }
            case 3:  // ten places exactly, as a rounded result carries them
                return static_cast<double>(10000000000LL + static_cast<long long>(Bits() % 90000000000ULL)) /
                       1e10;
            default:
                return 1 + 9 * Unit();
        }
    }

    int Exponent(int near) {
        switch (Below(10)) {
            case 0:
            case 1:
            case 2:  // around the other operand: the aligned sums and differences
                // The offset runs from -12 to 12, which crosses the cut-off at a gap of 11 on both
                // sides.
                return near + Below(25) - 12;
            case 3:
            case 4:
            case 5:  // where the sum goes through doubles, and its edges at 307 and 308
                return Below(8) == 0 ? 300 + Below(9) : Below(331) - 10;
            default:
                return Below(5011) - 10;
        }
    }

    BigNumber Value(int near) {
        if (Below(200) == 0) {
            static const double odd[] = {0.0, std::numeric_limits<double>::quiet_NaN(),
                                         std::numeric_limits<double>::infinity()};
            BigNumber b;
            b.Number = odd[Below(3)];
            b.Digits = Below(2) ? 0 : Exponent(near);
            return b;
        }
        BigNumber b;
        // Separate statements fix the order of the draws; as two arguments of one call, mantissa
        // and exponent could be drawn in either order.
        b.Number = Mantissa();
        b.Digits = Exponent(near);
        if (Below(10) < 3) b.Number = -b.Number;
        return b;
    }

private:
    std::mt19937_64 rng_;
};

// The extra 0xff closes each text, so "1" and "23" do not hash like "12" and "3".
uint64_t Fnv(uint64_t h, const std::string& s) {
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ULL;
    return (h ^ 0xff) * 1099511628211ULL;
}

}  // namespace bignumber_reference

TEST(BigNumber, MatchesTheFrozenAlgorithmBitForBit) {
    using namespace bignumber_reference;
    engine::Debug::SetEcho(false);
    Stream s(42);
    std::vector<BigNumber> pool(64, BigNumber::One());
    const std::vector<std::string> units = {"K", "M", "B", "T", "aa", "bb", "cc", "dd", "ee", "ff"};
    int failures = 0;
    auto fail = [&](const char* op, const BigNumber& a, const BigNumber& b, const std::string& got,
                    const std::string& want) {
        if (++failures <= 10)
            ADD_FAILURE() << op << " of " << ShowBits(a.Number, a.Digits) << " and "
                          << ShowBits(b.Number, b.Digits) << " gave " << got << ", the original gives "
                          << want;
    };
    uint64_t texts = 14695981039346656037ULL;
    long results = 0, compares = 0;
    for (int i = 0; i < 1000000; ++i) {
        // A third of the operands are earlier results, so chains of arithmetic are covered too.
        BigNumber a = s.Below(3) == 0 ? pool[static_cast<size_t>(s.Below(64))] : s.Value(0);
        BigNumber b = s.Below(3) == 0 ? pool[static_cast<size_t>(s.Below(64))] : s.Value(a.Digits);
        // Both sides start the round from the same operands, pool values included, so one wrong
        // result does not by itself make later rounds fail.
        const Frozen fa = AsFrozen(a), fb = AsFrozen(b);
        const int op = s.Below(6);
        if (op == 4) {
            const bool got[] = {a > b, a < b, a >= b, a <= b, a == b, a != b};
            const bool want[] = {FrozenGreater(fa, fb),
                                 FrozenLess(fa, fb),
                                 FrozenEqual(fa, fb) || FrozenGreater(fa, fb),
                                 FrozenEqual(fa, fb) || FrozenLess(fa, fb),
                                 FrozenEqual(fa, fb),
                                 !FrozenEqual(fa, fb)};
            for (int k = 0; k < 6; ++k)
                if (got[k] != want[k])
                    fail("comparison", a, b, std::to_string(got[k]) + " at " + std::to_string(k), "");
            ++compares;
            continue;
        }
        BigNumber r;
        Frozen want;
        const char* name = "";
        switch (op) {
            case 0:
                r = a + b, want = FrozenAdd(fa, fb), name = "+";
                break;
            case 1:
                r = a - b, want = FrozenSubtract(fa, fb), name = "-";
                break;
            case 2:
                r = a * b, want = FrozenMultiply(fa, fb), name = "*";
                break;
            case 3:
                // The frozen division has no zero check, so the throw is tested alone and the
                // round ends without a result.
                if (b.Number == 0) {
                    EXPECT_THROW(a / b, DivideByZeroError);
                    continue;
                }
                r = a / b, want = FrozenDivide(fa, fb), name = "/";
                break;
            default: {
                // The double constructor, on the doubles the arithmetic and the game feed it.
                double x = FrozenToDouble(fa) * (s.Below(2) ? 1.0 : s.Unit());
                r = BigNumber(x), want = FrozenFromDouble(x, true), name = "from double";
                break;
            }
        }
        if (!SameBits(r, want))
            fail(name, a, b, ShowBits(r.Number, r.Digits), ShowBits(want.Number, want.Digits));
        pool[static_cast<size_t>(s.Below(64))] = r;
        // Comparisons and divisions by zero never get here, so about 8,300 results are hashed,
        // each in two text forms.
        if (++results % 100 == 0) {
            texts = Fnv(texts, r.ToString());
            texts = Fnv(texts, Utils::GetNumberString(r, 2, units));
        }
    }
    EXPECT_EQ(failures, 0);
    // About one round in six compares, near 167,000, so this fails if comparisons are no longer
    // drawn.
    EXPECT_GT(compares, 100000);
    // The texts of every hundredth result as the original wrote them.
    EXPECT_EQ(texts, 0x4aa13157089a95bbULL) << std::hex << texts;
}

TEST(BigNumber, MatchesTheFrozenAlgorithmAtItsBounds) {
    using namespace bignumber_reference;
    // Where a shortcut hands over to the general path: the bounds of one normalising step, of
    // the rounding (10^-10 below 1, 10 and 100, 2^19, 10^16), their neighbouring doubles, and
    // exponents at the edges of the double route and of the 32-bit exponent.
    std::vector<double> mantissas;
    for (double bound : {0.1, 0.9999999999, 0.99999999995, 1.0, 9.9999999999, 9.99999999995, 10.0,
                         99.99999999, 99.999999995, 100.0, 524288.0, 1e16, 1.7976931348623157, 0x1p-10}) {
        double up = bound, down = bound;
        mantissas.push_back(bound);
        for (int k = 0; k < 3; ++k) {
            up = std::nextafter(up, 1e300);
            down = std::nextafter(down, 0.0);
            mantissas.push_back(up);
            mantissas.push_back(down);
        }
    }
    const int digits[] = {
        0, 1, 2, 11, 12, 306, 307, 308, -1, -11, INT32_MAX, INT32_MAX - 10, INT32_MIN, INT32_MIN + 11};
    std::vector<BigNumber> values;
    for (double m : mantissas)
        for (int d : digits)
            for (double sign : {1.0, -1.0}) {
                BigNumber b;
                b.Number = sign * m;
                b.Digits = d;
                values.push_back(b);
            }
    int failures = 0;
    auto check = [&](const char* op, const BigNumber& a, const BigNumber& b, const BigNumber& got,
                     const Frozen& want) {
        if (!SameBits(got, want) && ++failures <= 10)
            ADD_FAILURE() << op << " of " << ShowBits(a.Number, a.Digits) << " and "
                          << ShowBits(b.Number, b.Digits) << " gave " << ShowBits(got.Number, got.Digits)
                          << ", the original gives " << ShowBits(want.Number, want.Digits);
    };
    // Every value against a spread of the others and the units.
    std::vector<BigNumber> partners = {BigNumber::One(), BigNumber::MinusOne(), AsBig({1, 5}),
                                       AsBig({-1, -7})};
    // A step of 13 shares no factor with the 28 exponent and sign pairs of a mantissa, so the
    // partners run through all those pairs, and through every mantissa too.
    for (size_t i = 0; i < values.size(); i += 13) partners.push_back(values[i]);
    for (const BigNumber& a : values)
        for (const BigNumber& b : partners) {
            check("+", a, b, a + b, FrozenAdd(AsFrozen(a), AsFrozen(b)));
            check("-", a, b, a - b, FrozenSubtract(AsFrozen(a), AsFrozen(b)));
            check("*", a, b, a * b, FrozenMultiply(AsFrozen(a), AsFrozen(b)));
            check("/", a, b, a / b, FrozenDivide(AsFrozen(a), AsFrozen(b)));
        }
    for (double m : mantissas)
        for (int k = -330; k <= 330; k += 1) {
            // The products reach both ends: 0.1 * 10^-330 vanishes to zero and 1e16 * 10^300
            // overflows to infinity, so the special cases of both searches are covered.
            const double x = m * std::pow(10.0, k);
            double got, want;
            const int gotE = BigNumber::QuickToStandardNum(x, got);
            const int wantE = FrozenQuickToStandardNum(x, want);
            EXPECT_TRUE(gotE == wantE && std::bit_cast<uint64_t>(got) == std::bit_cast<uint64_t>(want))
                << "search of " << ShowBits(x, 0) << ": " << ShowBits(got, gotE) << ", originally "
                << ShowBits(want, wantE);
            // got and want are reused here, so the result of the search has to be checked before
            // this call.
            const int gotS = BigNumber::ToStandardNum(x, got);
            const int wantS = FrozenToStandardNum(x, want);
            EXPECT_TRUE(gotS == wantS && std::bit_cast<uint64_t>(got) == std::bit_cast<uint64_t>(want))
                << "steps of " << ShowBits(x, 0);
            check("from double", BigNumber(), BigNumber(), BigNumber(x), FrozenFromDouble(x, true));
        }
    EXPECT_EQ(failures, 0);
}
