/*
 * Wires the back button once when the component awakes, and dispatches the start event on every
 * view, so each opening begins a game.
 */
#include "minigames/zizuzevur/UI_ZizUzevur.h"

#include "core/EventManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "minigames/zizuzevur/EDEvent.h"
#include "minigames/zizuzevur/EDGameCtrl.h"

void UI_ZizUzevur::Awake() {
    engine::Transform* back = transform()->Find("BtnBack");
    auto* button = back ? back->gameObject()->GetComponent<engine::Button>() : nullptr;
    // The listener may outlive the screen, so it tests this reference before calling.
    engine::Ref<UI_ZizUzevur> self(this);
    if (button)
        button->onClick().AddListener([self] {
            if (self) self->OnBtnBackClick();
        });
}

void UI_ZizUzevur::OnView() {
    UIBase::OnView();
    Fennick::EventManager::Instance()->DispatchEvent(EDEvent::GameStart, 1);
}

void UI_ZizUzevur::OnBtnBackClick() {
    EDGameCtrl::Instance()->BackToLevelUI();
}
