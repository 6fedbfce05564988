// What the charging units' suites share, on top of the melee line's fights: the skill row of a
// type retuned for a test, and the Dash damage each hostile took.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "MeleeLineBattle.h"
#include "battle/SkillConfig.h"
#include "data/ConfigManager.h"

namespace chargeline_test {

using meleeline_test::kFrame;
using testsupport::Placement;

class ChargeLineBattle : public meleeline_test::MeleeLineBattle {
protected:
    // The battle's row of the type (the runner's configuration is loaded by then).
    static SoldierSkillConfig& Row(SoldierType type) {
        return const_cast<SoldierSkillConfig&>(*ConfigManager::Instance()->skillConfig->GetSkillConfig(type));
    }
    // Dash hits per victim.
    std::map<BaseSoldier*, int> DashHits() const {
        std::map<BaseSoldier*, int> hits;
        for (const auto& d : recorder->damage)
            if (d.victim && d.type == DamageType::Dash) ++hits[d.victim.get()];
        return hits;
    }
    // The unit's first run: where it began and ended, and how long it lasted.
    struct Run {
        engine::Vector3 from, to;
        double began = -1, ended = -1;
    };
    // One unit of the id uses its skill at `at` (world) on the battle's first frame (a hostile in
    // alert range ends the march within that frame); the row retuned first.
    Run DashOf(const std::string& id, engine::Vector3 at, float duration, float stopRange,
               std::vector<Placement> theirs = {}, double seconds = 4) {
        Run run;
        const SoldierType type = EnumExtension::FromName<SoldierType>(id).value_or(SoldierType::Invalid);
        std::function<void()> also = onPlaced;
        onPlaced = [&, also] {
            Row(type).skillDuration = duration;
            Row(type).skillCustomParams = {{"dashStopRange", std::to_string(stopRange)}};
            if (also) also();
        };
        std::function<void(double)> each = onFrame;
        onFrame = [&, each](double t) {
            BaseSoldier* s = First();
            // The name of the state the last frame ended in: the run's last step included.
            if (run.began >= 0 && s->curStateName.ends_with("+DashState"))
                run.to = s->transform()->position();
            if (run.began < 0) {
                run.began = engine::Time::time();
                run.from = run.to = s->transform()->position();
                s->onUseSkill(at);
            }
            if (each) each(t);
        };
        if (theirs.empty()) theirs = {TargetAt({0, 0, 60})};
        Fight({Mine(id, {0, 0, -10})}, theirs, seconds, kFrame);
        onPlaced = also;
        onFrame = each;
        if (run.began >= 0) run.ended = recorder->FirstSwitch(First(), "+TargetState", run.began);
        return run;
    }
};

}  // namespace chargeline_test
