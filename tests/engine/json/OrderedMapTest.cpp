// The insertion-ordered map: walking order through inserts, erases and re-inserts, and its JSON
// form, which keeps document order both ways where a sorted map would put "10" before "2".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/JsonReflect.h"
#include "engine/base/OrderedMap.h"

namespace ordered_map_test {

using engine::OrderedMap;

// Collects the keys by walking the map, so comparing the result checks the order and not just the
// content.
template <class V>
std::vector<std::string> Keys(const OrderedMap<std::string, V>& map) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : map) keys.push_back(key);
    return keys;
}

// Pairs string keys with integer ones, which have to pass through JSON member names and back.
struct Holder {
    OrderedMap<std::string, int> stars;
    OrderedMap<int, std::string> byNumber;
    ENGINE_FIELDS(stars, byNumber)
};

TEST(OrderedMap, KeepsInsertionOrderThroughEraseAndReinsert) {
    OrderedMap<std::string, int> map;
    map["10"] = 1;
    map["2"] = 2;
    map.insert_or_assign("1", 3);
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"10", "2", "1"}));

    // Both ways of writing to an existing key are tried, and neither may move it to the end.
    map["10"] = 7;  // an existing key keeps its place
    map.insert_or_assign("2", 8);
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"10", "2", "1"}));
    EXPECT_EQ(map["10"], 7);

    // Returns how many entries went, so a key that is absent gives 0 and is no error.
    EXPECT_EQ(map.erase("10"), 1u);
    EXPECT_EQ(map.erase("missing"), 0u);
    map["10"] = 9;  // back in, now last
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"2", "1", "10"}));
    EXPECT_TRUE(map.contains("10"));
    EXPECT_EQ(map.count("3"), 0u);
    EXPECT_EQ(map.find("3"), map.end());
}

TEST(OrderedMap, JsonRoundTripKeepsDocumentOrder) {
    Holder held;
    held.stars = {{"10", 3}, {"2", 5}, {"1", 1}};
    // 12 goes in ahead of 3, so a map sorted by number would swap them in the text.
    held.byNumber.insert_or_assign(12, "a");
    held.byNumber.insert_or_assign(3, "b");
    const std::string text = engine::ToJson(held);
    EXPECT_EQ(text, R"({"stars":{"10":3,"2":5,"1":1},"byNumber":{"12":"a","3":"b"}})");

    Holder read;
    ASSERT_TRUE(engine::FromJson(R"({"stars":{"7":1,"10":2,"2":3},"byNumber":{"9":"x","1":"y"}})", read));
    EXPECT_EQ(Keys(read.stars), (std::vector<std::string>{"7", "10", "2"}));
    // Asserted, not just expected, because the next line dereferences begin(), which an empty map
    // would not allow.
    ASSERT_EQ(read.byNumber.size(), 2u);
    EXPECT_EQ(read.byNumber.begin()->first, 9);
    EXPECT_EQ(engine::ToJson(read), R"({"stars":{"7":1,"10":2,"2":3},"byNumber":{"9":"x","1":"y"}})");
}

}  // namespace ordered_map_test
