/*
 * Feeds log texts to LogScrubber::Scrub and compares the complete result, so whitespace,
 * punctuation and neighbouring fields are checked along with the masks. Two tables of input and
 * expected output cover fixed field names and names that merely contain a credential word. A third
 * test lists texts that have to come back unchanged, and the last covers cut-off values and a
 * large body. No state is shared between the tests.
 */
#include "engine/net/LogScrubber.h"

#include <gtest/gtest.h>

#include <string>

namespace log_scrubber_test {

using engine::LogScrubber;

// Three outcomes are expected. A credential's value becomes ***, an account id becomes eight hex
// digits, and a credential header on a line of its own disappears together with its line. Inside a
// quoted command-line argument the header name stays and its value alone is masked.
TEST(LogScrubber, MasksCredentialsInEveryForm) {
    // The label is streamed into the failure message, because a loop over a table would not
    // otherwise show which row failed.
    struct Case {
        const char* what;
        std::string in, out;
    };
    // The value's type decides for "code": the number in "code":1 is a result and stays, while the
    // string "wx-code" is masked. Digests are repeatable, so raw-id gives e921d443 as a JSON
    // member, as a query value and inside a nested JSON string, and log lines about one account
    // can still be matched. A null id stays null. Nested JSON has to keep its backslashes, or the
    // outer string would no longer parse.
    const Case cases[] = {
        {"json body", R"({"playerId":"p1","token":"abc","refreshToken":"r1"})",
         R"({"playerId":"p1","token":"***","refreshToken":"***"})"},
        {"login reply", R"({"code":1,"message":"","data":{"playerId":"p","token":"t","refresh_token":"rt"}})",
         R"({"code":1,"message":"","data":{"playerId":"p","token":"***","refresh_token":"***"}})"},
        {"spaced json", "{ \"sessionKey\" : \"s k\" ,\n \"x\": 2}",
         "{ \"sessionKey\" : \"***\" ,\n \"x\": 2}"},
        {"login record codes", R"({"openId":"o","code":"wx-code","anonymous_code":"ac","isAdult":true})",
         R"({"openId":"65c74c15","code":"***","anonymous_code":"***","isAdult":true})"},
        {"open ids as their digest",
         R"({"originalOpenId":"raw-id","Openid":"o","openId":null,"query":{"InviteFriend":"{\"openId\":\"o\"}"}})",
         R"({"originalOpenId":"e921d443","Openid":"65c74c15","openId":null,"query":{"InviteFriend":"{\"openId\":\"65c74c15\"}"}})"},
        {"open id in a query", "http://h/x?openid=raw-id&b=2", "http://h/x?openid=e921d443&b=2"},
        {"publisher account inside its answer", R"({"code":0,"res":"{\"uniqueId\":\"raw-id\",\"age\":18}"})",
         R"({"code":0,"res":"{\"uniqueId\":\"e921d443\",\"age\":18}"})"},
        {"analytics token", R"({"analyticsId":"ge-token-1","debugAnalytics":false})",
         R"({"analyticsId":"***","debugAnalytics":false})"},
        {"letter case", R"({"Token":"abc","AUTHORIZATION":"Game-x"})",
         R"({"Token":"***","AUTHORIZATION":"***"})"},
        {"escaped quote in value", R"({"token":"a\"b\\","next":"kept"})", R"({"token":"***","next":"kept"})"},
        {"number token", R"({"token":12345,"x":1})", R"({"token":***,"x":1})"},
        {"json inside a json string", R"({"save":"{\"token\":\"abc\",\"lv\":3}"})",
         R"({"save":"{\"token\":\"***\",\"lv\":3}"})"},
        {"query", "http://h/api/x?fbUserId=u&token=abc&b=2#f", "http://h/api/x?fbUserId=u&token=***&b=2#f"},
        {"form body", "refresh_token=r&code=c1", "refresh_token=***&code=***"},
        {"header block",
         "POST -> http://h/api/a\nHeader:\n   deviceId: d\n   Authorization: Game-abc\n   language: EN\n",
         "POST -> http://h/api/a\nHeader:\n   deviceId: d\n   language: EN\n"},
        {"header at the very start and end", "Authorization: Bearer x", ""},
        {"command line",
         R"(curl -X POST "u" -H "Authorization: Game-abc" -H "GMT: GMT+8" -d '{"token":"t"}')",
         R"(curl -X POST "u" -H "Authorization: ***" -H "GMT: GMT+8" -d '{"token":"***"}')"},
        {"url then reply", "http://h/api/player/playerLogin\n{\"data\":{\"token\":\"T\"}}",
         "http://h/api/player/playerLogin\n{\"data\":{\"token\":\"***\"}}"},
    };
    // EXPECT_EQ rather than ASSERT_EQ lets the remaining rows run after one fails.
    for (const auto& c : cases) EXPECT_EQ(LogScrubber::Scrub(c.in), c.out) << c.what;
}

// Any name holding "token", "secret", "password", "passwd", "sign" or "auth", in any letter case.
TEST(LogScrubber, MasksEveryNameThatHoldsACredentialWord) {
    // Same shape as the table above; the struct is local to each test.
    struct Case {
        const char* what;
        std::string in, out;
    };
    // The word may sit anywhere in the name, so tokenCount is masked although it holds a number.
    // Unquoted values get *** without quotes, so that output is no longer strict JSON. For the
    // object value, the brace inside the string "}" must not be taken for the end: the mask has to
    // cover everything up to the brace that matches the opening one. "keys" contains none of the
    // words and keeps its array.
    const Case cases[] = {
        {"json members",
         R"({"accessToken":"a","clientSecret":"b","userPassword":"c","passwd":1,"sign":"d","Signature":"e","authCode":"f","tokenCount":3,"id":"kept"})",
         R"({"accessToken":"***","clientSecret":"***","userPassword":"***","passwd":***,"sign":"***","Signature":"***","authCode":"***","tokenCount":***,"id":"kept"})"},
        {"upper case", R"({"MYTOKEN":"x","X-AUTH":"y"})", R"({"MYTOKEN":"***","X-AUTH":"***"})"},
        {"an object or array value", R"({"auth":{"a":"}","b":[2]},"keys":["s1"],"secrets":[1,[2]],"next":1})",
         R"({"auth":***,"keys":["s1"],"secrets":***,"next":1})"},
        {"json inside a json string", R"({"body":"{\"appSecret\":\"s\",\"n\":1}"})",
         R"({"body":"{\"appSecret\":\"***\",\"n\":1}"})"},
        {"query", "http://h/api/x?appSecret=x&Sign=y&page=2&user_passwd=z&xtoken=2",
         "http://h/api/x?appSecret=***&Sign=***&page=2&user_passwd=***&xtoken=***"},
        {"header lines", "Header:\n   X-Api-Token: abc\n   Accept: text\n   client-secret:s\n",
         "Header:\n   Accept: text\n"},
        {"command line headers", R"(curl -X GET "u" -H "X-Auth-Key: v1" -H 'Sign: v2' -H "Accept: a")",
         R"(curl -X GET "u" -H "X-Auth-Key: ***" -H 'Sign: ***' -H "Accept: a")"},
    };
    for (const auto& c : cases) EXPECT_EQ(LogScrubber::Scrub(c.in), c.out) << c.what;
}

// Guards against masking too much. The words count in names, not in values, free text or URL
// paths: page=token and /auth/login stay. "code" has to match as a whole name, so codes and code2
// stay too. The non-ASCII texts must come back with their bytes intact.
TEST(LogScrubber, LeavesEverythingElseAlone) {
    const std::string kept[] = {
        R"({"code":704,"message":"token expired","data":null})",  // a result code and a word in a message
        R"({"codes":"y","msg":"sign in","tip":"auth: none","list":["token"]})",  // words as values
        "GET -> http://h/api/auth/login?code2=1&page=token",
        "the token and the code were fine",
        "刷新Token",
        "中文日志 token",
        "",
    };
    for (const auto& text : kept) EXPECT_EQ(LogScrubber::Scrub(text), text);
}

// Log texts may be cut anywhere, so a value without its closing quote is masked up to the end of
// the text, and no quote is added. An empty query value gets the mask as well.
TEST(LogScrubber, HandlesUnterminatedValuesAndLargeTexts) {
    EXPECT_EQ(LogScrubber::Scrub(R"({"token":"abc)"), R"({"token":"***)");
    EXPECT_EQ(LogScrubber::Scrub("?token="), "?token=***");

    // A cloud-save sized body: every token goes, the rest stays byte for byte.
    std::string big, expected;
    // Entry 7, for example, goes in as {"lv":7,"token":"secret7"}, and is expected as
    // {"lv":7,"token":"***"},. The differing numbers would expose an entry that is lost, repeated
    // or moved.
    for (int i = 0; i < 20000; ++i) {
        big += R"({"lv":)" + std::to_string(i) + R"(,"token":"secret)" + std::to_string(i) + R"("},)";
        expected += R"({"lv":)" + std::to_string(i) + R"(,"token":"***"},)";
    }
    std::string out = LogScrubber::Scrub(big);
    EXPECT_EQ(out, expected);
    EXPECT_EQ(out.find("secret"), std::string::npos);
}

}  // namespace log_scrubber_test
