/*
 * Checks two seeded generators. Random is static and keeps one shared state that InitState resets,
 * so each of its tests seeds before drawing; SystemRandom keeps its sequence in the object, so
 * several can run side by side. Both are tested for replay from a seed, for bounds, and against
 * fixed expected values.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <stdexcept>
#include <vector>

#include "engine/base/Random.h"

namespace random_test {

using engine::Random;
using engine::SystemRandom;

namespace {

// Reseeds the shared state first, so the result depends on seed and n alone and not on what
// earlier tests drew.
std::vector<int> draws(int seed, int n) {
    Random::InitState(seed);
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(Random::Range(0, 1000));
    return out;
}

}  // namespace

TEST(Random, SameSeedSameSequence) {
    EXPECT_EQ(draws(42, 50), draws(42, 50));
    EXPECT_NE(draws(42, 50), draws(43, 50));
    // value() and the float Range are replayed in the same order, since draws from one shared
    // state match only when the calls before them match.
    Random::InitState(7);
    const float a = Random::value();
    const float b = Random::Range(-1.0f, 1.0f);
    Random::InitState(7);
    EXPECT_EQ(Random::value(), a);
    EXPECT_EQ(Random::Range(-1.0f, 1.0f), b);
}

// The algorithm is fixed so a seed replays the same way on every machine and build.
TEST(Random, SequenceIsPinned) {
    EXPECT_EQ(draws(1, 5), (std::vector<int>{874, 618, 266, 962, 570}));
}

TEST(Random, IntegerRangeExcludesMax) {
    Random::InitState(123);
    std::set<int> seen;
    for (int i = 0; i < 10000; ++i) {
        const int v = Random::Range(5, 10);
        ASSERT_GE(v, 5);
        ASSERT_LT(v, 10);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{5, 6, 7, 8, 9}));
    // An empty range gives back its first argument, also when reversed: (5, 2) gives 5. (-4, -3)
    // holds the single value -4.
    EXPECT_EQ(Random::Range(3, 3), 3);
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_EQ(Random::Range(-4, -3), -4);
    for (int i = 0; i < 1000; ++i) {
        // The width of this range is 2^32 - 1, more than an int can hold, so the scaling must not
        // be done in int.
        const int v = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
    }
}

TEST(Random, FloatRangeIncludesBothEnds) {
    Random::InitState(99);
    for (int i = 0; i < 10000; ++i) {
        const float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        const float r = Random::Range(2.0f, 3.0f);
        ASSERT_GE(r, 2.0f);
        ASSERT_LE(r, 3.0f);
        const float s = Random::Range(3.0f, 2.0f);  // reversed bounds stay between them
        ASSERT_GE(s, 2.0f);
        ASSERT_LE(s, 3.0f);
    }
    EXPECT_EQ(Random::Range(1.5f, 1.5f), 1.5f);
}

TEST(SystemRandom, MatchesTheDotNetSequence) {
    SystemRandom r(0);
    EXPECT_DOUBLE_EQ(r.NextDouble(), 0.7262432699679598);
    EXPECT_DOUBLE_EQ(r.NextDouble(), 0.8173253595909687);
    EXPECT_DOUBLE_EQ(r.NextDouble(), 0.7680226893946634);
}

TEST(SystemRandom, SameSeedSameSequenceAndBounds) {
    SystemRandom a(2024), b(2024), c(2025);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const int x = a.Next(0, 100);
        EXPECT_EQ(x, b.Next(0, 100));
        // c draws on every pass because |= does not short-circuit. One difference is enough, as
        // two sequences may agree on single values out of 100.
        differs |= x != c.Next(0, 100);
    }
    EXPECT_TRUE(differs);

    SystemRandom r(5);
    for (int i = 0; i < 10000; ++i) {
        const int v = r.Next(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4);
        const int m = r.Next(10);
        ASSERT_GE(m, 0);
        ASSERT_LT(m, 10);
        const int big = r.Next(INT_MIN, INT_MAX);
        ASSERT_LT(big, INT_MAX);
        const double d = r.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
        ASSERT_GE(r.Next(), 0);
    }
    // Equal bounds are allowed and give that bound. A negative max or a min above max throws,
    // unlike Random::Range, which returns its first argument.
    EXPECT_EQ(r.Next(5, 5), 5);
    EXPECT_EQ(r.Next(0), 0);
    EXPECT_THROW(r.Next(-1), std::out_of_range);
    EXPECT_THROW(r.Next(2, 1), std::out_of_range);
}

TEST(SystemRandom, ExtremeSeedsWork) {
    // INT_MIN has no positive counterpart in int, so taking its absolute value needs a special
    // case.
    for (int seed : {INT_MIN, INT_MAX, -1, 161803398, 161803399}) {
        SystemRandom r(seed);
        for (int i = 0; i < 100; ++i) {
            const int v = r.Next(0, 7);
            ASSERT_GE(v, 0);
            ASSERT_LT(v, 7);
        }
    }
    SystemRandom neg(-17), pos(17);  // .NET seeds with the absolute value
    EXPECT_EQ(neg.Next(), pos.Next());
}

}  // namespace random_test
