// The crossover battle's pre-battle screen over the loaded scene: the guest hero's skills handed
// over at the start, or the battle left unfought.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "ui/UIBase.h"

class UI_LinkagePrebattle : public UIBase {
public:
    engine::Ref<engine::Button> quitBtn;
    engine::Ref<engine::Button> beginBtn;
    std::vector<int> skillList;  ///< set by the battle runtime when it opens the screen

    void Awake() override;
    void SetSkillList(const std::vector<int>& skills) { skillList = skills; }
    // Every skill to the player's hero in the scene, the place area hidden, the battle started
    // with the unit types noted, the screen removed.
    void OnBegin();
    // The battle left as neither win nor loss, the screen removed.
    void OnQuit();

    ENGINE_COMPONENT_FIELDS(UI_LinkagePrebattle, UIBase, quitBtn, beginBtn)
};
