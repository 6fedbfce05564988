// Epochs and main missions: progress from the lifetime counters, completion with claimed steps,
// the total progress, the step into the next epoch with its resets and reports, and the
// main-mission screen with its claims, its enter button and the congratulation page.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ResearchFixture.h"
#include "core/EventManager.h"
#include "data/LocalizationHelper.h"
#include "economy/EquipmentManager.h"
#include "economy/MainMissionConfig.h"
#include "economy/MainMissionData.h"
#include "economy/MainMissionManager.h"
#include "economy/MainMissionUtils.h"
#include "economy/UI_EpochEvolve.h"
#include "economy/UI_MMItem1.h"
#include "economy/UI_MMItem2.h"
#include "economy/UI_MainMission.h"
#include "events/passes/LinkageManager.h"
#include "net/AccountManager.h"
#include "support/LedgerChange.h"
#include "support/ShopRecord.h"
#include "tutorial/GuideData.h"
#include "tutorial/GuideManager.h"
#include "ui/TipManager.h"
#include "ui/UI_RewardPanel.h"

namespace main_mission_test {

using nlohmann::ordered_json;
using T = MainMissionType;

// Builds one claimable coin reward. The step is the progress at which it falls due, except for the
// miracle target, where it carries the miracle's id, as in Step(1001, 30).
MainMissionReward Step(int step, int coins) {
    return {step, RewardConfig{GameRewardType::Coin, coins, ""}};
}

// Epoch 1: 5 research (rewards at 2 and 5), 1 revolution, miracle 1001 (with a reward);
// epoch 2: 3 research, 1 revolution, miracle 1002 without a reward; epoch 3 none but counts.
std::shared_ptr<::MainMissionConfig> SmallTable() {
    auto table = std::make_shared<::MainMissionConfig>();
    // Counts are per epoch while the counters run for a lifetime, so epoch 2's 3 research are
    // reached at 5 + 3 = 8. The numbers in the tests below are worked from this table; changing a
    // count here shifts them.
    table->mainMissions = {
        {1,
         {{T::Tech, 5, {}, {Step(2, 10), Step(5, 20)}},
          {T::RevolutionCount, 1, {}, {}},
          {T::UnlockMiricle, 1, {"1001"}, {Step(1001, 30)}}}},
        {2, {{T::Tech, 3, {}, {}}, {T::RevolutionCount, 1, {}, {}}, {T::UnlockMiricle, 1, {"1002"}, {}}}},
        {3, {{T::Tech, 4, {}, {}}, {T::RevolutionCount, 1, {}, {}}, {T::UnlockMiricle, 0, {}, {}}}},
        {4, {{T::Tech, 4, {}, {}}, {T::RevolutionCount, 1, {}, {}}, {T::UnlockMiricle, 0, {}, {}}}},
    };
    return table;
}

// Adds the main-mission state to the research fixture. The design table and the singletons are
// replaced before each test and put back after it, so a test can move epochs or claims without
// leaving them to the next one.
class MainMissionFixture : public researchtest::ResearchFixture {
protected:
    void SetUp() override {
        ResearchFixture::SetUp();
        // When the base set-up skipped or failed, root may still be null, so nothing below may
        // touch it.
        if (IsSkipped() || HasFatalFailure()) return;
        ::MainMissionConfig::SetForTests(SmallTable());
        ::MainMissionManager::ResetForTests();
        LinkageManager::ResetForTests();
        TipManager::ResetForTests();
        // The base fixture builds the game root without these two records, and both are read by
        // the tests, so they have to exist before the first mission call.
        root->MainMissionData = std::make_shared<::MainMissionData>();
        root->GuideData = std::make_shared<::GuideData>();
        ConfigManager::GetConfig()->useGuide = false;  // the first forced guide would cover the screens
        // The small table starts at epoch 1, so the player has to stand there for the targets to
        // be found.
        player().epoch = 1;
    }
    void TearDown() override {
        ::MainMissionConfig::ResetForTests();
        ::MainMissionManager::ResetForTests();
        // The statics go back before the base tears down the server and the engine they were used
        // with.
        LinkageManager::ResetForTests();
        ResearchFixture::TearDown();
    }
    MainMissionData& record() { return *root->MainMissionData; }
    MissionData& counters() { return *root->MissionData; }
    // Every target of epoch 1 reached and claimed.
    void CompleteEpochOne() {
        // This writes the client's records only. The server still holds its own counts, and the
        // next sync replaces the two counters with those, which the enter-button test relies on.
        counters().researchCounter = 5;
        counters().revolutionCounter = 1;
        player().unlockEquipDic = {1001};
        record().inReward = {2, 5};
        record().mirReward = {1001};
    }
    // The server counts research and revolutions; its sync brings them to the tracker's record.
    void ServerCounts(int research, int revolutions) {
        bool done = false;
        // The second change is sent from the first one's callback, so the two reach the server one
        // after the other and done is set only when both have been answered.
        testsupport::LedgerChange(
            {{UserInfoType::ResearchCount, research, UpdateMode::Gain}}, "研究", [&](bool) {
                testsupport::LedgerChange({{UserInfoType::RevolutionCount, revolutions, UpdateMode::Gain}},
                                          "普通变革", [&](bool) { done = true; });
            });
        // The callbacks alone are not enough, as the counters arrive with a sync. The changes are
        // gains but the wait tests for equality, so it holds only when the server's counts start
        // at zero, which allows one call per test.
        ASSERT_TRUE(Until([&] {
            return done && counters().researchCounter == research &&
                   counters().revolutionCounter == revolutions;
        }));
    }
    // Compares the whole localized message, so a toast that merely contains the word does not
    // count.
    bool Toasted(const std::string& word) {
        for (const auto& n : TipManager::Shown())
            if (n.message == LocalizationHelper::GetWord(word)) return true;
        return false;
    }
};

// Inside this namespace the three fixture names hide the production classes of the same name,
// which is why the tests reach those with a leading ::.
class MainMissionUtils : public MainMissionFixture {};
class MainMissionManager : public MainMissionFixture {};
class UI_MainMission : public MainMissionFixture {};

TEST_F(MainMissionUtils, ProgressIsTheLifetimeCountLessTheEarlierEpochsTargets) {
    counters().researchCounter = 8;
    counters().revolutionCounter = 1;
    counters().revCompensate = 2;
    EXPECT_EQ(::MainMissionUtils::GetProgress(T::Tech), 8);
    player().epoch = 2;
    // 8 researches less epoch 1's target of 5 leave 3.
    EXPECT_EQ(::MainMissionUtils::GetProgress(T::Tech), 3);
    // 1 counted + 2 compensated - 1 for epoch 1 = 2.
    EXPECT_EQ(::MainMissionUtils::GetProgress(T::RevolutionCount), 2) << "with the compensation";
    counters().researchCounter = 2;
    // The result is not clamped: 2 - 5 = -3. Callers have to expect a negative progress when the
    // counter lags behind the epoch.
    EXPECT_EQ(::MainMissionUtils::GetProgress(T::Tech), -3);
    // A type without a target gives -1, a value that a real target can also reach, for example 4
    // researches in epoch 2.
    EXPECT_EQ(::MainMissionUtils::GetProgress(T::Null), -1);
    EXPECT_EQ(::MainMissionUtils::GetLastEpochCount(T::Tech), 5);
}

TEST_F(MainMissionUtils, ATargetIsCompleteOnlyWithEveryStepClaimed) {
    counters().researchCounter = 5;
    record().inReward = {2};
    EXPECT_FALSE(::MainMissionUtils::IsComplete(T::Tech));
    EXPECT_TRUE(::MainMissionUtils::HasMMReward()) << "step 5 is due";
    // One of two rewards claimed is half the target, whatever the count.
    EXPECT_FLOAT_EQ(::MainMissionUtils::GetTotalProgress(), 0.5f / 3);
    record().inReward = {2, 5};
    EXPECT_TRUE(::MainMissionUtils::IsComplete(T::Tech));
    EXPECT_FALSE(::MainMissionUtils::HasMMReward());
    // Without rewards a target is complete at its count.
    counters().revolutionCounter = 1;
    EXPECT_TRUE(::MainMissionUtils::IsComplete(T::RevolutionCount));
    // Research and the revolution count 1 each and the miracle 0, so 2 / 3.
    EXPECT_FLOAT_EQ(::MainMissionUtils::GetTotalProgress(), 2.0f / 3);
}

TEST_F(MainMissionUtils, AMiracleRewardIsDueOnceTheMiracleIsUnlocked) {
    EXPECT_FALSE(::MainMissionUtils::HasMMReward());
    player().unlockEquipDic = {1001};
    EXPECT_EQ(::MainMissionUtils::GetProgress(T::UnlockMiricle), 1);
    EXPECT_TRUE(::MainMissionUtils::HasMMReward()) << "before it is activated";
    // Emptying the unlocked list leaves the miracle in equipmentDic alone, which shows that either
    // list makes the reward due.
    player().unlockEquipDic.clear();
    player().equipmentDic = {1001};
    EXPECT_TRUE(::MainMissionUtils::HasMMReward());
    // For a miracle the claim is recorded under the miracle's id, not under a count.
    record().GainReward(T::UnlockMiricle, 1001);
    EXPECT_TRUE(record().IsDitty()) << "a claim is saved with the next write";
    EXPECT_TRUE(::MainMissionUtils::IsComplete(T::UnlockMiricle));
}

TEST_F(MainMissionUtils, TheEpochFinishAndEachTargetAreReportedOncePerEpoch) {
    CompleteEpochOne();
    EXPECT_FALSE(record().hasSendCounter);
    // This query has a side effect: its first true answer sets hasSendCounter, which marks the
    // finish as reported. Calling it merely to look therefore uses up the epoch's report.
    EXPECT_TRUE(::MainMissionUtils::IsAllComplete());
    EXPECT_TRUE(record().hasSendCounter);
    record().sendCounter(T::Tech);
    // The second call finds the type already listed and adds nothing, so the list holds "Tech"
    // once.
    record().sendCounter(T::Tech);
    EXPECT_EQ(record().hasSendCounterType, std::vector<std::string>{"Tech"});
    record().sendCounter(T::Null);
    EXPECT_EQ(record().hasSendCounterType, std::vector<std::string>{"Tech"}) << "only complete targets";
    ::MainMissionManager::Instance()->EnterNewEpoch();
    // Both marks are cleared with the epoch, otherwise the next epoch's finish and targets would
    // never be reported.
    EXPECT_FALSE(record().hasSendCounter);
    EXPECT_TRUE(record().hasSendCounterType.empty());
}

TEST_F(MainMissionManager, EnteringAnEpochResetsTheClaimsAndReportsItOnce) {
    CompleteEpochOne();
    record().passLevelCount = 7;
    record().hasSendCounter = true;
    root->epochLimit = 12;
    // A bound account whose first cloud choice is over pushes its save.
    player().ttUserId = "bound-player";
    // The account component has to be in place before the epoch changes, because the upload
    // awaited below is started by that change.
    auto* account = engine::GameObject::Create("AccountManager")->AddComponent<AccountManager>();
    account->OnFirstSeletctPullOver();
    int notified = 0, seenEpoch = 0;
    // Registered before the step so that the notification is caught. The counters it writes live
    // to the end of the test, as the later steps call it again.
    Fennick::EventManager::Instance()->RegisterEvent("NotifyEpochChange", [&](int e) {
        ++notified;
        seenEpoch = e;
    });
    ::MainMissionManager::Instance()->EnterNewEpoch();
    EXPECT_EQ(player().epoch, 2);
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(seenEpoch, 2);
    EXPECT_TRUE(record().inReward.empty());
    EXPECT_TRUE(record().mirReward.empty());
    EXPECT_FALSE(record().hasSendCounter);
    // Unlike the claims and the report marks, the count of passed levels is carried over into the
    // new epoch.
    EXPECT_EQ(record().passLevelCount, 7);
    EXPECT_EQ(root->epochLimit, 0);
    EXPECT_EQ(root->GuideData->conditionList, (std::vector<std::string>{"None", "ReachEpoch2"}));
    EXPECT_TRUE(ReportedScores().empty()) << "not enrolled before epoch 2";
    EXPECT_EQ(testsupport::PostedBodies("epochCompetition/register").size(), 1u);
    EXPECT_EQ(Hits("linkage/openPlayerVedOzIdorActivity"), 0);
    ASSERT_TRUE(Until([&] { return Hits("savedata/upload_v2") >= 1; }));
    ASSERT_TRUE(Until([&] { return Hits("friend/sendEpochProgress") >= 1; })) << "the friends hear the epoch";
    // The group id comes with the registration's answer. The next steps are expected to report
    // scores, which needs an enrolled account, so the test waits here before going on.
    ASSERT_TRUE(Until([&] { return !root->ArenaData->comGroupId.empty(); })) << "enrolled at epoch 2";

    ::MainMissionManager::Instance()->EnterNewEpoch();
    ::MainMissionManager::Instance()->EnterNewEpoch();
    // Two steps from epoch 2 give 4, although no target of epochs 2 or 3 was met. EnterNewEpoch
    // does not check the targets itself; its caller has to.
    EXPECT_EQ(player().epoch, 4);
    // The server counts the request before its answer reaches the client.
    ASSERT_TRUE(Until([&] { return LinkageManager::Instance()->GetLinkageData()->openActivityResult; }))
        << "the crossover opens at epoch 4";
    EXPECT_EQ(Hits("linkage/openPlayerVedOzIdorActivity"), 1);
    EXPECT_EQ(testsupport::PostedBodies("epochCompetition/register").size(), 1u);
    // The scores are listed in send order, so 100 belongs to epoch 2 and 150 to epoch 3. Epoch 1
    // adds none, having ended before the enrolment.
    EXPECT_EQ(ReportedScores(), (std::vector<nlohmann::ordered_json>{100, 150}))
        << "epochs 2 and 3 completed";
}

TEST_F(MainMissionManager, PastTheLastOpenEpochOnlyAToastShows) {
    player().epoch = settings().openEpochLevel;
    // An arbitrary claim that a reset would wipe; finding it again below proves that the refused
    // step left the record alone.
    record().inReward = {3};
    ::MainMissionManager::Instance()->EnterNewEpoch();
    EXPECT_EQ(player().epoch, settings().openEpochLevel);
    EXPECT_EQ(record().inReward, std::vector<int>{3});
    EXPECT_TRUE(Toasted("新的时代还在建设中，敬请期待"));
}

TEST_F(MainMissionManager, TheWarLevelListIsEmptyUntilATextFillsIt) {
    root->WarData->curWarLevel = 5;
    ::MainMissionManager::Instance()->RefreshMiracle();
    EXPECT_TRUE(player().unlockEquipDic.empty());
    ::MainMissionManager::Instance()->InitMiracleIdList("1001 \r1002  1003\r");
    EXPECT_EQ(::MainMissionManager::Instance()->miracleId,
              (std::vector<std::string>{"1001", "1002", "1003"}));
    ::MainMissionManager::Instance()->RefreshMiracleData();
    EXPECT_EQ(player().unlockEquipDic, (std::vector<int>{1001, 1002, 1003}));
}

TEST_F(UI_MainMission, ARowClaimsItsDueStepAndTheEnterButtonFollowsTheTargets) {
    // The counts go through the server instead of being written by hand, so that a sync while the
    // screen is open brings the same 5 and 1.
    ASSERT_NO_FATAL_FAILURE(ServerCounts(5, 1));
    player().unlockEquipDic = {1001};
    // With step 2 already claimed, step 5 is the one the row has to offer.
    record().inReward = {2};
    UIMgr::Instance()->OpenUI<::UI_MainMission>();
    ::UI_MainMission* screen = UIMgr::Instance()->FindUI<::UI_MainMission>();
    ASSERT_NE(screen, nullptr);
    Frames(1);
    UI_MMItem1* tech = screen->rowRoot->GetComponentInChildren<UI_MMItem1>();
    ASSERT_NE(tech, nullptr);
    ASSERT_EQ(tech->CurType, T::Tech);
    EXPECT_EQ(tech->claimStep, 5);
    EXPECT_EQ(tech->btnText->text(), LocalizationHelper::GetWord("领取"));
    EXPECT_TRUE(tech->redPoint->activeSelf());
    EXPECT_FLOAT_EQ(tech->stepFill->fillAmount(), 1.0f);
    EXPECT_EQ(tech->tvStep->text(), "5/5");
    // Every count is reached, but the research step and the miracle reward are still unclaimed,
    // and that is enough to keep the button shut.
    EXPECT_FALSE(screen->btnEnter->interactable());
    EXPECT_EQ(screen->btnEnterText->text(), LocalizationHelper::GetWord("未完成"));
    Shot("UI_MainMission");

    Click(tech->btnAction->gameObject());
    ASSERT_TRUE(Until([&] { return record().inReward.size() == 2; }));
    EXPECT_TRUE(record().IsDitty());
    EXPECT_TRUE(tech->finished->activeSelf());
    // The coins fly to the balance and hold every press until they land.
    EXPECT_TRUE(UI_RewardPanel::IsBlockingClicks());
    ASSERT_TRUE(Until([&] { return !UI_RewardPanel::IsBlockingClicks(); }));

    UI_MMItem2* miracles = screen->rowRoot->GetComponentInChildren<UI_MMItem2>();
    ASSERT_NE(miracles, nullptr);
    // Child 1 is the cell of epoch 1's only miracle.
    engine::Transform* cell = miracles->cellRoot->GetChild(1);
    ASSERT_TRUE(cell->Find("BtnClaim")->gameObject()->activeSelf());
    Click(cell->Find("BtnClaim")->gameObject());
    ASSERT_TRUE(Until([&] { return record().mirReward.size() == 1; }));
    Frames(1);
    EXPECT_TRUE(screen->btnEnter->interactable());
    EXPECT_EQ(screen->btnEnterText->text(), LocalizationHelper::GetWord("进入新时代"));
    EXPECT_EQ(screen->tvProgress->text(), "100%");
}

TEST_F(UI_MainMission, TheEnterButtonSyncsFirstAndThenShowsTheCongratulationPage) {
    UIMgr::Instance()->OpenUI<::UI_MainMission>();
    ::UI_MainMission* screen = UIMgr::Instance()->FindUI<::UI_MainMission>();
    ASSERT_NE(screen, nullptr);
    // A failed sync: the button is usable again and nothing changes.
    CompleteEpochOne();
    // The screen was opened before the records were filled, so it has to be redrawn for the button
    // to become usable.
    screen->Refresh();
    ASSERT_NO_FATAL_FAILURE(Script("user/getUserInfoCountry", ordered_json::array({{{"code", 500}}})));
    Click(screen->btnEnter->gameObject());
    // The button is shut while the sync is under way, so a second press cannot start another step
    // into the next epoch.
    EXPECT_FALSE(screen->btnEnter->interactable()) << "one press";
    ASSERT_TRUE(Until([&] { return screen->btnEnter->interactable(); }));
    EXPECT_EQ(player().epoch, 1);

    // The sync brings the server's counters, which fall short here.
    Click(screen->btnEnter->gameObject());
    // Nothing was counted on the server yet, so the sync replaces the hand-written 5 and 1 and the
    // targets are checked against the server's values.
    ASSERT_TRUE(Until([&] { return Toasted("请先完成全部时代任务"); }));
    EXPECT_EQ(player().epoch, 1);
    EXPECT_TRUE(screen->btnEnter->interactable());

    // Research and a revolution on the server reach epoch 1's targets.
    ASSERT_NO_FATAL_FAILURE(ServerCounts(5, 1));
    CompleteEpochOne();
    Click(screen->btnEnter->gameObject());
    ASSERT_TRUE(Until([&] { return player().epoch == 2; }));
    EXPECT_FALSE(screen->missionPage->activeSelf());
    ASSERT_TRUE(screen->evolvePage->activeSelf());
    auto* page = screen->evolvePage->GetComponent<UI_EpochEvolve>();
    EXPECT_EQ(page->tvTitle->text(),
              LocalizationHelper::GetWord("恭喜你进入x", LocalizationHelper::GetWord("青铜时代")));
    EXPECT_GT(page->soldierRoot->childCount(), 1) << "the new epoch's soldiers";
    Shot("UI_EpochEvolve");
    // The pack has to be on offer before the confirm press, as that press closes the screen and
    // triggers the pop-up.
    testsupport::OpenShop({ShopProduct::石器时代限定礼包});
    Click(page->btnConfirm->gameObject());
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    testsupport::Settle();  // the pop-up asks the server for the card state first
    EXPECT_EQ(testsupport::PoppedPacks(), std::vector<ShopProduct>{ShopProduct::石器时代限定礼包});
}

}  // namespace main_mission_test
