/*
 * Plays short battles to their end by killing chosen soldiers, then checks what the end leaves
 * behind: the result shown, the packs put on sale, the crossover counts and the saved expedition
 * level. A test that needs a mode other than PVE sets it before Start, and the killing comes
 * after. The HUD shows a result only after a delay of real time, so results are read through a
 * helper that waits first. Tests that fight several rounds in one scene empty both sides in
 * between. The boss calculation at the end runs on the plain engine fixture, with no battle at
 * all.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleSceneFixture.h"
#include "battle/BattleExtention.h"
#include "battle/SoldierIndex.h"
#include "data/WorldBossConfig.h"
#include "events/passes/LinkageManager.h"
#include "military/CrusadeManager.h"
#include "shop/Purchaser.h"
#include "support/EngineFixture.h"
#include "support/ShopRecord.h"
#include "units/special/IWorldBoss.h"

namespace battle_outcome_test {

class BattleOutcome : public battletest::BattleSceneTest {
protected:
    // These two singletons outlive the scene, so they are reset here before the base class takes
    // the scene down. Otherwise started packs or challenge counts would carry over into the next
    // test.
    void TearDown() override {
        Purchaser::ResetForTests();
        LinkageManager::ResetForTests();
        BattleSceneTest::TearDown();
    }
    // The results the HUD showed once its delay of real time passed.
    std::vector<bool> Results(::UI_Battle* hud) {
        Seconds(2.1);
        std::vector<bool> shown;
        for (const auto& [mode, win] : hud->resultsShown) shown.push_back(win);
        // Emptied so that each call returns only what was shown since the last one. Comparing with
        // a one-element vector then also proves that the result appeared once, not twice.
        hud->resultsShown.clear();
        return shown;
    }
    // Every soldier of both sides gone, for the next round in the same scene.
    void Clear() {
        for (BattleCamp camp : {BattleCamp::PC, BattleCamp::AI}) {
            for (const auto& s : Group(camp)->soldiers)
                if (s) engine::Object::Destroy(s->gameObject());
            // Cleared after the walk, because erasing entries inside the loop would invalidate its
            // iterators.
            Group(camp)->soldiers.clear();
        }
        mgr->SetBattleMode(BattleMode::PVE);
        Frames(1);
    }
};

// Both modes start with one enemy on foot and one in the air, and the flier is left out of the
// deciding count, so that count is 1 for two enemies. The death on foot ends the arena battle with
// the flier still alive, while the campaign battle goes on until the flier is dead too.
TEST_F(BattleOutcome, AnArenaIsWonOnDecidingUnitsAloneACampaignNot) {
    for (BattleMode mode : {BattleMode::PVP, BattleMode::PVE}) {
        SCOPED_TRACE(static_cast<int>(mode));
        mgr->SetBattleMode(mode);
        Unit("C11", BattleCamp::PC);
        BaseSoldier* foot = Unit("A1", BattleCamp::AI);
        BaseSoldier* flier = Unit("A2", BattleCamp::AI);
        flier->inAir = true;  // on land a flier does not decide the battle
        UI_Battle* hud = Start();
        ASSERT_NE(hud, nullptr);
        ASSERT_FLOAT_EQ(mgr->aiSpecialSoldierCount, 1);
        Kill(foot);
        EXPECT_EQ(mgr->InBattle(), mode != BattleMode::PVP);
        if (mode == BattleMode::PVE) {
            Kill(flier);
            EXPECT_FALSE(mgr->InBattle());
        }
        EXPECT_EQ(Results(hud), std::vector<bool>{true});
        EXPECT_TRUE(engine::Debug::CaptureContains("共击杀敌人=>"));
        Clear();
    }
}

// The first death decides. With the enemy first the result is a win and the player's count stays
// at 1 although the last player soldier is dead as well; in the other order it is a loss and the
// enemy's count stays at 1.
TEST_F(BattleOutcome, TwoDeathsThatEmptyBothSidesEndTheBattleOnce) {
    for (bool enemyFirst : {true, false}) {
        SCOPED_TRACE(enemyFirst);
        BaseSoldier* mine = Unit("C11", BattleCamp::PC);
        BaseSoldier* theirs = Unit("A1", BattleCamp::AI);
        UI_Battle* hud = Start();
        ASSERT_NE(hud, nullptr);
        Kill(enemyFirst ? theirs : mine);
        Kill(enemyFirst ? mine : theirs);  // the same frame; ignored
        // The second report changed no count.
        EXPECT_FLOAT_EQ(enemyFirst ? mgr->pcSpecialSoldierCount : mgr->aiSpecialSoldierCount, 1);
        EXPECT_EQ(Results(hud), std::vector<bool>{enemyFirst});
        Clear();
    }
}

TEST_F(BattleOutcome, ALossPutsTheCommanderPacksOnSaleFromEpochTwo) {
    testsupport::HoldPackRecord();
    // The epochs run upwards because started packs pile up over the rounds: epoch 1 must leave the
    // list empty before epoch 2 fills it with four.
    for (int epoch : {1, 2}) {
        SCOPED_TRACE(epoch);
        root->PlayerData->epoch = epoch;
        BaseSoldier* mine = Unit("C11", BattleCamp::PC);
        Unit("A1", BattleCamp::AI);
        Start();
        Kill(mine);
        EXPECT_FALSE(mgr->InBattle());
        EXPECT_EQ(testsupport::StartedPacks().size(), epoch == 1 ? 0u : 4u);
        Clear();
    }
    // Vectors compare in order, so the packs must also be started in this sequence.
    EXPECT_EQ(testsupport::StartedPacks(),
              (std::vector<ShopProduct>{ShopProduct::步兵统帅, ShopProduct::远程统帅, ShopProduct::骑兵统帅,
                                        ShopProduct::炮兵统帅}));
}

TEST_F(BattleOutcome, ALostCrossoverCountsInTheTotalOnly) {
    mgr->SetBattleMode(BattleMode::LINKAGE);
    // This shares the manager's own record, so the counts read after the battle are the ones the
    // loss changed: the total goes from 4 to 5 and today's count stays at 2.
    std::shared_ptr<LinkageData> data = LinkageManager::Instance()->GetLinkageData();
    data->challengeCount = 4;
    data->todayChallengeCount = 2;
    BaseSoldier* mine = Unit("C11", BattleCamp::PC);
    Unit("A1", BattleCamp::AI);
    Start();
    Kill(mine);
    EXPECT_EQ(data->challengeCount, 5);
    EXPECT_EQ(data->todayChallengeCount, 2);
}

TEST_F(BattleOutcome, AnExpeditionBooksItsLossesAndKeepsALostLevelsSurvivors) {
    mgr->SetBattleMode(BattleMode::CRUSADE);
    CrusadeManager* crusade = CrusadeManager::Instance();
    // The last number is the entry's soldierCount. Two deaths take it from 5 to 3.
    crusade->crusadeSave->useSoldiers = {{1, {"C11"}, 1, 5}};
    crusade->crusadeSave->crusadeLevelData = std::make_shared<CrusadeLevelData>();
    crusade->crusadeSave->crusadeLevelData->battleEnemy = "Ecoph1_1";
    BaseSoldier* a = Unit("C11", BattleCamp::PC);
    BaseSoldier* b = Unit("C11", BattleCamp::PC);
    BaseSoldier* x = Unit("A1", BattleCamp::AI);
    BaseSoldier* y = Unit("A1", BattleCamp::AI);
    // The number is the unit's position in the saved army. Position 1 gets the state of x, and
    // position 0 has no unit, so it is saved with health "0".
    BattleExtention::GetSoldierIndex(x)->SetIndex(1);
    BattleExtention::GetSoldierIndex(y)->SetIndex(-1);  // not numbered: skipped
    Start();
    // Set by hand after the start, so that the 4 found in the saved level can only have come from
    // this counter.
    mgr->countableDeadEnemy.SyncInit(4);
    // Less than one point of health, to show that a living unit is not saved with the "0" that
    // stands for an empty position.
    x->soldierProperty->SetCurHealth(BigNumber(0.4));
    Kill(a);
    // Losses are booked at each death and not at the end of the battle: 1 is already there while
    // the second soldier still fights.
    EXPECT_EQ(crusade->soldierLostCount[SoldierGroupType::Near], 1);
    Kill(b);
    EXPECT_FALSE(mgr->InBattle());
    EXPECT_EQ(crusade->GetSoldierLostCount(SoldierGroupType::Near), 2) << "kept for the result screen";
    EXPECT_EQ(crusade->crusadeSave->useSoldiers[0].soldierCount, 3);
    const std::shared_ptr<CrusadeLevelData>& kept = crusade->crusadeSave->crusadeLevelData;
    // An assertion rather than an expectation, since the lines below dereference both pointers.
    ASSERT_TRUE(kept && kept->enemySerializeDatas);
    // The save and the manager's current level must be one object, so that a change made through
    // one is seen through the other.
    EXPECT_EQ(kept, crusade->cur_CursadeLevelData);
    EXPECT_EQ(kept->battleEnemy, "Ecoph1_1");
    EXPECT_EQ(kept->cacheCountableDeadEnemy, 4);
    ASSERT_EQ(kept->enemySerializeDatas->size(), 2u) << "one state per unit of the army";
    EXPECT_EQ((*kept->enemySerializeDatas)[0].curHpBM, "0") << "no unit at position 0";
    EXPECT_EQ((*kept->enemySerializeDatas)[1].curHpBM, "1e0") << "0.4 comes back as 1";
    EXPECT_EQ(crusade->CrusadeLevelIndex(), 1);
}

TEST_F(BattleOutcome, AnExpeditionLossWithoutAnEnemyGroupStopsAtItsLogLine) {
    mgr->SetBattleMode(BattleMode::CRUSADE);
    BaseSoldier* mine = Unit("C11", BattleCamp::PC);
    Unit("A1", BattleCamp::AI);
    Start();
    // Emptied between the start and the death, so the battle begins normally and only the saving
    // after the loss finds no enemy group.
    mgr->aiSoldGroups.clear();
    Kill(mine);
    EXPECT_TRUE(engine::Debug::CaptureContains("AI Group 为空！！！"));
    EXPECT_EQ(CrusadeManager::Instance()->crusadeSave->crusadeLevelData, nullptr);
}

// A boss whose damage and steps the test picks.
class ScriptedBoss : public BaseSoldier, public IWorldBoss {
public:
    void SetStepProperty(int) override {}
    BigNumber DamageSumUp() override { return damage; }
    // The pointer leads into this component, so it is good only while the boss exists.
    const WorldBossConfig* bossConfig() override { return &config; }
    BigNumber damage;
    WorldBossConfig config;
};

class WolrdBossResult : public testsupport::EngineTest {};

// Level healths add up across the steps. {100, 200} and {300} give running totals of 100, 300 and
// 600, so 301 passes two levels and 601 passes all three, which is totalSteps. A boss without
// steps is valid input and gives 1, 0, 0.
TEST_F(WolrdBossResult, TheDamagePassesTheLevelsItExceeds) {
    struct Case {
        double damage;
        std::vector<std::vector<std::string>> steps;
        int mainStep, subStep, totalSteps;
    };
    const Case cases[] = {
        {0, {{"100"}}, 2, 0, 0},
        {300, {{"100", "200"}, {"300"}}, 3, 0, 2},  // equal to the running total 300: passed
        {301, {{"100", "200"}, {"300"}}, 3, 0, 2},
        {601, {{"100", "200"}, {"300"}}, 3, 1, 3},  // above every level
        {50, {}, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        auto* boss = engine::GameObject::Create("Boss")->AddComponent<ScriptedBoss>();
        boss->damage = BigNumber(c.damage);
        // Each inner list becomes one step, pushed in the order given, because the running total
        // carries on from one step into the next.
        for (const auto& levels : c.steps) {
            WorldBossProperty step;
            step.hp_bm_levels = levels;
            boss->config.worldBossProperties.push_back(step);
        }
        BattleManager::Instance()->curWorldBoss = boss;
        const auto result = BattleManager::Instance()->GetWolrdBossResult();
        EXPECT_EQ(result.totalDamage, BigNumber(c.damage));
        EXPECT_EQ(result.mainStep, c.mainStep);
        EXPECT_EQ(result.subStep, c.subStep);
        EXPECT_EQ(result.totalSteps, c.totalSteps);
        // Destroyed at once, since no frame runs in this test that could carry out a deferred
        // destruction.
        engine::Object::DestroyImmediate(boss->gameObject());
    }
}

}  // namespace battle_outcome_test
