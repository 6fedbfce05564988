// The battle skill button: a tap or a drag start runs its actions and pops it larger; the drag
// end fires the selected skill and shrinks it back. Presses, releases and drag moves are its own
// and do nothing, so they never reach the screen behind it.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Image.h"

class UI_PressBtn : public engine::MonoBehaviour,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler,
                    public engine::IPointerClickHandler,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler {
public:
    static constexpr const char* kTypeName = "UI_PressBtn";
    // Actions are compared by identity, so the same action is listed once.
    using Action = std::shared_ptr<const std::function<void()>>;

    bool interactable = true;
    engine::Ref<engine::Image> image;
    std::vector<Action> onClick;
    float Scale = 1.2f;
    float animaDuration = 0.1f;

    void AddClickListener(Action action);
    void RemoveAllListeners() { onClick.clear(); }
    void PopScale();
    void ReccoverScale();
    // Shrinks back after animaDuration plus one fixed step of real time.
    void ResetScale();

    void OnPointerDown(engine::PointerEventData&) override {}
    void OnPointerUp(engine::PointerEventData&) override {}
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData&) override {}
    void OnEndDrag(engine::PointerEventData& eventData) override;

    ENGINE_COMPONENT_FIELDS(UI_PressBtn, engine::MonoBehaviour, interactable, image, Scale, animaDuration)

private:
    void Press();
};
