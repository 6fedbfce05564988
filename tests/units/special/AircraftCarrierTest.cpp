/*
 * Fights short sea battles with the carrier G71 and checks when its planes are launched, which
 * stats they get, how they die with it and how a move order reaches them. `Planes` sets the number
 * and the interval through the `onPlaced` hook, so it has to be called before `Fight`. The tests
 * then act in `onFrame`, waiting for `shipAirs` to reach a certain size, and compare times taken
 * from the recorder's log of state switches.
 */
#include "units/special/AircraftCarrier.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NavalBattle.h"
#include "battle/BattleHelper.h"

namespace aircraft_carrier_test {

using naval_test::kFrame;
using testsupport::Placement;

class AircraftCarrier : public naval_test::NavalBattle {
protected:
    // G71 with health 1000 and attack 10.
    static Placement Carrier() { return Mine("G71", {0, 0, -10}); }
    ::AircraftCarrier* Deck() { return static_cast<::AircraftCarrier*>(First()); }
    // The count and interval are captured by value, because the hook runs later, inside `Fight`,
    // when this call has returned and its parameters are gone.
    void Planes(int count, float heap) {
        onPlaced = [this, count, heap] {
            Deck()->GetProperty<AircraftCarrierProperty>()->airCount = count;
            Deck()->TakeOffHeap = heap;
        };
    }
    // A launch is read off as a plane's switch into its take-off state. The carrier has a state
    // with the same ending, so the full name is compared here.
    std::vector<double> Launches() const {
        std::vector<double> out;
        for (const auto& s : recorder->switches)
            if (s.state == "ShipAircraftAI+TakeOffState") out.push_back(s.time);
        return out;
    }
};

TEST_F(AircraftCarrier, LaunchesOneAtTheFirstTickThenOneEveryHeapAndIdlesOneTickAfter) {
    struct Case {
        int count;
        std::vector<double> at;  ///< launch times after the first tick
    };
    // With three planes and an interval of 0.5 the launches fall one frame after the state began,
    // then 0.5 and 1.0 later. With none the list is empty, and the carrier must still go idle.
    for (const Case& c : std::vector<Case>{{3, {0, 0.5, 1.0}}, {1, {0}}, {0, {}}}) {
        SCOPED_TRACE(c.count);
        Planes(c.count, 0.5f);
        Fight({Carrier()}, {TargetAt({0, 0, 30})}, 2, kFrame);
        const double began = recorder->FirstSwitch(First(), "+TakeOffState");
        ASSERT_GE(began, 0);
        const std::vector<double> launches = Launches();
        ASSERT_EQ(launches.size(), c.at.size());
        for (size_t i = 0; i < launches.size(); ++i)
            EXPECT_NEAR(launches[i] - began, kFrame + c.at[i], 1.5 * kFrame) << i;
        const double idle = recorder->FirstSwitch(First(), "+IdleState", began + 1e-9);
        // Measured from the last launch, or from the start of the take-off state when there was
        // none to measure from.
        EXPECT_NEAR(idle - (launches.empty() ? began : launches.back()), kFrame, 0.5 * kFrame);
        EXPECT_EQ(Deck()->shipAirs.size(), static_cast<size_t>(c.count));
        Again();
    }
}

TEST_F(AircraftCarrier, PlanesTakeTheirSharesOfTheCarriersStatsAsTheyStandAtEachLaunch) {
    Planes(2, 0.5f);
    bool raised = false;
    onFrame = [&](double) {
        // The attack is raised between the first launch and the second, so the two planes see
        // different values.
        if (!raised && Deck()->shipAirs.size() == 1) {
            raised = true;
            Deck()->soldierProperty->Attack = BigNumber(50);
        }
    };
    Fight({Carrier()}, {TargetAt({0, 0, 30})}, 1, kFrame);
    ASSERT_EQ(Deck()->shipAirs.size(), 2u);
    for (const auto& p : Deck()->shipAirs) {
        EXPECT_NEAR(p->soldierProperty->Health.ToDouble(), 100, 1e-3);
        EXPECT_EQ(p->soldierCamp, BattleCamp::PC);
        EXPECT_FALSE(p->endBattleSpecial);
        EXPECT_TRUE(BattleManager::Instance()->pcTotalSoldiers.Contains(p.get()));
    }
    // A plane takes a tenth: 10 / 10 = 1 for the first, which keeps it after the raise, and 50 /
    // 10 = 5 for the second. Health was not changed, so both have 1000 / 10 = 100.
    EXPECT_NEAR(Deck()->shipAirs[0]->soldierProperty->Attack.ToDouble(), 1, 1e-4);
    EXPECT_NEAR(Deck()->shipAirs[1]->soldierProperty->Attack.ToDouble(), 5, 1e-4);
}

TEST_F(AircraftCarrier, ItsPlanesDieWithItTakingTheirFullHealthWhateverIsLeft) {
    Planes(3, 0.5f);
    bool hurt = false;
    onFrame = [&](double t) {
        if (!hurt && Deck()->shipAirs.size() == 3) {
            hurt = true;
            Deck()->shipAirs[0]->onGetDamage(BigNumber(30), DamageType::Remote);
        }
        if (t > 1.5 && !First()->isDead()) First()->onGetDamage(BigNumber(1e9), DamageType::Real);
    };
    // The second ship stands far back, so the player's side still has a unit when the carrier and
    // its planes are gone.
    Fight({Carrier(), Mine("G42", {0, 0, -30})}, {TargetAt({0, 0, 30})}, 2, kFrame);
    ASSERT_TRUE(First()->isDead());
    EXPECT_TRUE(First()->curStateName.ends_with("+DeadState"));
    for (const auto& p : Deck()->shipAirs) {
        EXPECT_TRUE(p->isDead());
        double real = 0;
        for (const auto& d : recorder->damage)
            if (d.victim.get() == p.get() && d.type == DamageType::Real) real = d.amount;
        // Planes 1 and 2 were not hit by the hook and plane 0 was, yet the real damage recorded is
        // the full 100 for all three.
        EXPECT_NEAR(real, 100, 1e-3);
    }
    int wrecks = 0;
    for (const auto& e : recorder->effects) wrecks += e.name == "Wreck";
    // Four units die, the carrier and three planes, but there is one wreck in all.
    EXPECT_EQ(wrecks, 1);
}

TEST_F(AircraftCarrier, AMoveOrderEndsTheLaunchCycleAndSendsThePlanesPastTheirClimb) {
    Planes(3, 0.5f);
    const engine::Vector3 point{4, 0, -2};
    bool ordered = false;
    std::string was;
    float reach = -1;  ///< ground-plane distance to the point where the first plane's move ended
    onFrame = [&](double) {
        // At this moment the first plane has finished its climb and the second has just begun its
        // own, so one order meets both situations.
        if (!ordered && Deck()->shipAirs.size() == 2) {
            ordered = true;
            First()->onUseSkill(point);
        }
        if (Deck()->shipAirs.empty()) return;
        BaseSoldier* plane = Deck()->shipAirs[0].get();
        // Catches the frame in which the state changed by comparing it with the one kept from the
        // frame before. The negative start value of `reach` makes sure that only the first arrival
        // counts.
        if (reach < 0 && was.ends_with("+MoveToState") && plane->curStateName.ends_with("+TargetState"))
            reach = BattleHelper::DistanceInArea(plane->transform()->position(), point);
        was = plane->curStateName;
    };
    Fight({Carrier()}, {TargetAt({0, 0, 40})}, 6, kFrame);
    ASSERT_TRUE(ordered);
    EXPECT_EQ(Deck()->shipAirs.size(), 2u) << "the third is never launched";
    const double order = recorder->FirstSwitch(First(), "+MoveToState");
    ASSERT_GT(order, 0);
    EXPECT_NEAR(recorder->FirstSwitch(First(), "+IdleState", order) - order, kFrame, 0.5 * kFrame);
    BaseSoldier* flying = Deck()->shipAirs[0].get();
    BaseSoldier* climbing = Deck()->shipAirs[1].get();
    EXPECT_NEAR(recorder->FirstSwitch(flying, "+MoveToState"), order, 1e-9);
    // A negative time means that no such switch was recorded.
    EXPECT_LT(recorder->FirstSwitch(climbing, "+MoveToState"), 0) << "a climbing plane ignores the order";
    EXPECT_LT((climbing->skillTargetPos - point).magnitude(), 1e-5f) << "but keeps the point";
    // The plane flies on to the point and stops strictly within stopDiatance (0.5) of it.
    ASSERT_GE(reach, 0);
    EXPECT_LT(reach, 0.5f);
}

}  // namespace aircraft_carrier_test
