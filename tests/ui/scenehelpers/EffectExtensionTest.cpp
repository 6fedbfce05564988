/*
 * Steps time through the scale animations and checks scale, callbacks and text at chosen moments.
 * The zooms run on real time, while the staggered list follows game time and stands still when
 * that is stopped. Checks for a finished effect run slightly past its end, so that they do not
 * depend on the exact last step.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/EffectExtension.h"
#include "core/TextPopExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"

namespace effect_extension_test {

namespace {

class Effects : public testsupport::EngineTest {
protected:
    engine::Transform* Make(const char* name) {
        return engine::GameObject::CreateWith<engine::RectTransform>(name)->transform();
    }
    // Advances in steps of a hundredth of a second, fine enough to look inside effects that last a
    // tenth.
    void Run(double s) { Seconds(s, 1.0 / 100.0); }
};

// Named like the class under test, hence the leading :: in the calls.
class EffectExtension : public Effects {};
class TextPopExtensions : public Effects {};

TEST_F(EffectExtension, ZoomsRunOnRealTimeAndEndAtOne) {
    engine::Transform* once = Make("once");
    engine::Transform* twice = Make("twice");
    engine::Transform* bounce = Make("bounce");
    engine::Transform* zoomIn = Make("zoomIn");
    int done = 0;
    // Stops game time, so any progress below must come from real time.
    engine::Time::timeScale(0);
    ::EffectExtension::ZoomEffect_Once(once, 2, 0.1f, [&] { ++done; });
    ::EffectExtension::ZoomEffect_Twice(twice, 1.1f, 0.9f, 0.1f, [&] { ++done; });
    ::EffectExtension::ZoomEffect_Bounce(bounce, 0.1f, [&] { ++done; });
    ::EffectExtension::ZoomEffect_ZoomIn(zoomIn, 0.1f);
    // The effects that grow from nothing are at zero as soon as they are called, before any frame
    // runs.
    EXPECT_EQ(bounce->localScale(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(zoomIn->localScale(), engine::Vector3(0, 0, 0));
    // The duration is per leg: the single zoom has two legs and ends at 0.2 s, the double has
    // three and ends at 0.3 s. The bounce takes 0.1 s in all.
    Run(0.1);
    EXPECT_NEAR(once->localScale().x, 2, 0.01f);
    EXPECT_NEAR(twice->localScale().x, 1.1f, 0.01f);
    EXPECT_NEAR(twice->localScale().y, 0.9f, 0.01f);
    // The double zoom's target has no depth, so z is 0 midway and returns to 1 only at the end.
    EXPECT_EQ(twice->localScale().z, 0);
    EXPECT_EQ(done, 1);  // the bounce
    Run(0.1);
    EXPECT_NEAR(twice->localScale().x, 0.9f, 0.01f);
    EXPECT_EQ(done, 2);  // and the single zoom
    Run(0.11);
    EXPECT_EQ(done, 3);
    for (engine::Transform* t : {once, twice, bounce, zoomIn})
        EXPECT_EQ(t->localScale(), engine::Vector3(1, 1, 1));
}

TEST_F(EffectExtension, ListShowStaggersAndOnlyTheLastCallsBack) {
    std::vector<engine::Transform*> list{Make("a"), Make("b"), Make("c")};
    int done = 0;
    ::EffectExtension::ScaleListEffect_Show(list, 0.2f, 0.1f, [&] { ++done; });
    // Items still waiting for their turn are hidden at once too.
    for (auto* t : list) EXPECT_EQ(t->localScale(), engine::Vector3(0, 0, 0));
    Run(0.05);
    EXPECT_GT(list[0]->localScale().x, 0);
    EXPECT_EQ(list[1]->localScale().x, 0);
    Run(0.1);
    EXPECT_GT(list[1]->localScale().x, 0);
    EXPECT_EQ(list[2]->localScale().x, 0);
    Run(0.2);
    EXPECT_EQ(done, 0);
    Run(0.06);  // 0.41 s: the last one's delay 0.2 plus 0.2
    EXPECT_EQ(done, 1);
    for (auto* t : list) EXPECT_EQ(t->localScale(), engine::Vector3(1, 1, 1));

    ::EffectExtension::ScaleListEffect_Show({}, 0.2f, 0.1f, [&] { ++done; });
    Run(1);
    // An empty list has no last item, so its callback is not run and the count stays at 1.
    EXPECT_EQ(done, 1);
}

TEST_F(EffectExtension, ListShowRunsOnGameTime) {
    std::vector<engine::Transform*> list{Make("a")};
    engine::Time::timeScale(0);
    ::EffectExtension::ScaleListEffect_Show(list, 0.2f, 0.1f);
    // Five times the effect's length, yet the item does not leave zero.
    Run(1);
    EXPECT_EQ(list[0]->localScale().x, 0);
}

TEST_F(TextPopExtensions, SwellsTakesTheTextAtThePeakAndSettles) {
    auto* text = engine::GameObject::CreateWith<engine::RectTransform>("Lv")->AddComponent<engine::Text>();
    text->text("Lv.1");
    ::TextPopExtensions::DoBigger(text, "Lv.2");
    Run(0.05);
    EXPECT_EQ(text->text(), "Lv.1");
    Run(0.06);
    EXPECT_EQ(text->text(), "Lv.2");
    // The peak of 2 is at 0.1 s; by 0.11 s the text is already shrinking, so the bound is loose.
    EXPECT_GT(text->transform()->localScale().x, 1.5f);
    Run(0.1);
    EXPECT_EQ(text->transform()->localScale(), engine::Vector3(1, 1, 1));

    ::TextPopExtensions::DoBigger(text, "");  // pops without changing the text
    Run(0.1);
    EXPECT_NEAR(text->transform()->localScale().x, 2, 0.01f);
    Run(0.11);
    EXPECT_EQ(text->text(), "Lv.2");
    // Nothing is left running once both pops have settled.
    EXPECT_EQ(engine::DOTween::TotalActiveTweens(), 0);
}

}  // namespace

}  // namespace effect_extension_test
