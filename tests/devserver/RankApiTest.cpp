// The devserver's leaderboards: lists by score with every uploader, the fight score built from
// battle events, the weekly settlement's prizes and development reward, and the like rules.
#include "devserver/RankApi.h"

#include <gtest/gtest.h>

#include <string>

#include "support/RouterFixture.h"

namespace rank_api_test {

using devserver::ApiReply;
using devserver::ApiRequest;
namespace Code = devserver::Code;
using nlohmann::ordered_json;

// Monday 2023-11-20 00:00 UTC+8.
constexpr std::int64_t kMonday = 1'700'409'600;
// In seconds, the unit of the test clock `now`, so offsets such as `2 * kDay + 12 * 3600` add
// directly to `kMonday`.
constexpr std::int64_t kDay = 24 * 3600;

// Each test plays several accounts against the in-process router and moves time by assigning
// `now`, so weekly settlements and day changes need no waiting.
class RankApi : public testsupport::RouterFixture {
protected:
    struct Player {
        std::string id, token;
    };
    // The base runs first, so that the clock and token lifetime assigned here are the ones in
    // force when a test starts.
    void SetUp() override {
        RouterFixture::SetUp();
        // Two and a half days into the week leaves four and a half to the next Monday, the figure
        // the countdown checks expect.
        now = kMonday + 2 * kDay + 12 * 3600;  // Wednesday noon
        // Tokens are issued once, in `Join`; a lifetime shorter than the jump to the next Monday
        // would turn later calls into token errors.
        settings.accessTtl = 30 * kDay;        // the tests move the clock by days
    }
    Player Join(const std::string& openId) {
        auto p = Login(openId);
        return {p.id, p.token};
    }
    // Sends no request id, so repeated identical posts each apply; the tests that count wins or
    // uploads depend on that. The "Game-" prefix is part of the credential, and a bare token is
    // refused.
    ApiReply Post(const Player& as, const char* path, ordered_json data = ordered_json::object()) {
        return router->Dispatch(ApiRequest{"POST", path, std::move(data), "Game-" + as.token});
    }
    ApiReply Get(const Player& as, const char* path, ordered_json query = ordered_json::object()) {
        return router->Dispatch(ApiRequest{"GET", path, std::move(query), "Game-" + as.token});
    }
    // Uses EXPECT because an ASSERT cannot return from a function with a result; after a failed
    // call the test goes on with whatever data the reply held.
    ordered_json List(const Player& as, const char* path) {
        ApiReply r = Get(as, path);
        EXPECT_EQ(r.code, Code::Success) << r.message;
        return r.data;
    }
    // The ASSERT leaves this helper but not the calling test, which continues after a failed
    // upload.
    void Score(const Player& as, const char* path, int score, const std::string& name = "") {
        ApiReply r =
            Post(as, path, {{"score", score}, {"avatar", "av"}, {"avatarFrame", ""}, {"name", name}});
        ASSERT_EQ(r.code, Code::Success) << r.message;
    }
    void Fight(const Player& as, int type, int value) {
        ApiReply r = Post(as, "rank/uploadFightScore", {{"type", type}, {"typeValue", value}, {"name", ""}});
        ASSERT_EQ(r.code, Code::Success) << r.message;
    }
    // The fallback of -1 keeps a missing field distinct from a real balance of 0.
    int GiantPoints(const Player& p) {
        return Get(p, "user/getUserInfoCountry").data.value("greatPoint", -1);
    }
};

TEST_F(RankApi, ListsRankEveryUploaderByScoreWithTheCallersOwnRowAndIdentity) {
    Player a = Join("openA"), b = Join("openB"), c = Join("openC"), d = Join("openD");
    Score(a, "rank/uploadTindelScore", 30, "Ann");
    Score(b, "rank/uploadTindelScore", 0, "Bob");
    Score(c, "rank/uploadTindelScore", 50, "Cid");
    // A second upload updates Ann's row instead of adding one, which leaves three rows: 50, 40 and
    // 0.
    Score(a, "rank/uploadTindelScore", 40, "Ann2");

    ordered_json body = List(b, "rank/getTindelRankList");
    // ASSERT, since the lines below index up to row 2.
    ASSERT_EQ(body["rankTindelVos"].size(), 3u) << "a zero score is listed too";
    EXPECT_EQ(body["rankTindelVos"][0]["userId"], c.id);
    EXPECT_EQ(body["rankTindelVos"][1]["name"], "Ann2") << "the latest upload's identity";
    EXPECT_EQ(body["rankTindelVos"][1]["score"], 40);
    EXPECT_EQ(body["rankTindelVos"][1]["rank"], 2);
    EXPECT_EQ(body["rankTindelVos"][2]["avatar"], "av");
    EXPECT_EQ(body["rankTindelVo"]["rank"], 3);
    EXPECT_EQ(body["rankTindelVo"]["userId"], b.id);
    EXPECT_TRUE(List(d, "rank/getTindelRankList")["rankTindelVo"].is_null()) << "never uploaded";

    Score(d, "rank/uploadDevelopmentScore", 7);
    ordered_json total = List(a, "rank/getTotalRankList");
    // The fight list is empty here and adds nothing, so the count is 3 + 1.
    ASSERT_EQ(total.size(), 4u) << "the top 3 of the Tindel list and the one development row";
    EXPECT_EQ(total[0]["type"], 1);
    EXPECT_EQ(total[3]["type"], 3);
    EXPECT_EQ(total[3]["userId"], d.id);
    // Rank is counted within the row's own list: the fourth row overall is still rank 1 of its
    // type.
    EXPECT_EQ(total[3]["rank"], 1);

    // Zero was accepted above, so -1 is the first score below the range; text is refused with the
    // same code.
    EXPECT_EQ(Post(a, "rank/uploadTindelScore", {{"score", -1}}).code, devserver::RankApi::kBadType);
    EXPECT_EQ(Post(a, "rank/uploadTindelScore", {{"score", "x"}}).code, devserver::RankApi::kBadType);
}

TEST_F(RankApi, TheListKeepsTheTopFiftyAndStillAnswersTheCallersOwnRow) {
    Player last = Join("open0");
    Score(last, "rank/uploadTindelScore", 0);
    // With the zero already uploaded this makes 51 distinct scores, so no tie can blur who falls
    // off the list.
    for (int i = 1; i <= 50; ++i) Score(Join("open" + std::to_string(i)), "rank/uploadTindelScore", i);
    ordered_json body = List(last, "rank/getTindelRankList");
    EXPECT_EQ(body["rankTindelVos"].size(), 50u);
    EXPECT_EQ(body["rankTindelVos"][0]["score"], 50);
    EXPECT_EQ(body["rankTindelVo"]["rank"], 51);
}

TEST_F(RankApi, TheFightScoreIsTheClearedLevelPlusTheAuthoredPointsOfEachWin) {
    Player a = Join("openA");
    Fight(a, 1, 12);  // ClearWarLevel: the level
    Fight(a, 1, 14);  // replaces it
    // The value sent is 0, yet the win earns 3: these points follow from the type.
    Fight(a, 6, 0);   // arena win: 3
    Fight(a, 6, 0);   // 3
    Fight(a, 3, 0);   // common crusade cleared: 20
    ordered_json body = List(a, "rank/getFightRankList");
    // The sum is 40; had level 12 been added instead of replaced, it would be 52.
    EXPECT_EQ(body["rankTindelVo"]["score"], 14 + 3 + 3 + 20);
    EXPECT_EQ(Post(a, "rank/uploadFightScore", {{"type", 10}, {"typeValue", 0}}).code,
              devserver::RankApi::kBadType);
}

TEST_F(RankApi, TheWeeklySettlementOpensPrizesUpToTheRankAndAClaimCountsOnce) {
    Player a = Join("openA"), b = Join("openB"), c = Join("openC"), d = Join("openD");
    Score(a, "rank/uploadTindelScore", 90);
    Score(b, "rank/uploadTindelScore", 80);
    Score(c, "rank/uploadTindelScore", 70);
    Score(d, "rank/uploadTindelScore", 60);
    // The states read 1 for a prize that cannot be claimed, 2 for one that is open and 3 for one
    // already claimed.
    EXPECT_EQ(Get(a, "rank/getTindelReward").data, (ordered_json{{"first", 1}, {"second", 1}, {"third", 1}}))
        << "nothing settled yet";
    EXPECT_EQ(Get(a, "rank/rankReward").data, 4 * kDay + 12 * 3600) << "to next Monday 00:00 UTC+8";

    // Exactly Monday 00:00, so the settlement must already count at its first second.
    now = kMonday + 7 * kDay;  // the settlement
    // A rank opens its own prize and those below it: rank 1 opens all three, rank 3 just the
    // third, and rank 4 none.
    struct Case {
        const Player* who;
        ordered_json states;
    } cases[] = {
        {&a, {{"first", 2}, {"second", 2}, {"third", 2}}},
        {&b, {{"first", 1}, {"second", 2}, {"third", 2}}},
        {&c, {{"first", 1}, {"second", 1}, {"third", 2}}},
        {&d, {{"first", 1}, {"second", 1}, {"third", 1}}},
    };
    for (const Case& k : cases) EXPECT_EQ(Get(*k.who, "rank/getTindelReward").data, k.states) << k.who->id;
    EXPECT_EQ(Get(a, "rank/getFightReward").data, (ordered_json{{"first", 1}, {"second", 1}, {"third", 1}}))
        << "not on the fight list";

    // Types 1 to 3 stand for first to third. Rank 2 cannot take the first prize, and its second
    // prize pays once, moving from state 2 to 3 while the third stays open.
    EXPECT_EQ(Post(b, "rank/receiveTindelReward", {{"type", 1}}).code, devserver::RankApi::kNoPrize);
    EXPECT_EQ(Post(b, "rank/receiveTindelReward", {{"type", 2}}).code, Code::Success);
    EXPECT_EQ(Post(b, "rank/receiveTindelReward", {{"type", 2}}).code, devserver::RankApi::kNoPrize);
    EXPECT_EQ(Get(b, "rank/getTindelReward").data, (ordered_json{{"first", 1}, {"second", 3}, {"third", 2}}));
    EXPECT_EQ(Post(b, "rank/receiveTindelReward", {{"type", 4}}).code, devserver::RankApi::kBadType);
}

TEST_F(RankApi, TheDevelopmentRewardWaitsAfterTheSettlementAndCreditsItsBandOnce) {
    Player a = Join("openA"), b = Join("openB"), c = Join("openC");
    Score(a, "rank/uploadDevelopmentScore", 30);
    Score(b, "rank/uploadDevelopmentScore", 20);
    Score(c, "rank/uploadDevelopmentScore", 10);
    ordered_json running = List(b, "rank/getDevelopmentRankList");
    // Status goes from 0 while the week runs, to 1 when a reward waits, to 2 once it is claimed.
    EXPECT_EQ(running["status"], 0);
    EXPECT_EQ(running["enterTimeStamp"], 4 * kDay + 12 * 3600);
    EXPECT_EQ(Post(b, "rank/receiveDevelopmentReward").code, devserver::RankApi::kNoPrize);

    now = kMonday + 7 * kDay + 60;
    ordered_json settled = List(b, "rank/getDevelopmentRankList");
    EXPECT_EQ(settled["status"], 1);
    EXPECT_EQ(settled["rank"], 2);
    // The countdown already aims at the following Monday: a week less the 60 seconds passed.
    EXPECT_EQ(settled["enterTimeStamp"], 7 * kDay - 60);
    // Read before the claim, so the checks measure the credit itself and not a starting balance.
    const int before = GiantPoints(b);
    ASSERT_EQ(Post(b, "rank/receiveDevelopmentReward").code, Code::Success);
    EXPECT_EQ(GiantPoints(b), before + 400) << "rank 2 is in the 2-5 band";
    EXPECT_EQ(List(b, "rank/getDevelopmentRankList")["status"], 2);
    EXPECT_EQ(Post(b, "rank/receiveDevelopmentReward").code, devserver::RankApi::kNoPrize);
    EXPECT_EQ(GiantPoints(b), before + 400);
    EXPECT_EQ(List(a, "rank/getDevelopmentRankList")["status"], 1) << "each account settles on its own";
}

TEST_F(RankApi, ALikeIsRefusedForOneselfAndForASecondLikeOfTheListOnTheServerDay) {
    Player a = Join("openA"), b = Join("openB"), c = Join("openC");
    Score(b, "rank/uploadTindelScore", 1);
    Score(c, "rank/uploadTindelScore", 2);
    Score(a, "rank/uploadTindelScore", 3);
    // The steps run in order and share the day's state: the refused self-like must not use up the
    // list's like, or the second step would fail.
    struct Step {
        const Player* target;
        int type;
        int code;
        const char* why;
    } steps[] = {
        {&a, 1, devserver::RankApi::kRefusedLike, "oneself"},
        {&b, 1, Code::Success, "the first like of the Tindel list"},
        {&c, 1, devserver::RankApi::kRefusedLike, "the Tindel list's like of the day is used"},
        {&c, 2, Code::Success, "another list"},
        {&c, 4, devserver::RankApi::kBadType, "no such list"},
    };
    for (const Step& s : steps)
        EXPECT_EQ(Post(a, "rank/likes", {{"userId", s.target->id}, {"type", s.type}}).code, s.code) << s.why;
    // List 3 is still unused by this account today, so the refusal comes from the unknown user.
    EXPECT_EQ(Post(a, "rank/likes", {{"userId", "nobody"}, {"type", 3}}).code, Code::UnknownPath);
    EXPECT_EQ(Get(c, "rank/getRankInfo", {{"userId", b.id}}).data["likeNum"], 1);

    now = kMonday + 3 * kDay + 4 * 3600;  // Thursday 04:00: still Wednesday's server day
    EXPECT_EQ(Post(a, "rank/likes", {{"userId", c.id}, {"type", 1}}).code, devserver::RankApi::kRefusedLike);
    // The server day turns at 05:00 UTC+8, not at midnight; the same like refused an hour earlier
    // now passes.
    now = kMonday + 3 * kDay + 5 * 3600;  // 05:00: a new server day
    EXPECT_EQ(Post(a, "rank/likes", {{"userId", c.id}, {"type", 1}}).code, Code::Success);
    // Row 1 is `c`, with score 2. Its two likes came through different lists, type 2 on Wednesday
    // and type 1 now, so the count spans lists.
    EXPECT_EQ(List(a, "rank/getTindelRankList")["rankTindelVos"][1]["likeNum"], 2);
}

TEST_F(RankApi, TheProfileAnswersTheUploadedRankInfosOfAnyAccount) {
    Player a = Join("openA"), b = Join("openB");
    // Types 2, 5 and 6 carry no value and count uploads, hence the repeats; types 1, 3 and 4 carry
    // a number as text, and type 7 a text kept as it is.
    for (auto [type, value] : std::initializer_list<std::pair<int, const char*>>{
             {1, "35"}, {2, ""}, {2, ""}, {3, "4"}, {4, "6"}, {5, ""}, {6, ""}, {6, ""}, {7, "{\"0\":{}}"}})
        ASSERT_EQ(Post(a, "rank/uploadRankInfo", {{"type", type}, {"typeValue", value}}).code, Code::Success);
    ApiReply r = Get(b, "rank/getRankInfo", {{"userId", a.id}});
    ASSERT_EQ(r.code, Code::Success);
    // Equality of `ordered_json` objects also compares key order, so the fields must be answered
    // in this sequence.
    EXPECT_EQ(r.data, (ordered_json{{"levelProgress", 35},
                                    {"arenaWinNum", 2},
                                    {"tindelNum", 4},
                                    {"tindelHighStar", 6},
                                    {"expeditionNum", 1},
                                    {"difficultExpeditionNum", 2},
                                    {"likeNum", 0},
                                    {"showCards", "{\"0\":{}}"}}));
    EXPECT_EQ(Get(a, "rank/getRankInfo", {{"userId", b.id}}).data["levelProgress"], 0) << "never uploaded";
    EXPECT_EQ(Post(a, "rank/uploadRankInfo", {{"type", 1}, {"typeValue", 35}}).code,
              devserver::RankApi::kBadType)
        << "typeValue is text";
    // Being text is not enough for a numeric type: it must also parse as a number.
    EXPECT_EQ(Post(a, "rank/uploadRankInfo", {{"type", 3}, {"typeValue", "many"}}).code,
              devserver::RankApi::kBadType);
}

}  // namespace rank_api_test
