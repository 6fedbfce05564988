/*
 * Keeps images and listeners in step with isOn by passing both the starting state and clicks
 * through SetToggle. SetToggle does not compare with the old state, so setting the same value
 * notifies listeners again.
 */
#include "ui/CToggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

void CToggle::Awake() {
    if (auto* button = GetComponent<engine::Button>()) {
        engine::Ref<CToggle> self(this);
        button->onClick().AddListener([self] {
            if (self) self->SetToggle(!self->isOn);
        });
    }
    if (imgOff) imgOff->sprite(imgOffSprite);
    if (imgOn) imgOn->sprite(ImgOnSprite);
    SetToggle(isOn);
    onValueChanged.Invoke(isOn);
}

void CToggle::SetToggle(bool on) {
    isOn = on;
    if (bgSprite) bgSprite->sprite(on ? bgSpriteOff : bgSpriteOn);
    if (imgOff) imgOff->gameObject()->SetActive(on);
    if (imgOn) imgOn->gameObject()->SetActive(!on);
    onValueChanged.Invoke(on);
}
