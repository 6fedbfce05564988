#include "warmap/UI_Mask.h"

#include "engine/ui/Image.h"
#include "engine/ui/TweenUi.h"

void UI_Mask::UpdateMaskImageShow(bool b) {
    const bool shown = gameObject()->activeSelf();
    if (b && !shown) {
        gameObject()->SetActive(true);
        return;
    }
    if (b || !shown || fading) return;
    engine::Image* image = GetComponent<engine::Image>();
    if (!image) {
        gameObject()->SetActive(false);
        return;
    }
    fading = true;
    engine::Ref<UI_Mask> self(this);
    engine::DOFade(image, 0, duration)->OnComplete([self] {
        if (!self) return;
        self->fading = false;
        self->gameObject()->SetActive(false);
    });
}
