// The main screen's page bar: every page it opens draws the bar above itself, Escape on a page goes
// back to the development page, and a page closed by other means never takes the bar with it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "boot/AssetsLoadConfig.h"
#include "cards/UI_Card.h"
#include "cards/UI_Giant.h"
#include "core/EventManager.h"
#include "data/ConfigManager.h"
#include "data/player/GameTest.h"
#include "economy/GameManager.h"
#include "economy/MainMissionData.h"
#include "economy/RewardConfig.h"
#include "economy/UI_Intensify.h"
#include "economy/UI_Object.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/render/ScreenTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Sprite.h"
#include "hub/EmailManager.h"
#include "hub/UI_Main.h"
#include "military/MilitaryData.h"
#include "military/MilitaryManager.h"
#include "military/UI_Military.h"
#include "net/GlobalMgr.h"
#include "net/UserInfoBody.h"
#include "platform/FeedSubscribeBtn.h"
#include "platform/OpenAbility.h"
#include "platform/RecordBtn.h"
#include "platform/ShortcutBtn.h"
#include "platform/SidebarBtn.h"
#include "shop/PiggyManager.h"
#include "support/MainScreenTest.h"
#include "tutorial/SoftGuideManager.h"
#include "ui/UIMgr.h"
#include "ui/UI_RewardShow.h"
#include "warmap/UI_War.h"
#include "warmap/UI_World.h"

namespace ui_main_test {

using MainScreen = ::UI_Main;

class UI_Main : public uitest::MainScreenTest {
protected:
    void SetUp() override {
        SetUpRoot();
        OpenMain();
        if (HasFatalFailure()) return;
        // The world opened, as the game root marks it once the first level is passed.
        main->Bar_World->transform()->Find("Unlock_img")->gameObject()->SetActive(false);
        // The development page, as the game root opens it inside the main screen.
        UIMgr::Instance()->TryAsyncOpenUI<UI_Object>("", false);
        Frames(2);
    }
    void TearDown() override {
        ::AssetsLoadConfig::ResetForTests();
        MainScreenTest::TearDown();
    }
    void Escape() {
        engine::Input::QueueKey(engine::KeyCode::Escape, true);
        Frames(1);
        engine::Input::QueueKey(engine::KeyCode::Escape, false);
        Frames(2);
    }
    // The bar is drawn and its buttons answer clicks: active in the hierarchy and the front-most
    // hit at each button's centre.
    void ExpectBarUsable(const std::string& when) {
        ASSERT_TRUE(main->bottomBar) << when;
        EXPECT_TRUE(main->bottomBar->activeInHierarchy()) << when;
        for (engine::Button* button :
             {main->Bar_Develop.get(), main->Bar_Military.get(), main->Bar_War.get()}) {
            engine::PointerEventData data(engine::EventSystem::current());
            data.position = Center(button->gameObject());
            std::vector<engine::RaycastResult> hits;
            engine::EventSystem::current()->RaycastAll(data, hits);
            ASSERT_FALSE(hits.empty()) << when;
            engine::Transform* hit = hits.front().gameObject->transform();
            bool onButton = false;
            for (engine::Transform* t = hit; t && !onButton; t = t->parent())
                onButton = t == button->transform();
            EXPECT_TRUE(onButton) << when << ": " << button->gameObject()->name() << " is covered by "
                                  << hit->gameObject()->name();
        }
    }
    // No server answers here: the world page's wait mask comes down as its answer would take it.
    void EndWaits() {
        UIMgr::Instance()->CloseUI("UI_RewardPanel");
        Frames(1);
    }
    std::string OpenPage() const {
        for (const char* name : {"UI_Object", "UI_Military", "UI_War", "UI_World"}) {
            auto it = UIMgr::Instance()->UICaches.find(name);
            if (it != UIMgr::Instance()->UICaches.end() && it->second &&
                it->second->gameObject()->activeInHierarchy())
                return name;
        }
        return "";
    }
};

TEST_F(UI_Main, EscapeOnEveryPageOfTheBarKeepsTheBarAndAPage) {
    struct Case {
        const char* page;
        engine::Ref<engine::Button> MainScreen::*button;
    };
    const std::vector<Case> cases = {{"UI_Object", &::UI_Main::Bar_Develop},
                                     {"UI_Military", &::UI_Main::Bar_Military},
                                     {"UI_War", &::UI_Main::Bar_War},
                                     {"UI_World", &::UI_Main::Bar_World}};
    for (const Case& c : cases) {
        ASSERT_TRUE(main->*c.button) << c.page;
        Click((main->*c.button)->gameObject());
        Frames(3);
        EndWaits();
        EXPECT_EQ(OpenPage(), c.page) << "the bar opens " << c.page;
        ExpectBarUsable(std::string("on ") + c.page);
        Shot(std::string("UI_Main_bar_") + c.page);
        Escape();
        ExpectBarUsable(std::string("after Escape on ") + c.page);
        EXPECT_EQ(OpenPage(), "UI_Object") << "Escape on " << c.page << " goes back to the development page";
    }
    // The pages opened one after another, each from the bar that the previous one shows.
    for (const Case& c : cases) {
        Click((main->*c.button)->gameObject());
        Frames(3);
        EXPECT_EQ(OpenPage(), c.page) << "the bar on the previous page opens " << c.page;
    }
}

TEST_F(UI_Main, APageClosedByItsOwnButtonLeavesTheBarOnTheDevelopmentPage) {
    Click(main->Bar_War->gameObject());
    Frames(3);
    ASSERT_EQ(OpenPage(), "UI_War");
    UIMgr::Instance()->CloseUI("UI_War");
    Frames(3);
    EXPECT_EQ(main->bottomBar->transform()->parent(), main->transform()) << "the bar went back home";
    EXPECT_EQ(OpenPage(), "UI_Object");
    ExpectBarUsable("after the campaign map closed");
    EXPECT_TRUE(main->Bar_War->interactable()) << "the war button is no longer the pressed one";
}

// A draw locks the bar while it plays; the giant page closed in the middle of one (as the giant
// guide leaves it) gives the bar back, so the campaign map's tab opens the map again.
TEST_F(UI_Main, TheGiantPageClosedDuringADrawGivesTheBarBack) {
    main->OnCardButtonDown();
    Frames(3);
    EndWaits();
    auto* giant = UIMgr::Instance()->FindUI<UI_Giant>();
    ASSERT_NE(giant, nullptr);
    ASSERT_NE(giant->card, nullptr);
    giant->card->ShowInDrawUI();
    ASSERT_FALSE(main->Bar_War->interactable()) << "the draw locks the bar";
    Click(giant->close_btn->gameObject());
    Frames(3);
    EXPECT_EQ(OpenPage(), "UI_Object");
    EXPECT_TRUE(main->Bar_War->interactable());
    EXPECT_TRUE(main->Bar_World->interactable());
    Click(main->Bar_War->gameObject());
    Frames(3);
    EXPECT_EQ(OpenPage(), "UI_War");
}

// A battle closes the main screen and the page, and the return opens both again without the
// page button: the bar goes back on top of the page.
TEST_F(UI_Main, APageShownAgainAfterABattleHasTheBarOnTop) {
    Click(main->Bar_War->gameObject());
    Frames(3);
    ASSERT_EQ(OpenPage(), "UI_War");
    UIMgr::Instance()->CloseUI("UI_Main");
    UIMgr::Instance()->CloseUI("UI_War");
    Frames(1);
    UIMgr::Instance()->OpenUI<::UI_Main>();
    UIMgr::Instance()->OpenUI<UI_War>();
    Frames(2);
    EXPECT_EQ(OpenPage(), "UI_War");
    ExpectBarUsable("back from the battle on the campaign map");
}

// Each page change by the page table: the page left is hidden and kept, or destroyed; the bar is
// drawn inside a full-screen page and on the main screen for the pages of its container; the new
// page's button is the pressed one.
TEST_F(UI_Main, PageTransitionsFollowThePageTable) {
    struct Page {
        const char* name;
        void (*open)(MainScreen&);
        engine::Ref<engine::Button> MainScreen::*button;
        bool kept;
        bool inContainer;
    };
    const std::vector<Page> pages = {
        {"UI_Object", [](MainScreen& m) { m.OnDevelopButtonDown(); }, &MainScreen::Bar_Develop, true, true},
        {"UI_Intensify", [](MainScreen& m) { m.OnResearchButtonDown(); }, &MainScreen::Bar_Research, true,
         true},
        {"UI_Military", [](MainScreen& m) { m.OnMilitaryButtonDown(); }, &MainScreen::Bar_Military, true,
         false},
        {"UI_World", [](MainScreen& m) { m.OnWorldButtonDown(); }, &MainScreen::Bar_World, true, false},
        {"UI_Giant", [](MainScreen& m) { m.OnCardButtonDown(); }, &MainScreen::giant_btn, false, false},
    };
    auto go = [&](const Page& p) {
        p.open(*main);
        Frames(3);
        EndWaits();
    };
    for (const Page& from : pages) {
        for (const Page& to : pages) {
            if (from.name == to.name) continue;
            go(from);
            ASSERT_EQ(main->LastOpenIdentify(), from.name);
            go(to);
            const std::string when = std::string(from.name) + " -> " + to.name;
            EXPECT_EQ(main->LastOpenIdentify(), to.name) << when;
            UIBase* left = UIMgr::Instance()->FindUI<UIBase>(from.name);
            if (from.kept) {
                ASSERT_NE(left, nullptr) << when << ": the page left is kept";
                EXPECT_FALSE(left->gameObject()->activeSelf()) << when << ": the page left is hidden";
            } else {
                EXPECT_EQ(left, nullptr) << when << ": the page left is destroyed";
            }
            UIBase* now = UIMgr::Instance()->FindUI<UIBase>(to.name);
            ASSERT_NE(now, nullptr) << when;
            EXPECT_TRUE(now->gameObject()->activeSelf()) << when;
            engine::Transform* barParent = main->bottomBar->transform()->parent();
            EXPECT_EQ(barParent, to.inContainer ? main->transform() : now->transform()) << when;
            EXPECT_EQ(main->LastPressBarbutton(), (main->*to.button).get()) << when;
            EXPECT_FALSE((main->*to.button)->interactable()) << when;
            EXPECT_TRUE((main->*from.button)->interactable()) << when;
            // A bottom tab marks the page on view; only that one.
            for (const Page& tab : pages) {
                engine::Transform* mark = (main->*tab.button)->transform()->Find("Selected");
                if (!mark) continue;  // the giant button stands outside the bar
                EXPECT_EQ(mark->gameObject()->activeSelf(), tab.name == to.name) << when << ": " << tab.name;
            }
            const bool columns = std::string(to.name) == "UI_Object";
            EXPECT_EQ(main->LeftContainer->activeSelf(), columns) << when << ": side columns";
        }
    }
    // The war page, opened in the same call, and the identical name that closes nothing.
    main->OnWarButtonDown();
    EXPECT_EQ(main->LastOpenIdentify(), "UI_War");
    EXPECT_EQ(main->LastPressBarbutton(), main->Bar_War.get());
    main->OnWarButtonDown();
    Frames(1);
    ASSERT_NE(UIMgr::Instance()->FindUI<UI_War>(), nullptr);
    EXPECT_TRUE(UIMgr::Instance()->FindUI<UI_War>()->gameObject()->activeSelf())
        << "the same page stays open";
}

// Military, World and the giant page mark their button only once the page is there: while an
// asynchronous template loads, the page before stays open and pressed. War marks first.
TEST_F(UI_Main, AnAsyncPageKeepsThePreviousPageOpenAndPressedUntilItArrives) {
    ::AssetsLoadConfig::jsonCfg = std::make_shared<JsonAssetsLoadConfig>(
        JsonAssetsLoadConfig{{"UI/UI_Military", "UI/UI_World", "UI/UI_Giant"}, {}});
    struct Case {
        void (*open)(MainScreen&);
        const char* page;
        engine::Ref<engine::Button> MainScreen::*button;
    };
    for (const Case& c :
         {Case{[](MainScreen& m) { m.OnMilitaryButtonDown(); }, "UI_Military", &MainScreen::Bar_Military},
          Case{[](MainScreen& m) { m.OnWorldButtonDown(); }, "UI_World", &MainScreen::Bar_World},
          Case{[](MainScreen& m) { m.OnCardButtonDown(); }, "UI_Giant", &MainScreen::giant_btn}}) {
        main->OnDevelopButtonDown();
        Frames(2);
        EndWaits();
        ASSERT_EQ(main->LastOpenIdentify(), "UI_Object");
        c.open(*main);
        EXPECT_EQ(main->LastPressBarbutton(), main->Bar_Develop.get()) << c.page << " is still loading";
        EXPECT_EQ(main->LastOpenIdentify(), "UI_Object") << c.page;
        EXPECT_TRUE(UIMgr::Instance()->FindUI<UI_Object>()->gameObject()->activeSelf()) << c.page;
        Frames(3);
        EndWaits();
        EXPECT_EQ(main->LastPressBarbutton(), (main->*c.button).get()) << c.page << " arrived";
        EXPECT_EQ(main->LastOpenIdentify(), c.page);
        EXPECT_FALSE(UIMgr::Instance()->FindUI<UI_Object>()->gameObject()->activeSelf()) << c.page;
    }
    ::AssetsLoadConfig::jsonCfg =
        std::make_shared<JsonAssetsLoadConfig>(JsonAssetsLoadConfig{{"UI/UI_War"}, {}});
    main->OnWarButtonDown();
    EXPECT_EQ(main->LastPressBarbutton(), main->Bar_War.get()) << "war marks its button before it asks";
    ::AssetsLoadConfig::ResetForTests();
}

TEST_F(UI_Main, TallScreensLowerTheHeaderBy20) {
    struct Case {
        float width, height, drop;
    };
    for (const Case& c : {Case{750, 1627.5f, 20}, Case{750, 1500, 0}}) {
        UIMgr::Instance()->canvasWidth = c.width;
        UIMgr::Instance()->canvasHeight = c.height;
        const float header = main->Header->anchoredPosition().y;
        const float container = main->Container->anchoredPosition().y;
        main->FitIphoneX();
        EXPECT_FLOAT_EQ(header - main->Header->anchoredPosition().y, c.drop) << c.height / c.width;
        EXPECT_FLOAT_EQ(container - main->Container->anchoredPosition().y, c.drop) << c.height / c.width;
        main->Header->anchoredPosition({main->Header->anchoredPosition().x, header});
        main->Container->anchoredPosition({main->Container->anchoredPosition().x, container});
    }
}

TEST_F(UI_Main, ChineseOnlyObjectsFollowTheLanguage) {
    engine::GameObject* onlyChinese = engine::GameObject::Create("OnlyChinese");
    main->HideWithOutChinese = {engine::Ref<engine::GameObject>(onlyChinese)};
    for (auto [language, shown] :
         {std::pair{"ZH_CN", true}, std::pair{"EN", false}, std::pair{"ZH_HK", true}}) {
        root->PlayerData->language = language;
        main->RefreshUI();
        EXPECT_EQ(onlyChinese->activeSelf(), shown) << language;
    }
}

// The slow part runs on frames 1, 3, 5 ... by frame count; the red-dot pass only once more than
// one second of real time went by (0.25 s frames: every fifth frame, four frames make exactly 1 s).
TEST_F(UI_Main, TheDriverSplitsItsWorkByFramesAndBySeconds) {
    main->cacheTime = 1;
    const int slow0 = main->SlowPartRuns();
    std::vector<int> slow;
    for (int i = 0; i < 6; ++i) {
        Frames(1);
        slow.push_back(main->SlowPartRuns() - slow0);
    }
    EXPECT_EQ(slow, (std::vector<int>{1, 1, 2, 2, 3, 3}));

    Frames(1, 2.0);  // a pass is due
    const int red0 = main->RedPointRuns();
    std::vector<int> red;
    for (int i = 0; i < 10; ++i) {
        Frames(1, 0.25);
        red.push_back(main->RedPointRuns() - red0);
    }
    EXPECT_EQ(red, (std::vector<int>{0, 0, 0, 0, 1, 1, 1, 1, 1, 2}));
}

// The header's epoch row: the current and the next epoch, their icons ("Sprites/Main/epoch/" +
// epoch - 1) and the epoch missions' progress in whole percent. The last epoch has no entry after
// it in the epoch table, so its next-epoch widgets show the current epoch.
TEST_F(UI_Main, TheEpochRowShowsTheNextEpochAndAtTheLastTheCurrentOne) {
    struct Case {
        int epoch;
        const char *cur, *next, *curIcon, *nextIcon;
    };
    for (const Case& c :
         {Case{1, "石器时代", "青铜时代", "0", "1"}, Case{9, "星际时代", "未来时代", "8", "9"},
          Case{10, "未来时代", "未来时代", "9", "9"}}) {
        root->PlayerData->epoch = c.epoch;
        main->RefreshUI();
        EXPECT_EQ(main->curEpoch_txt->text(), c.cur) << "epoch " << c.epoch;
        EXPECT_EQ(main->tvEpochName->text(), c.cur) << "epoch " << c.epoch;
        EXPECT_EQ(main->nextEpoch_txt->text(), c.next) << "epoch " << c.epoch;
        ASSERT_TRUE(main->curEpoch_img->sprite() && main->nextEpoch_img->sprite()) << "epoch " << c.epoch;
        EXPECT_EQ(main->curEpoch_img->sprite()->name(), c.curIcon) << "epoch " << c.epoch;
        EXPECT_EQ(main->nextEpoch_img->sprite()->name(), c.nextIcon) << "epoch " << c.epoch;
    }

    root->PlayerData->epoch = 1;
    root->MainMissionData = std::make_shared<MainMissionData>();
    main->RefreshTotalProgress();
    EXPECT_EQ(main->totalProgress_txt->text(), "0%");
    // Epoch 1: one of the two research rewards and the one revolution reward claimed, the
    // miracle's not: (1/2 + 1 + 0) / 3.
    root->MainMissionData->inReward = {2};
    root->MainMissionData->revReward = {1};
    main->RefreshTotalProgress();
    EXPECT_EQ(main->totalProgress_txt->text(), "50%");
    EXPECT_FLOAT_EQ(main->epochProgress->fillAmount(), 0.5f);
    root->MainMissionData->mirReward = {1001};
    root->MainMissionData->inReward = {2, 3};
    main->RefreshTotalProgress();
    EXPECT_EQ(main->totalProgress_txt->text(), "100%");
}

// The host-platform buttons come with the main screen's template, inside its ability row: one of
// each, and each is the row's own button, so no click is bound twice.
TEST_F(UI_Main, ThePlatformButtonsAreInTheTemplateOnceEach) {
    ASSERT_TRUE(main->openAbility);
    auto* row = main->openAbility->GetComponent<OpenAbility>();
    ASSERT_NE(row, nullptr);
    engine::GameObject* screen = main->gameObject();
    const auto sidebar = screen->GetComponentsInChildren<SidebarBtn>(true);
    const auto shortcut = screen->GetComponentsInChildren<ShortcutBtn>(true);
    const auto record = screen->GetComponentsInChildren<RecordBtn>(true);
    const auto feed = screen->GetComponentsInChildren<FeedSubscribeBtn>(true);
    ASSERT_EQ(sidebar.size(), 1u);
    ASSERT_EQ(shortcut.size(), 1u);
    ASSERT_EQ(record.size(), 1u);
    ASSERT_EQ(feed.size(), 1u);
    EXPECT_EQ(sidebar[0]->btnSidebar.get(), row->btnSidebar.get());
    EXPECT_EQ(shortcut[0]->btnShortcut.get(), row->btnAddShortcut.get());
    EXPECT_EQ(record[0]->btnRecord.get(), row->btnRecord.get());
    EXPECT_EQ(feed[0]->btnFeedSubscribe.get(), row->btnFeedSubscribe.get());
}

// Every side button and badged page button has its hidden "RedPoint_img"; every page button that
// can be locked has its "Unlock_img", which leaves the page open until a lock shows it.
TEST_F(UI_Main, ButtonsCarryTheirBadgeAndLockObjects) {
    for (engine::Button* button :
         {main->headicon_btn.get(), main->curEpoch_btn.get(), main->btnDoubleOfflineReward.get(),
          main->giant_btn.get(), main->btnMedicine.get(), main->btnWallet.get(), main->Bar_Develop.get(),
          main->Bar_War.get(), main->Bar_Military.get(), main->Bar_Shop.get()}) {
        ASSERT_NE(button, nullptr);
        engine::Transform* badge = button->transform()->Find("RedPoint_img");
        ASSERT_NE(badge, nullptr) << button->gameObject()->name();
        EXPECT_FALSE(badge->gameObject()->activeSelf()) << button->gameObject()->name();
    }
    for (engine::Button* button :
         {main->Bar_Research.get(), main->Bar_War.get(), main->Bar_Military.get(), main->giant_btn.get()}) {
        engine::Transform* lock = button->transform()->Find("Unlock_img");
        ASSERT_NE(lock, nullptr) << button->gameObject()->name();
        EXPECT_FALSE(lock->gameObject()->activeSelf()) << button->gameObject()->name();
    }
    EXPECT_NE(main->Bar_World->transform()->Find("Unlock_img"), nullptr);
}

// The first frame checks the soft guides and every view asks for the mail list: a main screen
// opened anew creates both managers.
TEST_F(UI_Main, TheFirstFrameAndTheViewAskTheSoftGuidesAndTheMail) {
    UIMgr::Instance()->DisposeUI("UI_Main");
    SoftGuideManager::Close();
    EmailManager::Close();
    Frames(1);
    ASSERT_EQ(SoftGuideManager::HeldInstance(), nullptr);
    const int piggyAsked = PiggyManager::Instance()->detailRequests;
    main = UIMgr::Instance()->OpenUI<::UI_Main>();
    ASSERT_NE(main, nullptr);
    EXPECT_NE(EmailManager::HeldInstance(), nullptr) << "asked on view";
    EXPECT_EQ(PiggyManager::Instance()->detailRequests, piggyAsked + 1) << "the piggy bank asked on view";
    Frames(1);
    EXPECT_NE(SoftGuideManager::HeldInstance(), nullptr) << "asked on the first frame";
    EXPECT_FALSE(EmailManager::Instance()->TipNewEmail()) << "no mail without a mail list";
}

TEST_F(UI_Main, TheHeaderFollowsDiamondsAndTheIncomeText) {
    root->PlayerData->diamond = 37;
    root->OnPowerChangeCb.Invoke("");
    EXPECT_EQ(main->diamond_txt->text(), "37");
    EXPECT_EQ(main->PowerPer->text().substr(main->PowerPer->text().size() - 4), "/秒");
    root->PlayerData->diamond = 12;
    UserInfoBody body;
    body.diamond = 40;
    GlobalMgr::Instance()->SyncUserInfoData(body);
    EXPECT_EQ(main->diamond_txt->text(), "40") << "a server sync rewrites the counter";
    Shot("UI_Main");
}

TEST_F(UI_Main, RewardFlightsLandOnTheHeaderOrCompleteAtOnce) {
    ASSERT_TRUE(UI_RewardShow::StartFlight);
    EXPECT_EQ(main->GetTargetTrans(RewardConfig(GameRewardType::Coin, 1)), main->powerNum->transform());
    EXPECT_EQ(main->GetTargetTrans(RewardConfig(GameRewardType::Diamond, 1)), main->diamond_txt->transform());
    EXPECT_EQ(main->GetTargetTrans(RewardConfig(GameRewardType::Iron, 1)), main->budget_txt->transform());
    EXPECT_EQ(main->GetTargetTrans(RewardConfig(GameRewardType::GiantPoint, 1)),
              main->giant_btn->transform());
    main->OnWarButtonDown();
    Frames(1);
    EXPECT_EQ(main->GetTargetTrans(RewardConfig(GameRewardType::Coin, 1)), main->Bar_Develop->transform())
        << "over the campaign map the coins fly to the development button";

    UI_RewardShow* show = engine::GameObject::Create("UI_RewardShow")->AddComponent<UI_RewardShow>();
    bool landed = false;
    EXPECT_TRUE(
        UI_RewardShow::StartFlight(*show, RewardConfig(GameRewardType::Coin, 1), [&] { landed = true; }));
    EXPECT_FALSE(landed) << "the coins are in the air";
    Seconds(5);
    EXPECT_TRUE(landed);

    UIMgr::Instance()->DisposeUI("UI_Main");
    Frames(1);
    EXPECT_FALSE(UI_RewardShow::StartFlight) << "without the main screen nothing flies";
    // Its events went with it.
    Fennick::EventManager::Instance()->DispatchEvent("FirstChargeNotifyDataChange");
    Fennick::EventManager::Instance()->DispatchEvent("NotifyFreeAdIsNewModeEnabled", true);
}

}  // namespace ui_main_test
