// What the sea units' suites share, on top of the fliers' fights: battles at sea, a hidden enemy
// unit that stays where it is put, and weapons placed by hand.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FlierBattle.h"
#include "battle/DepartWeapon.h"
#include "boot/AssetsManager.h"

namespace sea_test {

using flier_test::kFrame;
using testsupport::Placement;

class SeaBattle : public flier_test::FlierBattle {
protected:
    void SetUp() override {
        FlierBattle::SetUp();
        atSea = true;
    }
    // A unit that neither moves, notices nor reaches anything: it stays where the test puts it.
    static void Inert(BaseSoldier* s) {
        s->soldierProperty->Speed = 0;
        s->soldierProperty->AlertDistance = -1;
        s->soldierProperty->AttackDistance = -1;
    }
    // A pooled weapon of the name placed at the point for the camp, with the attack.
    static void Place(const std::string& name, BattleCamp camp, engine::Vector3 at, double attack = 50) {
        auto* w = AssetsManager::Instance()->ApplyWeapon<DepartWeapon>(name);
        ASSERT_NE(w, nullptr) << name;
        w->weaponCamp = camp;
        w->weaponAttack = BigNumber(attack);
        w->transform()->position(at);
        w->gameObject()->SetActive(true);
    }
    // The damage the unit took, from `from` on.
    double Taken(const BaseSoldier* s, double from = 0) const {
        double sum = 0;
        for (const auto& d : recorder->damage)
            if (d.victim.get() == s && d.time >= from) sum += d.amount;
        return sum;
    }
    static bool Drawn(const BaseSoldier* s) { return s->soliderModel->activeSelf(); }

    struct Foe {
        engine::Vector3 at;
        bool hidden = false;
        bool flier = false;
    };
    // The first target the unit of the id chooses, standing still at (0, 0, -10), among the foes
    // (their index, -1 for none); hidden foes within its radius are revealed by the unit itself.
    int FirstChoice(const std::string& id, const std::vector<Foe>& foes) {
        std::vector<Placement> theirs;
        for (const Foe& f : foes) theirs.push_back(TargetAt(f.at));
        BaseSoldier* chosen = nullptr;
        onPlaced = [&] {
            First()->soldierProperty->Speed = 0;
            std::vector<BaseSoldier*> side = Side(BattleCamp::AI);
            for (size_t i = 0; i < foes.size(); ++i) {
                side[i]->isInvisable = foes[i].hidden;
                side[i]->inAir = foes[i].flier;
            }
        };
        onFrame = [&](double) {
            if (!chosen) chosen = First()->curTarget.get();
        };
        theirs.push_back(TargetAt({0, 0, 90}));  // keeps the battle going whatever is taken
        Fly({Mine(id, {0, 0, -10})}, theirs, 0.5, kFrame);
        std::vector<BaseSoldier*> side = Side(BattleCamp::AI);
        for (size_t i = 0; i < foes.size(); ++i)
            if (side[i] == chosen) return static_cast<int>(i);
        return -1;
    }
};

}  // namespace sea_test
