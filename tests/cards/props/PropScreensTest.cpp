// The prop choice with its picks and confirm, the prop bag's order and the prop detail's count.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cards/ChoicePropItem.h"
#include "cards/GiantPropData.h"
#include "cards/GiantPropManager.h"
#include "cards/UI_ChoiceProp.h"
#include "cards/UI_ChoiceProp_Confirm.h"
#include "cards/UI_GiantPropPackage.h"
#include "cards/UI_PropDetail.h"
#include "cards/UI_PropListReward.h"
#include "data/ConfigManager.h"
#include "data/PlayerData.h"
#include "data/player/GameTest.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiRoot.h"
#include "support/Screenshot.h"
#include "ui/UIMgr.h"

namespace prop_screens_test {

// Every test gets its own 750 by 1334 screen, freshly loaded tables and empty prop data. The prop
// manager is reset both before and after a test, so picks and costs left by one test can't reach
// the next.
class PropScreens : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::Screen::SetResolution(750, 1334);
        ui = engine::UiRoot::Create();
        tables = engine::GameObject::Create("ConfigManager")->AddComponent<::ConfigManager>();
        tables->LoadData();
        ::GiantPropManager::ResetForTests();
        MakeRoot();
        root->GiantPropData = std::make_shared<::GiantPropData>();
    }
    void TearDown() override {
        ::GiantPropManager::ResetForTests();
        GameTest::TearDown();
    }
    ::UI_ChoiceProp* OpenChoice(int kind) {
        // The callback sets the kind on the screen the open delivers; the null check covers an
        // open that delivers none.
        UIMgr::TryAsyncOpen<::UI_ChoiceProp>("", [kind](::UI_ChoiceProp* s) {
            if (s) s->SetChoiceType(kind);
        });
        // The open is asynchronous, so frames have to run before the lookup. The result may still
        // be null, which is why the caller asserts it before use.
        Frames(8);
        return UIMgr::Instance()->FindUI<::UI_ChoiceProp>();
    }
    ::GiantPropManager& props() { return *::GiantPropManager::Instance(); }

    ::ConfigManager* tables = nullptr;
    engine::UiRoot ui;
};

class UI_ChoiceProp : public PropScreens {};
class UI_GiantPropPackage : public PropScreens {};
class UI_PropDetail : public PropScreens {};

TEST_F(UI_ChoiceProp, PicksSpreadOverTheTicketsAndATakenBackPickStaysAtZero) {
    // The tickets are set before the screen opens because its first text is expected to show them.
    record().highPropChoiceTicket = 3;
    ::UI_ChoiceProp* screen = OpenChoice(2);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->propItemList.size(), 4u) << "the grade-2 props 2, 6, 7 and 8";
    EXPECT_EQ(screen->ticketCount->text(), "3");
    EXPECT_FALSE(screen->okBtn->interactable());
    ChoicePropItem& first = *screen->propItemList[0];
    // One pick costs one ticket, so 3 tickets count down to 2, 1 and 0.
    for (const char* left : {"2", "1", "0"}) {
        first.ChangePropCount(+1);
        EXPECT_EQ(screen->ticketCount->text(), left);
    }
    first.ChangePropCount(+1);
    EXPECT_EQ(props().choiceCost, 3) << "a fourth pick is refused";
    EXPECT_FALSE(first.addBtn->interactable());
    EXPECT_TRUE(first.whiteBg->activeSelf());
    EXPECT_EQ(first.propCount->color(), ChoicePropItem::kPickedColor);
    testsupport::Shot(*runtime, "UI_ChoiceProp");

    // Three picks are taken back by four calls: the count goes 3, 2, 1, 0 and the last call must
    // not push it to -1. The key stays in the dictionary, so finding a prop there does not mean it
    // is picked.
    first.ChangePropCount(-1);
    first.ChangePropCount(-1);
    first.ChangePropCount(-1);
    first.ChangePropCount(-1);
    EXPECT_EQ(props().choiceCost, 0);
    EXPECT_EQ(props().choicePropDict.at(first.curPropId), 0) << "the entry stays at 0";
    // Four items ask for one each with three tickets, so the last request is refused and the cost
    // stops at 3.
    for (auto& item : screen->propItemList) item->ChangePropCount(+1);
    EXPECT_EQ(props().choiceCost, 3) << "one each on three";
    EXPECT_TRUE(screen->okBtn->interactable());

    // The confirm lists the picks above 0 and names the tickets it spends.
    first.ChangePropCount(-1);
    // One of the three picks has just been taken back, so 3 - 1 = 2 tickets are named and two
    // props are listed.
    screen->okBtn->onClick().Invoke();
    Seconds(0.4);
    Frames(6);
    ::UI_ChoiceProp_Confirm* confirm = UIMgr::Instance()->FindUI<::UI_ChoiceProp_Confirm>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->ticketCountText->text(), "x2,兑换以上道具");
    // Only active children count as lines; an inactive one under the root would otherwise raise
    // the total.
    int lines = 0;
    for (int i = 0; i < confirm->itemRoot->childCount(); ++i)
        lines += confirm->itemRoot->GetChild(i)->gameObject()->activeSelf();
    EXPECT_EQ(lines, 2) << "the taken-back prop is left out";
    testsupport::Shot(*runtime, "UI_ChoiceProp_Confirm");
}

TEST_F(UI_GiantPropPackage, EveryEntryIsListedHighGradeFirstWithSpentOnesAtZero) {
    props().AddProp("1", 2, false);
    props().AddProp("6", 1, false);
    props().AddProp("2", 1, false);
    // Adding one and spending one leaves 1 - 1 = 0, and the entry has to survive that.
    ASSERT_TRUE(props().CostProp("2", 1));
    // Props 2 and 6 share grade 2 and come before prop 1, although prop 1 has the highest count
    // and was added first. Within the grade, 2 at zero still precedes 6, so the count doesn't
    // decide the order.
    const std::vector<std::pair<std::string, int>> want = {{"2", 0}, {"6", 1}, {"1", 2}};
    EXPECT_EQ(::UI_GiantPropPackage::SortedEntries(), want);
    UIMgr::TryAsyncOpen<::UI_GiantPropPackage>();
    Frames(6);
    ASSERT_NE(UIMgr::Instance()->FindUI<::UI_GiantPropPackage>(), nullptr);
    testsupport::Shot(*runtime, "UI_GiantPropPackage");
}

// Nothing adds prop 3 here, so the dialog has to cope with a prop that has no entry.
TEST_F(UI_PropDetail, APropNeverHeldShowsARedZeroAndCloseWaitsForTheScaleIn) {
    ::UI_PropDetail::ShowPropDialog("3");
    Frames(2);
    ::UI_PropDetail* detail = UIMgr::Instance()->FindUI<::UI_PropDetail>();
    ASSERT_NE(detail, nullptr);
    EXPECT_NE(detail->propDesc->text().find("<color=red>0</color>"), std::string::npos)
        << detail->propDesc->text();
    EXPECT_TRUE(detail->isTweening);
    // This click lands during the scale-in and must be dropped, not queued: the dialog is still
    // open after the tween ends, and the same button closes it only on a second click.
    detail->okBtn->onClick().Invoke();
    Seconds(0.1);
    EXPECT_NE(UIMgr::Instance()->FindUI<::UI_PropDetail>(), nullptr) << "ignored while it scales in";
    Seconds(1);
    EXPECT_FALSE(detail->isTweening);
    testsupport::Shot(*runtime, "UI_PropDetail");
    // The pointer must not be used after this click, since the dialog is gone once the closing
    // time has passed.
    detail->okBtn->onClick().Invoke();
    Seconds(0.6);
    EXPECT_EQ(UIMgr::Instance()->FindUI<::UI_PropDetail>(), nullptr);
}

}  // namespace prop_screens_test
