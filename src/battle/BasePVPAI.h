// The commander of the enemy side of a battle scene, made from its template when the mode's
// scene step installs it and started when the battle begins: it fires the enemy units' skills.
#pragma once

#include "battle/SoldierGroupType.h"
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"

class BasePVPAI : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "BasePVPAI";
    static constexpr int kNoLimit = 2147483647;

    int DecisionCount = 0;  ///< decisions left
    bool CanDoDecision() const { return DecisionCount > 0; }

    // Starts the commander; the battle manager calls it when the battle begins.
    virtual void InitAI() {}
    // One skill use.
    virtual void DoDecision() { --DecisionCount; }

    // Where to fire at the player's group: its living soldier nearest the group's average, else
    // the player's hero, else BattleHelper::INVALID_POINT.
    static engine::Vector3 AimPoint(SoldierGroupType group);
    // Whether the player has a living soldier of the group.
    static bool PlayerHas(SoldierGroupType group);

    ENGINE_COMPONENT_FIELDS(BasePVPAI, engine::MonoBehaviour, DecisionCount)
};
