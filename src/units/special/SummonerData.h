// The summon points of a world boss's summon group: a component of a small object template
// whose children carry the points. The world bosses fill it in.
#pragma once

#include "engine/core/MonoBehaviour.h"

class SummonerData : public engine::MonoBehaviour {
public:
    ENGINE_COMPONENT(SummonerData, engine::MonoBehaviour)
};
