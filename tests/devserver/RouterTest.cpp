// The gateway and game paths in-process, on a clock the test sets.
#include "devserver/Router.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "devserver/LedgerApi.h"
#include "devserver/TestScript.h"
#include "support/RouterFixture.h"

namespace router_test {

using devserver::ApiReply;
using devserver::ApiRequest;
namespace Code = devserver::Code;
using nlohmann::ordered_json;

class Router : public testsupport::RouterFixture {
protected:
    ApiReply Call(const char* method, const char* path, ordered_json data = ordered_json::object(),
                  const std::string& token = "") {
        return router->Dispatch(
            ApiRequest{method, path, std::move(data), token.empty() ? "" : "Game-" + token});
    }
    std::string Register(const std::string& openId) {
        ApiReply r = Call("GET", "player/playerRegister", {{"fbUserId", openId}});
        EXPECT_EQ(r.code, Code::Success) << r.message;
        return r.data.value("playerId", "");
    }
    ApiReply Login(ordered_json body) { return Call("POST", "player/playerLogin", std::move(body)); }
    int Stamp(const std::string& token) { return Call("GET", "game/getTimeStamp", {}, token).code; }

    // A token POST, with a request id unless it is empty.
    ApiReply Post(const char* path, ordered_json data, const std::string& token, const std::string& id) {
        ApiRequest request{"POST", path, std::move(data), "Game-" + token};
        if (!id.empty()) request.headers.emplace_back("x-request-id", id);
        return router->Dispatch(request);
    }
    // A spend of diamonds under a label of the client's.
    ApiReply Spend(const std::string& token, int diamonds, const std::string& id) {
        ordered_json body = {{"modifyMap", {{{"type", 1}, {"num", diamonds}, {"mode", 2}}}},
                             {"getType", "测试"}};
        return Post("user/updateUserInfoCountry", body, token, id);
    }
    // A player allowed debug grants, holding 100 diamonds.
    std::string Player(const std::string& openId) {
        settings.cheatAllow.push_back(openId);
        std::string token = RouterFixture::Login(openId).token;
        ordered_json grant = {{"modifyMap", {{{"type", 1}, {"num", 100}, {"mode", 1}}}}};
        EXPECT_EQ(Post("user/updateUserInfoCountry", grant, token, "").code, Code::Success);
        return token;
    }
    int Diamonds(const std::string& token) {
        return Call("GET", "user/getUserInfoCountry", {}, token).data.value("diamond", -1);
    }
};

TEST_F(Router, RegistrationFindsOrCreatesTheAccountOfAnOpenId) {
    std::string a = Register("openA");
    EXPECT_EQ(Register("openA"), a);
    EXPECT_NE(Register("openB"), a);
    ApiReply r = Call("GET", "player/playerRegister", {{"fbUserId", "openA"}});
    EXPECT_EQ(r.data["dnsServer"], "http://127.0.0.1:9/");
    EXPECT_EQ(r.data["token"], "") << "registration hands out no token";

    EXPECT_EQ(Call("GET", "player/playerRegister").code, Code::MalformedBody);
    EXPECT_EQ(Call("GET", "player/playerRegister", {{"fbUserId", ""}}).code, Code::MalformedBody);
    // A player id is not a platform id.
    EXPECT_EQ(Call("GET", "player/playerRegister", {{"fbUserId", a}}).code, Code::Refused);
}

TEST_F(Router, LoginByPlayerIdNeedsTheOpenIdOfThatAccount) {
    std::string a = Register("openA"), b = Register("openB");
    struct Case {
        const char* what;
        ordered_json body;
        int code;
        std::string account;
    };
    const Case cases[] = {
        {"its own open id", {{"playerId", a}, {"fbUserId", "openA"}}, Code::Success, a},
        {"another account's open id", {{"playerId", a}, {"fbUserId", "openB"}}, Code::Refused, ""},
        {"an unknown open id", {{"playerId", a}, {"fbUserId", "openX"}}, Code::Refused, ""},
        {"no open id", {{"playerId", a}}, Code::MalformedBody, ""},
        {"an unknown player", {{"playerId", "999"}, {"fbUserId", "openA"}}, Code::Refused, ""},
        {"the player id as open id", {{"playerId", a}, {"fbUserId", a}}, Code::Refused, ""},
        {"only a player id as open id", {{"fbUserId", b}}, Code::Refused, ""},
        {"a number for a text", {{"playerId", 10000001}, {"fbUserId", "openA"}}, Code::MalformedBody, ""},
        {"only a known open id", {{"fbUserId", "openB"}}, Code::Success, b},
    };
    for (const auto& c : cases) {
        ApiReply r = Login(c.body);
        EXPECT_EQ(r.code, c.code) << c.what << ": " << r.message;
        if (c.code != Code::Success) {
            EXPECT_TRUE(r.data.is_null()) << c.what;
            continue;
        }
        EXPECT_EQ(r.data["playerId"], c.account) << c.what;
        EXPECT_EQ(Stamp(r.data["token"]), Code::Success) << c.what;
    }
    // A login with only a new open id creates its account, which registration then finds.
    ApiReply fresh = Login({{"fbUserId", "openC"}});
    ASSERT_EQ(fresh.code, Code::Success);
    EXPECT_EQ(Register("openC"), fresh.data["playerId"]);
}

TEST_F(Router, GamePathsNeedAValidUnexpiredAccessToken) {
    std::string a = Register("openA");
    ApiReply login = Login({{"playerId", a}, {"fbUserId", "openA"}});
    std::string token = login.data["token"], refresh = login.data["refresh_token"];
    ASSERT_EQ(Stamp(token), Code::Success);
    ApiReply stamp = Call("GET", "game/getTimeStamp", {}, token);
    EXPECT_EQ(stamp.data["timeStamp"], now);

    for (const std::string& bad : {std::string(), std::string("nope"), refresh, token + "0"})
        EXPECT_EQ(Stamp(bad), Code::TokenExpired) << bad;
    EXPECT_EQ(router->Dispatch({"GET", "game/getTimeStamp", {}, "Bearer " + token}).code, Code::TokenExpired);
    EXPECT_EQ(router->Dispatch({"GET", "game/getTimeStamp", {}, token}).code, Code::TokenExpired);

    now += settings.accessTtl - 1;
    EXPECT_EQ(Stamp(token), Code::Success);
    now += 1;
    EXPECT_EQ(Stamp(token), Code::TokenExpired);
}

TEST_F(Router, RefreshRetiresTheOldPair) {
    std::string a = Register("openA"), b = Register("openB");
    ApiReply first = Login({{"playerId", a}, {"fbUserId", "openA"}});
    std::string token = first.data["token"], refresh = first.data["refresh_token"];

    ApiReply again =
        Login({{"playerId", a}, {"fbUserId", "openA"}, {"token", token}, {"refreshToken", refresh}});
    ASSERT_EQ(again.code, Code::Success);
    EXPECT_NE(again.data["token"], token);
    EXPECT_EQ(Stamp(token), Code::TokenExpired);
    EXPECT_EQ(Stamp(again.data["token"]), Code::Success);

    // Someone else's refresh token is refused; a stale one is no obstacle to the open id.
    std::string bRefresh = Login({{"playerId", b}, {"fbUserId", "openB"}}).data["refresh_token"];
    EXPECT_EQ(Login({{"playerId", a}, {"fbUserId", "openA"}, {"refreshToken", bRefresh}}).code,
              Code::Refused);
    EXPECT_EQ(Login({{"playerId", a}, {"fbUserId", "openA"}, {"refreshToken", refresh}}).code, Code::Success);
}

TEST_F(Router, BindingMakesAPlatformIdAnIdOfTheCallersAccount) {
    std::string a = Register("openA"), b = Register("openB");
    std::string tokenA = Login({{"playerId", a}, {"fbUserId", "openA"}}).data["token"];
    std::string tokenB = Login({{"playerId", b}, {"fbUserId", "openB"}}).data["token"];

    EXPECT_EQ(Call("POST", "player/playerBind", {{"fbUserId", "tap1"}, {"playerId", a}}).code,
              Code::TokenExpired);
    EXPECT_EQ(Call("POST", "player/playerBind", {{"fbUserId", "tap1"}, {"playerId", a}}, tokenB).code,
              Code::Refused);
    ASSERT_EQ(Call("POST", "player/playerBind", {{"fbUserId", "tap1"}, {"playerId", a}}, tokenA).code,
              Code::Success);
    EXPECT_EQ(Call("POST", "player/playerBind", {{"fbUserId", "tap1"}, {"playerId", a}}, tokenA).code,
              Code::Success);
    EXPECT_EQ(Call("POST", "player/playerBind", {{"fbUserId", "tap1"}, {"playerId", b}}, tokenB).code,
              Code::Refused);
    EXPECT_EQ(Call("POST", "player/playerBind", {{"fbUserId", "openB"}, {"playerId", a}}, tokenA).code,
              Code::Refused);
    EXPECT_EQ(Call("POST", "player/playerBind", {{"fbUserId", b}, {"playerId", a}}, tokenA).code,
              Code::Refused);
    EXPECT_EQ(Call("POST", "player/playerBind", {{"playerId", a}}, tokenA).code, Code::MalformedBody);

    // The bound id names the account (the client then sends it as "playerId") and proves it.
    EXPECT_EQ(Login({{"playerId", "tap1"}, {"fbUserId", "openA"}}).data["playerId"], a);
    EXPECT_EQ(Login({{"playerId", a}, {"fbUserId", "tap1"}}).data["playerId"], a);
    EXPECT_EQ(Login({{"playerId", "tap1"}, {"fbUserId", "openB"}}).code, Code::Refused);
    EXPECT_EQ(Register("tap1"), a);
}

TEST_F(Router, AnswersUnknownPathsAndMethodsWithFailureEnvelopes) {
    ApiReply unknown = Call("GET", "no/such/path");
    EXPECT_EQ(unknown.code, Code::UnknownPath);
    EXPECT_EQ(Call("POST", "game/getTimeStamp").code, Code::WrongMethod);
    EXPECT_EQ(Call("GET", "player/playerLogin").code, Code::WrongMethod);
    EXPECT_EQ(Call("GET", "").code, Code::UnknownPath);
    ordered_json envelope = unknown.Envelope();
    EXPECT_EQ(envelope.dump(), R"({"code":404,"message":"unknown path","data":null})");
}

TEST_F(Router, EveryRouteNamesAHandlerAndAppearsOnce) {
    std::set<std::pair<std::string, std::string>> seen;
    for (const auto& r : devserver::ApiRoutes()) {
        EXPECT_NE(r.handler, nullptr) << r.path;
        EXPECT_TRUE(seen.emplace(r.method, r.path).second) << r.method << " " << r.path;
        EXPECT_FALSE(std::string(r.path).starts_with("/")) << r.path;
    }
}

TEST_F(Router, AChangeSentTwiceWithOneIdAppliesOnceAndAnswersAlike) {
    std::string a = Player("openA"), b = Player("openB");
    ApiReply first = Spend(a, 30, "id-1");
    ASSERT_EQ(first.code, Code::Success) << first.message;
    ApiReply again = Spend(a, 30, "id-1");
    EXPECT_EQ(again.Envelope(), first.Envelope());
    EXPECT_EQ(Diamonds(a), 70);

    // The id is the caller's own: another account's change under the same id is its own.
    ASSERT_EQ(Spend(b, 30, "id-1").code, Code::Success);
    EXPECT_EQ(Diamonds(b), 70);
    EXPECT_EQ(Diamonds(a), 70);

    // Without the header every copy applies, as before; a fresh id is a fresh change.
    Spend(a, 10, "");
    Spend(a, 10, "");
    ASSERT_EQ(Spend(a, 10, "id-2").code, Code::Success);
    EXPECT_EQ(Diamonds(a), 40);

    // A refusal is the answer of its id too: the repeat finds it, even once the balance would do.
    ApiReply refused = Spend(a, 50, "id-3");
    EXPECT_EQ(refused.code, devserver::LedgerApi::NotEnough);
    ordered_json grant = {{"modifyMap", {{{"type", 1}, {"num", 100}, {"mode", 1}}}}};
    ASSERT_EQ(Post("user/updateUserInfoCountry", grant, a, "").code, Code::Success);
    EXPECT_EQ(Spend(a, 50, "id-3").Envelope(), refused.Envelope());
    EXPECT_EQ(Diamonds(a), 140);

    // Kept for 60 days: a repeat a second short of it is still answered from the store.
    now += devserver::kRequestIdKeptSeconds - 1;
    a = RouterFixture::Login("openA").token;
    EXPECT_EQ(Spend(a, 30, "id-1").Envelope(), first.Envelope());
    EXPECT_EQ(Diamonds(a), 140);
}

TEST_F(Router, OneIdWithAnotherRequestAnswers409AndChangesNothing) {
    std::string a = Player("openA");
    ASSERT_EQ(Spend(a, 30, "id-1").code, Code::Success);
    struct Case {
        const char* what;
        const char* path;
        ordered_json body;
    };
    const Case cases[] = {
        {"another amount",
         "user/updateUserInfoCountry",
         {{"modifyMap", {{{"type", 1}, {"num", 20}, {"mode", 2}}}}, {"getType", "测试"}}},
        {"another path", "SuperCard/ConvertGiantPoint", {{"count", 5}}},
    };
    for (const auto& c : cases) {
        ApiReply r = Post(c.path, c.body, a, "id-1");
        EXPECT_EQ(r.code, Code::RequestIdReused) << c.what;
        EXPECT_EQ(r.code, 409) << c.what;
    }
    ordered_json info = Call("GET", "user/getUserInfoCountry", {}, a).data;
    EXPECT_EQ(info["diamond"], 70);
    EXPECT_EQ(info["greatPoint"], 0);
    // The first request is still the one the id answers.
    EXPECT_EQ(Spend(a, 30, "id-1").code, Code::Success);
    EXPECT_EQ(Diamonds(a), 70);
}

// A change that was never made keeps no reply: its resend under the same id makes it.
TEST_F(Router, AFailedCommitOrAnExpiredTokenKeepsNoReplyForTheId) {
    std::string a = Player("openA");
    devserver::TestScript script;
    settings.testScript = &script;
    std::string error;
    ASSERT_TRUE(
        script.Queue({{"path", "user/updateUserInfoCountry"}, {"answers", {{{"failCommit", true}}}}}, error))
        << error;
    EXPECT_EQ(Spend(a, 30, "id-1").code, Code::ServerError);
    EXPECT_EQ(Diamonds(a), 100);
    EXPECT_EQ(Spend(a, 30, "id-1").code, Code::Success);
    EXPECT_EQ(Diamonds(a), 70);
    settings.testScript = nullptr;

    // Token expired: refused before the change; the resend after the login applies it once.
    now += settings.accessTtl;
    EXPECT_EQ(Spend(a, 30, "id-2").code, Code::TokenExpired);
    a = RouterFixture::Login("openA").token;
    EXPECT_EQ(Spend(a, 30, "id-2").code, Code::Success);
    EXPECT_EQ(Spend(a, 30, "id-2").code, Code::Success);
    EXPECT_EQ(Diamonds(a), 40);
}

// Replies are kept 60 days whatever their number; an applied id is remembered 400 days past
// them, so the status question tells "applied, reply gone" from "never seen", and a repeat of
// that id changes nothing. The status question keeps no reply of its own.
TEST_F(Router, RepliesAreKeptSixtyDaysByAgeAndAppliedIdsFourHundred) {
    settings.accessTtl = 500LL * 24 * 3600;
    std::string a = Player("openA"), b = Player("openB");
    ASSERT_EQ(Spend(a, 1, "first").code, Code::Success);
    ASSERT_EQ(Spend(b, 1, "theirs").code, Code::Success);
    ASSERT_EQ(Spend(a, 1000, "refused").code, devserver::LedgerApi::NotEnough);
    auto status = [&](const std::string& token, const std::string& id) {
        return Post("request/status", {{"requestId", id}}, token, "status-" + id).data;
    };
    ordered_json asked = status(a, "first");
    EXPECT_EQ(asked["kept"], true);
    EXPECT_EQ(asked["code"], Code::Success);
    EXPECT_EQ(asked["now"], now);
    EXPECT_EQ(status(a, "theirs"), ordered_json({{"kept", false}, {"applied", false}, {"now", now}}))
        << "another account's id";
    // An id that was only asked about answers nothing kept: the question kept no reply.
    EXPECT_EQ(status(a, "status-first")["kept"], false);

    // No count bound: 2,001 later changes leave the first reply where it was.
    for (int i = 0; i <= 2000; ++i) ASSERT_EQ(Spend(a, 0, "more-" + std::to_string(i)).code, Code::Success);
    EXPECT_EQ(status(a, "first")["kept"], true);
    EXPECT_EQ(Spend(a, 1, "first").code, Code::Success);
    EXPECT_EQ(Diamonds(a), 99);

    struct Horizon {
        long long at;  ///< seconds since the changes
        bool replyKept, applied;
    };
    const long long day = 24 * 3600;
    const long long start = now;
    for (const Horizon h : {Horizon{60 * day - 1, true, true}, Horizon{60 * day, true, true},
                            Horizon{60 * day + 1, false, true}, Horizon{400 * day, false, true},
                            Horizon{400 * day + 1, false, false}}) {
        SCOPED_TRACE(h.at);
        now = start + h.at;  // asked before any keep prunes: the age alone decides
        ordered_json first = status(a, "first");
        EXPECT_EQ(first["kept"], h.replyKept);
        ordered_json refused = status(a, "refused");
        EXPECT_EQ(refused["kept"], h.replyKept) << "a refusal is kept as long as a success";
        if (h.replyKept) {
            EXPECT_EQ(refused["code"], devserver::LedgerApi::NotEnough);
        } else {
            EXPECT_EQ(first["applied"], h.applied);
            EXPECT_EQ(refused["applied"], false) << "a refusal applied nothing";
        }
    }

    // A repeat once the reply is gone changes nothing; past the applied ids' days it is new.
    now = start + 61 * day;
    ASSERT_EQ(Spend(b, 1, "later").code, Code::Success);  // a keep forgets what is past the days
    EXPECT_EQ(Spend(a, 1, "first").code, Code::ReplyGone);
    EXPECT_EQ(Spend(b, 1, "theirs").code, Code::ReplyGone);
    EXPECT_EQ(Diamonds(a), 99);
    EXPECT_EQ(Diamonds(b), 98);
    now = start + 401 * day;
    EXPECT_EQ(Spend(b, 1, "theirs").code, Code::Success);
    EXPECT_EQ(Diamonds(b), 97) << "forgotten: the id makes a change again";
}

// A read sent as POST is answered afresh: a repeat of its id sees what changed since.
TEST_F(Router, AReadSentAsPostKeepsNoReply) {
    std::string a = Player("openA");
    const std::string userId = RouterFixture::Login("openA").id;
    a = RouterFixture::Login("openA").token;
    ApiReply none = Post("savedata/extra/pull", {{"userId", userId}}, a, "pull-1");
    EXPECT_EQ(none.code, 701);
    ASSERT_EQ(
        Post("savedata/extra/upload", {{"userId", userId}, {"saveExtraData", "{\"a\":1}"}}, a, "up-1").code,
        Code::Success);
    EXPECT_EQ(Post("savedata/extra/pull", {{"userId", userId}}, a, "pull-1").code, Code::Success);
}

// `depth` arrays inside each other, built without recursion.
ordered_json Nested(std::size_t depth) {
    ordered_json value = ordered_json::array();
    for (std::size_t i = 1; i < depth; ++i) {
        ordered_json outer = ordered_json::array();
        outer.push_back(std::move(value));
        value = std::move(outer);
    }
    return value;
}

TEST_F(Router, ABodyDeeperThanTheLimitIsRefusedBeforeAnyRouteRuns) {
    const std::string a = Player("openA");
    const std::size_t limit = devserver::kMaxJsonDepth;
    EXPECT_EQ(Post("player/rename", {{"name", "深"}, {"pad", Nested(limit - 1)}}, a, "deep-1").code,
              Code::Success)
        << "the body and its arrays, " << limit << " deep";
    EXPECT_EQ(Post("player/rename", {{"name", "深二"}, {"pad", Nested(limit)}}, a, "deep-2").code,
              Code::MalformedBody);
    EXPECT_EQ(Post("player/rename", {{"name", "深二"}}, a, "deep-2").code, Code::Success)
        << "the refusal kept no reply under its id";
    // Refused before the token is looked at, or the path.
    EXPECT_EQ(Call("POST", "game/getTimeStamp", {{"pad", Nested(limit)}}).code, Code::MalformedBody);
    EXPECT_EQ(Call("POST", "no/such/path", {{"pad", Nested(limit)}}).code, Code::MalformedBody);
    // Measured without recursion, however deep.
    EXPECT_FALSE(devserver::WithinDepth(Nested(100'000)))
        << "past where a recursive walk overflows the stack";
    EXPECT_TRUE(devserver::WithinDepth(Nested(limit)));
    EXPECT_TRUE(devserver::WithinDepth(ordered_json(5))) << "a scalar holds no container";
}

// Every row of every table of the store's file, as one text.
std::string StoreRows(const std::filesystem::path& dir) {
    sqlite3* db = nullptr;
    std::string rows;
    if (sqlite3_open_v2((dir / "devserver.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) !=
        SQLITE_OK) {
        sqlite3_close(db);
        return "cannot open";
    }
    auto each = [&](const std::string& sql, auto&& row) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr);
        while (s && sqlite3_step(s) == SQLITE_ROW) row(s);
        sqlite3_finalize(s);
    };
    std::vector<std::string> tables;
    each("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", [&](sqlite3_stmt* s) {
        tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    });
    for (const std::string& table : tables) {
        rows += "[" + table + "]\n";
        each("SELECT * FROM \"" + table + "\" ORDER BY 1, 2", [&](sqlite3_stmt* s) {
            for (int c = 0; c < sqlite3_column_count(s); ++c) {
                const unsigned char* text = sqlite3_column_text(s, c);
                rows += text ? reinterpret_cast<const char*>(text) : "NULL";
                rows += '|';
            }
            rows += '\n';
        });
    }
    sqlite3_close(db);
    return rows;
}

// A top-up tier credits its rows one by one: when a later row is refused, the earlier row's
// booking and every other write of the request are undone with it.
TEST_F(Router, ARefusalRollsBackEveryWriteOfItsHandler) {
    const std::string a = Player("openA");
    const std::string id = RouterFixture::Login("openA").id;
    {
        auto db = store->Begin();
        db.PutData(id, "purchase", R"({"topUpExp":60})");  // what one verified order raises
        db.Commit();
    }
    // Tier 1 books 100 diamonds, then 20 giant points: past the range, they are refused.
    ordered_json giant = {{"modifyMap",
                           {{{"type", devserver::EntryType::GiantPoint},
                             {"num", devserver::LedgerApi::MaxBalance - 10},
                             {"mode", 1}}}}};
    ASSERT_EQ(Post("user/updateUserInfoCountry", giant, a, "").code, Code::Success);
    ASSERT_EQ(Diamonds(a), 100);
    const std::string before = StoreRows(dir.path());
    ApiReply refused = Post("accumulat/recevieAccAward", {{"awardId", 1}}, a, "");
    EXPECT_EQ(refused.code, Code::Refused) << refused.message;
    EXPECT_EQ(StoreRows(dir.path()), before) << "nothing of the refused request is kept";
    EXPECT_EQ(Diamonds(a), 100);

    // With room for the points the same tier books both rows and the claim.
    giant["modifyMap"][0]["mode"] = 2;
    giant["modifyMap"][0]["num"] = 100;
    ASSERT_EQ(Post("user/updateUserInfoCountry", giant, a, "").code, Code::Success);
    EXPECT_EQ(Post("accumulat/recevieAccAward", {{"awardId", 1}}, a, "").code, Code::Success);
    EXPECT_EQ(Diamonds(a), 200);
}

TEST(Store, KeepsTokensOnlyAsDigestsAndDataPerAccount) {
    testsupport::TempDir dir;
    std::string error, token;
    {
        auto store = devserver::Store::Open(dir.path(), error);
        ASSERT_TRUE(store) << error;
        auto db = store->Begin();
        std::string a = db.CreateAccount("openA"), b = db.CreateAccount("openB");
        token = db.IssueTokens(a, 100, 10, 20).token;
        db.PutData(a, "save", "mine");
        EXPECT_EQ(db.GetData(a, "save"), "mine");
        EXPECT_EQ(db.GetData(b, "save"), std::nullopt);
        EXPECT_EQ(db.AccountOfToken(token, false, 109), a);
        EXPECT_EQ(db.AccountOfToken(token, false, 110), std::nullopt);
        EXPECT_EQ(db.AccountOfToken(token, true, 100), std::nullopt);
        db.Commit();
    }
    // What a session committed is there after a reopen; the raw token is nowhere on disk.
    auto store = devserver::Store::Open(dir.path(), error);
    ASSERT_TRUE(store) << error;
    EXPECT_TRUE(store->Begin().FindId("openA"));
    std::string bytes;
    for (const auto& f : std::filesystem::directory_iterator(dir.path())) {
        std::ifstream in(f.path(), std::ios::binary);
        bytes.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    EXPECT_NE(bytes.find("openA"), std::string::npos);
    EXPECT_EQ(bytes.find(token), std::string::npos);
}

TEST(Store, KeepsOnlyWhatASessionCommitted) {
    testsupport::TempDir dir;
    std::string error;
    auto store = devserver::Store::Open(dir.path(), error);
    ASSERT_TRUE(store) << error;
    { store->Begin().CreateAccount("openA"); }  // ended without a commit
    EXPECT_FALSE(store->Begin().FindId("openA"));
    {
        auto db = store->Begin();
        db.CreateAccount("openB");
        db.FailCommit();
        EXPECT_THROW(db.Commit(), std::runtime_error);
    }
    EXPECT_FALSE(store->Begin().FindId("openB")) << "a failed commit keeps nothing";
    {
        auto db = store->Begin();
        db.CreateAccount("openC");
        db.Commit();
    }
    EXPECT_TRUE(store->Begin().FindId("openC"));
}

TEST(Store, RollsBackASessionLeftByAnException) {
    testsupport::TempDir dir;
    std::string error;
    auto store = devserver::Store::Open(dir.path(), error);
    ASSERT_TRUE(store);
    try {
        auto db = store->Begin();
        db.CreateAccount("openA");
        throw std::runtime_error("handler failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(store->Begin().FindId("openA"));
}

}  // namespace router_test
