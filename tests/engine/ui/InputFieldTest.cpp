// Text fields: focus from a click, typing, submit and end of edit, cancel, limits and filters.
#include "engine/ui/InputField.h"

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace input_field_test {

namespace {

using namespace engine;

class InputField : public uitest::UiTest {
protected:
    // The base set-up comes first, since what follows is parented to canvas(). The field component
    // sits on the box, with its label and hint as child objects that must be handed to it.
    void SetUp() override {
        UiTest::SetUp();
        GameObject* go = Box("Field", canvas(), {0, 0}, {400, 60});
        GameObject* label = GameObject::CreateWith<RectTransform>("Text", go->transform());
        GameObject* hint = GameObject::CreateWith<RectTransform>("Placeholder", go->transform());
        text = label->AddComponent<Text>();
        placeholder = hint->AddComponent<Text>();
        placeholder->text("请输入");
        field = go->AddComponent<engine::InputField>();
        field->textComponent(text);
        field->placeholder(placeholder);
        // The listeners keep the strings in order of arrival, so comparing whole vectors also
        // catches an extra or a missing call.
        field->onValueChanged().AddListener([this](std::string s) { changes.push_back(s); });
        field->onEndEdit().AddListener([this](std::string s) { ends.push_back(s); });
        field->onSubmit().AddListener([this](std::string s) { submits.push_back(s); });
    }
    // The frame after the click lets the focus settle before a test queues any text.
    void Focus() {
        Click(field->gameObject());
        Frames(1);
    }
    // Queued input is applied at the start of the next frame, so the result can be read only after
    // Frames(1).
    void Type(const std::string& s) {
        Input::QueueText(s);
        Frames(1);
    }
    // Press and release go into the same frame, which gives one key-down edge and leaves nothing
    // held for later frames.
    void Key(KeyCode k) {
        Input::QueueKey(k, true);
        Input::QueueKey(k, false);
        Frames(1);
    }
    engine::InputField* field = nullptr;
    Text* text = nullptr;
    Text* placeholder = nullptr;
    std::vector<std::string> changes, ends, submits;
};

TEST_F(InputField, TypingIntoAFocusedFieldThenEnterSubmitsAndEnds) {
    Type("ignored");  // not focused yet
    EXPECT_EQ(field->text(), "");
    Focus();
    EXPECT_TRUE(field->isFocused());
    Type("玩家");
    Type("42");
    // Removes one character, so "玩家42" becomes "玩家4". The recorded changes show one call for a
    // whole batch of typed text, not one per character.
    Key(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "玩家4");
    EXPECT_EQ(text->text(), "玩家4");
    EXPECT_FALSE(placeholder->enabled());
    EXPECT_EQ(changes, (std::vector<std::string>{"玩家", "玩家42", "玩家4"}));
    // Enter reports the text to both listeners once and drops the focus.
    Key(KeyCode::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(submits, (std::vector<std::string>{"玩家4"}));
    EXPECT_EQ(ends, (std::vector<std::string>{"玩家4"}));
}

TEST_F(InputField, EscapeRestoresTheTextAndClickingElsewhereEndsTheEdit) {
    // Set before the focus, this is the text that Escape brings back: "older" returns to "old".
    field->text("old");
    Focus();
    Type("er");
    Key(KeyCode::Escape);
    EXPECT_EQ(field->text(), "old");
    EXPECT_TRUE(field->wasCanceled());
    // Cancelling still ends the edit, with the restored text, but submits nothing.
    EXPECT_EQ(ends, (std::vector<std::string>{"old"}));
    EXPECT_TRUE(submits.empty());

    Focus();
    Type("!");
    // A point outside the field. Unlike Escape, this way of leaving keeps what was typed, and it
    // clears the selection too.
    Click(Vector2{5, 5});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends.back(), "old!");
    EXPECT_EQ(root.eventSystem->currentSelectedGameObject(), nullptr);
}

TEST_F(InputField, ContentTypesAndTheLimitFilterWhatIsTyped) {
    struct Case {
        engine::InputField::ContentType type;
        int limit;
        const char* typed;
        const char* kept;
        const char* shown;
    };
    using CT = engine::InputField::ContentType;
    // A limit of 0 means no limit. The limit counts UTF-16 units, not bytes: "中文字符" keeps three
    // characters though they take nine bytes in UTF-8, and in "a😀b" the first two already use 1 +
    // 2 = 3. A minus is kept only in front and a decimal point only once. Pin and Password keep
    // the real text and show one star per character.
    const Case cases[] = {
        {CT::Standard, 0, "a b\nc", "a bc", "a bc"},
        {CT::Standard, 3, "中文字符", "中文字", "中文字"},
        {CT::Standard, 3, "a😀b", "a😀", "a😀"},  // the emoji is two UTF-16 units
        {CT::IntegerNumber, 0, "-12-3x4", "-1234", "-1234"},
        {CT::DecimalNumber, 0, "1.2.3", "1.23", "1.23"},
        {CT::Alphanumeric, 0, "a_b-1", "ab1", "ab1"},
        {CT::Pin, 0, "12ab34", "1234", "****"},
        {CT::Password, 0, "密码", "密码", "**"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Cleared first, so that the text kept from the last case doesn't mix with this one.
        field->text("");
        field->contentType(c.type);
        field->characterLimit(c.limit);
        Focus();
        Type(c.typed);
        EXPECT_EQ(field->text(), c.kept);
        EXPECT_EQ(text->text(), c.shown);
        // Ends the edit, so the next case gains its focus afresh under the new content type.
        Key(KeyCode::Return);
    }
    // Text set in code is filtered the same way.
    field->contentType(CT::IntegerNumber);
    field->characterLimit(0);
    // No focus is needed here; the setter itself drops the letters.
    field->text("12ab");
    EXPECT_EQ(field->text(), "12");
}

TEST_F(InputField, AReadOnlyOrNonInteractableFieldTakesNoText) {
    field->readOnly(true);
    Focus();
    Type("x");
    EXPECT_EQ(field->text(), "");
    // Ends the read-only edit before the settings change.
    Key(KeyCode::Return);
    // Made writable again, so that only interactable can be the reason why the focus is refused
    // below.
    field->readOnly(false);
    field->interactable(false);
    Focus();
    EXPECT_FALSE(field->isFocused());
}

}  // namespace

}  // namespace input_field_test
