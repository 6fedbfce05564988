// The event server's paths in-process: groups of one period, scores only while open, the ranking
// of the caller's group, the authored bands, and the settlement checked and claimed once.
#include "devserver/EventServerApi.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "devserver/TestScript.h"
#include "support/RouterFixture.h"

namespace event_server_api_test {

using devserver::ApiReply;
namespace Code = devserver::Code;
using nlohmann::ordered_json;

constexpr std::int64_t kHour = 3600, kDay = 24 * kHour;

// Every test starts with activity "4" open for an hour and two accounts that are logged in to the
// server but not yet to the activity. LogIn is what gives an account its group and standing.
class EventServerApi : public testsupport::RouterFixture {
protected:
    void SetUp() override {
        RouterFixture::SetUp();
        settings.testScript = &script;
        // Raised before the logins, since the tests move the clock by hours while using the same
        // tokens.
        settings.accessTtl = 60 * kDay;
        a = Login("open-event-a");
        b = Login("open-event-b");
        // Needs a's token, so it has to come after the logins.
        Period(kHour, kHour);
    }
    // script is a member of this class and is destroyed before the inherited settings, so the
    // pointer is cleared while its target still exists.
    void TearDown() override { settings.testScript = nullptr; }
    // Activity "4" open from now for `open` seconds, then `reward` seconds of reward period.
    void Period(std::int64_t open, std::int64_t reward) {
        // All three times count from now, so the reward period ends at open + reward: with two
        // hours of 3600 seconds, expireIn is 3600 and rewardIn is 7200.
        ApiReply r = CallAs(a.token, "POST", "test/activities",
                            {{"id", "4"}, {"openIn", 0}, {"expireIn", open}, {"rewardIn", open + reward}});
        ASSERT_EQ(r.code, Code::Success) << r.message;
    }
    // Joins the activity, unlike Login, which signs in to the server. The reply carries the group,
    // whether it is new to the caller, and the score so far as detail, so the tests also use it to
    // read a score back.
    ApiReply LogIn(const testsupport::DevServerPlayer& who, const std::string& name = "n") {
        return CallAs(
            who.token, "POST", "gameActivity/playerLogin_v2",
            {{"activityId", "4"}, {"extra", ""}, {"name", name}, {"avatar", "av"}, {"avatarFrame", "f"}});
    }
    // Hands back the code alone; result may be any JSON value, so that wrong types can be sent
    // too.
    int Submit(const testsupport::DevServerPlayer& who, ordered_json result) {
        return CallAs(who.token, "POST", "gameActivity/submitActivity_v2",
                      {{"activityId", "4"}, {"activityResult", {{"result", std::move(result)}}}})
            .code;
    }
    // Does not look at the reply code, so a refused call shows up as a mismatch in the data.
    ordered_json Check(const testsupport::DevServerPlayer& who) {
        return CallAs(who.token, "GET", "activity/checkRewards_develop_v1", {{"activityId", "4"}}).data;
    }
    long long Diamonds(const testsupport::DevServerPlayer& who) {
        return CallAs(who.token, "GET", "user/getUserInfoCountry").data.value("diamond", 0LL);
    }

    devserver::TestScript script;
    testsupport::DevServerPlayer a, b;
};

TEST_F(EventServerApi, TwoPlayersShareAGroupAndSeeEachOtherRanked) {
    ApiReply first = LogIn(a, "阿明");
    ASSERT_EQ(first.code, Code::Success) << first.message;
    EXPECT_TRUE(first.data["newGroup"].get<bool>());
    // The score travels as text, even for this activity, whose submissions are whole numbers.
    EXPECT_EQ(first.data["detail"], "0");
    ApiReply again = LogIn(a, "阿明");
    EXPECT_FALSE(again.data["newGroup"].get<bool>()) << "only the first login of a period";
    EXPECT_EQ(again.data["groupId"], first.data["groupId"]);
    // b joins the open group of the same period, which the shared ranking below depends on.
    ASSERT_EQ(LogIn(b).data["groupId"], first.data["groupId"]);

    // Scores of this activity add up: 20 + 15 puts a at 35, above b's 30. If the last submission
    // replaced the first, a would stand at 15 and rank second.
    EXPECT_EQ(Submit(a, 20), Code::Success);
    EXPECT_EQ(Submit(b, 30), Code::Success);
    EXPECT_EQ(Submit(a, 15), Code::Success);
    EXPECT_EQ(Submit(a, "7"), Code::MalformedBody);
    EXPECT_EQ(Submit(a, -1), Code::MalformedBody);
    // Still 35, so neither refused submission left a trace.
    EXPECT_EQ(LogIn(a, "阿明").data["detail"], "35");

    ApiReply rank = CallAs(a.token, "GET", "gameActivity/loadRank", {{"activityId", "4"}});
    ASSERT_EQ(rank.code, Code::Success) << rank.message;
    ASSERT_EQ(rank.data["rankList"].size(), 2u);
    EXPECT_EQ(rank.data["rankList"][0]["id"], a.id);
    EXPECT_EQ(rank.data["rankList"][0]["name"], "阿明");
    EXPECT_EQ(rank.data["rankList"][0]["rank"], 1);
    EXPECT_EQ(rank.data["rankList"][1]["id"], b.id);
    EXPECT_EQ(rank.data["rankList"][1]["detail"], "30");
    // Beside the list, the reply carries the caller's own row with its group.
    EXPECT_EQ(rank.data["player"]["id"], a.id);
    EXPECT_EQ(rank.data["player"]["groupId"], first.data["groupId"]);
}

TEST_F(EventServerApi, ASubmissionResentWithItsRequestIdCountsOnce) {
    LogIn(a);
    for (int i = 0; i < 2; ++i) {
        // Goes straight to the router so that the request id can be put among the headers. Both
        // passes send the same id; counted twice, the score would be 50.
        ApiReply r = router->Dispatch(
            devserver::ApiRequest{"POST",
                                  "gameActivity/submitActivity_v2",
                                  {{"activityId", "4"}, {"activityResult", {{"result", 25}}}},
                                  "Game-" + a.token,
                                  "",
                                  {{devserver::kRequestIdHeader, "kill-1"}}});
        ASSERT_EQ(r.code, Code::Success) << r.message;
    }
    EXPECT_EQ(LogIn(a).data["detail"], "25");
}

TEST_F(EventServerApi, AGroupHoldsFiftyAndTheNextLoginOpensAnother) {
    std::string firstGroup;
    // The accounts a and b exist but have not joined the activity, so these logins alone fill the
    // group and a is the next one after it is full.
    for (int i = 0; i < devserver::EventServerApi::kGroupSize; ++i) {
        ApiReply r = LogIn(Login("open-fill-" + std::to_string(i)));
        if (i == 0) firstGroup = r.data["groupId"];
        ASSERT_EQ(r.data["groupId"], firstGroup) << i;
    }
    EXPECT_NE(LogIn(a).data["groupId"], firstGroup);
}

TEST_F(EventServerApi, TheSettlementWaitsForTheEndAndIsClaimedOnce) {
    // An account that never joined gets a plain state of 0 with rank 0 instead of an error.
    EXPECT_EQ(Check(a), ordered_json({{"receiveState", 0}, {"rank", 0}})) << "no standing";
    LogIn(a);
    LogIn(b);
    Submit(a, 10);
    Submit(b, 40);
    EXPECT_EQ(Check(a)["receiveState"], 0) << "while open";
    // A claim made too early is refused and uses nothing up: the same claim succeeds after the
    // end.
    EXPECT_EQ(CallAs(a.token, "POST", "gameActivity/getReward_v2", {{"activityId", "4"}}).code,
              Code::Refused);

    // One second past the open hour, with most of the reward hour still ahead: scoring is closed
    // and claiming is possible.
    now += kHour + 1;
    EXPECT_EQ(Submit(a, 10), Code::Refused) << "no score after the end";
    // 10 points against b's 40 make a second. The submission just refused would have brought a to
    // 20 only, so the rank alone would not reveal it.
    EXPECT_EQ(Check(a), ordered_json({{"receiveState", 1}, {"rank", 2}}));
    const long long before = Diamonds(a);
    ApiReply claim = CallAs(a.token, "POST", "gameActivity/getReward_v2", {{"activityId", "4"}});
    ASSERT_EQ(claim.code, Code::Success) << claim.message;
    // Only the difference counts, so whatever the account held before does not matter. Rank 2
    // takes the band that ends at rank 3.
    EXPECT_EQ(Diamonds(a) - before, 300) << "band 3's diamonds; its iron is the client's";
    EXPECT_EQ(Check(a)["receiveState"], 2);
    EXPECT_EQ(CallAs(a.token, "POST", "gameActivity/getReward_v2", {{"activityId", "4"}}).code,
              Code::Refused);
    EXPECT_EQ(Diamonds(a) - before, 300);

    // The next period: a new group and a fresh score.
    Period(kHour, kHour);
    ApiReply next = LogIn(a);
    EXPECT_TRUE(next.data["newGroup"].get<bool>());
    EXPECT_EQ(next.data["detail"], "0");
    EXPECT_EQ(Check(a)["receiveState"], 0);
}

TEST_F(EventServerApi, TheBandsAreTheAuthoredTable) {
    ApiReply r = CallAs(a.token, "GET", "gameActivity/LoadAllRankReward", {{"activityId", "4"}});
    ASSERT_EQ(r.code, Code::Success) << r.message;
    ASSERT_EQ(r.data["rewards"].size(), 4u);
    EXPECT_EQ(r.data["rewards"][0]["rank"], 1);
    EXPECT_EQ(r.data["rewards"][3]["rank"], 50);
    // Amounts in these bands are text ("500"), and JSON comparison is strict about type, so a
    // number 500 would fail here.
    EXPECT_EQ(r.data["rewards"][0]["list"][0],
              ordered_json({{"type", "Diamond"}, {"amount", "500"}, {"param", ""}}));
    // An unknown activity and a missing activityId are answered alike, as bad input.
    EXPECT_EQ(CallAs(a.token, "GET", "gameActivity/loadRank", {{"activityId", "99"}}).code,
              Code::MalformedBody);
    EXPECT_EQ(CallAs(a.token, "GET", "gameActivity/loadRank").code, Code::MalformedBody);
}

// The IM event, activity "3": big-number scores that replace each other, its own bands and the
// diamond gifts bought in one transaction.
class IMEventServerApi : public EventServerApi {
protected:
    // Runs the base setup in the middle: the allow list is filled before it, and ImPeriod comes
    // after it because it uses a's token and the test script. Activities "3" and "4" are then open
    // side by side.
    void SetUp() override {
        settings.cheatAllow = {"open-im-a"};
        EventServerApi::SetUp();
        ia = Login("open-im-a");
        ib = Login("open-im-b");
        ImPeriod(kHour, kHour);
    }
    void ImPeriod(std::int64_t open, std::int64_t reward) {
        ApiReply r = CallAs(a.token, "POST", "test/activities",
                            {{"id", "3"}, {"openIn", 0}, {"expireIn", open}, {"rewardIn", open + reward}});
        ASSERT_EQ(r.code, Code::Success) << r.message;
    }
    ApiReply ImLogIn(const testsupport::DevServerPlayer& who) {
        return CallAs(
            who.token, "POST", "gameActivity/playerLogin_v2",
            {{"activityId", "3"}, {"extra", ""}, {"name", "n"}, {"avatar", "av"}, {"avatarFrame", "f"}});
    }
    // The score of this activity is a number written as text, such as "5e3"; other JSON types are
    // passed through so that their refusal can be tested.
    int ImSubmit(const testsupport::DevServerPlayer& who, ordered_json result) {
        return CallAs(who.token, "POST", "gameActivity/submitActivity_v2",
                      {{"activityId", "3"}, {"activityResult", {{"result", std::move(result)}}}})
            .code;
    }
    ordered_json ImCheck(const testsupport::DevServerPlayer& who) {
        return CallAs(who.token, "GET", "activity/checkRewards_develop_v1", {{"activityId", "3"}}).data;
    }
    // Credits ia only, the one account on the allow list.
    void GiveDiamonds(long long n) {
        ApiReply r = CallAs(ia.token, "POST", "user/updateUserInfoCountry",
                            {{"modifyMap", {{{"type", 1}, {"num", n}, {"mode", 1}}}}});
        ASSERT_EQ(r.code, Code::Success) << r.message;
    }
    ApiReply Buy(const std::string& giftId) {
        return CallAs(ia.token, "POST", "activity/buyIMActivityDiamondGift", {{"giftId", giftId}});
    }
    // Fetches the list anew on each call, so buyCount is the current one. An unknown id gives JSON
    // null, whose buyCount equals no number, so the comparison fails.
    ordered_json Gift(const std::string& giftId) {
        ApiReply r = CallAs(ia.token, "GET", "activity/getIMActivityDiamondGifts");
        for (const ordered_json& g : r.data)
            if (g["giftId"] == giftId) return g;
        return nullptr;
    }
    testsupport::DevServerPlayer ia, ib;
};

TEST_F(IMEventServerApi, EveryPathNeedsTheToken) {
    for (const auto& [method, path] :
         std::vector<std::pair<std::string, std::string>>{{"POST", "gameActivity/playerLogin_v2"},
                                                          {"POST", "gameActivity/submitActivity_v2"},
                                                          {"GET", "gameActivity/loadRank"},
                                                          {"GET", "gameActivity/LoadAllRankReward"},
                                                          {"GET", "activity/checkRewards_develop_v1"},
                                                          {"POST", "gameActivity/getReward_v2"},
                                                          {"GET", "activity/getIMActivityDiamondGifts"},
                                                          {"POST", "activity/buyIMActivityDiamondGift"}}) {
        // The last field is the authorization, left empty here. The same body goes to every path,
        // even those that do not need it, and the token is what each one refuses.
        ApiReply r = router->Dispatch(devserver::ApiRequest{method, path, {{"activityId", "3"}}, ""});
        EXPECT_EQ(r.code, Code::TokenExpired) << path;
    }
}

TEST_F(IMEventServerApi, TheFiftyFirstPlayerOfAWindowOpensAnotherGroup) {
    const std::string firstGroup = ImLogIn(ia).data["groupId"];
    // ia holds the first place, so counting from 1 fills the group exactly and leaves ib to open
    // the next one.
    for (int i = 1; i < devserver::EventServerApi::kGroupSize; ++i)
        ASSERT_EQ(ImLogIn(Login("open-im-fill-" + std::to_string(i))).data["groupId"], firstGroup) << i;
    ApiReply next = ImLogIn(ib);
    EXPECT_TRUE(next.data["newGroup"].get<bool>());
    EXPECT_NE(next.data["groupId"], firstGroup);
    // The first group is full and a newer one is open, yet a member goes back to its own.
    EXPECT_EQ(ImLogIn(ia).data["groupId"], firstGroup) << "a later login keeps the group";
}

TEST_F(IMEventServerApi, BigNumberScoresReplaceAndRankByValueThenFirstSubmission) {
    const std::string group = ImLogIn(ia).data["groupId"];
    ASSERT_EQ(ImLogIn(ib).data["groupId"], group);
    const testsupport::DevServerPlayer c = Login("open-im-c");
    ImLogIn(c);

    EXPECT_EQ(ImSubmit(ia, "5e3"), Code::Success);
    // Leaves ia at 900. Added up it would have 5900, and with the best score kept 5000; either
    // would put it above ib's 1000, so the ranking below tells the three rules apart.
    EXPECT_EQ(ImSubmit(ia, "9e2"), Code::Success) << "replaces, does not add";
    EXPECT_EQ(ImSubmit(ib, "1e3"), Code::Success);
    EXPECT_EQ(ImSubmit(c, "9e2"), Code::Success) << "ties with a, who submitted first";
    // The repeated score must not change c's place in the tie: c stays behind ia, who reached 900
    // first.
    EXPECT_EQ(ImSubmit(c, "9e2"), Code::Success) << "a resend is harmless";
    EXPECT_EQ(ImLogIn(ia).data["detail"], "9e2");

    // A JSON number is refused because the score must be text; the others are a negative value, an
    // exponent without digits, a word, no text at all and a negative exponent.
    for (const ordered_json& bad : {ordered_json(5), ordered_json("-1"), ordered_json("1e"),
                                    ordered_json("abc"), ordered_json(""), ordered_json("1.5e-3")})
        EXPECT_EQ(ImSubmit(ia, bad), Code::MalformedBody) << bad.dump();

    ApiReply rank = CallAs(ia.token, "GET", "gameActivity/loadRank", {{"activityId", "3"}});
    ASSERT_EQ(rank.data["rankList"].size(), 3u);
    // Compared as text, "9e2" would come before "1e3"; the order here needs the values 1000 and
    // 900.
    EXPECT_EQ(rank.data["rankList"][0]["id"], ib.id) << "1e3 above 9e2";
    EXPECT_EQ(rank.data["rankList"][0]["detail"], "1e3");
    EXPECT_EQ(rank.data["rankList"][1]["id"], ia.id);
    EXPECT_EQ(rank.data["rankList"][2]["id"], c.id);
    EXPECT_EQ(rank.data["rankList"][2]["rank"], 3);
    EXPECT_EQ(rank.data["player"]["id"], ia.id);
    EXPECT_EQ(rank.data["player"]["rank"], 2);
}

TEST_F(IMEventServerApi, SubmissionsOutsideTheWindowOrBeforeALoginAre409) {
    EXPECT_EQ(ImSubmit(ia, "1e3"), 409) << "no login this window";
    ImLogIn(ia);
    // ia has joined by now, so only the closed window can be the reason for the second refusal.
    now += kHour + 1;
    EXPECT_EQ(ImSubmit(ia, "1e3"), 409) << "after the end";
    EXPECT_EQ(ImLogIn(ia).data["detail"], "");
}

TEST_F(IMEventServerApi, TheSettlementMovesZeroOneTwoAndASecondClaimChangesNothing) {
    EXPECT_EQ(ImCheck(ia)["receiveState"], 0) << "without a group";
    ImLogIn(ia);
    ImLogIn(ib);
    // A fraction is accepted when the exponent makes up for it: 2.5e6 is 2500000, far above ib's
    // 1000, so ia is first.
    ImSubmit(ia, "2.5e6");
    ImSubmit(ib, "1e3");
    EXPECT_EQ(ImCheck(ia)["receiveState"], 0) << "while open";

    now += kHour + 1;
    EXPECT_EQ(ImCheck(ia), ordered_json({{"receiveState", 1}, {"rank", 1}}));
    const long long before = Diamonds(ia);
    ApiReply claim = CallAs(ia.token, "POST", "gameActivity/getReward_v2", {{"activityId", "3"}});
    ASSERT_EQ(claim.code, Code::Success) << claim.message;
    // Activity "3" has its own bands: its first place brings 800 diamonds where activity "4" gives
    // 500.
    EXPECT_EQ(Diamonds(ia) - before, 800) << "band 1's diamonds";
    EXPECT_EQ(ImCheck(ia)["receiveState"], 2);
    EXPECT_EQ(CallAs(ia.token, "POST", "gameActivity/getReward_v2", {{"activityId", "3"}}).code, 409);
    EXPECT_EQ(Diamonds(ia) - before, 800) << "the ledger is unchanged by the refusal";

    // A new window moved in by the schedule: a fresh group, the check back at 0.
    ImPeriod(kHour, kHour);
    EXPECT_TRUE(ImLogIn(ia).data["newGroup"].get<bool>());
    EXPECT_EQ(ImCheck(ia)["receiveState"], 0);
}

TEST_F(IMEventServerApi, TheBandsOfThreeStandBesideThoseOfFour) {
    ApiReply r = CallAs(ia.token, "GET", "gameActivity/LoadAllRankReward", {{"activityId", "3"}});
    ASSERT_EQ(r.code, Code::Success) << r.message;
    ASSERT_EQ(r.data["rewards"].size(), 4u);
    std::vector<int> bounds;
    // The last rank of each band, where the final bound of 50 matches the size of a group.
    for (const ordered_json& band : r.data["rewards"]) bounds.push_back(band["rank"]);
    EXPECT_EQ(bounds, (std::vector<int>{1, 3, 10, 50}));
    EXPECT_EQ(r.data["rewards"][0]["list"][2]["type"], "GodChoice");
    EXPECT_EQ(r.data["rewards"][3]["list"][1]["type"], "GiantPoint");
}

TEST_F(IMEventServerApi, DiamondGiftsCountTheirLimitAndSpendAllOrNothingUnderTheirPurchaseLabel) {
    ApiReply list = CallAs(ia.token, "GET", "activity/getIMActivityDiamondGifts");
    ASSERT_EQ(list.code, Code::Success) << list.message;
    ASSERT_EQ(list.data.size(), 3u);
    std::vector<int> limits;
    for (const ordered_json& g : list.data) {
        limits.push_back(g["maxCount"]);
        EXPECT_GT(g["price"].get<int>(), 0);
        EXPECT_EQ(g["buyCount"], 0);
    }
    EXPECT_EQ(limits, (std::vector<int>{-1, 2, 5}));

    // The second gift, whose limit of 2 is small enough to reach with two purchases.
    const std::string limited = list.data[1]["giftId"];
    const long long price = list.data[1]["price"];
    // The limit is still untouched, so this refusal is about money alone, and the counter must not
    // move for it.
    EXPECT_EQ(Buy(limited).code, 409) << "no diamonds";
    EXPECT_EQ(Gift(limited)["buyCount"], 0) << "a refused spend counts nothing";

    // Enough for exactly two purchases with a quarter of the price left over: at 120 each that is
    // 270 diamonds, of which 30 remain.
    GiveDiamonds(price * 2 + price / 4);
    EXPECT_EQ(Buy(limited).code, Code::Success);
    EXPECT_EQ(Buy(limited).code, Code::Success);
    EXPECT_EQ(Buy(limited).code, Code::Refused) << "at maxCount";
    EXPECT_EQ(Gift(limited)["buyCount"], 2);
    // Two purchases took 240 of the 270, and the third changed neither the balance nor the
    // counter.
    EXPECT_EQ(Diamonds(ia), price / 4) << "the refusal spent nothing";

    const std::string open = list.data[0]["giftId"];
    // Guards the next check: the leftover has to be below this gift's price, or the purchase would
    // succeed and prove nothing about a short balance.
    ASSERT_LT(price / 4, list.data[0]["price"].get<long long>());
    EXPECT_EQ(Buy(open).code, 409) << "too few diamonds";
    EXPECT_EQ(Gift(open)["buyCount"], 0);
    EXPECT_EQ(Diamonds(ia), price / 4);
    EXPECT_EQ(Gift(limited)["buyCount"], 2) << "per account";
    // ib sees the same gift with a count of 0 while ia has used up its limit.
    EXPECT_EQ(CallAs(ib.token, "GET", "activity/getIMActivityDiamondGifts").data[1]["buyCount"], 0);
    EXPECT_EQ(Buy("nope").code, Code::MalformedBody);
    // The day's books name each spend "购买" + the gift's id; the refused ones booked nothing.
    EXPECT_EQ(limited, "imDiamond2");
    // The two purchases share one label and are summed: 2 × 120 = 240 under key "1", the type
    // number that GiveDiamonds credits. The exact match also rules out an entry for the other
    // gift, whose purchase was refused.
    EXPECT_EQ(CallAs(ia.token, "GET", "test/ledgerDay").data["spent"],
              ordered_json({{"购买imDiamond2", {{"1", 240}}}}));

    // The next window counts afresh.
    now += 2 * kHour + 1;
    ImPeriod(kHour, kHour);
    EXPECT_EQ(Gift(limited)["buyCount"], 0);
}

}  // namespace event_server_api_test
