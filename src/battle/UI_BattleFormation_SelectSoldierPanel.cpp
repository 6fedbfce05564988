/*
 * Runs the two-choice variant panel. Showing it remembers the pressed item button, places the
 * panel over it and rewires both choices to the ids it was given. A tapped choice goes through
 * SelectSoldier, which uses the remembered button to find the item and passes the new id to both
 * that item and FormationManager. Hiding switches the panel object off, while fading only lowers
 * its alpha and leaves it active, so showing has to undo either state.
 */
#include "battle/UI_BattleFormation_SelectSoldierPanel.h"

#include "battle/FormationManager.h"
#include "battle/UI_BattleFormation_SoldierItem_New.h"
#include "core/LogMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/ShortcutExtensions.h"
#include "engine/ui/Image.h"
#include "engine/ui/TweenUi.h"
#include "military/MilitaryManager.h"
#include "military/SoldierConfig_AssetItem.h"
#include "ui/UIMgr.h"

namespace {

// One world unit of the layout the panel's nudges were tuned for: a tenth of the UI's height.
float PanelWorldUnit(const engine::Transform* t) {
    UIMgr* ui = UIMgr::Instance();
    return t->lossyScale().y * ui->canvasHeight / 10;
}

// Matches a part anywhere in the id, not just at its end, and stops at the first hit.
bool PanelIdHas(const std::string& id, std::initializer_list<const char*> parts) {
    for (const char* p : parts)
        if (id.find(p) != std::string::npos) return true;
    return false;
}

}  // namespace

// Null when the panel has too few children or the child carries no Button, so callers check each
// result.
engine::Button* UI_BattleFormation_SelectSoldierPanel::Choice(int index) const {
    engine::Transform* t = transform();
    if (index >= t->childCount()) return nullptr;
    return t->GetChild(index)->GetComponent<engine::Button>();
}

void UI_BattleFormation_SelectSoldierPanel::ShowSelectSoldierPanel(engine::Button* button,
                                                                   const std::vector<std::string>& idList) {
    if (!button) return;
    soldierItemButton = button;
    gameObject()->SetActive(true);
    if (canvasGroup) {
        // A fade still running would go on pulling the reopened panel towards transparent, so it
        // is stopped before the alpha is restored.
        engine::DOKill(canvasGroup.get());
        canvasGroup->alpha(1);
    }
    PlaceOver(transform(), button->transform(), idList);
    auto* item = button->GetComponentInParent<UI_BattleFormation_SoldierItem_New>();
    const std::string current = item ? item->CurId : std::string();
    for (int i = 0; i < 2; ++i) {
        engine::Button* choice = Choice(i);
        if (!choice) continue;
        choice->gameObject()->SetActive(true);
        // With a single id the second choice is still shown, but its id is empty: it gets no mark
        // and its tap does nothing.
        const std::string id = i < static_cast<int>(idList.size()) ? idList[static_cast<size_t>(i)] : "";
        if (auto* image = choice->GetComponent<engine::Image>())
            if (const EachSoldierConfig_AssetItem* asset =
                    MilitaryManager::Instance()->GetSoldierAssetItemConfigById(id))
                image->sprite(asset->GetIconByLocalize());
        if (engine::Transform* mark = choice->transform()->Find("Selected_img"))
            mark->gameObject()->SetActive(!id.empty() && id == current);
        // The choices are reused at each showing; without this a tap would also select the id of
        // an earlier one.
        choice->onClick().RemoveAllListeners();
        engine::Ref<UI_BattleFormation_SelectSoldierPanel> self(this);
        choice->onClick().AddListener([self, id] {
            if (self && !id.empty()) self->SelectSoldier(id);
        });
    }
}

void UI_BattleFormation_SelectSoldierPanel::PlaceOver(engine::Transform* panel,
                                                      const engine::Transform* anchor,
                                                      const std::vector<std::string>& idList) {
    const float unit = PanelWorldUnit(panel);
    engine::Vector3 at = anchor->position() + anchor->up() * (1.2f * unit);
    // Nudges add up per id: "11" and "12" together move the panel 0.4 units right, and an empty
    // list leaves it straight above the anchor.
    for (const std::string& id : idList) {
        if (PanelIdHas(id, {"11", "12", "51", "52"}))
            at = at + anchor->right() * (0.2f * unit);
        else if (PanelIdHas(id, {"41", "42", "81", "82"}))
            at = at - anchor->right() * (0.2f * unit);
    }
    panel->position(at);
}

void UI_BattleFormation_SelectSoldierPanel::HideSelectSoldieraPanel() {
    for (int i = 0; i < 2; ++i)
        if (engine::Button* choice = Choice(i)) choice->gameObject()->SetActive(false);
    gameObject()->SetActive(false);
}

void UI_BattleFormation_SelectSoldierPanel::SelectSoldier(const std::string& id) {
    HideSelectSoldieraPanel();
    engine::Button* button = soldierItemButton.get();
    // If the item can't be found, the selection still changes but CurSoldierItem keeps its former
    // value.
    auto* item = button ? button->GetComponentInParent<UI_BattleFormation_SoldierItem_New>() : nullptr;
    if (item) item->SetCurId(id);
    FormationManager* fm = FormationManager::Instance();
    fm->CurSelectSoldier(id);
    if (item) fm->CurSoldierItem = item->gameObject();
    Fennick::LogMgr::LogNormal("---------->当前选择的士兵是：" + id);
}

// The choices go off at once so they can't be tapped during the fade.
void UI_BattleFormation_SelectSoldierPanel::Fadeout() {
    if (!gameObject()->activeSelf()) return;
    for (int i = 0; i < 2; ++i)
        if (engine::Button* choice = Choice(i)) choice->gameObject()->SetActive(false);
    if (canvasGroup) engine::DOFade(canvasGroup.get(), 0, kFadeSeconds);
}
