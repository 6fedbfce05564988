// Toggles flip on click, fade their checkmark, and groups keep one of them on.
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/ToggleGroup.h"

namespace toggle_test {

namespace {

using namespace engine;

class Toggle : public uitest::UiTest {
protected:
    engine::Toggle* Make(const char* name, Vector2 pos, ToggleGroup* group = nullptr, bool on = false) {
        GameObject* go = Box(name, canvas(), pos, {100, 100});
        GameObject* check = Box("Checkmark", go->transform(), {0, 0}, {60, 60});
        auto* t = go->AddComponent<engine::Toggle>();
        t->graphic(check->GetComponent<Image>());
        // The starting state is set before the toggle joins its group, so the group receives it
        // already on or off, and no listener hears of it.
        t->SetIsOnWithoutNotify(on);
        if (group) t->group(group);
        return t;
    }
};

TEST_F(Toggle, ClickFlipsItAndFadesTheCheckmark) {
    engine::Toggle* t = Make("T", {0, 0});
    std::vector<bool> seen;
    t->onValueChanged().AddListener([&](bool v) { seen.push_back(v); });
    Click(t->gameObject());
    // The state flips with the click, but the checkmark fades over time, so some frames pass
    // before its alpha is read.
    Frames(10);
    EXPECT_TRUE(t->isOn());
    EXPECT_FLOAT_EQ(t->graphic()->tint().a, 1);
    Click(t->gameObject());
    Frames(10);
    EXPECT_FALSE(t->isOn());
    EXPECT_FLOAT_EQ(t->graphic()->tint().a, 0);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    t->SetIsOnWithoutNotify(true);
    // Still the two calls from the clicks: the silent setter changed the state without a third.
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(Toggle, AGroupKeepsExactlyOneOnUnlessSwitchingOffIsAllowed) {
    GameObject* g = GameObject::CreateWith<RectTransform>("Group", canvas());
    auto* group = g->AddComponent<ToggleGroup>();
    engine::Toggle* a = Make("A", {-200, 0}, group, true);
    engine::Toggle* b = Make("B", {0, 0}, group);
    engine::Toggle* c = Make("C", {200, 0}, group);
    Frames(1);
    Click(b->gameObject());
    EXPECT_FALSE(a->isOn());
    EXPECT_TRUE(b->isOn());
    // B is the only one on, so a click that would turn it off is refused while switching off is
    // not allowed.
    Click(b->gameObject());  // the group keeps it on
    EXPECT_TRUE(b->isOn());
    EXPECT_EQ(group->GetFirstActiveToggle(), b);

    group->allowSwitchOff(true);
    Click(b->gameObject());
    EXPECT_FALSE(group->AnyTogglesOn());
    // The click before left none on, so one is turned on to give SetAllTogglesOff something to do.
    c->isOn(true);
    group->SetAllTogglesOff();
    EXPECT_TRUE(group->ActiveToggles().empty());
}

TEST_F(Toggle, AGroupWithNoneOnTurnsTheFirstOnAtStart) {
    GameObject* g = GameObject::CreateWith<RectTransform>("Group", canvas());
    auto* group = g->AddComponent<ToggleGroup>();
    engine::Toggle* a = Make("A", {-200, 0}, group);
    engine::Toggle* b = Make("B", {0, 0}, group);
    // The group makes its choice during the first frame, after both toggles have joined with their
    // state off. A joined first and is the one turned on.
    Frames(1);
    EXPECT_TRUE(a->isOn());
    EXPECT_FALSE(b->isOn());
}

}  // namespace

}  // namespace toggle_test
