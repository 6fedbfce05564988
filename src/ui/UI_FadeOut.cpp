/*
 * Awake finds the image, OnEnable starts the fade and OnDisable ends it.
 */
#include "ui/UI_FadeOut.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/TweenUi.h"

void UI_FadeOut::Awake() {
    img = GetComponent<engine::Image>();
}

void UI_FadeOut::OnEnable() {
    if (!img) return;
    engine::Color c = img->color();
    // An earlier run may have left the image partly or fully clear.
    c.a = 1;
    img->color(c);
    auto tween = engine::DOFade(img.get(), 0, duration)->SetEase(engine::Ease::Linear);
    if (isLoop) tween->SetLoops(-1, engine::LoopType::Yoyo);
    fadeout_tween = tween;
}

void UI_FadeOut::OnDisable() {
    // Without this a looping fade would go on and compete with the one the next OnEnable starts.
    if (fadeout_tween) fadeout_tween->Kill();
    fadeout_tween.reset();
}
