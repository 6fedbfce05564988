/*
 * Wires the close button of a screen that has no other logic.
 */
#include "events/passes/UI_BattlePassInfo.h"

void UI_BattlePassInfo::Awake() {
    UIBase::Awake();
    engine::Ref<UI_BattlePassInfo> self(this);
    if (close_btn)
        close_btn->onClick().AddListener([self] {
            if (self) self->CloseSelf();
        });
}
