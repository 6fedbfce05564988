/*
 * Checks unit E21: the gun loop sound that is held across bursts, the flight time logged with each
 * bullet, and the AreaShoot skill. The tests act on the soldier from onFrame while the fight runs,
 * then compare the recorder's entries with the engine time noted at that moment. Hooks must be in
 * place before Fight, and Again() clears them between fights.
 */
#include "units/ground/MachineGunner.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MeleeLineBattle.h"
#include "battle/SoldierSkill/AreaShoot.h"
#include "battle/StateKeyRegistry.h"
#include "engine/base/Debug.h"

namespace machinegunner_test {

using meleeline_test::kFrame;

class MachineGunner : public meleeline_test::MeleeLineBattle {
protected:
    // The old hooks refer to locals of the finished loop pass, so they are cleared before the
    // battle is set up anew.
    void Again() {
        onPlaced = nullptr;
        onFrame = nullptr;
        battletest::ResetBattleHolders();
        StandingTarget(meleeline_test::kStanding);
    }
    ::MachineGunner* Crew() { return static_cast<::MachineGunner*>(First()); }
};

TEST_F(MachineGunner, KeepsOneGunLoopFromBurstToBurstUntilItLeavesTheFight) {
    // One way of ending the fire: a label for the failure message and the step that brings it
    // about.
    struct Leave {
        const char* how;
        std::function<void(::MachineGunner*, BaseSoldier* target)> act;
    };
    const std::vector<Leave> ways = {
        {"target dies",
         [](::MachineGunner*, BaseSoldier* t) { t->onGetDamage(BigNumber(1, 12), DamageType::Real); }},
        {"dies",
         [](::MachineGunner* u, BaseSoldier*) { u->onGetDamage(BigNumber(1, 12), DamageType::Real); }},
        {"reset", [](::MachineGunner* u, BaseSoldier*) { u->Reset(); }},
        {"idle", [](::MachineGunner* u, BaseSoldier*) { u->SwitchState<MachineGunnerAI::IdleState>(); }},
        {"march", [](::MachineGunner* u, BaseSoldier*) { u->SwitchState<MachineGunnerAI::MarchState>(); }},
        {"chase",
         [](::MachineGunner* u, BaseSoldier* t) {
             t->transform()->position({0, 0, 40});  // out of reach: the chase goes on
             u->SwitchState<MachineGunnerAI::ChaseState>();
         }},
        {"win", [](::MachineGunner* u, BaseSoldier*) { u->SwitchState<MachineGunnerAI::WinState>(); }},
    };
    for (const Leave& way : ways) {
        SCOPED_TRACE(way.how);
        bool left = false, onBefore = false, offAtOnce = false;
        double leftAt = -1;
        onFrame = [&](double t) {
            ::MachineGunner* u = Crew();
            // By 2.5 s at least two bursts must have begun, which is checked after the fight; a
            // single burst would say nothing about the loop being kept.
            if (!left && t > 2.5) {
                left = true;
                leftAt = engine::Time::time();
                // The loop is read on both sides of the step within one callback, so a loop that
                // is off afterwards was stopped by the step itself.
                onBefore = u->LoopOn();
                way.act(u, Side(BattleCamp::AI).at(0));
                offAtOnce = !u->LoopOn();
            }
        };
        // Each side has another unit far off, so the fight goes on after a death.
        Fight({Mine("E21", {0, 0, -10}), Mine("A2", {8, 0, -30})},
              {TargetAt({0, 0, -4}, 1e12), TargetAt({0, 0, 40})}, 4.5, kFrame);
        int requests = 0, bursts = 0;
        // Requests from leftAt on are not counted, because a soldier that rejoins the fight may
        // start a new loop.
        for (const auto& s : recorder->sounds) requests += s.name == "Sound/GunLoop" && s.time < leftAt;
        for (const auto& s : recorder->SwitchesOf(Crew()))
            bursts += s.state.ends_with("+AttackState") && s.time < leftAt;
        EXPECT_GE(bursts, 2);
        EXPECT_EQ(requests, 1);  // several bursts, one loop
        EXPECT_TRUE(onBefore);
        // Most ways must silence the gun at once or by the fight's end; either is accepted for all
        // of them.
        EXPECT_TRUE(offAtOnce || !Crew()->LoopOn());  // a dead target is noticed after the cool-down
        Again();
    }
}

TEST_F(MachineGunner, LogsEachShotsFlightTime) {
    engine::Debug::ClearCapture();
    Fight({Mine("E21", {0, 0, -10})}, {TargetAt({0, 0, -4})}, 4, kFrame);
    int shots = 0, lines = 0;
    for (const auto& w : recorder->weapons) shots += w.name == "Bullet";
    for (const auto& e : engine::Debug::Captured())
        lines += e.message.find("fly time = ") != std::string::npos;
    EXPECT_GT(shots, 1);
    // The capture was cleared before the fight, so the lines can be matched one to one with the
    // bullets.
    EXPECT_EQ(lines, shots);
}

TEST_F(MachineGunner, AreaShootFiresTenReachesAlongItsAimWithHalfAgainTheAttackThenRestoresIt) {
    BigNumber before, during;
    double used = -1;
    // With no deviation, the bullets' end points can be compared with the aim exactly.
    onPlaced = [&] { Crew()->DeviateRate = 0; };
    onFrame = [&](double t) {
        ::MachineGunner* u = Crew();
        if (used < 0 && t > 1) {
            used = engine::Time::time();
            // The attack is read just before and just after the skill, so 1.5 times is the skill's
            // own effect.
            before = u->soldierProperty->BaseAttack;
            // The aim is due east while the hostile stands to the north, so area shots cannot be
            // confused with shots at the target.
            u->onUseSkill(u->transform()->position() + engine::Vector3{10, 0, 0});
            during = u->soldierProperty->BaseAttack;
        }
    };
    Fight({Mine("E21", {0, 0, -10})}, {TargetAt({0, 0, -4})}, 9, kFrame);
    ::MachineGunner* u = Crew();
    EXPECT_NEAR(during.ToDouble(), before.ToDouble() * 1.5, 1e-9);
    EXPECT_EQ(u->soldierProperty->BaseAttack.ToDouble(), before.ToDouble());
    const float reach = 10 * u->soldierProperty->AttackDistance;
    const double ended = recorder->FirstSwitch(u, "+TargetState", used);
    // The skill starts just after 1 s, so it ends after 7 s, and the 9 s fight leaves room for the
    // switch back to TargetState.
    ASSERT_GT(ended, used + 6);  // the skill's 6 s and the last cool-down
    int area = 0;
    for (const auto& w : recorder->weapons)
        if (w.name == "Bullet" && w.time > used && w.time < ended) {
            ++area;
            const engine::Vector3 ahead = w.to - u->transform()->position();
            EXPECT_NEAR(ahead.magnitude(), reach, 1e-2);
            // A share of 1 on x means that the shot ran straight along the aim, with next to
            // nothing on the other axes.
            EXPECT_NEAR(ahead.x / ahead.magnitude(), 1, 1e-4);
        }
    EXPECT_GT(area, 3);
    for (const char* state : {"AreaShootState", "AreaShootCDState", "FloatDead", "WinState"})
        EXPECT_NE(StateKeyRegistry::Find(std::string("MachineGunnerAI+") + state), nullptr) << state;
}

}  // namespace machinegunner_test
