// The summon points of a world boss's summon group: a component of a small object template whose
// children carry the points (SummonUnit). A point's bearing from the object's forward and its
// distance are where the boss places that unit, measured from its own forward.
#pragma once

#include <vector>

#include "battle/SoldierType.h"
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"

// One summon point: the type summoned there.
class SummonUnit : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "SummonUnit";

    SoldierType soldierType = SoldierType::Invalid;

    ENGINE_COMPONENT_FIELDS(SummonUnit, engine::MonoBehaviour, soldierType)
};

class SummonerData : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "SummonerData";

    std::vector<SummonUnit*> summoners;  ///< the cached points, in hierarchy order

    // The cache while it holds as many points as the object has direct children; else rebuilt
    // from every active SummonUnit on the object and under it, in hierarchy order.
    const std::vector<SummonUnit*>& GetSummoners();
    // Point i's offset from the object, turned from the object's forward to ref_Dir about the up
    // axis, at its full length; zero for an index without a point.
    engine::Vector3 GetSummonerPosOffset(engine::Vector3 ref_Dir, int index);

    ENGINE_COMPONENT(SummonerData, engine::MonoBehaviour)
};
