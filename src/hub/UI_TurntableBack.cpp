/*
 * Wires the leave confirmation: quitting marks the wheel as shown, saves and closes both screens,
 * while the other two buttons close this one only.
 */
#include "hub/UI_TurntableBack.h"

#include "core/CustomExtension.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "ui/UIMgr.h"

void UI_TurntableBack::Awake() {
    engine::Ref<UI_TurntableBack> self(this);
    if (quitBtn) {
        quitBtn->onClick().RemoveAllListeners();
        quitBtn->onClick().AddListener([self] {
            if (!self) return;
            CustomExtension::ShowScaleEffect(self->quitBtn.get());
            // The flag must be set before the save below, or the save would miss it.
            if (GameManager* root = GameManager::Instance(); root && root->PlayerData)
                root->PlayerData->turntableShown = true;
            GameManager::Save(true);
            self->Close();
            UIMgr::Instance()->CloseUI("UI_Turntable");
        });
    }
    for (engine::Button* button : {continueBtn.get(), backBg.get()}) {
        if (!button) continue;
        button->onClick().RemoveAllListeners();
        button->onClick().AddListener([self] {
            if (self) self->Close();
        });
    }
}
