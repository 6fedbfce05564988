// The screen on which the player places an army before a battle: one item per soldier class of
// the epoch, lines drawn on a strip over the battlefield that place soldiers at the class's
// spacing while the army's and the class's population allow, undo line by line, a hero, the last
// formation, and the start (or, when placing the camp friends fight, the upload). Placement runs in
// the frame, at most one soldier a frame; the idle finger waits 5 s of scaled time.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/FormationManager.h"
#include "battle/SoldierType.h"
#include "battle/UI_BattleFormation_SelectSoldierPanel.h"
#include "battle/UI_BattleFormation_SoldierItem_New.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/RaycastHit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/UIBase.h"
#include "ui/UIDrawLine.h"

class BaseSoldier;
class SoldierGroup;

class UI_BattleFormation_New : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_BattleFormation_New";
    static constexpr const char* kStationaryTimer = "longTimeStationary";
    static constexpr float kStationarySeconds = 5;
    static constexpr float kToastRaise = 150;
    static constexpr float kToastSeconds = 1;

    // One undo step: the soldiers one line (or one hero) placed.
    class DrawLineRecord {
    public:
        std::string soldier_id;  ///< a hero's record holds its type's name
        std::vector<engine::Ref<BaseSoldier>> add_soldiers;
    };

    engine::Ref<engine::GameObject> DrawlineMask;  ///< visible while a line is drawn
    engine::Ref<engine::GameObject> guideFinger_go;
    engine::Ref<engine::GameObject> soldierItem_go;    ///< the soldier-item template
    engine::Ref<engine::Transform> soldierItem_frame;  ///< the grid; its first child is hidden
    engine::Ref<UI_BattleFormation_SelectSoldierPanel> selectSoldierPanel;
    std::vector<engine::Ref<UI_BattleFormation_SoldierItem_New>> tempSoldierItemList;
    engine::Ref<engine::Button> beginBattle_btn;
    engine::Ref<engine::Button> quit_btn;
    engine::Ref<engine::Button> revert_btn;
    engine::Ref<engine::Button> uploadBattleArray_btn;
    engine::Ref<engine::Text> population_txt;
    engine::Ref<engine::Image> title_img;
    std::vector<std::shared_ptr<engine::Sprite>> epoch_sprites;  ///< index epoch - 1
    engine::Ref<UIDrawLine> ui_drawline;
    engine::Ref<SoldierGroup> soldierGroup;  ///< the player's group in the scene
    engine::Ref<engine::Toggle> UseLast;
    engine::Ref<engine::Button> UseLastHint;  ///< takes the taps while the toggle is disabled
    engine::Ref<engine::GameObject> UseLastMask;
    engine::Ref<engine::Button> heroBtn;
    engine::Ref<engine::Button> closeHeroBtn;
    engine::Ref<engine::GameObject> heroPanel;
    engine::Ref<engine::Transform> heroContent;
    engine::Ref<engine::GameObject> heroItemTemp;
    std::vector<SoldierType> placeHeroTypes;
    bool unlockUseLast = false;  ///< a last formation with saveEcoph of 0 or more exists
    bool isSelectNavy = false;
    int totalPopulation = 0;
    int curPopulation = 0;
    DrawLineRecord curDrawLineRecord;
    std::vector<DrawLineRecord> drawLineRecordCache;  ///< the undo stack, last on top
    std::optional<engine::RaycastHit> hit;            ///< the placing ray's last ground hit
    engine::Vector3 lastPlacePosition{-10000, -10000, -10000};

    void SetBattleFormationUI(bool selectNavy);
    void RefreshPopulation();
    void RefreshSelectSoldierImage();
    UI_BattleFormation_SoldierItem_New* GetUISoldierItem(const std::string& id);
    const std::vector<engine::Ref<UI_BattleFormation_SoldierItem_New>>& GetSoldierItemList() const {
        return tempSoldierItemList;
    }
    void OnBeginBattleButtonDown();
    void OnQuitButtonDown();
    void OnUploadBattleArrayButton();
    void RevertLineSoldier();
    void ShowHeroPanel();
    void HideHeroPanel();
    void PlaceHero(SoldierType type);
    void EnableUseLast();
    void DisableUseLast();
    void SetPlaceSoldierArea();
    // Marks the scene's place area between the strip's corners cast onto the ground; nothing
    // when a corner misses it.
    static void MarkPlaceArea(UIDrawLine* strip);
    // L loads and K clears the last formation, only with the cheat switch (both placing screens).
    static void FormationDebugKeys();
    // A line is being drawn on the strip.
    bool IsDrawing() const { return ui_drawline && ui_drawline->isDrawingLine; }

    // Creation: the buttons, the strip's actions, the toggle, the idle finger and the hero button.
    void Awake() override;
    // The placement area shown between the strip's corners cast onto the ground.
    void Start() override;
    void OnView() override;
    void OnDisView() override;
    void Update() override;

    ENGINE_COMPONENT_FIELDS(UI_BattleFormation_New, UIBase, DrawlineMask, guideFinger_go, soldierItem_go,
                            soldierItem_frame, selectSoldierPanel, beginBattle_btn, quit_btn, revert_btn,
                            uploadBattleArray_btn, population_txt, title_img, epoch_sprites, ui_drawline,
                            UseLast, UseLastHint, UseLastMask, heroBtn, closeHeroBtn, heroPanel, heroContent,
                            heroItemTemp)

private:
    void OnLineBegin();
    void PlaceStep();
    void OnLineEnd();
    // The answers of the army's population to a line's begin and end; true when the selection fits.
    bool CheckLinePopulation();
    void OnUseLastChanged(bool isOn);
    void OnUseLastHint();
    void OnHeroButton();
    void OnSelectionChanged(const std::string& oldId, const std::string& newId);
    void BeginStationary();
    // The finger hidden and the idle countdown cleared.
    void StopStationary();
    bool HeroButtonShown() const;
    void LeaveScreen();
    static void Toast(const std::string& text);

    FormationManager::SelectedHandle selectedHandle_;
    bool useLastEnabled_ = true;  ///< what EnableUseLast and DisableUseLast last said
};
