// What the naval suites share, on top of the sea units' battles against standing targets (fought
// on land unless a test sets atSea): the missiles a battle created, read off the recorder, and
// where each one is.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SeaBattle.h"
#include "units/special/TrackingMissile.h"

namespace naval_test {

using sea_test::kFrame;
using testsupport::Placement;

class NavalBattle : public sea_test::SeaBattle {
protected:
    void SetUp() override {
        SeaBattle::SetUp();
        atSea = false;
    }
    // Every missile that switched state in the battle, in order of its first switch.
    std::vector<TrackingMissile*> Missiles() const {
        std::vector<TrackingMissile*> out;
        for (const auto& s : recorder->switches)
            if (auto* m = dynamic_cast<TrackingMissile*>(s.soldier.get()))
                if (std::find(out.begin(), out.end(), m) == out.end()) out.push_back(m);
        return out;
    }
    // The times the missiles switched into a key ending with `suffix`, from `from` on.
    std::vector<double> MissileSwitches(const std::string& suffix, double from = 0) const {
        std::vector<double> out;
        for (const auto& s : recorder->switches)
            if (dynamic_cast<TrackingMissile*>(s.soldier.get()) && s.time >= from - 1e-9 &&
                s.state.ends_with(suffix))
                out.push_back(s.time);
        return out;
    }
    // Real damage taken by missiles from `from` to `to`.
    int MissilesScrapped(double from, double to) const {
        int n = 0;
        for (const auto& d : recorder->damage)
            if (dynamic_cast<TrackingMissile*>(d.victim.get()) && d.type == DamageType::Real &&
                d.time >= from - 1e-9 && d.time <= to + 1e-9)
                ++n;
        return n;
    }
    // Back in its pool: hidden under the pool's holder.
    static bool Pooled(const TrackingMissile* m) {
        const engine::Transform* parent = m->transform()->parent();
        return !m->gameObject()->activeSelf() && parent && parent->gameObject()->name().ends_with("_G82_d");
    }
};

}  // namespace naval_test
