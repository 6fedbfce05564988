// The maker's side services in-process: their own envelope, the bearer token, ids that must be
// the caller's, and what each account keeps.
#include "devserver/SideApi.h"

#include <gtest/gtest.h>

#include "support/RouterFixture.h"

namespace side_api_test {

using devserver::ApiReply;
using devserver::ApiRequest;
using nlohmann::ordered_json;
using SideCode = devserver::SideApi::Code;

constexpr const char* kFeed = "side/game/user/readyScenario/send";
constexpr const char* kJobs = "side/addJob/";

class SideApi : public testsupport::RouterFixture {
protected:
    using Player = testsupport::DevServerPlayer;

    void SetUp() override {
        RouterFixture::SetUp();
        if (HasFatalFailure()) return;
        a = Login("hostA_clientid");
        b = Login("hostB_clientid");
    }
    ordered_json Call(const char* path, ordered_json data, const std::string& auth) {
        ApiReply r = router->Dispatch(ApiRequest{"POST", path, std::move(data), auth});
        EXPECT_TRUE(r.rawBody) << "the side services answer their own envelope";
        if (!r.rawBody) return {};
        ordered_json e = ordered_json::parse(*r.rawBody);
        EXPECT_EQ(e.size(), 3u);
        EXPECT_TRUE(e.contains("code") && e.contains("msg") && e.contains("data")) << e.dump();
        return e;
    }
    static ordered_json Scenario(const std::string& openid) {
        return {{"appid", "tindelhostappqzrxw"}, {"openid", openid},    {"scene", 5},
                {"content_ids", {"t1"}},         {"extra", R"(["1"])"}, {"timestamp", 1709600000}};
    }
    static ordered_json Job(const std::string& touser) {
        return {{"appid", "tindelhostappqzrxw"},
                {"touser", touser},
                {"template_id", "tmpl_a"},
                {"date", "2024-03-06 00:00:00"},
                {"data", {{"thing1", {{"value", "v"}}}}}};
    }
    ordered_json Kept(const Player& p, const char* name) {
        auto db = store->Begin();
        auto text = db.GetData(p.id, name);
        return text ? ordered_json::parse(*text) : ordered_json::array();
    }

    Player a, b;
};

TEST_F(SideApi, KeepsWhatACallerSendsUnderItsOwnAccount) {
    // The raw host id (before the client id the game appends) and the full open id both name A.
    EXPECT_EQ(Call(kFeed, Scenario("hostA"), "Bearer " + a.token)["code"], SideCode::Success);
    EXPECT_EQ(Call(kFeed, Scenario("hostA_clientid"), "Bearer " + a.token)["code"], SideCode::Success);
    EXPECT_EQ(Call(kJobs, ordered_json::array({Job("hostA")}), "Bearer " + a.token)["code"],
              SideCode::Success);
    EXPECT_EQ(Kept(a, devserver::SideApi::kFeedScenarios).size(), 2u);
    EXPECT_EQ(Kept(a, devserver::SideApi::kFeedScenarios)[0], Scenario("hostA"));
    EXPECT_EQ(Kept(a, devserver::SideApi::kSubscribeJobs).size(), 1u);
    EXPECT_TRUE(Kept(b, devserver::SideApi::kFeedScenarios).empty());
    EXPECT_TRUE(Kept(b, devserver::SideApi::kSubscribeJobs).empty());
}

TEST_F(SideApi, RefusesCallersWithoutATokenAndIdsOfOthers) {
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
    for (const Case& c : cases) EXPECT_EQ(Call(c.path, c.body, c.auth)["code"], c.code) << c.name;
    EXPECT_TRUE(Kept(a, devserver::SideApi::kSubscribeJobs).empty()) << "all jobs or none";
    EXPECT_TRUE(Kept(a, devserver::SideApi::kFeedScenarios).empty());
}

}  // namespace side_api_test
