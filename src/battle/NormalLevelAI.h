// The campaign's commander: fires the enemy cavalry's skill, first initCD + 3..5 s into the
// battle and then every skillCD + 3..5 s, at the player's group that comes first in DecideLevel.
// It never acts without enemy cavalry or at sea.
#pragma once

#include <vector>

#include "battle/BasePVPAI.h"
#include "battle/SoldierType.h"

struct SoldierSkillConfig;

class NormalLevelAI : public BasePVPAI {
public:
    static constexpr const char* kTypeName = "NormalLevelAI";

    std::vector<SoldierGroupType> DecideLevel = {SoldierGroupType::Machine, SoldierGroupType::Remote,
                                                 SoldierGroupType::Mount, SoldierGroupType::Near};
    float decisionTimer = 0;
    float curDecideTime = 0;
    float maxDecideTime = 5;
    float minDecideTime = 3;
    SoldierType useSkillSoldier = SoldierType::Invalid;
    const SoldierSkillConfig* config = nullptr;

    void InitAI() override;
    void BeginDecide();
    void Update() override;
    void DoDecision() override;
    // The first group in DecideLevel order the player has a living soldier of; Near for none.
    SoldierGroupType GetHitGroup() const;

    ENGINE_COMPONENT_FIELDS(NormalLevelAI, BasePVPAI, DecideLevel, maxDecideTime, minDecideTime)
};
