#include <gtest/gtest.h>

#include "engine/ui/PrefabLoader.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiTestSupport.h"
#include "ui/UIMgr.h"
#include "ui/UI_WorldBossBar.h"

namespace ui_world_boss_bar_test {

namespace {

class UI_WorldBossBar : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        auto* go = engine::GameObject::CreateWith<engine::RectTransform>("bar", canvas());
        bar = go->AddComponent<::UI_WorldBossBar>();
        for (int i = 0; i < 3; ++i) {
            auto* fill = Box("fill" + std::to_string(i), go->transform(), {0, 0}, {400, 20});
            fill->SetActive(false);
            bar->fillImages.emplace_back(fill->GetComponent<engine::Image>());
        }
        auto* label = engine::GameObject::CreateWith<engine::RectTransform>("box", go->transform());
        bar->box.reset(label->AddComponent<engine::Text>());
        Frames(1);  // Start
    }
    ::UI_WorldBossBar* bar = nullptr;
};

TEST_F(UI_WorldBossBar, SegmentsAsTable) {
    // Segments 100, 50, 200 (total 350): the last one holds 0..200, the middle 200..250.
    bar->SetSetp(0, BigNumber(350), {BigNumber(100), BigNumber(50), BigNumber(200)});
    struct Row {
        double amount;
        int step;
        int picture;  // 3 - 1 - step % 3
        float fill;
        const char* counter;
    };
    const Row rows[] = {
        {300, 0, 2, 0.5f, "1"},  // first segment, half gone; stage 0 counts from 0
        {250, 1, 1, 1.0f, "2"},  // exactly the middle segment's top
        {225, 1, 1, 0.5f, "2"},  {100, 2, 0, 0.5f, "3"}, {0, 2, 0, 0.0f, "3"},  // 0 lies in the last segment
        {1000, 0, 2, 1.0f, "4"},                                                // above the sum: full
    };
    for (const Row& r : rows) {
        bar->SetCurAmount(BigNumber(r.amount));
        EXPECT_EQ(bar->curStep, r.step) << r.amount;
        EXPECT_EQ(bar->curImageIndex, r.picture) << r.amount;
        EXPECT_NEAR(bar->CurrentFill(), r.fill, 1e-4) << r.amount;
        EXPECT_EQ(bar->box->text(), r.counter) << r.amount;
        EXPECT_TRUE(bar->fillImages[r.picture]->gameObject()->activeSelf());
    }
}

TEST_F(UI_WorldBossBar, FullAmountChangesNothingAndStagesCount) {
    bar->SetSetp(2, BigNumber(300), {BigNumber(100), BigNumber(100), BigNumber(100)});
    EXPECT_EQ(bar->TotalChangeCount, 5);
    bar->SetCurAmount(BigNumber(300));
    EXPECT_EQ(bar->curStep, -1);
    bar->SetCurAmount(BigNumber(299));
    EXPECT_EQ(bar->box->text(), "6");
    // A new stage keeps the segment, so its first drop counts too.
    bar->SetCurAmount(BigNumber(50));
    bar->SetSetp(3, BigNumber(300), {BigNumber(100), BigNumber(100), BigNumber(100)});
    bar->SetCurAmount(BigNumber(250));
    EXPECT_EQ(bar->box->text(), "9");
}

TEST_F(UI_WorldBossBar, ZeroWidthSegmentIsSkipped) {
    bar->SetSetp(0, BigNumber(100), {BigNumber(100), BigNumber(0)});
    bar->SetCurAmount(BigNumber(0));
    EXPECT_EQ(bar->curStep, 0);
    EXPECT_NEAR(bar->CurrentFill(), 0.0f, 1e-4);
    // The previous picture goes behind with its fill back at full.
    bar->SetFillImage(0);
    EXPECT_FLOAT_EQ(bar->fillImages[2]->fillAmount(), 1.0f);
}

}  // namespace

// The battle HUD's bar: its template lists four fill pictures, each drawn, and an amount fills
// the segment it lies in.
TEST_F(UI_WorldBossBar, TheBattleHudsBarHasItsFillPictures) {
    UIMgr::RegisterComponents();
    auto original = engine::PrefabLoader::Load("Prefabs/UI/UI_Battle");
    ASSERT_TRUE(original);
    engine::GameObject* hud = engine::Instantiate(original.get(), canvas());
    auto* hp = engine::UITemplate::FindChild(hud, "Top/WorldBossHp");
    ASSERT_NE(hp, nullptr);
    auto* hudBar = hp->GetComponent<::UI_WorldBossBar>();
    ASSERT_NE(hudBar, nullptr);
    ASSERT_EQ(hudBar->fillImages.size(), 4u);
    for (const auto& fill : hudBar->fillImages) {
        ASSERT_TRUE(fill);
        ASSERT_TRUE(fill->sprite()) << fill->gameObject()->name();
        EXPECT_EQ(fill->sprite()->rect().width, 448) << "the picture, not a placeholder";
    }
    hp->SetActive(true);
    Frames(1);
    hudBar->SetSetp(0, BigNumber(100), {BigNumber(50), BigNumber(50)});
    hudBar->SetCurAmount(BigNumber(75));
    EXPECT_FLOAT_EQ(hudBar->CurrentFill(), 0.5f);
    EXPECT_EQ(hudBar->curImageIndex, 3);
}

}  // namespace ui_world_boss_bar_test
