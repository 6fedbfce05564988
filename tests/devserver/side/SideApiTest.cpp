// The maker's side services in-process: their own envelope, the bearer token, ids that must be
// the caller's, and what each account keeps.
#include "devserver/SideApi.h"

#include <gtest/gtest.h>

#include "engine/net/Crypto.h"
#include "support/RouterFixture.h"

namespace side_api_test {

using devserver::ApiReply;
using devserver::ApiRequest;
using nlohmann::ordered_json;
using SideCode = devserver::SideApi::Code;

// Posts to the side services through the router and checks their envelope, who may act for which
// id, and what is kept. Two accounts, A and B, are logged in before each test, so that one can try
// to act for the other. Replies are read through Call, which checks the envelope's shape on the
// way, while Kept reads the lists straight from the store. Open ids here have the form
// "hostA_clientid"; the feed, job and club routes also take the raw "hostA", but the share
// relation does not take it for the invitee.
constexpr const char* kFeed = "side/game/user/readyScenario/send";
constexpr const char* kJobs = "side/addJob/";
constexpr const char* kClub = "side/rank/api/encryptedData";
constexpr const char* kRelation = "side/game/share/relation";
constexpr const char* kAmount = "side/game/share/amount";

class SideApi : public testsupport::RouterFixture {
protected:
    using Player = testsupport::DevServerPlayer;

    // A fatal failure in the base SetUp only returns from that function, so it is checked here
    // before the logins use the router.
    void SetUp() override {
        RouterFixture::SetUp();
        if (HasFatalFailure()) return;
        a = Login("hostA_clientid");
        b = Login("hostB_clientid");
    }
    // Takes the whole authorization text, not just a token, so that a test can send the wrong
    // scheme or none.
    ordered_json Call(const char* path, ordered_json data, const std::string& auth) {
        ApiReply r = router->Dispatch(ApiRequest{"POST", path, std::move(data), auth});
        EXPECT_TRUE(r.rawBody) << "the side services answer their own envelope";
        // The EXPECT above does not stop the function, so this keeps an empty rawBody from being
        // dereferenced. The null result then fails the caller's check of "code".
        if (!r.rawBody) return {};
        ordered_json e = ordered_json::parse(*r.rawBody);
        std::vector<std::string> keys;
        for (auto it = e.begin(); it != e.end(); ++it) keys.push_back(it.key());
        // ordered_json keeps the order of the text, so this compares the first three keys in
        // order. The resize cuts further keys, such as "total", and pads a shorter envelope with
        // empty strings, which then fails the comparison.
        keys.resize(3);
        EXPECT_EQ(keys, (std::vector<std::string>{"code", "msg", "data"})) << e.dump();
        return e;
    }
    static ordered_json Scenario(const std::string& openid) {
        return {{"appid", "tindelhostappqzrxw"}, {"openid", openid},    {"scene", 5},
                {"content_ids", {"t1"}},         {"extra", R"(["1"])"}, {"timestamp", 1709600000}};
    }
    // A single job; the route takes an array of them, so callers wrap it, and the bare object
    // serves as a malformed body.
    static ordered_json Job(const std::string& touser) {
        return {{"appid", "tindelhostappqzrxw"},
                {"touser", touser},
                {"template_id", "tmpl_a"},
                {"date", "2024-03-06 00:00:00"},
                {"data", {{"thing1", {{"value", "v"}}}}}};
    }
    // A record that was never written reads as an empty array, so size() and empty() work either
    // way.
    ordered_json Kept(const Player& p, const char* name) {
        auto db = store->Begin();
        auto text = db.GetData(p.id, name);
        return text ? ordered_json::parse(*text) : ordered_json::array();
    }

    // The invitee is the one who reports, so the caller's token must belong to `invitee`, not to
    // `sharer`.
    static ordered_json Relation(const std::string& invitee, const std::string& sharer) {
        return {{"appid", "tindelhostappqzrxw"},
                {"invitee_id", invitee},
                {"sharer_id", sharer},
                {"platform", "wexin"},
                {"data", ""}};
    }
    // The id asked for and the caller are separate, so that a test can ask for another account's
    // count.
    ordered_json Amount(const std::string& userId, const Player& caller) {
        return Call(kAmount, {{"appid", "tindelhostappqzrxw"}, {"user_id", userId}, {"platform", "wexin"}},
                    "Bearer " + caller.token);
    }

    Player a, b;
};

TEST_F(SideApi, KeepsWhatACallerSendsUnderItsOwnAccount) {
    // The raw host id (before the client id the game appends) and the full open id both name A.
    EXPECT_EQ(Call(kFeed, Scenario("hostA"), "Bearer " + a.token)["code"], SideCode::Success);
    EXPECT_EQ(Call(kFeed, Scenario("hostA_clientid"), "Bearer " + a.token)["code"], SideCode::Success);
    EXPECT_EQ(Call(kJobs, ordered_json::array({Job("hostA")}), "Bearer " + a.token)["code"],
              SideCode::Success);
    // Both forms of the id landed in one list, that of A's player id.
    EXPECT_EQ(Kept(a, devserver::SideApi::kFeedScenarios).size(), 2u);
    // The scenario is kept as it was sent: its openid is still the raw "hostA", and the first one
    // sent comes first.
    EXPECT_EQ(Kept(a, devserver::SideApi::kFeedScenarios)[0], Scenario("hostA"));
    EXPECT_EQ(Kept(a, devserver::SideApi::kSubscribeJobs).size(), 1u);
    EXPECT_TRUE(Kept(b, devserver::SideApi::kFeedScenarios).empty());
    EXPECT_TRUE(Kept(b, devserver::SideApi::kSubscribeJobs).empty());
}

// An account keeps at most kMaxKept scenarios and jobs: the newest, so the store stays bounded.
TEST_F(SideApi, KeptListsAreCappedPerAccount) {
    constexpr size_t kMax = devserver::SideApi::kMaxKept;
    // The loops below are written for a cap of 100, so another value stops the test here instead
    // of failing it further on.
    ASSERT_EQ(kMax, 100u);
    const std::string auth = "Bearer " + a.token;
    // Timestamps 0 to 100 make 101 sends, one over the cap: 0 drops out, and 1 to 100 stay in
    // order.
    for (int i = 0; i < 101; ++i) {
        ordered_json scenario = Scenario("hostA");
        scenario["timestamp"] = i;
        ASSERT_EQ(Call(kFeed, scenario, auth)["code"], SideCode::Success) << i;
    }
    ordered_json feed = Kept(a, devserver::SideApi::kFeedScenarios);
    ASSERT_EQ(feed.size(), 100u);
    EXPECT_EQ(feed.front()["timestamp"], 1) << "the oldest went";
    EXPECT_EQ(feed.back()["timestamp"], 100);

    ordered_json jobs = ordered_json::array();
    // Scenarios come one at a time and push out the oldest, but a single request of 101 jobs is
    // refused whole, with nothing stored from it.
    for (int i = 0; i < 101; ++i) jobs.push_back(Job("hostA"));
    EXPECT_EQ(Call(kJobs, jobs, auth)["code"], SideCode::Malformed) << "a list that cannot be kept whole";
    EXPECT_TRUE(Kept(a, devserver::SideApi::kSubscribeJobs).empty());
    // One job fewer makes exactly 100, the largest list accepted in one request.
    jobs.erase(jobs.begin());
    ASSERT_EQ(Call(kJobs, jobs, auth)["code"], SideCode::Success);
    // 100 kept and 2 new make 102, so the two oldest go and the last job sent stands at the end.
    ordered_json two = ordered_json::array({Job("hostA"), Job("hostA")});
    two[1]["template_id"] = "tmpl_last";
    ASSERT_EQ(Call(kJobs, two, auth)["code"], SideCode::Success);
    ordered_json kept = Kept(a, devserver::SideApi::kSubscribeJobs);
    ASSERT_EQ(kept.size(), 100u);
    EXPECT_EQ(kept.back()["template_id"], "tmpl_last");
    EXPECT_TRUE(Kept(b, devserver::SideApi::kSubscribeJobs).empty());
}

TEST_F(SideApi, RefusesCallersWithoutATokenAndIdsOfOthers) {
    // The Unauthorized rows carry a body that is otherwise accepted, so only the token can be the
    // cause. The mixed job list starts with a job that A may send, which must not be kept once the
    // second one is refused.
    struct Case {
        const char* name;
        const char* path;
        ordered_json body;
        std::string auth;
        int code;
    } cases[] = {
        {"no token", kFeed, Scenario("hostA"), "", SideCode::Unauthorized},
        {"a game token", kFeed, Scenario("hostA"), "Game-" + a.token, SideCode::Unauthorized},
        {"an unknown token", kFeed, Scenario("hostA"), "Bearer nope", SideCode::Unauthorized},
        {"another's open id", kFeed, Scenario("hostB"), "Bearer " + a.token, SideCode::Refused},
        {"a player id", kFeed, Scenario(b.id), "Bearer " + a.token, SideCode::Refused},
        {"one job for another", kJobs, ordered_json::array({Job("hostA"), Job("hostB")}), "Bearer " + a.token,
         SideCode::Refused},
        {"no scene", kFeed, ordered_json{{"appid", "x"}, {"openid", "hostA"}}, "Bearer " + a.token,
         SideCode::Malformed},
        {"no jobs", kJobs, ordered_json::array(), "Bearer " + a.token, SideCode::Malformed},
        {"jobs as an object", kJobs, Job("hostA"), "Bearer " + a.token, SideCode::Malformed},
    };
    // Call also checks the envelope, so the refusals must come in the same shape as the successes.
    for (const Case& c : cases) EXPECT_EQ(Call(c.path, c.body, c.auth)["code"], c.code) << c.name;
    EXPECT_TRUE(Kept(a, devserver::SideApi::kSubscribeJobs).empty()) << "all jobs or none";
    EXPECT_TRUE(Kept(a, devserver::SideApi::kFeedScenarios).empty());
}

TEST_F(SideApi, ShareRelationsCountEachInviteeOncePerSharer) {
    // Only this test needs a third account: two different invitees are required to tell counting
    // invitees from counting reports.
    Player c = Login("hostC_clientid");
    // B and C report A as their sharer; B twice.
    for (const auto& [invitee, caller] :
         {std::pair{"hostB_clientid", &b}, {"hostB_clientid", &b}, {"hostC_clientid", &c}})
        EXPECT_EQ(Call(kRelation, Relation(invitee, "hostA_clientid"), "Bearer " + caller->token)["code"],
                  SideCode::Success);
    ordered_json amount = Amount("hostA_clientid", a);
    EXPECT_EQ(amount["code"], SideCode::Success);
    // Three reports were accepted, but B's second one adds nothing: B and C make 2. The total
    // stands beside "data" in the envelope, not inside it.
    EXPECT_EQ(amount["total"], 2);
    // Reporting a sharer counts for the sharer only, so B still has none.
    EXPECT_EQ(Amount("hostB_clientid", b)["total"], 0);

    // A null caller sends no authorization. The row with the raw id "hostC" comes from C itself,
    // so it is the form of the id that is refused, not the account.
    struct Case {
        const char* name;
        ordered_json body;
        const Player* caller;
        int code;
    } cases[] = {
        {"an invitee that is not the caller", Relation("hostC_clientid", "hostB_clientid"), &a,
         SideCode::Refused},
        {"a self-invitation", Relation("hostA_clientid", "hostA_clientid"), &a, SideCode::Refused},
        {"the host's raw id as the invitee", Relation("hostC", "hostB_clientid"), &c, SideCode::Refused},
        {"an unknown sharer", Relation("hostC_clientid", "nobody"), &c, SideCode::NotFound},
        {"no sharer", ordered_json{{"appid", "x"}, {"invitee_id", "hostC_clientid"}}, &c,
         SideCode::Malformed},
        {"no token", Relation("hostC_clientid", "hostB_clientid"), nullptr, SideCode::Unauthorized},
    };
    for (const Case& k : cases)
        EXPECT_EQ(Call(kRelation, k.body, k.caller ? "Bearer " + k.caller->token : "")["code"], k.code)
            << k.name;
    // Several of the rows name B as the sharer and the self-invitation names A, so a refused row
    // that was counted all the same would show in one of these two totals.
    EXPECT_EQ(Amount("hostB_clientid", b)["total"], 0) << "none of them counted";
    EXPECT_EQ(Amount("hostA_clientid", a)["total"], 2);
    EXPECT_EQ(Amount("hostA_clientid", b)["code"], SideCode::Refused) << "another account's count";
}

TEST_F(SideApi, TheClubRecordIsReadOut) {
    // The braces build an array of one object, whose dataType is an object of its own.
    const ordered_json list = ordered_json::array({{{"dataType", {{"type", 1}}}, {"value", 1700000000}}});
    // Only the record and the open id vary between the calls; the appid and iv stay the same.
    auto body = [&](const std::string& data, const std::string& openid) {
        return ordered_json{
            {"appid", "tindelhostappqzrxw"}, {"encryptedData", data}, {"iv", "aXY="}, {"openid", openid}};
    };
    // The record is plain JSON in base64, which the route decodes and returns parsed under "data".
    const std::string record = engine::Crypto::Base64Encode(ordered_json{{"dataList", list}}.dump());
    ordered_json answer = Call(kClub, body(record, "hostA"), "Bearer " + a.token);
    EXPECT_EQ(answer["code"], SideCode::Success);
    EXPECT_EQ(answer["data"]["dataList"], list);
    // The same record with B's id and A's token: a readable record does not make up for an id that
    // is not the caller's.
    EXPECT_EQ(Call(kClub, body(record, "hostB"), "Bearer " + a.token)["code"], SideCode::Refused);
    // Here the id and the token are good, so the text that cannot be decoded is what gives
    // Malformed.
    EXPECT_EQ(Call(kClub, body("not base64!", "hostA"), "Bearer " + a.token)["code"], SideCode::Malformed);
    EXPECT_EQ(Call(kClub, body(record, "hostA"), "")["code"], SideCode::Unauthorized);
}

}  // namespace side_api_test
