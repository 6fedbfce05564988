/*
 * Checks that structs listing their fields turn into JSON text and back, and pins what happens to
 * input that does not fit. A bad field inside a sound object costs a warning and keeps its value,
 * while malformed text or a root of the wrong kind fails the whole read. Most tests share a
 * fixture that empties the log capture first, because warnings are checked both in the returned
 * result and in the log. Two later tests hold the direct text reader and writer to the same
 * results as going through an nlohmann document.
 */
#include "engine/base/JsonReflect.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Debug.h"

using engine::Debug;
using engine::FromJson;
using engine::JsonResult;
using engine::LogType;
using engine::ToJson;

namespace {

// Travels as its number, so Low is written as -1, and the text "High" is refused when read.
enum class Tier : std::int8_t { Low = -1, Mid = 0, High = 7 };

// The defaults differ from zero so that a field left alone by a read can be told from one that was
// read as 0. Equality lets whole maps of these be compared after a round trip.
struct Stats {
    int hp = 10;
    float speed = 1.5f;
    ENGINE_FIELDS(hp, speed)
    bool operator==(const Stats&) const = default;
};

struct Unit {
    int id = 0;
    std::string name = "none";
    ENGINE_FIELDS(id, name)
};

// Holds one field of nearly every supported kind, so a single object can drive the write,
// round-trip and wrong-type tests.
struct Hero : Unit {
    Tier tier = Tier::Mid;
    Stats stats;
    std::vector<int> levels;
    std::map<std::string, Stats> byName;
    std::map<int, std::string> byId;
    std::unordered_map<std::string, int> counts;
    std::optional<int> bonus;
    std::shared_ptr<Stats> pet;
    double ratio = 0.25;
    bool alive = true;
    std::int8_t small = 0;
    std::uint32_t big = 0;
    // The names stand in declaration order, which is the order the expected text has after the
    // members of Unit.
    ENGINE_FIELDS_BASE(Unit, tier, stats, levels, byName, byId, counts, bonus, pet, ratio, alive, small, big)
};

// A save record: keeps what this build does not declare.
struct Record {
    int gold = 0;
    Stats stats;
    ENGINE_FIELDS(gold, stats)
    ENGINE_JSON_KEEP_UNKNOWN
};

// Does not keep unknown members itself, though the Record inside it does, so the two behaviours
// can be seen in one read.
struct Nested {
    Record inner;
    ENGINE_FIELDS(inner)
};

// Travels as "x,y" text, like a type with its own adapter.
struct Point {
    int x = 0, y = 0;
};

struct Shape {
    Point at;
    ENGINE_FIELDS(at)
};

}  // namespace

// A specialisation has to be declared before anything instantiates the template for Point, so it
// stands ahead of the tests that read or write Shape and Mixed.
template <>
struct engine::JsonAdapter<Point> {
    static void Write(nlohmann::ordered_json& out, const Point& p) {
        out = std::to_string(p.x) + "," + std::to_string(p.y);
    }
    // Returning false marks the value as wrong for the field, which the caller turns into a
    // warning. "5,6" converts two numbers and passes; "junk" converts none and leaves the point
    // untouched.
    static bool Read(const nlohmann::ordered_json& in, Point& p) {
        if (!in.is_string()) return false;
        return std::sscanf(in.get_ref<const std::string&>().c_str(), "%d,%d", &p.x, &p.y) == 2;
    }
};

class JsonReflect : public ::testing::Test {
protected:
    // The capture outlives a single test, so it is emptied here for the counts below to start at
    // zero.
    void SetUp() override { Debug::ClearCapture(); }
    static size_t Warnings() { return Debug::CaptureCount(LogType::Warning); }
    static size_t Errors() { return Debug::CaptureCount(LogType::Error); }
};

// The expected text also fixes the small choices: integer map keys become strings, an empty
// pointer is written as null rather than left out, and a whole float keeps its ".0".
TEST_F(JsonReflect, WritesBaseFieldsFirstInDeclarationOrder) {
    Hero h;
    h.id = 3;
    h.name = "ann";
    h.tier = Tier::Low;
    h.levels = {1, 2};
    h.byName["b"] = Stats{1, 2.0f};
    h.byId = {{-4, "neg"}, {12, "x"}};
    // One entry only, since an unordered map promises no order that the expected text could rely
    // on.
    h.counts = {{"k", 5}};
    h.bonus = 9;
    // Above the largest signed 32-bit value, so a detour through int would show as a negative
    // number.
    h.big = 4000000000u;
    EXPECT_EQ(ToJson(h),
              R"({"id":3,"name":"ann","tier":-1,"stats":{"hp":10,"speed":1.5},"levels":[1,2],)"
              R"("byName":{"b":{"hp":1,"speed":2.0}},"byId":{"-4":"neg","12":"x"},"counts":{"k":5},)"
              R"("bonus":9,"pet":null,"ratio":0.25,"alive":true,"small":0,"big":4000000000})");
}

TEST_F(JsonReflect, RoundTripsNestedContainersOptionalsAndPointers) {
    Hero h;
    h.id = 1;
    h.name = "中文 ok";
    h.tier = Tier::High;
    h.stats = {7, 0.1f};
    h.levels = {3, -2, 0};
    h.byName = {{"a", {1, 0.5f}}, {"z", {2, 3.25f}}};
    h.byId = {{1, "one"}, {-7, "minus"}};
    h.counts = {{"x", 1}, {"y", 2}};
    h.bonus = -5;
    h.pet = std::make_shared<Stats>(Stats{4, 1e-3f});
    h.ratio = 1.0 / 3.0;
    h.alive = false;
    // This and the next value sit at the limits of their types, -128 for int8 and 4294967295 for
    // uint32, where an off-by-one range check would refuse them.
    h.small = -128;
    h.big = 4294967295u;

    Hero back;
    ASSERT_TRUE(FromJson(ToJson(h), back));
    EXPECT_EQ(back.id, 1);
    EXPECT_EQ(back.name, "中文 ok");
    EXPECT_EQ(back.tier, Tier::High);
    EXPECT_EQ(back.stats, h.stats);
    EXPECT_EQ(back.levels, h.levels);
    EXPECT_EQ(back.byName, h.byName);
    EXPECT_EQ(back.byId, h.byId);
    EXPECT_EQ(back.counts, h.counts);
    EXPECT_EQ(back.bonus, -5);
    // The pointer itself differs after a read, so the objects pointed to are compared. The
    // assertion comes first because the next check dereferences it.
    ASSERT_TRUE(back.pet);
    EXPECT_EQ(*back.pet, *h.pet);
    EXPECT_EQ(back.ratio, h.ratio);
    EXPECT_FALSE(back.alive);
    EXPECT_EQ(back.small, -128);
    EXPECT_EQ(back.big, 4294967295u);
    EXPECT_EQ(Warnings(), 0u);
}

TEST_F(JsonReflect, MissingKeysAndNullsKeepCurrentValues) {
    Hero h;
    // The optional and the pointer are filled beforehand, so finding them empty later proves that
    // null cleared them.
    h.bonus = 4;
    h.pet = std::make_shared<Stats>();
    ASSERT_TRUE(FromJson(R"({"name":"bo","stats":{"speed":2.5},"id":null,"bonus":null,"pet":null})", h));
    EXPECT_EQ(h.id, 0);  // null on a plain field: as if missing
    EXPECT_EQ(h.name, "bo");
    EXPECT_EQ(h.stats.hp, 10);
    EXPECT_EQ(h.stats.speed, 2.5f);
    EXPECT_FALSE(h.bonus);  // null on a nullable field clears it
    EXPECT_FALSE(h.pet);
    EXPECT_EQ(h.ratio, 0.25);
    EXPECT_EQ(Warnings(), 0u);
}

// Each text carries a single fault, and the warning has to name its full path: "stats.hp" for a
// member, "levels[1]" for an element, "byId.two" for a map key.
TEST_F(JsonReflect, WrongTypeKeepsFieldWithOneWarningNamingKey) {
    struct Case {
        const char* json;
        const char* key;  // as the warning names it
    };
    // Several rows sit just past a limit: 300 exceeds int8, 5e9 exceeds uint32, and 3.4028236e38
    // is above the largest float. The key "1.0" is refused although a value of 1.0 would be taken
    // by an integer field.
    const Case cases[] = {
        {R"({"id":"5"})", "\"id\""},
        {R"({"id":1.5})", "\"id\""},
        {R"({"id":true})", "\"id\""},
        {R"({"small":300})", "\"small\""},
        {R"({"big":-1})", "\"big\""},
        {R"({"big":5e9})", "\"big\""},
        {R"({"name":5})", "\"name\""},
        {R"({"alive":1})", "\"alive\""},
        {R"({"tier":"High"})", "\"tier\""},
        {R"({"ratio":"0.5"})", "\"ratio\""},
        {R"({"stats":{"hp":"x"}})", "\"stats.hp\""},
        {R"({"stats":{"speed":1e300}})", "\"stats.speed\""},
        {R"({"stats":{"speed":3.4028236e38}})", "\"stats.speed\""},
        {R"({"stats":[1]})", "\"stats\""},
        {R"({"levels":[1,"2",3]})", "\"levels[1]\""},
        {R"({"levels":{"a":1}})", "\"levels\""},
        {R"({"byName":{"a":{"hp":1},"b":7}})", "\"byName.b\""},
        {R"({"byId":{"1":"a","two":"b"}})", "\"byId.two\""},
        {R"({"byId":{"1.0":"a"}})", "\"byId.1.0\""},
        {R"({"bonus":"3"})", "\"bonus\""},
        {R"({"pet":5})", "\"pet\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        Debug::ClearCapture();
        Hero h;
        // The containers start with content so that a half-done read would show. After [1,"2",3]
        // the list must still be [9], not [1,3] or empty.
        h.levels = {9};
        h.byId = {{0, "keep"}};
        h.byName = {{"keep", {}}};
        std::string before = ToJson(h);
        // A sound field after the wrong one is still read.
        std::string text = std::string(c.json);
        // Inserts just before the closing brace, so {"id":"5"} becomes
        // {"id":"5","counts":{"seen":1}}.
        text.insert(text.size() - 1, R"(,"counts":{"seen":1})");
        JsonResult r = FromJson(text, h);
        ASSERT_TRUE(r);
        EXPECT_EQ(r.warnings, 1) << "the result counts what the log says";
        EXPECT_EQ(Warnings(), 1u);
        EXPECT_TRUE(Debug::CaptureContains(c.key, LogType::Warning));
        EXPECT_EQ(h.counts["seen"], 1);
        // The snapshot was taken with counts empty, so the entry that was read on purpose is
        // removed before comparing.
        h.counts.clear();
        EXPECT_EQ(ToJson(h), before);  // the wrong field is as it was
    }
}

// What matters is the value, not the spelling: 1e2 is exactly 100 and fits, whereas 1.5 in the
// wrong-type table does not.
TEST_F(JsonReflect, IntegerFieldAcceptsIntegralFloats) {
    Hero h;
    ASSERT_TRUE(FromJson(R"({"id":3.0,"big":1e2,"small":-2e0})", h));
    EXPECT_EQ(h.id, 3);
    EXPECT_EQ(h.big, 100u);
    EXPECT_EQ(h.small, -2);
    EXPECT_EQ(Warnings(), 0u);
}

TEST_F(JsonReflect, SyntaxErrorFailsWholeTextAndLeavesValue) {
    // Some texts hold a valid "id":1 ahead of the fault, so a reader that stored fields before
    // finding the error would change the 42. Invalid UTF-8 and a number too large for a double,
    // 1e999, count as malformed too.
    const char* texts[] = {"",
                           "{",
                           R"({"id":})",
                           R"({"id":1,})",
                           R"({"id":1} x)",
                           "[1,2",
                           "{\"name\":\"\xff\"}",
                           R"({"id":1e999})",
                           "nul"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        Hero h;
        h.id = 42;
        JsonResult r = FromJson(text, h);
        EXPECT_FALSE(r);
        EXPECT_NE(r.error.find("malformed JSON"), std::string::npos) << r.error;
        EXPECT_EQ(h.id, 42);
    }
    // The stray word stands on the third line of the text. The temporary Hero lives until the end
    // of this statement, long enough for the call to write to it.
    JsonResult r = FromJson("{\n  \"id\": 1,\n  oops\n}", *std::make_unique<Hero>());
    EXPECT_NE(r.error.find("line 3"), std::string::npos) << r.error;
}

// At the root there is no field to skip, so a mismatch is an error and not a warning. Even null
// fails here, although on a plain field it counts as missing.
TEST_F(JsonReflect, WholeValueOfWrongKindFails) {
    Hero h;
    h.id = 42;
    for (const char* text : {"[1]", "null", "\"x\"", "3"}) {
        JsonResult r = FromJson(text, h);
        EXPECT_FALSE(r) << text;
        EXPECT_NE(r.error.find("expected an object"), std::string::npos) << r.error;
    }
    EXPECT_EQ(h.id, 42);
    std::vector<int> list{1};
    // The root list fails as a whole on one bad element, and the good 1 before it is not stored
    // separately.
    EXPECT_FALSE(FromJson(R"([1,"x"])", list));
    EXPECT_EQ(list, std::vector<int>{1});
}

TEST_F(JsonReflect, RecordKeepsUnknownMembersAndWritesThemAfterItsOwn) {
    const char* text = R"({"later":{"a":[1,2]},"gold":5,"stats":{"hp":1,"extra":true},"flag":"x"})";
    Record r;
    ASSERT_TRUE(FromJson(text, r));
    EXPECT_EQ(r.gold, 5);
    // The two are "later" and "flag"; "gold" and "stats" are declared and so not counted.
    EXPECT_EQ(r.JsonUnknownMembers().size(), 2u);
    // Stats is a plain struct: its unknown "extra" is dropped.
    EXPECT_EQ(ToJson(r), R"({"gold":5,"stats":{"hp":1,"speed":1.5},"later":{"a":[1,2]},"flag":"x"})");

    // "z" survives inside the Record even though its value is null, while "top" belongs to Nested
    // and is dropped.
    Nested n;
    ASSERT_TRUE(FromJson(R"({"inner":{"gold":2,"z":null},"top":1})", n));
    EXPECT_EQ(ToJson(n), R"({"inner":{"gold":2,"stats":{"hp":10,"speed":1.5},"z":null}})");

    // A later read updates the members it names and keeps the others.
    ASSERT_TRUE(FromJson(R"({"flag":"y","new":0})", r));
    // "flag" takes its new value in its old place and "new" goes to the end. "gold" and "stats"
    // were absent from that text and keep what they had.
    EXPECT_EQ(ToJson(r), R"({"gold":5,"stats":{"hp":1,"speed":1.5},"later":{"a":[1,2]},"flag":"y","new":0})");

    Record copy = r;
    EXPECT_TRUE(copy.JsonUnknownMembers() == r.JsonUnknownMembers());
    // Clearing the copy must leave the source with its three members: "later", "flag" and "new".
    copy.JsonUnknownMembers().clear();
    EXPECT_TRUE(copy.JsonUnknownMembers().empty());
    EXPECT_EQ(r.JsonUnknownMembers().size(), 3u);
}

TEST_F(JsonReflect, FloatsWriteTheirShortestText) {
    struct Case {
        float f;
        const char* text;
    };
    // The text is the shortest that reads back as the same float, so 0.1f is not written with the
    // digits of its double value. 16777217 has no float of its own and is already 16777216 in the
    // table; 1e-45 is the smallest positive float.
    const Case cases[] = {{0.1f, "0.1"},
                          {1.0f, "1.0"},
                          {-2.5f, "-2.5"},
                          {0.3f, "0.3"},
                          {16777217.0f, "16777216.0"},
                          {3.4028235e38f, "3.4028235e+38"},
                          {1e-45f, "1e-45"},
                          {1.0f / 3.0f, "0.33333334"}};
    for (const Case& c : cases) {
        Stats s{0, c.f};
        std::string text = ToJson(s);
        EXPECT_EQ(text, std::string(R"({"hp":0,"speed":)") + c.text + "}");
        Stats back;
        ASSERT_TRUE(FromJson(text, back));
        EXPECT_EQ(back.speed, c.f);
    }
    // A double field is shortened by its own precision, so 0.1 stays 0.1 here as well.
    Hero h;
    h.ratio = 0.1;
    EXPECT_NE(ToJson(h).find(R"("ratio":0.1,)"), std::string::npos);
}

TEST_F(JsonReflect, NonFiniteNumbersFailTheWriteNamingTheKey) {
    Hero h;
    h.stats.speed = std::numeric_limits<float>::quiet_NaN();
    // Starts non-empty to show that a failed write clears the output instead of leaving old text
    // that might be taken for a result.
    std::string out = "stale";
    JsonResult r = ToJson(h, out);
    EXPECT_FALSE(r);
    EXPECT_TRUE(out.empty());
    EXPECT_NE(r.error.find("\"stats.speed\" is NaN"), std::string::npos) << r.error;

    // The first bad number is put right, so the error that follows can come only from the
    // pointer's object.
    h.stats.speed = 1;
    h.pet = std::make_shared<Stats>(Stats{1, -std::numeric_limits<float>::infinity()});
    // The overload that returns a string has no result to carry the error, so it returns an empty
    // string and logs the path.
    EXPECT_EQ(ToJson(h), "");
    EXPECT_TRUE(Debug::CaptureContains("\"pet.speed\" is infinite", LogType::Error));

    std::vector<double> list{1, std::numeric_limits<double>::infinity()};
    JsonResult listResult;
    // The document form answers with null on failure, and an element of a root list is named by
    // its index alone.
    EXPECT_TRUE(engine::json::Write(list, &listResult).is_null());
    EXPECT_NE(listResult.error.find("\"[1]\""), std::string::npos) << listResult.error;
}

TEST_F(JsonReflect, AdapterDecidesTheFormOfItsType) {
    Shape s;
    s.at = {3, -4};
    EXPECT_EQ(ToJson(s), R"({"at":"3,-4"})");
    ASSERT_TRUE(FromJson(R"({"at":"5,6"})", s));
    EXPECT_EQ(s.at.x, 5);
    // A refusal by the adapter is an ordinary field warning: the read still succeeds and the point
    // stays at 5,6 from the read before.
    ASSERT_TRUE(FromJson(R"({"at":"junk"})", s));
    EXPECT_EQ(s.at.x, 5);
    EXPECT_EQ(s.at.y, 6);
    EXPECT_TRUE(Debug::CaptureContains("\"at\"", LogType::Warning));
}

TEST_F(JsonReflect, WarningsNameTheirSource) {
    Hero h;
    ASSERT_TRUE(FromJson(R"({"id":"x"})", h, "Config/Hero.json"));
    EXPECT_TRUE(Debug::CaptureContains("Config/Hero.json: \"id\"", LogType::Warning));
}

// A usable text gives a value that can be dereferenced. Both a syntax error and a wrong root give
// an empty one and log an error, with the name passed in at the front.
TEST_F(JsonReflect, ParseJsonAssetLogsMalformedTextNamingTheFile) {
    EXPECT_TRUE(engine::ParseJsonAsset<Stats>(R"({"hp":3})", "a.json"));
    EXPECT_EQ(engine::ParseJsonAsset<Stats>(R"({"hp":3})", "a.json")->hp, 3);
    EXPECT_FALSE(engine::ParseJsonAsset<Stats>(R"({"hp":)", "Tables/bad.json"));
    EXPECT_TRUE(Debug::CaptureContains("Tables/bad.json: malformed JSON", LogType::Error));
    EXPECT_FALSE(engine::ParseJsonAsset<Stats>("[]", "Tables/list.json"));
    EXPECT_TRUE(Debug::CaptureContains("Tables/list.json: expected an object", LogType::Error));
}

struct Stamp {
    engine::DateTime at;
    ENGINE_FIELDS(at)
};

// Ticks are written as a quoted decimal string, so a bare number is refused on reading. A default
// DateTime is "0".
TEST_F(JsonReflect, DateTimeTravelsAsDecimalTicks) {
    Stamp s;
    EXPECT_EQ(ToJson(s), R"({"at":"0"})");
    s.at = engine::DateTime(2024, 2, 29, 23, 59, 58);
    std::string text = ToJson(s);
    EXPECT_EQ(text, R"({"at":")" + std::to_string(s.at.Ticks()) + "\"}");
    Stamp back;
    ASSERT_TRUE(FromJson(text, back));
    EXPECT_EQ(back.at, s.at);
    ASSERT_TRUE(FromJson(R"({"at":"0"})", back));
    EXPECT_EQ(back.at, engine::DateTime());
    // Kind bits in a stored stamp are masked off.
    ASSERT_TRUE(
        FromJson(R"({"at":")" + std::to_string(s.at.Ticks() | (std::int64_t{1} << 62)) + "\"}", back));
    EXPECT_EQ(back.at, s.at);
    for (const char* bad : {R"({"at":12})", R"({"at":"12x"})", R"({"at":""})", R"({"at":"abc"})"}) {
        Debug::ClearCapture();
        // Set again for each text, so the check after the read compares against a known value and
        // not one left by an earlier pass.
        back.at = s.at;
        ASSERT_TRUE(FromJson(bad, back));
        EXPECT_EQ(back.at, s.at) << bad;
        EXPECT_EQ(Warnings(), 1u) << bad;
    }
}

// A record of every kind of field, keeping what it does not declare, and an array of them.
struct Mixed {
    std::string text;
    double real = 0;
    std::int64_t whole = 0;
    std::uint64_t count = 0;
    float small = 0;
    std::array<int, 2> pair{};
    std::vector<std::string> words;
    std::map<int, bool> flags;
    std::optional<double> maybe;
    Point at;
    ENGINE_FIELDS(text, real, whole, count, small, pair, words, flags, maybe, at)
    ENGINE_JSON_KEEP_UNKNOWN
};

struct MixedList {
    std::vector<Mixed> items;
    ENGINE_FIELDS(items)
};

// Compares one thing for each text: whether it is called malformed. A valid text of the wrong
// kind, such as true or [1,2], fails with another error and so still counts as accepted, as it
// does for the document parser.
TEST_F(JsonReflect, TextReadAcceptsExactlyWhatTheDocumentParserAccepts) {
    // Five thousand nested brackets, once left open and once closed, test that both parsers treat
    // great depth alike.
    std::string deep(5000, '[');
    std::string deepClosed = deep + std::string(5000, ']');
    // Texts with a zero byte are built with an explicit length, because a plain literal would be
    // cut at that byte: "{}\0junk" is 7 characters.
    const std::string texts[] = {"",
                                 " ",
                                 "{}",
                                 " [ 1 , 2 ]\n\t\r",
                                 "\xEF\xBB\xBF{}",
                                 "\xEF\xBB{}",
                                 " \xEF\xBB\xBF{}",
                                 std::string("{}\0junk", 7),
                                 std::string("\0", 1),
                                 std::string("[1,\0]", 5),
                                 "[1,]",
                                 "[,1]",
                                 "[1 2]",
                                 "[1]]",
                                 "{\"a\" 1}",
                                 "{\"a\":1,}",
                                 "{\"a\":1}}",
                                 "{1:2}",
                                 "{\"a\":}",
                                 "01",
                                 "-",
                                 "-0",
                                 "1.",
                                 ".5",
                                 "+1",
                                 "1e",
                                 "1e+",
                                 "1E5",
                                 "-1.5e-3",
                                 "1e400",
                                 "-1e400",
                                 "1e-400",
                                 "123456789012345678901234567890",
                                 std::string(400, '9'),
                                 "18446744073709551616",
                                 "-9223372036854775809",
                                 "\"\\ud83d\\ude00\"",
                                 "\"\\ud83d\"",
                                 "\"\\ude00\"",
                                 "\"\\ud83d\\u0041\"",
                                 "\"\\x\"",
                                 "\"\\u12G4\"",
                                 "\"\\u00\"",
                                 "\"a\tb\"",
                                 "\"\x7f\"",
                                 "\"\xc3\xa9\"",
                                 "\"\xc0\xaf\"",
                                 "\"\xed\xa0\x80\"",
                                 "\"\xf4\x90\x80\x80\"",
                                 "\"\xe2\x82\"",
                                 "\"\xf0\x9f\x98\x80\"",
                                 "\"\\/\\b\\f\\n\\r\\t\\\"\\\\\"",
                                 "\"unterminated",
                                 "[\"a\\\"]",
                                 "{\"\\u0000\":1}",
                                 "tru",
                                 "true",
                                 "nulll",
                                 "[true false]",
                                 "1 2",
                                 "{\"a\":{\"b\":[1,{\"c\":null}],\"d\":\"\"}}",
                                 deep,
                                 deepClosed,
                                 "/* c */ 1"};
    for (const std::string& text : texts) {
        // Cut to 40 characters to keep the deep texts out of the trace, and printed escaped
        // because some hold control or invalid bytes.
        SCOPED_TRACE(testing::PrintToString(text.substr(0, 40)));
        nlohmann::ordered_json doc;
        bool documentTakes = engine::ParseJson(text, doc).ok;
        Mixed probe;
        JsonResult r = FromJson(text, probe);
        EXPECT_EQ(r.error.find("malformed JSON") == std::string::npos, documentTakes) << r.error;
    }
}

// Reads each text twice, directly and through a parsed document, and requires the same outcome,
// the same number of warnings and the same value written back.
TEST_F(JsonReflect, TextReadMatchesReadingTheDocument) {
    const char* texts[] = {
        R"({"text":"a\"b\\c\/\u00e9\ud83d\ude00\u0000z","real":-0,"whole":-9223372036854775808,)"
        R"("count":18446744073709551615,"small":0.1,"pair":[3,4],"words":["x","\u4e2d"],)"
        R"("flags":{"1":true,"-2":false},"maybe":null,"at":"5,6"})",
        R"({"real":1e-400,"whole":3.0,"count":1e2,"small":3.4028236e38,"pair":[1,2,3],"maybe":2})",
        R"({"real":18446744073709551616,"whole":-1.5,"count":-1,"words":["a",1],"flags":{"x":true}})",
        R"({"text":5,"pair":"no","at":7,"maybe":"m","flags":[],"words":null,"real":"1"})",
        R"({"later":{"a":[1,{"b":null}],"e":1.5e-7},"text":"t","\u0041key":[],"x":-0.0})",
        R"({"items":[{"text":"a","extra":{"n":[1,2]}},{"whole":"bad"},{"real":2.5}]})",
        R"({"items":[{"text":"a"},7,{"text":"c"}]})",
        R"({ "text" : "spaced" , "pair" : [ 1 , 2 ] , "words" : [ ] , "flags" : { } })"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        nlohmann::ordered_json doc;
        ASSERT_TRUE(engine::ParseJson(text, doc));
        Debug::ClearCapture();
        Mixed fromText;
        // Gives both targets the same existing content, so texts that omit "words" or hold null
        // there also check that it is kept.
        fromText.words = {"kept"};
        Mixed fromDoc = fromText;
        JsonResult a = FromJson(text, fromText);
        // Saved before the capture is emptied for the second read.
        size_t textWarnings = Warnings();
        Debug::ClearCapture();
        JsonResult b = engine::json::Read(doc, fromDoc);
        EXPECT_EQ(Warnings(), textWarnings);
        EXPECT_EQ(a.ok, b.ok);
        EXPECT_EQ(a.warnings, b.warnings);
        EXPECT_EQ(ToJson(fromText), ToJson(fromDoc));

        // The same texts are read into a type that declares "items", so the two with that key now
        // go through the list of records, where Mixed merely kept it as an unknown member.
        MixedList listFromText, listFromDoc;
        EXPECT_EQ(FromJson(text, listFromText).warnings, engine::json::Read(doc, listFromDoc).warnings);
        EXPECT_EQ(ToJson(listFromText), ToJson(listFromDoc));
    }
}

TEST_F(JsonReflect, TextWriteMatchesDumpingTheDocument) {
    Mixed m;
    // Mixes quotes, a backslash, control characters with and without a short escape, 0x7f and
    // multi-byte characters, so each escaping path has to agree.
    m.text = "q\"\\\b\f\n\r\t\x01\x1f\x7f/中😀";
    m.real = -0.0;
    // Written as a subtraction because 9223372036854775808 does not fit a signed 64-bit literal,
    // and the minus sign is applied after it.
    m.whole = -9223372036854775807 - 1;
    m.count = 18446744073709551615u;
    m.small = 1e-5f;
    m.pair = {-1, 2};
    m.flags = {{-3, true}, {4, false}};
    m.maybe = 1.5e20;
    m.at = {1, -2};
    // Puts awkward content among the kept members: nested values, an empty array, a key that is
    // also declared and must not appear twice, and a string with an invalid byte.
    m.JsonUnknownMembers().members() = {{"later", {{"a", {1, 2e-9, nlohmann::ordered_json::object()}}}},
                                        {"empty", nlohmann::ordered_json::array()},
                                        {"text", "declared, so not written twice"},
                                        {"s", "x\xff"}};
    Mixed bare;
    bare.words = {"a\xff", "b"};
    MixedList list{{m, bare, Mixed{}}};
    // All eight combinations run, since indentation, escaping and exponent form could each break
    // separately.
    for (bool pretty : {false, true})
        for (bool asciiOnly : {false, true})
            for (bool netExponent : {false, true}) {
                engine::JsonWriteOptions o{
                    .pretty = pretty, .asciiOnly = asciiOnly, .netExponent = netExponent};
                SCOPED_TRACE(testing::Message() << pretty << asciiOnly << netExponent);
                EXPECT_EQ(ToJson(list, o), engine::DumpJson(engine::json::Write(list), o));
                // The empty list is checked by itself because brackets with nothing between them
                // are a special case when indenting.
                EXPECT_EQ(ToJson(MixedList{}, o), engine::DumpJson(engine::json::Write(MixedList{}), o));
            }
}

// Inherits the capture reset and gives the tests of text form their own suite name.
class Json : public JsonReflect {};

// A character beyond 16 bits becomes a surrogate pair: U+1F600 less 0x10000 is 0xF600, whose upper
// and lower ten bits give d83d and de00. Without the option, 0x7f and the multi-byte characters
// pass through, yet the tab and the quote are still escaped.
TEST_F(Json, AsciiOnlyEscapesEverythingOutsidePrintableAscii) {
    Unit u;
    u.name = "中a😀\x7f\t\"~";
    EXPECT_EQ(ToJson(u, {.asciiOnly = true}), R"({"id":0,"name":"\u4e2da\ud83d\ude00\u007f\t\"~"})");
    EXPECT_EQ(ToJson(u), "{\"id\":0,\"name\":\"中a😀\x7f\\t\\\"~\"}");
}

TEST_F(Json, InvalidUtf8IsWrittenAsReplacementCharacter) {
    Unit u;
    // The literal is split because "\xffb" would be read as one hex escape that includes the b.
    u.name =
        "a\xff"
        "b";
    EXPECT_EQ(ToJson(u),
              "{\"id\":0,\"name\":\"a\xEF\xBF\xBD"
              "b\"}");
    EXPECT_EQ(ToJson(u, {.asciiOnly = true}), R"({"id":0,"name":"a\ufffdb"})");
}

TEST_F(Json, NetExponentCapitalisesNumbersOnly) {
    nlohmann::ordered_json j = {{"e", 1e-5},          {"big", 1.5e20}, {"plain", 2.5},
                                {"text", "1e5 true"}, {"flag", true},  {"no", false}};
    EXPECT_EQ(engine::DumpJson(j),
              R"({"e":1e-05,"big":1.5e+20,"plain":2.5,"text":"1e5 true","flag":true,"no":false})");
    EXPECT_EQ(engine::DumpJson(j, {.netExponent = true}),
              R"({"e":1E-05,"big":1.5E+20,"plain":2.5,"text":"1e5 true","flag":true,"no":false})");
    // An escaped quote must not be taken for the end of a string. If it were, the 2e5 in the key
    // and the 3e4 in the value would be capitalised like the real number 3e-7.
    nlohmann::ordered_json escaped = {{"q\"2e5", "x\\\"3e4"}, {"n", 3e-7}};
    EXPECT_EQ(engine::DumpJson(escaped, {.netExponent = true}), R"({"q\"2e5":"x\\\"3e4","n":3E-07})");
}

TEST_F(Json, PrettyIndentsByTwo) {
    Record r;
    r.gold = 1;
    EXPECT_EQ(ToJson(r, {.pretty = true}),
              "{\n  \"gold\": 1,\n  \"stats\": {\n    \"hp\": 10,\n    \"speed\": 1.5\n  }\n}");
}

TEST_F(Json, ParseKeepsOrderAndSkipsByteOrderMark) {
    nlohmann::ordered_json j;
    ASSERT_TRUE(engine::ParseJson("\xEF\xBB\xBF{\"b\":1,\"a\":2}", j));
    EXPECT_EQ(engine::DumpJson(j), R"({"b":1,"a":2})");
    // The document still holds the members of the earlier text here, so finding null afterwards
    // shows that a failed parse clears it.
    JsonResult r = engine::ParseJson("{\"b\":", j);
    EXPECT_FALSE(r);
    EXPECT_TRUE(j.is_null());
    // A result of 0 from rfind at position 0 means that the error begins with this prefix.
    EXPECT_EQ(r.error.rfind("malformed JSON: ", 0), 0u) << r.error;
}
