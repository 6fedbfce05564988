// One soldier class on the formation screen: the variant it shows (icon and level), how many more
// soldiers of the class fit, and the frame of the selected class. A press selects it and, in
// epochs with two variants per class, opens the variant panel.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class UI_BattleFormation_New;

class UI_BattleFormation_SoldierItem_New : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "UI_BattleFormation_SoldierItem_New";

    int CurType = 0;                              ///< the class number, 1-based
    std::string CurId;                            ///< the variant shown
    engine::Ref<engine::Button> soldierItem_btn;  ///< its image is the variant's icon
    engine::Ref<engine::Text> remainPopulation_txt;
    engine::Ref<engine::Text> lv_txt;
    engine::Ref<engine::GameObject> selected_img;
    std::vector<std::string> soldierIdList;
    engine::Ref<UI_BattleFormation_New> formation;  ///< the screen that made it

    void SetSoldierItem(const std::vector<std::string>& idList, int type);
    // Shows the variant: icon, the selection frame and the remaining count.
    void SetCurId(const std::string& id);
    // The class's remaining population in whole soldiers of the variant; 0 when one costs none.
    void RefreshRemainPopulation();
    void RefreshSelectedImageShow(bool show);
    void OnSoldierItemButtonDown(const std::vector<std::string>& idList);

    ENGINE_COMPONENT_FIELDS(UI_BattleFormation_SoldierItem_New, engine::MonoBehaviour, soldierItem_btn,
                            remainPopulation_txt, lv_txt, selected_img)

private:
    void ShowIcon();
};
