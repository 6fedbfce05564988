// One soldier group of the run's army on the expedition's placement screen: the chosen soldier's
// portrait, the soldiers of the group left to place, the player's own level of it and the mark of
// the group being placed. A group with several soldiers opens the choice panel.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "military/CrusadeSaveData.h"

class UI_ExpeditionFormation;

class ExpeditionSoldierItem : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "ExpeditionSoldierItem";

    std::string CurSelectId;  ///< the soldier chosen for the group
    CrusadeUseSoldiers CurTypeSoldierData;
    engine::Ref<UI_ExpeditionFormation> formation;
    engine::Ref<engine::Button> soldierItem_btn;
    engine::Ref<engine::Text> remainPopulation_txt;
    engine::Ref<engine::Text> lv_txt;
    engine::Ref<engine::Image> soldierPortrait;
    engine::Ref<engine::GameObject> selected_img;

    void Awake() override;

    void Refresh(const CrusadeUseSoldiers& group);
    // The group's pool over the chosen soldier's population: the soldiers still to place.
    void RefreshRemainPopulation();
    void RefreshSoldierProtrait();
    void RefreshSelectImage();
    void OnSoldierButtonDown();

    ENGINE_COMPONENT_FIELDS(ExpeditionSoldierItem, engine::MonoBehaviour, soldierItem_btn,
                            remainPopulation_txt, lv_txt, soldierPortrait, selected_img)
};
