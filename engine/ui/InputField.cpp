/*
 * Runs the editing cycle of a text field. Selecting, clicking or submitting sets a flag, which
 * LateUpdate turns into focus while saving the text for a cancel. While focused, OnUpdateSelected
 * feeds the frame's key events through Append and Backspace; Enter (outside MultiLineNewline),
 * Escape, deselection or disabling end the edit in DeactivateInputField. Append and Backspace
 * leave the label alone, so their caller must run UpdateLabel afterwards.
 */
#include "engine/ui/InputField.h"

#include "engine/base/Utf16.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}
bool IsAsciiLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

}  // namespace

bool InputField::Accepts(const std::string& current, char32_t c) const {
    if (c == U'\n' || c == U'\r') {
        // A line break that passes here still has to pass the content type below, so a number
        // field refuses it even in MultiLineNewline.
        if (lineType_ != LineType::MultiLineNewline) return false;
    } else if (c < 0x20 || c == 0x7F) {
        return false;
    }
    // A code point from 0x10000 up takes two UTF-16 units: with a limit of 5 and 4 units used, a
    // letter fits but an emoji doesn't. A limit of 0 skips the test.
    if (characterLimit_ > 0 &&
        utf16::Length(current) + (c >= 0x10000 ? 2 : 1) > static_cast<size_t>(characterLimit_))
        return false;
    switch (contentType_) {
        case ContentType::IntegerNumber:
        case ContentType::Pin:
            return IsDigit(c) || (c == U'-' && current.empty() && contentType_ == ContentType::IntegerNumber);
        case ContentType::DecimalNumber:
            if (IsDigit(c)) return true;
            if (c == U'-') return current.empty();
            // Point and comma share one slot: "1.5,2" ends up as "1.52".
            if (c == U'.' || c == U',') return current.find_first_of(".,") == std::string::npos;
            return false;
        case ContentType::Alphanumeric:
            return IsDigit(c) || IsAsciiLetter(c);
        case ContentType::Name:
            return !IsDigit(c) && (c >= 0x80 || IsAsciiLetter(c) || c == U' ' || c == U'\'' || c == U'-');
        case ContentType::EmailAddress:
            if (IsDigit(c) || IsAsciiLetter(c)) return true;
            if (c == U'@') return current.find('@') == std::string::npos;
            return std::u32string_view(U"!#$%&'*+-/=?^_`{|}~.").find(c) != std::u32string_view::npos;
        default:
            return true;
    }
}

void InputField::SetText(std::string value, bool send) {
    // Keep only what typing it would have kept.
    std::string filtered;
    // Each character is tested against what was kept so far, not against `value`, because the
    // rules depend on position: an integer field turns "-1-2" into "-12".
    for (char32_t c : utf16::ToCodepoints(value))
        if (Accepts(filtered, c)) utf16::AppendUtf8(filtered, c);
    bool changed = filtered != text_;
    text_ = std::move(filtered);
    UpdateLabel();
    if (changed && send) onValueChanged_.Invoke(text_);
}

void InputField::Append(std::string_view typed) {
    if (readOnly_) return;
    std::string next = text_;
    for (char32_t c : utf16::ToCodepoints(typed))
        if (Accepts(next, c)) utf16::AppendUtf8(next, c);
    if (next == text_) return;
    text_ = std::move(next);
    onValueChanged_.Invoke(text_);
}

void InputField::Backspace() {
    if (readOnly_ || text_.empty()) return;
    std::u32string cps = utf16::ToCodepoints(text_);
    // Removes a whole code point, so a multi-byte UTF-8 character isn't cut in half. A letter
    // followed by a combining accent loses just the accent.
    cps.pop_back();
    std::string next;
    for (char32_t c : cps) utf16::AppendUtf8(next, c);
    text_ = std::move(next);
    onValueChanged_.Invoke(text_);
}

void InputField::UpdateLabel() {
    if (Text* t = textComponent_.get()) {
        bool masked = contentType_ == ContentType::Password || contentType_ == ContentType::Pin;
        // The mask has one character per UTF-16 unit, the same count as the limit uses, so an
        // emoji shows as two.
        t->text(masked ? std::string(utf16::Length(text_), asteriskChar_) : text_);
    }
    if (Graphic* p = placeholder_.get()) p->enabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (!textComponent_ || !IsActive() || !IsInteractable()) return;
    shouldActivateNextUpdate_ = true;
}

bool InputField::canceledThisFrame() const {
    return canceledFrame_ == Time::frameCount();
}

void InputField::SendEndEdit() {
    onEndEdit_.Invoke(text_);
}

void InputField::DeactivateInputField() {
    if (!allowInput_) return;
    // Cleared before any event goes out: if an onEndEdit listener disables or deselects the field,
    // the nested call returns at the top and the event isn't sent twice.
    allowInput_ = false;
    shouldActivateNextUpdate_ = false;
    if (textComponent_ && IsInteractable()) {
        // A cancel puts the text back without onValueChanged; listeners get the restored text
        // through onEndEdit.
        if (wasCanceled_) text_ = originalText_;
        UpdateLabel();
        SendEndEdit();
    }
    UpdateLabel();
}

void InputField::LateUpdate() {
    if (!shouldActivateNextUpdate_) return;
    shouldActivateNextUpdate_ = false;
    if (allowInput_) return;
    EventSystem* es = EventSystem::current();
    // If selecting runs OnSelect, the flag is set again. The next LateUpdate clears it and stops
    // at the allowInput_ test, so originalText_ isn't overwritten in the middle of an edit.
    if (es && es->currentSelectedGameObject() != gameObject()) es->SetSelectedGameObject(gameObject());
    allowInput_ = true;
    originalText_ = text_;
    wasCanceled_ = false;
    UpdateLabel();
}

void InputField::OnSelect(BaseEventData& e) {
    Selectable::OnSelect(e);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& e) {
    DeactivateInputField();
    Selectable::OnDeselect(e);
}

void InputField::OnPointerDown(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !IsActive() || !IsInteractable()) return;
    if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(gameObject(), &e);
    Selectable::OnPointerDown(e);
}

// Enter ends the edit without changing the selection, so OnSelect can't be relied on to focus the
// field again; a click does it here.
void InputField::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    ActivateInputField();
}

void InputField::OnSubmit(BaseEventData&) {
    if (!IsActive() || !IsInteractable()) return;
    if (!isFocused()) shouldActivateNextUpdate_ = true;
}

void InputField::OnUpdateSelected(BaseEventData& e) {
    if (!isFocused()) return;
    bool consumed = false;
    for (const KeyEvent& k : Input::keyEvents()) {
        consumed = true;
        if (!k.text.empty()) {
            // Line breaks arrive as keys; typed text never ends the edit.
            std::string typed;
            for (char ch : k.text)
                if (ch != '\n' && ch != '\r') typed += ch;
            Append(typed);
            continue;
        }
        switch (k.key) {
            case KeyCode::Backspace:
                Backspace();
                break;
            case KeyCode::Return:
            case KeyCode::KeypadEnter:
                if (lineType_ == LineType::MultiLineNewline) {
                    Append("\n");
                    break;
                }
                // Submit listeners run before the edit ends, so onSubmit comes before onEndEdit.
                // Returning afterwards drops the key events still left in this frame.
                onSubmit_.Invoke(text_);
                DeactivateInputField();
                UpdateLabel();
                e.Use();
                return;
            case KeyCode::Escape:
                // Must be set before DeactivateInputField, which reads it to decide whether to
                // restore the text.
                wasCanceled_ = true;
                canceledFrame_ = Time::frameCount();
                DeactivateInputField();
                e.Use();
                return;
            default:
                break;
        }
    }
    if (consumed) {
        UpdateLabel();
        e.Use();
    }
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::OnValidate() {
    Selectable::OnValidate();
    UpdateLabel();
}

}  // namespace engine
