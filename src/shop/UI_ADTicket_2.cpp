#include "shop/UI_ADTicket_2.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

void UI_ADTicket_2::Awake() {
    engine::Transform* close = transform()->Find("BtnClose");
    engine::Button* button = close ? close->gameObject()->GetComponent<engine::Button>() : nullptr;
    if (!button) return;
    engine::Ref<UI_ADTicket_2> self(this);
    button->onClick().AddListener([self] {
        if (self) self->CloseSelf();
    });
}
