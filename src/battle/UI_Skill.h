// The state of one skill button of the battle HUD: its unit type (and hero skill), its cover
// image "CD" whose fill shows the cool-down left, and whether it is cooling down or retired.
// Cool-downs advance by the time the HUD hands to Tick (scaled time, so they follow battle speed).
#pragma once

#include "battle/SoldierType.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "ui/UI_PressBtn.h"

struct HeroSkillData;

class UI_Skill {
public:
    SoldierType soldierType = SoldierType::Invalid;  ///< for a hero skill, the skill's soldier type
    int skillID = 0;                                 ///< the hero skill id; 0 for a unit type's skill
    engine::Ref<UI_PressBtn> skillButton;
    engine::Ref<engine::Image> skillCD;  ///< the cover; fill 1 at the start of a cool-down
    float skillCDTime = 0;               ///< seconds of the current cool-down
    float skillCDTimer = 0;              ///< seconds elapsed in it
    bool underCD = false;

    // The type's skill row gives the length.
    UI_Skill(SoldierType type, UI_PressBtn* button);
    // The hero skill's detail gives the id and the length.
    UI_Skill(SoldierType type, const HeroSkillData& skill, UI_PressBtn* button);

    bool disposed() const { return disposed_; }
    void SetUse(float cd);
    // A new cool-down of the current length: the cover full, the button not interactable.
    void SetUse();
    // Retired for the rest of the battle: covered and not interactable; once only.
    void SetDispose();
    void Tick(float dt);

private:
    void Cover(float fill);
    void Interactable(bool value);

    bool disposed_ = false;
};
