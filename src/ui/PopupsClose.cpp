/*
 * Awake puts the closing listener on this object's button and gives the first child a button of
 * its own; OnClick then picks the target and how it goes.
 */
#include "ui/PopupsClose.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/UIBase.h"

namespace {
engine::Button* EnsureButton(engine::GameObject* go) {
    engine::Button* button = go->GetComponent<engine::Button>();
    if (button) return button;
    button = go->AddComponent<engine::Button>();
    // Only a button added here loses its transition; one already on the object keeps its look.
    button->transition(engine::Selectable::Transition::None);
    return button;
}
}  // namespace

void PopupsClose::Awake() {
    engine::Ref<PopupsClose> self(this);
    EnsureButton(gameObject())->onClick().AddListener([self] {
        if (self) self->OnClick();
    });
    // The body swallows its own clicks, so only the background closes.
    if (transform()->childCount() > 0) EnsureButton(transform()->GetChild(0)->gameObject());
}

void PopupsClose::OnClick() {
    // An enclosing screen takes precedence over this object.
    if (UIBase* screen = GetComponentInParent<UIBase>()) {
        if (autoDispose)
            screen->Dispose();
        else
            screen->Close(false);
        return;
    }
    if (autoDispose)
        engine::Object::DestroyImmediate(gameObject());
    else
        gameObject()->SetActive(false);
}
