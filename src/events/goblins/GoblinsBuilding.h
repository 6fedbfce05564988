// A building on the Goblins field, as far as the field asks it so far: its model, ids and whether
// it is dug out. The buildings' digging, income and marks fill it in.
#pragma once

#include "engine/core/GameObject.h"
#include "events/goblins/GoblinsObj.h"

class GoblinsBuilding : public GoblinsObj {
public:
    static constexpr const char* kTypeName = "GoblinsBuilding";

    engine::Ref<engine::GameObject> model;  ///< its local Euler angles come from the level file
    int buildingId = 0;
    int building_hpId = 0;  ///< written to exported level files only
    bool occupied = false;  ///< dug out and producing

    ENGINE_COMPONENT_FIELDS(GoblinsBuilding, GoblinsObj, model, buildingId, building_hpId, occupied)
};
