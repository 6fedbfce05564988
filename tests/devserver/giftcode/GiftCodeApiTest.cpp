// The gift-code service in-process: the game token's account as the redeemer, its sign and clock
// checks, codes from its table, once per account, and its own reply {content, error, message}.
#include "devserver/GiftCodeApi.h"

#include <gtest/gtest.h>

#include "support/RouterFixture.h"

namespace gift_code_api_test {

using devserver::ApiReply;
using devserver::ApiRequest;
using nlohmann::ordered_json;
using Error = devserver::GiftCodeApi::Error;

// Drives the gift-code route through the router and reads the error and content of its replies.
// Body builds the JSON, Mine fills in the caller's character, and Submit sends it with a bearer
// token and checks the reply's form. SetUp logs in two accounts to show what is kept per account.
// The fixture's clock, now, decides whether a timestamp is fresh, so a test that moves it keeps
// the signed timestamp apart.
constexpr const char* kPath = "v1.0/cdk/game/submit-simple";

// Shares its short name with devserver::GiftCodeApi, so inside this namespace the service's own
// members need the devserver:: prefix or the Error alias.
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
    // Passes with different codes and characters, so the tests vary those freely; with a timestamp
    // one second later it is answered BadSign.
    static constexpr const char* kSignAtNow = "235bf299e9d99ceafd0ec701516dd0de29bcf9c6";  // 1700000000

    void SetUp() override {
        RouterFixture::SetUp();
        me = Login("open-gift-a");
        other = Login("open-gift-b");
    }
    // A body for the caller's own character.
    ordered_json Mine(const std::string& code, std::int64_t at, const std::string& sign) {
        return Body(code, me.id, at, sign);
    }
    // An empty token stands for me's, so this helper cannot send a request without one. If the raw
    // body is missing it returns null JSON, on which a lookup of "error" gives null, and the
    // caller's comparison fails instead of crashing.
    ordered_json Submit(const ordered_json& body, const std::string& token = "") {
        ApiReply r =
            router->Dispatch(ApiRequest{"POST", kPath, body, "Bearer " + (token.empty() ? me.token : token)});
        EXPECT_TRUE(r.rawBody) << "the service answers its own form";
        if (!r.rawBody) return {};
        ordered_json reply = ordered_json::parse(*r.rawBody);
        EXPECT_EQ(reply.size(), 3u) << reply.dump();
        EXPECT_TRUE(reply["content"].is_string()) << reply.dump();
        return reply;
    }

    testsupport::DevServerPlayer me, other;
};

TEST_F(GiftCodeApi, RedeemsAKnownCodeOncePerAccount) {
    ordered_json first = Submit(Mine("TINDELS2026", now, kSignAtNow));
    EXPECT_EQ(first["error"], Error::Success) << first.dump();
    // The content field is a string that itself holds JSON, so it is parsed a second time;
    // comparing parsed values keeps spacing out of the check.
    EXPECT_EQ(ordered_json::parse(first["content"].get<std::string>()),
              ordered_json::parse(R"([{"name":"Diamond","number":100},{"name":"Coin","number":60}])"));

    ordered_json again = Submit(Mine("TINDELS2026", now, kSignAtNow));
    EXPECT_EQ(again["error"], Error::UsedCode);
    EXPECT_FALSE(again["message"].get<std::string>().empty());
    EXPECT_EQ(again["content"], "[]");
    EXPECT_EQ(Submit(Body("TINDELS2026", "open-gift-a", now, kSignAtNow))["error"], Error::UsedCode)
        << "another id of the same account";

    EXPECT_EQ(Submit(Body("TINDELS2026", other.id, now, kSignAtNow), other.token)["error"], Error::Success)
        << "another account redeems it too";
    // A known code with nothing in it still succeeds with an empty list, unlike an unknown code,
    // which is an error.
    ordered_json empty = Submit(Mine("EMPTYGIFT", now, kSignAtNow));
    EXPECT_EQ(empty["error"], Error::Success);
    EXPECT_EQ(empty["content"], "[]");
}

TEST_F(GiftCodeApi, RedeemsOnlyForTheCharacterOfTheGameToken) {
    EXPECT_EQ(Submit(Mine("TINDELS2026", now, kSignAtNow), "nope")["error"], Error::NoToken);
    // Dispatched directly because Submit would put in me's token for an empty one.
    ApiReply bare = router->Dispatch(ApiRequest{"POST", kPath, Mine("TINDELS2026", now, kSignAtNow), ""});
    ASSERT_TRUE(bare.rawBody);
    EXPECT_EQ(ordered_json::parse(*bare.rawBody)["error"], Error::NoToken) << "in the service's own form";
    EXPECT_EQ(Submit(Body("TINDELS2026", other.id, now, kSignAtNow))["error"], Error::OtherCharacter);
    EXPECT_EQ(Submit(Body("TINDELS2026", "10009999", now, kSignAtNow))["error"], Error::OtherCharacter)
        << "an invented character";
    // Names the character refused above, now with its owner's token. Had a refusal spent the code
    // for either account, this call or the next would answer UsedCode.
    EXPECT_EQ(Submit(Body("TINDELS2026", other.id, now, kSignAtNow), other.token)["error"], Error::Success)
        << "the refusals burnt nothing";
    EXPECT_EQ(Submit(Mine("TINDELS2026", now, kSignAtNow))["error"], Error::Success);
}

TEST_F(GiftCodeApi, RefusesBadSignsStaleTimesUnknownCodesAndMissingFields) {
    struct Case {
        const char* what;
        ordered_json body;
        int error;
    } cases[] = {
        {"unknown code", Body("NOPE", me.id, now, kSignAtNow), Error::UnknownCode},
        {"code in another case", Body("tindels2026", me.id, now, kSignAtNow), Error::UnknownCode},
        {"sign of another time", Body("TINDELS2026", me.id, now + 1, kSignAtNow), Error::BadSign},
        {"upper-case sign", Body("TINDELS2026", me.id, now, "235BF299E9D99CEAFD0EC701516DD0DE29BCF9C6"),
         Error::BadSign},
        {"no sign", Body("TINDELS2026", me.id, now, ""), Error::BadSign},
        {"no character", Body("TINDELS2026", "", now, kSignAtNow), Error::Malformed},
        {"timestamp as text",
         [&] {
             // The digits are right and only the JSON type is wrong, so a number in a string must
             // not be converted quietly.
             ordered_json b = Body("TINDELS2026", me.id, now, kSignAtNow);
             b["timestamp"] = "1700000000";
             return b;
         }(),
         Error::Malformed},
    };
    // None of these refusals may use up the code, since the last Submit of this test redeems it
    // for the same account. The now + 1 row lies well inside the 300 s window, so its BadSign
    // comes from the sign and not from the clock.
    for (const Case& c : cases) EXPECT_EQ(Submit(c.body)["error"], c.error) << c.what;

    // Signed right but 301 s away from the service's clock, either side; 300 s still passes.
    const std::int64_t at = now;
    // Only the clock moves; the body keeps the old timestamp, because a new one would need another
    // sign.
    now = at + 301;
    EXPECT_EQ(Submit(Body("TINDELS2026", me.id, at, kSignAtNow))["error"], Error::Stale);
    now = at - 301;
    EXPECT_EQ(Submit(Body("TINDELS2026", me.id, at, kSignAtNow))["error"], Error::Stale);
    now = at + 300;
    EXPECT_EQ(Submit(Body("TINDELS2026", me.id, at, kSignAtNow))["error"], Error::Success);
    // Null marks a code that is not in the table, which keeps it apart from a known code with an
    // empty list.
    EXPECT_TRUE(devserver::GiftCodeApi::Lines("nope").is_null());
}

// A code's server-kept kinds are booked with the redemption; a resend under its request id, even
// past the sign's window, answers the kept reply and books nothing again.
TEST_F(GiftCodeApi, BooksTheServerKeptKindsOnceUnderItsRequestId) {
    // The timestamp is written out instead of taken from now, so a resend carries the same body
    // after the clock has moved.
    auto redeem = [&](const std::string& requestId) {
        ApiRequest request{"POST", kPath, Mine("TINDELS2026", 1'700'000'000, kSignAtNow),
                           "Bearer " + me.token};
        request.headers.emplace_back(devserver::kRequestIdHeader, requestId);
        return router->Dispatch(request);
    };
    // If the field is missing, the default of -1 cannot pass for a balance of 0 or 100.
    auto diamonds = [&] {
        return CallAs(me.token, "GET", "user/getUserInfoCountry").data.value("diamond", -1);
    };
    ApiReply first = redeem("code-1");
    ASSERT_TRUE(first.rawBody);
    EXPECT_EQ(ordered_json::parse(*first.rawBody)["error"], Error::Success);
    EXPECT_EQ(diamonds(), 100) << "the coins are the device's";

    // 25 h is 90000 s, far past the 300 s window, so running the request afresh would answer
    // Stale. Getting the first reply back shows that the request id is honoured ahead of the time
    // check.
    now += 25 * 3600;
    me = Login("open-gift-a");  // the next day's token
    ApiReply again = redeem("code-1");
    ASSERT_TRUE(again.rawBody);
    EXPECT_EQ(*again.rawBody, *first.rawBody);
    // This account has already used the code, yet the answer is Stale: the time check comes before
    // the once-per-account check.
    EXPECT_EQ(ordered_json::parse(*redeem("code-2").rawBody)["error"], Error::Stale)
        << "a new id is a new request";
    EXPECT_EQ(diamonds(), 100);
}

}  // namespace gift_code_api_test
