// What the bosses' suites share: one boss of the enemy side against standing targets of the
// player's side, and the states it went through. Army lists spawn from the player's templates;
// the bosses have only enemy ones, which stand in for them here.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/UnitBattle.h"

namespace boss_test {

using testsupport::Placement;

inline constexpr const char* kStanding = "G42";  ///< the standing targets' id
inline constexpr double kFrame = 1.0 / 60.0;

class BossBattle : public testsupport::UnitBattleTest {
protected:
    void SetUp() override {
        UnitBattleTest::SetUp();
        Holders();
    }
    // A fresh battle after one in the same test.
    void Again() {
        battletest::ResetBattleHolders();
        Holders();
    }

    static Placement TargetAt(engine::Vector3 world, double hp = 1e9) {
        return PlayerAt(kStanding, world, 1, hp);
    }
    static Placement BossAt(const std::string& id, engine::Vector3 world, double atkSpd = 1, double atk = 50,
                            double hp = 1e6) {
        Placement p = EnemyAt(id, world, atk, hp);
        p.atkSpd = atkSpd;
        return p;
    }
    BaseSoldier* Boss() { return Side(BattleCamp::AI).at(0); }
    // A timeline of `length` seconds ends in the frame that reaches it; the next frame switches.
    static void ExpectLength(double switchedAfter, double length, double frame = kFrame) {
        EXPECT_GE(switchedAfter, length - 1e-4);
        EXPECT_LE(switchedAfter, length + 2 * frame + 1e-3);
    }

    // The game times the boss switched into states whose key ends with one of the suffixes, in
    // order, with the suffix that matched.
    struct Entry {
        double time;
        std::string state;
    };
    std::vector<Entry> Entries(const BaseSoldier* unit, const std::vector<std::string>& suffixes) const {
        std::vector<Entry> out;
        for (const auto& s : recorder->SwitchesOf(unit))
            for (const std::string& suffix : suffixes)
                if (s.state.ends_with(suffix)) out.push_back({s.time, suffix});
        return out;
    }
    // The damage of the type that the victim took within [from, to).
    int Hits(const BaseSoldier* victim, DamageType type, double from, double to) const {
        int n = 0;
        for (const auto& d : recorder->damage)
            n += d.victim.get() == victim && d.type == type && d.time >= from && d.time < to;
        return n;
    }

private:
    void Holders() {
        StandingTarget(kStanding);
        for (const char* id : {"Z0", "Z2", "Z4_3", "Z6_1"}) EnemyTemplateOnBothSides(id);
    }
};

}  // namespace boss_test
