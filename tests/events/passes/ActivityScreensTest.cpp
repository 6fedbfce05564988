// The activity screens over the main screen, against a devserver of their own: the start banner
// as the offline screen's close offers it, the rule popup, and the boss ranking with its pooled
// rows. Pictures of each screen when SCREENSHOT_DIR is set.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "core/BigNumber.h"
#include "core/Utils.h"
#include "data/Config.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "economy/UI_Offline.h"
#include "engine/base/NetFormat.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Screen.h"
#include "engine/ui/SpawnPool.h"
#include "engine/ui/UiRoot.h"
#include "events/passes/ActivityManager.h"
#include "events/passes/Item_ActivityRank.h"
#include "events/passes/UI_ActivityNotification.h"
#include "events/passes/UI_ActivityRank.h"
#include "events/passes/UI_ActivityTips.h"
#include "events/passes/UI_Boss.h"
#include "hub/UI_Main.h"
#include "net/NetTime.h"
#include "support/GameServerFixture.h"
#include "support/Screenshot.h"
#include "ui/UIMgr.h"
#include "warmap/WarData.h"

namespace activity_screens_test {

using nlohmann::ordered_json;

// Drives the activity screens through real UI calls on top of the main screen, with the devserver
// deciding which activities exist. SetUp signs a player in, swaps in a private copy of the config
// and opens the main screen. The tests then set activities or script an answer, press the same
// buttons a player would, and pump frames until the result shows. Banner state is static and
// outlives a single test, so it is cleared both before and after each one. The tests read screens
// back through UIMgr and daily banner counts through the player record.
class ActivityScreens : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        // A skip or failed assertion in the base SetUp only leaves that function, so it has to be
        // checked here before anything uses the server.
        if (IsSkipped() || HasFatalFailure()) return;
        ResetOwn();
        engine::Screen::SetResolution(1080, 1920);
        ui = engine::UiRoot::Create();
        const testsupport::DevServerPlayer me = SignIn("open-activity-screens");
        ASSERT_FALSE(me.token.empty());
        auto* tables = engine::GameObject::Create("ConfigManager")->AddComponent<::ConfigManager>();
        tables->LoadData();
        // The table's config is copied before it is changed, so the lowered threshold stays in
        // this copy. The tables are then pointed at the copy, and the test keeps a handle to the
        // same object.
        config = std::make_shared<::Config>(*tables->Config);
        // With the threshold at 5, war level 4 is just below it and 5 just reaches it, which are
        // the two levels the banner cases use.
        config->unlockIMActivityCondition = 5;
        tables->Config = config;
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        root->PlayerData = std::static_pointer_cast<PlayerData>(PlayerData().GetDefault());
        root->PlayerData->playerId = me.id;  // the boss calls name their caller
        root->WarData = std::make_shared<::WarData>();
        root->ReadPowerFromRecord();
        root->RebuildEconomy();
        root->ReCalculatePower();
        main = UIMgr::Instance()->OpenUI<UI_Main>();
        ASSERT_NE(main, nullptr);
    }
    void TearDown() override {
        ResetOwn();
        GameServerFixture::TearDown();
    }
    static void ResetOwn() {
        ::ActivityManager::ResetForTests();
        UI_ActivityNotification::ResetForTests();
    }
    // Gives an empty string while no token is held, rather than a bare "Game-" prefix.
    std::string DirectAuthorization() const override {
        return Http::token.empty() ? std::string() : "Game-" + Http::token;
    }

    // Activity `id` open for three days and two and a half hours from now, or out of the list.
    void Activity(const std::string& id, bool open) {
        // The opening time lies a minute in the past, so the activity counts as open at once. The
        // closed branch removes the entry explicitly because an earlier case may have added it to
        // the same server.
        if (open)
            Direct("POST", "test/activities", {{"id", id}, {"openIn", -60}, {"expireIn", 3 * 86400 + 9000}});
        else
            Direct("POST", "test/activities", {{"id", id}, {"remove", true}});
    }
    // The offline screen shown and closed, its list fetched and the banners offered.
    void CloseOffline() {
        auto* offline = UIMgr::Instance()->OpenUI<UI_Offline>();
        ASSERT_NE(offline, nullptr);
        // The count is taken just before the close, so the wait below ends on a new request and
        // not on one made earlier.
        const int asked = Hits("activity/aliveActivity_v1");
        offline->CloseSelf();
        ASSERT_TRUE(testsupport::PumpUntil([&] { return Hits("activity/aliveActivity_v1") > asked; }));
        ASSERT_TRUE(testsupport::Settle());
        Frames(60);  // the banner's open and its tweens
    }
    // Returns null for a banner that is hidden as well as for one that does not exist. Where a
    // test must prove the banner is destroyed, it asks FindUI directly.
    UI_ActivityNotification* Banner() {
        auto* banner = UIMgr::Instance()->FindUI<UI_ActivityNotification>();
        return banner && banner->gameObject()->activeInHierarchy() ? banner : nullptr;
    }
    int Count(ActivityType kind) const { return root->PlayerData->GetActivityNotificationCount(kind); }
    // Each frame advances the clock by 1/60 s, so Frames(60) is one second and Frames(40) two
    // thirds of one.
    void Frames(int n) { engine::Runtime::Current().RunFrames(n, 1.0 / 60.0); }
    void Shot(const std::string& name) { testsupport::Shot(engine::Runtime::Current(), name); }

    engine::UiRoot ui;
    std::shared_ptr<::Config> config;
    GameManager* root = nullptr;
    UI_Main* main = nullptr;
};

// The fixtures carry the names of the screens they test, so from here on the bare name means the
// fixture and the screen class has to be written with a leading ::.
class UI_ActivityNotification : public ActivityScreens {};
class UI_ActivityRank : public ActivityScreens {};
class UI_ActivityTips : public ActivityScreens {};

// Each row sets up the record, war level and server list afresh, closes the offline screen, and
// checks which banner opened and what was counted for the day.
TEST_F(UI_ActivityNotification, TheOfflineScreensCloseOffersAtMostOneBannerOfTheDay) {
    struct Case {
        const char* what;
        bool sale, im, goblins;
        int warLevel;
        bool otherScreenOnTop;
        // Zero leaves the kind out of the dictionary altogether instead of storing a 0.
        int saleShownToday;
        const char* opens;  ///< the kind whose banner opens; "" for none
    } cases[] = {
        {"the sale and the IM event open: only the sale's banner", true, true, false, 5, false, 0,
         "BlackFive"},
        {"the IM event below the war level: the Goblins are asked next", false, true, true, 4, false, 0, ""},
        {"the Goblins open at the war level", false, false, true, 5, false, 0, "Goblin"},
        {"another screen on top", true, false, false, 5, true, 0, ""},
        {"the sale's banner shown today", true, false, false, 5, false, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ::UI_ActivityNotification::ResetForTests();
        // Without this the first row's sale count of 1 would carry over, and the fourth row, which
        // expects 0, would fail.
        root->PlayerData->notificationDict.clear();
        if (c.saleShownToday) root->PlayerData->notificationDict["BlackFive"] = c.saleShownToday;
        root->WarData->curWarLevel = c.warLevel;
        Activity("6", c.sale);
        Activity("3", c.im);
        Activity("4", c.goblins);
        if (c.otherScreenOnTop) ::UI_ActivityTips::Show("规则");
        Frames(2);
        CloseOffline();
        // An ASSERT inside CloseOffline returns only from the helper, so the test has to stop
        // itself here.
        if (HasFatalFailure()) return;

        auto* banner = Banner();
        const std::string opens = c.opens;
        ASSERT_EQ(banner != nullptr, !opens.empty());
        EXPECT_EQ(::UI_ActivityNotification::isShowing, !opens.empty());
        // An opened banner raises its own count to 1; otherwise the seeded value must stand. The
        // last row seeds 1 and still expects 1, so a refused banner is not counted.
        EXPECT_EQ(Count(ActivityType::BlackFive), opens == "BlackFive" ? 1 : c.saleShownToday);
        EXPECT_EQ(Count(ActivityType::IMActivity), 0);
        EXPECT_EQ(Count(ActivityType::Goblin), opens == "Goblin" ? 1 : 0);
        if (banner) {
            const bool black = opens == "BlackFive";
            EXPECT_EQ(banner->blackPop->activeSelf(), black);
            EXPECT_EQ(banner->normalPop->activeSelf(), !black);
            // The sale has its own panel with the time left; the Goblins use the normal panel with
            // two tips. The activity was set to last 3 days and 9000 s, which is 2 h 30 min, so
            // the text reads 3 days 2 hours and the spare half hour absorbs the time the test
            // takes.
            if (black) {
                EXPECT_EQ(
                    banner->tvActivityTime->text(),
                    engine::NetFormat::Format(LocalizationHelper::GetWord("活动结束时间提示"), "3天2时"));
            } else {
                EXPECT_EQ(banner->tip1Text->text(), LocalizationHelper::GetWord("帝国时代活动提示1"));
                EXPECT_EQ(banner->tip2Text->text(), LocalizationHelper::GetWord("帝国时代活动提示2"));
            }
            Shot(std::string("UI_ActivityNotification_") + opens);
            // The banner is disposed of so that the next row's Banner() cannot find this one.
            UIMgr::Instance()->DisposeUI("UI_ActivityNotification");
        }
        // Left open, the popup would also cover the main screen in the last row, which is meant to
        // be refused because of the day's count alone.
        if (c.otherScreenOnTop) UIMgr::Instance()->DisposeUI("UI_ActivityTips");
        Frames(2);
    }
}

// The sale and the Goblins are both open. The sale's banner takes the first close of the offline
// screen, and the second close must offer nothing even though the Goblins have not been shown.
TEST_F(UI_ActivityNotification, ASecondBannerWaitsForARestartAndGoLeadsToTheShop) {
    Activity("6", true);
    Activity("3", false);
    Activity("4", true);
    root->WarData->curWarLevel = 5;
    CloseOffline();
    auto* banner = Banner();
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(banner->closeBtn->interactable()) << "close waits a second of real time after the show";
    // 61 frames are slightly more than a second, so the wait is over however much of it had
    // already passed.
    Frames(61);
    EXPECT_TRUE(banner->closeBtn->interactable());

    bool shopPressed = false;
    main->Bar_Shop->onClick().AddListener([&] { shopPressed = true; });
    banner->gotoBtn->onClick().Invoke();
    // The go button is disabled by its first press, so a second press cannot follow while the
    // banner closes.
    EXPECT_FALSE(banner->gotoBtn->interactable());
    Frames(40);
    EXPECT_EQ(UIMgr::Instance()->FindUI<::UI_ActivityNotification>(), nullptr) << "closed and destroyed";
    EXPECT_TRUE(shopPressed) << "go pressed the main screen's shop button";

    // The Goblins' banner is still due today, but not in this run.
    CloseOffline();
    EXPECT_EQ(Banner(), nullptr);
    // A count of 0 shows that the daily record is not what held the Goblins back.
    EXPECT_EQ(Count(ActivityType::Goblin), 0);

    // The Goblins' field makes sure no banner stays: one is opened only to be closed and destroyed.
    ::UI_ActivityNotification::CloseNotification();
    Frames(2);
    EXPECT_EQ(UIMgr::Instance()->FindUI<::UI_ActivityNotification>(), nullptr);
    // The flag stays true after the banner is gone, so it marks that one was shown in this run,
    // not that one is visible. ResetForTests() is what lets the table test show another.
    EXPECT_TRUE(::UI_ActivityNotification::isShowing);
}

// Confirm hides the popup without destroying it, so the pointer taken here stays usable and the
// next Show must refill the same object.
TEST_F(UI_ActivityTips, ShowsTheTextAndConfirmHidesItForTheNextShow) {
    ::UI_ActivityTips::Show(LocalizationHelper::GetWord("奇迹考古说明"));
    Frames(2);
    auto* tips = UIMgr::Instance()->FindUI<::UI_ActivityTips>();
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->tvContent->text(), LocalizationHelper::GetWord("奇迹考古说明"));
    Shot("UI_ActivityTips");
    tips->btnConfirm->onClick().Invoke();
    Frames(2);
    EXPECT_FALSE(tips->gameObject()->activeInHierarchy());
    ::UI_ActivityTips::Show("第二条");
    Frames(2);
    EXPECT_EQ(UIMgr::Instance()->FindUI<::UI_ActivityTips>(), tips) << "the same popup again";
    EXPECT_TRUE(tips->gameObject()->activeInHierarchy());
    EXPECT_EQ(tips->tvContent->text(), "第二条");
}

// The ranking answer is scripted, so the rows' contents are known exactly. The screen is reached
// through the boss screen's button, then closed and opened again with a shorter answer to exercise
// the row pool.
TEST_F(UI_ActivityRank, TheBossScreensRankButtonShowsAHundredPooledRowsWithMedalsForTheTopThree) {
    ordered_json rows = ordered_json::array();
    for (int rank = 1; rank <= 100; ++rank)
        rows.push_back(
            {{"id", std::to_string(20000000 + rank)},
             {"name", rank == 1 ? "一位名字长长长长长长长长长长长长的玩家" : "P" + std::to_string(rank)},
             {"rank", rank},
             {"score", 1234567.891 / rank},
             {"detail", ""},
             {"avatar", rank == 2 ? "../../etc/passwd" : ""},
             {"avatarFrame", ""}});
    // The answer must be in place before the button is pressed, since the press is what leads to
    // the request.
    Script("activity/loadActivityRank_v2", ordered_json::array({{{"code", 1}, {"data", rows}}}));
    UI_Boss::Open("1", false);
    ASSERT_TRUE(testsupport::PumpUntil([] { return UIMgr::Instance()->FindUI<UI_Boss>() != nullptr; }));
    auto* boss = UIMgr::Instance()->FindUI<UI_Boss>();
    ASSERT_NE(boss, nullptr);
    boss->btnRank->onClick().Invoke();
    ASSERT_TRUE(testsupport::PumpUntil([] {
        auto* rank = UIMgr::Instance()->FindUI<::UI_ActivityRank>();
        return rank && rank->Rows().size() == 100;
    }));
    auto* screen = UIMgr::Instance()->FindUI<::UI_ActivityRank>();
    const std::vector<std::string> sent = SentBodies("activity/loadActivityRank_v2");
    std::vector<Item_ActivityRank*> shown = screen->Rows();
    // This has to be fatal, because the checks below index into the rows.
    ASSERT_EQ(shown.size(), 100u);

    Item_ActivityRank* first = shown[0];
    EXPECT_TRUE(first->TopRank->gameObject()->activeSelf());
    // Medal sprites are indexed from zero, so rank 1 uses TopSprites[0] and rank 3 uses
    // TopSprites[2].
    EXPECT_EQ(first->TopRank->sprite(), first->TopSprites[0]);
    EXPECT_FALSE(first->tvRank->gameObject()->activeSelf());
    EXPECT_EQ(first->tvName->text(), "一位名字长长长长长长长长...");
    // The expected text goes through the same formatter, so this checks which score reached the
    // row, not how numbers are written. For rank 1 the score is 1234567.891 / 1.
    EXPECT_EQ(first->tvPower->text(), Utils::GetNumberString2(BigNumber(1234567.891)));
    EXPECT_EQ(shown[2]->TopRank->sprite(), first->TopSprites[2]);
    EXPECT_EQ(shown[1]->imgAvatar->sprite(), shown[2]->imgAvatar->sprite())
        << "an avatar path outside the asset root falls back like an empty one";
    // Rank 4 is the first without a medal: the image is hidden and the number takes its place.
    Item_ActivityRank* fourth = shown[3];
    EXPECT_FALSE(fourth->TopRank->gameObject()->activeSelf());
    EXPECT_TRUE(fourth->tvRank->gameObject()->activeSelf());
    EXPECT_EQ(fourth->tvRank->text(), "4");
    EXPECT_EQ(fourth->tvName->text(), "P4");
    Shot("UI_ActivityRank");

    // Shown again: the rows go back to the pool and come out of it for the new answer.
    Script("activity/loadActivityRank_v2",
           ordered_json::array({{{"code", 1}, {"data", ordered_json::array({rows[0], rows[1]})}}}));
    screen->CloseSelf();
    boss->btnRank->onClick().Invoke();
    ASSERT_TRUE(testsupport::PumpUntil([&] { return screen->Rows().size() == 2; }));
    // The first answer put 100 rows into use. The second needs 2, which leaves 100 - 2 = 98
    // waiting in the pool.
    EXPECT_EQ(engine::SpawnPool::CountAvailable(::UI_ActivityRank::kRowPool), 98);
}

}  // namespace activity_screens_test
