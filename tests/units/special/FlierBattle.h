// What the fliers' suites share, on top of the melee line's fights against standing targets:
// hostiles that stand in the air, the weapons of a name handed out in a span, and the unit's
// root sampled at the end of every frame.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "units/ground/MeleeLineBattle.h"
#include "units/special/AircraftMove.h"

namespace flier_test {

using meleeline_test::kFrame;
using testsupport::Placement;

class FlierBattle : public meleeline_test::MeleeLineBattle {
protected:
    // A battle needs a ground unit on the player's side: a standing one far behind the fliers,
    // after them in the army.
    ::BattleRunner::Result Fly(std::vector<Placement> mine, const std::vector<Placement>& theirs,
                               double seconds, double frameDelta = kFrame) {
        mine.push_back(PlayerAt(meleeline_test::kStanding, {0, 0, -40}, 1, 1e9));
        return Fight(mine, theirs, seconds, frameDelta);
    }
    // The enemy side's standing targets fly from the start.
    void EnemiesInAir() {
        for (BaseSoldier* s : Side(BattleCamp::AI)) s->inAir = true;
    }
    // Weapons of the name handed out from `from` to `to`, both included.
    int Handed(const std::string& name, double from, double to) const {
        int n = 0;
        for (const auto& w : recorder->weapons)
            if (w.name == name && w.time >= from - 1e-9 && w.time <= to + 1e-9) ++n;
        return n;
    }
    static AircraftMove* MoverOf(BaseSoldier* s) { return dynamic_cast<AircraftMove*>(s->soldierMove); }

    struct At {
        double time;  ///< the frame that ended there
        engine::Vector3 root;
    };
    // Samples the first unit's root before each frame: where the frame before ended.
    void TrackFirst(std::vector<At>& into) {
        auto each = onFrame;
        onFrame = [this, &into, each](double t) {
            into.push_back({engine::Time::time(), First()->transform()->position()});
            if (each) each(t);
        };
    }
    static const At* AtTime(const std::vector<At>& track, double time) {
        for (const At& a : track)
            if (std::abs(a.time - time) < 1e-6) return &a;
        return nullptr;
    }
};

}  // namespace flier_test
