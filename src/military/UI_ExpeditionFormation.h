// The expedition's placement screen over the loaded battle scene, as far as the battle runtime
// reaches it so far: refreshed for the sea, its start and quit buttons. The expedition formation
// work adds the run's soldier items, line drawing, population cap and undo.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "ui/UIBase.h"

class UI_ExpeditionFormation : public UIBase {
public:
    engine::Ref<engine::Button> beginBattle_btn;
    engine::Ref<engine::Button> quit_btn;
    bool inSea = false;

    void Awake() override;
    void Refresh(bool sea) { inSea = sea; }
    // The place area hidden, the screen destroyed, the battle started with the unit types noted.
    void OnBeginBattle();
    // Leaves the battle, not won.
    void OnQuit();

    ENGINE_COMPONENT_FIELDS(UI_ExpeditionFormation, UIBase, beginBattle_btn, quit_btn)
};
