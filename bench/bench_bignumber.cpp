// Big-number arithmetic, parsing and text: nanoseconds per operation over seeded random pairs.
//   bench_bignumber [--ops N] [--seed S]
// prints one line per kind: "add ns_per_op=12.3" (add, sub, mul, div, cmp, tostring, parse, pow),
// then add, mul, div and cmp on a bare struct of a double and an int that normalises alike but
// never rounds ("plain_add ns_per_op=..."), and each ratio of the two ("ratio_add=1.60"), both
// measured over the same operands in the same run.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/BigNumber.h"
#include "engine/base/Debug.h"

namespace {

struct Options {
    long ops = 1000000;
    unsigned long seed = 1;
};

bool ParseArgs(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--ops") == 0 && hasValue) {
            o.ops = std::strtol(argv[++i], nullptr, 10);
        } else if (std::strcmp(argv[i], "--seed") == 0 && hasValue) {
            o.seed = std::strtoul(argv[++i], nullptr, 10);
        } else {
            std::fprintf(stderr, "usage: %s [--ops N] [--seed S]\n", argv[0]);
            return false;
        }
    }
    return o.ops > 0;
}

// A normal value: mantissa in [1, 10) of either sign, exponent in [-10, 5000].
BigNumber RandomValue(std::mt19937_64& rng) {
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-10, 5000);
    std::bernoulli_distribution negative(0.25);
    BigNumber b(mantissa(rng), exponent(rng));
    if (b.Number >= 10) b.Number = 9.9999999999;
    if (negative(rng)) b = -b;
    return b;
}

// The baseline: the same operands, exponents aligned and normalised by steps, nothing rounded.
// Out of line like BigNumber's operators, so both sides pay one call per operation.
struct Plain {
    double m = 0;
    int e = 0;
};

[[gnu::noinline]] Plain PlainAdd(Plain a, Plain b) {
    if (a.m == 0) return b;
    if (b.m == 0) return a;
    const Plain& big = a.e >= b.e ? a : b;
    const Plain& small = a.e >= b.e ? b : a;
    int gap = big.e - small.e;
    if (gap >= 11) return big;
    Plain r{small.m + big.m * BigNumber::Pow10(gap), small.e};
    double abs = std::fabs(r.m);
    if (abs == 0) return {};
    while (abs >= 10) abs /= 10, ++r.e;
    while (abs < 1) abs *= 10, --r.e;
    r.m = std::copysign(abs, r.m);
    return r;
}

[[gnu::noinline]] Plain PlainMul(Plain a, Plain b) {
    if (a.m == 0 || b.m == 0) return {};
    Plain r{a.m * b.m, a.e + b.e};
    if (r.m >= 10 || r.m <= -10) r.m /= 10, ++r.e;
    return r;
}

[[gnu::noinline]] Plain PlainDiv(Plain a, Plain b) {
    Plain r{a.m / b.m, a.e - b.e};
    if (r.m < 1 && r.m > -1 && r.m != 0) r.m *= 10, --r.e;
    return r;
}

[[gnu::noinline]] bool PlainGreater(Plain a, Plain b) {
    if (a.m == 0) return b.m < 0;
    if (a.m > 0) return b.m <= 0 || a.e > b.e || (a.e == b.e && a.m > b.m);
    if (b.m >= 0) return false;
    return a.e < b.e || (a.e == b.e && a.m > b.m);
}

template <class F>
double NanosPerOp(long count, F&& body) {
    auto start = std::chrono::steady_clock::now();
    body();
    auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::nano>(end - start).count() / static_cast<double>(count);
}

void Report(const char* kind, double ns) {
    std::printf("%s ns_per_op=%.1f\n", kind, ns);
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!ParseArgs(argc, argv, o)) return 2;
    engine::Debug::SetEcho(false);
    std::mt19937_64 rng(o.seed);
    size_t n = static_cast<size_t>(o.ops);
    std::vector<BigNumber> a(n), b(n), out(n);
    for (size_t i = 0; i < n; ++i) {
        a[i] = RandomValue(rng);
        b[i] = RandomValue(rng);
    }
    double sink = 0;
    auto drain = [&] {
        for (const BigNumber& r : out) sink += r.Number;
    };

    std::vector<Plain> pa(n), pb(n), pout(n);
    for (size_t i = 0; i < n; ++i) {
        pa[i] = {a[i].Number, a[i].Digits};
        pb[i] = {b[i].Number, b[i].Digits};
    }
    auto plainDrain = [&] {
        for (const Plain& r : pout) sink += r.m;
    };
    // Each operation right before its plain twin, so both halves of a ratio see the same machine.
    struct Pair {
        const char* kind;
        double big, plain;
    };
    std::vector<Pair> pairs;
    auto paired = [&](const char* kind, auto&& bigBody, auto&& plainBody) {
        const double big = NanosPerOp(o.ops, bigBody);
        drain();
        Report(kind, big);
        const double plain = NanosPerOp(o.ops, plainBody);
        plainDrain();
        pairs.push_back({kind, big, plain});
    };
    long greater = 0;
    paired(
        "add",
        [&] {
            for (size_t i = 0; i < n; ++i) out[i] = a[i] + b[i];
        },
        [&] {
            for (size_t i = 0; i < n; ++i) pout[i] = PlainAdd(pa[i], pb[i]);
        });
    Report("sub", NanosPerOp(o.ops, [&] {
               for (size_t i = 0; i < n; ++i) out[i] = a[i] - b[i];
           }));
    drain();
    paired(
        "mul",
        [&] {
            for (size_t i = 0; i < n; ++i) out[i] = a[i] * b[i];
        },
        [&] {
            for (size_t i = 0; i < n; ++i) pout[i] = PlainMul(pa[i], pb[i]);
        });
    paired(
        "div",
        [&] {
            for (size_t i = 0; i < n; ++i) out[i] = a[i] / b[i];
        },
        [&] {
            for (size_t i = 0; i < n; ++i) pout[i] = PlainDiv(pa[i], pb[i]);
        });
    paired(
        "cmp",
        [&] {
            for (size_t i = 0; i < n; ++i) greater += a[i] > b[i];
        },
        [&] {
            for (size_t i = 0; i < n; ++i) greater += PlainGreater(pa[i], pb[i]);
        });
    for (const Pair& p : pairs) {
        const std::string kind = std::string("plain_") + p.kind;
        Report(kind.c_str(), p.plain);
    }
    for (const Pair& p : pairs) std::printf("ratio_%s=%.2f\n", p.kind, p.big / p.plain);

    size_t texts = std::min<size_t>(n, 100000);
    std::vector<std::string> text(texts);
    Report("tostring", NanosPerOp(static_cast<long>(texts), [&] {
               for (size_t i = 0; i < texts; ++i) text[i] = a[i].ToString();
           }));
    Report("parse", NanosPerOp(static_cast<long>(texts), [&] {
               for (size_t i = 0; i < texts; ++i) out[i] = BigNumber::Parse(text[i]);
           }));
    drain();

    size_t pows = std::min<size_t>(n, 10000);
    std::uniform_int_distribution<int> powExponent(0, 1000);
    std::vector<int> y(pows);
    for (int& v : y) v = powExponent(rng);
    // Bases near one keep x^1000 meaningful rather than a long run of overflowing exponents.
    std::uniform_real_distribution<double> base(1.0, 2.0);
    std::vector<BigNumber> x(pows);
    for (BigNumber& v : x) v = BigNumber(base(rng));
    Report("pow", NanosPerOp(static_cast<long>(pows), [&] {
               for (size_t i = 0; i < pows; ++i) out[i] = BigNumber::Pow(x[i], y[i]);
           }));
    drain();

    // Keeps the results observable so the loops are not optimised away.
    std::fprintf(stderr, "checksum %g %ld\n", sink, greater);
    return 0;
}
