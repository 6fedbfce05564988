/*
 * Awake hooks the label's dirty-vertices callback and converts the text already there; OnDestroy
 * unhooks it again.
 */
#include "ui/NoBreakingSpaceTextComponent.h"

#include <string>

namespace {
// UTF-8 for U+00A0, so each replaced space grows the string by one byte.
constexpr std::string_view kNoBreakSpace = "\xC2\xA0";
}

void NoBreakingSpaceTextComponent::Awake() {
    if (!text) text = GetComponent<engine::Text>();
    if (!text) return;
    engine::Ref<NoBreakingSpaceTextComponent> self(this);
    callback_ = text->RegisterDirtyVerticesCallback([self] {
        if (self) self->OnTextChanged();
    });
    OnTextChanged();
}

void NoBreakingSpaceTextComponent::OnDestroy() {
    if (text && callback_) text->UnregisterDirtyVerticesCallback(callback_);
    callback_ = 0;
}

void NoBreakingSpaceTextComponent::OnTextChanged() {
    // Text without a space is left alone, so the assignment below cannot loop through the
    // callback.
    if (!text || text->text().find(' ') == std::string::npos) return;
    std::string replaced;
    for (char c : text->text()) {
        if (c == ' ')
            replaced += kNoBreakSpace;
        else
            replaced += c;
    }
    text->text(replaced);
}
