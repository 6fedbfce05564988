// The main screen's side buttons: the page locks and their hints, the progress rules of the side
// buttons (kept as the template has them under unlockAll), the double-benefit badge and attention
// cycle, and the shown buttons in the state dump.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/TimeUtils.h"
#include "core/Utils.h"
#include "data/Config.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "data/player/GameTest.h"
#include "economy/GameManager.h"
#include "economy/MainMissionConfig.h"
#include "economy/MainMissionData.h"
#include "economy/UI_Object.h"
#include "engine/core/StateDump.h"
#include "engine/core/Transform.h"
#include "engine/render/ScreenTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hub/SigninData.h"
#include "hub/UI_Main.h"
#include "military/MilitaryData.h"
#include "military/MilitaryManager.h"
#include "platform/TTImpl.h"
#include "shop/PurchaseData.h"
#include "shop/Purchaser.h"
#include "shop/ShoppingConfig.h"
#include "support/MainScreenTest.h"
#include "support/PlayerMouse.h"
#include "tutorial/GuideData.h"
#include "ui/UIMgr.h"
#include "warmap/WarData.h"

namespace ui_main_buttons_test {

class MainSideButtons : public uitest::MainScreenTest {
protected:
    void SetUp() override {
        SetUpRoot();
        root->GuideData = std::make_shared<::GuideData>();
        root->WarData = std::make_shared<::WarData>();
        root->SigninData = std::make_shared<::SigninData>();
        root->PurchaseData = std::make_shared<::PurchaseData>();
        OpenMain();
        if (HasFatalFailure()) return;
        UIMgr::Instance()->TryAsyncOpenUI<UI_Object>("", false);
        Frames(2);
    }
    void TearDown() override {
        ::MainMissionConfig::ResetForTests();
        Purchaser::ResetForTests();
        MainScreenTest::TearDown();
    }
    Config& config() { return *ConfigManager::GetConfig(); }
    static bool Locked(engine::Button* page) {
        return page->transform()->Find("Unlock_img")->gameObject()->activeSelf();
    }
    void Progress(int unlockCount, int warLevel, bool battleDone) {
        root->GuideData->unlockCount = unlockCount;
        root->WarData->curWarLevel = warLevel;
        root->GuideData->conditionList = {"None"};
        if (battleDone) root->GuideData->conditionList.push_back("FirstFinishBattle");
    }
    // Double income ran out `agoSeconds` ago (negative: it still runs that long).
    void DoubleBenefitEnded(double agoSeconds) {
        constexpr double kLength = 100000;  // longer than the settings' length, so it counts
        root->PlayerData->cacheBenefitTime = kLength;
        root->PlayerData->lastDoubleBenefitTime =
            PlayerData::Stamp(gametest::kNow.AddSeconds(-agoSeconds - kLength));
    }
};

// Each page opens at its own measure; the giant page only past its level (strictly), with no badge
// while locked. A locked page ignores clicks, and its hint tells how to open it.
TEST_F(MainSideButtons, PageLocksFollowTheirMeasures) {
    config().unlockResearchCondition = 3;
    config().unlockWarCondition = 5;
    config().unlockWorldCondition = 2;
    config().unlockGiantCondition = 8;
    struct Case {
        int unlockCount, warLevel;
        bool battle;
        bool research, war, world, military, giant;  // locked
    };
    for (const Case& c :
         {Case{1, 1, false, true, true, true, true, true}, Case{3, 2, false, false, true, false, true, true},
          Case{5, 8, true, false, false, false, false, true},
          Case{5, 9, true, false, false, false, false, false}}) {
        Progress(c.unlockCount, c.warLevel, c.battle);
        main->RefreshButtonState();
        const std::string when = std::to_string(c.unlockCount) + "/" + std::to_string(c.warLevel);
        EXPECT_EQ(Locked(main->Bar_Research.get()), c.research) << when;
        EXPECT_EQ(Locked(main->Bar_War.get()), c.war) << when;
        EXPECT_EQ(Locked(main->Bar_World.get()), c.world) << when;
        EXPECT_EQ(Locked(main->Bar_Military.get()), c.military) << when;
        EXPECT_EQ(Locked(main->giant_btn.get()), c.giant) << when;
        EXPECT_EQ(main->giant_btn->enabled(), !c.giant) << when;
    }

    Progress(5, 8, true);
    root->PlayerData->epoch = 3;
    main->RefreshButtonState();
    main->RefreshRedPoint();
    EXPECT_FALSE(main->GetRedPoint(main->giant_btn->transform())->activeSelf())
        << "no badge at the giant's level";

    // Refreshed twice, the hint still answers a click with one toast.
    main->RefreshButtonState();
    const size_t before = Utils::popupsList.size();
    main->giant_btn->transform()->Find("Unlock_img")->GetComponent<engine::Button>()->onClick().Invoke();
    ASSERT_EQ(Utils::popupsList.size(), before + 1);
    // Worded at the click, with the level the lock was refreshed with.
    engine::GameObject* popup = Utils::popupsList.back().get();
    ASSERT_NE(popup, nullptr);
    auto* text = popup->GetComponentInChildren<engine::Text>(true);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "通关第8关后解锁") << "the level past which the giant page opens";
}

// The progress rules of the side buttons, and under unlockAll the template's state for all of them
// but the wheel and the meal.
TEST_F(MainSideButtons, SideButtonsFollowProgressAndUnlockAllKeepsTheTemplate) {
    config().unlockSigninCondition = 3;
    config().unlockDMCondition = 6;
    config().unlockDoubleBenefitCondition = 4;
    Progress(6, 3, true);
    root->PlayerData->epoch = 2;
    root->SigninData->totalSigninCount = 6;
    main->RefreshButtonState();
    EXPECT_TRUE(main->signin_btn->gameObject()->activeSelf());
    EXPECT_TRUE(main->dailyMission_btn->gameObject()->activeSelf());
    EXPECT_TRUE(main->btnDoubleBenefit->gameObject()->activeSelf());
    EXPECT_TRUE(main->totalRankList_btn->gameObject()->activeSelf());
    root->SigninData->totalSigninCount = 7;
    main->RefreshButtonState();
    EXPECT_FALSE(main->signin_btn->gameObject()->activeSelf()) << "gone after the seventh sign-in";

    Progress(1, 1, false);
    root->PlayerData->epoch = 1;
    config().unlockAll = true;
    main->signin_btn->gameObject()->SetActive(true);
    main->dailyMission_btn->gameObject()->SetActive(false);
    main->turntable_btn->gameObject()->SetActive(true);
    main->RefreshButtonState();
    EXPECT_TRUE(main->signin_btn->gameObject()->activeSelf());
    EXPECT_FALSE(main->dailyMission_btn->gameObject()->activeSelf());
    EXPECT_FALSE(Locked(main->Bar_Research.get()));
    EXPECT_FALSE(main->turntable_btn->gameObject()->activeSelf()) << "the wheel still needs its draws";
    config().unlockAll = false;
}

// The second-claim button shown by the offline screen is gone by the next slow part.
TEST_F(MainSideButtons, TheDoubleOfflineButtonIsGoneWithinTwoFrames) {
    main->ShowDoubleOfflineRewardButton();
    main->btnDoubleOfflineReward->gameObject()->SetActive(true);
    Frames(2);
    EXPECT_FALSE(main->btnDoubleOfflineReward->gameObject()->activeSelf());
}

// While double income runs there is no badge and no attention cycle; once it ends the badge shows
// within a second and the effect within two frames, on for 3.75 s and off for 3 s.
TEST_F(MainSideButtons, DoubleBenefitBadgeAndAttentionCycle) {
    config().unlockDoubleBenefitCondition = 1;
    Progress(4, 2, false);
    DoubleBenefitEnded(-30);
    Frames(40, 0.25);  // a cycle the opening started runs out
    EXPECT_FALSE(main->GetRedPoint(main->btnDoubleBenefit->transform())->activeSelf());
    EXPECT_FALSE(main->doubleBenefitEffect->activeSelf());
    EXPECT_FALSE(main->doubleBenefitShake);

    DoubleBenefitEnded(1);
    Frames(2, 0.1);
    EXPECT_TRUE(main->doubleBenefitEffect->activeSelf()) << "within two frames";
    Frames(5, 0.25);
    EXPECT_TRUE(main->GetRedPoint(main->btnDoubleBenefit->transform())->activeSelf()) << "within a second";
    Frames(12, 0.25);  // past the 3.75 s on
    EXPECT_FALSE(main->doubleBenefitEffect->activeSelf());
    Frames(12, 0.25);  // past the 3 s off: the next cycle
    EXPECT_TRUE(main->doubleBenefitEffect->activeSelf());
}

// The gift button counts down the nearest pack; an expired countdown pack ends the scan in the
// table's order, so the packs before it with time left do not show the button either.
TEST_F(MainSideButtons, TheGiftButtonCountsDownTheNearestPackUntilAnExpiredCountdownPack) {
    for (ProductConfig& row : tables->ShoppingConfig->ProductConfigs)
        if (row.iOSId == "tindels.gift.research") row.UnlockType = static_cast<ShopUnlockType>(3);
    auto bags = [](float research, float countdown) {
        GiftBag a;
        a.bagId = "tindels.gift.research";
        a.bagName = "科研礼包";
        a.expireTime = research;
        GiftBag b;
        b.bagId = "tindels.gift.countdown";
        b.bagName = "限时特惠礼包";
        b.expireTime = countdown;
        return std::vector<GiftBag>{a, b};
    };
    Purchaser::SetGiftBagsForTests(bags(120, 45));
    main->RefreshGiftButton();
    EXPECT_FLOAT_EQ(main->giftResetTime, 45);
    Frames(40, 0.25);
    EXPECT_TRUE(main->btnGift->gameObject()->activeSelf());
    EXPECT_NEAR(main->giftResetTime, 35, 0.01);
    EXPECT_EQ(main->tvGiftDisplayTime->text(), TimeUtils::GetTimeStr(main->giftResetTime));
    Frames(160, 0.25);
    EXPECT_FALSE(main->btnGift->gameObject()->activeSelf()) << "counted down to zero";

    Purchaser::SetGiftBagsForTests(bags(45, 0));
    main->RefreshGiftButton();
    Frames(2);
    EXPECT_EQ(main->giftResetTime, 0);
    EXPECT_FALSE(main->btnGift->gameObject()->activeSelf());

    Purchaser::SetGiftBagsForTests({});
    main->RefreshGiftButton();
    EXPECT_EQ(main->giftResetTime, 0) << "no list, no button";
}

// A completed order refreshes the gift button on its own: the pack list the order left shows at
// once, with no refresh called by anyone but the order's grant.
TEST_F(MainSideButtons, ACompletedOrderRefreshesTheGiftButton) {
    for (ProductConfig& row : tables->ShoppingConfig->ProductConfigs)
        if (row.iOSId == "tindels.gift.research") row.UnlockType = static_cast<ShopUnlockType>(3);
    GiftBag bag;
    bag.bagId = "tindels.gift.research";
    bag.bagName = "科研礼包";
    bag.expireTime = 45;
    Purchaser::SetGiftBagsForTests({bag});
    Frames(2);
    ASSERT_EQ(main->giftResetTime, 0) << "nothing refreshed the button yet";
    EXPECT_FALSE(main->btnGift->gameObject()->activeSelf());

    OrderReward order;
    order.bagId = "tindels.gift.logistics";
    order.bagName = "后勤礼包";
    order.quantity = 1;
    order.bagInfo = {{"", "frozen", 5}};
    const int iron = root->PlayerData->budget;
    Purchaser::OnRewardGet({order});
    Frames(2);
    EXPECT_EQ(root->PlayerData->budget, iron + 5) << "the order's grant";
    EXPECT_FLOAT_EQ(main->giftResetTime, 45 - 2.0f / 60) << "the button follows the list";
    EXPECT_TRUE(main->btnGift->gameObject()->activeSelf());
    UIMgr::Instance()->DisposeUI("UI_ShoppingReward");
}

// The decoration set in force shows its objects only; the equinox set sends the swallow across
// from the right, again and again, and switching the decoration follows at once.
TEST_F(MainSideButtons, TheSeasonalSetShowsItsDecorationsAndTheSwallowFlies) {
    engine::GameObject::Create("TTImpl")->AddComponent<::TTImpl>();
    root->PlayerData->decorateList = {1, 2};
    root->PlayerData->SwitchDecorate(2);
    EXPECT_TRUE(main->春分Object[0]->activeSelf());
    EXPECT_FALSE(main->SpringObject[0]->activeSelf());
    EXPECT_FALSE(main->HalloObjects[0]->activeSelf());
    EXPECT_FALSE(main->ChristmasObjects[0]->activeSelf());
    const float startX = main->swallow->anchoredPosition3D().x;
    EXPECT_FLOAT_EQ(startX, 425);
    const float startY = main->swallow->anchoredPosition3D().y;
    EXPECT_GE(startY, -265);
    EXPECT_LT(startY, -15);
    // At most 1.5 s of delay and 3 s of flight: within 10 s it reached the left and started again.
    float least = startX;
    int starts = 0;
    float last = startX;
    for (int i = 0; i < 600; ++i) {
        Frames(1, 1.0 / 60);
        const float x = main->swallow->transform()->localPosition().x;
        least = std::min(least, x);
        if (x > last + 100) ++starts;
        last = x;
    }
    EXPECT_LT(least, -800);
    EXPECT_GE(starts, 1);

    root->PlayerData->SwitchDecorate(1);
    EXPECT_TRUE(main->SpringObject[0]->activeSelf());
    EXPECT_FALSE(main->春分Object[0]->activeSelf());
    ::TTImpl::ResetForTests();
}

// The state dump names the side buttons on screen.
TEST_F(MainSideButtons, TheStateDumpListsTheShownSideButtons) {
    ::UI_Main::RegisterStateDump();
    config().unlockSigninCondition = 1;
    Progress(6, 3, true);
    main->RefreshButtonState();
    const nlohmann::json shown = nlohmann::json::parse(engine::StateDump::Collect())["mainButtons"];
    ASSERT_TRUE(shown.is_array());
    EXPECT_NE(std::find(shown.begin(), shown.end(), "signin_btn"), shown.end()) << shown.dump();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "btnDiamondAdd"), shown.end()) << shown.dump();
    EXPECT_EQ(std::find(shown.begin(), shown.end(), "btnADTicket"), shown.end()) << shown.dump();
    Shot("UI_Main_buttons");
}

// The side buttons a player has by the daily missions and the sign-in lie apart on the screen, and
// each one's label is drawn whole within it.
TEST_F(MainSideButtons, TheShownSideButtonsLieApartAndHoldTheirLabels) {
    config().unlockSigninCondition = 1;
    Progress(config().unlockDMCondition + 1, 3, true);
    main->RefreshButtonState();
    Frames(1);
    ASSERT_TRUE(main->dailyMission_btn->gameObject()->activeInHierarchy());
    ASSERT_TRUE(main->signin_btn->gameObject()->activeInHierarchy());
    std::vector<engine::GameObject*> shown;
    for (engine::GameObject* side : {main->LeftContainer.get(), main->RightContainer.get()})
        for (int i = 0; i < side->transform()->childCount(); ++i)
            if (engine::GameObject* b = side->transform()->GetChild(i)->gameObject(); b->activeInHierarchy())
                shown.push_back(b);
    for (size_t i = 0; i < shown.size(); ++i) {
        const engine::Rect button = testsupport::DrawnRect(shown[i]);
        for (size_t j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(testsupport::Overlap(button, testsupport::DrawnRect(shown[j])))
                << shown[i]->name() << " overlaps " << shown[j]->name();
        for (engine::Text* label : shown[i]->GetComponentsInChildren<engine::Text>()) {
            const std::string& name = label->gameObject()->name();
            if (name != "Label" && name != "Text") {
                // A timer counts down a known time, never a negative one.
                EXPECT_FALSE(label->gameObject()->activeInHierarchy() && label->text().starts_with("-"))
                    << name << " reads " << label->text();
                continue;
            }
            if (label->text().empty()) continue;
            const engine::TextLayout& layout = label->layout();
            const engine::Rect box = testsupport::DrawnRect(label->gameObject());
            const float scale =
                box.width / label->gameObject()->transformAs<engine::RectTransform>()->rect().width;
            const engine::Rect drawn{box.x + layout.bounds.x * scale,
                                     box.y + box.height - (layout.bounds.y + layout.bounds.height) * scale,
                                     layout.bounds.width * scale, layout.bounds.height * scale};
            EXPECT_TRUE(testsupport::Within(drawn, button))
                << label->text() << " runs out of " << shown[i]->name();
        }
    }
    // The top bar's add buttons are pictures, not boxes.
    for (engine::Button* add : {main->btnPowerAdd.get(), main->btnDiamondAdd.get()}) {
        if (!add->gameObject()->activeInHierarchy()) continue;
        const engine::Image* picture = add->GetComponent<engine::Image>();
        EXPECT_TRUE(picture->sprite() && picture->sprite()->hasPicture()) << add->gameObject()->name();
    }
    Shot("UI_Main_side_buttons");
}

// The epoch badge and its effect show together while an epoch reward is due, and go together.
TEST_F(MainSideButtons, TheEpochBadgeRunsItsEffectWhileARewardIsDue) {
    auto table = std::make_shared<::MainMissionConfig>();
    MainMissionReward step;
    step.step = 1001;
    table->mainMissions = {{1, {{MainMissionType::UnlockMiricle, 1, {"1001"}, {step}}}}};
    ::MainMissionConfig::SetForTests(table);
    root->MainMissionData = std::make_shared<::MainMissionData>();
    root->PlayerData->epoch = 1;
    root->PlayerData->unlockEquipDic = {1001};
    engine::Transform* badge = main->curEpoch_btn->transform()->Find("RedPoint_img");
    ASSERT_NE(badge, nullptr);
    engine::Transform* effect = badge->Find("Effect");
    ASSERT_NE(effect, nullptr);
    main->RefreshRedPoint();
    EXPECT_TRUE(badge->gameObject()->activeSelf());
    EXPECT_TRUE(effect->gameObject()->activeSelf());
    root->PlayerData->unlockEquipDic.clear();
    main->RefreshRedPoint();
    EXPECT_FALSE(badge->gameObject()->activeSelf());
    EXPECT_FALSE(effect->gameObject()->activeSelf());
}

}  // namespace ui_main_buttons_test
