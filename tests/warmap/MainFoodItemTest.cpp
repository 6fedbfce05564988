// The main screen's carrot gift on the manual clock with the default settings (30 s cool-down,
// 600 s of income, +10 % a claim up to +100 %): the day's limit, the cool-down after the daily
// reset, the click while cooling down, and what each claim pays.
#include <gtest/gtest.h>

#include "WarMapFixture.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hub/UI_Main.h"
#include "platform/SdkMgr.h"
#include "ui/TipManager.h"
#include "warmap/MainFoodItem.h"
#include "warmap/UI_MainFoodPopups.h"

namespace main_food_item_test {

const engine::DateTime kDay(2026, 3, 1, 12, 0, 0);

class MainFood : public warmaptest::WarMapTest {
protected:
    void SetUp() override {
        WarMapTest::SetUp();
        configs->LoadData();
        TipManager::ResetForTests();
        root->powerPerSec = BigNumber(1.0);
        At(0);
        main = UIMgr::Instance()->OpenUI<::UI_Main>();
        ASSERT_NE(main, nullptr);
        engine::Transform* food = main->transform()->Find("Food");
        ASSERT_NE(food, nullptr);
        item = food->gameObject()->GetComponent<MainFoodItem>();
        ASSERT_NE(item, nullptr);
    }
    void TearDown() override {
        TipManager::ResetForTests();
        WarMapTest::TearDown();
    }
    static void At(double seconds) { NetTime::SetNowForTests(kDay.AddSeconds(seconds)); }
    bool Shown() const { return item->tfRoot && item->tfRoot->activeSelf(); }
    PlayerData& record() { return *root->PlayerData; }
    // The claim as a finished video gives it, and the coins' landing.
    UI_MainFoodPopups* OpenPopup() {
        item->OnBtnFoodClick();
        Frames(3);
        return UIMgr::Instance()->FindUI<UI_MainFoodPopups>();
    }
    BigNumber Claim() {
        UI_MainFoodPopups* pop = OpenPopup();
        if (!pop) return BigNumber::Zero();
        const BigNumber before = root->curPower;
        pop->ADFinish(true);
        for (int i = 0; i < 400 && UIMgr::Instance()->FindUI<UI_MainFoodPopups>(); ++i) Frames(1);
        return root->curPower - before;
    }

    ::UI_Main* main = nullptr;
    MainFoodItem* item = nullptr;
};

class MainFoodItem_ : public MainFood {};

TEST_F(MainFoodItem_, AfterTheDailyResetAClaimerSeesTheCountdownAndANewPlayerNothing) {
    // Creation started the day's first cool-down for a player who never claimed: hidden.
    EXPECT_FALSE(record().mainFoodLastGetS.empty());
    item->CheckCooldown();
    EXPECT_FALSE(Shown()) << "never claimed: no countdown";
    At(30);
    item->CheckCooldown();
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(item->isCooldown);

    // One who claimed before: the reset empties the start, the button counts 30 s down.
    record().mainFoodGetCount = 3;
    record().DailyReset();
    EXPECT_TRUE(record().mainFoodLastGetS.empty());
    item->CheckCooldown();
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(item->isCooldown);
    EXPECT_EQ(item->teCooldown->text(), "00:00:30");
    At(50);
    item->CheckCooldown();
    EXPECT_EQ(item->teCooldown->text(), "00:00:10");
    EXPECT_FLOAT_EQ(item->imageMask->fillAmount(), 10.f / 30.f);

    // A click while cooling down only notifies.
    item->OnBtnFoodClick();
    Frames(3);
    ASSERT_EQ(TipManager::Shown().size(), 1u);
    EXPECT_EQ(TipManager::Shown()[0].message, "当前处于冷却时间!");
    EXPECT_EQ(UIMgr::Instance()->FindUI<UI_MainFoodPopups>(), nullptr);
}

TEST_F(MainFoodItem_, ALimitOfTwoStillOffersTheThirdClaimThenTheButtonHides) {
    item->dailyCollectLimit = 2;
    record().mainFoodGetCount = 1;
    double t = 30;
    for (int claim = 1; claim <= 3; ++claim) {
        At(t);
        item->CheckCooldown();
        ASSERT_TRUE(Shown()) << "claim " << claim << " is offered";
        ASSERT_FALSE(item->isCooldown);
        EXPECT_NE(Claim(), BigNumber::Zero()) << "claim " << claim;
        EXPECT_EQ(record().mainFoodAdditionalCount, claim);
        item->CheckCooldown();
        EXPECT_TRUE(item->isCooldown) << "cooling down after claim " << claim;
        t += 31;
    }
    At(t);
    item->CheckCooldown();
    EXPECT_FALSE(Shown()) << "three claims past a limit of two: hidden once the cool-down ends";
}

TEST_F(MainFoodItem_, ClaimsPayARisingShareOfIncomeUpToDoubleAndTheTextStopsAtTheCap) {
    record().mainFoodGetCount = 1;
    item->dailyCollectLimit = 20;  // the default 0 offers one claim a day
    const struct {
        int before;      // claims already made today
        double seconds;  // of income paid
        int nextBonus;   // percent shown for the claim after
    } cases[] = {{0, 600, 10}, {1, 660, 20}, {9, 1140, 100}, {10, 1200, 100}, {14, 1200, 100}};
    for (const auto& c : cases) {
        record().mainFoodAdditionalCount = c.before;
        record().mainFoodLastGetS = "1";  // long ago: ready
        At(0);
        item->CheckCooldown();
        UI_MainFoodPopups* pop = OpenPopup();
        ASSERT_NE(pop, nullptr);
        EXPECT_EQ(pop->nextAdditional_txt->text(),
                  "领取后,下一次奖励<color=#32CF44>+" + std::to_string(c.nextBonus) + "%</color> ");
        EXPECT_EQ(pop->totalNumber, BigNumber(c.seconds)) << c.before << " claims before";
        if (c.before == 0) {
            const engine::Image* ad =
                pop->confirm_btn->transform()->Find("Ad_img")->GetComponent<engine::Image>();
            EXPECT_TRUE(ad->sprite() && ad->sprite()->hasPicture())
                << "the video marker is a picture, not a box";
            Shot("UI_MainFoodPopups");
        }
        // The offer is fixed when the pop-up opens: a raise during the video changes nothing.
        root->powerPerSec = BigNumber(5.0);
        const BigNumber before = root->curPower;
        pop->ADFinish(true);
        for (int i = 0; i < 400 && UIMgr::Instance()->FindUI<UI_MainFoodPopups>(); ++i) Frames(1);
        EXPECT_EQ(root->curPower - before, BigNumber(c.seconds)) << c.before << " claims before";
        EXPECT_EQ(record().mainFoodAdditionalCount, c.before + 1);
        root->powerPerSec = BigNumber(1.0);
    }
    EXPECT_EQ(record().mainFoodGetCount, 6);
}

}  // namespace main_food_item_test
