/*
 * Runs the cool-down of one skill button. SetUse covers and locks the button, and repeated Tick
 * calls uncover it and unlock it at the end, so the owner must keep ticking. SetDispose ends this
 * cycle for good.
 */
#include "battle/UI_Skill.h"

#include "battle/HeroConfig.h"
#include "battle/SkillConfig.h"
#include "data/ConfigManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {

// Null without a button or a "CD" child; the cool-down then runs without a visible cover.
engine::Image* SkillCover(UI_PressBtn* button) {
    if (!button) return nullptr;
    engine::Transform* cd = button->transform()->Find("CD");
    return cd ? cd->GetComponent<engine::Image>() : nullptr;
}

}  // namespace

UI_Skill::UI_Skill(SoldierType type, UI_PressBtn* button)
    : soldierType(type), skillButton(button), skillCD(SkillCover(button)) {
    ConfigManager* configs = ConfigManager::Instance();
    // Without a row the length stays 0, and a cool-down ends at the next Tick.
    if (configs && configs->skillConfig)
        if (const SoldierSkillConfig* row = configs->skillConfig->GetSkillConfig(type))
            skillCDTime = row->skillCD;
}

UI_Skill::UI_Skill(SoldierType type, const HeroSkillData& skill, UI_PressBtn* button)
    : soldierType(type),
      skillID(skill.skillID),
      skillButton(button),
      skillCD(SkillCover(button)),
      skillCDTime(skill.skillDetail.skillCD) {}

void UI_Skill::SetUse(float cd) {
    skillCDTime = cd;
    SetUse();
}

void UI_Skill::SetUse() {
    if (disposed_) return;  // retired for the rest of the battle
    underCD = true;
    skillCDTimer = 0;
    Cover(1);
    Interactable(false);
}

void UI_Skill::SetDispose() {
    if (disposed_) return;
    disposed_ = true;
    Cover(1);
    Interactable(false);
    if (UI_PressBtn* button = skillButton.get()) button->ResetScale();
    // Stops Tick, which would otherwise unlock the retired button when the cool-down ran out.
    underCD = false;
}

void UI_Skill::Tick(float dt) {
    if (!underCD) return;
    skillCDTimer += dt;
    // At 2 of 8 seconds the cover is 0.75 full. A length of 0 fails this test, so the division is
    // never by zero.
    if (skillCDTimer < skillCDTime) {
        Cover(1 - skillCDTimer / skillCDTime);
        return;
    }
    Cover(0);
    underCD = false;
    Interactable(true);
}

void UI_Skill::Cover(float fill) {
    if (engine::Image* cover = skillCD.get()) cover->fillAmount(fill);
}

void UI_Skill::Interactable(bool value) {
    if (UI_PressBtn* button = skillButton.get()) button->interactable = value;
}
