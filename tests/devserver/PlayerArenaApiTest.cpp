// The player's name and reported epoch per account, and the shared arena robot table that only
// accounts on the debug allow-list may change.
#include "devserver/ArenaApi.h"
#include "devserver/PlayerApi.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "BuildPaths.h"

#include "support/RouterFixture.h"

namespace player_arena_api_test {

using devserver::ApiReply;
using devserver::ApiRequest;
namespace Code = devserver::Code;
using nlohmann::ordered_json;

// Shared by both suites below. Only "open-debug" is on the allow-list, so a test picks a
// privileged or a plain account just by the open id it logs in with.
class ApiTest : public testsupport::RouterFixture {
protected:
    void SetUp() override {
        RouterFixture::SetUp();
        settings.cheatAllow = {"open-debug"};
    }
    // The prefix is added to whatever token is passed, so a made-up token reaches the router in
    // the right form and fails only because it was not issued.
    ApiReply Call(const char* method, const char* path, ordered_json data, const std::string& token) {
        return router->Dispatch(ApiRequest{method, path, std::move(data), "Game-" + token});
    }
    // Drops the player id. Tests that need it call Login again with the same open id and count on
    // getting the same account.
    std::string Token(const std::string& openId) { return Login(openId).token; }
};

class PlayerApi : public ApiTest {
protected:
    // The name is taken as JSON rather than a string so that a test can also send a number.
    ApiReply Rename(const std::string& token, ordered_json name) {
        return Call("POST", "player/rename", {{"name", std::move(name)}}, token);
    }
};

TEST_F(PlayerApi, ANameBelongsToOneAccountAtATime) {
    std::string a = Token("openA"), b = Token("openB");
    struct Step {
        std::string* who;
        ordered_json name;
        int code;
    } steps[] = {
        {&a, "阿明", Code::Success},      {&b, "阿明", devserver::PlayerApi::NameTaken},  // held by A
        {&a, "阿明", Code::Success},  // one's own name again
        {&b, "   ", Code::MalformedBody}, {&b, "", Code::MalformedBody},
        {&b, 7, Code::MalformedBody},     {&a, "阿强", Code::Success},  // frees "阿明"
        {&b, "阿明", Code::Success},      {&a, "阿明", devserver::PlayerApi::NameTaken},
    };
    // The steps share one store and depend on their order: B is refused "阿明" while A holds it,
    // gets it once A has moved to "阿强", and A then cannot take it back.
    for (const Step& s : steps) EXPECT_EQ(Rename(*s.who, s.name).code, s.code) << s.name.dump();
    // One store session at a time: the login opens its own.
    const std::string idA = Login("openA").id;
    // A's last rename was refused, so A must still hold "阿强": a failed change does not release the
    // current name.
    EXPECT_EQ(store->Begin().NameHolder("阿强"), idA);
    // The name itself is acceptable here, so the token is the one thing left to refuse.
    EXPECT_EQ(Call("POST", "player/rename", {{"name", "x"}}, "nope").code, Code::TokenExpired);
}

// The client's rule: at most 15 UTF-16 code units; and nothing a name cannot show.
TEST_F(PlayerApi, ANameIsAtMostFifteenUtf16UnitsWithoutControlCharacters) {
    std::string a = Token("openA");
    auto times = [](const std::string& s, int n) {
        std::string out;
        for (int i = 0; i < n; ++i) out += s;
        return out;
    };
    // Lengths sit on both sides of the limit. Seven emoji and a letter make 7 * 2 + 1 = 15 units
    // and pass; eight emoji make 16 and fail, though they are only eight characters. U+0085 takes
    // two bytes in UTF-8, neither of them below 0x20, so a check of single bytes for ASCII
    // controls would miss it.
    struct Case {
        std::string name;
        int code;
    } cases[] = {
        {times("a", 15), Code::Success},
        {times("a", 16), Code::MalformedBody},
        {times("中", 15), Code::Success},  // 45 bytes, 15 units
        {times("中", 16), Code::MalformedBody},
        {times("😀", 7) + "a", Code::Success},  // a surrogate pair is two units
        {times("😀", 8), Code::MalformedBody},
        {"阿\x01明", Code::MalformedBody},
        {"阿\n明", Code::MalformedBody},
        {"阿\x7f明", Code::MalformedBody},
        {"阿\u0085明", Code::MalformedBody},  // NEL, a C1 control
        {"阿 明", Code::Success},
    };
    for (const Case& c : cases) EXPECT_EQ(Rename(a, c.name).code, c.code) << c.name;
    const std::string idA = Login("openA").id;
    // The one account went through the whole table, so it ends with the last accepted name. The
    // space inside it is kept, while a name of spaces alone is refused in the test above.
    EXPECT_EQ(store->Begin().NameHolder("阿 明"), idA);
}

TEST_F(PlayerApi, TheReportedEpochIsKeptPerAccount) {
    std::string a = Token("openA"), b = Token("openB");
    ASSERT_EQ(Call("POST", "friend/sendEpochProgress", {{"curEpoch", 4}}, a).code, Code::Success);
    ASSERT_EQ(Call("POST", "friend/sendEpochProgress", {{"curEpoch", 2}}, b).code, Code::Success);
    ASSERT_EQ(Call("POST", "friend/sendEpochProgress", {{"curEpoch", 5}}, a).code, Code::Success);
    // The number sent as text must be refused without touching the stored value, which is why 5
    // and not 6 is expected below.
    EXPECT_EQ(Call("POST", "friend/sendEpochProgress", {{"curEpoch", "6"}}, a).code, Code::MalformedBody);
    // Both logins come before Begin, because a login opens a store session of its own and db stays
    // open to the end of the test.
    const std::string idA = Login("openA").id, idB = Login("openB").id;
    auto db = store->Begin();
    // The epoch is sent as a JSON number and kept as text; A's second report replaced the 4.
    EXPECT_EQ(db.GetData(idA, devserver::PlayerApi::EpochKey), "5");
    EXPECT_EQ(db.GetData(idB, devserver::PlayerApi::EpochKey), "2");
}

class ArenaApi : public ApiTest {
protected:
    // Takes the body unchecked, so that a test can send something that is not an object.
    ApiReply Add(const std::string& token, ordered_json body) {
        return Call("POST", "arena/robot/addRobot", std::move(body), token);
    }
    // Uses EXPECT because gtest's ASSERT macros need a function returning void; after a failure
    // the caller still gets the reply's data.
    ordered_json All(const std::string& token) {
        ApiReply r = Call("GET", "arena/robot/getAllRobot", ordered_json::object(), token);
        EXPECT_EQ(r.code, Code::Success) << r.message;
        return r.data;
    }
    // The score goes in as "score" and is listed as "arenaScore". The detail is JSON held in a
    // string, not a nested object, and comes back as the same text.
    static ordered_json Robot(const char* name, int score) {
        return {{"arenaPower", 0}, {"name", name}, {"score", score}, {"detail", R"({"epoch":3})"}};
    }
};

TEST_F(ArenaApi, DebugAccountsAddAndRemoveRobotsThatEveryoneSees) {
    std::string debug = Token("open-debug"), player = Token("openP");
    ApiReply first = Add(debug, Robot("铁甲", 1200));
    ASSERT_EQ(first.code, Code::Success) << first.message;
    ASSERT_EQ(Add(debug, Robot("钢盔", 900)).code, Code::Success);

    // Read with the plain player's token: the allow-list guards changes to the table, not the
    // listing.
    ordered_json list = All(player);
    ASSERT_EQ(list.size(), 2u);
    // The reply to an add carries the new robot's id, the same value that removeRobot takes as
    // "robotId".
    EXPECT_EQ(list[0]["id"], first.data);
    EXPECT_EQ(list[0]["name"], "铁甲");
    EXPECT_EQ(list[0]["arenaScore"], 1200);
    EXPECT_EQ(list[0]["arenaPower"], 0.0);
    EXPECT_EQ(list[0]["detail"], R"({"epoch":3})");
    EXPECT_EQ(list[0]["isDeleted"], false);
    EXPECT_FALSE(list[0]["arenaId"].get<std::string>().empty());

    ASSERT_EQ(Call("POST", "arena/robot/removeRobot", {{"robotId", first.data}}, debug).code, Code::Success);
    EXPECT_EQ(Call("POST", "arena/robot/removeRobot", {{"robotId", first.data}}, debug).code,
              Code::MalformedBody)
        << "already removed";
    list = All(debug);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]["name"], "钢盔");
}

TEST_F(ArenaApi, AnAccountOffTheListIsRefusedBeforeItsBodyIsRead) {
    std::string debug = Token("open-debug"), player = Token("openP");
    ASSERT_EQ(Add(debug, Robot("铁甲", 1200)).code, Code::Success);
    const std::string id = All(player)[0]["id"];
    EXPECT_EQ(Add(player, Robot("冒牌", 1)).code, Code::Refused);
    // This body would be malformed from a debug account, so Refused shows that the allow-list is
    // checked first.
    EXPECT_EQ(Add(player, "not even an object").code, Code::Refused);
    // The id is that of an existing robot, which leaves the account as the only ground for
    // refusal.
    EXPECT_EQ(Call("POST", "arena/robot/removeRobot", {{"robotId", id}}, player).code, Code::Refused);
    EXPECT_EQ(All(player).size(), 1u);

    // The debug account's malformed requests are refused on their content.
    EXPECT_EQ(Add(debug, {{"name", "无分"}, {"detail", "{}"}}).code, Code::MalformedBody);
    // "1x" starts with a digit, so a parser that stops at the first other character would read it
    // as 1.
    EXPECT_EQ(Call("POST", "arena/robot/removeRobot", {{"robotId", "1x"}}, debug).code, Code::MalformedBody);
}

// Monday 2026-12-28 05:00 UTC+8, where season 2973 begins.
TEST_F(ArenaApi, SeasonsRunFromMondayFiveOClockForSevenDays) {
    constexpr std::int64_t kMonday = 1'798'405'200;
    // The tested values fit a start of 334800 + n * 604800 seconds for season n: 334800 + 2973 *
    // 604800 = 1798405200.
    EXPECT_EQ(devserver::ArenaApi::SeasonOf(kMonday), 2973);
    EXPECT_EQ(devserver::ArenaApi::SeasonOf(kMonday - 1), 2972);
    EXPECT_EQ(devserver::ArenaApi::SeasonOf(kMonday + 7 * 86400 - 1), 2973);
    // The end is exclusive: a season's end is the first second of the next one.
    EXPECT_EQ(devserver::ArenaApi::SeasonEnd(2972), kMonday);
    EXPECT_EQ(devserver::ArenaApi::SeasonEnd(2973), kMonday + 7 * 86400);
}

// The season screen lists the authored table; the server pays the same points for each rank.
TEST_F(ArenaApi, SeasonRewardsCopyTheAuthoredRankTable) {
    std::ifstream in(std::string(TINDELS_SOURCE_ASSETS) + "/Config/Config.json");
    // With exceptions turned off, a missing or broken file gives a discarded value, which the
    // is_object check below turns into a plain test failure.
    ordered_json config = ordered_json::parse(in, nullptr, false);
    ASSERT_TRUE(config.is_object());
    std::map<int, int> authored;
    for (const ordered_json& row : config["RankConfigs"])
        authored[row["rank"].get<int>()] = row["rewardNumber"];
    for (int rank = 1; rank <= devserver::ArenaApi::kSeats; ++rank) {
        // Checked before the lookup, since operator[] on the map would insert a 0 for an absent
        // rank and hide the gap.
        ASSERT_TRUE(authored.count(rank)) << "the table lacks rank " << rank;
        EXPECT_EQ(devserver::ArenaApi::SeasonReward(rank), authored[rank]) << rank;
    }
    // A rank past the last seat has no reward at all, which is distinct from a reward of 0.
    EXPECT_EQ(devserver::ArenaApi::SeasonReward(devserver::ArenaApi::kSeats + 1), std::nullopt);
}

}  // namespace player_arena_api_test
