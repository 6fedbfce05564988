/*
 * Checks how Utils::GetNumberString shortens a mantissa and power of ten into a few digits and a
 * unit, over one table of numbers, decimal counts and expected texts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/BigNumber.h"
#include "core/Utils.h"

namespace bignumber_utils_test {

namespace {

// Writes both fields directly, so a case states the exact mantissa and exponent it tests; the
// value meant is n * 10^d.
BigNumber Raw(double n, int d) {
    BigNumber b;
    b.Number = n;
    b.Digits = d;
    return b;
}

const std::vector<std::string> kUnits = {"K", "M", "B", "T", "aa", "bb", "cc", "dd", "ee", "ff"};

}  // namespace

TEST(Utils, GetNumberString) {
    struct Case {
        BigNumber number;
        int decimalPoint;
        const char* text;
    } cases[] = {
        {BigNumber::Zero(), 1, "0"},   {Raw(5.5, 2), 1, "550"},  // no unit below a thousand
        {Raw(1.5, 3), 2, "1.5K"},      {Raw(1.5, 4), 2, "15K"},
        {Raw(1.5, 5), 2, "150K"},      {Raw(1.5, 6), 2, "1.5M"},
        {Raw(1.5, 30), 1, "1.5ff"},    {Raw(1.5, 33), 1, "1.5$10"},  // past the list
        {Raw(2, 3002), 0, "200$999"},  {Raw(1.25, 3), 1, "1.3K"},    // half away from zero
        {Raw(1.25, 3), 7, "1.3K"},                                   // other counts give one decimal
        {Raw(1.25, 3), -1, "1.3K"},    {Raw(-1.5, 3), 1, "-1.5K"},
        {Raw(9.99999, 5), 1, "1000K"},  // the carry stays inside the unit
        {Raw(9.9996, 2), 1, "1000"},   {Raw(1.23456, 0), 0, "1"},
        {Raw(1.23456, 0), 3, "1.235"}, {Raw(1.23456, 0), 4, "1.2346"},
        {Raw(1.005, 0), 2, "1.01"},  // rounds the 15-digit decimal form
        {Raw(1.5, -3), 1, "0"},        {Raw(1.5, -3), 4, "0.0015"},
        {Raw(1, 3), 2, "1K"},
    };
    // Digits / 3 - 1 picks the unit and Digits % 3 shifts the mantissa. For 1.5 and 4 that is unit
    // 0 and 1.5 * 10, so "15K"; for 2 and 3002 it is 200 with index 999, beyond the list, so
    // "$999".
    for (const Case& c : cases)
        EXPECT_EQ(Utils::GetNumberString(c.number, c.decimalPoint, kUnits), c.text)
            << c.number.Number << "e" << c.number.Digits << " at " << c.decimalPoint;
    // With no units at all, even the first index, 0, takes the "$" form.
    EXPECT_EQ(Utils::GetNumberString(Raw(4.2, 3), 1, {}), "4.2$0");
}

}  // namespace bignumber_utils_test
