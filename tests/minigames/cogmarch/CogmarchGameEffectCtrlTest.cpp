// The effect layer: the gold drops shown and the ones booked at once, meat, and the label pool.
#include <gtest/gtest.h>

#include "CogmarchRunFixture.h"
#include "minigames/cogmarch/CogmarchGameEffectCtrl.h"
#include "minigames/cogmarch/ui/CogmarchGameTopInfoCtrl.h"

namespace cogmarch_effect_test {

namespace cm = MiniGame::Cogmarch;

class CogmarchGameEffectCtrl : public cogmarchtest::RunTest {
protected:
    cm::CogmarchGameEffectCtrl* fx() const { return ctrl->EffectCtrl.get(); }
};

TEST_F(CogmarchGameEffectCtrl, TheFirstTwentyDropsAreShownAndLaterOnesAreBookedAtOnce) {
    EXPECT_EQ(fx()->StopAllGoldEffects(), 0) << "none in flight";
    data->goldNum = 0;
    for (int i = 0; i < 20; ++i) fx()->AniGold({}, 2, 0);
    EXPECT_EQ(fx()->goldInFlight, 40);
    EXPECT_EQ(data->goldNum, 0);
    fx()->PlayGoldEffect({}, 3, 3);
    EXPECT_EQ(data->goldNum, 3) << "the 21st adds its gold at once";
    data->goldNum += fx()->StopAllGoldEffects();
    EXPECT_EQ(data->goldNum, 43) << "every drop booked once";
    EXPECT_EQ(fx()->StopAllGoldEffects(), 0);
}

TEST_F(CogmarchGameEffectCtrl, NoMeatDoesNothing) {
    const int meat = level()->muscle;
    fx()->AniMuscle({}, 0, 0);
    EXPECT_EQ(level()->muscle, meat);
    fx()->AniMuscle({}, 4, 0);
    EXPECT_EQ(level()->muscle, meat + 4);
}

TEST_F(CogmarchGameEffectCtrl, TwoLabelsFromAnEmptyPoolAreTwoCopiesThatGoBackToThePool) {
    const int children = fx()->transform()->childCount();
    fx()->AniLab({0, 0}, 1);
    fx()->AniLab({1, 0}, 2);
    EXPECT_EQ(fx()->transform()->childCount(), children + 2);
    EXPECT_TRUE(fx()->labPool.empty());
    Seconds(0.6);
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
    bar->SetActive(true);
    ASSERT_EQ(top->TeFoodNum.get(), text);
    level()->AddGearMuscle(7, true);
    EXPECT_EQ(text->text(), std::to_string(level()->muscle));
    engine::Object::DestroyImmediate(bar);
    level()->AddGearMuscle(1, true);  // no bar left to write to
}

}  // namespace cogmarch_top_info_test
