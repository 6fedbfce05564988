// Offline income: the split of the time away into normal and double-income seconds, the game
// root's decision to offer the offline screen, the screen's claims (once, or twice after a video)
// with the second claim that a long absence stores, and the re-claim screen.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "../EconomyFixture.h"
#include "core/SaveDataMgr.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "data/player/GameTest.h"
#include "economy/GameManager.h"
#include "economy/UI_DoubleOfflineReward.h"
#include "economy/UI_Offline.h"
#include "engine/render/ScreenTestSupport.h"
#include "hub/UI_Main.h"
#include "net/NetTime.h"
#include "platform/FeedSubscribeCtrl.h"
#include "tutorial/GuideManager.h"
#include "ui/UIMgr.h"
#include "ui/UI_RewardPanel.h"

namespace offline_income_test {

using gametest::kNow;

// The main screen over a game root whose player left at some moment before kNow; the design
// tables loaded, the server clock pinned at kNow.
class OfflineIncome : public uitest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        gametest::ResetStatics();
        UI_RewardPanel::ResetForTests();
        GuideManager::ResetForTests();
        FeedSubscribeCtrl::ResetForTests();
        NetTime::SetNowForTests(kNow);
        Fennick::PlatformManager::Instance()->initPlatform(nullptr);
        engine::GameObject::Create("ConfigManager")->AddComponent<::ConfigManager>()->LoadData();
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        root->PlayerData = std::static_pointer_cast<PlayerData>(PlayerData().GetDefault());
        root->ReadPowerFromRecord();
        root->RebuildEconomy();
        root->ReCalculatePower();
        main = UIMgr::Instance()->OpenUI<UI_Main>();
        ASSERT_NE(main, nullptr);
    }
    void TearDown() override {
        gametest::ResetStatics();
        UI_RewardPanel::ResetForTests();
        GuideManager::ResetForTests();
        FeedSubscribeCtrl::ResetForTests();
        ScreenTest::TearDown();
    }

    PlayerData& record() { return *root->PlayerData; }
    Config& settings() { return *ConfigManager::GetConfig(); }
    // The player left `away` seconds before now; double income had `doubleLeft` seconds to run then.
    void LeftAgo(double away, double doubleLeft = 0) {
        const engine::DateTime left = kNow.AddSeconds(-away);
        record().offlineTime = PlayerData::Stamp(left);
        record().cacheBenefitTime = settings().DoubleBenefitTime;
        record().lastDoubleBenefitTime =
            PlayerData::Stamp(left.AddSeconds(doubleLeft - settings().DoubleBenefitTime));
    }
    // The offline screen as the root's decision opens it, a second of real time later.
    UI_Offline* Offer(const std::string& from = "") {
        if (!root->ShowOfflinePanel(from)) return nullptr;
        Seconds(1.1);
        UI_Offline* ui = UIMgr::Instance()->FindUI<UI_Offline>();
        return ui && ui->gameObject()->activeInHierarchy() ? ui : nullptr;
    }
    bool Shown(UIBase* ui) const { return ui && ui->gameObject()->activeInHierarchy(); }
    // Frames until `done` holds, for at most that many seconds.
    bool Until(const std::function<bool()>& done, double seconds) {
        for (int i = 0; i < seconds * 60 && !done(); ++i) Frames(1);
        return done();
    }

    GameManager* root = nullptr;
    UI_Main* main = nullptr;
};

TEST_F(OfflineIncome, TheTimeAwaySplitsIntoNormalAndDoubleSeconds) {
    struct Case {
        const char* what;
        double away, doubleLeft;
        float normal, doubled;
    } cases[] = {
        {"ten hours earn six at most", 10 * 3600, 0, 21600, 0},
        {"three hours, one of them doubled", 3 * 3600, 3600, 7200, 3600},
        {"double income outlasting the absence", 3 * 3600, 5 * 3600, 0, 3 * 3600},
        {"a stamp in the future counts nothing", -600, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LeftAgo(c.away, c.doubleLeft);
        float normal = -1;
        EXPECT_FLOAT_EQ(root->GetDoubleBenefitOfflineTime(normal), c.doubled);
        EXPECT_FLOAT_EQ(normal, c.normal);
    }
    // A stamp that reads as never is no absence at all.
    for (const char* never : {"0", "", "yesterday"}) {
        SCOPED_TRACE(never);
        record().offlineTime = never;
        float normal = -1;
        EXPECT_EQ(root->GetDoubleBenefitOfflineTime(normal), 0.0f);
        EXPECT_EQ(normal, 0.0f);
        EXPECT_EQ(root->getOfflineTime(), 0.0);
    }
}

TEST_F(OfflineIncome, TheScreenIsOfferedAfterTheLeastAbsenceOrWhenAFeedOutcomeAsks) {
    struct Case {
        const char* what;
        double away;  ///< < 0: the stamp "0"
        std::string from;
        bool guide, feedLaunch;
        bool offered;
    } cases[] = {
        {"a new record", -1, "", false, false, false},
        {"a new record, asked by the feed outcome", -1, "DirectOutcome", false, false, true},
        {"below the least absence", 299, "", false, false, false},
        {"the least absence", 300, "", false, false, true},
        {"a guide runs", 3600, "", true, false, false},
        {"a feed launch", 3600, "", false, true, false},
        {"a feed launch, asked by its outcome", 10, "DirectOutcome", false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.away < 0)
            record().offlineTime = "0";
        else
            LeftAgo(c.away);
        GuideManager::Instance()->InGuide = c.guide;
        FeedSubscribeCtrl::Instance()->LaunchData.FeedGameScene = c.feedLaunch ? "023041" : "";
        root->canChangeOffline = !c.offered;
        EXPECT_EQ(root->ShowOfflinePanel(c.from), c.offered);
        EXPECT_EQ(root->canChangeOffline, !c.offered) << "the stamp stops moving while it is offered";
        Seconds(0.9);
        EXPECT_FALSE(Shown(UIMgr::Instance()->FindUI<UI_Offline>())) << "a second of real time first";
        Seconds(0.2);
        EXPECT_EQ(Shown(UIMgr::Instance()->FindUI<UI_Offline>()), c.offered);
        UIMgr::Instance()->DisposeUI("UI_Offline");
    }
}

TEST_F(OfflineIncome, AClaimPaysTheBaseIncomeOfEachSecondAndALongAbsenceStoresASecondClaim) {
    // Double income runs now (×2): the offer is paid from the income without it.
    root->SyncDoubleBenefitTime();
    root->ReCalculatePower();
    ASSERT_EQ(root->doubleBenefitEffect, 2.0);
    const BigNumber base = root->powerPerSec / BigNumber(2.0);
    LeftAgo(3 * 3600, 3600);
    UI_Offline* ui = Offer();
    ASSERT_NE(ui, nullptr);
    const BigNumber offer = base * 7200.0 + base * 3600.0 * 2.0;
    EXPECT_EQ(ui->_offlinePower, offer);
    EXPECT_EQ(ui->PowerText->text(), Utils::GetNumberString(offer, 2));
    EXPECT_EQ(ui->tvOffline->text(), "离线时间:3时0分");
    Shot("UI_Offline");

    const BigNumber before = root->curPower;
    // Income ticks while it shows, but the stamp stays where the player left.
    const std::string stamp = record().offlineTime;
    root->StartPower();
    Seconds(2);
    EXPECT_EQ(record().offlineTime, stamp);
    const BigNumber earned = root->curPower - before;

    // The income goes on while the coins fly to the balance.
    const auto ticksAtClaim = root->PlayerData->inGameTime;
    Click(ui->BtnPowerGet->gameObject());
    EXPECT_FALSE(ui->BtnPowerGet->interactable()) << "one claim";
    ASSERT_TRUE(Until([&] { return !Shown(ui); }, 10));
    const double ticked =
        static_cast<double>(root->PlayerData->inGameTime - ticksAtClaim) * root->powerPerSec.ToDouble();
    EXPECT_NEAR((root->curPower - before - earned).ToDouble() - ticked, offer.ToDouble(),
                offer.ToDouble() * 1e-9);
    // Three counted hours reach offlineDoubleTime_again (3600): the amount can be claimed again.
    EXPECT_EQ(BigNumber::Parse(record().offlineDoubleReward), offer);
    EXPECT_EQ(record().offlineDoubleRewardBeginTime, PlayerData::Stamp(kNow));
    EXPECT_TRUE(main->btnDoubleOfflineReward->gameObject()->activeSelf());
    EXPECT_TRUE(root->canChangeOffline) << "the stamp moves again once the screen is gone";
    Seconds(1.5);
    EXPECT_NE(record().offlineTime, stamp);
}

TEST_F(OfflineIncome, AShortAbsenceStoresNoSecondClaim) {
    LeftAgo(3599);
    UI_Offline* ui = Offer();
    ASSERT_NE(ui, nullptr);
    Click(ui->BtnPowerGet->gameObject());
    ASSERT_TRUE(Until([&] { return !Shown(ui); }, 10));
    EXPECT_EQ(record().offlineDoubleRewardBeginTime, "0");
    EXPECT_FALSE(main->btnDoubleOfflineReward->gameObject()->activeSelf());
}

TEST_F(OfflineIncome, TheVideoDoublesTheWholeAmountAndStoresNoSecondClaim) {
    LeftAgo(10 * 3600);
    UI_Offline* ui = Offer();
    ASSERT_NE(ui, nullptr);
    const BigNumber offer = ui->_offlinePower;
    EXPECT_EQ(offer, root->powerPerSec * 21600.0) << "capped at six hours";
    EXPECT_EQ(ui->tvOffline->text(), "离线时间:10时0分") << "the time away is shown uncapped";

    // A video that was not watched gives the buttons back and nothing else.
    const BigNumber before = root->curPower;
    ui->ADFinish(false);
    EXPECT_TRUE(ui->BtnPowerGet->interactable());
    EXPECT_TRUE(ui->BtnDoubleGet->interactable());
    EXPECT_EQ(root->curPower, before);

    Click(ui->BtnDoubleGet->gameObject());  // the desktop host's video is watched at once
    ASSERT_TRUE(Until([&] { return !Shown(ui); }, 10));
    EXPECT_EQ(root->curPower, before + offer * 2.0);
    EXPECT_EQ(record().offlineDoubleRewardBeginTime, "0");
}

TEST_F(OfflineIncome, AClaimFollowedAtOnceByARestartOffersNothingAgain) {
    // The first run plays on the record of the store.
    root->PlayerData = SaveDataMgr::Instance()->LoadPlayerData<PlayerData>();
    root->ReadPowerFromRecord();
    root->RebuildEconomy();
    root->ReCalculatePower();
    LeftAgo(2 * 3600);
    const BigNumber before = root->curPower;
    UI_Offline* ui = Offer();
    ASSERT_NE(ui, nullptr);
    const BigNumber offer = ui->_offlinePower;
    EXPECT_EQ(offer, root->powerPerSec * 7200.0);

    // Shown again 5 s later while still open: the window ended when it first showed.
    NetTime::SetNowForTests(kNow.AddSeconds(5));
    ASSERT_EQ(Offer("DirectOutcome"), ui);
    EXPECT_EQ(ui->_offlinePower, offer) << "the seconds it stays open are the income ticks'";

    Click(ui->BtnPowerGet->gameObject());
    ASSERT_TRUE(Until([&] { return !Shown(ui); }, 10));
    Frames(2);  // two frames hold at least one of the save manager's fixed steps, wherever the flight ended
    // A kill: only what the save manager wrote survives; no clean shutdown, no last save.
    economytest::FreshSaveManager();
    engine::Object::DestroyImmediate(root->gameObject());

    NetTime::SetNowForTests(kNow.AddSeconds(8));
    root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    root->PlayerData = SaveDataMgr::Instance()->LoadPlayerData<PlayerData>();
    root->ReadPowerFromRecord();
    EXPECT_EQ(record().offlineTime, PlayerData::Stamp(kNow.AddSeconds(5))) << "stamped by the claim";
    EXPECT_EQ(root->curPower, before + offer) << "the balance in the same write";
    EXPECT_DOUBLE_EQ(root->getOfflineTime(), 3);
    EXPECT_FALSE(root->ShowOfflinePanel(""));
}

TEST_F(OfflineIncome, AGuideThatStartsClosesTheScreenWithoutAGrant) {
    LeftAgo(3600);
    UI_Offline* ui = Offer();
    ASSERT_NE(ui, nullptr);
    const BigNumber before = root->curPower;
    GuideManager::Instance()->InGuide = true;
    Frames(2);
    EXPECT_EQ(UIMgr::Instance()->FindUI<UI_Offline>(), nullptr);
    EXPECT_EQ(root->curPower, before);
}

TEST_F(OfflineIncome, TheReClaimScreenPaysTheStoredAmountOnceAfterAVideo) {
    record().offlineDoubleReward = BigNumber(4.5, 4).ToString();
    record().offlineDoubleRewardBeginTime = PlayerData::Stamp(kNow.AddSeconds(-600));
    EXPECT_DOUBLE_EQ(root->GetDoubleOfflineRewardRestTime(), 3000);
    main->ShowDoubleOfflineRewardButton();
    ASSERT_TRUE(main->btnDoubleOfflineReward->gameObject()->activeSelf());
    // The main screen's next button-state refresh hides the button again, before a click's release.
    main->btnDoubleOfflineReward->onClick().Invoke();
    Frames(2);
    auto* ui = UIMgr::Instance()->FindUI<UI_DoubleOfflineReward>();
    ASSERT_TRUE(Shown(ui));
    EXPECT_EQ(ui->coin_txt->text(), Utils::GetNumberString(BigNumber(4.5, 4), 2));
    Seconds(0.5);
    Shot("UI_DoubleOfflineReward");

    const BigNumber before = root->curPower;
    Click(ui->claim_btn->gameObject());
    EXPECT_TRUE(root->InCliam) << "the coins are flying";
    ASSERT_TRUE(Until([&] { return !Shown(ui); }, 10));
    EXPECT_EQ(root->curPower, before + BigNumber(4.5, 4));
    EXPECT_EQ(record().offlineDoubleRewardBeginTime, "0");
    EXPECT_FALSE(root->InCliam);
    main->ShowDoubleOfflineRewardButton();
    EXPECT_FALSE(main->btnDoubleOfflineReward->gameObject()->activeSelf());

    // Past its hour the button is gone too.
    record().offlineDoubleRewardBeginTime = PlayerData::Stamp(kNow.AddSeconds(-3601));
    main->ShowDoubleOfflineRewardButton();
    EXPECT_FALSE(main->btnDoubleOfflineReward->gameObject()->activeSelf());
}

TEST_F(OfflineIncome, TheMainScreenFollowsTheBalance) {
    root->ReadPowerFromRecord();
    root->GetPower(BigNumber(1234));
    EXPECT_EQ(main->powerNum->text(), Utils::GetNumberString(root->curPower, 1));
    EXPECT_EQ(main->PowerPer->text(), Utils::GetNumberString(root->powerPerSec, 1) + "/秒");
    Shot("UI_Main");
}

}  // namespace offline_income_test
