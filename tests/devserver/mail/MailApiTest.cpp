// The mail service in-process: its own envelope, the bearer token and "user_id" checks, one
// mailbox per account, the status words, validity times and notices for everyone.
#include "devserver/MailApi.h"

#include <gtest/gtest.h>

#include "devserver/TestScript.h"
#include "support/RouterFixture.h"

namespace mail_api_test {

using devserver::ApiReply;
using devserver::ApiRequest;
using nlohmann::ordered_json;
using MailCode = devserver::MailApi::Code;

namespace {

// Gives mails through a test route, then lists and updates them as two logged-in players, checking
// what each one sees. Give returns the new ids, List and Update send a player's own id with that
// player's token, and Envelope unpacks the service's reply and checks its shape on the way. The
// tests move the fixture's clock, now, to open and close a mail's valid time. The last test also
// reads the game server's ledger, since a claim books part of its reward there.
constexpr const char* kList = "mail/game/email/user/get";
constexpr const char* kUpdate = "mail/game/email/status/update";
// The braces follow nlohmann's rule: a list made up of pairs that start with a string becomes an
// object, and other lists become arrays. The extra pair of braces after "items" therefore makes an
// array of one object; without it "items" would be the object itself.
const ordered_json kReward = {
    {"description", "d"},
    {"items", {{{"extra", ""}, {"item", {{"code", "diamonds"}, {"extra", ""}}}, {"quantity", 50}}}},
    {"name", "gift"}};

}  // namespace

// Hides devserver::MailApi inside this namespace, so the service's constants are written with the
// devserver:: prefix or through the MailCode alias.
class MailApi : public testsupport::RouterFixture {
protected:
    using Player = testsupport::DevServerPlayer;

    void SetUp() override {
        RouterFixture::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function, so this stops the
        // logins from running on a half-built fixture.
        if (HasFatalFailure()) return;
        settings.testScript = &script;
        a = Login("openA");
        b = Login("openB");
    }

    // The mail envelope of a reply; it must be exactly {code, msg, res}.
    static ordered_json Envelope(const ApiReply& r) {
        // The check is not fatal, so a reply without a raw body returns null JSON and the caller's
        // own comparisons report the failure.
        EXPECT_TRUE(r.rawBody) << "the mail service answers its own envelope";
        if (!r.rawBody) return {};
        ordered_json e = ordered_json::parse(*r.rawBody);
        EXPECT_EQ(e.size(), 3u) << e.dump();
        EXPECT_TRUE(e.contains("code") && e.contains("msg") && e.contains("res")) << e.dump();
        // The code is carried twice, in the envelope and in the ApiReply around it, and the two
        // must agree.
        EXPECT_EQ(e["code"], r.code);
        return e;
    }

    ordered_json Call(const char* method, const char* path, ordered_json data, const std::string& auth) {
        return Envelope(router->Dispatch(ApiRequest{method, path, std::move(data), auth}));
    }
    ordered_json List(const Player& p) {
        return Call("GET", kList, {{"appid", "app"}, {"user_id", p.id}}, "Bearer " + p.token);
    }
    // A single id in braces, such as {ids[0]}, becomes a JSON array of one, which is the form the
    // service takes; a bare string is answered Malformed. The service knows the type words
    // "readed", "received" and "delete", and "read" is refused.
    ordered_json Update(const Player& p, ordered_json ids, const char* type) {
        return Call("POST", kUpdate, {{"appid", "app"}, {"user_id", p.id}, {"mail_ids", ids}, {"type", type}},
                    "Bearer " + p.token);
    }
    // Mails for one player, or notices for all without one; their ids.
    std::vector<std::string> Give(ordered_json mails, const std::string& playerId = "") {
        // The playerId key is left out altogether for a notice; its absence is what addresses the
        // mails to everyone. The route is called with no token, and it answers in the ordinary
        // data field instead of the mail envelope.
        ordered_json data = {{"mails", std::move(mails)}};
        if (!playerId.empty()) data["playerId"] = playerId;
        ApiReply r = router->Dispatch(ApiRequest{"POST", "test/mail/give", data, ""});
        EXPECT_EQ(r.code, devserver::Code::Success) << r.message;
        return r.data.value("ids", std::vector<std::string>{});
    }
    // Keeps the order of the list, so comparing with the ids from Give also checks that mails are
    // listed in the order they were given.
    static std::vector<std::string> Ids(const ordered_json& list) {
        std::vector<std::string> ids;
        for (const auto& m : list["res"]) ids.push_back(m["id"]);
        return ids;
    }

    // The settings hold a pointer to this object, so it is a member of the fixture and lives
    // through the whole test body.
    devserver::TestScript script;
    Player a, b;
};

TEST_F(MailApi, KeepsOneMailboxPerAccountThroughReadClaimAndDelete) {
    auto ids = Give({{{"title", "t1"}, {"content", "c1"}, {"reward", kReward}}, {{"title", "t2"}}}, a.id);
    ASSERT_EQ(ids.size(), 2u);

    ordered_json list = List(a);
    ASSERT_EQ(list["code"], 0);
    ASSERT_EQ(Ids(list), ids);
    const ordered_json& first = list["res"][0];
    EXPECT_EQ(first["title"], "t1");
    EXPECT_EQ(first["reward"], kReward);
    // The mail was given without dates, so it is valid from the moment of giving and lasts for the
    // default lifetime. The clock stands still between calls, which allows an exact comparison.
    EXPECT_EQ(first["effective_date"], now);
    EXPECT_EQ(first["expiration_date"], now + devserver::MailApi::kDefaultLifetime);
    EXPECT_EQ(first["readed"], 0);
    EXPECT_EQ(first["received"], 0);
    // A mail without an attachment still has the "reward" key, with null as its value.
    EXPECT_TRUE(list["res"][1]["reward"].is_null());
    EXPECT_TRUE(List(b)["res"].empty()) << "b sees none of a's mail";

    // b can neither read, claim nor delete a's mail: it is not in b's box.
    for (const char* type : {"readed", "received", "delete"})
        EXPECT_EQ(Update(b, {ids[0]}, type)["code"], MailCode::Invalid) << type;

    EXPECT_EQ(Update(a, {ids[0]}, "readed")["code"], 0);
    ordered_json claim = Update(a, {ids[0]}, "received");
    ASSERT_EQ(claim["code"], 0);
    ASSERT_EQ(claim["res"]["success"].size(), 1u);
    EXPECT_EQ(claim["res"]["success"][0]["id"], ids[0]);
    EXPECT_EQ(claim["res"]["success"][0]["pack"], kReward);
    // Claiming again is an error of its own when the mail is the only one asked for; in a claim of
    // several it goes to "ignore" instead.
    EXPECT_EQ(Update(a, {ids[0]}, "received")["code"], MailCode::AlreadyReceived);
    list = List(a);
    EXPECT_EQ(list["res"][0]["readed"], 1);
    EXPECT_EQ(list["res"][0]["received"], 1);
    // The first mail was both read and claimed, so this checks that an update touches the listed
    // ids and leaves the other mail alone.
    EXPECT_EQ(list["res"][1]["readed"], 0);

    // Deletes both mails in one call, although the second was never read.
    EXPECT_EQ(Update(a, ids, "delete")["code"], 0);
    EXPECT_TRUE(List(a)["res"].empty());
}

TEST_F(MailApi, RefusesCallersThatAreNotTheMailboxOwner) {
    struct Case {
        const char* what;
        const char* method;
        const char* path;
        ordered_json data;
        std::string auth;
        int code;
    };
    const ordered_json mine = {{"appid", "app"}, {"user_id", a.id}};
    // A well-formed update whose id exists in no box. It passes the token, owner and form checks,
    // so the Invalid expected for it comes from the mailbox lookup.
    const ordered_json update = {
        {"appid", "app"}, {"user_id", a.id}, {"mail_ids", {"x"}}, {"type", "readed"}};
    // Each row spoils one thing in a request. A bad token gives Unauthorized, a user_id that is
    // not the caller's gives Refused whether or not it exists, and a missing or wrong field gives
    // Malformed.
    const Case cases[] = {
        {"no token", "GET", kList, mine, "", MailCode::Unauthorized},
        {"the game server's scheme", "GET", kList, mine, "Game-" + a.token, MailCode::Unauthorized},
        {"forged token", "GET", kList, mine, "Bearer forged", MailCode::Unauthorized},
        {"another account's user_id",
         "GET",
         kList,
         {{"appid", "app"}, {"user_id", b.id}},
         "Bearer " + a.token,
         MailCode::Refused},
        {"unknown user_id",
         "GET",
         kList,
         {{"appid", "app"}, {"user_id", "nobody"}},
         "Bearer " + a.token,
         MailCode::Refused},
        {"no user_id", "GET", kList, {{"appid", "app"}}, "Bearer " + a.token, MailCode::Malformed},
        {"no appid", "GET", kList, {{"user_id", a.id}}, "Bearer " + a.token, MailCode::Malformed},
        {"another account's user_id on update",
         "POST",
         kUpdate,
         {{"appid", "app"}, {"user_id", b.id}, {"mail_ids", {"x"}}, {"type", "readed"}},
         "Bearer " + a.token,
         MailCode::Refused},
        {"unknown type",
         "POST",
         kUpdate,
         {{"appid", "app"}, {"user_id", a.id}, {"mail_ids", {"x"}}, {"type", "read"}},
         "Bearer " + a.token,
         MailCode::Malformed},
        {"ids not a list",
         "POST",
         kUpdate,
         {{"appid", "app"}, {"user_id", a.id}, {"mail_ids", "x"}, {"type", "readed"}},
         "Bearer " + a.token,
         MailCode::Malformed},
        {"no ids",
         "POST",
         kUpdate,
         {{"appid", "app"}, {"user_id", a.id}, {"mail_ids", ordered_json::array()}, {"type", "readed"}},
         "Bearer " + a.token,
         MailCode::Malformed},
        {"unknown mail", "POST", kUpdate, update, "Bearer " + a.token, MailCode::Invalid},
    };
    for (const Case& c : cases) {
        ordered_json e = Call(c.method, c.path, c.data, c.auth);
        EXPECT_EQ(e["code"], c.code) << c.what;
        // A refusal keeps the "res" key with null in it, as Envelope insists on all three keys.
        EXPECT_TRUE(e["res"].is_null()) << c.what;
    }
}

TEST_F(MailApi, ListsMailsOnlyInTheirValidTimeAndClaimsSeveralAtOnce) {
    auto ids = Give({{{"reward", kReward}},
                     {{"reward", kReward}, {"received", 1}},
                     {{"title", "no attachment"}},
                     {{"reward", kReward}, {"expiration_date", now + 10}},
                     {{"reward", kReward}, {"effective_date", now + 100}}},
                    a.id);
    ASSERT_EQ(ids.size(), 5u);
    // The fifth mail starts 100 s from now, so it is hidden, while the one already received stays
    // listed.
    EXPECT_EQ(Ids(List(a)), (std::vector<std::string>{ids[0], ids[1], ids[2], ids[3]}));

    // The expiry is exclusive: at exactly now + 10 the fourth mail is gone.
    now += 10;  // the fourth expires, the fifth is not yet valid
    EXPECT_EQ(Ids(List(a)), (std::vector<std::string>{ids[0], ids[1], ids[2]}));
    EXPECT_EQ(Update(a, {ids[3]}, "received")["code"], MailCode::Invalid);

    // One call sorts the ids into three groups. The first mail is paid, the second (already
    // received) and the third (nothing attached) are ignored, and the expired and the future one
    // fail. The call as a whole still answers 0.
    ordered_json all = Update(a, ids, "received");
    ASSERT_EQ(all["code"], 0);
    auto idsOf = [](const ordered_json& results) {
        std::vector<std::string> out;
        for (const auto& r : results) out.push_back(r["id"]);
        return out;
    };
    EXPECT_EQ(idsOf(all["res"]["success"]), (std::vector<std::string>{ids[0]}));
    EXPECT_EQ(idsOf(all["res"]["ignore"]), (std::vector<std::string>{ids[1], ids[2]}));
    EXPECT_EQ(idsOf(all["res"]["failure"]), (std::vector<std::string>{ids[3], ids[4]}));

    // The clock is now 110 s past the giving, so the fifth mail has started. Its failed claim
    // above did not remove it, and it takes its place after the others.
    now += 100;
    EXPECT_EQ(Ids(List(a)), (std::vector<std::string>{ids[0], ids[1], ids[2], ids[4]}));
}

TEST_F(MailApi, GivesEachAccountItsOwnCopyOfANotice) {
    auto ids = Give({{{"title", "maintenance"}, {"reward", kReward}}});
    ASSERT_EQ(ids.size(), 1u);
    EXPECT_EQ(Ids(List(a)), ids);
    // Claimed and then deleted by one account, so that the other account's list below would show
    // either change if the state were shared.
    EXPECT_EQ(Update(a, ids, "received")["code"], 0);
    EXPECT_EQ(Update(a, ids, "delete")["code"], 0);
    EXPECT_TRUE(List(a)["res"].empty()) << "a deleted notice does not come back";

    ordered_json seen = List(b);
    ASSERT_EQ(Ids(seen), ids);
    EXPECT_EQ(seen["res"][0]["received"], 0) << "b's copy keeps its own state";
    EXPECT_EQ(Update(b, ids, "received")["code"], 0);

    // A notice given later reaches accounts that have listed before.
    auto later = Give({{{"title", "event"}}});
    // Only the new notice is listed, so a later listing picks up new notices without bringing back
    // the deleted one.
    EXPECT_EQ(Ids(List(a)), later);
}

// The operator's mail arrives whole: its server-kept kinds are booked with the claim, past any
// grant label's cap, and a claim resent under its request id books nothing again.
TEST_F(MailApi, BooksAClaimsServerKeptKindsOnceUnderItsRequestId) {
    auto line = [](const char* code, std::int64_t quantity) {
        return ordered_json{{"extra", ""}, {"item", {{"code", code}, {"extra", ""}}}, {"quantity", quantity}};
    };
    const ordered_json pack = {
        {"description", ""},
        {"items", {line("diamonds", 300), line("giantPoints", 10), line("coins", 5), line("giant", 1)}},
        {"name", "gift"}};
    // Sized to land on the limit: 300 from the first pack plus 2147483347 here is 2147483647, the
    // largest signed 32-bit value.
    const ordered_json filling = {
        {"description", ""}, {"items", {line("diamonds", 2147483647 - 300)}}, {"name", "all"}};
    auto ids = Give({{{"reward", pack}}, {{"reward", filling}}, {{"reward", kReward}}}, a.id);
    ASSERT_EQ(ids.size(), 3u);
    // The request id goes in a header, so the same mail can be claimed again under the old id (a
    // resend) or a new one (a new claim) with the body unchanged.
    auto claim = [&](const std::string& id, const std::string& requestId) {
        ApiRequest request{"POST",
                           kUpdate,
                           {{"appid", "app"}, {"user_id", a.id}, {"mail_ids", {id}}, {"type", "received"}},
                           "Bearer " + a.token};
        request.headers.emplace_back(devserver::kRequestIdHeader, requestId);
        return router->Dispatch(request);
    };
    // Asks the server afresh on each call, so a balance is read after the claim before it. The
    // ledger's names differ from the mail's: "diamonds" is booked as "diamond" and "giantPoints"
    // as "greatPoint".
    auto ledger = [&] { return CallAs(a.token, "GET", "user/getUserInfoCountry").data; };

    ApiReply first = claim(ids[0], "claim-1");
    ordered_json body = Envelope(first);
    ASSERT_EQ(body["code"], 0);
    ASSERT_EQ(body["res"]["success"].size(), 1u);
    EXPECT_EQ(ledger()["diamond"], 300);
    EXPECT_EQ(ledger()["greatPoint"], 10);

    ApiReply again = claim(ids[0], "claim-1");
    ASSERT_TRUE(again.rawBody);
    // Compared as raw text. Had the claim been run again, the reply would be AlreadyReceived, as
    // it is for claim-2.
    EXPECT_EQ(*again.rawBody, *first.rawBody) << "the kept reply";
    EXPECT_EQ(Envelope(claim(ids[0], "claim-2"))["code"], MailCode::AlreadyReceived)
        << "a new id is a new claim";
    EXPECT_EQ(ledger()["diamond"], 300);
    EXPECT_EQ(ledger()["greatPoint"], 10);

    // The game server's request status knows the reply by its id, the service's envelope as data.
    ApiReply status = CallAs(a.token, "POST", "request/status", {{"requestId", "claim-1"}});
    ASSERT_EQ(status.code, devserver::Code::Success) << status.message;
    EXPECT_EQ(status.data["kept"], true);
    EXPECT_EQ(status.data["data"], body);

    // Past a balance's range the ledger refuses: that mail stays unclaimed and books nothing.
    ASSERT_EQ(Envelope(claim(ids[1], "claim-3"))["res"]["success"].size(), 1u);
    EXPECT_EQ(ledger()["diamond"], 2147483647);
    // Another 50 diamonds would make 2147483697, past the limit. The envelope still answers 0 and
    // the mail is reported under "failure", unlike a lone expired mail, which answers Invalid.
    ordered_json refused = Envelope(claim(ids[2], "claim-4"));
    ASSERT_EQ(refused["code"], 0);
    EXPECT_TRUE(refused["res"]["success"].empty());
    ASSERT_EQ(refused["res"]["failure"].size(), 1u);
    // Claimed mails stay in the list, so index 2 is still the third mail.
    EXPECT_EQ(List(a)["res"][2]["received"], 0);
    EXPECT_EQ(ledger()["diamond"], 2147483647);
}

}  // namespace mail_api_test
