// A control that runs its onClick listeners when clicked with the primary button (or submitted
// from the keyboard) while interactable.
#pragma once

#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    static constexpr const char* kTypeName = "engine.UI.Button";

    Event<>& onClick() { return onClick_; }
    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

    ENGINE_UI_FIELDS(Button, Selectable)

private:
    void Press();
    Event<> onClick_;
};

}  // namespace engine
