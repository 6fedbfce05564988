// The welfare centre on the host stand-in: each opening counted and reported, the two pages with
// their reward lists and labels, the tabs, and an opening before the extra record has arrived.
#include "platform/UI_WelfareCenter.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "platform/MiniGameHostFixture.h"
#include "platform/ShortcutCtrl.h"
#include "platform/SidebarCtrl.h"
#include "support/AnalyticsLines.h"
#include "ui/RedDot/GameModel.h"

namespace ui_welfare_center_test {

// The fixture takes both controllers from their singletons but enters no main scene and pulls no
// extra record, so each test picks the state its opening finds. It bears the screen's own name,
// which is why the screen is written ::UI_WelfareCenter inside this namespace.
class UI_WelfareCenter : public minigametest::MiniGameHostTest {
protected:
    void SetUp() override {
        MiniGameHostTest::SetUp();
        // A skip or fatal failure in the base set-up returns from that function only, so this one
        // has to stop itself before it touches the controllers.
        if (IsSkipped() || HasFatalFailure()) return;
        RedDotSystem::GameModel::ResetForTests();
        PrepareScreens();
        sidebar = Fennick::SidebarCtrl::Instance();
        shortcut = ShortcutCtrl::Instance();
    }
    // Both controllers at main-scene entry with their reward lists loaded.
    void EnterMain() {
        // The flags record that an answer came, whatever bool it carried; the two lists may arrive
        // in either order.
        bool sidebarLoaded = false, shortcutLoaded = false;
        sidebar->OnEnterMain([&](bool) { sidebarLoaded = true; });
        shortcut->OnEnterMain([&](bool) { shortcutLoaded = true; });
        ASSERT_TRUE(testsupport::PumpUntil([&] { return sidebarLoaded && shortcutLoaded; }));
    }
    ::UI_WelfareCenter* Open() {
        ::UI_WelfareCenter* ui = UIMgr::Instance()->OpenUI<::UI_WelfareCenter>();
        Frames(1);
        return ui;
    }
    // Looks a page up by its dynamic type, so no test relies on the order of pageList. The pointer
    // stays owned by the screen, and null means that no page has the type.
    template <class T>
    static T* Page(::UI_WelfareCenter* ui) {
        for (const auto& page : ui->pageList)
            if (auto* p = dynamic_cast<T*>(page.get())) return p;
        return nullptr;
    }
    // Adds 1 for each active child of the scroll content, so inactive cells left there do not
    // count: five children with two active give 2. activeSelf ignores the parents, so a hidden
    // page would not lower the number.
    static int Cells(RewardListView* view) {
        int n = 0;
        engine::Transform* content = view->scrollRect->content();
        for (int i = 0; i < content->childCount(); ++i) n += content->GetChild(i)->gameObject()->activeSelf();
        return n;
    }

    Fennick::SidebarCtrl* sidebar = nullptr;
    ShortcutCtrl* shortcut = nullptr;
};

// The screen is disposed between the openings, so the count has to live outside it, in PlayerData.
// The record is pulled first because an opening without it closes again, as the last test shows.
TEST_F(UI_WelfareCenter, EachOpeningIsCountedAndReported) {
    PullExtraRecord();
    for (int i = 0; i < 2; ++i) {
        ASSERT_NE(Open(), nullptr);
        UIMgr::Instance()->DisposeUI("UI_WelfareCenter");
        Frames(1);
    }
    EXPECT_EQ(root->PlayerData->oneDayOpenSidebarCount, 2);
    std::vector<std::string> reports;
    // Other events may share the log, so it is filtered by id. Comparing the whole vector then
    // checks number, order and exact text together.
    for (const auto& e : testsupport::AnalyticsLines())
        if (e.eventId == "Opensidebar") reports.push_back(e.data);
    EXPECT_EQ(reports, (std::vector<std::string>{R"({"oepnCount":1})", R"({"oepnCount":2})"}));
}

TEST_F(UI_WelfareCenter, TheSidebarPageShowsFirstWithItsAwardType) {
    PullExtraRecord();
    EnterMain();
    ::UI_WelfareCenter* ui = Open();
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->tgList.size(), 2u);
    ASSERT_EQ(ui->pageList.size(), 2u);
    SidebarPage* page = Page<SidebarPage>(ui);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->gameObject()->activeSelf());
    EXPECT_FALSE(Page<AddShortcutPage>(ui)->gameObject()->activeSelf());
    EXPECT_TRUE(ui->tgList[0]->isOn());
    EXPECT_EQ(page->teGameDesc->text(), "从侧边栏进入" + Fennick::AppCfg::AppNameCN() + "，即可领取奖励");
    EXPECT_EQ(page->_textAwardDesc->text(), "奖励预览(每日)");
    EXPECT_EQ(page->teAwardState->text(), "去侧边栏");
    EXPECT_EQ(Cells(page->rewardListView.get()), 2);
    Shot("UI_WelfareCenter_sidebar");

    // Set on the controller alone; the page shows it after Refresh.
    sidebar->awardType = "Once";
    page->Refresh();
    EXPECT_EQ(page->_textAwardDesc->text(), "奖励预览(终身)");
    EXPECT_TRUE(page->btnConfirm->interactable());
    // The taken flag is written straight into the record, so no claim is sent. With "Once" already
    // set, this flag is the one thing that changes between the enabled and the disabled button.
    NetExtraDataMgr::Instance()->GetNetExtraData()->isGetSidebarGuideAward = true;
    page->Refresh();
    EXPECT_FALSE(page->btnConfirm->interactable()) << "the once award is taken";
}

// Follows one button through its three states: the first press creates the shortcut, the second
// claims the award, and after that the claim is refused.
TEST_F(UI_WelfareCenter, TheShortcutPageFollowsTheShortcutAndItsAward) {
    PullExtraRecord();
    EnterMain();
    ::UI_WelfareCenter* ui = Open();
    AddShortcutPage* page = Page<AddShortcutPage>(ui);
    ASSERT_NE(page, nullptr);
    ui->tgList[1]->isOn(true);
    EXPECT_TRUE(page->gameObject()->activeSelf());
    EXPECT_FALSE(Page<SidebarPage>(ui)->gameObject()->activeSelf());
    // The chosen tab swaps its Background for its Checkmark, while the tab left behind gets its
    // Background back.
    EXPECT_TRUE(ui->tgList[1]->transform()->Find("Checkmark")->gameObject()->activeSelf());
    EXPECT_FALSE(ui->tgList[1]->transform()->Find("Background")->gameObject()->activeSelf());
    EXPECT_TRUE(ui->tgList[0]->transform()->Find("Background")->gameObject()->activeSelf());
    EXPECT_EQ(page->teAwardState->text(), "前往");
    EXPECT_EQ(Cells(page->rewardListView.get()), 3);
    Shot("UI_WelfareCenter_shortcut");

    page->btnConfirm->onClick().Invoke();  // creates it; the existence answer refreshes
    // Nothing is pumped between the press and this check, so the existence answer must have
    // refreshed the page within the call.
    EXPECT_EQ(page->teAwardState->text(), "领取");
    EXPECT_TRUE(RedDotSystem::GameModel::Singleton().ShortcutRewardFunc());
    page->btnConfirm->onClick().Invoke();
    ASSERT_TRUE(testsupport::PumpUntil([&] { return Hits("user/updateUserInfoCountry") == 1; }));
    EXPECT_EQ(page->teAwardState->text(), "已领取");
    EXPECT_FALSE(page->btnConfirm->interactable());
    EXPECT_FALSE(RedDotSystem::GameModel::Singleton().ShortcutRewardFunc());
    // Calling the handler directly passes by the disabled button, so the refusal has to come from
    // the handler's own check.
    page->OnConfirmButtonDown();
    EXPECT_EQ(TipManager::Shown().back().message, "已经领取过奖励!");
}

// With two pages the usable indexes are 0 and 1. The clone is a further tab under the same group,
// and choosing it must leave the sidebar page in place.
TEST_F(UI_WelfareCenter, ATabBeyondThePagesChangesNothing) {
    PullExtraRecord();
    EnterMain();
    ::UI_WelfareCenter* ui = Open();
    engine::GameObject* extra = engine::Instantiate(ui->tgList[1]->gameObject(), ui->tgGroup->transform());
    auto* tab = extra->GetComponent<engine::Toggle>();
    tab->group(nullptr);  // only its index counts here, not what the group does to the others
    tab->isOn(true);
    // Called by hand, so the result does not hang on whether the clone carries the original's
    // listener.
    ui->OnTgChangeEvent(tab);
    EXPECT_TRUE(Page<SidebarPage>(ui)->gameObject()->activeSelf());
    EXPECT_FALSE(Page<AddShortcutPage>(ui)->gameObject()->activeSelf());
}

TEST_F(UI_WelfareCenter, AnOpeningBeforeTheExtraRecordClosesAndPullsIt) {
    ASSERT_FALSE(NetExtraDataMgr::Instance()->firstPullOver());
    // Taken before the opening, so the later comparison shows that the opening itself caused
    // exactly one pull.
    const int pulls = Hits("savedata/extra/pull");
    // OpenUI still returns the screen here, but it is gone two frames later, so the pointer is
    // tested and not kept.
    ASSERT_NE(UIMgr::Instance()->OpenUI<::UI_WelfareCenter>(), nullptr);
    Frames(2);
    EXPECT_EQ(TipManager::Shown().back().message, "当前获取数据中！");
    EXPECT_FALSE(UIMgr::Instance()->ContainUI("UI_WelfareCenter"));
    ASSERT_TRUE(testsupport::PumpUntil([&] { return NetExtraDataMgr::Instance()->firstPullOver(); }));
    EXPECT_EQ(Hits("savedata/extra/pull"), pulls + 1);
    // Still refused for this entry although the record has arrived by now.
    EXPECT_FALSE(WelfareCenter::WelfareCenterManager::Instance()->CheckShowWelfareCenter("ExitFromPVE"));
}

}  // namespace ui_welfare_center_test
