// Dropdowns: the caption shows the chosen option; the list opens from the template and an item
// click picks; a click off the list closes it.
#include "engine/ui/Dropdown.h"

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace dropdown_test {

namespace {

using namespace engine;

// Builds the label and template tree by hand, then adds the dropdown and hands it the parts. The
// tests look objects up by path ("Viewport/Content", "Item Label"), so the names given here
// matter.
class Dropdown : public uitest::UiTest {
protected:
    void SetUp() override {
        // The base set-up comes first because Box needs the canvas.
        UiTest::SetUp();
        GameObject* go = Box("Dropdown", canvas(), {0, 300}, {300, 60});
        caption = GameObject::CreateWith<RectTransform>("Label", go->transform())->AddComponent<Text>();
        // Template/Viewport/Content/Item with Item Label.
        GameObject* tmpl = Box("Template", go->transform(), {0, -200}, {300, 300});
        GameObject* viewport = GameObject::CreateWith<RectTransform>("Viewport", tmpl->transform());
        auto* vrt = viewport->transformAs<RectTransform>();
        // Anchors in opposite corners and no extra size make the viewport fill the template.
        vrt->anchorMin({0, 0});
        vrt->anchorMax({1, 1});
        vrt->sizeDelta({0, 0});
        GameObject* content = GameObject::CreateWith<RectTransform>("Content", viewport->transform());
        auto* crt = content->transformAs<RectTransform>();
        // Stretched across the top edge with the pivot at the top, the content keeps its top in
        // place and grows downwards; 60 is the height of one item.
        crt->anchorMin({0, 1});
        crt->anchorMax({1, 1});
        crt->pivot({0.5f, 1});
        crt->sizeDelta({0, 60});
        GameObject* item = Box("Item", content->transform(), {0, -30}, {300, 60});
        auto* irt = item->transformAs<RectTransform>();
        // Anchored to the content's top edge: at -30 with a height of 60 the item's top is flush
        // with it.
        irt->anchorMin({0.5f, 1});
        irt->anchorMax({0.5f, 1});
        item->AddComponent<engine::Toggle>();
        Text* itemLabel =
            GameObject::CreateWith<RectTransform>("Item Label", item->transform())->AddComponent<Text>();
        dropdown = go->AddComponent<engine::Dropdown>();
        dropdown->templateRect(tmpl->transformAs<RectTransform>());
        dropdown->captionText(caption);
        dropdown->itemText(itemLabel);
        dropdown->AddOptions(std::vector<std::string>{"简体中文", "English", "日本語"});
        // After this frame the caption is filled and the template is hidden, which the tests take
        // as their starting point.
        Frames(1);
    }
    engine::Dropdown* dropdown = nullptr;
    Text* caption = nullptr;
};

TEST_F(Dropdown, ClickingAnItemPicksItAndCloses) {
    EXPECT_EQ(caption->text(), "简体中文");
    EXPECT_FALSE(dropdown->templateRect()->gameObject()->activeSelf());
    std::vector<int> seen;
    dropdown->onValueChanged().AddListener([&](int v) { seen.push_back(v); });
    Click(dropdown->gameObject());
    ASSERT_TRUE(dropdown->IsExpanded());
    GameObject* list = dropdown->transform()->Find("Dropdown List")->gameObject();
    Transform* content = list->transform()->Find("Viewport/Content");
    ASSERT_EQ(content->childCount(), 4);  // the hidden item template and one item per option
    // Child 0 is the template, so option i is child i + 1: child 2 is option 1, "English".
    GameObject* second = content->GetChild(2)->gameObject();
    EXPECT_EQ(second->transform()->Find("Item Label")->gameObject()->GetComponent<Text>()->text(), "English");
    Click(second);
    Frames(1);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->value(), 1);
    EXPECT_EQ(caption->text(), "English");
    // One call with the new index; a second one for the same pick would fail here.
    EXPECT_EQ(seen, std::vector<int>{1});
}

TEST_F(Dropdown, AClickOffTheListClosesItWithoutAChoice) {
    Click(dropdown->gameObject());
    ASSERT_TRUE(dropdown->IsExpanded());
    // Near the screen's corner, away from both the dropdown and its list.
    Click(Vector2{5, 5});
    Frames(1);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->value(), 0);
    // The closed list is gone from the tree, not just hidden.
    EXPECT_EQ(dropdown->transform()->Find("Dropdown List"), nullptr);
    dropdown->ClearOptions();
    EXPECT_EQ(caption->text(), "");
}

}  // namespace

}  // namespace dropdown_test
