/*
 * Draws the card of one soldier group and, when pressed, makes it the group being placed. Refresh
 * stores the group and picks its first soldier before the drawing methods run, because they read
 * those two fields. The mark compares this card's object with the formation manager's current one,
 * so a press asks the screen to redraw the marks.
 */
#include "military/ExpeditionSoldierItem.h"

#include "battle/FormationManager.h"
#include "engine/base/NetFormat.h"
#include "military/EachSoldierConfig_CSV.h"
#include "military/MilitaryManager.h"
#include "military/SoldierConfig_AssetItem.h"
#include "military/UI_ExpeditionFormation.h"
#include "ui/ButtonClick.h"

void ExpeditionSoldierItem::Awake() {
    engine::Ref<ExpeditionSoldierItem> self(this);
    ReplaceClick(soldierItem_btn.get(), [self] {
        if (self) self->OnSoldierButtonDown();
    });
}

void ExpeditionSoldierItem::Refresh(const CrusadeUseSoldiers& group) {
    CurTypeSoldierData = group;
    CurSelectId = group.soldierIDs.empty() ? std::string() : group.soldierIDs.front();
    RefreshRemainPopulation();
    RefreshSoldierProtrait();
    RefreshSelectImage();
    // The player's own level; the placed soldiers fight at the run's.
    if (lv_txt)
        lv_txt->text(engine::NetFormat::Format(
            "LV.{0}", MilitaryManager::Instance()->GetSoliderRealLevelById(CurSelectId)));
}

void ExpeditionSoldierItem::RefreshRemainPopulation() {
    if (!remainPopulation_txt) return;
    const EachSoldierConfig_CSV* row = MilitaryManager::Instance()->GetSoldierCsvConfigById(CurSelectId);
    const auto& pools = FormationManager::Instance()->RemainPopulation_expedition();
    auto pool = pools.find(CurTypeSoldierData.groupType);
    // Whole soldiers only: a pool of 50 at a population of 8 leaves 6. An unknown soldier, a
    // missing pool or a population of 0 shows 0, which also keeps the division valid.
    const int left =
        pool == pools.end() || !row || row->repPopulation == 0 ? 0 : pool->second / row->repPopulation;
    remainPopulation_txt->text(std::to_string(left));
}

void ExpeditionSoldierItem::RefreshSoldierProtrait() {
    if (!soldierPortrait) return;
    if (const EachSoldierConfig_AssetItem* asset =
            MilitaryManager::Instance()->GetSoldierAssetItemConfigById(CurSelectId))
        soldierPortrait->sprite(asset->GetIconByLocalize());
}

void ExpeditionSoldierItem::RefreshSelectImage() {
    if (selected_img)
        selected_img->SetActive(FormationManager::Instance()->CurSoldierItem.get() == gameObject());
}

void ExpeditionSoldierItem::OnSoldierButtonDown() {
    FormationManager* fm = FormationManager::Instance();
    // Set before the screen redraws, because RefreshSelectImage compares against this object.
    fm->CurSoldierItem = gameObject();
    fm->CurSelectSoldier(CurSelectId);
    UI_ExpeditionFormation* screen = formation.get();
    if (!screen) return;
    screen->RefreshSelectImage();
    // Hidden first, so that a group with one soldier does not leave the previous group's choices
    // open.
    screen->HideSelectSoldierPanel();
    if (CurTypeSoldierData.soldierIDs.size() > 1) screen->ShowSelectSoldierPanel(this);
}
