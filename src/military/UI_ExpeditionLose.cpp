/*
 * Rebuilds the rows of lost soldiers on every OnView by copying a template that Awake has switched
 * off, and leaves the battle scene from the quit button.
 */
#include "military/UI_ExpeditionLose.h"

#include "battle/BattleManager.h"
#include "military/ExpeditionHelper.h"
#include "military/ExpeditionLossItem.h"
#include "ui/ButtonClick.h"

void UI_ExpeditionLose::Awake() {
    if (lossItem) lossItem->SetActive(false);
    engine::Ref<UI_ExpeditionLose> self(this);
    ReplaceClick(quit_btn.get(), [self] {
        if (self) self->OnQuitButtonDown();
    });
}

void UI_ExpeditionLose::OnView() {
    UIBase::OnView();
    Refresh();
}

void UI_ExpeditionLose::Refresh() {
    if (lossItem && lossContent) {
        // Counts down because DestroyImmediate removes the child at once and shifts the later
        // indices. The template is spared, since the loop below and later refreshes copy it.
        for (int i = lossContent->childCount() - 1; i >= 0; --i)
            if (engine::GameObject* row = lossContent->GetChild(i)->gameObject(); row != lossItem.get())
                engine::Object::DestroyImmediate(row);
        for (const auto& [id, count] : ExpeditionHelper::GetSoldierLossCount()) {
            engine::GameObject* row = engine::Instantiate(lossItem.get(), lossContent.get());
            // The copy starts inactive like its template, so it must be switched on.
            row->SetActive(true);
            if (auto* item = row->GetComponent<ExpeditionLossItem>()) item->Refresh(id, count);
        }
    }
    if (specialLose_txt) specialLose_txt->SetActive(BattleManager::Instance()->pcSpecialSoldierCount == 0);
}

void UI_ExpeditionLose::OnQuitButtonDown() {
    BattleManager::Instance()->ExitBattleScene(false, true);
}
