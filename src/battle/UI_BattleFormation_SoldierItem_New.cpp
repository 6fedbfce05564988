/*
 * Keeps one class entry in step with the variant in CurId, which the icon, the remaining count and
 * a press all read. Setup takes the first id of the list; later changes arrive through SetCurId,
 * which the variant panel calls after a choice. A press hands CurId to FormationManager, lets the
 * screen refresh its selection, then opens or hides the panel. The panel is reached through the
 * formation reference, so without it a press only selects.
 */
#include "battle/UI_BattleFormation_SoldierItem_New.h"

#include "battle/FormationManager.h"
#include "battle/UI_BattleFormation_New.h"
#include "battle/UI_BattleFormation_SelectSoldierPanel.h"
#include "core/LogMgr.h"
#include "economy/GameManager.h"
#include "engine/base/NetFormat.h"
#include "engine/ui/Image.h"
#include "military/MilitaryData.h"
#include "military/MilitaryManager.h"
#include "military/SoldierConfig_AssetItem.h"

namespace {

constexpr size_t kSingleVariantIds = 4;  ///< an epoch with more ids has two variants per class

}  // namespace

// May be called again on the same item, since the old press listener is removed first. The
// listener holds its own copy of idList, so changing soldierIdList later doesn't alter what a
// press offers. An empty list leaves CurId empty.
void UI_BattleFormation_SoldierItem_New::SetSoldierItem(const std::vector<std::string>& idList, int type) {
    soldierIdList = idList;
    CurId = idList.empty() ? std::string() : idList.front();
    CurType = type;
    ShowIcon();
    RefreshRemainPopulation();
    if (soldierItem_btn) {
        soldierItem_btn->onClick().RemoveAllListeners();
        engine::Ref<UI_BattleFormation_SoldierItem_New> self(this);
        soldierItem_btn->onClick().AddListener([self, idList] {
            if (self) self->OnSoldierItemButtonDown(idList);
        });
    }
    if (lv_txt)
        lv_txt->text("LV." +
                     engine::NetFormat::Int(MilitaryManager::Instance()->GetSoliderRealLevelById(CurId)));
}

void UI_BattleFormation_SoldierItem_New::SetCurId(const std::string& id) {
    CurId = id;
    ShowIcon();
    if (UI_BattleFormation_New* screen = formation.get()) screen->RefreshSelectSoldierImage();
    RefreshRemainPopulation();
}

void UI_BattleFormation_SoldierItem_New::ShowIcon() {
    if (!soldierItem_btn) return;
    auto* image = soldierItem_btn->GetComponent<engine::Image>();
    const EachSoldierConfig_AssetItem* asset =
        MilitaryManager::Instance()->GetSoldierAssetItemConfigById(CurId);
    // Without an asset for the id the former icon stays.
    if (image && asset) image->sprite(asset->GetIconByLocalize());
}

void UI_BattleFormation_SoldierItem_New::RefreshRemainPopulation() {
    if (!remainPopulation_txt) return;
    const EachSoldierConfig_CSV* row = MilitaryManager::Instance()->GetSoldierCsvConfigById(CurId);
    // A missing row counts as a cost of 0, which shows 0 instead of dividing by zero. Otherwise
    // the division drops the remainder: 17 left at 5 each shows 3.
    const int per = row ? row->repPopulation : 0;
    const int remain = FormationManager::Instance()->GetRemainPopulation(CurId);
    remainPopulation_txt->text(engine::NetFormat::Int(per == 0 ? 0 : remain / per));
}

void UI_BattleFormation_SoldierItem_New::RefreshSelectedImageShow(bool show) {
    if (selected_img) selected_img->SetActive(show);
}

void UI_BattleFormation_SoldierItem_New::OnSoldierItemButtonDown(const std::vector<std::string>& idList) {
    UI_BattleFormation_New* screen = formation.get();
    // Presses are ignored during a line, so the selection can't change through this item halfway
    // along it.
    if (screen && screen->IsDrawing()) return;
    FormationManager* fm = FormationManager::Instance();
    fm->CurSelectSoldier(CurId);
    fm->CurSoldierItem = gameObject();
    if (screen) screen->RefreshSelectSoldierImage();
    Fennick::LogMgr::LogNormal("---------->当前选择的士兵是：" + CurId);
    UI_BattleFormation_SelectSoldierPanel* panel = screen ? screen->selectSoldierPanel.get() : nullptr;
    if (!panel) return;
    GameManager* root = GameManager::Instance();
    // Falls back to epoch 1 while there is no GameManager or player data.
    const int playerEpoch = root && root->PlayerData ? root->PlayerData->epoch : 1;
    const int epoch = MilitaryData::Current()->SoldierTypeEpoch(CurType, playerEpoch);
    // The test counts the ids of the whole epoch, not those of this class: 4 ids hide the panel, 8
    // open it.
    if (MilitaryManager::Instance()->GetAllSoldierIdByEpoch(epoch).size() > kSingleVariantIds)
        panel->ShowSelectSoldierPanel(soldierItem_btn.get(), idList);
    else
        panel->HideSelectSoldieraPanel();
}
