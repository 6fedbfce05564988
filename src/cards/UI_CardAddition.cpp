/*
 * Shows the combined card effects as text, for super or other cards as Refresh is told, until the
 * close button disposes the panel.
 */
#include "cards/UI_CardAddition.h"

#include "cards/CardUtils.h"
#include "cards/UI_CardPreview.h"
#include "ui/UIMgr.h"

void UI_CardAddition::Awake() {
    if (!close_btn) return;
    // The listener runs after Awake returns, so it captures this Ref and tests it on each click.
    engine::Ref<UI_CardAddition> self(this);
    close_btn->onClick().RemoveAllListeners();
    close_btn->onClick().AddListener([self] {
        if (self) UIMgr::Instance()->DisposeUI(self.get());
    });
}

void UI_CardAddition::OnView() {
    UIBase::OnView();
    UI_CardPreview::ShowOnTop(this);
}

void UI_CardAddition::Refresh(bool isSuperCard) {
    if (tvDes) tvDes->text(CardUtils::Instance()->GetAllEffectCombineDes(isSuperCard));
}
