// The arena's server bodies: their keys and defaults, and the army a participant carries in
// `detail`, parsed once and kept.
#include "social/ArenaBodies.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/GroupSerializeData.h"
#include "engine/base/JsonReflect.h"
#include "net/PageResult.h"
#include "social/RobotData.h"
#include "support/EngineFixture.h"

namespace arena_bodies_test {

constexpr const char* kOneA1 =
    R"({"hostScene":"Scene_grass_plain","epoch":2,"heroSkillData":[],"soldierDatas":[{"soliderID":"A1",)"
    R"("soliderPos":"0,0,0","soldierLevel":4,"soldierAtkSpd":1,"useBM":false,"soliderAtk":30,"soliderHp":400}],)"
    R"("totalLevel":4,"inSea":false})";
// Differs from the army above in epoch, unit and count, so a second parse would show. It also
// leaves out keys such as hostScene and totalLevel.
constexpr const char* kTwoB1 =
    R"({"epoch":3,"soldierDatas":[{"soliderID":"B1","soliderPos":"0,0,0","soldierLevel":1},)"
    R"({"soliderID":"B1","soliderPos":"1.5,0,0","soldierLevel":1}]})";

class ArenaBodies : public testsupport::EngineTest {};

// Every participant type parses the same way.
template <class T, class Get>
void CheckArmyCache(Get get) {
    // The getter is passed in because the types spell it differently: getModel on the ranking and
    // registration bodies, GetModel on the robot.
    T body;
    EXPECT_EQ(get(body), nullptr) << "an empty detail is no army";
    EXPECT_EQ(get(body), nullptr) << "and stays none";

    // The same body that just gave null now yields an army, so an empty detail must not be
    // remembered as a final answer.
    body.detail = kOneA1;
    auto army = get(body);
    ASSERT_NE(army, nullptr);
    EXPECT_EQ(army->epoch, 2);
    ASSERT_EQ(army->soldierDatas.size(), 1u);
    EXPECT_EQ(army->soldierDatas[0].soliderID, "A1");

    body.detail = kTwoB1;
    // Compares pointers, so it asks for the very same object and not an equal one. Whoever changes
    // detail after the first read still gets the old army.
    EXPECT_EQ(get(body), army) << "the parsed army is kept after detail changes";

    // A fresh body is needed, since the first already keeps an army and would hide the failure.
    T broken;
    broken.detail = "{\"epoch\":";
    EXPECT_EQ(get(broken), nullptr) << "a detail that does not parse is no army";
    broken.detail = kTwoB1;
    // Unlike an empty detail, a failed parse is final: the good text set afterwards is ignored.
    EXPECT_EQ(get(broken), nullptr) << "and is not parsed again";
}

TEST_F(ArenaBodies, ParticipantsParseTheirArmyOnceAndKeepIt) {
    CheckArmyCache<Rank>([](const Rank& r) { return r.getModel(); });
    CheckArmyCache<RegisterBody>([](const RegisterBody& r) { return r.getModel(); });
    CheckArmyCache<RobotData>([](const RobotData& r) { return r.GetModel(); });
}

TEST_F(ArenaBodies, TheRankingReadsWithTheServersKeys) {
    const std::string text =
        std::string(R"({"rankList":[{"arenaRank":1,"arenaScore":900,"id":"r1","name":"铁骑",)") +
        R"("detail":"","arenaId":"a","player":false,"avatar":"av","avatarFrame":"f1",)" +
        R"("playerPower":"1.5e3","arenaTicket":2,"arenaPower":12.5},)" +
        R"({"arenaRank":2,"arenaScore":50,"id":"u2"}],)" + R"("player":{"arenaRank":2,"id":"u2"}})";
    // The word player is used twice in this text: inside a row it is a flag, and beside rankList
    // it is a whole row of its own. The second row leaves out most keys to show the defaults.
    RankBody body;
    ASSERT_TRUE(engine::FromJson(text, body));
    ASSERT_EQ(body.rankList.size(), 2u);
    const Rank& first = body.rankList[0];
    EXPECT_EQ(first.arenaRank, 1);
    EXPECT_EQ(first.arenaScore, 900);
    EXPECT_EQ(first.name, "铁骑");
    EXPECT_FALSE(first.player);
    EXPECT_EQ(first.avatarFrame, "f1");
    EXPECT_EQ(first.playerPower, "1.5e3");
    // 12.5 has an exact binary form, so plain equality is enough.
    EXPECT_EQ(first.arenaPower, 12.5);
    // A robot's row must therefore say false outright; a row without the key counts as a person.
    EXPECT_TRUE(body.rankList[1].player) << "player defaults to true";
    EXPECT_EQ(body.player.id, "u2");
    // The default belongs to the type itself, not to the JSON reader.
    EXPECT_TRUE(Rank{}.player);
}

TEST_F(ArenaBodies, RegistrationAndHistoryReadTheirTimesInTheirOwnWidths) {
    RegisterBody reg;
    ASSERT_TRUE(engine::FromJson(
        R"({"id":"au1","name":"阿明","arenaId":"tindels:s_9:arena:2","arenaTicket":5,"arenaRemainTime":3600,)"
        R"("lastTime":1.5,"count":1,"totalCount":2,"detail":"","avatar":"a","playerPower":"0e0"})",
        reg));
    EXPECT_EQ(reg.arenaTicket, 5);
    EXPECT_EQ(reg.arenaRemainTime, 3600);
    // Here lastTime is a float, and 1.5 is exact in it.
    EXPECT_EQ(reg.lastTime, 1.5f);
    EXPECT_EQ(reg.count, 1);
    EXPECT_EQ(reg.totalCount, 2);

    PageResult<std::vector<HistoryBody>> page;
    ASSERT_TRUE(engine::FromJson(
        R"({"current":2,"total":45,"data":[{"lastTime":1767000000123,"score":-20,"enemy":{"id":"au2","name":"B"}}]})",
        page));
    EXPECT_EQ(page.current, 2);
    EXPECT_EQ(page.total, 45);
    ASSERT_EQ(page.data.size(), 1u);
    // In a history entry lastTime is an integer far above 2147483647, so it needs 64 bits; a float
    // would lose the last digits.
    EXPECT_EQ(page.data[0].lastTime, 1767000000123);
    EXPECT_EQ(page.data[0].score, -20);
    EXPECT_EQ(page.data[0].enemy.id, "au2");

    ArenaEndBody end;
    ASSERT_TRUE(engine::FromJson(
        R"({"arenaRank":19,"arenaScore":80,"arenaTicket":4,"score":30,"arenaPoint":15})", end));
    EXPECT_EQ(end.arenaRank, 19);
    EXPECT_EQ(end.score, 30);
    EXPECT_EQ(end.arenaPoint, 15);
}

TEST_F(ArenaBodies, ASeasonRewardWaitsOnlyWhenTheStateHoldsOne) {
    RewardData none;
    ASSERT_TRUE(engine::FromJson(R"({"arenaPoint":30})", none));
    // The points alone do not make a reward: without its key the optional stays empty, which is
    // how a caller tells that nothing waits.
    EXPECT_FALSE(none.arenaReward.has_value());

    RewardData waiting;
    ASSERT_TRUE(engine::FromJson(
        R"({"arenaPoint":30,"arenaReward":{"expireTime":60,"rank":3,"reward":{"type":"gold","num":200}}})",
        waiting));
    ASSERT_TRUE(waiting.arenaReward.has_value());
    EXPECT_EQ(waiting.arenaReward->rank, 3);
    EXPECT_EQ(waiting.arenaReward->reward.num, 200);

    // The type is matched exactly, case included. "Gold" and an empty text give no kind instead of
    // falling back to gold, so callers must handle the empty optional.
    struct Case {
        const char* type;
        std::optional<ArenaRewardType> kind;
    } cases[] = {{"gold", ArenaRewardType::gold},
                 {"frozen", ArenaRewardType::frozen},
                 {"Gold", std::nullopt},
                 {"", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ((RewardItem{c.type, 1}.RewardType()), c.kind) << c.type;
    // Pins the number behind the name, so reordering the enum fails here.
    EXPECT_EQ(static_cast<int>(ArenaRewardType::frozen), 1);
}

}  // namespace arena_bodies_test
