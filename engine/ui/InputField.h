// A text field: selecting it (a press, or Select()) focuses it from the next frame on; while
// focused it takes typed text and Backspace, Delete, Enter (submit and end) and Escape (cancel:
// the text goes back to what it was); losing the selection ends the edit. Characters are checked
// against the content type and the limit (counted in UTF-16 units).
#pragma once

#include <string>

#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;

class InputField : public Selectable,
                   public IUpdateSelectedHandler,
                   public IPointerClickHandler,
                   public ISubmitHandler {
public:
    static constexpr const char* kTypeName = "engine.UI.InputField";
    enum class ContentType {
        Standard = 0,
        Autocorrected = 1,
        IntegerNumber = 2,
        DecimalNumber = 3,
        Alphanumeric = 4,
        Name = 5,
        EmailAddress = 6,
        Password = 7,
        Pin = 8,
        Custom = 9
    };
    enum class LineType { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };

    const std::string& text() const { return text_; }
    void text(std::string value) { SetText(std::move(value), true); }
    void SetTextWithoutNotify(std::string value) { SetText(std::move(value), false); }
    Text* textComponent() const { return textComponent_.get(); }
    void textComponent(Text* t) {
        textComponent_ = t;
        UpdateLabel();
    }
    Graphic* placeholder() const { return placeholder_.get(); }
    void placeholder(Graphic* g) {
        placeholder_ = g;
        UpdateLabel();
    }
    int characterLimit() const { return characterLimit_; }  ///< 0: none
    void characterLimit(int n) {
        characterLimit_ = n < 0 ? 0 : n;
        SetText(text_, false);
    }
    ContentType contentType() const { return contentType_; }
    void contentType(ContentType t) {
        contentType_ = t;
        SetText(text_, false);
    }
    LineType lineType() const { return lineType_; }
    void lineType(LineType t) { lineType_ = t; }
    bool multiLine() const { return lineType_ != LineType::SingleLine; }
    bool readOnly() const { return readOnly_; }
    void readOnly(bool v) { readOnly_ = v; }
    char asteriskChar() const { return asteriskChar_; }
    void asteriskChar(char c) {
        asteriskChar_ = c;
        UpdateLabel();
    }
    bool isFocused() const { return allowInput_; }
    bool wasCanceled() const { return wasCanceled_; }
    // Escape ended the edit in this frame: the key was the field's, not the screen's.
    bool canceledThisFrame() const;

    Event<std::string>& onValueChanged() { return onValueChanged_; }
    Event<std::string>& onEndEdit() { return onEndEdit_; }
    Event<std::string>& onSubmit() { return onSubmit_; }

    // Focus from the next frame on; ending the edit sends onEndEdit.
    void ActivateInputField();
    void DeactivateInputField();

    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnUpdateSelected(BaseEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnValidate() override;

    ENGINE_UI_FIELDS(InputField, Selectable, textComponent, placeholder, text, characterLimit, contentType,
                     lineType, readOnly)

private:
    void SetText(std::string value, bool send);
    // Whether `c` may be appended to `current` under the content type.
    bool Accepts(const std::string& current, char32_t c) const;
    void Append(std::string_view typed);
    void Backspace();
    void UpdateLabel();
    void SendEndEdit();

    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    std::string text_;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    LineType lineType_ = LineType::SingleLine;
    bool readOnly_ = false;
    char asteriskChar_ = '*';

    bool allowInput_ = false;
    bool shouldActivateNextUpdate_ = false;
    bool wasCanceled_ = false;
    int canceledFrame_ = -1;
    std::string originalText_;
    Event<std::string> onValueChanged_, onEndEdit_, onSubmit_;
};

}  // namespace engine
