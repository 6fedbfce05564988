// The devserver's friends and mentors: who may apply, accept, pour, claim and teach whom, on the
// server day's clock, and the ledger credit of claimed pours.
#include "devserver/FriendApi.h"

#include <gtest/gtest.h>

#include <string>

#include "support/RouterFixture.h"

namespace friend_api_test {

using devserver::ApiReply;
using devserver::ApiRequest;
namespace Code = devserver::Code;
using nlohmann::ordered_json;

// Drives the friend and mentor routes as a client would: each helper builds an ApiRequest with a
// player's token and sends it through router->Dispatch, so the tests see only reply codes and
// reply data. State builds up on the server from call to call, so the order of calls within a test
// matters. Inside this namespace the name FriendApi means this fixture, and the server's class has
// to be written devserver::FriendApi.
class FriendApi : public testsupport::RouterFixture {
protected:
    // The id is what other players' requests name, while the token proves who is calling. The
    // token is the one issued at login and is not renewed here, so a test that moves the clock
    // past a token's two hours must call Join again.
    struct Player {
        std::string id, token;
    };
    Player Join(const std::string& openId) {
        auto p = Login(openId);
        return {p.id, p.token};
    }
    ApiReply Call(const Player& as, const char* path, ordered_json data = ordered_json::object()) {
        return router->Dispatch(ApiRequest{"POST", path, std::move(data), "Game-" + as.token});
    }
    // Shares its name with the namespace alias Code. Code::Success still compiles in the fixture
    // and the tests because lookup before "::" ignores functions.
    int Code(const Player& as, const char* path, ordered_json data) {
        return Call(as, path, std::move(data)).code;
    }
    // Not a pure read: the call also reports the caller's name and epoch, and the name is what
    // friends are shown from then on.
    ordered_json Friends(const Player& as, int epoch = 1) {
        ApiReply r =
            Call(as, "friend/getFriends",
                 {{"userName", "n" + as.id}, {"avatar", "av"}, {"avatarFrame", ""}, {"epoch", epoch}});
        // An ASSERT_ macro needs a void function, so a refused call is recorded as a failure and
        // the reply's data is still returned.
        EXPECT_EQ(r.code, Code::Success) << r.message;
        return r.data;
    }
    // The first player applies and the second accepts. An ASSERT_ that fails here leaves this
    // helper only; the calling test runs on.
    void MakeFriends(const Player& a, const Player& b) {
        ASSERT_EQ(Code(a, "friend/applyToAddFriend", {{"friendId", b.id}}), Code::Success);
        ASSERT_EQ(Code(b, "friend/confrimFriendAdd", {{"friendId", a.id}}), Code::Success);
    }
    // Reads the ledger's side of a claim. A reply without the field gives -1, which keeps a
    // missing amount apart from a real 0.
    int Buckets(const Player& p) {
        ApiReply r = router->Dispatch(
            ApiRequest{"GET", "user/getUserInfoCountry", ordered_json::object(), "Game-" + p.token});
        return r.data.value("commonBucketAmount", -1);
    }
};

TEST_F(FriendApi, ApplicationsAreRefusedForOneselfFriendsRepeatsAndStrangers) {
    Player a = Join("openA"), b = Join("openB"), c = Join("openC");
    // The rows are one story and can't be reordered: each relies on the state left by those before
    // it. For example, B can accept A only after A's application, and A's last application is
    // refused only because B accepted.
    struct Step {
        const Player* who;
        const char* path;
        std::string id;
        int code;
        const char* why;
    } steps[] = {
        {&a, "friend/applyToAddFriend", a.id, Code::Refused, "oneself"},
        {&a, "friend/applyToAddFriend", "nobody", Code::Refused, "no such player"},
        {&a, "friend/applyToAddFriend", "openB", Code::Refused, "an open id is no player id"},
        {&a, "friend/applyToAddFriend", b.id, Code::Success, "a first application"},
        {&a, "friend/applyToAddFriend", b.id, Code::Refused, "a repeat"},
        {&c, "friend/confrimFriendAdd", a.id, Code::Refused, "the application is to B, not C"},
        {&a, "friend/confrimFriendAdd", b.id, Code::Refused, "the applicant cannot accept itself"},
        {&b, "friend/confrimFriendAdd", a.id, Code::Success, "B accepts"},
        {&a, "friend/applyToAddFriend", b.id, Code::Refused, "already friends"},
        {&c, "friend/applyToAddFriend", b.id, Code::Success, "C applies"},
        {&a, "friend/refuseFriendApply", c.id, Code::Refused, "not an application to A"},
        {&b, "friend/refuseFriendApply", c.id, Code::Success, "B refuses C"},
        {&b, "friend/confrimFriendAdd", c.id, Code::Refused, "a refused application is gone"},
        {&c, "friend/deleteFriend", a.id, Code::Refused, "not friends"},
    };
    for (const Step& s : steps) EXPECT_EQ(Code(*s.who, s.path, {{"friendId", s.id}}), s.code) << s.why;

    // B's list is fetched first on purpose. That call reports B's name, which A's list must then
    // show; A has reported no name by the time B's list is read, so only A's id is checked there.
    ordered_json fb = Friends(b), fa = Friends(a);
    ASSERT_EQ(fa["friendList"].size(), 1u);
    EXPECT_EQ(fa["friendList"][0]["friendId"], b.id);
    EXPECT_EQ(fa["friendList"][0]["friendName"], "n" + b.id) << "the name of B's last friend-list call";
    ASSERT_EQ(fb["friendList"].size(), 1u);
    EXPECT_EQ(fb["friendList"][0]["friendId"], a.id);

    EXPECT_EQ(Code(b, "friend/deleteFriend", {{"friendId", a.id}}), Code::Success);
    EXPECT_TRUE(Friends(a)["friendList"].empty()) << "deleting removes both sides";
    EXPECT_TRUE(Friends(b)["friendList"].empty());
}

TEST_F(FriendApi, AFullListRefusesTheTwentyFirstFriend) {
    Player a = Join("openA");
    // Each newcomer applies and A accepts, so A's list fills to the limit, which the last check
    // puts at 20.
    for (int i = 0; i < devserver::FriendApi::kFriendLimit; ++i)
        MakeFriends(Join("f" + std::to_string(i)), a);
    Player late = Join("late");
    // A full list blocks A's own application at once. An application to A is still taken, and the
    // limit stops it only when A tries to accept.
    EXPECT_EQ(Code(a, "friend/applyToAddFriend", {{"friendId", late.id}}), Code::Refused);
    ASSERT_EQ(Code(late, "friend/applyToAddFriend", {{"friendId", a.id}}), Code::Success);
    EXPECT_EQ(Code(a, "friend/confrimFriendAdd", {{"friendId", late.id}}), Code::Refused);
    EXPECT_EQ(Friends(a)["friendList"].size(), 20u);
}

TEST_F(FriendApi, APourOncePerFriendPerServerDayClaimedOnceByItsReceiver) {
    // 2023-11-15 04:00 UTC+8, an hour before the server day turns.
    now = 1'700'000'000 - (1'700'000'000 + 8 * 3600) % 86400 + 4 * 3600;
    // The clock now stands at 1,699,992,000: 1,700,000,000 is 06:13:20 UTC+8, or 22,400 s past
    // midnight, and taking those off and adding 14,400 s gives 04:00.
    Player a = Join("openA"), b = Join("openB"), c = Join("openC");
    MakeFriends(a, b);
    EXPECT_EQ(Code(c, "friend/pourFriend", {{"friendId", b.id}}), Code::Refused) << "only between friends";
    ASSERT_EQ(Code(a, "friend/pourFriend", {{"friendId", b.id}}), Code::Success);
    EXPECT_EQ(Code(a, "friend/pourFriend", {{"friendId", b.id}}), Code::Refused) << "once a day";
    EXPECT_EQ(Friends(a)["friendList"][0]["isPour"], 1);
    // Here 1 marks a pour from this friend that waits to be claimed; after the claim the same
    // field reads 2.
    EXPECT_EQ(Friends(b)["friendList"][0]["isClaimReward"], 1);

    now += 3600;  // 05:00: a new server day
    ASSERT_EQ(Code(a, "friend/pourFriend", {{"friendId", b.id}}), Code::Success);
    ordered_json pours = Call(b, "friend/getPourList").data;
    // Yesterday's pour is still there beside today's: the turn of the day allows a new pour but
    // does not drop an unclaimed one.
    ASSERT_EQ(pours.size(), 2u);
    EXPECT_EQ(pours[0]["fid"], a.id);
    EXPECT_TRUE(Call(a, "friend/getPourList").data.empty()) << "A's own pours are B's to claim";

    const std::string first = pours[0]["pourId"], second = pours[1]["pourId"];
    EXPECT_EQ(Code(a, "friend/claimReward", {{"pourIds", {first}}}), Code::Refused) << "not a pour to A";
    EXPECT_EQ(Code(b, "friend/claimReward", {{"pourIds", {first, first}}}), Code::Refused) << "named twice";
    // A claim is all or nothing. The first id is valid, yet the unknown one refuses the whole
    // call, and the first pour stays claimable for the successful claim below.
    EXPECT_EQ(Code(b, "friend/claimReward", {{"pourIds", {first, "p999"}}}), Code::Refused) << "unknown id";
    EXPECT_EQ(Buckets(b), 0) << "a refused claim credits nothing";
    ASSERT_EQ(Code(b, "friend/claimReward", {{"pourIds", {first, second}}}), Code::Success);
    EXPECT_EQ(Code(b, "friend/claimReward", {{"pourIds", {first}}}), Code::Refused) << "once each";
    // One bucket for each of the two pours; the refused repeat just before added none.
    EXPECT_EQ(Buckets(b), 2);
    EXPECT_TRUE(Call(b, "friend/getPourList").data.empty());

    ordered_json fb = Friends(b), fa = Friends(a);
    EXPECT_EQ(fb["friendList"][0]["isClaimReward"], 2) << "claimed today";
    EXPECT_EQ(fb["claimPourRewardCount"], 2);
    EXPECT_EQ(fb["gainBucketAmont"], 2);
    // The two pours lie on either side of 05:00, so this count runs on across server days.
    EXPECT_EQ(fa["pourCount"], 2);
    EXPECT_EQ(fa["claimPourRewardCount"], 0);
}

TEST_F(FriendApi, ATeacherAcceptsAnEarlyPlayerAndClaimsEachReachedEpochOnce) {
    Player a = Join("openA"), b = Join("openB"), c = Join("openC");
    auto ask = [&](const Player& who, const std::string& teacher, int epoch) {
        return Code(who, "friend/sendStudentRequest", {{"teacherId", teacher}, {"curEpoch", epoch}});
    };
    EXPECT_EQ(ask(b, b.id, 1), Code::Refused) << "oneself";
    EXPECT_EQ(ask(b, "nobody", 1), Code::Refused);
    EXPECT_EQ(ask(b, a.id, 3), Code::Refused) << "epoch 3 is too late";
    // Epoch 2 is the latest at which a player may still ask for a teacher.
    ASSERT_EQ(ask(b, a.id, 2), Code::Success);
    EXPECT_EQ(ask(b, a.id, 2), Code::Refused) << "a repeat";
    ordered_json requests = Call(a, "friend/teacherRequestList").data;
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]["discipleId"], b.id);
    EXPECT_EQ(requests[0]["discipleEpoch"], 2);

    EXPECT_EQ(Code(c, "friend/comfrimTeacher", {{"discipleId", b.id}}), Code::Refused) << "asked A, not C";
    ASSERT_EQ(Code(a, "friend/comfrimTeacher", {{"discipleId", b.id}}), Code::Success);
    // Asked at epoch 1, which is early enough, so the refusal comes from the teacher B already
    // has.
    EXPECT_EQ(ask(b, c.id, 1), Code::Refused) << "B has a teacher";
    EXPECT_EQ(Call(b, "friend/getDiscipleList").data["teacherId"], a.id);

    auto claim = [&](const Player& who, const std::string& disciple, int epoch) {
        return Code(who, "friend/claimStudentReward", {{"discipleId", disciple}, {"rewardEpoch", epoch}});
    };
    EXPECT_EQ(claim(c, b.id, 1), Code::Refused) << "not C's disciple";
    // B's epoch is still the 2 sent with its request.
    EXPECT_EQ(claim(a, b.id, 3), Code::Refused) << "above B's epoch";
    ASSERT_EQ(claim(a, b.id, 1), Code::Success);
    EXPECT_EQ(claim(a, b.id, 1), Code::Refused) << "once";

    // B's epoch as its last report gives it, here the epoch route.
    ASSERT_EQ(Code(b, "friend/sendEpochProgress", {{"curEpoch", 4}}), Code::Success);
    ordered_json list = Call(a, "friend/getDiscipleList").data["discipleList"];
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]["discipleEpoch"], 4);
    // The text comparison also fixes the key order, which ordered_json keeps as inserted. Only
    // epoch 1 has been claimed so far.
    EXPECT_EQ(list[0]["epochClaimState"].dump(), R"({"1":true,"2":false,"3":false,"4":false,"5":false})");
    // Epochs 2 and 3 are still unclaimed, so rewards need not be taken in order.
    EXPECT_EQ(claim(a, b.id, 4), Code::Success);
    EXPECT_EQ(claim(a, b.id, 6), Code::Refused) << "no reward above epoch 5";

    Player d = Join("openD");
    ASSERT_EQ(ask(d, a.id, 1), Code::Success);
    EXPECT_EQ(Code(a, "friend/refuseTeacherApply", {{"discipleId", d.id}}), Code::Success);
    // Empty also of B's request, which left the list when A accepted it.
    EXPECT_TRUE(Call(a, "friend/teacherRequestList").data.empty());
}

TEST_F(FriendApi, AFullTeacherTakesNoSixthDisciple) {
    Player a = Join("openA");
    for (int i = 0; i < devserver::FriendApi::kDiscipleLimit; ++i) {
        Player s = Join("s" + std::to_string(i));
        ASSERT_EQ(Code(s, "friend/sendStudentRequest", {{"teacherId", a.id}, {"curEpoch", 1}}),
                  Code::Success);
        ASSERT_EQ(Code(a, "friend/comfrimTeacher", {{"discipleId", s.id}}), Code::Success);
    }
    Player late = Join("late");
    // Unlike a full friend list, a full teacher refuses the request itself, before there is
    // anything to accept.
    EXPECT_EQ(Code(late, "friend/sendStudentRequest", {{"teacherId", a.id}, {"curEpoch", 1}}), Code::Refused);
}

TEST_F(FriendApi, TheCampUploadIsTheCallersAndFriendsSeeIt) {
    Player a = Join("openA"), b = Join("openB");
    MakeFriends(a, b);
    // The caller is known by its token, so naming another player is refused, whether by player id
    // or, as next, by open id.
    EXPECT_EQ(Code(b, "friend/uploadFlightCamp", {{"userId", a.id}, {"campData", "{}"}}), Code::Refused);
    EXPECT_EQ(Code(b, "friend/uploadFlightCamp", {{"userId", "openA"}, {"campData", "{}"}}), Code::Refused);
    ASSERT_EQ(Code(b, "friend/uploadFlightCamp", {{"userId", "openB"}, {"campData", R"({"epoch":2})"}}),
              Code::Success)
        << "the platform id the client sends is the caller's";
    // The camp data comes back as the same string that was uploaded, not as a JSON object.
    EXPECT_EQ(Friends(a)["friendList"][0]["campData"], R"({"epoch":2})");
    EXPECT_EQ(Friends(b)["userCampData"], R"({"epoch":2})");
}

}  // namespace friend_api_test
