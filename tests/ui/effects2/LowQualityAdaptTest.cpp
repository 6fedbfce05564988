/*
 * Checks that on a device marked low quality the adapter pauses and disables the frame player
 * beside it and gives the render rectangle a fixed size. The mark lives on a GameManager
 * component, and the adapter acts when its object becomes active. The mark and the adapter's
 * fields must therefore be in place before SetActive(true).
 */
#include <gtest/gtest.h>

#include "economy/GameManager.h"
#include "engine/ui/UiTestSupport.h"
#include "ui/LowQualityAdapt.h"
#include "ui/NewGIFPlay.h"

namespace low_quality_adapt_test {

namespace {

class LowQualityAdapt : public uitest::UiTest {
protected:
    // The game root holds the device's quality mark.
    void MarkLowQuality() {
        engine::GameObject::Create("GameManager")->AddComponent<::GameManager>()->LowQualityMark = true;
    }
    // An object holding a frame player and the adapter, created as a template would be:
    // fields set before the object wakes.
    ::NewGIFPlay* Make(engine::RectTransform*& render) {
        // render is an out parameter: the caller's pointer is set to the child rectangle whose
        // size the adapter may change.
        auto* go = engine::GameObject::CreateWith<engine::RectTransform>("fx", canvas());
        go->SetActive(false);
        auto* gif = go->AddComponent<::NewGIFPlay>();
        auto* adapt = go->AddComponent<::LowQualityAdapt>();
        auto* child = Box("render", go->transform(), {0, 0}, {300, 200});
        render = child->transformAs<engine::RectTransform>();
        adapt->render.reset(render);
        // Differs from the child's 300 x 200, so the size tells whether the adapter acted.
        adapt->size = {64, 32};
        go->SetActive(true);
        return gif;
    }
};

TEST_F(LowQualityAdapt, LowQualityStopsThePlayerAndFixesTheSize) {
    MarkLowQuality();
    engine::RectTransform* render = nullptr;
    auto* gif = Make(render);
    EXPECT_TRUE(gif->isPause());
    EXPECT_FALSE(gif->enabled());
    EXPECT_FLOAT_EQ(render->sizeDelta().x, 64);
    EXPECT_FLOAT_EQ(render->sizeDelta().y, 32);
}

TEST_F(LowQualityAdapt, NormalQualityLeavesEverythingAlone) {
    engine::RectTransform* render = nullptr;
    // MarkLowQuality is not called here, so the player keeps running and the child keeps the size
    // it was made with.
    auto* gif = Make(render);
    EXPECT_FALSE(gif->isPause());
    EXPECT_TRUE(gif->enabled());
    EXPECT_FLOAT_EQ(render->sizeDelta().x, 300);
    EXPECT_FLOAT_EQ(render->sizeDelta().y, 200);
}

TEST_F(LowQualityAdapt, WithoutAPlayerOnlyTheSizeChanges) {
    MarkLowQuality();
    auto* go = Box("still", canvas(), {0, 0}, {300, 200});
    go->SetActive(false);
    auto* adapt = go->AddComponent<::LowQualityAdapt>();
    // The adapter resizes its own object here, and there is no NewGIFPlay for it to pause.
    adapt->render.reset(go->transformAs<engine::RectTransform>());
    adapt->size = {10, 20};
    go->SetActive(true);
    EXPECT_FLOAT_EQ(go->transformAs<engine::RectTransform>()->sizeDelta().x, 10);
}

}  // namespace

}  // namespace low_quality_adapt_test
