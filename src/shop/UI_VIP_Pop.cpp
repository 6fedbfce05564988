#include "shop/UI_VIP_Pop.h"

#include "battle/BattleManager.h"

void UI_VIP_Pop::Start() {
    if (!close_btn) return;
    engine::Ref<UI_VIP_Pop> self(this);
    close_btn->onClick().AddListener([self] {
        if (self) self->CloseSelf();
    });
}

void UI_VIP_Pop::OnView() {
    UIBase::OnView();
    if (BattleManager* mgr = BattleManager::HeldInstance()) mgr->PauseBattle();
}

void UI_VIP_Pop::OnDisView() {
    UIBase::OnDisView();
    if (BattleManager* mgr = BattleManager::HeldInstance()) mgr->ResumeBattle();
}
