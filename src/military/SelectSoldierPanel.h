// The expedition placement screen's choice between the soldiers of one group: one slot per
// soldier id, the chosen one marked, shown over the item it was opened for.
#pragma once

#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class ExpeditionSoldierItem;

class SelectSoldierPanel : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "SelectSoldierPanel";

    engine::Ref<ExpeditionSoldierItem> CurSoldierItem;
    std::vector<engine::Ref<engine::Button>> soldier_btn;
    std::vector<engine::Ref<engine::Image>> soldierPortrait_img;  ///< each with "Selected_img"

    // Fills the slots from the item's group and places the panel over it.
    void Refresh(ExpeditionSoldierItem* item);
    void Choose(const std::string& id);

    ENGINE_COMPONENT_FIELDS(SelectSoldierPanel, engine::MonoBehaviour, soldier_btn, soldierPortrait_img)
};
