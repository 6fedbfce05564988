// The bridge from an input field to a host that shows its own keyboard: a click asks the host for
// its keyboard, leaving the unfocused field or disabling hides it, and the host's events confirm,
// complete or copy the typed text into the field.
#pragma once

#include <optional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/InputField.h"

class InputAdaptation : public engine::MonoBehaviour,
                        public engine::IPointerClickHandler,
                        public engine::IPointerExitHandler {
public:
    engine::Ref<engine::InputField> input;
    bool isShowKeyboad = false;

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnDisable() override;
    void ShowKeyboad();
    void HideKeyboad();
    void OnKeyBoardEvent(int code, const std::optional<std::string>& data);

    ENGINE_COMPONENT_FIELDS(InputAdaptation, engine::MonoBehaviour, input)

private:
    void AskHost(bool show);
};
