// The test screen driven headlessly as a player would: buttons clicked by path, the list dragged,
// a name typed, texts read. With SCREENSHOT_DIR set, each state is written as a picture.
#include <gtest/gtest.h>

#include "ScreenTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace test_screen_test {

namespace {

using namespace engine;

class TestScreen : public uitest::ScreenTest {
protected:
    // Opens the screen afresh for every test, so clicks, scrolling and typed text don't carry over
    // from one to the next.
    void SetUp() override {
        ScreenTest::SetUp();
        screen = Open("Prefabs/UI/UI_TestScreen");
        ASSERT_NE(screen, nullptr);
    }
    // Finds an object by its slash-separated path below the screen. A wrong path fails the test
    // and names itself, but null is still returned and the test runs on.
    GameObject* At(const char* path) {
        GameObject* go = UITemplate::FindChild(screen, path);
        EXPECT_NE(go, nullptr) << path;
        return go;
    }
    GameObject* screen = nullptr;
};

TEST_F(TestScreen, ButtonsClickByPathAndTextsRead) {
    EXPECT_EQ(UITemplate::Find<Text>(screen, "BtnStart/Label")->text(), "开始游戏");
    int starts = 0, row3 = 0;
    UITemplate::Find<Button>(screen, "BtnStart")->onClick().AddListener([&] { ++starts; });
    UITemplate::Find<Button>(screen, "List/Viewport/Content/Row3/BtnGet")->onClick().AddListener([&] {
        ++row3;
    });
    Click(At("BtnStart"));
    Click(At("List/Viewport/Content/Row3/BtnGet"));
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(row3, 1);
    // Selection follows the last click, so the row's button has taken it over from BtnStart.
    EXPECT_EQ(root.eventSystem->currentSelectedGameObject(), At("List/Viewport/Content/Row3/BtnGet"));
    EXPECT_EQ(At("BtnStart")->tag(), "ClickEffect");

    auto* music = UITemplate::Find<engine::Toggle>(screen, "Music");
    EXPECT_TRUE(music->isOn());
    Click(At("Music"));
    EXPECT_FALSE(music->isOn());
    EXPECT_NEAR(UITemplate::Find<engine::Slider>(screen, "Volume")->value(), 0.4f, 1e-4f);
    Shot("TestScreen_Clicked");
}

TEST_F(TestScreen, DraggingTheListScrollsItWithoutClickingTheRow) {
    auto* scroll = UITemplate::Find<engine::ScrollRect>(screen, "List");
    RectTransform* content = scroll->content();
    // Eight rows of 100 with 10 between: 870 high in a view of about 523.
    EXPECT_NEAR(content->rect().height, 8 * 100 + 7 * 10, 1e-2f);
    int clicks = 0;
    UITemplate::Find<Button>(screen, "List/Viewport/Content/Row4/BtnGet")->onClick().AddListener([&] {
        ++clicks;
    });
    // The drag starts on the button itself, where a press and release without movement would count
    // as a click.
    Vector2 from = Center(At("List/Viewport/Content/Row4/BtnGet"));
    Drag(from, from + Vector2{0, 250}, 10);
    EXPECT_EQ(clicks, 0);
    Frames(120);
    EXPECT_GT(content->anchoredPosition().y, 100);
    // 1 is the top of the list, where it starts.
    EXPECT_LT(scroll->verticalNormalizedPosition(), 1);
    Shot("TestScreen_Scrolled");
}

TEST_F(TestScreen, TypingANameShowsItInTheField) {
    auto* field = UITemplate::Find<engine::InputField>(screen, "Nickname");
    std::string ended;
    field->onEndEdit().AddListener([&](std::string s) { ended = s; });
    // The click gives the field the focus; without it the queued text would have no field to go
    // to.
    Click(At("Nickname"));
    Frames(1);
    // Exactly at the limit: 4 Chinese characters and 8 Latin ones make 12. The limit counts
    // characters, as the same text is 20 bytes in UTF-8.
    Input::QueueText("文明之光Player01");
    Frames(1);
    EXPECT_EQ(UITemplate::Find<Text>(screen, "Nickname/Text")->text(), "文明之光Player01");
    EXPECT_FALSE(UITemplate::Find<Text>(screen, "Nickname/Placeholder")->enabled());
    Input::QueueText("xyz");  // past the limit of 12
    Frames(1);
    EXPECT_EQ(field->text(), "文明之光Player01");
    Shot("TestScreen_Typed");
    // Return ends the edit, and the listener receives the text as limited, without the refused
    // letters.
    Input::QueueKey(KeyCode::Return, true);
    Frames(1);
    EXPECT_EQ(ended, "文明之光Player01");
}

}  // namespace

}  // namespace test_screen_test
