/*
 * Connects a text input to the host's on-screen keyboard. A click asks the host to show it;
 * leaving the unfocused field, disabling the component or a confirm or complete event hides it.
 * Host events arrive through a callback as JSON text, and isShowKeyboad keeps repeated requests
 * from reaching the host.
 */
#include "ui/InputAdaptation.h"

#include <nlohmann/json.hpp>

#include "core/LogMgr.h"
#include "engine/base/Json.h"
#include "platform/SdkMgr.h"

void InputAdaptation::OnPointerClick(engine::PointerEventData&) {
    Fennick::LogMgr::Log("OnPointerClick");
    ShowKeyboad();
}

void InputAdaptation::OnPointerExit(engine::PointerEventData&) {
    Fennick::LogMgr::Log("OnPointerExit");
    if (input && !input->isFocused()) HideKeyboad();
}

void InputAdaptation::OnDisable() {
    HideKeyboad();
}

void InputAdaptation::ShowKeyboad() {
    Fennick::LogMgr::Log("ShowKeyboad: ", isShowKeyboad ? "True" : "False");
    if (isShowKeyboad) return;
    AskHost(true);
    isShowKeyboad = true;
}

void InputAdaptation::HideKeyboad() {
    Fennick::LogMgr::Log("HideKeyboad: ", isShowKeyboad ? "True" : "False");
    if (!isShowKeyboad) return;
    AskHost(false);
    // Cleared before the submit, so a handler that disables this component does not submit a
    // second time.
    isShowKeyboad = false;
    // Submits the field's own text, not the value carried by the closing event.
    if (input) input->onSubmit().Invoke(input->text());
}

void InputAdaptation::AskHost(bool show) {
    Fennick::KeyboardData data;
    data.IsShow = show;
    if (show) {
        data.maxLength = 100;
        data.defaultValue = "";
        data.confirmType = "go";
    }
    // The host may answer after this object is gone; the reference is tested before use.
    engine::Ref<InputAdaptation> self(this);
    data.callback = [self](int code, const std::optional<std::string>& text) {
        if (self) self->OnKeyBoardEvent(code, text);
    };
    Fennick::SdkMgr::Instance()->keyboard(data);
}

void InputAdaptation::OnKeyBoardEvent(int code, const std::optional<std::string>& data) {
    if (code == 0) {
        Fennick::LogMgr::LogError("OnKeyBoardEvent code:", code, "data: ", data.value_or(""));
        return;
    }
    nlohmann::ordered_json event;
    if (!data || !engine::ParseJson(*data, event).ok || !event.is_object()) {
        Fennick::LogMgr::LogError("OnKeyBoardEvent code:", code, "data: ", data.value_or(""));
        return;
    }
    auto field = [&](const char* key) {
        auto it = event.find(key);
        if (it == event.end()) return std::string();
        // Other JSON values are turned into text, so type 1 and type "1" both match below.
        return it->is_string() ? it->get<std::string>() : engine::DumpJson(*it);
    };
    const std::string type = field("type");
    const std::string value = field("stringValue");
    if (type == "1") {
        Fennick::LogMgr::Log("onConfirm", value);
        HideKeyboad();
    } else if (type == "2") {
        Fennick::LogMgr::Log("OnComplete", value);
        // When a confirm came first, the keyboard already counts as hidden and this does nothing.
        HideKeyboad();
    } else if (type == "3") {
        Fennick::LogMgr::Log("onInput", value);
        if (input && input->isFocused()) input->text(value);
    }
}
