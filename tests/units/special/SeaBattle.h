// What the sea units' suites share, on top of the fliers' fights: battles at sea, a hidden enemy
// unit that stays where it is put, and weapons placed by hand.
#pragma once

#include <gtest/gtest.h>

#include <string>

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
};

}  // namespace sea_test
