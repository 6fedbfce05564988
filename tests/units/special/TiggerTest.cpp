/*
 * Checks the boss Tigger: its charge, its summons and bomb, its two swings, and a long battle
 * against a mixed army. Each test shapes the record of steps and skills first, adjusts the placed
 * units in onPlaced, then runs BossFight and reads the recorder. The charge passes from a wind-up
 * to a run inside DashState, and through DashStop if it is broken off. Some checks drive the boss
 * directly from the frame hook, by calling its methods or its trigger handler, so that they see
 * the result at once.
 */
#include "units/special/Tigger.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "WorldBossBattle.h"
#include "battle/BattleManager.h"
#include "support/Screenshot.h"

namespace tigger_test {

using testsupport::Placement;
using worldboss_test::kFrame;
using worldboss_test::Skill;
using worldboss_test::Step;

class Tigger : public worldboss_test::WorldBossBattle {
protected:
    // Only the charge, once; the shared cool-down keeps it from coming back.
    void ChargeOnly() {
        record.skills = {Skill("DashState", 100)};
        record.worldBossProperties[0].skillCount = 1;
    }
    // Null outside DashState, so callers either test the result or check the state's name first.
    TiggerAI::DashState* Dash() { return dynamic_cast<TiggerAI::DashState*>(Boss()->cFSM.CurState()); }
    static Placement Mine(engine::Vector3 world) {
        // Health of 1e9 keeps the units alive through the charge, and an attack of 1 barely
        // touches the boss.
        return PlayerAt(meleeline_test::kStanding, world, 1, 1e9);
    }
};

TEST_F(Tigger, TheChargeWindsUpForTwoSecondsThenRunsForTheTimeToTheFarthestLivingHostilesBody) {
    ChargeOnly();
    onPlaced = [&] {
        // Longer than the battle, so the one charge cannot come round again.
        BossStats()->SkillCD = 100;
        std::vector<BaseSoldier*> mine = Side(BattleCamp::PC);
        mine[2]->inAir = true;  // the farthest living one flies, its body raised
        mine[2]->transform()->position({-4, 3, -12});
        mine[3]->soldierProperty->isDead = true;  // a dead one farther still
    };
    double readyAt = -1, dashAt = -1, endAt = -1;
    engine::Vector3 from, stoppedAt;
    bool colliderOnInWindUp = false;
    onFrame = [&](double t) {
        const std::string& state = Boss()->curStateName;
        // The name DashStop does not match this ending, so a charge that is broken off counts as
        // over.
        if (state.ends_with("DashState")) {
            if (readyAt < 0) {
                readyAt = t;
                from = Boss()->transform()->position();
            }
            if (!Dash()->getInDash() && Boss()->dashCollider->enabled()) colliderOnInWindUp = true;
            if (Dash()->getInDash() && dashAt < 0) dashAt = t;
        } else if (dashAt > 0 && endAt < 0) {
            endAt = t;
            stoppedAt = Boss()->transform()->position();
        }
    };
    BossFight({Mine({5, 0, -2}), Mine({3, 0, -6}), Mine({-4, 0, -12}), Mine({0, 0, -30})}, 5);
    ASSERT_GT(readyAt, 0);
    EXPECT_NEAR(dashAt - readyAt, 2, 2 * kFrame) << "the wind-up";
    EXPECT_FALSE(colliderOnInWindUp);
    EXPECT_FALSE(Boss()->dashCollider->enabled()) << "off once the charge is over";
    const engine::Vector3 flier = Side(BattleCamp::PC)[2]->transform()->position();
    // The run is the ground distance less one body distance, covered at 12 a second. From the
    // origin to (-4, -12), for example, that is 12.65 - 1.2 = 11.45, or about 0.95 s.
    const float run = engine::Vector3::Distance({from.x, 0, from.z}, {flier.x, 0, flier.z}) - 1.2f;
    EXPECT_NEAR(endAt - dashAt, run / 12, 2 * kFrame);
    // It stops at the flier's body: on the line towards it, one body distance away (a frame's run
    // of slack).
    ASSERT_GT(endAt, 0);
    engine::Vector3 toFlier = flier - stoppedAt;
    // The flier is 3 up while the boss stays on the ground, so the height must not count in the
    // distance left.
    toFlier.y = 0;
    EXPECT_NEAR(toFlier.magnitude(), 1.2f, 12 * kFrame);
    const engine::Vector3 aim = engine::Vector3(flier.x - from.x, 0, flier.z - from.z).normalized();
    const engine::Vector3 went = (stoppedAt - from).normalized();
    EXPECT_NEAR(stoppedAt.y, from.y, 1e-4f) << "on the ground";
    // A dot product above 0.999 allows less than 3 degrees between the aim and the path taken.
    EXPECT_GT(engine::Vector3::Dot(aim, went), 0.999f) << "straight at the flier";
    bool rage = false;
    for (const auto& s : recorder->sounds)
        rage = rage || (s.name == "Skill_Rage" && s.track == SoldierGroupType::None);
    EXPECT_TRUE(rage);
}

// A touch in the wind-up is a charge hit for anyone and stops nothing; a touch of the moving boss
// is a hit for an ordinary unit and a stop, without a hit, for an anti-charge one. The anti-charge
// unit's own intake drops charge damage, so the wind-up hit shows on the ordinary unit only.
TEST_F(Tigger, AChargeTouchHitsInTheWindUpAndOnlyAnAntiChargeUnitStopsTheRunningBoss) {
    ChargeOnly();
    onPlaced = [&] {
        BossStats()->SkillCD = 100;
        Boss()->SetSoldierAtk(BigNumber(5));  // a charge hit of 0 would not show as damage
    };
    bool windUp = false, run = false, stoppedInWindUp = false, stoppedByPlain = false, stoppedRunning = false;
    int plainWindUpHits = -1, plainRunHits = -1;
    onFrame = [&](double) {
        std::vector<BaseSoldier*> mine = Side(BattleCamp::PC);
        BaseSoldier *spear = mine[0], *plain = mine[2];
        // Calls the trigger handler directly, so no real contact is needed, and reports whether
        // the boss was in DashStop straight afterwards.
        auto touch = [&](BaseSoldier* unit) {
            Boss()->OnTriggerEnter(unit->GetComponent<engine::Collider>());
            return dynamic_cast<TiggerAI::DashStop*>(Boss()->cFSM.CurState()) != nullptr;
        };
        // Once a touch has led to DashStop, Dash is null and the hook does nothing more.
        if (!Dash()) return;
        // Half a second into the two-second wind-up, well clear of both its ends. The flag makes
        // it happen once.
        if (!windUp && !Dash()->getInDash() && Dash()->readyTimer > 0.5f) {
            windUp = true;
            // If the spear stopped the boss here, the plain unit would not be touched, and its hit
            // count would fail as well.
            stoppedInWindUp = touch(spear) || touch(plain);
            plainWindUpHits = DamageOf(plain, DamageType::Dash);
        } else if (windUp && !run && Dash()->getInDash()) {
            run = true;
            // The plain unit has to come first, because the spear's touch ends the charge.
            stoppedByPlain = touch(plain);
            plainRunHits = DamageOf(plain, DamageType::Dash);
            stoppedRunning = touch(spear);
        }
    };
    BossFight({PlayerAt("B1", {-8, 0, -25}, 1, 1e9), Mine({0, 0, -30}), Mine({8, 0, -25})}, 4.5);
    ASSERT_TRUE(run);
    EXPECT_FALSE(stoppedInWindUp);
    EXPECT_EQ(plainWindUpHits, 1) << "a wind-up touch is a charge hit";
    EXPECT_FALSE(stoppedByPlain);
    // The count is cumulative: one hit from the wind-up and one from the run.
    EXPECT_EQ(plainRunHits, 2);
    EXPECT_TRUE(stoppedRunning);
    EXPECT_EQ(DamageOf(Side(BattleCamp::PC)[0], DamageType::Dash), 0);
    const double stop = recorder->FirstSwitch(Boss(), "+DashStop");
    ASSERT_GT(stop, 0);
    // The boss stays in DashStop for half a second before it decides again.
    EXPECT_NEAR(recorder->FirstSwitch(Boss(), "+DecideState", stop) - stop, 0.5, 2 * kFrame);
    EXPECT_FALSE(Boss()->dashCollider->enabled());
}

TEST_F(Tigger, ASummonOrTheBombIsOfferedAgainOnlyOnceItIsDead) {
    SummonData summon;
    summon.SummonID = ::Tigger::kSummon1;
    summon.summonerData = "Prefabs/WorldBoss/Summon_A1";
    summon.hp_bm = "50";
    summon.atk_bm = "3";
    record.worldBossProperties[0].summonerDatas = {summon};
    bool done = false;
    onFrame = [&](double) {
        if (done) return;
        // Set before the checks, so that a failed ASSERT, which returns from this lambda only,
        // does not run the whole sequence again in the next frame.
        done = true;
        ::Tigger* boss = Boss();
        boss->Summon(::Tigger::kSummon1);
        // A reference into the boss's map. The entry is gone once the whole group is dead and the
        // skill is offered again, so group must not be used after that.
        const std::vector<engine::Ref<BaseSoldier>>& group = boss->summonerMaps[::Tigger::kSummon1];
        ASSERT_EQ(group.size(), 3u);
        // The template's first point, 3 to its left and 1 ahead, from a boss facing −z.
        const engine::Vector3 first = group[0]->transform()->position() - boss->transform()->position();
        EXPECT_TRUE(engine::Approximately(first, {3, 0, -1}, 1e-3f)) << first.x << "," << first.z;
        for (const auto& unit : group) {
            EXPECT_EQ(unit->soldierType, SoldierType::C21);
            EXPECT_EQ(unit->soldierCamp, BattleCamp::AI);
            EXPECT_DOUBLE_EQ(unit->soldierProperty->CurHealth().ToDouble(), 50);
            EXPECT_DOUBLE_EQ(unit->soldierProperty->Attack.ToDouble(), 3);
        }
        EXPECT_FALSE(boss->FitSkillCondition("SummonState_1"));
        EXPECT_TRUE(boss->FitSkillCondition("SummonState_2")) << "no group of its own";
        // Two of the three die first: a single survivor must still block the summon.
        group[0]->onGetDamage(BigNumber(1e9), DamageType::Real);
        group[1]->onGetDamage(BigNumber(1e9), DamageType::Real);
        EXPECT_FALSE(boss->FitSkillCondition("SummonState_1"));
        boss->summonerMaps[::Tigger::kSummon1][2]->onGetDamage(BigNumber(1e9), DamageType::Real);
        EXPECT_TRUE(boss->FitSkillCondition("SummonState_1"));
        EXPECT_FALSE(boss->summonerMaps.contains(::Tigger::kSummon1));

        EXPECT_TRUE(boss->FitSkillCondition("SummonBomb"));
        boss->SummonBomb();
        // The boss keeps a single current bomb, and while it lives the skill is refused.
        BombWeapon* bomb = boss->curBombWeapon.get();
        ASSERT_NE(bomb, nullptr);
        EXPECT_DOUBLE_EQ(bomb->soldierProperty->CurHealth().ToDouble(), 40) << "the step's custom data 0";
        EXPECT_DOUBLE_EQ(bomb->soldierProperty->Attack.ToDouble(), 7);
        const engine::Vector3 forward = boss->transform()->forward();
        EXPECT_TRUE(engine::Approximately(bomb->transform()->position(),
                                          boss->transform()->position() + forward * 2, 1e-3f))
            << "2 ahead";
        // The vertical speed is left out, since only the ground covered counts. With a flight time
        // of 1 s, the horizontal speed itself must be 4.5 along the boss's forward.
        const engine::Vector3 reach{bomb->flight.speed.x, 0, bomb->flight.speed.z};
        EXPECT_TRUE(engine::Approximately(reach * bomb->flight.flyTime, forward * 4.5f, 1e-3f))
            << "thrown bombFlyDistance + 2 forward";
        EXPECT_FLOAT_EQ(bomb->flight.flyTime, 1);
        EXPECT_FALSE(boss->FitSkillCondition("SummonBomb"));
        bomb->onGetDamage(BigNumber(1e9), DamageType::Remote);
        EXPECT_TRUE(boss->FitSkillCondition("SummonBomb"));
    };
    BossFight({Mine({0, 0, -20})}, 0.1);
    // Without this the test would pass even if the frame hook had never run.
    EXPECT_TRUE(done);
    int effects = 0;
    for (const auto& e : recorder->effects) effects += e.name == "White tiger/Effect_boss_summon";
    // As many effects as the group has units.
    EXPECT_EQ(effects, 3);
}

TEST_F(Tigger, EachSwingIsOneOfTheTwoVariantsWithItsWindow) {
    Window window;
    onFrame = [&](double) { window.Sample(Boss()); };
    BossFight({Mine({0, 0, 1.5f})}, 20);
    struct Variant {
        const char* trigger;
        double length, on, off;
    };
    // The second variant is played at 0.55 of its speed: 14 / 30 / 0.55 = 0.848 s in length, with
    // the weapon on from 0.485 s. In both variants the window closes as the swing ends.
    const Variant variants[] = {{"any2attack0", 1.0, 0.6, 1.0},
                                {"any2attack1", 14 / 30.0 / 0.55, 8 / 30.0 / 0.55, 14 / 30.0 / 0.55}};
    int seen[2] = {0, 0};
    // Moves forward only, pairing each swing with the first window that opens at or after its
    // start. This relies on triggers and windows both being in time order.
    size_t next = 0;
    for (const auto& trig : recorder->triggers) {
        if (trig.soldier.get() != Boss()) continue;
        for (int v = 0; v < 2; ++v) {
            if (trig.name != variants[v].trigger) continue;
            ++seen[v];
            const double start = trig.time;
            const double cd = recorder->FirstSwitch(Boss(), "+AttackCDState", start);
            // A swing without a later cool-down, such as one cut off by the end of the battle, has
            // no measurable length and is skipped.
            if (cd < 0) continue;
            EXPECT_NEAR(cd - start, variants[v].length, 2 * kFrame) << trig.name;
            while (next < window.on.size() && window.on[next] < start - 1e-9) ++next;
            ASSERT_LT(next, window.on.size());
            EXPECT_NEAR(window.on[next] - start, variants[v].on, 2 * kFrame) << trig.name;
            // The same index serves both lists, so a window's on and off times must have been
            // recorded in pairs.
            EXPECT_NEAR(window.off[next] - start, variants[v].off, 2 * kFrame) << trig.name;
        }
    }
    // Both variants have to turn up, or one of them would have gone unchecked.
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
}

// The shipped summons and bomb against the mixed army, on a record small enough to change steps.
TEST_F(Tigger, ABossBattleAgainstTheMixedArmyChangesStepsSummonsAndBombsThePlayersCamp) {
    record.skills = {Skill("SummonState_1", 20), Skill("SummonBomb", 30)};
    SummonData summon;
    summon.SummonID = ::Tigger::kSummon1;
    summon.summonerData = "Prefabs/WorldBoss/Summon_A1";
    summon.hp_bm = "150";
    summon.atk_bm = "10";
    // Each step's total is the sum of its parts: 500 is 250 + 250 and 2000 is 1000 + 1000. The
    // first is small enough for the army to get through, the last is practically out of reach.
    record.worldBossProperties = {
        Step("s0", "500", {"250", "250"}, {"20", "30"}, 2, {"1e9", "15"}),
        Step("s1", "2000", {"1000", "1000"}, {"40", "50"}, 2, {"1e9", "15"}),
        Step("s2", "1e9", {"1e9"}, {"60"}, 2, {"1e9", "15"}),
    };
    // Given to each step by reference, so that the summon is still available after the boss has
    // changed steps.
    for (WorldBossProperty& step : record.worldBossProperties) step.summonerDatas = {summon};
    onPlaced = [&] { BossStats()->SkillCD = 3; };
    bool shot = false;
    onFrame = [&](double) {
        // Takes one picture, in the first frame that shows the second step.
        if (!shot && Boss()->curStepIndex == 1) {
            shot = true;
            testsupport::Shot(*runtime, "world_boss_bar_second_step");
        }
    };
    BossFight(ArmyOf(std::string(TINDELS_TEST_FIXTURES) + "/battle/MixedArmy.json"), 60, {0, 0, 8});
    ::Tigger* boss = Boss();
    // The army may get further than the second step, so this is a lower bound.
    EXPECT_GE(boss->curStepIndex, 1) << "the army took a step";
    // More than the first step's total of 500, which agrees with the step having been passed.
    EXPECT_GT(boss->DamageSumUp(), BigNumber(500));
    bool summonsFought = false;
    for (const auto& s : recorder->switches)
        summonsFought =
            summonsFought || (s.soldier && s.soldier->soldierType == SoldierType::C21 &&
                              s.soldier->soldierCamp == BattleCamp::AI && s.state.ends_with("AttackState"));
    EXPECT_TRUE(summonsFought);
    int blasts = 0;
    // Counts Real damage on the player's camp. The victim is checked for null before its camp is
    // read.
    for (const auto& d : recorder->damage)
        blasts += d.type == DamageType::Real && d.victim && d.victim->soldierCamp == BattleCamp::PC;
    EXPECT_GT(blasts, 0) << "the bomb went off on the player's camp";
}

}  // namespace tigger_test
