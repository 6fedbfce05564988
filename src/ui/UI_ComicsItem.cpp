/*
 * Awake hides the picture, Play reveals it in the way playType selects, and Update turns it when
 * that way is TweenRotate. Play also stores the rectangle Update works on, so nothing turns before
 * the first Play.
 */
#include "ui/UI_ComicsItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/TweenUi.h"

void UI_ComicsItem::Awake() {
    gameObject()->SetActive(false);
}

void UI_ComicsItem::Play() {
    rectTransform = gameObject()->transformAs<engine::RectTransform>();
    if (playType == PlayType::FadeOut) {
        if (auto* picture = GetComponent<engine::Image>()) {
            engine::Color c = picture->color();
            // Alpha drops to 0 before the object is activated below, so the fade starts from
            // clear.
            c.a = 0;
            picture->color(c);
            engine::DOFade(picture, 1, fadeOutTime);
        }
    }
    gameObject()->SetActive(true);
}

void UI_ComicsItem::Update() {
    if (playType != PlayType::TweenRotate || !rectTransform) return;
    engine::Vector3 e = rectTransform->localEulerAngles();
    e.z += tweenRotateSpeed * engine::Time::deltaTime();
    rectTransform->localEulerAngles(e);
}
