#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "SeaBattle.h"
#include "boot/AssetsManager.h"
#include "core/EnumExtension.h"

namespace sea_fleet_test {

using sea_test::kFrame;
using testsupport::Placement;

// Each kind fights with its own attack on both sides, so a hit's amount tells who dealt it.
struct Kind {
    const char* id;
    double atk;
};
constexpr Kind kFleet[] = {{"G31", 31}, {"G51", 51}, {"G81", 81}, {"G62", 62}, {"G52", 52}, {"G61", 61}};

class SeaFleet : public sea_test::SeaBattle {};

// The beam airship, the electric ship and the battleship with the submarines and the frigate on
// both sides, seeded: the battle ends, every kind hurts the other side, the electric ship and the
// battleship never aim at a hidden unit, and every round goes back to its pool.
TEST_F(SeaFleet, TheBeamAndShellShipsFightTheSubmarinesAndFrigatesToAnEnd) {
    std::vector<Placement> mine, theirs;
    for (size_t i = 0; i < std::size(kFleet); ++i) {
        const engine::Vector3 at(static_cast<float>(i % 3) * 3 - 3, 0, -static_cast<float>(i / 3) * 3);
        mine.push_back({kFleet[i].id, at, kFleet[i].atk, 1500});
        theirs.push_back({kFleet[i].id, at, kFleet[i].atk, 1500});
    }
    std::set<std::string> aimedAtHidden;
    onFrame = [&](double) {
        for (BattleCamp camp : {BattleCamp::PC, BattleCamp::AI})
            for (BaseSoldier* s : Side(camp)) {
                const BaseSoldier* target = s->curTarget.get();
                const bool blind = s->soldierType == SoldierType::G51 || s->soldierType == SoldierType::G81;
                if (blind && !s->isDead() && target && target->isInvisable)
                    aimedAtHidden.insert(EnumExtension::GetName(s->soldierType));
            }
    };
    const auto result = Fight(mine, theirs, 180, kFrame, 7);
    EXPECT_NE(result.winner, "none");
    EXPECT_TRUE(aimedAtHidden.empty()) << *aimedAtHidden.begin();

    // Each kind's hits on the other side (the frigate's anti-air blasts deal half, not counted).
    std::set<std::string> dealt;
    for (const auto& d : recorder->damage)
        for (const Kind& k : kFleet)
            if (d.victim && d.amount == k.atk) dealt.insert(k.id);
    for (const Kind& k : kFleet) EXPECT_TRUE(dealt.count(k.id)) << k.id << " dealt none";

    After(12);
    EXPECT_TRUE(AssetsManager::Instance()->instancedWeapons.empty())
        << AssetsManager::Instance()->instancedWeapons.size() << " rounds still out";
}

}  // namespace sea_fleet_test
