#include "battle/UI_Battle.h"

void UI_Battle::ShowSkillMask() {
    if (useSkillMask) useSkillMask->SetActive(true);
    isShowSkillHint = true;
}

void UI_Battle::HideSkillMask() {
    if (useSkillMask) useSkillMask->SetActive(false);
    isShowSkillHint = false;
}
