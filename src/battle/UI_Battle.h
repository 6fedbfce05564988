// The HUD of a running battle, as far as the battle manager drives it so far: the layer of the
// health bars, the aiming mask, the tutorial's cut-out mask, the white flash and the attack-bonus
// icon. The calls the manager makes are noted here for now; the battle HUD work builds their
// bars, buttons, cool-downs and result flow on this screen.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "battle/SoldierType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "ui/UIBase.h"
#include "ui/UI_BeginWhite.h"

class BaseSoldier;
class HeroSkillAgent;

class UI_Battle : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_Battle";

    engine::Ref<engine::GameObject> useSkillMask;   ///< shown while a skill is being aimed
    engine::Ref<engine::Transform> moveItemPanel;   ///< layer of the health bars and bomb hints
    engine::Ref<engine::GameObject> hollowOutMask;  ///< the tutorial's cut-out mask
    engine::Ref<UI_BeginWhite> WhiteEffect;
    engine::Ref<engine::GameObject> tickAtkIcon;  ///< the attack-bonus icon
    engine::Ref<engine::Image> tickAtkIcon_Fill;
    bool isShowSkillHint = false;  ///< a skill is being aimed

    // What the manager asked of the HUD, in order.
    std::vector<engine::Ref<BaseSoldier>> registeredHealthBars;
    std::vector<SoldierType> battleSkills;
    HeroSkillAgent* heroSkills = nullptr;
    std::vector<std::pair<SoldierType, int>> dieCountdowns;
    std::vector<SoldierType> skillsUnderCD;
    std::vector<int> heroSkillsUnderCD;
    std::vector<bool> skillScaleRecoveries;  ///< the force flag of each call
    std::optional<bool> shownResult;

    void RegisterHealthBar(BaseSoldier* soldier) { registeredHealthBars.emplace_back(soldier); }
    void SetBattleSkill(const std::vector<SoldierType>& types) { battleSkills = types; }
    void SetHeroSkill(HeroSkillAgent* agent) { heroSkills = agent; }
    void HandleSoldierDieCountdown(SoldierType type, int count) { dieCountdowns.emplace_back(type, count); }
    void ShowSkillMask();
    void HideSkillMask();
    void SetSkillUnderCD(SoldierType type) { skillsUnderCD.push_back(type); }
    void SetHeroSkillUnderCD(int skillId) { heroSkillsUnderCD.push_back(skillId); }
    void ReccoverSkillScale(bool force) { skillScaleRecoveries.push_back(force); }
    void ShowResult(bool win) { shownResult = win; }

    ENGINE_COMPONENT_FIELDS(UI_Battle, UIBase, useSkillMask, moveItemPanel, hollowOutMask, WhiteEffect,
                            tickAtkIcon, tickAtkIcon_Fill)
};
