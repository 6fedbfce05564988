#include "hub/UI_BindSuccess.h"

#include <string>

#include "core/TimerManager.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/core/GameObject.h"
#include "net/GlobalMgr.h"
#include "ui/RewardObject.h"
#include "ui/UIMgr.h"
#include "ui/UI_RewardPanel.h"

void UI_BindSuccess::Awake() {
    engine::Ref<UI_BindSuccess> self(this);
    if (btnClose) {
        btnClose->gameObject()->SetActive(false);
        btnClose->onClick().RemoveAllListeners();
        btnClose->onClick().AddListener([self] {
            if (self) self->Dispose();
        });
    }
    if (btn_Get) {
        btn_Get->onClick().RemoveAllListeners();
        btn_Get->onClick().AddListener([self] {
            if (self) self->OnGetButtonDown();
        });
    }
}

void UI_BindSuccess::OnView() {
    UIBase::OnView();
    ShowDiamonds();
    if (btn_Get) btn_Get->interactable(true);
}

void UI_BindSuccess::ShowDiamonds() {
    GameManager* root = GameManager::Instance();
    if (txt_Diamond && root && root->PlayerData) txt_Diamond->text(std::to_string(root->PlayerData->diamond));
}

void UI_BindSuccess::OnGetButtonDown() {
    if (btn_Get) btn_Get->interactable(false);
    engine::Ref<UI_BindSuccess> self(this);
    GlobalMgr::Instance()->GainDiamond(kRewardDiamonds, kGrantLabel, [self](bool ok) {
        if (!self) return;
        if (!ok) {
            if (self->btnClose) self->btnClose->gameObject()->SetActive(true);
            return;
        }
        auto landed = [self] {
            if (!self) return;
            self->ShowDiamonds();
            TimerManager::Instance()->ApplyTimer(0.5f, [self] {
                if (self) self->Dispose();
            });
        };
        if (!self->img_Diamond || !self->txt_Diamond) {
            landed();
            return;
        }
        UI_RewardPanel::ShowRewardEffects(RewardObject::Diamond, self->img_Diamond->transform(),
                                          self->txt_Diamond->transform(), 10, landed, 1, true);
    });
}
