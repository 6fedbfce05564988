// CachedCast answers as dynamic_cast does, the first time and from what it kept: down, across to
// an interface at an offset, to an unrelated class, from each of two places of one base in the
// same object (which may land in different places), and through a const source.
#include "engine/core/CachedCast.h"

#include <gtest/gtest.h>

namespace cached_cast_test {

namespace {

struct Base {
    virtual ~Base() = default;
    int base = 0;
};
struct Mark {
    virtual ~Mark() = default;
    int mark = 0;
};
struct Left : Base {};
struct Right : Base {};
// Two Base parts and a Mark after them: every cast lands at an offset.
struct Both : Left, Right, Mark {};
struct Single : Base, Mark {};
struct Other : Base {};
// Two Mids: a cast to Mid finds the one around the Base it starts from.
struct Mid : Base {};
struct MidLeft : Mid {};
struct MidRight : Mid {};
struct TwoMids : MidLeft, MidRight {};

template <class T, class From>
void ExpectSameTwice(From* p) {
    T* expected = dynamic_cast<T*>(p);
    EXPECT_EQ(engine::CachedCast<T>(p), expected);  // worked out
    EXPECT_EQ(engine::CachedCast<T>(p), expected);  // kept
}

TEST(CachedCast, AnswersAsDynamicCastDoesBeforeAndAfterKeepingTheAnswer) {
    Single single;
    Other other;
    Both both;
    Base* fromLeft = static_cast<Left*>(&both);
    Base* fromRight = static_cast<Right*>(&both);
    ExpectSameTwice<Mark>(static_cast<Base*>(&single));
    ExpectSameTwice<Single>(static_cast<Base*>(&single));
    ExpectSameTwice<Mark>(static_cast<Base*>(&other));
    ExpectSameTwice<Single>(static_cast<Base*>(&other));
    // One class, two places of the source: each keeps its own answer.
    ExpectSameTwice<Left>(fromLeft);
    ExpectSameTwice<Left>(fromRight);
    ExpectSameTwice<Right>(fromRight);
    ExpectSameTwice<Mark>(fromLeft);
    ExpectSameTwice<Mark>(fromRight);
    ExpectSameTwice<Right>(fromLeft);  // across to the one Right
    TwoMids two;
    Base* inLeft = static_cast<MidLeft*>(&two);
    Base* inRight = static_cast<MidRight*>(&two);
    ExpectSameTwice<Mid>(inLeft);
    ExpectSameTwice<Mid>(inRight);
    EXPECT_NE(engine::CachedCast<Mid>(inLeft), engine::CachedCast<Mid>(inRight));
    ExpectSameTwice<const Mark>(static_cast<const Base*>(&single));
    EXPECT_EQ(engine::CachedCast<Mark>(static_cast<Base*>(nullptr)), nullptr);
    EXPECT_EQ(engine::CachedCast<Base>(&single), static_cast<Base*>(&single));  // an upcast
}

TEST(CachedCast, KeepsTheAnswersOfManyClasses) {
    // Enough classes to make the table grow more than once.
    struct A0 : Base {};
    struct A1 : Base, Mark {};
    struct A2 : Mark, Base {};
    struct A3 : A1 {};
    struct A4 : A2 {};
    struct A5 : Base {};
    struct A6 : A5, Mark {};
    struct A7 : A6 {};
    struct A8 : A7 {};
    struct A9 : A0, Mark {};
    A0 a0;
    A1 a1;
    A2 a2;
    A3 a3;
    A4 a4;
    A5 a5;
    A6 a6;
    A7 a7;
    A8 a8;
    A9 a9;
    Base* all[] = {&a0, &a1, &a2, &a3, &a4, &a5, &a6, &a7, &a8, &a9};
    for (int round = 0; round < 2; ++round)
        for (Base* b : all) {
            ExpectSameTwice<Mark>(b);
            ExpectSameTwice<A6>(b);
        }
}

}  // namespace

}  // namespace cached_cast_test
