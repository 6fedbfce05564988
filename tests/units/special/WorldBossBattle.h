// What the world-boss suites share: a small world-boss record put in place of the shipped one,
// and battles of the boss alone on the enemy side against standing targets or an army, started
// at step 0 as the world-boss mode starts it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/EnumExtension.h"
#include "data/ConfigManager.h"
#include "data/WorldBossConfig.h"
#include "units/ground/MeleeLineBattle.h"
#include "units/special/Tigger.h"

namespace worldboss_test {

using meleeline_test::kFrame;
using testsupport::Placement;

inline SkillInfo Skill(const std::string& state, float cd, std::vector<std::string> data = {}) {
    SkillInfo s;
    s.skillState = state;
    s.skillCD = cd;
    for (std::string& d : data) s.customDatas.push_back({"", std::move(d)});
    return s;
}

inline WorldBossProperty Step(const std::string& name, const std::string& hp, std::vector<std::string> levels,
                              std::vector<std::string> atk, int skillCount,
                              std::vector<std::string> data = {}) {
    WorldBossProperty p;
    p.propertyName = name;
    p.hp_bm = hp;
    p.hp_bm_levels = std::move(levels);
    p.atk_bm_levels = std::move(atk);
    p.skillCount = skillCount;
    for (std::string& d : data) p.customDatas.push_back({"", std::move(d)});
    return p;
}

// Two steps: 100 in levels 20, 30, 50 (attack 1, 2, 3), then 200 in two of 100 (attack 5, 6); no
// skills unless a test adds them.
inline WorldBossConfig SmallRecord() {
    WorldBossConfig c;
    c.soldierType = SoldierType::WorldBoss1;
    c.Icon = "Sprites/WorldBoss/WorldBoss1";
    c.worldBossProperties = {Step("s0", "100", {"20", "30", "50"}, {"1", "2", "3"}, 0, {"40", "7"}),
                             Step("s1", "200", {"100", "100"}, {"5", "6"}, 0, {"80", "9"})};
    return c;
}

class WorldBossBattle : public meleeline_test::MeleeLineBattle {
protected:
    WorldBossConfig record = SmallRecord();

    // A world-boss battle of the army against the boss at the world point, the record in place
    // and step 0 set before the start.
    ::BattleRunner::Result BossFight(const std::vector<Placement>& pc, double seconds,
                                     engine::Vector3 at = {0, 0, 4}) {
        ::BattleRunner::Options options;
        options.battle = "WORLDBOSS:" + EnumExtension::GetName(record.soldierType);
        options.army = Army(pc);
        options.seed = 1;
        options.seconds = seconds;
        options.frameDelta = kFrame;
        options.onPlaced = [&] {
            Stats(BattleCamp::PC, pc);
            UseRecord();
            BossUnit()->transform()->position(at);
            BossUnit()->SetStepProperty(0);
            if (onPlaced) onPlaced();
        };
        options.onFrame = [&](double t) {
            recorder->Snapshot();
            if (onFrame) onFrame(t);
        };
        recorder = std::make_unique<testsupport::BattleRecorder>();
        return ::BattleRunner::Run(*runtime, options);
    }
    void UseRecord() {
        ConfigManager::Instance()->worldBossConfigMaps[record.soldierType] =
            std::make_shared<WorldBossConfig>(record);
    }
    WorldBossFrame* BossUnit() { return dynamic_cast<WorldBossFrame*>(Side(BattleCamp::AI).at(0)); }
    Tigger* Boss() { return dynamic_cast<Tigger*>(Side(BattleCamp::AI).at(0)); }
    TiggerProperty* BossStats() { return Boss()->GetComponent<TiggerProperty>(); }
    // How many hits of the type the unit took.
    int DamageOf(const BaseSoldier* unit, DamageType type) const {
        int n = 0;
        for (const auto& d : recorder->damage) n += d.victim.get() == unit && d.type == type;
        return n;
    }
};

}  // namespace worldboss_test
