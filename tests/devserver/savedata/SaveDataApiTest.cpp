// The cloud save and extra record paths in-process: per-account storage, the stamp, the
// escaping of pulled texts and the refusal of another account's ids.
#include "devserver/SaveDataApi.h"

#include <gtest/gtest.h>

#include "devserver/TestScript.h"
#include "support/RouterFixture.h"

namespace save_data_api_test {

using devserver::ApiReply;
using devserver::ApiRequest;
namespace Code = devserver::Code;
using nlohmann::ordered_json;

// Logs accounts in through the router fixture, posts JSON to the savedata routes and checks the
// reply codes and texts. Code 701 is the answer for an account with nothing stored, so a pull
// serves both to read a record back and to prove that a failed or refused upload left none. The
// save and the extra record have their own routes, and player/unbind drops both. The tests run in
// the order upload, then pull, because the pulled text is compared with what was sent.
class SaveDataApi : public testsupport::RouterFixture {
protected:
    // An empty token sends an empty authorization text instead of a bare "Game-", so the case
    // without a token tests a missing login and not a malformed one.
    ApiReply Call(const char* path, ordered_json data, const std::string& token) {
        return router->Dispatch(
            ApiRequest{"POST", path, std::move(data), token.empty() ? "" : "Game-" + token});
    }
    // Registers the open id and logs in: {playerId, token}.
    std::pair<std::string, std::string> Account(const std::string& openId) {
        testsupport::DevServerPlayer p = Login(openId);
        return {p.id, p.token};
    }
};

TEST_F(SaveDataApi, KeepsOneCloudSavePerAccountWithItsStampAndEscapesItOnceMore) {
    auto [a, tokenA] = Account("openA");
    auto [b, tokenB] = Account("openB");
    // Logging in alone creates no save, so the first pull finds nothing.
    EXPECT_EQ(Call("savedata/pull_v2", {{"userId", a}, {"updated", "-1"}}, tokenA).code, 701);

    // Two levels of quoting on purpose: parsing this text once gives PlayerData as
    // 0{"name":"a\"b"}, still holding an escaped quote. An escape lost or added on the way would
    // change the result.
    const std::string save = R"({"PlayerData":"0{\"name\":\"a\\\"b\"}"})";
    ApiReply up = Call("savedata/upload_v2", {{"userId", a}, {"level", "12"}, {"saveData", save}}, tokenA);
    ASSERT_EQ(up.code, Code::Success) << up.message;
    // The stamp is a string, and the pull below must give the same one, as the client sends it
    // back in "updated".
    EXPECT_EQ(up.data, "1700000000000");

    ApiReply pull = Call("savedata/pull_v2", {{"userId", a}, {"updated", "-1"}}, tokenA);
    ASSERT_EQ(pull.code, Code::Success);
    EXPECT_EQ(pull.data.value("updated", ""), "1700000000000");
    // The archive comes as the inside of a JSON string literal, without its outer quotes: {"
    // arrives as {\". Putting the quotes back and parsing once must give the uploaded text
    // exactly.
    std::string escaped = pull.data.value("gameArchiveStr", "");
    EXPECT_EQ(ordered_json::parse("\"" + escaped + "\"").get<std::string>(), save);

    // The stamp the client holds: nothing newer.
    pull = Call("savedata/pull_v2", {{"userId", a}, {"updated", "1700000000000"}}, tokenA);
    // The default "x" makes a missing field fail here; the field must be present and empty.
    EXPECT_EQ(pull.data.value("gameArchiveStr", "x"), "");
    // The other account has its own (none).
    EXPECT_EQ(Call("savedata/pull_v2", {{"userId", b}, {"updated", "-1"}}, tokenB).code, 701);
}

// The store commits before the reply is built: an upload whose commit fails answers the server
// error, and the cloud holds nothing of it.
TEST_F(SaveDataApi, AnUploadWhoseCommitFailsAnswersTheServerErrorAndStoresNothing) {
    // Queues one answer for the upload path only, so the first upload fails at its commit and the
    // second one meets an empty queue.
    devserver::TestScript script;
    settings.testScript = &script;
    auto [a, token] = Account("openA");
    std::string error;
    ASSERT_TRUE(script.Queue({{"path", "savedata/upload_v2"}, {"answers", {{{"failCommit", true}}}}}, error))
        << error;
    const std::string save = R"({"PlayerData":"0{}"})";
    ApiReply up = Call("savedata/upload_v2", {{"userId", a}, {"level", "1"}, {"saveData", save}}, token);
    EXPECT_EQ(up.code, Code::ServerError);
    EXPECT_EQ(up.message, "server error");
    EXPECT_TRUE(up.data.is_null()) << "no stamp for what was not stored";
    // The pull sees the store from the client's side: a save left behind by the failed commit
    // would answer Success.
    EXPECT_EQ(Call("savedata/pull_v2", {{"userId", a}, {"updated", "-1"}}, token).code, 701);

    // The store is whole again: the next upload is stored.
    ASSERT_EQ(Call("savedata/upload_v2", {{"userId", a}, {"level", "1"}, {"saveData", save}}, token).code,
              Code::Success);
    EXPECT_EQ(Call("savedata/pull_v2", {{"userId", a}, {"updated", "-1"}}, token).code, Code::Success);
    // The settings hold the address of a local, so it is cleared before the script is destroyed.
    settings.testScript = nullptr;
}

TEST_F(SaveDataApi, RefusesIdsOfAnotherAccountAndBadDocuments) {
    auto [a, tokenA] = Account("openA");
    auto [b, tokenB] = Account("openB");
    // One request that must fail and the code it must fail with; `what` names the row in the
    // failure message.
    struct Case {
        const char* what;
        const char* path;
        ordered_json data;
        std::string token;
        int code;
    };
    // The pull and upload rows send B's id with A's token, the extra rows A's id with B's token,
    // so both directions are covered. "[1" is an unclosed array, and an empty save is malformed
    // too: it does not clear the stored one.
    const Case cases[] = {
        {"pull of another account",
         "savedata/pull_v2",
         {{"userId", b}, {"updated", "-1"}},
         tokenA,
         Code::Refused},
        {"upload to another account",
         "savedata/upload_v2",
         {{"userId", b}, {"saveData", "{}"}},
         tokenA,
         Code::Refused},
        {"extra pull of another account", "savedata/extra/pull", {{"userId", a}}, tokenB, Code::Refused},
        {"extra upload to another account",
         "savedata/extra/upload",
         {{"userId", a}, {"saveExtraData", "{}"}},
         tokenB,
         Code::Refused},
        {"no userId", "savedata/pull_v2", ordered_json::object(), tokenA, Code::MalformedBody},
        {"no token", "savedata/pull_v2", {{"userId", a}}, "", Code::TokenExpired},
        {"a save that is no object",
         "savedata/upload_v2",
         {{"userId", a}, {"saveData", "[1"}},
         tokenA,
         Code::MalformedBody},
        {"an empty save",
         "savedata/upload_v2",
         {{"userId", a}, {"saveData", ""}},
         tokenA,
         Code::MalformedBody},
    };
    for (const Case& c : cases) EXPECT_EQ(Call(c.path, c.data, c.token).code, c.code) << c.what;
    // The refused upload named B, so B's own pull must still find nothing.
    EXPECT_EQ(Call("savedata/pull_v2", {{"userId", b}, {"updated", "-1"}}, tokenB).code, 701);
}

TEST_F(SaveDataApi, KeepsTheExtraRecordAndUnbindDropsBoth) {
    auto [a, token] = Account("openA");
    EXPECT_EQ(Call("savedata/extra/pull", {{"userId", a}}, token).code, 701);
    const std::string extra = R"({"NetExtraData":"0{\"k\":\"v\"}"})";
    ASSERT_EQ(Call("savedata/extra/upload", {{"userId", a}, {"saveExtraData", extra}}, token).code,
              Code::Success);
    // The extra pull sends no stamp, and its data is the escaped text itself, not an object with
    // fields as for the save.
    ApiReply pull = Call("savedata/extra/pull", {{"userId", a}}, token);
    ASSERT_EQ(pull.code, Code::Success);
    EXPECT_EQ(ordered_json::parse("\"" + pull.data.get<std::string>() + "\"").get<std::string>(), extra);
    // Stores a save as well, since without it the last pull would answer 701 whether or not unbind
    // dropped anything. The upload sends no level and is still accepted.
    ASSERT_EQ(Call("savedata/upload_v2", {{"userId", a}, {"saveData", "{}"}}, token).code, Code::Success);

    // The body names no account: unbind finds it by the token alone.
    ApiReply unbind = Call("player/unbind", ordered_json::object(), token);
    ASSERT_EQ(unbind.code, Code::Success);
    EXPECT_TRUE(unbind.data.value("unbindState", false));
    // The same token still gets through after the unbind: the answer is 701 for a missing record,
    // not TokenExpired.
    EXPECT_EQ(Call("savedata/extra/pull", {{"userId", a}}, token).code, 701);
    EXPECT_EQ(Call("savedata/pull_v2", {{"userId", a}, {"updated", "-1"}}, token).code, 701);
}

}  // namespace save_data_api_test
