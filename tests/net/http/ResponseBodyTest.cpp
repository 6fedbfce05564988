// The envelope, its siblings and the reading of reply texts.
#include "net/ResponseBody.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "net/Http.h"
#include "net/HttpResponseBody.h"
#include "net/MonoExtension.h"
#include "net/PageResult.h"
#include "net/RegisterUser.h"
#include "net/ResponseBody_2.h"
#include "support/EngineFixture.h"

namespace response_body_test {

namespace {

// A text that does not read marks the test failed but does not stop it; the caller then goes on
// with whatever the envelope holds, so later failures may only follow from this one.
HttpEnvelope Read(std::string_view text) {
    HttpEnvelope e;
    std::string why;
    EXPECT_TRUE(Http::ReadEnvelope(text, e, why)) << text << ": " << why;
    return e;
}

// The three reply types disagree on purpose in this table: 1 is success for the first two and a
// failure for the framework's type, where 0 is success. Swapping one type for another would turn
// results around.
TEST(ResponseBody, SuccessIsCodeOneAndTheSiblingsHaveTheirOwnTest) {
    struct Case {
        int code;
        bool body, body2, framework;
    } cases[] = {{1, true, true, false},
                 {0, false, false, true},
                 {400, false, false, false},
                 {704, false, false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(ResponseBody<int>(c.code, "").IsSuccess(), c.body) << c.code;
        EXPECT_EQ(ResponseBody_2<int>(c.code, "").IsSuccess(), c.body2) << c.code;
        EXPECT_EQ(Fennick::HttpResponseBody<int>(c.code).IsSuccess(), c.framework) << c.code;
    }
    // A reply made on the device from a code and a message alone still has a usable data part,
    // left at its default.
    ResponseBody<RegisterUser> local(400, Http::kNetFailMessage);
    EXPECT_FALSE(local.IsSuccess());
    EXPECT_EQ(local.data.playerId, "");
    EXPECT_EQ(Fennick::HttpResponseBody<int>(5).msg, "");
}

TEST(ResponseBody, ReadsTheDataPartAsTheCallersType) {
    auto user = MonoExtension::ToResponseBody<RegisterUser>(
        Read(R"({"code":1,"message":"","data":{"playerId":"10000001","dnsServer":"http://h/","token":"t",)"
             R"("refresh_token":"r"}})"));
    EXPECT_TRUE(user.IsSuccess());
    EXPECT_EQ(user.data.playerId, "10000001");
    EXPECT_EQ(user.data.refresh_token, "r");

    // No data member: a success whose data is the type's default.
    auto bare = MonoExtension::ToResponseBody<int>(Read(R"({"code":1})"));
    // Success depends on the code alone, so it does not prove that the reply carried data.
    EXPECT_TRUE(bare.IsSuccess());
    EXPECT_EQ(bare.data, 0);
    EXPECT_EQ(bare.message, "");

    auto list =
        MonoExtension::ToResponseBody<std::vector<std::string>>(Read(R"({"code":1,"data":["a","b"]})"));
    EXPECT_EQ(list.data, (std::vector<std::string>{"a", "b"}));
    auto map =
        MonoExtension::ToResponseBody<std::map<std::string, int>>(Read(R"({"code":1,"data":{"x":2}})"));
    EXPECT_EQ(map.data.at("x"), 2);
    // The page has a data member of its own inside the envelope's, so the list is found at
    // data.data.
    auto page = MonoExtension::ToResponseBody<PageResult<std::vector<int>>>(
        Read(R"({"code":1,"data":{"current":2,"total":9,"data":[7,8]}})"));
    EXPECT_EQ(page.data.current, 2);
    EXPECT_EQ(page.data.data, (std::vector<int>{7, 8}));

    // A data part of the wrong shape stays at its default; code and message still arrive.
    auto wrong = MonoExtension::ToResponseBody<RegisterUser>(Read(R"({"code":3,"message":"m","data":[1]})"));
    // The array stands where an object is expected; the mismatch empties only the data part and
    // throws nothing.
    EXPECT_EQ(wrong.code, 3);
    EXPECT_EQ(wrong.message, "m");
    EXPECT_EQ(wrong.data.playerId, "");
}

TEST(ResponseBody, TextsThatAreNoEnvelopeDoNotRead) {
    // Covers empty text, valid JSON that is not an object, text that is not JSON, and an object
    // cut off before its closing brace.
    for (const char* text : {"", "null", "[1,2]", "\"text\"", "<html>", "{\"code\":1"}) {
        HttpEnvelope e;
        // Declared inside the loop so that a reason left by one text cannot pass the check for the
        // next.
        std::string why;
        EXPECT_FALSE(Http::ReadEnvelope(text, e, why)) << text;
        EXPECT_FALSE(why.empty()) << text;
    }
    // Members of the wrong type keep their defaults.
    HttpEnvelope odd = Read(R"({"code":"1","message":5})");
    // The text "1" is not converted to a number, so this envelope reads without error but its code
    // stays 0, which is no success.
    EXPECT_EQ(odd.code, 0);
    EXPECT_EQ(odd.message, "");
}

}  // namespace

}  // namespace response_body_test
