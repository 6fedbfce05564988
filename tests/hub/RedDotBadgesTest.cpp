// The badges of the main screen and of the screens its buttons open: a flag set shows its badge
// on its button at the red-dot system's next check, and a flag cleared hides it again.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/ui/PrefabLoader.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "hub/UI_Main.h"
#include "shop/FirstChargeManager.h"
#include "shop/UI_FirstCharge.h"
#include "support/MainScreenTest.h"
#include "ui/RedDot/GameModel.h"
#include "ui/RedDot/Item_RedDot.h"
#include "ui/RedDot/RedDotManager.h"
#include "ui/RedDot/RedDotModel.h"
#include "ui/UIMgr.h"
#include "warmap/WarData.h"

namespace reddotbadgestest {
namespace {

using RedDotSystem::GameModel;
using RedDotSystem::Item_RedDot;

constexpr int kCheckFrames = 300;  // the red-dot system's check interval

class RedDotBadges : public uitest::MainScreenTest {
protected:
    void SetUp() override {
        ResetRedDots();
        SetUpRoot();
        root->WarData = std::make_shared<::WarData>();
        root->WarData->curWarLevel = 2;  // far enough for the first-charge button
        OpenMain();
        if (HasFatalFailure()) return;
        FirstChargeManager::Instance()->enabled(true);
        main->OnFirstChargeNotifyDataChange();
        Frames(2);
    }
    void TearDown() override {
        MainScreenTest::TearDown();
        ResetRedDots();
    }
    static void ResetRedDots() {
        RedDotSystem::RedDotModel::ResetForTests();
        RedDotSystem::RedDotManager::ResetForTests();
        GameModel::ResetForTests();
    }
    // The badge drawn on `button`: its component, named for the red-dot name it shows.
    static Item_RedDot* BadgeOn(engine::Transform* button, const std::string& name) {
        engine::Transform* badge = button ? button->Find("RedDot") : nullptr;
        if (!badge) return nullptr;
        Item_RedDot* dot = badge->gameObject()->GetComponent<Item_RedDot>();
        EXPECT_TRUE(dot && dot->_redDotName == name) << name;
        return dot;
    }
    // The dot is drawn, and within the button's top-right quarter.
    bool Drawn(Item_RedDot* badge, engine::Transform* button) {
        if (!badge || !badge->_imageRedDot || !badge->_imageRedDot->gameObject()->activeInHierarchy())
            return false;
        engine::Vector2 dot[4], host[4];
        engine::RectTransformUtility::ScreenCorners(
            badge->_imageRedDot->gameObject()->transformAs<engine::RectTransform>(), root_.camera, dot);
        engine::RectTransformUtility::ScreenCorners(
            button->gameObject()->transformAs<engine::RectTransform>(), root_.camera, host);
        const engine::Vector2 centre = (dot[0] + dot[2]) * 0.5f, mid = (host[0] + host[2]) * 0.5f;
        EXPECT_GE(centre.x, mid.x);
        EXPECT_LE(centre.x, host[2].x);
        EXPECT_GE(centre.y, mid.y);
        EXPECT_LE(centre.y, host[2].y);
        return true;
    }
    engine::UiRoot& root_ = uitest::UiTest::root;
};

}  // namespace

TEST_F(RedDotBadges, AFirstChargeDayShowsOnTheMainButtonAndOnItsDayTab) {
    engine::Transform* button = main->_btnFirstCharge->transform();
    ASSERT_TRUE(button->gameObject()->activeInHierarchy());
    Item_RedDot* onMain = BadgeOn(button, "MAIN_UI_FIRSTCHARGE");
    ASSERT_NE(onMain, nullptr);
    EXPECT_FALSE(Drawn(onMain, button)) << "no claimable day yet";

    GameModel::Singleton().SetFirstchargeDay1RewardFunc(true);
    Frames(kCheckFrames);
    EXPECT_TRUE(Drawn(onMain, button)) << "within one check";
    EXPECT_FALSE(onMain->_textRedDot->gameObject()->activeSelf()) << "a plain dot, no label";
    Shot("UI_Main_FirstChargeBadge");

    auto* screen = UIMgr::Instance()->OpenUI<UI_FirstCharge>();
    ASSERT_NE(screen, nullptr);
    Frames(2);
    engine::Transform* tabs = screen->transform()->Find("Root/TgGroup");
    ASSERT_NE(tabs, nullptr);
    for (int day = 1; day <= 3; ++day) {
        SCOPED_TRACE(day);
        engine::Transform* tab = tabs->GetChild(day - 1);
        Item_RedDot* badge = BadgeOn(tab, "MAIN_UI_FIRSTCHARGE|DAY_" + std::to_string(day) + "_TAG");
        ASSERT_NE(badge, nullptr);
        EXPECT_EQ(Drawn(badge, tab), day == 1);
    }
    Shot("UI_FirstCharge_DayBadge");
    Item_RedDot* dayOne = BadgeOn(tabs->GetChild(0), "MAIN_UI_FIRSTCHARGE|DAY_1_TAG");

    GameModel::Singleton().SetFirstchargeDay1RewardFunc(false);
    Frames(kCheckFrames);
    EXPECT_FALSE(Drawn(dayOne, tabs->GetChild(0))) << "cleared";
    EXPECT_FALSE(Drawn(onMain, button)) << "cleared";
}

// The welfare-centre button (shown only where a host build shows it) and the new-feature button
// carry their badges too; "新" labels the new-feature one.
TEST_F(RedDotBadges, TheWelfareAndNewFeatureButtonsCarryTheirBadges) {
    engine::Transform* ability = main->openAbility->transform();
    engine::Transform* welfare = ability->Find("BtnWelfareCenter");
    engine::Transform* newFeature = ability->Find("BtnMiniGame");
    ASSERT_TRUE(welfare && newFeature);
    Item_RedDot* welfareBadge = BadgeOn(welfare, "MAIN_UI_WELFARECENTER");
    Item_RedDot* newBadge = BadgeOn(newFeature, "MAIN_UI_NEW_FUNC1");
    ASSERT_TRUE(welfareBadge && newBadge);
    ASSERT_TRUE(welfareBadge->_imageRedDot && newBadge->_imageRedDot && newBadge->_textRedDot);
    welfare->gameObject()->SetActive(true);  // as a host build shows it
    newFeature->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_FALSE(Drawn(welfareBadge, welfare));
    EXPECT_FALSE(Drawn(newBadge, newFeature));

    GameModel::Singleton().SetSidebarRewardFunc(true);
    GameModel::Singleton().SetNewFunc1(true);
    Frames(kCheckFrames);
    EXPECT_TRUE(Drawn(welfareBadge, welfare));
    EXPECT_TRUE(Drawn(newBadge, newFeature));
    EXPECT_TRUE(newBadge->_textRedDot->gameObject()->activeInHierarchy());
    EXPECT_EQ(newBadge->_textRedDot->text(), "新");
    Shot("UI_Main_WelfareBadges");

    // The welfare centre's tabs carry the badges of their own flags (the screen shows only with
    // the host's extra record, so the template is read here).
    engine::GameObject* centre = engine::PrefabLoader::Instantiate("Prefabs/UI/UI_WelfareCenter", canvas());
    ASSERT_NE(centre, nullptr);
    engine::Transform* tabs = centre->transform()->Find("Bg/Panel/Tabs");
    ASSERT_NE(tabs, nullptr);
    for (auto [tab, name] : {std::pair{"TabSidebar", "MAIN_UI_WELFARECENTER|SIDEBAR_TAG"},
                             std::pair{"TabShortcut", "MAIN_UI_WELFARECENTER|SHORTCUT_TAG"}}) {
        Item_RedDot* badge = BadgeOn(tabs->Find(tab), name);
        ASSERT_NE(badge, nullptr) << tab;
        EXPECT_TRUE(badge->_imageRedDot && badge->_textRedDot) << tab;
    }
    engine::Object::Destroy(centre);
    Frames(1);

    GameModel::Singleton().SetSidebarRewardFunc(false);
    GameModel::Singleton().SetNewFunc1(false);
    Frames(kCheckFrames);
    EXPECT_FALSE(Drawn(welfareBadge, welfare));
    EXPECT_FALSE(Drawn(newBadge, newFeature));
    EXPECT_FALSE(newBadge->_textRedDot->gameObject()->activeSelf());
}

}  // namespace reddotbadgestest
