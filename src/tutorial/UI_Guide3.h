// The first war guide's screen, as far as the formation screen and the battle HUD call it so far.
// The tutorial work builds its steps; until then each call is counted, for tests to read.
#pragma once

#include "ui/UIBase.h"

class UI_Guide3 : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_Guide3";
    static constexpr const char* kGuideName = "Guide3";  ///< the name UIMgr finds it under

    int skillGuide1Calls = 0;
    int formationGuide1Calls = 0;
    int formationGuide2Calls = 0;
    int initFormationGuideCalls = 0;

    // The first battle-skill step.
    void SkillGuide1() { ++skillGuide1Calls; }
    // The remaining-population step.
    void ConinueBattleFormationGuide1() { ++formationGuide1Calls; }
    // The begin-battle step.
    void ConinueBattleFormationGuide2() { ++formationGuide2Calls; }
    // The formation step, started when the campaign's formation screen opens.
    void InitBattleFormationGuide() { ++initFormationGuideCalls; }

    ENGINE_COMPONENT(UI_Guide3, UIBase)
};
