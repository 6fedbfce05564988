// The war guide: open the campaign map, walk onto the first area and the first enemy, place two
// soldier types on the formation screen, start the battle and use the first two skills while
// the battle is paused. The battle side calls the formation, skill and completion steps.
#pragma once

#include "engine/core/Object.h"
#include "tutorial/UI_GuideBase.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class UI_PressBtn;

class UI_Guide3 : public UI_GuideBase {
public:
    static constexpr const char* kTypeName = "UI_Guide3";
    static constexpr const char* kGuideName = "Guide3";  ///< the name UIMgr finds it under
    static constexpr GuideType kGuide = GuideType::Guide3;
    static constexpr const char* kFirstArea = "1-3";
    static constexpr const char* kFirstEnemy = "2-3";
    static constexpr float kFirstStepDelay = 0.1f;  ///< unscaled, like every wait of this guide
    static constexpr float kSkillDelay = 5.2f;      ///< from the battle screen's start to the pause
    static constexpr float kSecondSkillShow = 2;    ///< after the first skill: its button shows
    static constexpr float kSecondSkillPause = 2.2f;

    // Copies on this screen.
    engine::Ref<engine::GameObject> war_btn;
    engine::Ref<engine::GameObject> area_btn;
    engine::Ref<engine::GameObject> enemy_btn;
    engine::Ref<engine::GameObject> remainPopulation_go;
    engine::Ref<engine::GameObject> soldierItem_go;
    engine::Ref<engine::GameObject> beginBattle_btn;
    engine::Ref<engine::GameObject> skill1_btn;
    engine::Ref<engine::GameObject> skill2_btn;

    GuideType guideType() const override { return kGuide; }

    void Start() override;
    void Update() override;

    // Steps the map, the formation screen and the battle call.
    void InitBattleFormationGuide();
    void ConinueBattleFormationGuide1();
    void ConinueBattleFormationGuide2();
    void SkillGuide1();
    void CompleteGuide();

    void OnWarButtonDown();
    void OnAreaButtonDown();
    void OnEnemyButtonDown();
    void OnSoldierButtonDown();
    void OnBeginBattleButtonDown();
    void OnSkill1ButtonDown();
    void OnSkill2ButtonDown();

    ENGINE_COMPONENT_FIELDS(UI_Guide3, UI_GuideBase)

private:
    bool waitingForMap_ = false;  ///< the map is being built after the War press
    bool completed_ = false;
    engine::Ref<engine::Transform> avatar_;  ///< "UI_Player(Clone)" while it is lifted here
    void ShowFirstArea();
    void ShowEnemy();
    void ShowSecondType(bool byTap);
    // Copies tile `name` of the map as a pressable tile running `onClick`.
    engine::GameObject* CopyTile(const char* name, std::function<void()> onClick);
    void WalkTo(int row, int column);
    void PutAvatarBack();
    void ShowFormationSlide(int hint, int step, const char* label);
    engine::GameObject* CopySkill(size_t index, std::function<void()> onClick);
};
