// The carrot widget on a map tile, as far as the map's openers read it so far: ripe, growing
// and its number. The carrot work completes it with its icons and countdown.
#pragma once

#include "engine/core/MonoBehaviour.h"

class UI_Food : public engine::MonoBehaviour {
public:
    bool IsGrowup = false;      ///< shown as ripe
    bool BeginCutdown = false;  ///< the carrot growing now
    int CurIndex = 0;           ///< the carrot's number among the level's carrots

    ENGINE_COMPONENT_FIELDS(UI_Food, engine::MonoBehaviour, IsGrowup, BeginCutdown, CurIndex)
};
