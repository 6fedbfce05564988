// The meals on the manual clock: which window is open, the entrance on the main screen, the
// screen's rows with the card bonuses and the claim's reward map (the bonus diamonds and a row of
// diamonds add up instead of one replacing the other).
#include <gtest/gtest.h>

#include "WarMapFixture.h"
#include "cards/CardManager.h"
#include "data/Config.h"
#include "engine/base/Debug.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "hub/UI_Main.h"
#include "warmap/MealData.h"
#include "warmap/MealHelper.h"
#include "warmap/UI_Meal.h"

namespace meals_test {

// Pins the meal rules at three levels: the time window and reward map as plain calls, the entrance
// condition with its label, and the real main and meal screens driven by button presses. The
// fixture loads the shipped tables and gives each test fresh meal flags, while the hour and the
// card bonuses are set through small helpers. Window, level and flag together decide whether the
// entrance shows, and the card bonuses feed both the reward map and the texts of the rows.
class Meals : public warmaptest::WarMapTest {
protected:
    void SetUp() override {
        WarMapTest::SetUp();
        configs->LoadData();
        root->MealData = std::make_shared<MealData>();
        root->WarData->curWarLevel = 10;
    }
    void TearDown() override {
        // The bonuses sit in a singleton that outlives the fixture, so they are dropped here or
        // the next test would compute with them.
        CardManager::ResetForTests();
        WarMapTest::TearDown();
    }
    // The clock stands at half past, so the end hour itself is already outside: at 10:30
    // breakfast, ending at 10, is closed.
    static void AtHour(int hour) { NetTime::SetNowForTests(engine::DateTime(2026, 3, 2, hour, 30, 0)); }
    // Replaces whatever bonuses were set before; a zero for either argument leaves that effect out
    // altogether instead of adding one of strength zero.
    static void Cards(double multi, int diamonds) {
        CardManager::ResetForTests();
        auto add = [](EffectType type, double coe) {
            AdditionData effect;
            effect.type = type;
            effect.coe = {coe};
            // The manager's additions are keyed by the effect's number written as text, and each
            // key holds a list, so pushing twice would stack two effects.
            CardManager::Instance()->addition[std::to_string(static_cast<int>(type))].push_back(effect);
        };
        if (multi > 0) add(EffectType::早晚饭奖励翻x倍, multi);
        if (diamonds > 0) add(EffectType::早饭晚饭可以额外获得x颗钻石, diamonds);
    }
    static EachMealConfig Meal(std::vector<EachRewardConfig> rows) {
        EachMealConfig meal;
        meal.type = MealType::Breakfast;
        meal.rewardConfig = std::move(rows);
        return meal;
    }
};

// Within this namespace the test class hides the helper of the same name, which is why the tests
// write ::MealHelper.
class MealHelper : public Meals {};

TEST_F(MealHelper, TheWindowOpensAtItsStartHourAndClosesAtItsEndHour) {
    // The table: breakfast 7-10, dinner 17-20.
    const struct {
        int hour;
        MealType type;
    } cases[] = {{6, MealType::Null},    {7, MealType::Breakfast}, {9, MealType::Breakfast},
                 {10, MealType::Null},   {16, MealType::Null},     {17, MealType::Dinner},
                 {19, MealType::Dinner}, {20, MealType::Null},     {0, MealType::Null}};
    for (const auto& c : cases) {
        AtHour(c.hour);
        EXPECT_EQ(::MealHelper::GetMealType(), c.type) << c.hour << ":30";
    }
}

TEST_F(MealHelper, OverlappingWindowsTakeTheEarlierEntryAndAMissingMealIsLogged) {
    // Entry 0 is breakfast. At 17:30 both windows are open and the earlier entry wins; at 18:30
    // breakfast has reached its new end and dinner is found.
    configs->mealConfig->mealConfig[0].endTime = 18;  // breakfast 7-18 overlaps dinner 17-20
    AtHour(17);
    EXPECT_EQ(::MealHelper::GetMealType(), MealType::Breakfast);
    AtHour(18);
    EXPECT_EQ(::MealHelper::GetMealType(), MealType::Dinner);

    // The capture is emptied first so that the message found below can only come from this lookup.
    engine::Debug::ClearCapture();
    EXPECT_EQ(::MealHelper::GetMealConfig(MealType::Null), nullptr);
    EXPECT_TRUE(engine::Debug::CaptureContains("饭的配置不存在：Null"));
}

TEST_F(MealHelper, TheRewardMapMultipliesCoinsAndDiamondsAndAddsUpOneKind) {
    const EachMealConfig meal = Meal({{GameRewardType::Coin, "60"},
                                      {GameRewardType::Diamond, "10"},
                                      {GameRewardType::Iron, "5"},
                                      {GameRewardType::Diamond, "2"}});
    using Map = RewardHelper::RewardMap;
    // No cards: the configured amounts, a repeated kind summed.
    EXPECT_EQ(
        ::MealHelper::BuildRewardMap(meal, 1, 0),
        (Map{{GameRewardType::Coin, "60"}, {GameRewardType::Diamond, "12"}, {GameRewardType::Iron, "5"}}));
    // x1.5 with 3 card diamonds: 4 bonus diamonds first, 60 minutes give 90, 10 and 2 give 15 and 3;
    // iron is not multiplied.
    EXPECT_EQ(
        ::MealHelper::BuildRewardMap(meal, 1.5, 3),
        (Map{{GameRewardType::Diamond, "22"}, {GameRewardType::Coin, "90"}, {GameRewardType::Iron, "5"}}));
    // Only the bonus: 3 x 1.5 truncates to 4.
    EXPECT_EQ(::MealHelper::BuildRewardMap(Meal({}), 1.5, 3), (Map{{GameRewardType::Diamond, "4"}}));
}

TEST_F(MealHelper, TheEntranceNeedsTheUnlockTheWindowAndAnUntakenMeal) {
    std::shared_ptr<Config> config = ConfigManager::GetConfig();
    ASSERT_TRUE(config);
    // With unlockAll on, the level would not count and the check just below the meal level could
    // not fail.
    config->unlockAll = false;
    std::string label;
    AtHour(8);
    // One level below the condition is locked and the condition itself is enough, so the
    // comparison includes the limit.
    root->WarData->curWarLevel = config->unlockMealCondition - 1;
    EXPECT_FALSE(::MealHelper::ShowEntrance(&label)) << "locked below the meal level";
    root->WarData->curWarLevel = config->unlockMealCondition;
    EXPECT_TRUE(::MealHelper::ShowEntrance(&label));
    EXPECT_EQ(label, "早饭");
    // Each meal has its own flag: breakfast taken hides the entrance at 8:30, yet dinner still
    // shows at 18:30.
    root->MealData->finishBreakfast = true;
    EXPECT_FALSE(::MealHelper::ShowEntrance(&label)) << "breakfast taken";
    AtHour(12);
    EXPECT_FALSE(::MealHelper::ShowEntrance(&label)) << "between the windows";
    AtHour(18);
    EXPECT_TRUE(::MealHelper::ShowEntrance(&label));
    EXPECT_EQ(label, "晚饭");
    config->unlockAll = true;
    root->WarData->curWarLevel = 0;
    EXPECT_TRUE(::MealHelper::ShowEntrance(&label)) << "unlockAll skips the level, not the window";
    AtHour(12);
    EXPECT_FALSE(::MealHelper::ShowEntrance(&label));
}

class UI_Meal : public Meals {};

TEST_F(UI_Meal, TheMainScreensButtonOpensTheMealWithItsRowsAndHidesOnceItIsTaken) {
    AtHour(8);
    Cards(1.5, 3);
    ::UI_Main* main = UIMgr::Instance()->OpenUI<::UI_Main>();
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(main->meal_btn);
    // The button's state is computed on request here, so each change of clock or flag in this test
    // is followed by another call before the button is looked at.
    main->RefreshButtonState();
    ASSERT_TRUE(main->meal_btn->gameObject()->activeSelf());
    EXPECT_EQ(main->meal_btn->transform()->Find("Text")->gameObject()->GetComponent<engine::Text>()->text(),
              "早饭");

    main->meal_btn->onClick().Invoke();
    Frames(3);
    ::UI_Meal* meal = UIMgr::Instance()->FindUI<::UI_Meal>();
    ASSERT_NE(meal, nullptr);
    ASSERT_NE(meal->CurMealConfig, nullptr);
    EXPECT_EQ(meal->CurMealConfig->type, MealType::Breakfast);
    EXPECT_EQ(meal->curMealTime_txt->text(), "早饭 7:00~10:00");
    EXPECT_EQ(meal->nextMealTime_txt->text(), "今日晚饭 17:00~20:00");
    // Breakfast's coins, diamonds and iron, then the cards' bonus row.
    ASSERT_EQ(meal->tempList.size(), 4u);
    // A row shows the configured amount with the factor beside it, not the product: 60 minutes
    // stay "+60" with "(x1.5)", although the claim would pay 90. Coins are counted in minutes of
    // income, and iron carries no factor because it is not multiplied.
    EXPECT_EQ(meal->tempList[0]->reward_txt->text(), "+60<color=#FF0000>(x1.5)</color>分钟收益");
    EXPECT_EQ(meal->tempList[1]->reward_txt->text(), "+10<color=#FF0000>(x1.5)</color>");
    EXPECT_EQ(meal->tempList[2]->reward_txt->text(), "+5");
    EXPECT_EQ(meal->tempList[3]->reward_txt->text(),
              "<color=#FF0000>+3<color=#FF0000>(x1.5)</color></color>");
    Shot("UI_Meal");

    // A video without reward leaves the meal open; the screen is left to the grant's answer here.
    meal->ADFinish(false);
    EXPECT_TRUE(meal->claim_btn->interactable());
    EXPECT_FALSE(root->MealData->finishBreakfast);

    // The flag is set by hand in place of a paid claim, since only its effect on the entrance is
    // of interest here.
    root->MealData->finishBreakfast = true;
    main->RefreshButtonState();
    EXPECT_FALSE(main->meal_btn->gameObject()->activeSelf()) << "taken: hidden until dinner";
    AtHour(17);
    main->RefreshButtonState();
    EXPECT_TRUE(main->meal_btn->gameObject()->activeSelf());
    AtHour(12);
    main->meal_btn->onClick().Invoke();  // no window: nothing opens
    // The breakfast screen opened earlier still exists, so it has to be disposed of before a null
    // result can show that the second press opened nothing.
    UIMgr::Instance()->DisposeUI("UI_Meal");
    Frames(2);
    main->meal_btn->onClick().Invoke();
    Frames(3);
    EXPECT_EQ(UIMgr::Instance()->FindUI<::UI_Meal>(), nullptr);
}

}  // namespace meals_test
