// The effect layer: the gold drops shown and the ones booked at once, meat, and the label pool.
#include <gtest/gtest.h>

#include "CogmarchRunFixture.h"
#include "engine/ui/TextMesh.h"
#include "minigames/cogmarch/CogmarchGameEffectCtrl.h"
#include "minigames/cogmarch/ui/CogmarchGameTopInfoCtrl.h"

namespace cogmarch_effect_test {

namespace cm = MiniGame::Cogmarch;

// Drives the effect layer of a running game and checks what reaches the run's gold and meat, and
// when. Gold in flight is held back until a drop lands or StopAllGoldEffects hands the sum to its
// caller, while meat is added as soon as AniMuscle is called. Finished effects go back to pools
// from which later calls draw, so pool sizes and child counts tell reuse from new copies. The last
// test builds a small top bar and follows its meat text through changes of the run's meat.
class CogmarchGameEffectCtrl : public cogmarchtest::RunTest {
protected:
    cm::CogmarchGameEffectCtrl* fx() const { return ctrl->EffectCtrl.get(); }
};

TEST_F(CogmarchGameEffectCtrl, TheFirstTwentyDropsAreShownAndLaterOnesAreBookedAtOnce) {
    EXPECT_EQ(fx()->StopAllGoldEffects(), 0) << "none in flight";
    data->goldNum = 0;
    // Twenty drops of 2 fill the places for shown drops, so 40 gold waits in goldInFlight and
    // goldNum stays 0.
    for (int i = 0; i < 20; ++i) fx()->AniGold({}, 2, 0);
    EXPECT_EQ(fx()->goldInFlight, 40);
    EXPECT_EQ(data->goldNum, 0);
    fx()->PlayGoldEffect({}, 3, 3);
    EXPECT_EQ(data->goldNum, 3) << "the 21st adds its gold at once";
    // StopAllGoldEffects returns the waiting gold without booking it, so the caller has to add it:
    // 3 + 40 = 43. A second call returns 0.
    data->goldNum += fx()->StopAllGoldEffects();
    EXPECT_EQ(data->goldNum, 43) << "every drop booked once";
    EXPECT_EQ(fx()->StopAllGoldEffects(), 0);
}

TEST_F(CogmarchGameEffectCtrl, AShownDropFliesToTheTopBarAndBooksItsGoldOnArrivalOnce) {
    data->goldNum = 0;
    fx()->AniGold({-2, -6, 0}, 5, 0);
    fx()->PlayGoldEffect({2, -6, 0}, 2, 2);
    ASSERT_EQ(fx()->activeGoldEffects.size(), 2u);
    // The raw pointer stays usable after arrival because the effect is switched off and pooled,
    // not destroyed.
    engine::GameObject* flying = fx()->activeGoldEffects.front().get();
    const float startY = flying->transform()->position().y;
    Seconds(0.3);
    EXPECT_GT(flying->transform()->position().y, startY) << "on its way up";
    EXPECT_EQ(data->goldNum, 0);
    Seconds(0.4);
    EXPECT_EQ(data->goldNum, 7) << "booked on arrival";
    EXPECT_TRUE(fx()->activeGoldEffects.empty());
    EXPECT_EQ(fx()->goldPool.size(), 2u);
    EXPECT_FALSE(flying->activeSelf());
    EXPECT_EQ(fx()->StopAllGoldEffects(), 0) << "nothing left to book";
    fx()->AniGold({0, -6, 0}, 1, 0);
    EXPECT_TRUE(fx()->goldPool.size() == 1u) << "the next drop reuses a pooled effect";
}

TEST_F(CogmarchGameEffectCtrl, NoMeatDoesNothingAndMeatRisesAsACarrot) {
    const int meat = level()->muscle;
    fx()->AniMuscle({}, 0, 0);
    EXPECT_EQ(level()->muscle, meat);
    EXPECT_TRUE(fx()->musclePool.empty());
    fx()->AniMuscle({1, -6, 0}, 4, 0);
    EXPECT_EQ(level()->muscle, meat + 4) << "at once";
    Frames(2);  // the carrot's template arrives
    // The name lookup comes first; if the copy goes by another name, the first child under
    // muscleParent is taken instead.
    engine::Transform* carrot = fx()->muscleParent->Find("carroteffect(Clone)");
    if (!carrot && fx()->muscleParent->childCount() > 0) carrot = fx()->muscleParent->GetChild(0);
    ASSERT_NE(carrot, nullptr);
    EXPECT_TRUE(carrot->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(carrot->localScale().x, 0.7f);
    Seconds(0.4);
    EXPECT_FALSE(carrot->gameObject()->activeSelf()) << "risen 1 unit in 0.35 s, then pooled";
    EXPECT_NEAR(carrot->position().y, -5, 1e-3f);
    EXPECT_EQ(fx()->musclePool.size(), 1u);
}

TEST_F(CogmarchGameEffectCtrl, TwoLabelsFromAnEmptyPoolAreTwoCopiesThatGoBackToThePool) {
    // Labels become children of the effect layer and stay there while pooled, so the count taken
    // here is the index of the first new label.
    const int children = fx()->transform()->childCount();
    fx()->AniLab({0, 0}, 1);
    fx()->AniLab({1, 0}, 2);
    EXPECT_EQ(fx()->transform()->childCount(), children + 2);
    EXPECT_TRUE(fx()->labPool.empty());
    auto text = [&](int i) {
        return fx()
            ->transform()
            ->GetChild(children + i)
            ->gameObject()
            ->GetComponentInChildren<engine::TextMesh>();
    };
    ASSERT_NE(text(0), nullptr);
    EXPECT_EQ(text(0)->text(), "警告文本");
    EXPECT_NEAR(text(0)->color().r, 0.988f, 1e-4f);
    EXPECT_EQ(text(1)->text(), "普通文本");
    EXPECT_NEAR(text(1)->color().b, 1, 1e-4f);
    EXPECT_NEAR(fx()->transform()->GetChild(children + 1)->position().x, 1, 1e-4f) << "at the hit";
    // Both labels started in the same frame, so they come back together: none after 1.1 s, both by
    // 1.3 s.
    Seconds(1.1);
    EXPECT_TRUE(fx()->labPool.empty()) << "grown in 0.2 s, held 0.5 s, still rising";
    Seconds(0.2);
    EXPECT_EQ(fx()->labPool.size(), 2u);
    fx()->AniLab({0, 0}, 1);
    EXPECT_EQ(fx()->transform()->childCount(), children + 2) << "taken from the pool";
    EXPECT_EQ(fx()->labPool.size(), 1u);
}

}  // namespace cogmarch_effect_test

namespace cogmarch_top_info_test {

namespace cm = MiniGame::Cogmarch;

class CogmarchGameTopInfoCtrl : public cogmarchtest::RunTest {};

TEST_F(CogmarchGameTopInfoCtrl, TheMeatTextFollowsTheRunsMeatUntilTheBarIsGone) {
    engine::GameObject* bar = engine::GameObject::Create("UITopInfo");
    bar->SetActive(false);
    engine::GameObject* food = engine::GameObject::Create("FoodNum", bar->transform());
    auto* text = engine::GameObject::Create("TeFoodNum", food->transform())->AddComponent<engine::Text>();
    auto* top = bar->AddComponent<cm::CogmarchGameTopInfoCtrl>();
    // The bar stays inactive until its children and component exist, so that the text can be found
    // by the time it is switched on.
    bar->SetActive(true);
    ASSERT_EQ(top->TeFoodNum.get(), text);
    level()->AddGearMuscle(7, true);
    EXPECT_EQ(text->text(), std::to_string(level()->muscle));
    // DestroyImmediate removes the bar before the next line runs, so the following meat change
    // meets a run without a bar.
    engine::Object::DestroyImmediate(bar);
    level()->AddGearMuscle(1, true);  // no bar left to write to
}

}  // namespace cogmarch_top_info_test
