// The arena's and friend battles' commander: startDecideDelay seconds after the battle begins it
// fires each enemy group's skill once, in random order, one drawn interval apart. A cavalry turn
// at sea is spent unfired.
#pragma once

#include <vector>

#include "battle/BasePVPAI.h"
#include "battle/SoldierType.h"

class NormalPVPAI : public BasePVPAI {
public:
    static constexpr const char* kTypeName = "NormalPVPAI";

    std::vector<SoldierGroupType> DecideLevel = {SoldierGroupType::Machine, SoldierGroupType::Remote,
                                                 SoldierGroupType::Mount, SoldierGroupType::Near};
    float decisionTimer = 0;
    float curDecideTime = 0;
    float startDecideDelay = 3;
    float maxDecideTime = 5;
    float minDecideTime = 3;
    std::vector<SoldierType> usedSoldierTypes;
    std::vector<SoldierGroupType> usedSoldierGroupTypes;  ///< parallel to usedSoldierTypes
    engine::Vector3 skill_pos;                            ///< the last target point

    void InitAI() override;
    void BeginDecide();
    void Update() override;
    void DoDecision() override;
    // For a Remote or Mount firer the first of DecideLevel, for Near or Machine the first of it
    // walked backwards, that the player has a living soldier of; Near for none or another group.
    SoldierGroupType GetHitGroup(SoldierGroupType group) const;

    ENGINE_COMPONENT_FIELDS(NormalPVPAI, BasePVPAI, DecideLevel, startDecideDelay, maxDecideTime,
                            minDecideTime)
};
