#include "military/UI_ExpeditionLose.h"

#include "battle/BattleManager.h"

void UI_ExpeditionLose::Awake() {
    engine::Ref<UI_ExpeditionLose> self(this);
    if (quit_btn)
        quit_btn->onClick().AddListener([self] {
            if (self) self->OnQuitButtonDown();
        });
}

void UI_ExpeditionLose::OnQuitButtonDown() {
    BattleManager::Instance()->ExitBattleScene(false, false);
}
