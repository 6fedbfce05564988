/*
 * Checks the MyExtensions helpers for text, lists, printing, web requests, streams and shuffling.
 * Most tests compare a result with a literal, with an empty or out-of-range input beside the
 * ordinary one. Printing is checked through the captured log, and shuffling through a seeded
 * engine::Random so that each run gives the same numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/MyExtensions.h"
#include "engine/base/Debug.h"
#include "engine/base/Random.h"
#include "engine/core/Runtime.h"
#include "engine/net/WebRequest.h"

namespace my_extensions_test {

using Fennick::MyExtensions;

TEST(MyExtensions, TextHelpers) {
    EXPECT_EQ(MyExtensions::DeleteString("a-b-c", "-"), "abc");
    // An empty pattern must leave the text alone; a simple find-and-erase loop would match it at
    // every position and not end.
    EXPECT_EQ(MyExtensions::DeleteString("a-b-c", ""), "a-b-c");
    EXPECT_EQ(MyExtensions::DeleteString("", "-"), "");
    EXPECT_EQ(MyExtensions::DeleteString("xxabxxab", "xx"), "abab");

    std::vector<std::string> patterns = {".meta", ".tmp"};
    EXPECT_TRUE(MyExtensions::Contains("file.tmp.bak", patterns));
    EXPECT_FALSE(MyExtensions::Contains("file.txt", patterns));
    EXPECT_FALSE(MyExtensions::Contains("file.txt", std::vector<std::string>{}));
    std::vector<int> ints = {3, 7};
    EXPECT_TRUE(MyExtensions::Contains(ints, 7));
    EXPECT_FALSE(MyExtensions::Contains(std::vector<int>{}, 7));
    EXPECT_TRUE(MyExtensions::Contains(std::string("b"), {std::string("a"), std::string("b")}));
}

TEST(MyExtensions, ListHelpers) {
    std::vector<int> list = {1, 2};
    EXPECT_FALSE(MyExtensions::Add_Deduplicate(list, 2));
    EXPECT_EQ(list, (std::vector<int>{1, 2}));
    EXPECT_TRUE(MyExtensions::Add_Deduplicate(list, 3));
    // New items are checked against the list as it grows, not just against its first contents, so
    // the second 4 is dropped as well as 3 and 1.
    MyExtensions::AddRange_Deduplicate(list, std::vector<int>{3, 4, 4, 1, 5});
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4, 5}));

    struct Case {
        int idx;
        int expected;
    } cases[] = {{-1, 0}, {0, 1}, {4, 5}, {5, 0}};
    // An index outside 0 to 4 gives the type's default value, 0 for int and an empty string
    // further down, instead of failing.
    for (const Case& c : cases) EXPECT_EQ(MyExtensions::GetValue(list, c.idx), c.expected) << c.idx;
    EXPECT_EQ(MyExtensions::GetValue(std::vector<std::string>{}, 0), "");
    const double arr[] = {1.5, 2.5};
    EXPECT_EQ(MyExtensions::GetValue(arr, 1), 2.5);

    EXPECT_EQ(MyExtensions::FindIndex(list, [](int v) { return v > 2; }), 2);
    EXPECT_EQ(MyExtensions::FindIndex(list, [](int v) { return v > 9; }), -1);
    EXPECT_EQ(MyExtensions::FindIndex(std::vector<int>{}, [](int) { return true; }), -1);

    // The count is read anew before each call, so growth during the walk is seen.
    std::vector<int> walked;
    std::vector<int> growing = {1};
    MyExtensions::ForeachDo(growing, [&](int i, int& v) {
        walked.push_back(i * 10 + v);
        // v refers to an element of growing, so push_back may leave it dangling. v + 1 is computed
        // before the call and v is not used after it.
        if (growing.size() < 3) growing.push_back(v + 1);
    });
    // Each entry is index * 10 + value: 0 and 1 give 1, 1 and 2 give 12, 2 and 3 give 23.
    EXPECT_EQ(walked, (std::vector<int>{1, 12, 23}));
    std::function<void(int, int&)> none;
    MyExtensions::ForeachDo(growing, none);  // a missing callback does nothing
}

TEST(MyExtensions, SequenceTexts) {
    std::vector<int> two = {3, 7};
    std::vector<int> empty;
    std::vector<int>* missing = nullptr;
    EXPECT_EQ(MyExtensions::ToListString(two, ","), "\"3\",\"7\"");
    EXPECT_EQ(MyExtensions::ToListString(std::vector<int>{3}, ","), "\"3\"");
    EXPECT_EQ(MyExtensions::ToListString(empty, ","), "");
    // A null pointer gives the word NULL, which keeps it apart from an empty list, whose text is
    // empty.
    EXPECT_EQ(MyExtensions::ToListString(missing, ","), "NULL");
    EXPECT_EQ(MyExtensions::ToArrayString(std::vector<std::string>{"a", "b"}, " | "), "\"a\" | \"b\"");
    EXPECT_EQ(MyExtensions::ToEnumerableString(std::vector<double>{0.5, 1e20}, ";"), "\"0.5\";\"1E+20\"");

    std::map<std::string, int> dict = {{"a", 1}, {"b", 2}};
    // Each pair ends in a space, the last one included.
    EXPECT_EQ(MyExtensions::GetString(dict),
              "<color=#FF33FF>a</color>:<color=#FFFFFF>1</color> "
              "<color=#FF33FF>b</color>:<color=#FFFFFF>2</color> ");
    EXPECT_EQ(MyExtensions::GetString(std::map<std::string, int>{}), "");
}

TEST(MyExtensions, PrintStrings) {
    engine::Debug::ClearCapture();
    MyExtensions::PrintStrings(std::vector<std::string>{});
    EXPECT_TRUE(engine::Debug::CaptureContains("strings is empty"));
    MyExtensions::PrintStrings(std::vector<std::string>{"a", "b"});
    // The separator follows each item, so the text ends in " | ".
    EXPECT_TRUE(engine::Debug::CaptureContains("strings = a | b | "));
}

TEST(MyExtensions, IsSuccessedOnlyForAFinishedRequestWithoutAConnectionOrProtocolError) {
    engine::Runtime runtime;
    EXPECT_FALSE(MyExtensions::IsSuccessed(nullptr));
    auto unsent = engine::WebRequest::Get("http://127.0.0.1:1/");
    // This request is not sent at all, so it has no result yet and cannot count as a success.
    EXPECT_FALSE(MyExtensions::IsSuccessed(unsent.get())) << "not finished";
    auto refused = engine::WebRequest::Get("rank/x");  // fails at once: no server named
    refused->SendWebRequest();
    ASSERT_EQ(refused->result(), engine::WebRequest::Result::ConnectionError);
    EXPECT_FALSE(MyExtensions::IsSuccessed(refused.get()));
    auto aborted = engine::WebRequest::Get("http://127.0.0.1:1/");
    aborted->Abort();
    // Abort finishes the request without setting a connection or protocol error, so the answer is
    // true although no data arrived. Callers that need a response body cannot rely on this check
    // alone.
    EXPECT_TRUE(MyExtensions::IsSuccessed(aborted.get())) << "finished, and by neither error";
}

TEST(MyExtensions, CopyToCopiesInBlocks) {
    std::string data(5000, 'x');
    // The last byte differs from the rest, so a copy that loses or repeats the end of the final
    // block is noticed.
    data[4999] = 'y';
    std::istringstream in(data);
    std::ostringstream out;
    EXPECT_EQ(MyExtensions::CopyTo(in, out), 5000);
    EXPECT_EQ(out.str(), data);
    std::istringstream nothing;
    EXPECT_EQ(MyExtensions::CopyTo(nothing, out), 0);
}

TEST(MyExtensions, DistinctKeepsFirstOccurrences) {
    std::vector<std::string> urls = {"A/x", "b/y", "a/z", "c/w", "B/q"};
    auto sameFirst = [](const std::string& a, const std::string& b) {
        return std::tolower(a[0]) == std::tolower(b[0]);
    };
    // "a/z" and "B/q" share a first letter, ignoring case, with earlier entries and are dropped;
    // the kept ones stay in their old order.
    EXPECT_EQ(MyExtensions::Distinct(urls, sameFirst), (std::vector<std::string>{"A/x", "b/y", "c/w"}));
    MyExtensions::DynamicEqualityComparer<int> cmp([](const int& a, const int& b) { return a % 3 == b % 3; });
    EXPECT_TRUE(cmp.Equals(1, 4));
    // 1 and 2 are unequal under this comparer, yet their hashes agree. A hash cannot be derived
    // from an arbitrary equality function, and a differing one could keep equal items from ever
    // being compared.
    EXPECT_EQ(cmp.GetHashCode(1), cmp.GetHashCode(2));
}

TEST(MyExtensions, Shuffle) {
    // A permutation every time; two elements swap or stay about half the time each.
    engine::Random::InitState(12345);
    int swapped = 0;
    for (int i = 0; i < 400; ++i) {
        std::vector<int> two = {1, 2};
        MyExtensions::Shuffle(two);
        // Adds 1 when the pair came out reversed. With even odds 400 rounds give about 200, with a
        // standard deviation of 10, so the limits of 140 and 260 lie six deviations away.
        swapped += two[0] == 2;
    }
    EXPECT_GT(swapped, 140);
    EXPECT_LT(swapped, 260);

    std::vector<int> many = {1, 2, 3, 4, 5, 6, 7, 8};
    MyExtensions::Shuffle(many);
    // Sorting a copy shows that no element was lost or doubled, whatever order the shuffle gave.
    std::vector<int> sorted = many;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));

    // The same seed gives the same order.
    auto shuffled = [](int seed) {
        // Seeding inside the lambda restarts the generator for each call; without it the second
        // shuffle would go on from where the first stopped.
        engine::Random::InitState(seed);
        std::vector<int> v = {1, 2, 3, 4, 5, 6, 7, 8};
        MyExtensions::Shuffle(v);
        return v;
    };
    EXPECT_EQ(shuffled(7), shuffled(7));

    std::vector<int> one = {9};
    MyExtensions::Shuffle(one);
    EXPECT_EQ(one, (std::vector<int>{9}));
}

}  // namespace my_extensions_test
