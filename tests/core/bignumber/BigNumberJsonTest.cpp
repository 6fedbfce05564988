/*
 * Checks that a reflected struct carries its big numbers through JSON as quoted text, that reading
 * the text restores both fields, and that empty text reads as zero.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/BigNumber.h"
#include "core/BigNumberJson.h"
#include "engine/base/JsonReflect.h"

namespace big_number_json_test {

namespace {
struct Wallet {
    BigNumber power;
    BigNumber income;
    ENGINE_FIELDS(power, income)
};
}  // namespace

TEST(BigNumber, TravelsAsTextInJson) {
    Wallet w;
    w.power = BigNumber(1.5, 300);
    w.income = BigNumber(5.5);
    EXPECT_EQ(engine::ToJson(w), R"({"power":"1.5e300","income":"5.5"})");

    Wallet back;
    ASSERT_TRUE(engine::FromJson(R"({"power":"2.5e12","income":""})", back));
    EXPECT_EQ(back.power.Number, 2.5);
    EXPECT_EQ(back.power.Digits, 12);
    EXPECT_TRUE(back.income == BigNumber::Zero());

    // A number where text belongs keeps the field as it was.
    Wallet keep;
    // A non-zero start is needed: a default BigNumber is zero, so a field reset by mistake would
    // go unnoticed.
    keep.power = BigNumber(7);
    EXPECT_TRUE(engine::FromJson(R"({"power":12})", keep));
    EXPECT_EQ(keep.power.Number, 7);
}

}  // namespace big_number_json_test
