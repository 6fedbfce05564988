#include "social/UI_Arena.h"

void UI_Arena::Awake() {
    engine::Ref<UI_Arena> self(this);
    if (quit_btn)
        quit_btn->onClick().AddListener([self] {
            if (self) self->CloseSelf(true);
        });
}
