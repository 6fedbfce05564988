#include "military/UI_Expedition.h"

#include <algorithm>

#include "core/Utils.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "military/CrusadeManager.h"
#include "ui/UIMgr.h"

void UI_Expedition::Awake() {
    engine::Ref<UI_Expedition> self(this);
    if (battle_btn)
        battle_btn->onClick().AddListener([self] {
            if (self) self->OnBattleButtonDown();
        });
    if (back_btn)
        back_btn->onClick().AddListener([self] {
            if (self) self->OnBackButtonDown();
        });
}

void UI_Expedition::OnView() {
    UIBase::OnView();
    CrusadeManager* crusade = CrusadeManager::Instance();
    if (crusade->Binded()) return;
    GameManager* root = GameManager::Instance();
    const int epoch = root && root->PlayerData ? root->PlayerData->epoch : 1;
    crusade->BindExpeditionData(epoch < 4 ? 3 : std::min(epoch, 7));
}

void UI_Expedition::OnBattleButtonDown() {
    CrusadeManager* crusade = CrusadeManager::Instance();
    if (!crusade->EnterCrusade(crusade->CrusadeLevelIndex())) Utils::ShowPopups("远征尚未开始", 2, false);
}

void UI_Expedition::OnBackButtonDown() {
    UIMgr::Instance()->DisposeUI("UI_Expedition");
}
