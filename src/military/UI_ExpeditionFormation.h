// The expedition's placement screen over the loaded battle scene: one item per soldier group of
// the run's army with the soldiers left, lines drawn over the ground that place the chosen
// soldier at its spacing under the epoch's cap and the group's remaining soldiers, at the run's
// level with its kept buffs, undo by line, and the start or the way out (the run unchanged).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/FormationManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/RaycastHit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "military/ExpeditionSoldierItem.h"
#include "military/SelectSoldierPanel.h"
#include "ui/UIBase.h"
#include "ui/UIDrawLine.h"

class BaseSoldier;
class SoldierGroup;

class UI_ExpeditionFormation : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_ExpeditionFormation";
    static constexpr const char* kStationaryTimer = "longTimeStationary";

    // One stroke: the soldiers it placed, in placing order.
    class DrawLineRecord {
    public:
        std::string soldier_id;
        std::vector<engine::Ref<BaseSoldier>> add_soldiers;
    };

    engine::Ref<engine::GameObject> DrawlineMask;  ///< visible while a line is drawn
    engine::Ref<engine::GameObject> guideFinger_go;
    engine::Ref<engine::GameObject> soldierItem_go;  ///< the item template
    engine::Ref<engine::Transform> soldierItem_content;
    engine::Ref<engine::Button> beginBattle_btn;
    engine::Ref<engine::Button> quit_btn;
    engine::Ref<engine::Button> revert_btn;
    engine::Ref<engine::Text> population_txt;
    engine::Ref<SelectSoldierPanel> selectSoldierPanel;
    engine::Ref<UIDrawLine> ui_drawline;

    std::vector<engine::Ref<ExpeditionSoldierItem>> tempList;  ///< in army order
    engine::Ref<SoldierGroup> soldierGroup;                    ///< the player's group in the scene
    bool isSelectNavy = false;
    DrawLineRecord curDrawLineRecord;
    std::vector<DrawLineRecord> drawLineRecordCache;  ///< the undo stack, newest last
    std::optional<engine::RaycastHit> hit;
    engine::Vector3 lastPlacePosition{-10000, -10000, -10000};

    void Awake() override;
    void Start() override;
    void OnDisView() override;
    void Update() override;

    void SetPlaceSoldierArea();
    // Builds the items and the population for the battle, at sea or not.
    void Refresh(bool sea);
    void RefreshPopulation();
    void RefreshSelectImage();
    ExpeditionSoldierItem* GetSoldierItem(const std::string& id);
    void ShowSelectSoldierPanel(ExpeditionSoldierItem* item);
    void HideSelectSoldierPanel();
    void CheckPlaceSoldiers();
    void ShowPlacePip(bool begin);
    void RevertLineSoldier();
    void onSoldierChanged(const std::string& oldId, const std::string& newId);
    void OnBeginBattleButtonDown();
    void OnQuitButtonDown();
    void ClearGuide();
    // The population cap of the run's epoch, at sea with the navy bonus.
    int PopulationCap() const;
    bool IsDrawing() const { return ui_drawline && ui_drawline->isDrawingLine; }

    ENGINE_COMPONENT_FIELDS(UI_ExpeditionFormation, UIBase, DrawlineMask, guideFinger_go, soldierItem_go,
                            soldierItem_content, beginBattle_btn, quit_btn, revert_btn, population_txt,
                            selectSoldierPanel, ui_drawline)

private:
    // The run's level plus the card level bonus of the soldier's group.
    static int PlacedLevel(const std::string& id);

    FormationManager::SelectedHandle selectedHandle_;
};
