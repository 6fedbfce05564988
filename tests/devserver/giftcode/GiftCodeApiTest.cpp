// The gift-code service in-process: its sign and clock checks, codes from its table, once per
// character, and its own reply {content, error, message}.
#include "devserver/GiftCodeApi.h"

#include <gtest/gtest.h>

#include "support/RouterFixture.h"

namespace gift_code_api_test {

using devserver::ApiReply;
using devserver::ApiRequest;
using nlohmann::ordered_json;
using Error = devserver::GiftCodeApi::Error;

constexpr const char* kPath = "v1.0/cdk/game/submit-simple";

class GiftCodeApi : public testsupport::RouterFixture {
protected:
    // A request as the client builds it, signed for timestamp `at` (SHA-1 worked out separately).
    static ordered_json Body(const std::string& code, const std::string& character, std::int64_t at,
                             const std::string& sign) {
        return {{"client_id", "kqzwrtplxnvbjhdsmf"},
                {"gift_code", code},
                {"character_id", character},
                {"nonce_str", "T7KQ2"},
                {"timestamp", at},
                {"sign", sign}};
    }
    static constexpr const char* kSignAtNow = "235bf299e9d99ceafd0ec701516dd0de29bcf9c6";  // 1700000000

    ordered_json Submit(const ordered_json& body) {
        ApiReply r = router->Dispatch(ApiRequest{"POST", kPath, body, ""});
        EXPECT_TRUE(r.rawBody) << "the service answers its own form";
        if (!r.rawBody) return {};
        ordered_json reply = ordered_json::parse(*r.rawBody);
        EXPECT_EQ(reply.size(), 3u) << reply.dump();
        EXPECT_TRUE(reply["content"].is_string()) << reply.dump();
        return reply;
    }
};

TEST_F(GiftCodeApi, RedeemsAKnownCodeOncePerCharacter) {
    ordered_json first = Submit(Body("TINDELS2026", "10000001", now, kSignAtNow));
    EXPECT_EQ(first["error"], Error::Success) << first.dump();
    EXPECT_EQ(ordered_json::parse(first["content"].get<std::string>()),
              ordered_json::parse(R"([{"name":"Diamond","number":100},{"name":"Coin","number":60}])"));

    ordered_json again = Submit(Body("TINDELS2026", "10000001", now, kSignAtNow));
    EXPECT_EQ(again["error"], Error::UsedCode);
    EXPECT_FALSE(again["message"].get<std::string>().empty());
    EXPECT_EQ(again["content"], "[]");

    EXPECT_EQ(Submit(Body("TINDELS2026", "10000002", now, kSignAtNow))["error"], Error::Success)
        << "another character redeems it too";
    ordered_json empty = Submit(Body("EMPTYGIFT", "10000001", now, kSignAtNow));
    EXPECT_EQ(empty["error"], Error::Success);
    EXPECT_EQ(empty["content"], "[]");
}

TEST_F(GiftCodeApi, RefusesBadSignsStaleTimesUnknownCodesAndMissingFields) {
    struct Case {
        const char* what;
        ordered_json body;
        int error;
    } cases[] = {
        {"unknown code", Body("NOPE", "10000001", now, kSignAtNow), Error::UnknownCode},
        {"code in another case", Body("tindels2026", "10000001", now, kSignAtNow), Error::UnknownCode},
        {"sign of another time", Body("TINDELS2026", "10000001", now + 1, kSignAtNow), Error::BadSign},
        {"upper-case sign", Body("TINDELS2026", "10000001", now, "235BF299E9D99CEAFD0EC701516DD0DE29BCF9C6"),
         Error::BadSign},
        {"no sign", Body("TINDELS2026", "10000001", now, ""), Error::BadSign},
        {"no character", Body("TINDELS2026", "", now, kSignAtNow), Error::Malformed},
        {"timestamp as text",
         [&] {
             ordered_json b = Body("TINDELS2026", "10000001", now, kSignAtNow);
             b["timestamp"] = "1700000000";
             return b;
         }(),
         Error::Malformed},
    };
    for (const Case& c : cases) EXPECT_EQ(Submit(c.body)["error"], c.error) << c.what;

    // Signed right but 301 s away from the service's clock, either side; 300 s still passes.
    const std::int64_t at = now;
    now = at + 301;
    EXPECT_EQ(Submit(Body("TINDELS2026", "10000001", at, kSignAtNow))["error"], Error::Stale);
    now = at - 301;
    EXPECT_EQ(Submit(Body("TINDELS2026", "10000001", at, kSignAtNow))["error"], Error::Stale);
    now = at + 300;
    EXPECT_EQ(Submit(Body("TINDELS2026", "10000001", at, kSignAtNow))["error"], Error::Success);
    EXPECT_TRUE(devserver::GiftCodeApi::Lines("nope").is_null());
}

}  // namespace gift_code_api_test
