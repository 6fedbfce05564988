#include "military/UI_Expedition.h"

#include "core/Utils.h"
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

void UI_Expedition::OnBattleButtonDown() {
    if (!CrusadeManager::Instance()->EnterCrusade()) Utils::ShowPopups("远征尚未开始", 2, false);
}

void UI_Expedition::OnBackButtonDown() {
    UIMgr::Instance()->DisposeUI("UI_Expedition");
}
