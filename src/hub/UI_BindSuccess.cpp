#include "hub/UI_BindSuccess.h"

void UI_BindSuccess::Awake() {
    if (!btnClose) return;
    engine::Ref<UI_BindSuccess> self(this);
    btnClose->onClick().AddListener([self] {
        if (self) self->CloseSelf();
    });
}
