/*
 * Carries a screen's show and hide steps and its shared click effect. Showing activates the
 * object, reports the page and starts a timer whose callback hooks tagged buttons to
 * ButtonClickEffect. Closing and disposing go through the screen manager by Identity, so that has
 * to be the key the manager holds the screen under.
 */
#include "ui/UIBase.h"

#include "core/CustomExtension.h"
#include "core/TimerManager.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "platform/Counter.h"
#include "ui/UIMgr.h"

void UIBase::OnView() {
    gameObject()->SetActive(true);
    engine::Ref<UIBase> self(this);
    TimerManager::Instance()->ApplyTimer(
        1.0f,
        [self] {
            if (!self) return;
            try {
                // Passing false leaves out inactive buttons, so one still hidden when the timer
                // fires gets no effect from this pass.
                for (engine::Button* button : self->GetComponentsInChildren<engine::Button>(false)) {
                    if (!button->gameObject()->CompareTag("ClickEffect")) continue;
                    engine::Ref<UIBase> owner = self;
                    button->onClick().AddListener([owner] {
                        if (owner) owner->ButtonClickEffect();
                    });
                    self->btnEffects.emplace_back(button);
                }
            } catch (const std::exception&) {
                // A screen torn down under the pass keeps its buttons as they are.
            }
        },
        true);
    Counter::sendPageShow(Identity);
}

void UIBase::OnDisView() {
    gameObject()->SetActive(false);
}

void UIBase::Close(bool destroy) {
    UIMgr::Instance()->CloseUI(Identity, destroy);
}

void UIBase::Dispose() {
    UIMgr::Instance()->DisposeUI(Identity);
}

void UIBase::ButtonClickEffect() {
    // The listener passes no button along, so the clicked one is taken from the event system's
    // current selection; if any link is missing, no effect plays.
    engine::EventSystem* events = engine::EventSystem::current();
    engine::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    engine::Button* button = selected ? selected->GetComponent<engine::Button>() : nullptr;
    if (button) CustomExtension::ShowScaleEffect(button);
}

void UIBase::SwitchFont() {
    GameManager* root = GameManager::Instance();
    if (!root || !root->PlayerData || root->PlayerData->language != "ZH_HK") return;
    std::shared_ptr<engine::Font> arial = engine::Font::Named("Arial");
    // Passing true reaches inactive labels too, so those shown later already have the font.
    for (engine::Text* text : GetComponentsInChildren<engine::Text>(true)) text->font(arial);
}
