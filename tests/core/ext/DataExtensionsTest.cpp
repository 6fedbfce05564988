/*
 * Checks small helpers for dictionaries, bit flags and number lists, each with literal input and
 * the exact result expected. Some of them change their first argument in place, such as AddAll,
 * Increase and BitMaskAdd, so those tests read the same variable again afterwards.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/BitMaskOptions.h"
#include "core/CoreErrors.h"
#include "core/CustomExtension.h"
#include "core/DictionaryExtension.h"
#include "engine/base/Debug.h"

namespace data_extensions_test {

namespace {
struct Row {
    std::string id;
    int level;
};
}  // namespace

TEST(DictionaryExtension, IndexBuilding) {
    std::vector<Row> rows = {{"A1", 1}, {"B2", 2}, {"C3", 3}};
    auto index = DictionaryExtension::ToIndexDictionary(rows, [](const Row& r) { return r.id; });
    EXPECT_EQ(index.size(), 3u);
    // The dictionary maps each key to the row's position, so "C3" gives 2. ToIndexList, in spite
    // of its name, returns the selected values themselves, here the levels.
    EXPECT_EQ(index.at("A1"), 0);
    EXPECT_EQ(index.at("C3"), 2);
    EXPECT_EQ(DictionaryExtension::ToIndexList(rows, [](const Row& r) { return r.level; }),
              (std::vector<int>{1, 2, 3}));
    rows.push_back({"B2", 4});
    EXPECT_THROW(DictionaryExtension::ToIndexDictionary(rows, [](const Row& r) { return r.id; }),
                 DuplicateKeyError);

    std::map<std::string, int> data = {{"a", 1}, {"b", 2}};
    // A key already present takes the new value: "b" goes from 2 to 20.
    DictionaryExtension::AddAll(data, std::map<std::string, int>{{"b", 20}, {"c", 30}});
    EXPECT_EQ(data, (std::map<std::string, int>{{"a", 1}, {"b", 20}, {"c", 30}}));
}

TEST(BitMaskOptions, Operations) {
    using Fennick::BitMaskOptions;
    EXPECT_TRUE(BitMaskOptions::BitMaskContains(5, 4));
    EXPECT_FALSE(BitMaskOptions::BitMaskContains(5, 2));
    // BitMaskContains_2 needs every asked bit: 5 & 6 is 4, not 6, so a partial overlap fails. None
    // asks for no bit and so is contained.
    EXPECT_FALSE(BitMaskOptions::BitMaskContains_2(5, 6));
    EXPECT_TRUE(BitMaskOptions::BitMaskContains_2(5, 5));
    EXPECT_TRUE(BitMaskOptions::BitMaskContains_2(5, BitMaskOptions::None));
    int value = 5;
    // 5 | 2 = 7; the removal below takes bit 4 out of 5 and leaves 1.
    BitMaskOptions::BitMaskAdd(value, BitMaskOptions::Option_2);
    EXPECT_EQ(value, 7);
    value = 5;
    BitMaskOptions::BitMaskDel(value, BitMaskOptions::Option_3);
    EXPECT_EQ(value, 1);
}

TEST(CustomExtension, NumberLists) {
    std::vector<double> d1 = {1};
    // Adds position by position. Where the first list is shorter, the rest is appended; where the
    // second is shorter, the tail stays as it was.
    CustomExtension::Increase(d1, {2, 3, 4});
    EXPECT_EQ(d1, (std::vector<double>{3, 3, 4}));
    CustomExtension::Increase(d1, {1});
    EXPECT_EQ(d1, (std::vector<double>{4, 3, 4}));

    std::vector<double> list = {1, 2, 3};
    EXPECT_EQ(CustomExtension::RemoveAt(list, 1), (std::vector<double>{1, 3}));
    engine::Debug::ClearCapture();
    // Index 3 is one past the end of three elements: the list comes back whole and an error is
    // logged instead of an exception being thrown.
    EXPECT_EQ(CustomExtension::RemoveAt(list, 3), list);
    EXPECT_TRUE(engine::Debug::CaptureContains("object[] RemoveAt 3 超出长度", engine::LogType::Error));
    EXPECT_EQ(CustomExtension::RemoveAt(list, -1), list);

    BigNumber b = CustomExtension::toBigNumber("1.5e3");
    EXPECT_EQ(b.Number, 1.5);
    EXPECT_EQ(b.Digits, 3);
}

}  // namespace data_extensions_test
