#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "BattleSceneFixture.h"
#include "battle/BaseSkill.h"
#include "battle/NormalLevelAI.h"
#include "battle/NormalPVPAI.h"
#include "engine/core/Time.h"
#include "support/BattleTestUnit.h"

namespace enemy_commander_test {

struct Use {
    double at;
    SoldierType type;
    engine::Vector3 point;
};
std::vector<Use> uses;

// Notes every use instead of acting.
class RecordingSkill : public BaseSkill {
public:
    void onUseSkill(BaseSoldier* soldier, engine::Vector3 targetPos) override {
        uses.push_back({engine::Time::time(), soldier->soldierType, targetPos});
    }
};

class CommanderTest : public battletest::BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        uses.clear();
        testsupport::TestUnit::nextSkill = [] { return std::make_shared<RecordingSkill>(); };
    }
    // Four enemy groups against one player soldier, the arena commander firing at 3 + 4 s and
    // then every 4 s; the uses' types, sorted, and their times.
    void RunArena(bool atSea, std::vector<SoldierType>& fired, std::vector<double>& times) {
        for (const char* id : {"C11", "C21", "C31", "C41"}) Unit(id, BattleCamp::AI);
        Still("C11", {0, 0, -10});
        arena = mgr->GameSceneRoot()->SetPVPAI<::NormalPVPAI>();
        ASSERT_NE(arena, nullptr);
        arena->startDecideDelay = 3;
        arena->minDecideTime = arena->maxDecideTime = 4;
        mgr->inSea = atSea;
        const double t0 = Begin();
        Seconds(30);
        for (const Use& u : uses) fired.push_back(u.type);
        std::sort(fired.begin(), fired.end());
        times = Times(t0);
    }
    // A campaign commander against an enemy of the two types; whether it ever fired.
    bool RunCampaign(const char* first, bool atSea) {
        Unit(first, BattleCamp::AI);
        Unit("C21", BattleCamp::AI);
        Still("C11", {0, 0, -10});
        campaign = mgr->GameSceneRoot()->SetPVPAI<::NormalLevelAI>();
        if (!campaign) return true;
        mgr->inSea = atSea;
        Begin();
        Seconds(40);
        return !uses.empty() || campaign->CanDoDecision();
    }

    ::NormalPVPAI* arena = nullptr;
    ::NormalLevelAI* campaign = nullptr;

    // A player's unit that stays where it is placed.
    BaseSoldier* Still(const std::string& id, engine::Vector3 at) {
        BaseSoldier* s = Unit(id, BattleCamp::PC);
        s->transform()->position(at);
        return s;
    }
    // Starts the battle with the player's units held in place; the time it began.
    double Begin() {
        Start();
        for (BaseSoldier* s : Group(BattleCamp::PC)->GetComponentsInChildren<BaseSoldier>(true))
            s->FreezeMove(true);
        return engine::Time::time();
    }
    // The uses' times after t0, of one enemy soldier per type.
    std::vector<double> Times(double t0) const {
        std::vector<double> times;
        for (const Use& u : uses) times.push_back(u.at - t0);
        return times;
    }
};

class NormalLevelAI : public CommanderTest {};
class NormalPVPAI : public CommanderTest {};

TEST_F(NormalLevelAI, FiresTheCavalryAfterInitCDAndThenEverySkillCDAtTheFirstGroup) {
    Unit("C31", BattleCamp::AI);  // first use after 5 s, cool-down 18 s
    Unit("C11", BattleCamp::AI);
    BaseSoldier* a = Still("C41", {-4, 0, -10});
    Still("C41", {4, 0, -10});
    BaseSoldier* near = Still("C41", {1, 0, -10});
    Still("C21", {0, 0, -12});  // ranged units come after machines
    auto* ai = mgr->GameSceneRoot()->SetPVPAI<::NormalLevelAI>();
    ASSERT_NE(ai, nullptr);
    ai->minDecideTime = ai->maxDecideTime = 4;
    const double t0 = Begin();
    Seconds(32);
    ASSERT_EQ(uses.size(), 2u);
    EXPECT_NEAR(uses[0].at - t0, 9, 0.1);
    EXPECT_NEAR(uses[1].at - t0, 9 + 18 + 4, 0.1);
    for (const Use& u : uses) EXPECT_EQ(u.type, SoldierType::C31);
    // The machine nearest the machines' average (1/3, 0, -10), not the average itself.
    EXPECT_NEAR((uses[0].point - near->transform()->position()).magnitude(), 0, 1e-4f);
    a->soldierProperty->Damage(DamageType::Real, BigNumber(1, 9));
    EXPECT_EQ(ai->GetHitGroup(), SoldierGroupType::Machine);
}

TEST_F(NormalLevelAI, AnEnemyWithoutCavalryNeverFires) {
    EXPECT_FALSE(RunCampaign("C11", false));
}

TEST_F(NormalLevelAI, AtSeaItNeverStarts) {
    EXPECT_FALSE(RunCampaign("C31", true));
}

TEST_F(NormalPVPAI, FourGroupsFireOnceEachAtEvenIntervals) {
    std::vector<SoldierType> fired;
    std::vector<double> times;
    RunArena(false, fired, times);
    EXPECT_EQ(fired, (std::vector<SoldierType>{SoldierType::C11, SoldierType::C21, SoldierType::C31,
                                               SoldierType::C41}));
    ASSERT_EQ(times.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(times[i], 7 + 4 * i, 0.1);
    EXPECT_EQ(arena->DecisionCount, 0);
}

TEST_F(NormalPVPAI, ACavalryTurnAtSeaIsSpentUnfired) {
    std::vector<SoldierType> fired;
    std::vector<double> times;
    RunArena(true, fired, times);
    EXPECT_EQ(fired, (std::vector<SoldierType>{SoldierType::C11, SoldierType::C21, SoldierType::C41}));
    EXPECT_EQ(arena->DecisionCount, 0);
    EXPECT_TRUE(arena->usedSoldierTypes.empty());
}

TEST_F(NormalPVPAI, AimsByTheFiringGroupAndWithoutTargetsAtTheNoPointMarker) {
    auto* ai = mgr->GameSceneRoot()->SetPVPAI<::NormalPVPAI>();
    ASSERT_NE(ai, nullptr);
    Still("C11", {0, 0, -10});
    Still("C41", {2, 0, -10});
    Start();
    // Remote and Mount walk Machine first; Near and Machine walk Near first.
    EXPECT_EQ(ai->GetHitGroup(SoldierGroupType::Remote), SoldierGroupType::Machine);
    EXPECT_EQ(ai->GetHitGroup(SoldierGroupType::Mount), SoldierGroupType::Machine);
    EXPECT_EQ(ai->GetHitGroup(SoldierGroupType::Near), SoldierGroupType::Near);
    EXPECT_EQ(ai->GetHitGroup(SoldierGroupType::Machine), SoldierGroupType::Near);
    EXPECT_EQ(ai->GetHitGroup(SoldierGroupType::None), SoldierGroupType::Near);
    // No player soldier of the group and no hero: the no-point marker.
    EXPECT_EQ(BasePVPAI::AimPoint(SoldierGroupType::Remote), BattleHelper::INVALID_POINT);
}

}  // namespace enemy_commander_test
