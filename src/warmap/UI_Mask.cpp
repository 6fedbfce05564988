/*
 * Shows the cloud at once but hides it through tweens that end by deactivating the object. The
 * fading flag stays set until the fade completes, so a second hide request starts no second fade.
 */
#include "warmap/UI_Mask.h"

#include "engine/tween/DOTween.h"
#include "engine/ui/Image.h"
#include "engine/ui/TweenUi.h"
#include "warmap/ShaderExtension.h"

void UI_Mask::UpdateMaskImageShow(bool b) {
    const bool shown = gameObject()->activeSelf();
    if (b && !shown) {
        gameObject()->SetActive(true);
        return;
    }
    if (b || !shown || fading) return;
    engine::Image* image = GetComponent<engine::Image>();
    // Without an image there is nothing to fade, so the object is hidden immediately.
    if (!image) {
        gameObject()->SetActive(false);
        return;
    }
    fading = true;
    engine::Ref<UI_Mask> self(this);
    // A cloud that dissolves eats away over the same time as it fades.
    if (ShaderExtension* effect = GetComponent<ShaderExtension>()) {
        engine::Ref<ShaderExtension> ext(effect);
        effect->DissolveValue = 0;
        // Should the effect be gone, the getter reports the end value 1 and the setter does
        // nothing.
        engine::DOTween::To<float>([ext] { return ext ? ext->DissolveValue : 1.0f; },
                                   [ext](float v) {
                                       if (ext) ext->DissolveValue = v;
                                   },
                                   1.0f, duration)
            ->SetTarget(effect);
    }
    engine::DOFade(image, 0, duration)->OnComplete([self] {
        if (!self) return;
        self->fading = false;
        self->gameObject()->SetActive(false);
    });
}
