/*
 * Limits alerting and target choice to hostiles that are not hidden, and turns the summon state
 * into a wave of spawned soldiers. The state's sequence takes its one event from SummonEvents,
 * which calls SummonBommer at time 0; that restarts the shared timer sumBombCDTimer and fills the
 * summon points.
 */
#include "units/ground/Octopus.h"

#include "battle/BattleManager.h"
#include "battle/SoldierAssetType.h"
#include "battle/SoldierGroup.h"
#include "boot/AssetsManager.h"
#include "engine/core/Transform.h"

std::unique_ptr<BaseAI> Octopus::GetAI() {
    return std::make_unique<OctopusAI>();
}

bool Octopus::onAlert() {
    return BowLine::Alert(this, true);
}

BaseSoldier* Octopus::onSelectTarget() {
    return BowLine::Nearest(this, -1, true);
}

void Octopus::SummonBommer() {
    // Cleared before the loop, so a wave that spawns nothing still starts a new wait.
    sumBombCDTimer = 0;
    const auto* stats = GetProperty<OctopusProperty>();
    engine::Transform* parent = transform()->parent();
    SoldierGroup* group = parent ? parent->GetComponent<SoldierGroup>() : nullptr;
    for (const auto& point : sumPositions) {
        if (!point) continue;
        BaseSoldier* bommer = AssetsManager::Instance()->ApplyNewSoldier(SoldierAssetType::Enemy, kSummoned);
        if (!bommer) continue;
        if (group)
            group->SetSoldierParent(bommer);
        else
            bommer->soldierCamp = soldierCamp;
        bommer->transform()->position(point->position());
        bommer->transform()->rotation(transform()->rotation());
        // Registration reads the bomber's camp, so the group or camp step above has to come first.
        BattleManager::Instance()->RegisterSoldider(bommer->soldierCamp, bommer);
        if (stats) {
            bommer->SetSoldierHp(stats->Health * BigNumber(stats->bommerHpRate));
            bommer->SetSoldierAtk(stats->Attack * BigNumber(stats->bommerAtkRate));
        }
        // Health is refilled only after the scaled value is set: Health 1000 with bommerHpRate 0.2
        // gives a bomber of 200.
        if (bommer->soldierProperty) bommer->soldierProperty->ResetHealth();
        bommer->SwitchState(bommer->StateKey("TargetState"));
    }
}

void OctopusAI::SummonEvents(SoldierSequence& s) {
    s.AddEvent(0, [](engine::Object* data) { static_cast<Octopus*>(data)->SummonBommer(); });
}
